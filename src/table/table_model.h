// What the table shows, as plain data in twips. The flow writes it; the window
// draws it; tests read it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "model/types.h"
#include "table/table_ids.h"

namespace quorv {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A card picture: 0..51 the faces (CardImageIndex), 52..103 the backs.
struct CardPicture {
    Rect rect;
    bool visible = false;
    bool enabled = false;  // takes clicks (human's card, hand editor, modify)
    int z = 0;             // stacking order: higher is drawn later
};

struct LabelModel {
    Rect rect;
    std::string text;
    bool visible = false;
    bool highlighted = false;
    uint32_t foreColor = 0x000000;
    uint32_t backColor = 0xFFFFFF;
};

struct CallPicture {
    Rect rect;
    bool visible = false;
    Call call{};
};

struct ButtonModel {
    Rect rect;
    std::string caption;
    bool visible = true;
    bool enabled = true;
    uint32_t backColor = 0xC0C0C0;
};

struct TableModel {
    std::string caption = "Quorvantile V5.0";
    std::array<std::string, kStatusPanels> status{};  // by StatusPanel
    std::array<CardPicture, kCardPictures> cards{};
    std::array<LabelModel, 4> seatLabels{};     // Label1
    std::array<LabelModel, 4> evalLabels{};     // Label6
    LabelModel comment;                         // Label5
    std::array<CallPicture, 4> callPictures{};  // Image2
    std::array<ButtonModel, 4> seatButtons{};   // Command1: N, E, S, W
    std::array<ButtonModel, kPlayButtons> playButtons{};
    std::array<Rect, 4> handAreas{};  // Image3
    // Drop targets of the modify and edit modes; a drop reaches only an area
    // that is both shown and enabled.
    std::array<bool, 4> handAreaShown{};
    std::array<bool, 4> handAreaEnabled{};
    Rect tableArea;                 // Image4
    bool tableAreaEnabled = false;  // a drop target while the human's card is awaited
    Rect centre;                    // Picture1
    uint32_t tableColor = 0x008000;
    int cardBack = 0;
    bool busy = false;  // the wait pointer
    int nextZ = 1;
    // Toolbar pictures that the game changes ("Claim", "Modify", "TopDown", ...):
    // key -> picture number; the window shows them on its buttons.
    std::map<std::string, int> buttonPicture;
    std::map<std::string, std::string> buttonTooltip;
    // Widths of status panels in twips; 0 leaves a panel its natural width.
    std::array<int, kStatusPanels> statusWidth{};
    // All four hands face up (the show-all state); kept across a change of language.
    bool showAll = false;
    // The evaluation labels hold the players' names of a game from a file.
    bool playerNamesShown = false;

    // Raised pictures (trick cards, quitted tricks, the backs as dealt) go on top
    // of all before them.
    void raise(int picture) { cards[picture].z = nextZ++; }
    // A card lying in a hand: below everything raised, stacked in the order
    // its hand's layout draws it, so each card overlaps the one placed before.
    static constexpr int kHandStackBase = -2 * kCardPictures;
    void stackInHand(int picture, int order) { cards[picture].z = kHandStackBase + order; }
    void setHandAreas(bool shown, bool enabled) {
        handAreaShown.fill(shown);
        handAreaEnabled.fill(enabled);
    }
};

}  // namespace quorv

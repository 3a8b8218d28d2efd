/*
 * Sets the table model's cards, seat labels, seat buttons and hand areas for the hand editor's
 * edit and modify modes and for leaving them. Cards below kFirstBack are faces and the rest are
 * backs, and each layout switches visibility and enabling between the two groups.
 */
#include "table/editor_table.h"

#include "table/table_controls.h"
#include "table/table_model.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

constexpr uint32_t kRed = 0xFF0000;

}  // namespace

void PutOnSuitPile(TableModel& t, const TableGeometry& geo, int card) {
    // card / 13 picks the pile: cards 0..12 go to trickSpot[0], and card 27 goes to trickSpot[2].
    // A size already set is kept, and only a zero width or height takes the geometry's value.
    const TablePoint& spot = geo.trickSpot[card / 13];
    CardPicture& c = t.cards[card];
    c.rect.top = spot.top;
    c.rect.left = spot.left;
    if (c.rect.width == 0) c.rect.width = geo.cardWidth;
    if (c.rect.height == 0) c.rect.height = geo.cardHeight;
    t.raise(card);
}

void LayOutEditTable(TableModel& t, const TableGeometry& geo) {
    t.tableAreaEnabled = false;
    for (ButtonModel& b : t.seatButtons) b.enabled = true;
    // The selected seat's name turns red: the names are shown from the start.
    for (LabelModel& l : t.seatLabels) l.visible = true;
    for (int i = kFirstBack; i < kCardPictures; ++i) {
        t.cards[i].visible = false;
        t.cards[i].enabled = false;
    }
    // Faces are placed in index order and each one is raised, so the highest-numbered card of each
    // pile ends on top.
    for (int card = 0; card < kFirstBack; ++card) {
        PutOnSuitPile(t, geo, card);
        t.cards[card].visible = true;
        t.cards[card].enabled = true;
    }
    t.setHandAreas(true, true);
}

void MarkEditSeat(TableModel& t, Seat seat) {
    for (int i = 0; i < 4; ++i) {
        // Starting from the seat itself covers all four labels once, with i == 0 being the chosen
        // seat. seat must be 0..3 for the index to stay in range.
        LabelModel& l = t.seatLabels[(seat + i) % 4];
        l.backColor = i == 0 ? kRed : t.tableColor;
    }
}

void UnmarkEditSeats(TableModel& t) {
    for (LabelModel& l : t.seatLabels) l.backColor = t.tableColor;
}

void LayOutPackAfterEdit(TableModel& t, const TableGeometry& geo) {
    for (int i = 0; i < kFirstBack; ++i) t.cards[i].visible = false;
    for (int k = 0; k < 52; ++k) {
        CardPicture& back = t.cards[kFirstBack + k];
        back.rect.top = geo.packTop;
        // Each back sits packStep further right, and raising them in order leaves the rightmost
        // back on top.
        back.rect.left = geo.packLeft + k * geo.packStep;
        back.visible = true;
        t.raise(kFirstBack + k);
    }
    for (ButtonModel& b : t.seatButtons) b.enabled = false;
    t.setHandAreas(false, false);
}

void LayOutModifyTable(TableModel& t, const std::string& prompt, int modifyPicture) {
    Announce(t, prompt, prompt);
    EnableSeatButtons(t, true);
    t.buttonPicture["Modify"] = modifyPicture;
    // No hand area takes a drop until OpenOtherHands opens the other three when a drag starts.
    t.handAreaEnabled.fill(false);
    for (int i = 0; i < kFirstBack; ++i) t.cards[i].enabled = true;
}

void KeepModifyTable(TableModel& t, const std::string& prompt) {
    for (int i = 0; i < kFirstBack; ++i) t.cards[i].enabled = true;
    Announce(t, prompt, prompt);
}

void LeaveModifyTable(TableModel& t) {
    EnableSeatButtons(t, false);
    t.setHandAreas(false, false);
    for (int i = 0; i < kFirstBack; ++i) t.cards[i].enabled = false;
    t.buttonPicture["Modify"] = 8;
}

void OpenOtherHands(TableModel& t, Seat source) {
    for (int i = 1; i <= 3; ++i) {
        // The double modulo keeps the index in 0..3 even for a negative source. Source 2 opens
        // seats 3, 0 and 1 and leaves its own area as it was.
        const Seat seat = ((source + i) % 4 + 4) % 4;
        t.handAreaShown[seat] = true;
        t.handAreaEnabled[seat] = true;
    }
}

}  // namespace quorv

/*
 * Sets the visibility, enabled state, captions, texts and colours of the table's non-card controls
 * in the TableModel, and clears them three ways: at start, before a deal and after an abandoned
 * auction. Visible and enabled are separate flags; a play button counts as offered only with both
 * set, and hiding a play button clears both. The playerNamesShown flag is raised by
 * ShowPlayerNames and dropped by HideEvaluationLabels and by the two clears that hide those
 * labels.
 */
#include "table/table_controls.h"

#include <utility>

#include "settings/captions.h"
#include "table/table_geometry.h"
#include "table/table_model.h"

namespace quorv {

void OfferPlayButton(TableModel& t, PlayButton b, bool enabled) {
    t.playButtons[b].visible = true;
    t.playButtons[b].enabled = enabled;
}

void SetPlayButtonCaption(TableModel& t, PlayButton b, std::string caption) {
    t.playButtons[b].caption = std::move(caption);
}

void HidePlayButtons(TableModel& t, std::initializer_list<PlayButton> buttons) {
    for (PlayButton b : buttons) t.playButtons[b].visible = t.playButtons[b].enabled = false;
}

void HideAllPlayButtons(TableModel& t) {
    for (ButtonModel& b : t.playButtons) b.visible = b.enabled = false;
}

bool PlayButtonOffered(const TableModel& t, PlayButton b) {
    return t.playButtons[b].visible && t.playButtons[b].enabled;
}

// The Takeback caption is written even when the button stays hidden; Step is shown and enabled on
// every call.
void OfferStepButtons(TableModel& t, const std::string& goOn, const std::string& takeback,
                      bool offerTakeback) {
    ButtonModel& back = t.playButtons[BtnTakeback];
    back.caption = takeback;
    back.visible = back.enabled = offerTakeback;
    ButtonModel& step = t.playButtons[BtnStep];
    step.caption = goOn;
    step.visible = step.enabled = true;
}

void ShowSeatButtons(TableModel& t) {
    for (ButtonModel& b : t.seatButtons) b.visible = true;
}

void EnableSeatButtons(TableModel& t, bool enabled) {
    for (ButtonModel& b : t.seatButtons) b.enabled = enabled;
}

void ShowSeatNames(TableModel& t) {
    for (LabelModel& l : t.seatLabels) l.visible = true;
}

void HighlightSeatName(TableModel& t, Seat seat, bool on) { t.seatLabels[seat].highlighted = on; }

// The seat labels are made visible and unhighlighted alongside the names.
void ShowPlayerNames(TableModel& t, const std::array<std::string, 4>& names) {
    for (Seat seat = 0; seat < 4; ++seat) {
        LabelModel& name = t.evalLabels[seat];
        name.text = names[seat];
        name.visible = true;
        t.seatLabels[seat].highlighted = false;
        t.seatLabels[seat].visible = true;
    }
    t.playerNamesShown = true;
}

bool PlayerNamesShown(const TableModel& t) { return t.playerNamesShown; }

void HideEvaluationLabels(TableModel& t) {
    for (LabelModel& l : t.evalLabels) l.visible = false;
    t.playerNamesShown = false;
}

void ShowCallOf(TableModel& t, Seat seat, Call call) {
    t.callPictures[seat].call = call;
    t.callPictures[seat].visible = true;
}

void HideCallOf(TableModel& t, Seat seat) { t.callPictures[seat].visible = false; }

void HideCalls(TableModel& t) {
    for (CallPicture& p : t.callPictures) p.visible = false;
}

void ShowComment(TableModel& t, std::string text) {
    t.comment.text = std::move(text);
    t.comment.visible = true;
}

void HideComment(TableModel& t) { t.comment.visible = false; }

void SetHandAreas(TableModel& t, bool shown, bool enabled) { t.setHandAreas(shown, enabled); }

void SetHandArea(TableModel& t, Seat seat, bool shown, bool enabled) {
    t.handAreaShown[seat] = shown;
    t.handAreaEnabled[seat] = enabled;
}

void EnableHandArea(TableModel& t, Seat seat, bool enabled) { t.handAreaEnabled[seat] = enabled; }

void DisableHandAreas(TableModel& t) { t.handAreaEnabled.fill(false); }

void HideHandAreas(TableModel& t) { t.handAreaShown.fill(false); }

void EnableTableArea(TableModel& t, bool enabled) { t.tableAreaEnabled = enabled; }

bool TableAreaEnabled(const TableModel& t) { return t.tableAreaEnabled; }

bool AllHandsShown(const TableModel& t) { return t.showAll; }

void SetCardBack(TableModel& t, int cardBack) { t.cardBack = cardBack; }

// Only the stored colour changes; labels painted earlier keep their back colour until a clear or
// PaintTableColor repaints them. Example: 0x0000FF from the settings becomes 0xFF0000.
void UseTableColor(TableModel& t, int desktopColor) {
    t.tableColor = SwapRedBlue(static_cast<uint32_t>(desktopColor));
}

void ShowCaptionsOf(TableModel& t, Language lang) {
    // The label captions are keyed by the panel's number, counted from 1.
    for (StatusPanel p :
         {PanelVulnerabilityLabel, PanelTricksNSLabel, PanelTricksEWLabel, PanelScoreLabel})
        t.status[p] = Caption("StatusBar1(" + std::to_string(p + 1) + ")", lang);
    t.seatButtons[West].caption = Caption("Command1(3)", lang);
    t.playButtons[BtnShowPlay].caption = Caption("cmdShowplay", lang);
    t.playButtons[BtnProb].caption = Caption("cmdProb", lang);
    // The seat names are keyed by the seat's own number, not counted from 1.
    for (Seat seat = North; seat <= West; ++seat)
        t.seatLabels[seat].text = Caption("Label1(" + std::to_string(seat) + ")", lang);
}

// Prob and Show play are only hidden and keep their enabled flags, while Hint, Step and Takeback
// lose both flags.
void ClearTableForDeal(TableModel& t, const TableGeometry& geo) {
    t.status[PanelTricksNS] = t.status[PanelTricksEW] = "0";
    t.buttonPicture["Claim"] = 12;
    t.playButtons[BtnProb].visible = false;
    t.playButtons[BtnShowPlay].visible = false;
    EnableSeatButtons(t, false);
    HidePlayButtons(t, {BtnHint, BtnStep, BtnTakeback});
    t.comment.visible = false;
    t.playerNamesShown = false;
    for (Seat seat = 0; seat < 4; ++seat) {
        t.callPictures[seat].visible = false;
        t.evalLabels[seat].visible = false;
        t.seatLabels[seat].highlighted = false;
        t.seatLabels[seat].backColor = t.tableColor;
    }
    t.setHandAreas(false, false);
    t.tableAreaEnabled = false;
    for (int i = 0; i < kFirstBack; ++i) t.cards[i].visible = t.cards[i].enabled = false;
    // Backs are spread packStep twips apart from packLeft and raised in index order, so the back
    // at kFirstBack + 51 ends on top; with packStep 20 it lies 1020 twips right of packLeft.
    for (int k = 0; k < 52; ++k) {
        CardPicture& c = t.cards[kFirstBack + k];
        c.rect = {geo.packLeft + k * geo.packStep, geo.packTop, geo.cardWidth, geo.cardHeight};
        c.visible = true;
        c.enabled = false;
        t.raise(kFirstBack + k);
    }
}

// Every play button is hidden, but only Hint, Prob and Show play are disabled; Step and Takeback
// keep their enabled flags. Cards and seat buttons are not touched.
void ClearTableAtStart(TableModel& t) {
    for (ButtonModel& b : t.playButtons) b.visible = false;
    for (PlayButton b : {BtnHint, BtnProb, BtnShowPlay}) t.playButtons[b].enabled = false;
    t.comment.visible = false;
    t.playerNamesShown = false;
    for (Seat seat = 0; seat < 4; ++seat) {
        t.evalLabels[seat].visible = false;
        t.callPictures[seat].visible = false;
        t.seatLabels[seat].backColor = t.tableColor;
        t.evalLabels[seat].backColor = t.tableColor;
        t.seatLabels[seat].visible = false;
    }
    t.comment.backColor = t.tableColor;
    t.setHandAreas(false, false);
}

// Play buttons lose both flags and the table area stops taking drops; the hand areas and the seat
// labels' visibility are left as they are.
void ClearAuctionFromTable(TableModel& t) {
    HideCalls(t);
    for (LabelModel& l : t.seatLabels) l.highlighted = false;
    HideAllPlayButtons(t);
    t.tableAreaEnabled = false;
}

}  // namespace quorv

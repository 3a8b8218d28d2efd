/*
 * Carries out the table's redraws and view toggles for the session, calling the table layer with a
 * scene built from the session and telling the view after each change. Toggles flip the option in
 * s.settings first, so scenes built afterwards carry the new value.
 */
#include "flow/table_display.h"

#include "flow/auction_loop.h"
#include "flow/session.h"
#include "model/evaluation.h"
#include "table/evaluation_labels.h"
#include "table/table_cards.h"
#include "table/table_controls.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

void Changed(Session& s) { s.view->tableChanged(); }

}  // namespace

TableScene SceneOf(Session& s) {
    return {s.table,          s.geometry, s.game, s.settings.cardsTopDown, s.settings.largeCards,
            s.run.playStopped};
}

void UpdateEvaluationLabels(Session& s) {
    FillEvaluationLabels(s.table, s.game, s.language(), s.settings.decimalSeparator);
    Changed(s);
}

void EvaluateHands(Session& s, bool withFit) {
    EvaluateRows(s.game, withFit);
    UpdateEvaluationLabels(s);
}

void RedrawTable(Session& s) {
    PaintVulnerability(s.table, s.game, s.language());
    // The sound checks the same two conditions as SoundOn.
    if (s.view->hasWaveOut() && s.settings.speechOn) s.view->effect("suono2");
    ShowClosedBacks(SceneOf(s));
    // The viewer's players keep their places beside the seats.
    if (s.run.pbnViewerOn && PlayerNamesShown(s.table))
        EvaluateRows(s.game, false);
    else
        EvaluateHands(s, false);
    RedrawHands(SceneOf(s));
    Changed(s);
}

void FormResize(Session& s, const WindowMetrics& m) {
    ResizeTable(SceneOf(s), m);
    Changed(s);
}

void Command1_Click(Session& s, Seat index) {
    SwitchVulnerability(s.game, index);
    PaintVulnerability(s.table, s.game, s.language());
    Changed(s);
}

void LargeSmall(Session& s, const WindowMetrics& m) {
    HideAllCards(s.table);
    // Cards stay hidden and the table stays busy while the card pictures are resized.
    SetBusy(s.table, true);
    s.settings.largeCards = !s.settings.largeCards;
    SizeCards(s.table, s.geometry, s.settings.largeCards);
    SetBusy(s.table, false);
    SetPositions(SceneOf(s), m);
    RedrawTable(s);
    // During a play, the trick in progress and the quitted tricks are laid out again for the new
    // card size.
    if (!s.run.playStopped) {
        PlaceTrickCards(SceneOf(s));
        Changed(s);
    }
}

void TopDown(Session& s) {
    bool& topDown = s.settings.cardsTopDown;
    topDown = !topDown;
    SetToolbarPicture(s.table, "TopDown", topDown ? 17 : 18);
    SetToolbarTooltip(s.table, "TopDown", LayoutButtonText(topDown, s.language()));
    LayoutAllHands(SceneOf(s));
    Changed(s);
}

void ShowCards(Session& s) {
    // The commands are set from the state before the switch: hiding all hands disables Modify when
    // a human plays, and showing them enables it when no game is running.
    if (AllHandsShown(s.table)) {
        if (s.game.humanSeatPlusOne != 0) DisableModifyCommand(s.commands);
    } else {
        if (!GameRunning(s)) EnableModifyCommand(s.commands);
    }
    SwitchShowAll(SceneOf(s));
    Changed(s);
}

bool SetTableColor(Session& s, int desktopColor) {
    // An unchanged colour repaints nothing and tells the view nothing.
    if (desktopColor == s.settings.desktopColor) return false;
    s.settings.desktopColor = desktopColor;
    PaintTableColor(s.table, desktopColor);
    Changed(s);
    return true;
}

}  // namespace quorv

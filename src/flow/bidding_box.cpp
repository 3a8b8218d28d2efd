#include "flow/bidding_box.h"

#include "flow/call_step.h"
#include "flow/session.h"

namespace quorv {

namespace {

void Answer(Session& s, Call c, bool isBid) {
    s.run.humanCall = c;
    s.run.humanCallIsBid = isBid;
    s.biddingBox.visible = false;
    s.run.waitingForUser = false;
    s.ui().tableChanged();
}

void HideStepButtons(Session& s) {
    for (PlayButton b : {BtnStep, BtnTakeback}) {
        s.table.playButtons[b].visible = false;
        s.table.playButtons[b].enabled = false;
    }
    s.ui().tableChanged();
}

}  // namespace

std::string BiddingBoxCaption(Language lang, Seat seat) {
    const std::string& name = WordsFor(lang).seatNames[seat];
    switch (lang) {
        case Language::Italian:
            return "Tocca a te - " + name;
        case Language::French:
            return "Vos enchères - " + name;
        default:
            return "Your bid - " + name;
    }
}

BiddingBoxCaptions BiddingBoxButtonCaptions(Language lang, bool allHuman) {
    BiddingBoxCaptions c;
    switch (lang) {
        case Language::Italian:
            c = {"Tocca a te", allHuman ? "&Indietro" : "&Computer",
                 "C&ontro",    "&SurContr",
                 "&Passo",     "&All Pass"};
            break;
        case Language::French:
            c = {"Vos enchères", allHuman ? "&Arrière" : "&Avis", "C&ontre", "&SurContr", "&Passe",
                 "&All Pass"};
            break;
        default:
            c = {"Your bid", allHuman ? "&Takeback" : "&Hint", "&Double", "&ReDouble", "&Pass",
                 "&All Pass"};
    }
    return c;
}

void PrepareBiddingBox(Session& s) {
    const Game& g = s.game;
    BiddingBoxModel& box = s.biddingBox;
    box.caption = BiddingBoxCaption(s.language(), g.currentSeat);
    box.doubleEnabled = IsLegalCall(g, g.currentSeat, Call::Double());
    box.redoubleEnabled = IsLegalCall(g, g.currentSeat, Call::Redouble());
    box.allPassEnabled = g.allHuman;
    box.lastHiddenBid = g.contract.isBid() ? ButtonOfBid(g.contract) : -1;
}

void SetBiddingHelpKey(Game& g) {
    switch (g.bid.phase) {
        case BiddingPhase::NotOpened:
            g.helpKey = "OPENING";
            break;
        case BiddingPhase::Opened:
            g.helpKey = g.partnerSeat == g.declarerSeat ? "RESPONSE" : "OVERCALL";
            break;
        case BiddingPhase::Interference:
            if (g.partnerSeat == g.openerSeat) g.helpKey = "RESPONSE AFTER OVERCALL";
            break;
        case BiddingPhase::OpenerRebid:
            if (g.currentSeat == g.declarerSeat) g.helpKey = "REBID";
            break;
        default:
            break;
    }
}

void PressBidButton(Session& s, int k) {
    if (k < 0 || k >= kBidButtons) return;
    const Call c = BidOfButton(k);
    s.run.humanCall = c;
    if (!IsLegalCall(s.game, s.game.currentSeat, c)) return;  // the box stays
    Answer(s, c, true);
}

void PressPass(Session& s) { Answer(s, PassFor(s.game, s.game.currentSeat), false); }

void PressDouble(Session& s) {
    if (!IsLegalCall(s.game, s.game.currentSeat, Call::Double())) return;
    Answer(s, Call::Double(), false);
}

void PressRedouble(Session& s) {
    if (!IsLegalCall(s.game, s.game.currentSeat, Call::Redouble())) return;
    Answer(s, Call::Redouble(), false);
}

void PressAllPass(Session& s) {
    if (!s.game.allHuman) return;
    s.run.allPassRequested = true;
    PressPass(s);
}

void PressBidHint(Session& s) {
    Game& g = s.game;
    if (!g.allHuman) {
        Answer(s, Call::HintRequest(), false);
        return;
    }
    if (g.callCount > 0 && !s.run.takebackRequested) {
        s.run.takebackRequested = true;
        Answer(s, Call::TakebackRequest(), false);
    }
}

void ShowStepButtons(Session& s, bool offerTakeback) {
    ButtonModel& takeback = s.table.playButtons[BtnTakeback];
    takeback.caption = s.words().takebackCaption;
    takeback.visible = takeback.enabled = offerTakeback;
    ButtonModel& step = s.table.playButtons[BtnStep];
    step.caption = s.words().goOnCaption;
    step.visible = step.enabled = true;
    s.ui().tableChanged();
}

void PressStep(Session& s) {
    if (!s.run.waitingForUser) return;
    s.run.waitingForUser = false;
    HideStepButtons(s);
}

void PressTakeback(Session& s) {
    s.run.playPaced = true;
    if (!s.run.waitingForUser) return;
    s.run.waitingForUser = false;
    s.run.takebackRequested = true;
    HideStepButtons(s);
}

}  // namespace quorv

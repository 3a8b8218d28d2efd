/*
 * Fills the bidding box model for a human's turn: the caption with the seat's name, the button
 * captions, and which of Double, Redouble and All Pass can be used. It also sets which bid buttons
 * are hidden and sets the game's help key from the bidding phase.
 */
#include "table/bidding_box.h"

#include "model/call_legality.h"
#include "model/game.h"
#include "model/words.h"

namespace quorv {

std::string BiddingBoxCaption(Language lang, Seat seat) {
    // The seat is used directly as an index into the four seat names.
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
            // The second caption depends on allHuman: a take-back button when all four seats are
            // human, a hint button otherwise.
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

void PrepareBiddingBox(BiddingBoxModel& box, const Game& g, Language lang) {
    box.caption = BiddingBoxCaption(lang, g.currentSeat);
    box.doubleEnabled = IsLegalCall(g, g.currentSeat, Call::Double());
    box.redoubleEnabled = IsLegalCall(g, g.currentSeat, Call::Redouble());
    box.allPassEnabled = g.allHuman;
    // For example, a contract with level 5 and strain 2 gives (6 - 5) * 5 + 4 - 2 = 7, so buttons
    // 0..7 are hidden and 8..34 are shown. Before any bid, -1 shows them all.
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
            // The key changes only when partner opened. In any other case the help key keeps its
            // earlier value, as it does in the default case.
            if (g.partnerSeat == g.openerSeat) g.helpKey = "RESPONSE AFTER OVERCALL";
            break;
        case BiddingPhase::OpenerRebid:
            if (g.currentSeat == g.declarerSeat) g.helpKey = "REBID";
            break;
        default:
            break;
    }
}

}  // namespace quorv

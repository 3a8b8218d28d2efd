#include "play/other_table.h"

#include "flow/session.h"
#include "model/dealing.h"
#include "model/evaluation.h"
#include "model/helpers.h"
#include "play/analysis.h"
#include "play/apply_card.h"
#include "play/choose_card.h"

namespace quorv {

namespace {

void CopySideOptions(Session& s) {
    Game& g = s.game;
    int column;
    if (g.humanSeatPlusOne > 0) {
        Seat h = g.humanSeatPlusOne - 1;
        column = g.currentSeat == h || g.currentSeat == PartnerOf(h) ? 3 : 2;
    } else {
        column = IsNorthSouth(g.currentSeat) ? 3 : 2;
    }
    const TeamColumnOptions& o = s.settings.columns[column];
    g.play.side.gibForSide = o.playByGib;
    g.play.side.gibTime = o.gibSeconds;
    g.play.side.attitudeSignals = o.attitudeCarding != 0;
    g.play.side.suitPreferenceSignals = o.suitPreferenceCarding != 0;
}

}  // namespace

void PlayOutOtherTable(Session& s, const CardSource& outside) {
    Game& g = s.game;
    if (!FillHandTables(g)) return;
    EvaluateHands(s, false);
    g.cardsLeftInSuit = {13, 13, 13, 13};
    for (auto& suit : g.relativeRank)
        for (int r = 0; r < 13; ++r) suit[r] = r;
    g.clearTrickCards();
    g.trickNumber = 0;
    g.resetForPlayOutHand();  // hands in play, bounds, signals, counts, dummy, trick 1

    Seat leader = g.openingLeader;
    for (; g.trickNumber <= 13; ++g.trickNumber) {
        TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        g.trickRuffed = false;
        t.leader = leader;
        for (int k = 0; k < 4; ++k) {
            g.setSeatRing((leader + k) % 4);
            t.position = k;
            CopySideOptions(s);
            int suit = -1, rank = -1;
            const bool openingLead = g.trickNumber == 1 && k == 0;
            bool fromOutside = false;
            if (outside && s.run.playPaced && g.play.side.gibForSide && !openingLead) {
                outside(s, suit, rank);
                if (suit < 0 || suit > 3) return;
                const bool follows =
                    k == 0 || suit == t.suitLed || play::Len(g, g.currentSeat, t.suitLed) == 0;
                fromOutside = follows && HoldsCard(g, g.currentSeat, suit, rank);
                if (fromOutside) Delay(s, 1);
            }
            if (!fromOutside) ChooseCard(s, suit, rank);
            if (!ApplyPlayedCard(g, g.currentSeat, suit, rank)) return;
        }
        leader = GatherTrick(g);
        if (leader < 0) return;
    }
}

}  // namespace quorv

/*
 * Replays a saved play record onto the game. The contract is set, the hands are restored from the
 * dealt hands, the stored trick records are copied aside and cleared, and then each stored card is
 * reapplied in seat order from each trick's leader. This lets ApplyPlayedCard recompute winners
 * and trick counts instead of trusting the stored ones.
 */
#include "play/stored_play.h"

#include "play/apply_card.h"

namespace quorv {

bool ReplayStoredPlay(Game& g, const ContractFromText& c,
                      const std::function<void(Seat, SuitIndex)>& onCard) {
    g.contractStrain = c.strain;
    g.contract = {c.strain, c.levelCode};
    if (c.doubling >= 1) g.doubled = true;
    if (c.doubling == 2) g.redoubled = true;

    g.declarerSeat = PartnerOf(g.dummySeat);
    g.tricksNS = g.tricksEW = 0;
    g.handsInPlay = g.hands;
    g.lengthInPlayBySlot = g.lengthBySlot;
    g.syncRanksInPlay();
    Seat leader = g.openingLeader;
    g.dummySeat = NextSeat(g.openingLeader);
    g.dummyVisible = false;
    // The copy is needed because the loop clears and rewrites g.trickRecords while it reads the
    // stored cards.
    const std::array<TrickRecord, 13> stored = g.trickRecords;
    for (TrickRecord& t : g.trickRecords) t = TrickRecord{};
    bool stop = false;
    // A break leaves trickNumber at the unfinished trick; after 13 full tricks it ends at 14.
    for (g.trickNumber = 1; g.trickNumber <= 13 && !stop; ++g.trickNumber) {
        const TrickRecord& from = stored[g.trickNumber - 1];
        TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        g.trickRuffed = false;
        t.leader = leader;
        for (int k = 0; k < 4; ++k) {
            // Seat order follows the leader worked out by the replay itself, not the stored
            // leader.
            const Seat seat = (leader + k) % 4;
            g.setSeatRing(seat);
            t.position = k;
            const SuitIndex suit = from.suitBySeat[seat];
            const RankIndex rank = from.rankBySeat[seat];
            // An empty first card means the game holds no play. A gap at any later card just stops
            // the replay.
            if (g.trickNumber == 1 && rank < 0) return false;
            // The stored play ends here, or a card it cannot have: the trick
            // in progress is not counted.
            if (suit < 0 || !ApplyPlayedCard(g, seat, suit, rank)) {
                stop = true;
                break;
            }
            if (onCard) onCard(seat, suit);
        }
        if (stop) break;
        // The winner set by ApplyPlayedCard leads the next trick and scores for North-South or
        // East-West.
        leader = t.winningSeat;
        if (IsNorthSouth(leader))
            ++g.tricksNS;
        else
            ++g.tricksEW;
    }
    return true;
}

}  // namespace quorv

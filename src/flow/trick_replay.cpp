/*
 * Replays recorded tricks from the hands in play. Each trick is checked whole by TrickPlayable
 * before any of its cards is taken out, so a bad trick leaves the hands untouched. The first trick
 * is led by the opening leader; every later trick is led by the seat JudgeTrickCard chose as
 * winner of the trick before.
 */
#include "flow/trick_replay.h"

#include <algorithm>

#include "flow/session.h"
#include "flow/table_display.h"
#include "play/apply_card.h"
#include "table/table_cards.h"

namespace quorv {

namespace {

// True when every seat of the trick led by `leader` has a card it holds and
// follows suit when it can.
bool TrickPlayable(const Game& g, const TrickRecord& t, Seat leader) {
    const SuitIndex led = t.suitBySeat[leader];
    for (int j = 0; j < 4; ++j) {
        const Seat seat = (leader + j) % 4;
        const SuitIndex suit = t.suitBySeat[seat];
        if (!HoldsCard(g, seat, suit, t.rankBySeat[seat])) return false;
        // Lengths are read before any card of the trick is removed, so a seat that could have
        // followed the led suit fails here.
        if (j > 0 && suit != led && g.lengthInPlay(seat, led) > 0) return false;
    }
    return true;
}

}  // namespace

void goto_play(Session& s, int kount_max) {
    Game& g = s.game;
    // E.g. kount_max 20 gives 13; a value below 1 skips the loop, because trickNumber starts at 1.
    const int last = std::min(kount_max, 13);
    g.trickNumber = 1;
    while (g.trickNumber <= last) {
        const int trick = g.trickNumber;
        TrickRecord& t = g.trickRecords[trick - 1];
        const Seat leader = trick == 1 ? g.openingLeader : g.trickRecords[trick - 2].winningSeat;
        g.trickRuffed = false;
        // The leader is recorded before the check, so the trick the replay stops at keeps its
        // leader.
        t.leader = leader;
        if (leader < 0 || leader > 3 || !TrickPlayable(g, t, leader)) break;

        for (int j = 0; j < 4; ++j) {
            g.setSeatRing((leader + j) % 4);
            const Seat seat = g.currentSeat;
            t.position = j;
            const SuitIndex suit = t.suitBySeat[seat];
            const RankIndex rank = t.rankBySeat[seat];
            RemovePlayedCard(g, seat, suit, rank);
            if (s.layoutHandInPlay) s.layoutHandInPlay(s, seat, suit);
            HidePicture(s.table, BackOf(g, seat, trick));
            // j == 0 marks the card as the lead.
            JudgeTrickCard(g, t, seat, suit, rank, j == 0);
        }

        (IsNorthSouth(t.winningSeat) ? g.tricksNS : g.tricksEW) += 1;
        QuitReplayedTrick(s.table, s.geometry, g, trick);
        g.trickNumber += 1;
    }
    s.ui().tableChanged();
}

}  // namespace quorv

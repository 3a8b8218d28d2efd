// Small deals for the play tests: hands from strings "AKQ2.T98.-.J765"
// (spades.hearts.diamonds.clubs, '-' or nothing for a void).
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/game.h"
#include "play/apply_card.h"

namespace quorv::test {

inline int RankOfChar(char c) {
    static const std::string kRanks = "AKQJT98765432";
    auto p = kRanks.find(c);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

// Fills hands, the slot tables and the play-time copies for one seat.
inline void SetHand(Game& g, Seat seat, const std::string& text) {
    std::array<std::vector<int>, 4> suits;
    int x = 0;
    for (char c : text) {
        if (c == '.') {
            ++x;
            continue;
        }
        if (c == '-') continue;
        int r = RankOfChar(c);
        if (r >= 0 && x < 4) suits[x].push_back(r);
    }
    for (SuitIndex s = 0; s < 4; ++s) {
        std::sort(suits[s].begin(), suits[s].end());
        for (int p = 0; p < 13; ++p)
            g.hands[seat][s][p] =
                p < static_cast<int>(suits[s].size()) ? MaybeRank(suits[s][p]) : MaybeRank::None();
    }
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return suits[a].size() > suits[b].size(); });
    for (int slot = 0; slot < 4; ++slot) {
        g.suitOrder[seat][slot] = order[slot];
        g.slotOfSuit[seat][order[slot]] = slot;
        g.lengthBySlot[seat][slot] = static_cast<int>(suits[order[slot]].size());
    }
}

// Gives the cards no hand names to the suits a hand leaves open (an empty
// part; "-" is a void), North first, low cards first, up to 13 cards a hand,
// so a test names only the suits that matter.
inline std::array<std::string, 4> Complete(std::array<std::string, 4> hands) {
    static const std::string kRanks = "AKQJT98765432";
    std::array<std::array<std::string, 4>, 4> suits;
    std::array<std::array<bool, 4>, 4> named{};
    std::array<int, 4> count{};
    std::array<std::array<bool, 13>, 4> taken{};
    for (Seat seat = 0; seat < 4; ++seat) {
        int x = 0;
        for (char c : hands[seat]) {
            if (c == '.') {
                ++x;
            } else if (x < 4) {
                named[seat][x] = true;
                if (RankOfChar(c) >= 0) {
                    suits[seat][x] += c;
                    taken[x][RankOfChar(c)] = true;
                    ++count[seat];
                }
            }
        }
    }
    for (SuitIndex x = 0; x < 4; ++x)
        for (int r = 12; r >= 0; --r) {
            if (taken[x][r]) continue;
            for (Seat seat = 0; seat < 4; ++seat)
                if (!named[seat][x] && count[seat] < 13) {
                    suits[seat][x] += kRanks[r];
                    ++count[seat];
                    break;
                }
        }
    std::array<std::string, 4> out;
    for (Seat q = 0; q < 4; ++q)
        out[q] = suits[q][0] + "." + suits[q][1] + "." + suits[q][2] + "." + suits[q][3];
    return out;
}

// A game ready for the opening lead: contract, declarer and the play set-up.
inline Game MakeGame(const std::array<std::string, 4>& hands, StrainCode strain, Seat declarer,
                     int level = 4) {
    Game g;
    for (Seat s = 0; s < 4; ++s) SetHand(g, s, hands[s]);
    g.contractStrain = strain;
    g.contract = Call::Bid(level, strain);
    g.declarerSeat = declarer;
    g.resetForPlayCard();
    // resetForPlayCard empties the hands before a new deal; lay them again.
    for (Seat s = 0; s < 4; ++s) SetHand(g, s, hands[s]);
    g.resetForPlayOutHand();
    g.setSeatRing(g.openingLeader);
    g.trickRecords[0].leader = g.openingLeader;
    g.trickRecords[0].position = 0;
    return g;
}

// A later position: the cards no hand holds went in earlier tricks, so the
// relative ranks and the suit counts leave them out; `leader` is on lead at
// trick `trick`.
inline void PlayedBefore(Game& g, int trick, Seat leader) {
    for (SuitIndex x = 0; x < 4; ++x) {
        int above = 0;
        for (int r = 0; r < 13; ++r) {
            bool held = false;
            for (Seat s = 0; s < 4; ++s)
                for (const MaybeRank& c : g.handsInPlay[s][x]) held = held || c == r;
            g.relativeRank[x][r] = held ? above++ : -1;
        }
        g.cardsLeftInSuit[x] = above;
    }
    g.trickNumber = trick;
    g.trickRecords[trick - 1].leader = leader;
    g.trickRecords[trick - 1].position = 0;
    g.setSeatRing(leader);
}

// An end position from short hands, North first: the suits a hand leaves out
// ("AQ2" or "AQ2.K") are void and the cards no hand holds are gone.
inline Game MakeEndPosition(const std::array<const char*, 4>& hands, StrainCode strain,
                            Seat declarer, int trick, Seat leader) {
    std::array<std::string, 4> full;
    for (Seat q = 0; q < 4; ++q) {
        full[q] = hands[q];
        int dots = 0;
        for (char c : full[q]) dots += c == '.';
        for (; dots < 3; ++dots) full[q] += ".-";
    }
    Game g = MakeGame(full, strain, declarer);
    PlayedBefore(g, trick, leader);
    return g;
}

inline bool SameHands(const HandTable& a, const HandTable& b) {
    for (int s = 0; s < 4; ++s)
        for (int x = 0; x < 4; ++x)
            for (int p = 0; p < 13; ++p)
                if (!a[s][x][p].same(b[s][x][p])) return false;
    return true;
}

// Plays cards "SA" style (suit letter then rank) from the seat to play on,
// moving the seat ring and the trick number as the play loop does.
inline bool PlayCards(Game& g, const std::vector<std::string>& cards) {
    static const std::string kSuits = "SHDC";
    for (const auto& c : cards) {
        SuitIndex x = static_cast<int>(kSuits.find(c[0]));
        RankIndex r = RankOfChar(c[1]);
        if (!ApplyPlayedCard(g, g.currentSeat, x, r)) return false;
        TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        int played = 0;
        for (int s : t.suitBySeat) played += s >= 0;
        if (played == 4) {
            Seat w = GatherTrick(g);
            ++g.trickNumber;
            if (g.trickNumber <= 13) {
                g.trickRecords[g.trickNumber - 1].leader = w;
                g.trickRecords[g.trickNumber - 1].position = 0;
            }
            g.setSeatRing(w);
        } else {
            g.setSeatRing(NextSeat(g.currentSeat));
            t.position = played;
        }
    }
    return true;
}

}  // namespace quorv::test

// A row of a card-choice table: a small end position, the cards already
// played to the trick, and the card ChooseCard must give with the rule that
// gives it. The general generator is seeded so that its draws fall on the
// side each row names.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "play/choose_card.h"
#include "play/play_session.h"

namespace quorv::test {

// The first seed whose first draws are above one half where `high` says so
// and at most one half elsewhere.
inline uint32_t SeedWithDraws(std::initializer_list<bool> high) {
    for (uint32_t seed = 1;; ++seed) {
        Rng probe(seed);
        bool fits = true;
        for (bool h : high) fits = fits && (probe.next() > 0.5f) == h;
        if (fits) return seed;
    }
}

// A card as "SA".
inline std::string CardText(const Card& c) {
    if (c.isNone()) return "none";
    return std::string(1, "SHDC"[c.suit]) + "AKQJT98765432"[c.rank];
}

struct PositionRow {
    const char* name;
    // North, East, South, West as "spades.hearts.diamonds.clubs"; suits left
    // out are void and the cards no hand holds are gone.
    std::array<const char*, 4> hands;
    StrainCode strain;
    Seat leader;                      // who led to this trick
    std::vector<std::string> played;  // the cards played to it, from the leader on
    const char* card;                 // the card the rule gives
    const char* rule;                 // the rule that gives it
    bool coverDraw = false;           // second hand's first draw is above one half
    Seat declarer = South;
};

// The trick of an end position: the leader's cards before it led tell it.
inline int TrickOf(const PositionRow& r) {
    int cards = 0;
    for (const char* c = r.hands[r.leader]; *c; ++c) cards += RankOfChar(*c) >= 0;
    return 14 - cards;
}

class PositionRows : public PlayEngineTest, public ::testing::WithParamInterface<PositionRow> {
  protected:
    // Lays the row out and asks ChooseCard for the seat to play.
    std::string Choose(const PositionRow& r) {
        g = MakeEndPosition(r.hands, r.strain, r.declarer, TrickOf(r), r.leader);
        EXPECT_TRUE(PlayCards(g, r.played));
        // The cover draw, then the low card's draw falls on the lowest card.
        s.rng.seed(SeedWithDraws({r.coverDraw, false, false}));
        return CardText(ChooseCard(s));
    }
};

inline void PrintTo(const PositionRow& r, std::ostream* os) { *os << r.name; }

inline std::string RowName(const ::testing::TestParamInfo<PositionRow>& info) {
    return info.param.name;
}

}  // namespace quorv::test

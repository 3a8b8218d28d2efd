// Every PBN fixture, cut short at many points and with bytes flipped, read and
// loaded game by game: a refused game changes nothing, an accepted one leaves a
// whole deal whose played cards were held. Run it in the sanitizer build too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "files/pbn_fixture.h"
#include "flow/load_game.h"
#include "support/fake_view.h"

using namespace quorv;
using namespace quorv::test;

namespace {

// Sorted because directory order is unspecified; the sort keeps the parameter order and test names
// the same from run to run.
std::vector<std::filesystem::path> Fixtures() {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(QUORV_FIXTURES))
        if (e.is_regular_file() && e.path().extension() == ".pbn") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A fixed sequence, so a failure names a variant that can be made again.
struct Lcg {
    uint32_t state;
    // The state wraps modulo 2^32 through unsigned overflow; only the upper 24 bits are returned,
    // since the low bits of a power-of-two-modulus generator repeat quickly.
    uint32_t next() { return state = state * 1103515245u + 12345u, state >> 8; }
};

// Compares every seat, suit and cell, 4 × 4 × 13, through MaybeRank::same.
bool SameHands(const HandTable& a, const HandTable& b) {
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (int i = 0; i < 13; ++i)
                if (!a[seat][suit][i].same(b[seat][suit][i])) return false;
    return true;
}

class PbnFuzz : public ::testing::TestWithParam<std::filesystem::path> {
  protected:
    TestSession t;
    // These references bind into `t`, so they must stay declared after it.
    Session& s = t.s;
    Game& g = t.s.game;

    void SetUp() override {
        s.paths = Paths::At(t.dir.path());
        // The session starts with a full deal, so the whole-deal checks also hold for a game that
        // is refused before any game has loaded.
        MakeDeal(g, North);
    }

    // Checks that each seat holds 13 cards, that there are 52 distinct cards in all, that every
    // card in the trick records is still in that seat's hand, and that the call count stays within
    // kAuctionEntries.
    void expectWholeDeal(const std::string& where) {
        std::set<int> cards;
        for (Seat seat = 0; seat < 4; ++seat) {
            int held = 0;
            for (SuitIndex suit = 0; suit < 4; ++suit)
                for (MaybeRank r : g.hands[seat][suit])
                    if (r.has()) {
                        ++held;
                        cards.insert(CardCodeOf(r.value(), suit));
                    }
            EXPECT_EQ(held, 13) << where << " seat " << seat;
        }
        EXPECT_EQ(cards.size(), 52u) << where;
        for (const TrickRecord& trick : g.trickRecords)
            for (Seat seat = 0; seat < 4; ++seat) {
                // A negative suit marks a seat with no card in that trick.
                if (trick.suitBySeat[seat] < 0) continue;
                bool held = false;
                for (MaybeRank r : g.hands[seat][trick.suitBySeat[seat]])
                    held |= r == trick.rankBySeat[seat];
                EXPECT_TRUE(held) << where << " a card played that was not held";
            }
        EXPECT_LE(g.callCount, kAuctionEntries) << where;
    }

    void loadEvery(const std::string& bytes, bool keepComments, bool fromFile,
                   const std::string& where) {
        if (fromFile) {
            auto path = t.dir.path() / "damaged.pbn";
            std::ofstream(path, std::ios::binary) << bytes;
            ASSERT_TRUE(s.pbn.store.readFile(path, keepComments).ok()) << where;
        } else {
            // The even/odd choice made by the caller also sends some variants through the file
            // reader and the rest through the in-memory reader.
            s.pbn.store.read(bytes, keepComments);
        }
        s.pbn.list = ScanGames(s.pbn.store);
        // Rows and entries are read by the same index, so they must stay paired.
        ASSERT_EQ(s.pbn.list.rows.size(), s.pbn.list.entries.size()) << where;
        for (int k = 0; k < static_cast<int>(s.pbn.list.entries.size()); ++k) {
            // A snapshot taken before each load, so a refused load can be checked to have changed
            // nothing.
            const HandTable hands = g.hands;
            const GameTags tags = g.tags;
            const Seat dealer = g.pendingDealer, caller = g.pendingFirstCaller;
            const auto vulnerable = g.seatNotVulnerable;
            s.pbn.selectedGameIndex = k;
            const std::string at = where + " game " + std::to_string(k + 1);
            if (!LoadGame(s)) {
                EXPECT_TRUE(SameHands(g.hands, hands)) << at;
                EXPECT_EQ(g.tags.playerNames, tags.playerNames) << at;
                EXPECT_EQ(g.pendingDealer, dealer) << at;
                EXPECT_EQ(g.pendingFirstCaller, caller) << at;
                EXPECT_EQ(g.seatNotVulnerable, vulnerable) << at;
            }
            // Whether the game was refused or accepted, the deal left behind must be whole.
            expectWholeDeal(at);
        }
    }
};

TEST_P(PbnFuzz, DamagedCopiesLoadSafely) {
    const std::string text = ReadAll(GetParam());
    ASSERT_FALSE(text.empty());
    // Seeded from the file's size, so each fixture gets its own sequence that is the same on every
    // run.
    Lcg rng{static_cast<uint32_t>(text.size())};
    const int size = static_cast<int>(text.size());
    for (int cut = 0; cut <= size; cut += 5) {
        // Each cut is tried as a clean prefix and then with two random single-bit flips; the empty
        // prefix gets no flips.
        for (int flips = 0; flips <= 2; flips += 2) {
            std::string damaged = text.substr(0, cut);
            for (int f = 0; f < flips && !damaged.empty(); ++f)
                damaged[rng.next() % damaged.size()] ^= static_cast<char>(1u << rng.next() % 8);
            const std::string where = GetParam().filename().string() + " cut " +
                                      std::to_string(cut) + " flips " + std::to_string(flips);
            // The cut also chooses the mode. For example, cut 30 keeps comments and goes through a
            // file, cut 10 keeps comments and is read in memory, and cut 5 drops comments and is
            // read in memory.
            loadEvery(damaged, cut % 2 == 0, cut % 15 == 0, where);
            // Stops at the first failing variant instead of repeating errors for every cut after
            // it.
            if (HasFailure()) return;
        }
    }
}

// Test names may hold only letters, digits and underscores, so every other character of the file
// stem becomes '_'.
INSTANTIATE_TEST_SUITE_P(Fixtures, PbnFuzz, ::testing::ValuesIn(Fixtures()), [](const auto& info) {
    std::string n = info.param.stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace

// The text readers beside the PBN writer: the file encodings decoded in
// pieces, and the declaring side's tricks of a Result value, read alike by
// the game list, the loader and the viewer.
#include "files/pbn_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "files/pbn_fixture.h"
#include "files/pbn_reader.h"
#include "files/pbn_viewer.h"
#include "flow/load_game.h"
#include "support/fake_view.h"

using namespace quorv;
using namespace quorv::test;

TEST(PbnText, DecodingInPiecesGivesTheWholeDecodingAndStopsWhenCancelled) {
    // Characters of two, three and four bytes, and surrogate pairs, at every
    // place against a piece's end.
    const std::string utf8 = "[West \"Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x82\xA1\"]\r\n";
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (const uint16_t u : {0x5Bu, 0xE9u, 0x20ACu, 0xD83Cu, 0xDCA1u, 0x41u, 0xD800u, 0x42u}) {
        utf16le += static_cast<char>(u & 0xFF), utf16le += static_cast<char>(u >> 8);
        utf16be += static_cast<char>(u >> 8), utf16be += static_cast<char>(u & 0xFF);
    }
    const std::pair<const char*, std::string> forms[] = {
        {"UTF-8", utf8 + utf8 + utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8 + utf8},
        {"Windows-1252", "[West \"Jos\xE9 \x80\x9F\xFF\"]\r\n" + utf8},
        {"UTF-16 LE", utf16le + utf16le.substr(2)},
        {"UTF-16 BE", utf16be + utf16be.substr(2)},
        {"UTF-32 LE", Wide("[West \"Jos\xE9\"]\r\n", 4, false)},
        {"UTF-32 BE", Wide("[West \"Jos\xE9\"]\r\n", 4, true)},
    };
    for (const auto& [name, bytes] : forms) {
        const std::string whole = DecodeText(bytes);
        for (size_t piece = 16; piece <= 40; ++piece) {
            std::string out;
            const TextDecoding d = DecodeTextInPieces(bytes, out, nullptr, piece);
            if (d == TextDecoding::Utf8) {
                EXPECT_TRUE(out.empty()) << name;
                EXPECT_TRUE(IsValidUtf8(bytes)) << name;
                EXPECT_EQ(whole, bytes.substr(bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0)) << name;
            } else {
                EXPECT_EQ(d, TextDecoding::Decoded) << name;
                EXPECT_EQ(out, whole) << name << " in pieces of " << piece;
            }
        }
        std::atomic<bool> cancel{true};
        std::string out;
        EXPECT_EQ(DecodeTextInPieces(bytes, out, &cancel, 16), TextDecoding::Cancelled) << name;
        EXPECT_TRUE(out.empty()) << name;
    }
}

namespace {

struct ResultCase {
    const char* result;
    Seat declarer;
    int tricks;  // the declaring side's
};

// The forms the readers of a Result value used to read apart: a side named
// without a blank, blanks around the value, more than 13 tricks or fewer than 0.
constexpr ResultCase kResults[] = {
    {"10", South, 10},  {"NS 10", South, 10}, {"NS10", South, 10}, {"NS10", East, 3},
    {"EW 8", West, 8},  {"EW8", North, 5},    {"NS 3", West, 10},  {"15", South, 13},
    {"NS 15", East, 0}, {"-1", North, 0},     {"xx", North, 0},    {"EW 13", East, 13},
    {"NS 0", North, 0},
};

}  // namespace

TEST(PbnText, DeclarerTricksOfAResultValue) {
    for (const ResultCase& c : kResults)
        EXPECT_EQ(DeclarerTricks(c.result, c.declarer), c.tricks)
            << c.result << " declared by " << c.declarer;
    EXPECT_EQ(DeclarerTricks("", East), 0);
    // Blanks around the value are passed over.
    EXPECT_EQ(DeclarerTricks(" NS 10 ", North), 10);
    EXPECT_EQ(DeclarerTricks("\tEW 9", South), 4);
}

// The game list (the score it works out of the result), the loader (the
// tricks it lays out) and the viewer (the over- or undertricks of its
// caption) read every Result value alike.
TEST(PbnText, TheListTheLoaderAndTheViewerReadAResultAlike) {
    static const char* const kSeats = "NESW";
    for (const ResultCase& c : kResults) {
        const std::string at = std::string(c.result) + " declared by " + kSeats[c.declarer];
        const int over = c.tricks - 9;  // in 3NT
        const std::string made = "3NT" + (over > 0   ? "+" + std::to_string(over)
                                          : over < 0 ? std::to_string(over)
                                                     : "");
        TestSession t;
        Session& s = t.s;
        s.pbn.store.read(
            std::string("[Vulnerable \"None\"]\n[Dealer \"N\"]\n[Deal \"N:982.JT43.Q65.A87 "
                        "AK76.982.JT4.KQ6 QJ5.AK7.932.JT54 T43.Q65.AK87.932\"]\n[Declarer \"") +
                kSeats[c.declarer] + "\"]\n[Contract \"3NT\"]\n[Result \"" + c.result + "\"]\n",
            true);
        s.pbn.list = ScanGames(s.pbn.store);
        ASSERT_EQ(s.pbn.list.entries.size(), 1u) << at;
        EXPECT_EQ(s.pbn.list.entries[0].result, made) << at << ": the list";

        s.pbn.selectedGameIndex = 0;
        ASSERT_TRUE(LoadGame(s)) << at;
        const Game& g = s.game;
        EXPECT_EQ(IsNorthSouth(c.declarer) ? g.tricksNS : g.tricksEW, c.tricks)
            << at << ": the loader";

        EXPECT_EQ(StoredOver(StoredResultOf(g)), over) << at << ": the viewer";
    }
}

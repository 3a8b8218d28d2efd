/*
 * Checks the printed page of a deal, measured in twips: where each hand starts, where each card
 * and suit symbol goes, the frame, the title, the compass and the deal name, and the texts each
 * language prints. PinnedDeal gives a fixed deal whose long West hand pushes West's origin to the
 * left. The helpers TextsAt and FindText pick items out of the page's flat item list, by exact
 * position or by text.
 */
#include "table/print_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/game.h"
#include "support/deals.h"

using namespace quorv;

namespace {

// West holds eight spades; South is void in spades.
Game PinnedDeal() {
    Game g;
    g.dealName = "random hand n. 17";
    test::SetHands(g, {"65.AKQ.AKQJ.AKQJ", "432.JT98.T98.T98", "", "AKQJT987.32.5.32"});
    return g;
}

// Returns every text item at exactly (x, y) and skips lines and rectangles, so a count of one
// means a single text lies there.
std::vector<PrintItem> TextsAt(const PrintPage& p, int x, int y) {
    std::vector<PrintItem> out;
    for (const PrintItem& it : p.items)
        if (it.kind == PrintItem::Kind::Text && it.x == x && it.y == y) out.push_back(it);
    return out;
}

// Returns the first item of any kind whose text matches, or null when none does; a later duplicate
// is never found.
const PrintItem* FindText(const PrintPage& p, const std::string& text) {
    auto it = std::find_if(p.items.begin(), p.items.end(),
                           [&](const PrintItem& i) { return i.text == text; });
    return it == p.items.end() ? nullptr : &*it;
}

}  // namespace

TEST(PrintLayout, HandOriginsWithWestLeftOfTheCompass) {
    const PrintPage p = LayOutPrintedDeal(PinnedDeal(), Language::English);
    // North and South share x 3700, the compass box's left edge, and East starts at 4800, 100 past
    // the box's right edge at 4700.
    EXPECT_EQ(p.handOrigins[North], (TwipPoint{3700, 1340}));
    EXPECT_EQ(p.handOrigins[East], (TwipPoint{4800, 2550}));
    EXPECT_EQ(p.handOrigins[South], (TwipPoint{3700, 3600}));
    // Eight spades: 3700 - 260 * 9 - 100.
    EXPECT_EQ(p.handOrigins[West], (TwipPoint{1260, 2550}));
}

TEST(PrintLayout, WestOriginFollowsItsLongestSuitInAnySlot) {
    // Nine clubs, in the last slot as the hand editor leaves them.
    Game clubs;
    test::SetHands(clubs, {"", "", "", "2.32.3.AKQJT9876"});
    clubs.lengthBySlot[West] = {1, 2, 1, 9};
    // West's x follows its longest suit wherever that suit lies: nine clubs give 3700 - 2600 - 100
    // = 1000.
    EXPECT_EQ(LayOutPrintedDeal(clubs, Language::English).handOrigins[West].x,
              3700 - 260 * 10 - 100);
}

TEST(PrintLayout, CardsAndSymbolsAtTheirPlaces) {
    const PrintPage p = LayOutPrintedDeal(PinnedDeal(), Language::English);
    struct Row {
        int x, y;
        const char* text;
        bool red, quarterLeft;
    };
    // Each suit row lies 240 below the one before (spades, hearts, diamonds, clubs); the symbol
    // sits at the row's start, and the k-th card at x + 260 * k, 70 lower.
    const Row rows[] = {
        {3700, 1340, "\u2660", false, false},                  // North's spade symbol
        {3700 + 260, 1340 + 70, "6", false, false},            // North's first spade
        {3700, 1340 + 240, "\u2665", true, false},             // hearts are red
        {3700 + 260 * 3, 1340 + 240 + 70, "Q", false, false},  // North's third heart
        {4800, 2550 + 480, "\u2666", true, false},             // East's diamonds
        {4800 + 260, 2550 + 480 + 70, "10", false, true},      // the ten moves left
        {4800, 2550 + 720, "\u2663", false, false},            // clubs are black
        {1260 + 260 * 8, 2550 + 70, "7", false, false},        // West's eighth spade
        {3700 + 260 * 5, 3600 + 480 + 70, "2", false, false},  // South's fifth diamond
    };
    for (const Row& r : rows) {
        const auto found = TextsAt(p, r.x, r.y);
        ASSERT_EQ(found.size(), 1u) << r.text << " at " << r.x << "," << r.y;
        EXPECT_EQ(found[0].text, r.text);
        EXPECT_EQ(found[0].red, r.red) << r.text;
        EXPECT_EQ(found[0].shiftQuarterLeft, r.quarterLeft) << r.text;
        // The suit symbols take three bytes in UTF-8 and so expect the symbol font; "10" has two
        // bytes and stays in the card font.
        EXPECT_EQ(found[0].font,
                  std::string(r.text).size() > 2 ? PrintFont::SuitSymbol : PrintFont::Card);
    }
    // 52 cards and 16 symbols besides the titles and the compass letters.
    int cards = 0, symbols = 0;
    for (const PrintItem& it : p.items) {
        cards += it.font == PrintFont::Card && it.kind == PrintItem::Kind::Text;
        symbols += it.font == PrintFont::SuitSymbol;
    }
    EXPECT_EQ(cards, 52);
    // Four hands of four suits give the 16 symbols.
    EXPECT_EQ(symbols, 16);
}

TEST(PrintLayout, AnEmptySuitPrintsItsSymbolAlone) {
    const PrintPage p = LayOutPrintedDeal(PinnedDeal(), Language::English);
    // South is void in spades: its row holds the symbol and nothing else.
    int onRow = 0;
    // South's spade row spans y 3600 and 3670, from its origin to the frame's right edge at 8400.
    for (const PrintItem& it : p.items)
        if (it.kind == PrintItem::Kind::Text && (it.y == 3600 || it.y == 3600 + 70) &&
            it.x >= 3700 && it.x < 8400)
            ++onRow;
    EXPECT_EQ(onRow, 1);
    // Before any deal: the frame, title, compass and the sixteen symbols only.
    const PrintPage empty = LayOutPrintedDeal(Game{}, Language::English);
    int cards = 0;
    // Game{} holds no cards, yet its page still has items; none of them may be a card text.
    for (const PrintItem& it : empty.items)
        cards += it.kind == PrintItem::Kind::Text && it.font == PrintFont::Card;
    EXPECT_EQ(cards, 0);
}

TEST(PrintLayout, FrameTitleAndCompass) {
    const PrintPage p = LayOutPrintedDeal(PinnedDeal(), Language::English);
    const auto has = [&](PrintItem::Kind k, int x, int y, int x2, int y2) {
        return std::any_of(p.items.begin(), p.items.end(), [&](const PrintItem& i) {
            return i.kind == k && i.x == x && i.y == y && i.x2 == x2 && i.y2 == y2;
        });
    };
    // The frame covers the page, 8400 by 6000; the box from 3700,2500 to 4700,3500 holds the
    // compass, and the line at y 400 closes off the title band.
    EXPECT_TRUE(has(PrintItem::Kind::Rect, 0, 0, 8400, 6000));
    EXPECT_TRUE(has(PrintItem::Kind::Rect, 3700, 2500, 4700, 3500));
    EXPECT_TRUE(has(PrintItem::Kind::Line, 0, 400, 8400, 400));

    const PrintItem* title = FindText(p, "Quorvantile V5.0");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, PrintFont::Title);
    EXPECT_EQ(title->measureFont, PrintFont::TitleMeasure);
    // The title is centred on the band: x 4200 is half of 8400 and y 200 is half of 400.
    EXPECT_EQ((std::pair{title->x, title->y}), (std::pair{4200, 200}));
    EXPECT_EQ(title->hAlign, HAlign::Centre);
    EXPECT_EQ(title->vAlign, VAlign::Middle);

    const PrintItem* name = FindText(p, "random hand n. 17");
    ASSERT_NE(name, nullptr);
    // The deal name hangs from the page's bottom-right corner.
    EXPECT_EQ((std::tuple{name->x, name->y, name->hAlign, name->vAlign, name->font}),
              (std::tuple{8400, 6000, HAlign::Right, VAlign::Bottom, PrintFont::Small}));

    struct Letter {
        const char* text;
        int x, y;
        HAlign h;
        VAlign v;
    };
    // Each letter sits at the middle of its side of the compass box and is aligned inward.
    for (const Letter& l : {Letter{"N", 4200, 2500, HAlign::Centre, VAlign::Top},
                            Letter{"W", 3700, 3000, HAlign::Left, VAlign::Middle},
                            Letter{"S", 4200, 3500, HAlign::Centre, VAlign::Bottom},
                            Letter{"E", 4700, 3000, HAlign::Right, VAlign::Middle}}) {
        const PrintItem* it = FindText(p, l.text);
        ASSERT_NE(it, nullptr) << l.text;
        EXPECT_EQ((std::tuple{it->x, it->y, it->hAlign, it->vAlign, it->font}),
                  (std::tuple{l.x, l.y, l.h, l.v, PrintFont::Compass}))
            << l.text;
    }
}

TEST(PrintLayout, TextsByLanguage) {
    struct Case {
        Language lang;
        const char* west;
        const char* honours;  // A K Q J as printed
        const char* question;
    };
    // French keeps the English letters and question, while Italian prints O for West and A R D F
    // for the honours.
    for (const Case& c : {Case{Language::English, "W", "AKQJ", "do you want to print the hand ?"},
                          Case{Language::French, "W", "AKQJ", "do you want to print the hand ?"},
                          Case{Language::Italian, "O", "ARDF", "vuoi stampare la mano ?"}}) {
        std::string honours;
        for (RankIndex r = Ace; r <= Jack; ++r) honours += PrintedCardText(r, c.lang);
        EXPECT_EQ(honours, c.honours);
        EXPECT_EQ(PrintedCardText(Ten, c.lang), "10");
        EXPECT_EQ(PrintedCardText(Two, c.lang), "2");
        EXPECT_EQ(PrintQuestion(c.lang), c.question);
        const PrintPage p = LayOutPrintedDeal(PinnedDeal(), c.lang);
        const PrintItem* west = FindText(p, c.west);
        ASSERT_NE(west, nullptr);
        // The West letter stays at the compass box's left edge whatever its text.
        EXPECT_EQ(west->x, 3700);
        // North's clubs A K Q J in the language's letters.
        for (int k = 0; k < 4; ++k) {
            // North's club row is at y = 1340 + 720 + 70 = 2130, with the k-th honour at 3700 +
            // 260 * (k + 1).
            const auto at = TextsAt(p, 3700 + 260 * (k + 1), 1340 + 720 + 70);
            ASSERT_EQ(at.size(), 1u);
            EXPECT_EQ(at[0].text, std::string(1, c.honours[k]));
        }
    }
}

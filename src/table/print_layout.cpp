/*
 * Builds the printed deal as a list of drawing items in twips: the page frame, the title band and
 * title, the deal name, the compass square with its letters, and for each seat one row per suit of
 * the symbol followed by its cards. Text and Shape fill in single items, LongestSuit places West's
 * hand, and PrintedCardText gives each card's letter.
 */
#include "table/print_layout.h"

#include <algorithm>

#include "model/game.h"
#include "model/version.h"

namespace quorv {

namespace {

constexpr int kCompassLeft = 3700, kCompassTop = 2500, kCompassSize = 1000;
constexpr int kTitleBand = 400;
constexpr int kCardStep = 260, kSuitStep = 240, kCardDrop = 70;

// Suit symbols spades..clubs.
constexpr std::array<const char*, 4> kSuitSymbols{"\u2660", "\u2665", "\u2666", "\u2663"};

PrintItem Text(int x, int y, std::string text, PrintFont font, HAlign h, VAlign v) {
    PrintItem it;
    it.kind = PrintItem::Kind::Text;
    it.x = x;
    it.y = y;
    it.text = std::move(text);
    it.font = it.measureFont = font;
    it.hAlign = h;
    it.vAlign = v;
    return it;
}

PrintItem Shape(PrintItem::Kind kind, int x, int y, int x2, int y2) {
    PrintItem it;
    it.kind = kind;
    it.x = x;
    it.y = y;
    it.x2 = x2;
    it.y2 = y2;
    return it;
}

// Counts filled slots from the start of each suit up to the first empty one, so any card after an
// empty slot is not counted; the result is 0..13.
int LongestSuit(const Game& g, Seat seat) {
    int longest = 0;
    for (SuitIndex suit = 0; suit < 4; ++suit) {
        int n = 0;
        while (n < 13 && g.hands[seat][suit][n].has()) ++n;
        longest = std::max(longest, n);
    }
    return longest;
}

}  // namespace

std::string PrintQuestion(Language lang) {
    return lang == Language::Italian ? "vuoi stampare la mano ?"
                                     : "do you want to print the hand ?";
}

// Any language other than Italian and French gets the English message.
std::string PrintFailedMessage(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "impossibile stampare la mano";
        case Language::French:
            return "impossible d'imprimer la donne";
        default:
            return "the deal could not be printed";
    }
}

std::string PrintedCardText(RankIndex r, Language lang) {
    // French prints the English letters.
    static constexpr std::array<const char*, 4> kEnglish{"A", "K", "Q", "J"};
    static constexpr std::array<const char*, 4> kItalian{"A", "R", "D", "F"};
    // Ranks up to Jack index the four-entry tables directly, so Ace..Jack must be the indices
    // 0..3; Ten is spelled out, and lower ranks print their face value.
    if (r <= Jack) return lang == Language::Italian ? kItalian[r] : kEnglish[r];
    if (r == Ten) return "10";
    return std::to_string(FaceValue(r));
}

PrintPage LayOutPrintedDeal(const Game& g, Language lang) {
    PrintPage page;
    auto& items = page.items;
    items.push_back(Shape(PrintItem::Kind::Rect, 0, 0, kPrintWidth, kPrintHeight));
    items.push_back(Shape(PrintItem::Kind::Rect, kCompassLeft, kCompassTop,
                          kCompassLeft + kCompassSize, kCompassTop + kCompassSize));
    items.push_back(Shape(PrintItem::Kind::Line, 0, kTitleBand, kPrintWidth, kTitleBand));

    PrintItem title = Text(kPrintWidth / 2, kTitleBand / 2, ProductTitle(), PrintFont::Title,
                           HAlign::Centre, VAlign::Middle);
    title.measureFont = PrintFont::TitleMeasure;
    items.push_back(title);
    // Anchored bottom-right at the page's corner, so the deal name sits inside the frame's lower
    // right.
    items.push_back(Text(kPrintWidth, kPrintHeight, g.dealName, PrintFont::Small, HAlign::Right,
                         VAlign::Bottom));

    const int midX = kCompassLeft + kCompassSize / 2, midY = kCompassTop + kCompassSize / 2;
    items.push_back(Text(midX, kCompassTop, "N", PrintFont::Compass, HAlign::Centre, VAlign::Top));
    items.push_back(Text(kCompassLeft, midY, lang == Language::Italian ? "O" : "W",
                         PrintFont::Compass, HAlign::Left, VAlign::Middle));
    items.push_back(Text(midX, kCompassTop + kCompassSize, "S", PrintFont::Compass, HAlign::Centre,
                         VAlign::Bottom));
    items.push_back(Text(kCompassLeft + kCompassSize, midY, "E", PrintFont::Compass, HAlign::Right,
                         VAlign::Middle));

    // West's longest row ends left of the compass square, whatever order its
    // slots are in.
    page.handOrigins[North] = {kCompassLeft, 1340};
    page.handOrigins[East] = {4800, 2550};
    page.handOrigins[South] = {kCompassLeft, 3600};
    // West is pushed left by one step per card, plus the symbol's slot and 100 twips. For example,
    // a longest suit of five gives 3700 - 1560 - 100 = 2040, which puts the fifth card's anchor at
    // 3340.
    page.handOrigins[West] = {kCompassLeft - kCardStep * (LongestSuit(g, West) + 1) - 100, 2550};

    for (Seat seat = 0; seat < 4; ++seat) {
        const TwipPoint o = page.handOrigins[seat];
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            // Suits go down the hand from spades to clubs, 240 twips apart.
            const int rowY = o.y + kSuitStep * suit;
            PrintItem symbol = Text(o.x, rowY, kSuitSymbols[suit], PrintFont::SuitSymbol,
                                    HAlign::Left, VAlign::Top);
            symbol.red = suit == Hearts || suit == Diamonds;
            items.push_back(symbol);
            // Slot 0 of the row holds the suit symbol, so card k goes at step k + 1, 70 twips
            // lower than the symbol. For example, North's third card is at x = 3700 + 780 = 4480.
            for (int k = 0; k < 13 && g.hands[seat][suit][k].has(); ++k) {
                const RankIndex r = g.hands[seat][suit][k].value();
                PrintItem card =
                    Text(o.x + kCardStep * (k + 1), rowY + kCardDrop, PrintedCardText(r, lang),
                         PrintFont::Card, HAlign::Left, VAlign::Top);
                card.shiftQuarterLeft = r == Ten;
                items.push_back(card);
            }
        }
    }
    return page;
}

}  // namespace quorv

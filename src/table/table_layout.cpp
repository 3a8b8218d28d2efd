/*
 * Computes where every table element lies for a window size and card size, and lays out the hands,
 * the played and quitted tricks and the backs, all in twips on the TableModel and TableGeometry of
 * a TableScene. SetPositions must run first: it places the centre square, trick spots, hand areas,
 * call pictures, pack and buttons in that order, later steps reading what earlier ones wrote, and
 * sizes the pictures last. The layout functions then read that geometry, taking the dealt hands
 * when play is stopped and the in-play hands otherwise, while SeatIsOpen and the back rules decide
 * which faces and backs show.
 */
#include "table/table_layout.h"

#include <algorithm>

#include "model/game.h"
#include "model/numbers.h"
#include "table/table_model.h"

namespace quorv {

namespace {

// Every derived twip value is rounded through this helper.
int R(double x) { return static_cast<int>(RoundHalfEven(x)); }

// Side of the centre square, then the long and short sides of a seat button lying on its corners.
constexpr int kCentre = 860;
constexpr int kButtonLong = 495, kButtonShort = 255;
constexpr int kLabelHeight = 255;
constexpr int kCallWidth = 735, kCallHeight = 495;
// In the model's 0xRRGGBB form: red for a vulnerable pair's seat buttons, green otherwise.
constexpr uint32_t kGreen = 0x00FF00, kRed = 0xFF0000;

// Which cards a layout places, and how its vertical step is governed.
enum class Source { Full, FullByLongest, InPlay, Redraw };

struct Origin {
    int top, left;
};

// Top-left where a hand's first card goes. Top-down layouts start at the area's corner; left-right
// East is shifted so a picture ends at the area's right edge, and South so a card ends at the
// area's bottom, but never lower than a card height plus 600 twips above the window's bottom.
Origin HandOrigin(const TableScene& s, Seat seat) {
    const TableGeometry& g = s.geometry;
    const TablePoint& o = g.handOrigin[seat];
    if (s.topDown) return {o.top, o.left};
    const Rect& pic0 = s.table.cards[0].rect;
    switch (seat) {
        case East:
            return {o.top, R(o.left + g.handAreaWidth - s.table.cards[3].rect.width)};
        case South:
            return {std::min(R(o.top + kHandAreaHeight - pic0.height),
                             g.windowHeight - pic0.height - 600),
                    o.left};
        default:
            return {o.top, o.left};
    }
}

// Left offset of a suit's column in a top-down hand. With strain 0 the four suits sit evenly
// across aw - cw: aw 3600 and cw 1424 give 0, 725, 1451, 2176. Otherwise the trump takes column 0
// and the other suits keep their order in the columns after it; a spread window reuses the even
// spacing, a narrow one packs them from cw at steps of m = (aw - 2cw) / 2, here 1424, 1800, 2176.
int ColumnOffset(const TableScene& s, SuitIndex suit) {
    const TableGeometry& g = s.geometry;
    const int aw = g.handAreaWidth, cw = g.cardWidth;
    const int strain = s.game.contractStrain;
    if (strain == 0) return R(suit * (aw - cw) / 3.0);
    // -1 (a stored auction being replayed) names no suit: every suit ranks above it.
    const SuitIndex trump = strain >= 1 && strain <= 4 ? strain - 1 : -99;
    if (suit == trump) return 0;
    const bool spread = g.windowWidth > kWiderWindow && !s.largeCards;
    const int m = R((aw - 2 * cw) / 2.0);
    if (suit < trump) return spread ? R((suit + 1) * (aw - cw) / 3.0) : cw + suit * m;
    return spread ? R(suit * (aw - cw) / 3.0) : cw + (suit - 1) * m;
}

// Lays out the pictures of one hand with stacking order suit * 13 + index, and moves the seat's
// two labels just above it. Top-down places only the given suit's column; left-right ignores
// `suit` and places all four suits, which is why RedrawHands calls it once per seat in that mode.
// Each suit's cards run until its first empty slot.
void Place(const TableScene& s, Seat seat, SuitIndex suit, Source src) {
    const TableGeometry& g = s.geometry;
    const Game& gm = s.game;
    TableModel& t = s.table;
    const bool inPlay = src == Source::InPlay;
    const HandTable& hands = inPlay ? gm.handsInPlay : gm.hands;
    const SeatSuitInts& lens = inPlay ? gm.lengthInPlayBySlot : gm.lengthBySlot;
    auto lengthOf = [&](SuitIndex su) { return lens[seat][gm.slotOfSuit[seat][su]]; };
    const bool wide = g.windowWidth > kWideWindow;
    const bool exact = src != Source::Redraw;  // the redraw keeps the fractions

    // The left-right overlap is a fifth or sixth of a picture's width, and the gap between
    // North-South suits shares out what a card and 12 overlaps leave of the area: small cards 1136
    // wide in a 3600 area give overlap 189 and gap (3600 - 1136 - 2268) / 3 = 65.
    double overlap = t.cards[0].rect.width / (wide ? 5.0 : 6.0);
    if (exact) overlap = R(overlap);
    const int rowStep = wide ? 600 : 400;
    double gap = (g.handAreaWidth - g.cardWidth - 12 * overlap) / 3.0;
    if (exact) gap = R(gap);

    const Origin o = HandOrigin(s, seat);
    // The labels end where the hand begins: their text is drawn clear of its cards.
    t.seatLabels[seat].rect.top = o.top - kLabelHeight;
    t.evalLabels[seat].rect.top = o.top - kLabelHeight;

    if (s.topDown) {
        // Long governing suits (6 cards or more) are squeezed so the column spans suitColumnSpan,
        // e.g. large cards with 9 give (3400 - 1800) / 8 = 200; shorter ones use cardStep. Full
        // reads slot 0's length, so every column of the hand shares one step.
        int governing = lengthOf(suit);
        if (src == Source::Full) governing = lens[seat][0];
        // While cards move between hands the slots are not sorted again: the
        // longest suit is looked for.
        if (src == Source::FullByLongest)
            for (SuitIndex su = 0; su < 4; ++su) governing = std::max(governing, lengthOf(su));
        const int step =
            governing >= 6 ? R((g.suitColumnSpan - g.cardHeight) / (governing - 1.0)) : g.cardStep;
        const int left = o.left + ColumnOffset(s, suit);
        for (int i = 0; i < 13 && hands[seat][suit][i]; ++i) {
            const int picture = ImageOf(suit, hands[seat][suit][i].value());
            Rect& r = t.cards[picture].rect;
            r.top = o.top + i * step;
            r.left = left;
            t.stackInHand(picture, suit * 13 + i);
        }
        return;
    }
    double w = 0;
    int row = 0;
    // North and South lay all suits in one row with a gap after each suit shorter than 13 cards,
    // voids included; East and West give each suit its own row, rowStep lower, restarting w.
    // East's row is shifted left by len overlaps, so it ends one overlap left of the origin and
    // the hand is right-aligned.
    for (SuitIndex su = 0; su < 4; ++su) {
        const int len = lengthOf(su);
        for (int i = 0; i < 13; ++i) {
            if (!hands[seat][su][i]) {
                if (seat == North || seat == South) w += gap;
                break;
            }
            const int picture = ImageOf(su, hands[seat][su][i].value());
            Rect& r = t.cards[picture].rect;
            t.stackInHand(picture, su * 13 + i);
            if (seat == North || seat == South) {
                r.top = o.top;
                r.left = R(o.left + w);
            } else {
                r.top = o.top + row;
                r.left = R(o.left + w - (seat == East ? overlap * len : 0));
            }
            w += overlap;
        }
        if (seat == East || seat == West) {
            w = 0;
            row += rowStep;
        }
    }
}

// The dealt hands while play is stopped, else the cards still held.
const HandTable& HandsShown(const TableScene& s) {
    return s.playStopped ? s.game.hands : s.game.handsInPlay;
}

}  // namespace

namespace {

// The centre square with the seat buttons on its corners, and the labels' sizes.
Origin PlaceCentre(TableModel& t, const WindowMetrics& m, int usableHeight) {
    // PT and PL centre the square in the usable height and the scale width; the seat buttons then
    // lie along its edges from its corners: North top-left and South bottom-right lying flat, East
    // top-right and West bottom-left standing.
    const int PT = R(usableHeight / 2.0 - kCentre / 2.0);
    const int PL = R(m.scaleWidth / 2.0 - kCentre / 2.0);
    t.centre = {PL, PT, kCentre, kCentre};
    t.seatButtons[North].rect = {PL, PT, kButtonLong, kButtonShort};
    t.seatButtons[East].rect = {PL + kCentre - kButtonShort, PT, kButtonShort, kButtonLong};
    t.seatButtons[South].rect = {PL + kCentre - kButtonLong, PT + kCentre - kButtonShort,
                                 kButtonLong, kButtonShort};
    t.seatButtons[West].rect = {PL, PT + kCentre - kButtonLong, kButtonShort, kButtonLong};
    for (Seat seat = 0; seat < 4; ++seat) {
        t.seatLabels[seat].rect.width = 750;
        t.seatLabels[seat].rect.height = kLabelHeight;
        t.evalLabels[seat].rect.width = 3450 - 750;
        t.evalLabels[seat].rect.height = kLabelHeight;
    }
    return {PT, PL};
}

// The played-card spots around the centre, at the size the pictures have now,
// and the table area they span.
void PlaceTrickSpots(TableGeometry& g, TableModel& t, Origin centre) {
    // Takes the current picture size, falling back to the geometry's when a picture has no size
    // yet; SetPositions calls this before it resizes the pictures, so the spots follow the size in
    // force before that call. The table area is the box around all four spotted cards.
    const int PT = centre.top, PL = centre.left;
    const int cw = t.cards[0].rect.width > 0 ? t.cards[0].rect.width : g.cardWidth;
    const int ch = t.cards[0].rect.height > 0 ? t.cards[0].rect.height : g.cardHeight;
    const int bw = kButtonLong, bh = kButtonShort;
    g.trickSpot[North] = {PT - ch + bh, PL - cw + bw + 100 + 200};
    g.trickSpot[East] = {PT - ch + bw + 100, PL + kCentre - bh + 200};
    g.trickSpot[South] = {PT + kCentre - bh, PL + kCentre - bw - 100 - 200};
    g.trickSpot[West] = {PT + kCentre - bw - 100, PL - cw + bh - 200};
    t.tableArea = {g.trickSpot[West].left, g.trickSpot[North].top,
                   cw + g.trickSpot[East].left - g.trickSpot[West].left,
                   ch + g.trickSpot[South].top - g.trickSpot[North].top};
}

// The four hand areas beyond the trick spots, pulled apart in a wide window
// and kept inside it, with the seat and evaluation labels above them.
void PlaceHandAreas(TableGeometry& g, TableModel& t, const WindowMetrics& m, bool largeCards) {
    // Area width grows with the window: 3600, 4000 past kWideWindow, and past kWiderWindow 4500,
    // or 5000 with large cards. Each area starts 40 twips beyond its trick spot; a wide window
    // pulls them further out and centres North and South across the window and East and West down
    // it. The clamps keep West and North off the left edge, East and South inside the right, South
    // above the bottom, and North and East at least 620 twips down.
    const bool wide = m.width > kWideWindow;
    const int cw = t.cards[0].rect.width > 0 ? t.cards[0].rect.width : g.cardWidth;
    const int aw = m.width > kWiderWindow ? (largeCards ? 5000 : 4500) : wide ? 4000 : 3600;
    const int ah = kHandAreaHeight;
    g.handAreaWidth = aw;
    g.handAreaHeight = ah;
    auto& o = g.handOrigin;
    o[North] = {R(g.trickSpot[North].top - ah / 2.0 + 40), g.trickSpot[North].left - aw - 40};
    o[East] = {R(g.trickSpot[East].top - ah / 2.0 + 160), g.trickSpot[East].left + cw + 40};
    o[South] = {g.trickSpot[South].top + 160, g.trickSpot[South].left + cw + 40};
    o[West] = {g.trickSpot[West].top, g.trickSpot[West].left - aw - 40};
    if (wide) {
        o[North].top -= 1500;
        o[North].left = R(m.width / 2.0 - aw / 2.0);
        o[South].top += 1800;
        o[South].left = o[North].left;
        o[East].top = R(m.height / 2.0 - ah / 2.0);
        o[East].left += 1500;
        o[West].top = o[East].top;
        o[West].left -= 1200;
    }
    o[West].left = std::max(o[West].left, 0);
    o[North].left = std::max(o[North].left, 0);
    o[East].left = std::min(o[East].left, m.width - aw);
    o[South].left = std::min(o[South].left, m.width - aw);
    o[North].top = std::max(o[North].top, 620);
    o[East].top = std::max(o[East].top, 620);
    o[South].top = std::min(o[South].top, m.height - ah);

    // The evaluation label starts 720 twips right of the seat label, on the same line above the
    // area.
    for (Seat seat = 0; seat < 4; ++seat) {
        t.handAreas[seat] = {o[seat].left, o[seat].top, aw, ah};
        t.seatLabels[seat].rect.top = o[seat].top - kLabelHeight;
        t.evalLabels[seat].rect.top = o[seat].top - kLabelHeight;
        t.seatLabels[seat].rect.left = o[seat].left;
        t.evalLabels[seat].rect.left = o[seat].left + 720;
    }
}

// The play buttons and the comment line: at the right of a wide window, else
// to the left of South's hand.
void PlacePlayButtons(TableModel& t, const TableGeometry& g, const WindowMetrics& m,
                      int usableHeight) {
    // Rects are left, top, width, height: Hint, Step, Takeback and the comment on the bottom row,
    // 375 above the usable bottom, Prob and Show play one row higher; Hint's width covers Step and
    // Takeback side by side. In a narrow window the column ends 100 twips left of South's hand, so
    // this must follow PlaceHandAreas.
    const int U = usableHeight;
    auto& b = t.playButtons;
    b[BtnHint].rect = {0, U - 375, 2412, 375};
    b[BtnStep].rect = {0, U - 375, 1212, 375};
    b[BtnTakeback].rect = {0, U - 375, 1212, 375};
    b[BtnProb].rect = {0, U - 750, 1215, 375};
    b[BtnShowPlay].rect = {0, U - 750, 1215, 375};
    t.comment.rect = {0, U - 375, 3975, 375};
    if (m.width > kWideWindow) {
        const int right = m.width - 2412 - 100;
        b[BtnHint].rect.left = b[BtnStep].rect.left = b[BtnProb].rect.left = right;
        b[BtnTakeback].rect.left = b[BtnShowPlay].rect.left = right + 1200;
        t.comment.rect.left = m.width - 3975 - 100;
    } else {
        const int x = g.handOrigin[South].left - 2412 - 600;
        b[BtnHint].rect.left = b[BtnStep].rect.left = b[BtnProb].rect.left = x + 500;
        b[BtnTakeback].rect.left = b[BtnShowPlay].rect.left = x + 500 + 1200;
        t.comment.rect.left = x - 1316 + 500;
    }
}

}  // namespace

void SetPositions(const TableScene& s, const WindowMetrics& m) {
    TableGeometry& g = s.geometry;
    TableModel& t = s.table;
    g.windowWidth = m.width;
    g.windowHeight = m.height;
    // U is the client height left above the status bar, which every vertical placement below
    // measures from.
    const int U = m.scaleHeight - m.statusBarHeight;
    g.usableHeight = U;
    g.cardHeightLarge = 1800;
    g.cardWidthLarge = 1424;
    g.cardHeightSmall = 1440;
    g.cardWidthSmall = 1136;

    const Origin centre = PlaceCentre(t, m, U);
    PlaceTrickSpots(g, t, centre);
    const bool wide = m.width > kWideWindow;
    // Panels not set here keep width 0.
    t.statusWidth.fill(0);
    t.statusWidth[PanelAnnouncement] = wide ? 6000 : 3500;
    t.statusWidth[PanelVulnerabilityLabel] = wide ? 950 : 750;
    t.statusWidth[PanelScore] = wide ? 2400 : 780;
    PlaceHandAreas(g, t, m, s.largeCards);

    const int PT = centre.top, PL = centre.left, bw = kButtonLong;
    // Each call picture sits just outside the centre square next to its seat button: North above,
    // East to the right, South below, West to the left.
    t.callPictures[North].rect = {PL - kCallWidth + bw, PT - kCallHeight, kCallWidth, kCallHeight};
    t.callPictures[East].rect = {PL + kCentre, PT - kCallHeight + bw, kCallWidth, kCallHeight};
    t.callPictures[South].rect = {PL + kCentre - bw, PT + kCentre, kCallWidth, kCallHeight};
    t.callPictures[West].rect = {PL - kCallWidth, PT + kCentre - bw, kCallWidth, kCallHeight};
    g.packTop = R(m.height / 2.0 + 600);
    g.packLeft = R(m.width / 2.0 - 1200);
    g.packStep = 20;
    g.trickRowLeft = 100;
    PlacePlayButtons(t, g, m, U);

    const bool large = s.largeCards;
    g.cardWidth = large ? g.cardWidthLarge : g.cardWidthSmall;
    g.cardHeight = large ? g.cardHeightLarge : g.cardHeightSmall;
    g.cardStep = large ? 300 : 240;
    g.suitColumnSpan = large ? 3400 : 2700;
    // The row of won tricks stands whole above the status bar.
    g.trickRowTop = std::min(U - 200, U - g.cardHeight - 45);
    // Every picture takes the new size and is disabled.
    for (CardPicture& c : t.cards) {
        c.rect.width = g.cardWidth;
        c.rect.height = g.cardHeight;
        c.enabled = false;
    }
}

// A modifyFlag of 1 looks for the hand's longest suit; any other value uses slot 0's length.
void LayoutHand(const TableScene& s, Seat seat, SuitIndex suit, int modifyFlag) {
    Place(s, seat, suit, modifyFlag == 1 ? Source::FullByLongest : Source::Full);
}

void LayoutHandInPlay(const TableScene& s, Seat seat, SuitIndex suit) {
    Place(s, seat, suit, Source::InPlay);
}

// In left-right mode each Place call lays the whole hand, so each hand is laid four times over
// here.
void LayoutAllHands(const TableScene& s) {
    for (Seat seat = 0; seat < 4; ++seat) {
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            if (s.playStopped)
                LayoutHand(s, seat, suit, 0);
            else
                LayoutHandInPlay(s, seat, suit);
        }
    }
}

// Rules in order: no human (humanSeatPlusOne 0) or the human's own seat; every seat when all are
// human and withAllHuman is set; once play stops only showAll decides; during play, dummy once
// shown, and declarer when the human is dummy.
bool SeatIsOpen(const TableScene& s, Seat seat, bool withAllHuman) {
    const Game& g = s.game;
    const int hp = g.humanSeatPlusOne;
    if (hp == 0 || hp == seat + 1) return true;
    if (withAllHuman && g.allHuman) return true;
    if (s.playStopped) return s.table.showAll;
    if (seat == g.dummySeat && g.dummyVisible) return true;
    return hp == g.dummySeat + 1 && seat == PartnerOf(g.dummySeat);
}

// The trick number, clamped to 1..14, moved on by one when its trick is already counted:
// trickNumber 5 with 5 tricks won gives 6, and 13 with 13 gives 14, no trick on the table.
int TrickOnTable(const Game& g) {
    const int current = std::clamp(g.trickNumber, 1, 14);
    return current <= 13 && g.tricksNS + g.tricksEW >= current ? current + 1 : current;
}

// During play the backs of quitted tricks lie in the row and are not governed: trick 6 on the
// table gives kFirstBack + 20.
int FirstGovernedBack(const TableScene& s) {
    if (s.playStopped) return kFirstBack;
    // Past the last trick every back lies in the row: kCardPictures, none.
    return kFirstBack + 4 * (TrickOnTable(s.game) - 1);
}

// Inverse of DealBackRound's order: offset 0 within each group of four is the seat after the
// dealer.
Seat BackOwner(const Game& g, int picture) { return (g.dealer + 1 + picture - kFirstBack) % 4; }

namespace {

bool Holds(const HandTable& hands, Seat seat, SuitIndex suit, RankIndex rank) {
    for (const MaybeRank& c : hands[seat][suit])
        if (c == rank) return true;
    return false;
}

// A governed back that stands for a card still held: not the back of a card
// played to the trick under way.
bool BackOfCardHeld(const TableScene& s, int picture) {
    // Backs of later tricks always stand for held cards; within the group of the trick on the
    // table, a back counts only while its owner has not played.
    return s.playStopped || picture >= FirstGovernedBack(s) + 4 ||
           !PlayedToTrick(s.game, BackOwner(s.game, picture));
}

}  // namespace

// Walks the trick from its leader in playing order; every card up to the seat's must be in range,
// in the dealt hand and gone from the in-play hand, else the seat counts as not played. A seat is
// thus reported only when the record is consistent up to it, and never for a trick past 13.
bool PlayedToTrick(const Game& g, Seat seat) {
    const int trick = TrickOnTable(g);
    if (g.trickNumber < 1 || trick > 13) return false;
    const TrickRecord& t = g.trickRecords[trick - 1];
    if (t.leader < 0 || t.leader > 3) return false;
    for (int k = 0; k < 4; ++k) {
        const Seat next = (t.leader + k) % 4;
        const SuitIndex suit = t.suitBySeat[next];
        const RankIndex rank = t.rankBySeat[next];
        if (suit < 0 || suit > 3 || rank < 0 || rank > 12) return false;
        if (!Holds(g.hands, next, suit, rank) || Holds(g.handsInPlay, next, suit, rank))
            return false;
        if (next == seat) return true;
    }
    return false;
}

void SetFaces(const TableScene& s, Seat seat, bool visible) {
    const HandTable& hands = HandsShown(s);
    for (SuitIndex su = 0; su < 4; ++su)
        for (int i = 0; i < 13 && hands[seat][su][i]; ++i)
            s.table.cards[ImageOf(su, hands[seat][su][i].value())].visible = visible;
}

// Every language but English names East-West E-O; both vulnerable falls back to ALL for English
// and any unlisted language.
std::string VulnerabilityPanelText(bool nsVulnerable, bool ewVulnerable, Language lang) {
    if (!nsVulnerable && !ewVulnerable) return " - ";
    if (nsVulnerable && !ewVulnerable) return "N-S";
    if (!nsVulnerable) return lang == Language::English ? "E-W" : "E-O";
    switch (lang) {
        case Language::Italian:
            return "Tutti";
        case Language::French:
            return "Tous";
        default:
            return "ALL";
    }
}

// Only North's and East's flags are read, one for each pair; vulnerable pairs get red seat
// buttons.
void PaintVulnerability(TableModel& table, const Game& g, Language lang) {
    const bool ns = !g.seatNotVulnerable[North];
    const bool ew = !g.seatNotVulnerable[East];
    for (Seat seat = 0; seat < 4; ++seat)
        table.seatButtons[seat].backColor = (IsNorthSouth(seat) ? ns : ew) ? kRed : kGreen;
    table.status[PanelVulnerability] = VulnerabilityPanelText(ns, ew, lang);
}

// An even index picks North-South, an odd one East-West; both partners take the negation of the
// pair's first seat, so a pair out of step is brought together.
void SwitchVulnerability(Game& g, Seat index) {
    auto& flags = g.seatNotVulnerable;
    const Seat a = index % 2 == 0 ? North : East;
    const bool notVulnerable = !flags[a];
    flags[a] = flags[PartnerOf(a)] = notVulnerable;
}

// Backs before FirstGovernedBack are left as they are.
void ShowClosedBacks(const TableScene& s) {
    for (int p = FirstGovernedBack(s); p < kCardPictures; ++p)
        s.table.cards[p].visible = !SeatIsOpen(s, BackOwner(s.game, p)) && BackOfCardHeld(s, p);
}

// When stopped, seats go round from the one after the dealer with Source::Redraw: the dealt hands,
// keeping fractional overlaps.
void RedrawHands(const TableScene& s) {
    const Game& g = s.game;
    if (s.playStopped) {
        for (int k = 1; k <= 4; ++k) {
            const Seat seat = (g.dealer + k) % 4;
            for (SuitIndex suit = 0; suit < (s.topDown ? 4 : 1); ++suit)
                Place(s, seat, suit, Source::Redraw);
            SetFaces(s, seat, SeatIsOpen(s, seat));
        }
    } else {
        for (Seat seat = 0; seat < 4; ++seat) {
            for (SuitIndex suit = 0; suit < 4; ++suit) LayoutHandInPlay(s, seat, suit);
            SetFaces(s, seat, SeatIsOpen(s, seat));
        }
    }
}

// All four backs of the trick move to its place in the row, 200 twips per trick from trickRowLeft
// and 300 higher when raised; only the fourth shows, on top. Trick 4 with trickRowLeft 100 lies at
// 700. Tricks outside 1..13 are ignored.
void PlaceQuittedTrick(TableModel& table, const TableGeometry& geometry, int trick, bool raised) {
    if (trick < 1 || trick > 13) return;
    for (int k = 0; k < 4; ++k) {
        const int picture = kFirstBack + 4 * (trick - 1) + k;
        CardPicture& back = table.cards[picture];
        back.rect.left = geometry.trickRowLeft + 200 * (trick - 1);
        back.rect.top = geometry.trickRowTop - (raised ? 300 : 0);
        back.visible = k == 3;
        if (k == 3) table.raise(picture);
    }
}

// Quitted tricks go to the row first; then each seat that played to the trick on the table gets
// its face on its spot, raised in seat order rather than playing order.
void PlaceTrickCards(const TableScene& s) {
    const Game& g = s.game;
    TableModel& t = s.table;
    const TableGeometry& geo = s.geometry;
    // 14 once the last trick is quitted: the whole row and no trick on the table.
    const int current = TrickOnTable(g);
    const int human = g.humanSeat();
    for (int i = 1; i < current; ++i) {
        const Seat winner = g.trickRecords[i - 1].winningSeat;
        PlaceQuittedTrick(t, geo, i, human >= 0 && (winner == human || winner == PartnerOf(human)));
    }
    if (current > 13) return;
    const TrickRecord& trick = g.trickRecords[current - 1];
    for (Seat seat = 0; seat < 4; ++seat) {
        if (!PlayedToTrick(g, seat)) continue;
        const int face = ImageOf(trick.suitBySeat[seat], trick.rankBySeat[seat]);
        t.cards[face].rect.top = geo.trickSpot[seat].top;
        t.cards[face].rect.left = geo.trickSpot[seat].left;
        t.cards[face].visible = true;
        t.raise(face);
    }
}

void ResizeTable(const TableScene& s, const WindowMetrics& m) {
    SetPositions(s, m);
    const Game& g = s.game;
    const TableGeometry& geo = s.geometry;
    // All hand areas share one width, so the dealer's gives the step: 3600 and 1424 give 2176 /
    // 13, about 167 twips per round, round 12 at 2009. South's backs sit on the area's bottom.
    // PlaceTrickCards runs afterwards, so backs of quitted tricks end in the row, not at the
    // hands.
    const double step = (s.table.handAreas[g.dealer].width - geo.cardWidth) / 13.0;
    for (int r = 0; r < 13; ++r) {
        for (int k = 0; k < 4; ++k) {
            const Seat seat = (g.dealer + 1 + k) % 4;
            Rect& back = s.table.cards[kFirstBack + 4 * r + k].rect;
            back.top = seat == South ? geo.handOrigin[South].top + kHandAreaHeight -
                                           s.table.cards[0].rect.height
                                     : geo.handOrigin[seat].top;
            back.left = R(geo.handOrigin[seat].left + r * step);
        }
    }
    LayoutAllHands(s);
    if (!s.playStopped) PlaceTrickCards(s);
}

// Sizes every picture from the large or small pair only; the geometry's cardWidth and cardHeight
// are not changed.
void SizeCards(TableModel& table, const TableGeometry& geometry, bool large) {
    for (CardPicture& c : table.cards) {
        c.rect.width = large ? geometry.cardWidthLarge : geometry.cardWidthSmall;
        c.rect.height = large ? geometry.cardHeightLarge : geometry.cardHeightSmall;
    }
}

// showAll is set before faces and backs are redone, as SeatIsOpen reads it once play stops.
// Turning it off passes withAllHuman false, so an all-human table does not keep hands open by that
// rule; turning it on hides every governed back and shows all faces.
void SwitchShowAll(const TableScene& s) {
    TableModel& t = s.table;
    if (t.showAll) {
        t.showAll = false;
        for (Seat seat = 0; seat < 4; ++seat)
            if (!SeatIsOpen(s, seat, false)) SetFaces(s, seat, false);
        for (int p = FirstGovernedBack(s); p < kCardPictures; ++p)
            if (!SeatIsOpen(s, BackOwner(s.game, p), false) && BackOfCardHeld(s, p))
                t.cards[p].visible = true;
    } else {
        t.showAll = true;
        for (int p = FirstGovernedBack(s); p < kCardPictures; ++p) t.cards[p].visible = false;
        for (Seat seat = 0; seat < 4; ++seat) SetFaces(s, seat, true);
    }
}

void ShowOpenHandsOnly(TableModel& table) { table.showAll = false; }

// Hides every back, quitted or not, lays each hand from the dealt cards and shows all their faces.
void ShowWholeDeal(const TableScene& s) {
    for (int p = kFirstBack; p < kCardPictures; ++p) s.table.cards[p].visible = false;
    for (Seat seat = 0; seat < 4; ++seat) {
        for (SuitIndex suit = 0; suit < 4; ++suit) Place(s, seat, suit, Source::Full);
        const HandTable& hands = s.game.hands;
        for (SuitIndex su = 0; su < 4; ++su)
            for (int i = 0; i < 13 && hands[seat][su][i]; ++i)
                s.table.cards[ImageOf(su, hands[seat][su][i].value())].visible = true;
    }
}

// Names the layout opposite the one now in force; English and any unlisted language get the
// English text.
std::string LayoutButtonText(bool topDownNow, Language lang) {
    switch (lang) {
        case Language::Italian:
            return topDownNow ? "Carte in orizzontale" : "Carte in verticale";
        case Language::French:
            return topDownNow ? "Cartes horizontales" : "Cartes verticales";
        default:
            return topDownNow ? "Cards Left Right" : "Cards Top Down";
    }
}

// Unlike UseTableColor, this also repaints the comment and both label sets; seat buttons keep
// their colours.
void PaintTableColor(TableModel& t, int desktopColor) {
    t.tableColor = SwapRedBlue(static_cast<uint32_t>(desktopColor));
    t.comment.backColor = t.tableColor;
    for (Seat seat = 0; seat < 4; ++seat) {
        t.seatLabels[seat].backColor = t.tableColor;
        t.evalLabels[seat].backColor = t.tableColor;
    }
}

}  // namespace quorv

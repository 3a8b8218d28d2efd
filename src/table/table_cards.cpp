/*
 * Moves, shows, hides and enables the card pictures through a deal. Indexes below kFirstBack are
 * the faces; from kFirstBack on come 52 backs in groups of four, one group per trick, each group
 * ordered from the seat after the dealer. A back therefore stands for the card its seat plays to
 * that trick, so playing a card hides the back of the current trick and taking it back shows that
 * back again. The turn functions touch only the enabled flags.
 */
#include "table/table_cards.h"

#include "model/game.h"
#include "model/helpers.h"
#include "table/table_geometry.h"
#include "table/table_layout.h"
#include "table/table_model.h"
#include "table/window_bar.h"

namespace quorv {

// Offset is (seat - dealer - 1) mod 4, with 8 added to keep it non-negative: the seat after the
// dealer gets 0 and the dealer 3, so trick 3 of the seat after the dealer is kFirstBack + 8.
int BackOf(const Game& g, Seat seat, int trick) {
    return kFirstBack + 4 * (trick - 1) + (seat - g.dealer - 1 + 8) % 4;
}

// Gives each seat, from the one after the dealer, back kFirstBack + 4 * round + j, the index
// BackOf gives for trick round + 1, and fans each round 200 twips right of the last.
void DealBackRound(TableModel& t, const TableGeometry& geo, const Game& g, int round) {
    for (int j = 0; j < 4; ++j) {
        const Seat seat = (g.dealer + 1 + j) % 4;
        const int picture = kFirstBack + 4 * round + j;
        CardPicture& back = t.cards[picture];
        const TablePoint& area = geo.handOrigin[seat];
        back.rect.left = area.left + 200 * round;
        // East and South backs share their lower edge with the hand area.
        back.rect.top = (seat == East || seat == South)
                            ? area.top + geo.handAreaHeight - geo.cardHeight
                            : area.top;
        back.rect.width = geo.cardWidth;
        back.rect.height = geo.cardHeight;
        back.visible = true;
        t.raise(picture);
    }
}

void HideAllCards(TableModel& t) {
    for (CardPicture& c : t.cards) c.visible = false;
}

void HideFaces(TableModel& t) {
    for (int i = 0; i < kFirstBack; ++i) t.cards[i].visible = t.cards[i].enabled = false;
}

void EnableFaces(TableModel& t, bool enabled) {
    for (int i = 0; i < kFirstBack; ++i) t.cards[i].enabled = enabled;
}

void HidePicture(TableModel& t, int picture) { t.cards[picture].visible = false; }

namespace {

void EnableHeldFaces(TableModel& t, const Game& g, Seat seat, bool enabled) {
    for (SuitIndex x = 0; x < 4; ++x)
        for (const MaybeRank& c : g.hands[seat][x])
            if (c.has()) t.cards[ImageOf(x, c.value())].enabled = enabled;
}

}  // namespace

// Every picture, backs included, is disabled first, so only the seat's held faces take clicks;
// CloseCardTurn later disables just those faces and leaves the rest as this left them.
void OpenCardTurn(TableModel& t, const Game& g, Seat seat) {
    for (CardPicture& c : t.cards) c.enabled = false;
    t.tableAreaEnabled = true;
    EnableHeldFaces(t, g, seat, true);
}

void CloseCardTurn(TableModel& t, const Game& g, Seat seat) {
    EnableHeldFaces(t, g, seat, false);
    t.tableAreaEnabled = false;
}

// The back is found from g.trickNumber, so this must run while the trick number is that of the
// card's trick; the face is disabled and raised above the cards already on the table.
void PlayCardToSpot(TableModel& t, const TableGeometry& geo, const Game& g, Seat seat,
                    SuitIndex suit, RankIndex rank) {
    CardPicture& face = t.cards[ImageOf(suit, rank)];
    face.rect.left = geo.trickSpot[seat].left;
    face.rect.top = geo.trickSpot[seat].top;
    face.visible = true;
    face.enabled = false;
    t.raise(ImageOf(suit, rank));
    t.cards[BackOf(g, seat, g.trickNumber)].visible = false;
}

// Hides every back of the seat, whichever trick it stands for, by the same owner rule as
// BackOwner, then shows the face of every card listed in the seat's dealt hand.
void TurnHandFaceUp(TableModel& t, const Game& g, Seat seat) {
    for (int i = 0; i < 52; ++i) {
        const Seat owner = (g.dealer + 1 + i) % 4;
        if (owner == seat) t.cards[kFirstBack + i].visible = false;
    }
    for (SuitIndex x = 0; x < 4; ++x)
        for (const MaybeRank& c : g.hands[seat][x])
            if (c.has()) t.cards[ImageOf(x, c.value())].visible = true;
}

// Seats with a negative suit or rank have no card in the trick and are skipped.
void HideTrickFaces(TableModel& t, const TrickRecord& trick) {
    for (Seat seat = 0; seat < 4; ++seat)
        if (trick.suitBySeat[seat] >= 0 && trick.rankBySeat[seat] >= 0)
            t.cards[ImageOf(trick.suitBySeat[seat], trick.rankBySeat[seat])].visible = false;
}

void LayFaceDown(TableModel& t, const Game& g, Seat seat, SuitIndex suit, RankIndex rank,
                 int trick) {
    t.cards[ImageOf(suit, rank)].visible = false;
    t.cards[BackOf(g, seat, trick)].visible = true;
}

// Walks the seats in seat order and stops at the first with no card recorded; each face found is
// hidden and parked 2000 twips below the pack. With no human seat (humanSeat() below 0) the trick
// is never raised.
void QuitReplayedTrick(TableModel& t, const TableGeometry& geo, const Game& g, int trick) {
    const TrickRecord& rec = g.trickRecords[trick - 1];
    for (Seat seat = 0; seat < 4; ++seat) {
        if (rec.suitBySeat[seat] < 0 || rec.rankBySeat[seat] < 0) break;
        CardPicture& face = t.cards[ImageOf(rec.suitBySeat[seat], rec.rankBySeat[seat])];
        face.visible = false;
        face.rect.left = geo.packLeft;
        face.rect.top = geo.packTop + 2000;
    }
    const Seat winner = rec.winningSeat;
    ShowTrickCounts(t, g.tricksNS, g.tricksEW);
    const Seat human = g.humanSeat();
    PlaceQuittedTrick(t, geo, trick, human >= 0 && (winner == human || winner == PartnerOf(human)));
}

}  // namespace quorv

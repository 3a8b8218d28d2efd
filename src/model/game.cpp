/*
 * Resets the tables of the one Game and keeps them in step. Each reset point writes back the start
 * values of the rows it covers. The helpers clear the auction and trick records and rebuild the
 * rank sets of the hands in play. resetForPlayOutHand copies the dealt hands into the hands in
 * play before it rebuilds their rank sets, because that rebuild reads only the copies.
 */
#include "model/game.h"

#include <algorithm>

namespace quorv {

const char* ShapeToken(ShapeClass s) {
    switch (s) {
        case ShapeClass::Balanced:
            return "bilanciata";
        case ShapeClass::OneSuited:
            return "monocolore";
        case ShapeClass::TwoSuited:
            return "bicolore";
        case ShapeClass::ThreeSuited:
            return "tricolore";
    }
    // Reached only for a value outside the four enumerators, which gets an empty token.
    return "";
}

// Writes the values the member initialisers give and leaves both bid suits as they are.
void SeatInference::resetRanges() {
    shownMinPoints = 0;
    shownMaxPoints = 40;
    acesShown = -1;
    kingsShown = -1;
    shownMinLength = {0, 0, 0, 0};
    shownMaxLength = {9, 9, 9, 9};
}

void TrickRecord::clearCards() {
    rankBySeat = {-1, -1, -1, -1};
    suitBySeat = {-1, -1, -1, -1};
}

void Game::clearAuctionRecord() {
    contractWithoutAuction = false;
    // Field by field: no entry is made and moved for each of the 320.
    static_assert(sizeof(AuctionEntry) == 4 * sizeof(int) + sizeof(std::string),
                  "a new field of AuctionEntry is cleared here too");
    // An entry is vacant when its seat is NoSeat. The codes go to -1 and the text to empty so that
    // no earlier call is read back.
    for (auto& e : auction) {
        e.seat = NoSeat;
        e.level = -1;
        e.callText.clear();
        e.strain = -1;
        e.levelCode = -1;
    }
}

void Game::syncRanksInPlay(Seat seat, SuitIndex suit) {
    const auto& cards = handsInPlay[seat][suit];
    // Capped at 13 so that a wrong length in play cannot read past the 13 positions of a suit.
    const int n = std::min(lengthInPlay(seat, suit), 13);
    unsigned ranks = 0, twice = 0;
    for (int p = 0; p < n; ++p)
        if (cards[p].has()) {
            const unsigned bit = 1u << cards[p].value();
            // A bit already in ranks means the rank came before. Two cards of rank 3 leave ranks
            // 0x8 and twice 0x8, so the stored set is 0x8008.
            twice |= ranks & bit;
            ranks |= bit;
        }
    ranksInPlay[seat][suit] = static_cast<uint16_t>(ranks | (twice != 0 ? kRanksTwice : 0));
}

void Game::syncRanksInPlay() {
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit) syncRanksInPlay(seat, suit);
}

void Game::clearTrickCards() {
    for (auto& t : trickRecords) t.clearCards();
}

void Game::setSeatRing(Seat s) {
    currentSeat = s;
    lhoSeat = NextSeat(s);
    partnerSeat = PartnerOf(s);
    rhoSeat = RhoOf(s);
}

void Game::forgetEarlierPlay() {
    tricksNS = tricksEW = 0;
    tags.pbnScore.clear();
    tags.pbnScoreImp.clear();
    // Only a loaded game has fileGame. Setting anew makes the game in hand no longer the file's.
    if (tags.fileGame) tags.fileGame->anew = true;
}

void Game::resetForStartup() {
    askRandomDealNumber = askConditionedDealNumber = noConstraints = true;
    pendingDealer = pendingFirstCaller = -1;
    dealer = firstCaller = declarerSeat = 3;
    humanSeatPlusOne = 3;
    randomDealNumber = conditionedDealNumber = editedDealNumber = dealNumberSum = 0;
    seatNotVulnerable = {true, true, true, true};
    dealShortName = " R0";
    clearTrickCards();
    clearAuctionRecord();
}

void Game::resetTable() {
    contractStrain = 0;
    doubled = redoubled = false;
    for (Seat s = 0; s < 4; ++s) {
        // distributionPoints and shapeClass are left as they were.
        eval[s].handPoints = 0;
        eval[s].losers = 0;
        lengthBySlot[s] = {0, 0, 0, 0};
        suitOrder[s] = {0, 1, 2, 3};
        for (auto& suit : hands[s]) suit.fill(MaybeRank::None());
        shown[s].resetRanges();
    }
}

void Game::resetForDeal() {
    clearAuctionRecord();
    clearTrickCards();
}

void Game::resetAuction() {
    contract = Call::None();
    lastCallBySeat.fill(Call::None());
    doublerSeat = -1;
    doubled = redoubled = false;
    for (auto& s : shown) {
        s.firstBidSuit = s.secondBidSuit = NoSuit;
        s.resetRanges();
    }
    clearAuctionRecord();
    callCount = 0;
}

void Game::resetForPlayCard() {
    for (Seat s = 0; s < 4; ++s) {
        lengthBySlot[s] = {0, 0, 0, 0};
        suitOrder[s] = {0, 1, 2, 3};
        for (auto& suit : hands[s]) suit.fill(MaybeRank::None());
    }
    cardsLeftInSuit = {13, 13, 13, 13};
    for (auto& suit : relativeRank)
        for (int r = 0; r < 13; ++r) suit[r] = r;
    clearTrickCards();
}

void Game::resetForPlayOutHand() {
    // These copies must come before syncRanksInPlay, which reads handsInPlay and the lengths in
    // play.
    handsInPlay = hands;
    lengthInPlayBySlot = lengthBySlot;
    syncRanksInPlay();
    for (Seat s = 0; s < 4; ++s) {
        for (SuitIndex x = 0; x < 4; ++x) {
            minSuitLengthInPlay[s][x] = shown[s].shownMinLength[x];
            int mx = shown[s].shownMaxLength[x];
            // A shown maximum of 9 is the default from resetRanges and sets no bound, so the full
            // 13 is used. A shown 5 stays 5.
            maxSuitLengthInPlay[s][x] = mx == 9 ? 13 : mx;
        }
    }
    signalledSuit = {-1, -1, -1, -1};
    tricksNS = tricksEW = 0;
    trickNumber = 1;
    // Dummy is declarer's partner, and the opening lead comes from the seat after declarer.
    dummySeat = PartnerOf(declarerSeat);
    openingLeader = NextSeat(declarerSeat);
    dummyVisible = false;
}

}  // namespace quorv

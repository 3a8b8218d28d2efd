// The shared tables of one game. One `Game` exists for the whole run and is reset
// in place at the reset points below; engines take it by reference. It is a
// value: copying it snapshots the whole game and engine state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/bidding_state.h"
#include "model/deal_constraints.h"
#include "model/game_tags.h"
#include "model/maybe_rank.h"
#include "model/play_state.h"
#include "model/types.h"

namespace quorv {

enum class ShapeClass : int8_t { Balanced, OneSuited, TwoSuited, ThreeSuited };
// The internal tokens the bidding rules were written against.
const char* ShapeToken(ShapeClass s);

struct HandEvaluation {
    float handPoints = 0;                          // high-card points with short-honour adjustments
    int distributionPoints = 0;                    // survives ResetTable
    float losers = 0;                              // multiples of 0.5
    ShapeClass shapeClass = ShapeClass::Balanced;  // survives ResetTable
    friend bool operator==(const HandEvaluation&, const HandEvaluation&) = default;
};

struct SeatInference {
    int shownMinPoints = 0;
    int shownMaxPoints = 40;
    std::array<int, 4> shownMinLength{0, 0, 0, 0};
    std::array<int, 4> shownMaxLength{9, 9, 9, 9};
    int acesShown = -1;
    int kingsShown = -1;
    SuitIndex firstBidSuit = NoSuit;
    SuitIndex secondBidSuit = NoSuit;

    void resetRanges();  // the values ResetTable writes (the bid suits are kept)
    friend bool operator==(const SeatInference&, const SeatInference&) = default;
};

// One call of the auction record. A vacant entry has seat -1; every recorded
// call keeps its codes (a pass, double or redouble has strain 5).
struct AuctionEntry {
    Seat seat = NoSeat;
    int level = -1;          // 1..7 for a bid, 0 for a call that is not a bid
    std::string callText;    // the call word in the language in force when recorded
    StrainCode strain = -1;  // -1 on a vacant entry, never read as notrump
    LevelCode levelCode = -1;

    bool vacant() const { return seat < 0; }
    Call call() const { return {strain, levelCode}; }
};

// The longest legal auction has 319 calls; one more entry holds the end mark.
constexpr int kMaxCalls = 319;
constexpr int kAuctionEntries = kMaxCalls + 1;

struct TrickRecord {
    int position = -1;  // cards already played when the seat to play chooses
    Seat leader = -1;
    SuitIndex suitLed = -1;
    RankIndex winningRank = -1;
    Seat winningSeat = -1;
    std::array<RankIndex, 4> rankBySeat{-1, -1, -1, -1};
    std::array<SuitIndex, 4> suitBySeat{-1, -1, -1, -1};

    void clearCards();  // fields 5..12
};

using HandTable = std::array<std::array<std::array<MaybeRank, 13>, 4>, 4>;  // seat, suit, position
using SeatSuitInts = std::array<std::array<int, 4>, 4>;
using SeatSuitRanks = std::array<std::array<uint16_t, 4>, 4>;  // seat, suit: bit r for rank r

struct Game {
    // The deal.
    std::array<int8_t, 52> deck{};  // card codes; -1 empty
    HandTable hands{};
    HandTable handsInPlay{};
    SeatSuitInts lengthBySlot{};
    SeatSuitInts suitOrder{{{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}};
    SeatSuitInts slotOfSuit{{{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}};
    SeatSuitInts lengthInPlayBySlot{};
    // handsInPlay as sets of ranks, for the play engine's suit views: kept by
    // syncRanksInPlay wherever the hands in play change. kRanksTwice marks a
    // holding with a rank twice (never dealt), which is read from the cards.
    SeatSuitRanks ranksInPlay{};
    static constexpr uint16_t kRanksTwice = 0x8000;

    std::array<HandEvaluation, 4> eval{};
    std::array<SeatInference, 4> shown{};

    // Play-time bounds.
    SeatSuitInts minSuitLengthInPlay{};
    SeatSuitInts maxSuitLengthInPlay{};
    std::array<SuitIndex, 4> signalledSuit{-1, -1, -1, -1};

    // The auction.
    std::array<Call, 4> lastCallBySeat{};
    Call contract{};
    bool doubled = false;
    bool redoubled = false;
    StrainCode contractStrain = 0;
    std::string contractText;
    // The deal in hand has a contract its auction record does not hold: one
    // Set contract gave it, or the one a play was started in (a file's game
    // without an auction, or whose auction reached another). A record
    // cleared (a new deal, auction or game) ends it.
    bool contractWithoutAuction = false;
    std::array<AuctionEntry, kAuctionEntries> auction{};
    int callCount = 0;
    bool callWasBid = false;
    Seat openerSeat = 0;
    Seat doublerSeat = -1;
    Seat lastBidder = 0;
    Seat declarerSeat = 3;
    Seat dummySeat = 1;
    Seat openingLeader = 0;

    // The bidding engine's own state (phase, opening type, conventions, ...).
    BiddingState bid{};

    // The play.
    std::array<TrickRecord, 13> trickRecords{};
    int trickNumber = 0;
    int tricksNS = 0;
    int tricksEW = 0;
    bool trickRuffed = false;
    std::array<std::array<int, 13>, 4> relativeRank{};  // suit, rank; -1 once played
    std::array<int, 4> cardsLeftInSuit{13, 13, 13, 13};
    bool dummyVisible = false;

    // The play engine's own state (analysis, plan flags).
    PlayState play{};

    // Seats.
    Seat currentSeat = 0;
    Seat lhoSeat = 0, partnerSeat = 0, rhoSeat = 0;
    Seat dealer = 3;
    Seat firstCaller = 3;
    Seat pendingDealer = -1;
    Seat pendingFirstCaller = -1;
    int humanSeatPlusOne = 3;
    bool allHuman = false;

    // Deal identity.
    int randomDealNumber = 0;
    int conditionedDealNumber = 0;
    int editedDealNumber = 0;
    int dealNumberSum = 0;
    int maxRandomDealNumber = 10000;
    int maxConditionedDealNumber = 10000;
    bool askRandomDealNumber = true;
    bool askConditionedDealNumber = true;
    bool noConstraints = true;
    DealConstraints constraints;  // set by the constrained-deal dialog's OK
    bool bestLineIsNS = false;    // the strong side of the last search
    std::string dealKindTag = " R";
    std::string dealShortName = " R0";
    std::string dealName;
    bool dealFromPbn = false;
    int randomIndex = 0;

    // Vulnerability: the flags are the truth; texts are made from them in the
    // language in force when shown or written.
    std::array<bool, 4> seatNotVulnerable{true, true, true, true};

    // The explanation of the last call or card and its help topic (the engines
    // write both), and the declarer as announced.
    std::string commentText;
    std::string helpKey = "Main window";
    std::string declarerName;  // set when the contract is announced

    // Player names and result tags of the game in hand (loaded or logged).
    GameTags tags;

    // Game flow.
    int randomSystemWe = 0;  // sets drawn for the two sides of this table
    int randomSystemThey = 0;
    bool gibForSide = false;
    std::string dealStatusText;

    // Trick points below the line in the current rubber game (100 makes game).
    int rubberBelowNS = 0;
    int rubberBelowEW = 0;

    // --- Reset points ---
    // Start-up values (the table of random values lives in the session).
    void resetForStartup();
    // ResetTable: hands, lengths, evaluation and what each seat has shown.
    void resetTable();
    // The auction reset of deal and ReDeal: vacant auction and empty trick records.
    void resetForDeal();
    // ResetAuction's rows of the game tables (the engine's part resets its own struct).
    void resetAuction();
    // The set-up of PlayCard before the deck is dealt again.
    void resetForPlayCard();
    // The set-up of PlayOutHand.
    void resetForPlayOutHand();
    // A new deal, auction, contract or play: no trick count or score of an
    // earlier play goes with it, and a game from a file is the file's no longer.
    void forgetEarlierPlay();

    // Helpers over the tables.
    void setSeatRing(Seat s);  // currentSeat and its ring
    void clearAuctionRecord();
    void clearTrickCards();
    // ranksInPlay made again from handsInPlay and the lengths in play: every
    // seat and suit, or one.
    void syncRanksInPlay();
    void syncRanksInPlay(Seat seat, SuitIndex suit);
    void recomputeDealNumberSum() {
        dealNumberSum = randomDealNumber + conditionedDealNumber + editedDealNumber;
    }
    int length(Seat seat, SuitIndex suit) const {
        return lengthBySlot[seat][slotOfSuit[seat][suit]];
    }
    int lengthInPlay(Seat seat, SuitIndex suit) const {
        return lengthInPlayBySlot[seat][slotOfSuit[seat][suit]];
    }
    bool seatIsHuman(Seat s) const { return allHuman || humanSeatPlusOne == s + 1; }
    // The human's seat, -1 when the computer plays all four.
    Seat humanSeat() const { return humanSeatPlusOne - 1; }
};

}  // namespace quorv

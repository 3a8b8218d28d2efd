// A deal whose every contract has a known result, scripted auctions and a log
// that keeps each logged table, for the teams and pairs tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/pbn_reader.h"
#include "flow/load_game.h"
#include "flow/score_flow.h"
#include "flow/session.h"
#include "model/dealing.h"
#include "scripted_engines.h"
#include "support/deals.h"
#include "support/fake_view.h"

namespace quorv::test {

// What the log saw of one table.
struct LoggedTable {
    GameTags tags;
    Call contract;
    bool doubled = false, redoubled = false;
    Seat declarer = NoSeat;
    int tricksNS = 0;
    int callCount = 0;
};

class TableLog : public GameLog {
  public:
    std::vector<LoggedTable> tables;
    void appendDeal(Session& s) override {
        const Game& g = s.game;
        tables.push_back(
            {g.tags, g.contract, g.doubled, g.redoubled, g.declarerSeat, g.tricksNS, g.callCount});
    }
};

// Each seat holds one whole suit: North spades, East hearts, South diamonds,
// West clubs. The declarer in his own suit takes all thirteen tricks, any
// other declarer in a suit contract none, whatever the cards played.
inline const std::array<std::string, 4> kSuitPerSeat = {"AKQJT98765432...", ".AKQJT98765432..",
                                                        "..AKQJT98765432.", "...AKQJT98765432"};

// The Deal tag of the hands in `g`, from North.
inline std::string DealTag(const Game& g) {
    std::string out = "N:";
    for (Seat seat = 0; seat < 4; ++seat) {
        if (seat > 0) out += ' ';
        out += HandText(g, seat);
    }
    return out;
}

// The deal on the table with each suit moved on a seat: another board.
inline const std::string kAnotherDeal =
    "N:...AKQJT98765432 AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432.";

// A stored game of the deal on the table.
inline std::string StoredGame(const std::string& declarer, const std::string& contract,
                              const std::string& extraTags, const std::string& deal = "{DEAL}") {
    return "[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"" + deal +
           "\"]\n[Declarer \"" + declarer + "\"]\n[Contract \"" + contract + "\"]\n" + extraTags +
           "[Auction \"N\"]\nPass Pass Pass Pass\n";
}

// Games of the deal on the table the loader cannot use for duplicate.
struct NotForDuplicate {
    const char* what;
    std::string game;
};
inline const NotForDuplicate kNotForDuplicate[] = {
    {"the deal alone", "[Board \"2\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"{DEAL}\"]\n"},
    {"a result, its play \"#\"", StoredGame("N", "4S", "[Result \"9\"]\n[Play \"#\"]\n")},
};

struct ComparisonTest : ::testing::Test {
    TestSession t;
    Session& s = t.s;
    Game& g = t.s.game;
    TableLog log;
    ScriptedCalls calls;

    ComparisonTest() {
        s.log = &log;
        calls.install(s);
        g.dealer = North;
        g.firstCaller = North;
        g.humanSeatPlusOne = 3;
        SetHands(g, kSuitPerSeat);
        g.dealShortName = " R1";
        s.settings.rubberMode = false;
        s.settings.showScoreSummary = false;
        s.settings.hideMessages = true;
    }

    // The human's table: the contract played and the tricks taken, then the
    // end of the deal.
    void Open(int level, StrainCode strain, Seat declarer, int tricks) {
        g.contract = Call::Bid(level, strain);
        g.contractStrain = strain;
        g.doubled = g.redoubled = false;
        g.declarerSeat = declarer;
        g.tricksNS = IsNorthSouth(declarer) ? tricks : 13 - tricks;
        g.tricksEW = 13 - g.tricksNS;
        ScoreDeal(s);
    }
    void OpenPassedOut() {
        g.contract = Call::None();
        g.doubled = g.redoubled = false;
        ScoreDeal(s);
    }

    // A file of games in the list, the game `chosen` selected; each game text
    // may use {DEAL} for the deal on the table.
    void UseFile(const std::vector<std::string>& games, int chosen) {
        std::string text;
        for (std::string game : games) {
            for (size_t at; (at = game.find("{DEAL}")) != std::string::npos;)
                game.replace(at, 6, DealTag(g));
            text += game + "\n";
        }
        s.pbn.store.read(text, false);
        s.pbn.list = ScanGames(s.pbn.store);
        s.pbn.selectedGameIndex = chosen;
        g.dealFromPbn = true;
    }
    // Game `index` of the file loaded onto the table, as a click in the list loads it.
    bool Load(int index) {
        s.pbn.selectedGameIndex = index;
        return LoadGame(s);
    }
    // `game`, of the deal on the table, loaded after a game with a result of
    // another deal that the loader could use for duplicate.
    void LoadAfterAFileGameOfAnotherDeal(const std::string& game) {
        SetHands(g, kSuitPerSeat);
        UseFile({StoredGame("N", "4S", "[Result \"10\"]\n", kAnotherDeal), game}, 0);
        ASSERT_TRUE(Load(0));
        ASSERT_TRUE(g.dealFromPbn);
        ASSERT_TRUE(Load(1));
    }
};

}  // namespace quorv::test

namespace quorv::test {

// The game state a comparison must leave as it found it, the tags aside.
inline std::string Fingerprint(const Game& g) {
    std::string out;
    auto add = [&](long v) { out += std::to_string(v) + ','; };
    for (int8_t c : g.deck) add(c);
    for (const HandTable* table : {&g.hands, &g.handsInPlay})
        for (const auto& seat : *table)
            for (const auto& suit : seat)
                for (const MaybeRank& r : suit) add(r.valueOr(-1));
    for (const SeatSuitInts* t : {&g.lengthBySlot, &g.lengthInPlayBySlot, &g.suitOrder,
                                  &g.slotOfSuit, &g.minSuitLengthInPlay, &g.maxSuitLengthInPlay})
        for (const auto& row : *t)
            for (int v : row) add(v);
    for (const HandEvaluation& e : g.eval) add(static_cast<long>(e.handPoints * 4) + e.losers);
    for (const SeatInference& si : g.shown) add(si.shownMinPoints * 100 + si.shownMaxPoints);
    for (Call c : g.lastCallBySeat) add(c.strain * 10 + c.level);
    add(g.contract.strain * 10 + g.contract.level);
    add(g.doubled), add(g.redoubled), add(g.contractStrain);
    out +=
        g.contractText + '|' + g.declarerName + '|' + g.commentText + '|' + g.dealShortName + '|';
    for (const AuctionEntry& e : g.auction) {
        if (e.vacant()) break;
        add(e.seat), add(e.strain), add(e.levelCode);
        out += e.callText;
    }
    add(g.callCount), add(g.lastBidder), add(g.declarerSeat), add(g.dummySeat);
    add(g.openingLeader), add(g.doublerSeat), add(static_cast<int>(g.bid.phase)),
        add(g.bid == BiddingState{});
    for (const TrickRecord& t : g.trickRecords) {
        add(t.leader), add(t.suitLed), add(t.winningSeat), add(t.winningRank);
        for (Seat seat = 0; seat < 4; ++seat) add(t.suitBySeat[seat]), add(t.rankBySeat[seat]);
    }
    add(g.trickNumber), add(g.tricksNS), add(g.tricksEW), add(g.trickRuffed), add(g.dummyVisible);
    for (const auto& suit : g.relativeRank)
        for (int v : suit) add(v);
    for (int v : g.cardsLeftInSuit) add(v);
    add(g.currentSeat), add(g.dealer), add(g.firstCaller), add(g.humanSeatPlusOne);
    add(g.randomDealNumber), add(g.conditionedDealNumber), add(g.editedDealNumber);
    add(g.dealFromPbn), add(g.randomSystemWe), add(g.randomSystemThey), add(g.gibForSide);
    for (bool v : g.seatNotVulnerable) add(v);
    return out;
}

}  // namespace quorv::test

// Whole auctions where one seat's calls are random legal calls read by
// InterpretCall: (A) a plain random seat, (B) a human seat whose different call
// follows the engine's recommendation on a restored state, (C) a seat that opens
// with the engine and then passes, its passes read as a human's, so the other
// side's continuations after the opener's pass are reached.
// QUORV_READING_DEALS=5000 runs the large version.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bidding/robustness_support.h"
#include "competitive/interpret.h"
#include "support/fake_view.h"

namespace quorv::test {
namespace {

int ReadingDeals(int fallback) {
    const char* v = std::getenv("QUORV_READING_DEALS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}

// Pass about half the time; else a bid within two levels of the cheapest, and
// now and then a double or redouble when one is legal.
Call RandomLegalCall(Session& s, Seat seat) {
    Game& g = s.game;
    const Call pass = PassFor(g, seat);
    if (s.rng.below(2) == 0) return pass;
    if (s.rng.below(8) == 0) {
        if (IsLegalCall(g, seat, Call::Double())) return Call::Double();
        if (IsLegalCall(g, seat, Call::Redouble())) return Call::Redouble();
    }
    std::vector<Call> bids;
    for (LevelCode level = 6; level >= 0; --level)
        for (StrainCode strain = 4; strain >= 0; --strain)
            if (Call c{strain, level}; IsLegalCall(g, seat, c)) bids.push_back(c);
    if (bids.empty()) return pass;
    const LevelCode highest = bids.front().level - 2;
    std::erase_if(bids, [&](Call c) { return c.level < highest; });
    return bids[s.rng.below(static_cast<int>(bids.size()))];
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Every index the readers and the engine keep stays in its range.
std::string RangeFault(const Game& g) {
    const BiddingState& b = g.bid;
    if (!InRange(static_cast<int>(b.phase), 0, 7)) return "phase";
    if (!InRange(b.openingType, -1, 11)) return "opening type";
    for (int suit : {b.openerSuit, b.interferenceSuit, b.lebensohlSuit, b.slamTrumpSuit})
        if (!InRange(suit, -1, 3)) return "suit of the auction";
    if (!InRange(g.openerSeat, 0, 3) || !InRange(g.declarerSeat, 0, 3)) return "seat";
    for (const SeatInference& si : g.shown) {
        if (!InRange(si.firstBidSuit, -1, 3) || !InRange(si.secondBidSuit, -1, 3))
            return "bid suit";
        if (si.shownMinPoints > si.shownMaxPoints) return "points";
        // -1 is the engine's mark of a long suit not rebid over a double.
        for (int n : si.shownMinLength)
            if (!InRange(n, -1, 13)) return "length";
    }
    return "";
}

enum class Mode { RandomSeat, HumanSeat, PassingOpener };

// The call of the random or human seat: read, recorded and booked as the
// auction loop does. Returns a failure, or empty.
std::string ReadSeatCall(Session& s, AuctionCounter& a, Mode mode) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    PrepareCall(s);
    ++a.passCount;
    Call call = mode == Mode::PassingOpener ? PassFor(g, seat) : RandomLegalCall(s, seat);
    bool read = true;
    if (mode == Mode::HumanSeat) {
        const Game before = g;
        const EngineSnapshot snapshot = SaveEngineState(g);
        if (!ChooseEngineCall(s) || g.bid.guardHits != 0) return "illegal recommendation";
        const Call recommended = g.lastCallBySeat[seat];
        for (int tries = 0; call == recommended && tries < 20; ++tries)
            call = RandomLegalCall(s, seat);
        if (call == recommended) {
            read = false;  // the engine's own call and its updates stand
        } else {
            RestoreEngineState(g, snapshot);
            if (!(g.bid == before.bid) || g.shown != before.shown || g.eval != before.eval ||
                g.openerSeat != before.openerSeat || g.declarerSeat != before.declarerSeat ||
                g.doubled != before.doubled || g.redoubled != before.redoubled)
                return "the restored state differs from the state before the recommendation";
        }
    }
    if (read) {
        g.lastCallBySeat[seat] = call;
        g.callWasBid = call.isBid();
        EngineContext engine = EngineContextOf(s);
        s.engines.interpretCall(engine);
    }
    FixPointRanges(g);
    RecordLatestCall(s);
    BookCall(g, a);
    g.setSeatRing(NextSeat(seat));
    return "";
}

struct RunResult {
    std::string failure;
    int bidsRead = 0;
    int engineBids = 0;
    int continuations = 0;  // calls chosen by ContinueInCompetition
};

std::string RunMode(Session& s, Mode mode, int deals, RunResult& out) {
    DeckDrawer drawer(s.randomTable);
    s.rng.seed(12);
    for (int n = 1; n <= deals; ++n) {
        const int ns = n % 3, ew = (n / 3) % 3;
        LayOutDeal(s, drawer, n, ns, ew);
        Game& g = s.game;
        AuctionCounter a;
        StartAuction(s, a);
        const Seat special = (n / 2) % 4;
        bool opened = false, specialOpened = false;
        std::vector<Call> calls;
        auto fail = [&](const std::string& what) {
            std::string m = what + ": deal " + std::to_string(n) + ", seat " +
                            std::to_string(g.currentSeat) + ", auction";
            for (Call c : calls) m += " " + CallText(c);
            return m;
        };
        while (!a.ended()) {
            if (g.callCount >= kMaxCalls) return fail("the auction never ends");
            const bool scripted = mode == Mode::PassingOpener ? specialOpened : true;
            if (g.currentSeat == special && scripted) {
                const std::string f = ReadSeatCall(s, a, mode);
                if (!f.empty()) return fail(f);
                calls.push_back(g.auction[g.callCount - 1].call());
                if (calls.back().isBid()) ++out.bidsRead;
            } else {
                const Seat seat = g.currentSeat;
                const CallStepResult r = CallStep(s, a);
                calls.push_back(r.call);
                if (!opened && r.call.isBid()) specialOpened = seat == special;
                if (std::string_view(g.bid.rule).starts_with("ContinueInCompetition"))
                    ++out.continuations;
                if (r.call.isBid()) ++out.engineBids;
                if (!r.engineCallWasLegal || g.bid.guardHits != 0) return fail("an illegal call");
            }
            opened = opened || calls.back().isBid();
            if (const std::string f = RangeFault(g); !f.empty()) return fail(f + " out of range");
        }
        SettleContract(g);
    }
    return "";
}

void ExpectSoundRun(Mode mode) {
    TestSession ts;
    ts.s.engines = DefaultEngines();
    RunResult r;
    const int deals = ReadingDeals(150);
    EXPECT_EQ(RunMode(ts.s, mode, deals, r), "");
    // The run really read bids and let the engine bid.
    EXPECT_GT(r.bidsRead, deals / 4);
    EXPECT_GT(r.engineBids, deals / 4);
}

TEST(ReadingRobustness, RandomSeatCallsAreReadAndAuctionsEnd) { ExpectSoundRun(Mode::RandomSeat); }

TEST(ReadingRobustness, HumanCallAfterTheRecommendationReadsOnTheRestoredState) {
    ExpectSoundRun(Mode::HumanSeat);
}

// The doubler's continuation follows only a pass read from the opener.
TEST(ReadingRobustness, OpenerWhoPassesLetsTheDefendersContinue) {
    TestSession ts;
    ts.s.engines = DefaultEngines();
    RunResult r;
    EXPECT_EQ(RunMode(ts.s, Mode::PassingOpener, ReadingDeals(600), r), "");
    std::printf("continuations after the opener's pass: %d\n", r.continuations);
    EXPECT_GT(r.continuations, 0);
}

}  // namespace
}  // namespace quorv::test

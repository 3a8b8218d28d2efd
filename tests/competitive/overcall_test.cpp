/*
 * Checks South's call as second hand over an East opening, mostly as a table of rows. Each row
 * gives a title, South's hand, a spot built by Over and With, and the expected outcome, which
 * SpotTable checks after laying the spot out. Switch lists fix the conventions a row depends on
 * and are joined with Plus. Three further tests call choose directly and read the flags and guard
 * count it leaves: Cappelletti's 2NT with 5-5 minors, the Astro flag over a new 1NT, and calls
 * over seven-level openings when South has no losers.
 */
#include "competitive_fixture.h"

namespace quorv::test {
namespace {

// South is second hand over East's opening.
Spot Over(Call opening, int type, SuitIndex suit) {
    Spot p;
    p.phase = BiddingPhase::Opened;
    // East opens and is also declarer and last bidder, since the opening is the only bid of the
    // auction so far.
    p.opener = p.declarer = p.lastBidder = East;
    p.contract = opening;
    p.openingType = type;
    p.openerSuit = suit;
    // One call so far, the opening; With overwrites this count for the rows set in a later turn.
    p.callCount = 1;
    return p;
}

// Takes the spot by value, so shared spots such as k1H stay as Over built them. callCount is
// always overwritten, its default 1 included: the balancing-seat row passes 3 and the passed-hand
// row passes 4.
Spot With(Spot p, float hp, int dp, std::vector<std::pair<const char*, bool>> sw = {},
          int callCount = 1) {
    p.handPoints = hp;
    p.distributionPoints = dp;
    p.switches = std::move(sw);
    p.callCount = callCount;
    return p;
}

// The openings most rows start from; a 1NT opening carries NoSuit as its opener suit.
const Spot k1D = Over(B(1, D), opening::OneSuit, Diamonds);
const Spot k1H = Over(B(1, H), opening::OneSuit, Hearts);
const Spot k1NT = Over(B(1, NT), opening::OneNT, NoSuit);
// Turns all three jump-overcall styles off; rows add it with Plus where a jump overcall must not
// be the call chosen.
const std::vector<std::pair<const char*, bool>> kNoJumps = {{"jumpOvercallWeak", false},
                                                            {"jumpOvercallIntermediate", false},
                                                            {"jumpOvercallStrong", false}};
// Each 1NT defence list turns exactly one of the four defences on and the other three off, and
// names the opener's range in full: 15 to 17 on, the three other ranges off.
const std::vector<std::pair<const char*, bool>> kAstro = {{"oneNTDefenceAstro", true},
                                                          {"oneNTDefenceLandy", false},
                                                          {"oneNTDefenceCappelletti", false},
                                                          {"oneNTDefenceNatural", false},
                                                          {"oneNT15to17", true},
                                                          {"oneNT12to14", false},
                                                          {"oneNT13to15", false},
                                                          {"oneNT16to18", false}};
const std::vector<std::pair<const char*, bool>> kLandy = {
    {"oneNTDefenceAstro", false},   {"oneNTDefenceLandy", true}, {"oneNTDefenceCappelletti", false},
    {"oneNTDefenceNatural", false}, {"oneNT15to17", true},       {"oneNT12to14", false},
    {"oneNT13to15", false},         {"oneNT16to18", false}};
const std::vector<std::pair<const char*, bool>> kCapp = {
    {"oneNTDefenceAstro", false},   {"oneNTDefenceLandy", false}, {"oneNTDefenceCappelletti", true},
    {"oneNTDefenceNatural", false}, {"oneNT15to17", true},        {"oneNT12to14", false},
    {"oneNT13to15", false},         {"oneNT16to18", false}};
const std::vector<std::pair<const char*, bool>> kNatural = {
    {"oneNTDefenceAstro", false},  {"oneNTDefenceLandy", false}, {"oneNTDefenceCappelletti", false},
    {"oneNTDefenceNatural", true}, {"oneNT15to17", true},        {"oneNT12to14", false},
    {"oneNT13to15", false},        {"oneNT16to18", false}};

// Appends b to a copy of a and returns it, order kept: Plus({{"michaelsCuebids", true}}, kNoJumps)
// gives four switches, Michaels first.
std::vector<std::pair<const char*, bool>> Plus(std::vector<std::pair<const char*, bool>> a,
                                               std::vector<std::pair<const char*, bool>> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A row's hand reads spades, hearts, diamonds, clubs, so "KQ982.QJ982.3.32" holds five spades,
// five hearts, one diamond and two clubs. Rows with the same hand and spot that differ in one
// switch, such as the two balanced 19s with Unusual 2NT off and on, show that switch alone changes
// the call.
const SpotRow kRows[] = {
    {"Michaels with 5-5 majors over 1D at W-1",
     "KQ982.QJ982.3.32",
     With(k1D, 8, 0, {{"michaelsCuebids", true}}),
     {B(2, D),
      BiddingPhase::Interference,
      8,
      -1,
      {{Spades, 5}, {Hearts, 5}},
      {},
      "MICHAEL",
      "Michael's cue-bid"}},
    {"Michaels over 1H with spades and clubs at W+1",
     "KQ982.3.32.AJ982",
     With(k1H, 10, 0, {{"michaelsCuebids", true}}),
     {B(2, H), BiddingPhase::Interference, 10, -1, {{Spades, 5}}, {{Hearts, 2}}, "MICHAEL"}},
    {"spades and clubs over 1H below W+1: no Michaels, the lower suit passes",
     "98765.3.32.AKQJ2",
     With(k1H, 9, 0, Plus({{"michaelsCuebids", true}}, kNoJumps)),
     {kP, BiddingPhase::Opened, -1, 11}},
    {"Michaels and Unusual 2NT off: 5-5 majors overcall naturally",
     "KQ982.QJ982.3.32",
     With(k1D, 10, 0, Plus({{"michaelsCuebids", false}, {"unusual2NT", false}}, kNoJumps)),
     {B(1, H), BiddingPhase::Interference, 9, 15, {{Hearts, 5}}}},
    {"Unusual 2NT over 1S with both minors",
     "3.32.KQ982.QJ982",
     With(Over(B(1, S), opening::OneSuit, Spades), 9, 0, {{"unusual2NT", true}}),
     {B(2, NT),
      BiddingPhase::Interference,
      8,
      -1,
      {{Diamonds, 5}, {Clubs, 5}},
      {},
      "UNUSUAL2NT",
      "Unusual 2 NT"}},
    {"Unusual 2NT over 1C shows hearts and diamonds",
     "3.KQ982.QJ982.32",
     With(Over(B(1, C), opening::OneSuit, Clubs), 9, 0,
          {{"unusual2NT", true}, {"michaelsCuebids", false}}),
     {B(2, NT), BiddingPhase::Interference, 8, -1, {{Hearts, 5}, {Diamonds, 5}}}},
    {"six spades and five hearts over 1D: the second suit at the one level",
     "AK9832.QJ982.3.2",
     With(k1D, 11, 2, Plus({{"michaelsCuebids", false}}, kNoJumps)),
     {B(1, H), BiddingPhase::Interference, 9, 15, {{Hearts, 5}}}},
    {"balanced 16 without a heart stopper doubles",
     "AQ32.432.AK3.KJ2",
     With(k1H, 16, 0),
     {kX,
      BiddingPhase::Interference,
      12,
      -1,
      {{Spades, 3}, {Diamonds, 3}, {Clubs, 3}},
      {},
      "takeout double",
      "takeout double"}},
    {"balanced 19 with a stopper bids 2NT with Unusual 2NT off",
     "AQ3.KQ2.AK32.J32",
     With(k1H, 19, 0, {{"unusual2NT", false}}),
     {B(2, NT), BiddingPhase::Interference, 19, -1, {{Spades, 2}}, {{Clubs, 4}}}},
    {"balanced 19 with a stopper doubles with Unusual 2NT on",
     "AQ3.KQ2.AK32.J32",
     With(k1H, 19, 0, {{"unusual2NT", true}}),
     {kX, BiddingPhase::Interference, 12}},
    {"balanced 16 with a stopper bids 1NT",
     "AQ3.KQ2.K432.J32",
     With(k1H, 16, 0),
     {B(1, NT), BiddingPhase::Interference, 15, 18}},
    {"balancing seat: 1NT shows W+3 to 15",
     "K32.AQ2.J432.Q32",
     With(k1H, 11, 0, {}, 3),
     {B(1, NT), BiddingPhase::Interference, 10, 15}},
    {"a passed hand shows at most W+2 after a strong jump overcall",
     "AKQJ82.A32.32.K2",
     With(k1H, 17, 2,
          {{"jumpOvercallStrong", true},
           {"jumpOvercallIntermediate", false},
           {"jumpOvercallWeak", false}},
          4),
     {B(2, S),
      BiddingPhase::Interference,
      16,
      11,
      {{Spades, 5}},
      {},
      "JUMPOVERCALL",
      "Strong jump overcall"}},
    {"weak two: double with W+3, no lengths",
     "AQ32.32.KJ32.Q32",
     With(Over(B(2, H), opening::WeakTwo, Hearts), 12, 0),
     {kX, BiddingPhase::Interference, 12, -1, {{Spades, 0}, {Clubs, 0}}, {}, "takeout double"}},
    {"strong 2C: W+5 passes",
     "AQ32.32.KJ32.Q32",
     With(Over(B(2, C), opening::StrongTwoClubs, Clubs), 14, 0),
     {kP, BiddingPhase::Opened}},
    {"strong 2C: double with W+6",
     "AQ32.32.KJ32.Q32",
     With(Over(B(2, C), opening::StrongTwoClubs, Clubs), 15, 0),
     {kX, BiddingPhase::Interference, 15}},
    // 1NT openings.
    {"ASTRO: five spades and four hearts bid 2D",
     "KQ982.KJ92.32.32",
     With(k1NT, 10, 2, kAstro),
     {B(2, D), BiddingPhase::Interference, 9, 15, {{Spades, 4}}, {}, "ASTRO", "ASTRO"}},
    {"ASTRO: five hearts and four clubs bid 2C",
     "32.KQ982.32.KJ92",
     With(k1NT, 10, 2, kAstro),
     {B(2, C), BiddingPhase::Interference, 9, 15, {{Hearts, 4}}, {{Spades, 3}}, "ASTRO"}},
    {"ASTRO above W+5 goes on to the natural rules",
     "KQ982.KJ92.A2.32",
     With(k1NT, 13, 2, kAstro),
     {B(3, S), BiddingPhase::Interference, 15, -1, {{Spades, 5}}}},
    {"Landy: 4-4 majors with W+3",
     "KQ98.KJ92.32.432",
     With(k1NT, 11, 1, kLandy),
     {B(2, C),
      BiddingPhase::Interference,
      12,
      -1,
      {{Spades, 4}, {Hearts, 4}},
      {},
      "LANDY",
      "Landy"}},
    {"Landy has no upper limit",
     "AQ98.KJ92.A2.432",
     With(k1NT, 16, 1, kLandy),
     {B(2, C), BiddingPhase::Interference, 12}},
    {"Cappelletti: one long suit bids 2C",
     "KQJ982.32.K32.32",
     With(k1NT, 10, 2, kCapp),
     {B(2, C), BiddingPhase::Interference, 9, 15, {}, {}, "CAPPS", "Cappelletti"}},
    {"Cappelletti: both majors bid 2D",
     "KQ982.KJ92.32.32",
     With(k1NT, 10, 2, kCapp),
     {B(2, D), BiddingPhase::Interference, 9, 15, {{Spades, 4}, {Hearts, 4}}}},
    {"Cappelletti: hearts and a minor bid 2H",
     "32.KQ982.32.KJ92",
     With(k1NT, 10, 2, kCapp),
     {B(2, H), BiddingPhase::Interference, 9, 15, {{Hearts, 4}}}},
    {"Cappelletti: 5-5 minors bid 2NT",
     "3.32.KQ982.QJ982",
     With(k1NT, 8, 4, kCapp),
     {B(2, NT), BiddingPhase::Interference, 9, 15, {{Diamonds, 5}, {Clubs, 5}}}},
    {"no defence: balanced strong hand doubles",
     "AQ3.KQ2.K432.J32",
     With(k1NT, 16, 0, kNatural),
     {kX, BiddingPhase::Interference, 15, -1, {{Hearts, 2}}, {{Hearts, 4}}, "takeout double"}},
    {"no defence: unbalanced strong hand bids three of its suit",
     "AKJ982.KQ2.32.32",
     With(k1NT, 14, 2, kNatural),
     {B(3, S), BiddingPhase::Interference, 15, -1, {{Spades, 5}}}},
};

// A parameterized test over SpotRow: each row of kRows runs as its own case.
class SecondHand : public testing::TestWithParam<SpotRow> {};

TEST_P(SecondHand, CallAndWhatItShows) {
    SpotTable table;
    // The same row both lays the table out and holds the expected outcome, so one row is one
    // complete check.
    table.setUp(GetParam());
    table.check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, SecondHand, testing::ValuesIn(kRows), QUORV_ROW_NAMES);

TEST(SecondHand, CappellettiFlagsAndMinorFiveFour) {
    // 5-4 in the minors has no Cappelletti call; 5-5 does.
    for (const auto& [hand, expectCapp] :
         {std::pair{"3.32.KQ982.QJ92", false}, std::pair{"3.32.KQ982.QJ982", true}}) {
        // The row's expected part is left empty: the choice and its flag are read here directly,
        // with 8 hand points and 4 distribution points for both hands.
        SpotRow row{"minors", hand, With(k1NT, 8, 4, kCapp), {}};
        SpotTable table;
        table.setUp(row);
        const Call c = table.choose();
        // The flag follows the call: it is set exactly when 2NT is chosen, for the 5-5 hand and
        // not for the 5-4 one with five diamonds and four clubs.
        EXPECT_EQ(table.g.bid.cappellettiOvercallUsed, expectCapp) << hand;
        EXPECT_EQ(c == B(2, NT), expectCapp) << hand;
        // No guard fired while choosing, on either hand.
        EXPECT_EQ(table.g.bid.guardHits, 0);
    }
}

TEST(SecondHand, AstroFlagIsClearedOverEveryOneNT) {
    SpotRow row{"astro", "KQ982.KJ92.32.32", With(k1NT, 10, 2, kAstro), {}};
    SpotTable table;
    table.setUp(row);
    table.choose();
    // The 5-4 majors hand with 10 hand points uses Astro and leaves the flag set.
    EXPECT_TRUE(table.g.bid.astroOvercallUsed);
    SpotRow weak{"weak", "98762.9832.32.32", With(k1NT, 0, 2, kAstro), {}};
    // The weak spot starts with astroUsed already set, so a false flag after its pass shows it was
    // cleared, not merely left unset.
    weak.spot.astroUsed = true;
    // The same table is set up again over a fresh 1NT, now with 0 hand points and a weak 5-4
    // majors hand.
    table.setUp(weak);
    EXPECT_EQ(table.choose(), kP);
    EXPECT_FALSE(table.g.bid.astroOvercallUsed);
}

TEST(SecondHand, NoLoserHandsOverSevenLevelOpenings) {
    // Each case gives South's hand, East's seven-level opening and the call expected over it. Over
    // 7C a hand with no losers outbids; over 7S clubs would be lower, and over 7NT no bid is
    // higher, so both pass.
    struct Case {
        const char* hand;
        Call opening;
        Call expect;
    } cases[] = {
        {"AKQ2.AKQ.AKQ.AKQ", B(7, C), B(7, NT)},
        {"AKQJT98765432...", B(7, C), B(7, S)},
        {"...AKQJT98765432", B(7, S), kP},  // seven clubs would lie below: pass
        {"AKQ2.AKQ.AKQ.AKQ", B(7, NT), kP},
    };
    for (const Case& c : cases) {
        // The opener suit comes from the opening's strain, so one row shape serves the clubs,
        // spades and notrump openings.
        SpotRow row{"seven",
                    c.hand,
                    Over(c.opening, opening::SevenLevel, SuitOfStrain(c.opening.strain)),
                    {}};
        SpotTable table;
        table.setUp(row);
        // Set after setUp, so the choice sees zero losers whatever setUp put there.
        table.g.eval[South].losers = 0;
        EXPECT_EQ(table.choose(), c.expect) << c.hand;
        EXPECT_EQ(table.g.bid.guardHits, 0) << c.hand;
    }
}

}  // namespace
}  // namespace quorv::test

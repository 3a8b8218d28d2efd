/*
 * Table-driven tests of South's call in competitive auctions. Each SpotRow names a hand and builds
 * its Spot with a helper that starts from Base and adds doubles, call counts, partner inferences,
 * switches and point overrides. The parameterized suite sends every row of kRows through
 * SpotTable::setUp and then check. Each row is checked for its call's strain and level and for
 * zero guard hits, and for any Expect field it sets. Expect is filled in field order: call, phase,
 * min and max points, min and max lengths, help key and comment. Two further tests call choose
 * directly and check the state the engine leaves behind.
 */
#include "competitive_fixture.h"

namespace quorv::test {
namespace {

using Switches = std::vector<std::pair<const char*, bool>>;

// Sets only the seven auction fields, so any spot built from Base alone keeps two calls, no
// double, North's 0 to 40 range, no switches and South's own evaluation.
Spot Base(BiddingPhase phase, Seat opener, Seat declarer, Call contract, Seat lastBidder, int type,
          SuitIndex openerSuit) {
    Spot p;
    p.phase = phase;
    p.opener = opener;
    p.declarer = declarer;
    p.contract = contract;
    p.lastBidder = lastBidder;
    p.openingType = type;
    p.openerSuit = openerSuit;
    return p;
}

// Returns the same Spot so helpers can end with return Points(p, hp, dp); passing -1 for either
// value keeps the evaluated figure.
Spot& Points(Spot& p, float hp, int dp) {
    p.handPoints = hp;
    p.distributionPoints = dp;
    return p;
}

// North opened one of a suit, East overcalled; South responds.
Spot AfterOvercall(SuitIndex opened, Call overcall, int openerLength, float hp, int dp,
                   Switches sw = {}) {
    // East's overcall is at once the contract, the last bid and the declarer's call.
    Spot p =
        Base(BiddingPhase::Interference, North, East, overcall, East, opening::OneSuit, opened);
    // North's opening promises openerLength cards in the opened suit, for example five hearts for
    // a 1H opening.
    p.partnerMinLength = {{opened, openerLength}};
    p.switches = std::move(sw);
    return Points(p, hp, dp);
}

// Picks the 15 to 17 notrump range by turning the other three listed ranges off.
const Switches k15to17 = {
    {"oneNT15to17", true}, {"oneNT12to14", false}, {"oneNT13to15", false}, {"oneNT16to18", false}};

Switches Lebensohl(bool on) {
    Switches s = k15to17;
    // Lebensohl is added after the range switches, so a row can turn it on or off without changing
    // the range.
    s.push_back({"lebensohl", on});
    return s;
}

// North opened 1NT, East overcalled naturally; South responds.
Spot OverOneNT(Call overcall, float hp, int dp, Switches sw) {
    Spot p = Base(BiddingPhase::Interference, North, East, overcall, East, opening::OneNT, NoSuit);
    p.switches = std::move(sw);
    // East-West play a natural defence to 1NT, with the three conventional defences off, so East's
    // overcall reads as natural.
    p.theirSwitches = {{"oneNTDefenceAstro", false},
                       {"oneNTDefenceLandy", false},
                       {"oneNTDefenceCappelletti", false},
                       {"oneNTDefenceNatural", true}};
    return Points(p, hp, dp);
}

// East opened, North doubled, West passed; South advances.
Spot AdvanceDouble(Call opening, int type, SuitIndex suit) {
    // The contract is still East's opening, last bid by East, while North's double makes North the
    // declarer seat; callCount 3 counts the opening, the double and West's pass. No Points call is
    // made, so South's evaluated points stand.
    Spot p = Base(BiddingPhase::Interference, East, North, opening, East, type, suit);
    p.doubled = true;
    p.callCount = 3;
    return p;
}

// East opened, West responded, North doubled the response, East passed; South
// advances. The doubled response stands in for the opening.
Spot AdvanceDoubledResponse(SuitIndex opened, Call response, float hp, int dp) {
    // West's doubled response is the contract and the last bid; callCount 5 counts, for example,
    // 1C P 1S X P.
    Spot p =
        Base(BiddingPhase::Interference, East, North, response, West, opening::OneSuit, opened);
    p.doubled = true;
    p.callCount = 5;
    return Points(p, hp, dp);
}

// East opened, North doubled, West redoubled or bid; South advances.
Spot AfterResponse(SuitIndex opened, Call contract, bool redoubled, float hp, int dp) {
    // West is declarer either way, but the last bidder is East when the spot is redoubled and West
    // otherwise. Because setUp marks a redoubled spot as doubled as well, a redouble here also
    // reads as doubled.
    Spot p = Base(BiddingPhase::AdvanceAfterResponse, East, West, contract, redoubled ? East : West,
                  opening::OneSuit, opened);
    p.redoubled = redoubled;
    p.callCount = 3;
    return Points(p, hp, dp);
}

// East opened, West responded; South is fourth hand.
Spot Fourth(SuitIndex opened, Call response, float hp, int dp) {
    // Opening and response are undoubled and callCount 3 counts, for example, 1H P 1NT; the phase
    // is OpenerRebid, not Interference.
    Spot p = Base(BiddingPhase::OpenerRebid, East, West, response, West, opening::OneSuit, opened);
    p.callCount = 3;
    return Points(p, hp, dp);
}

// South opened ownCall; the auction is back to South in phase 2.
Spot OpenerAgain(Call own, Call contract, Seat lastBidder, Seat declarer, bool doubled, float hp,
                 int dp) {
    // South is opener and the opened suit comes from the strain of South's own call through
    // SuitOfStrain. The last bidder and declarer are passed in separately, so 1D (X) P P can keep
    // South's own 1D as the contract, doubled.
    Spot p = Base(BiddingPhase::Interference, South, declarer, contract, lastBidder,
                  opening::OneSuit, SuitOfStrain(own.strain));
    p.ownCall = own;
    p.doubled = doubled;
    p.callCount = 4;
    return Points(p, hp, dp);
}

// North opened, East doubled; South responds.
Spot OpeningDoubled(Call opening, int openerLength, float hp, int dp) {
    // North opened and East doubled, so the contract is North's opening, last bid by North, and
    // marked doubled. callCount stays at the default 2 (the opening and the double).
    Spot p = Base(BiddingPhase::Interference, North, East, opening, North, opening::OneSuit,
                  SuitOfStrain(opening.strain));
    p.doubled = true;
    p.partnerMinLength = {{SuitOfStrain(opening.strain), openerLength}};
    return Points(p, hp, dp);
}

// East opened 1NT, North made a conventional call, West passed; South answers.
Spot AfterPartnerOverOneNT(Call partner, BiddingPhase phase, Switches sw) {
    // North's conventional call is recorded as the contract, the last bid and North's last call;
    // callCount 3 counts 1NT, North's call and West's pass.
    Spot p = Base(phase, East, North, partner, North, opening::OneNT, NoSuit);
    p.partnerCall = partner;
    p.switches = std::move(sw);
    p.callCount = 3;
    return p;
}

// These are North-South's switches, and this set and the next differ only in unusual2NT; that
// decides whether partner's 2NT over 1NT is read as Unusual.
const Switches kUnusualAndCapp = {{"unusual2NT", true},
                                  {"oneNTDefenceCappelletti", true},
                                  {"oneNTDefenceAstro", false},
                                  {"oneNTDefenceLandy", false},
                                  {"oneNTDefenceNatural", false}};
const Switches kCappOnly = {{"unusual2NT", false},
                            {"oneNTDefenceCappelletti", true},
                            {"oneNTDefenceAstro", false},
                            {"oneNTDefenceLandy", false},
                            {"oneNTDefenceNatural", false}};

// South overcalled East's 1NT with ownCall; North answered; South continues.
Spot Continue(Call own, Call partner, BiddingPhase phase) {
    // callCount 5 counts 1NT, South's overcall, West's pass, North's answer and East's pass. Both
    // of South's and North's calls are recorded, and the phase is chosen by the row.
    Spot p = Base(phase, East, North, partner, North, opening::OneNT, NoSuit);
    p.ownCall = own;
    p.partnerCall = partner;
    p.callCount = 5;
    return p;
}

// Rows that need more than a helper gives build their Spot in a lambda that is invoked at once.
const SpotRow kRows[] = {
    // The dispatcher's conventional advances.
    {"partner's 2NT over 1NT is Unusual when both switches are on", "32.32.KQ32.J5432",
     [] {
         Spot p = AfterPartnerOverOneNT(B(2, NT), BiddingPhase::Interference, kUnusualAndCapp);
         // Partner's Unusual 2NT is given at least five cards in each minor and at least 8 points,
         // so South picks a minor to bid.
         p.partnerMinLength = {{Diamonds, 5}, {Clubs, 5}};
         p.partnerMinPoints = 8;
         return p;
     }(),
     {B(3, D), BiddingPhase::Interference}},
    {"Cappelletti 2C: a weak hand relays 2D and sets phase 4", "432.432.Q432.J32",
     AfterPartnerOverOneNT(B(2, C), BiddingPhase::Interference, kCappOnly), {B(2, D), BiddingPhase::ForcedContinuation, -1, -1, {}, {}, nullptr, "alert"}},
    {"Cappelletti 2C: five spades bid 2S", "KJ932.432.Q43.32",
     AfterPartnerOverOneNT(B(2, C), BiddingPhase::Interference, kCappOnly), {B(2, S), BiddingPhase::AfterAdvance, -1, -1, {{Spades, 5}}}},
    {"Cappelletti 2D: four spades jump to 3S", "KJ93.432.Q432.32",
     AfterPartnerOverOneNT(B(2, D), BiddingPhase::Interference, kCappOnly), {B(3, S), BiddingPhase::AfterAdvance, -1, -1, {{Spades, 4}}}},
    {"Cappelletti 2H: short hearts ask for the minor", "KJ932.2.Q432.432",
     AfterPartnerOverOneNT(B(2, H), BiddingPhase::Interference, kCappOnly), {B(2, NT), BiddingPhase::AfterAdvance}},
    {"over interference after a weak two the responder passes with at most 12", "KJ932.2.Q432.432",
     [] {
         // North's weak two in hearts over East's 3C, with no partner lengths and South's own
         // evaluation; only a pass showing at most 12 is expected.
         Spot p = Base(BiddingPhase::Interference, North, East, B(3, C), East, opening::WeakTwo, Hearts);
         return p;
     }(),
     {kP, BiddingPhase::Interference, -1, 12}},
    // Continuations.
    {"after the relay a club one-suiter bids 3C", "32.32.K32.AQJ932", Continue(B(2, C), B(2, D), BiddingPhase::ForcedContinuation),
     {B(3, C), BiddingPhase::LaterRounds, -1, -1, {{Clubs, 5}}}},
    {"after the relay a diamond one-suiter passes", "32.32.AQJ932.K32", Continue(B(2, C), B(2, D), BiddingPhase::ForcedContinuation),
     {kP, BiddingPhase::LaterRounds, -1, -1, {{Diamonds, 5}}}},
    {"after the relay a spade one-suiter bids 2S", "AQJ932.32.K32.32", Continue(B(2, C), B(2, D), BiddingPhase::ForcedContinuation),
     {B(2, S), BiddingPhase::LaterRounds, -1, -1, {{Spades, 5}}}},
    {"partner's 2NT: five clubs bid 3C", "3.32.KQJ32.Q5432", Continue(B(2, H), B(2, NT), BiddingPhase::ForcedContinuation),
     {B(3, C), BiddingPhase::LaterRounds}},
    {"partner's 2NT: five diamonds and four clubs bid 3D", "32.32.KQJ32.Q432",
     Continue(B(2, H), B(2, NT), BiddingPhase::ForcedContinuation), {B(3, D), BiddingPhase::LaterRounds}},
    {"ASTRO relay: four diamonds pass", "3.KQ982.KJ92.432",
     [] {
         Spot p = Continue(B(2, C), B(2, D), BiddingPhase::AfterAdvance);
         // Marks South's 2C as an ASTRO overcall; setUp copies this to astroOvercallUsed, which
         // the relay continuation reads.
         p.astroUsed = true;
         return p;
     }(),
     {kP, BiddingPhase::AfterAdvance, -1, -1, {{Diamonds, 4}}}},
    {"ASTRO relay: exactly three spades bid 2S", "K32.KQ982.32.432",
     [] {
         Spot p = Continue(B(2, C), B(2, D), BiddingPhase::AfterAdvance);
         p.astroUsed = true;
         return p;
     }(),
     {B(2, S), BiddingPhase::LaterRounds, -1, -1, {{Spades, 3}}}},
    {"partner's new major above the opened suit is raised to game", "KQ32.K32.432.432",
     [] {
         // East opened 1C, South doubled and North bid 2H. callCount stays at the default 2 and
         // North's shown lengths stay empty, so the raise to 4H rests on the recorded calls and
         // South's hand.
         Spot p = Base(BiddingPhase::AfterAdvance, East, North, B(2, H), North, opening::OneSuit, Clubs);
         p.ownCall = kX;
         p.partnerCall = B(2, H);
         return p;
     }(),
     {B(4, H), BiddingPhase::LaterRounds}},
    {"partner's last call is not a bid: pass", "KQ32.K32.432.432",
     [] {
         Spot p = Base(BiddingPhase::AfterAdvance, East, North, B(1, C), East, opening::OneSuit, Clubs);
         p.ownCall = B(1, S);
         // Partner's last call is a double rather than a bid, while the contract is still East's
         // 1C, so South is expected to pass.
         p.partnerCall = kX;
         return p;
     }(),
     {kP}},

    // Responder after an overcall.
    {"1C (1D): 8 points with 4-4 majors and a club fit bids 1H", "KJ32.Q432..K5432",
     AfterOvercall(Clubs, B(1, D), 3, 5, 3),
     {B(1, H), BiddingPhase::OpenerRebid, 6, -1, {{Hearts, 4}}, {}, "REBID"}},
    {"1H (1S): three-card support and 7 points raise to 2H", "32.Q32.K5432.J32",
     AfterOvercall(Hearts, B(1, S), 5, 7, 0),
     {B(2, H), BiddingPhase::LaterRounds, 6, 9, {{Hearts, 3}}, {}, "RESPONSE AFTER OVERCALL"}},
    {"1H (1S): three-card support and 12 points bid 4H", "32.Q32.K5432.J32",
     AfterOvercall(Hearts, B(1, S), 5, 12, 0), {B(4, H), BiddingPhase::LaterRounds, 12}},
    {"1D (1S): diamond fit, 8 points, Inverted Minors: 3D", "32.Q32.K5432.J32",
     AfterOvercall(Diamonds, B(1, S), 4, 8, 0, {{"invertedMinors", true}}),
     {B(3, D), BiddingPhase::LaterRounds, 6, 9, {}, {}, "INVERTED", "Inverted minors"}},
    {"1D (1S): diamond fit, 8 points, no Inverted Minors: 2D", "32.Q32.K5432.J32",
     AfterOvercall(Diamonds, B(1, S), 4, 8, 0, {{"invertedMinors", false}}), {B(2, D), BiddingPhase::LaterRounds, 6, 9}},
    {"1D (2C): diamond fit, 8 points, Inverted Minors: 3D", "32.Q32.K5432.J32",
     AfterOvercall(Diamonds, B(2, C), 4, 8, 0, {{"invertedMinors", true}}), {B(3, D), BiddingPhase::LaterRounds}},
    {"1C (2D): club fit, 8 points passes below the overcall", "32.Q32.J32.K5432",
     AfterOvercall(Clubs, B(2, D), 4, 8, 0), {kP, BiddingPhase::Interference, -1, 8}},
    {"one-level overcall, 5 points: pass showing at most 7", "32.Q32.K5432.J32",
     AfterOvercall(Spades, B(2, C), 5, 5, 0), {kP, BiddingPhase::Interference, -1, 8}},
    {"1H (1S), 5 points: pass showing at most 7", "32.Q32.K5432.J32",
     AfterOvercall(Hearts, B(1, S), 5, 5, 0), {kP, BiddingPhase::Interference, -1, 7}},
    {"1H (1S), balanced 12 with a double stopper: 2NT", "AQ2.32.K432.J432",
     AfterOvercall(Hearts, B(1, S), 5, 12, 0), {B(2, NT), BiddingPhase::LaterRounds, 11, 12}},
    {"1H (1S), balanced 14 with a double stopper: 3NT", "AQ2.32.K432.J432",
     AfterOvercall(Hearts, B(1, S), 5, 14, 0), {B(3, NT), BiddingPhase::LaterRounds, 13}},
    {"1H (1S), balanced 9 without a stopper: negative double", "432.32.KQ32.AJ32",
     AfterOvercall(Hearts, B(1, S), 5, 9, 0),
     {kX, BiddingPhase::Interference, 9, 10, {}, {}, "negative double", "negative double"}},
    {"1H (1NT): 9 points double whatever the fit", "32.Q432.K543.J32",
     AfterOvercall(Hearts, B(1, NT), 5, 9, 0), {kX, BiddingPhase::LaterRounds, 9, -1, {}, {}, nullptr, "penalty double"}},
    {"1H (2NT): a fit with 11 points passes", "32.Q432.K543.J32",
     AfterOvercall(Hearts, B(2, NT), 5, 11, 0), {kP}},
    {"1H (2NT): five spades and 15 points bid 3S", "KQJ32.Q2.K543.32",
     AfterOvercall(Hearts, B(2, NT), 5, 15, 1), {B(3, S), BiddingPhase::LaterRounds, 15, -1, {{Spades, 5}}}},
    {"1H (3NT): a 3NT hand passes", "AQ2.K2.AQ43.KJ32", AfterOvercall(Hearts, B(3, NT), 5, 18, 0),
     {kP}},
    // Lebensohl.
    {"weak unbalanced hand bids its suit at the overcall's level: 3H over 3D", "32.KJ9832.32.432",
     OverOneNT(B(3, D), 4, 2, Lebensohl(true)), {B(3, H), BiddingPhase::LaterRounds, -1, 7, {{Hearts, 5}}}},
    {"weak balanced hand passes with Lebensohl", "432.432.Q432.J32",
     OverOneNT(B(2, H), 3, 0, Lebensohl(true)), {kP, BiddingPhase::Interference, -1, 7}},
    {"weak unbalanced hand below the overcall relays 2NT", "32.32.KJ9832.432",
     OverOneNT(B(2, H), 4, 2, Lebensohl(true)),
     {B(2, NT), BiddingPhase::OpenerRebid, -1, -1, {}, {}, "LEBENSOHL", "Lebensohl"}},
    {"2H, four spades, no stopper, game values: 3H cue-bid", "KQ32.32.AJ32.Q32",
     OverOneNT(B(2, H), 12, 0, Lebensohl(true)),
     {B(3, H), BiddingPhase::LaterRounds, 8, -1, {{Spades, 4}}, {{Hearts, 2}}, "LEBENSOHL", "Lebensohl"}},
    {"2H, four spades, no stopper, no Lebensohl: 3H as Stayman", "KQ32.32.AJ32.Q32",
     OverOneNT(B(2, H), 12, 0, Lebensohl(false)),
     {B(3, H), BiddingPhase::LaterRounds, 8, -1, {{Spades, 4}}, {}, nullptr, "cue-bid = Stayman"}},
    {"2D, four hearts, no stopper, no Lebensohl: 3D shows both majors", "K32.KQ32.32.AJ32",
     OverOneNT(B(2, D), 12, 0, Lebensohl(false)),
     {B(3, D), BiddingPhase::LaterRounds, 8, -1, {{Spades, 4}, {Hearts, 4}}}},
    {"2H with a heart stopper and game values: the relay, not 3NT", "Q32.AQ2.KJ32.Q32",
     OverOneNT(B(2, H), 14, 0, Lebensohl(true)), {B(2, NT), BiddingPhase::OpenerRebid}},
    {"four cards in the overcalled suit: penalty double", "Q32.KT92.KJ3.Q32",
     OverOneNT(B(2, H), 12, 0, Lebensohl(true)),
     {kX, BiddingPhase::LaterRounds, 8, -1, {{Hearts, 4}}, {}, nullptr, "penalty double"}},
    {"three-level overcall, single stopper, game values: penalty double", "KQ32.AJ2.K32.K32",
     OverOneNT(B(3, C), 14, 0, Lebensohl(true)), {kX, BiddingPhase::LaterRounds, 10}},
    {"over a 2NT overcall a weak unbalanced hand passes", "32.32.KJ9832.432",
     OverOneNT(B(2, NT), 4, 2, Lebensohl(true)), {kP, BiddingPhase::Interference}},
    {"over a 2NT overcall game values double", "KQ32.AJ2.K32.K32",
     OverOneNT(B(2, NT), 14, 0, Lebensohl(true)), {kX, BiddingPhase::LaterRounds, 10}},
    {"over a four-level overcall a weak hand bids a higher suit", "KJ98732.32.32.32",
     OverOneNT(B(4, H), 5, 2, Lebensohl(true)), {B(4, S), BiddingPhase::LaterRounds, -1, 7}},
    {"opponents' Landy 2C: five diamonds bid 2D", "K32.Q2.AJ832.432",
     [] {
         Spot p = OverOneNT(B(2, C), 10, 1, Lebensohl(true));
         // This replaces the defence list OverOneNT set, so the natural and Cappelletti switches
         // for East-West go back to the default system's values.
         p.theirSwitches = {{"oneNTDefenceLandy", true}, {"oneNTDefenceAstro", false}};
         return p;
     }(),
     {B(2, D), BiddingPhase::LaterRounds, 8, -1, {{Diamonds, 5}}}},
    // Advancing partner's takeout double.
    {"1C X P: weak with five spades and four hearts bids 1H", "J9832.Q432.32.32",
     AdvanceDouble(B(1, C), opening::OneSuit, Clubs), {B(1, H), BiddingPhase::AfterAdvance, -1, 9, {{Hearts, 4}}}},
    {"1S X P: a weak hand with a spade stopper bids 1NT", "A32.432.Q432.J32",
     AdvanceDouble(B(1, S), opening::OneSuit, Spades), {B(1, NT), BiddingPhase::AfterAdvance, 6, 9}},
    {"2H X P: long spades bid 2S", "QJ9832.32.432.32",
     AdvanceDouble(B(2, H), opening::WeakTwo, Hearts), {B(2, S), BiddingPhase::AfterAdvance, -1, -1, {{Spades, 4}}}},
    {"2H X P: long clubs bid 3C", "32.32.432.QJ9832", AdvanceDouble(B(2, H), opening::WeakTwo, Hearts),
     {B(3, C), BiddingPhase::AfterAdvance}},
    {"1C X P: strong without a five-card suit or club stopper cue-bids", "KJ32.AQ32.K32.32",
     AdvanceDouble(B(1, C), opening::OneSuit, Clubs),
     {B(2, C), BiddingPhase::AfterAdvance, 10, -1, {{Spades, 4}, {Hearts, 4}, {Diamonds, 4}},
      {{Clubs, 2}, {Spades, 4}, {Hearts, 4}, {Diamonds, 4}}, nullptr, "cuebid"}},
    // The doubled bid is the response: its suit is the one to bid above.
    {"1C P 1S X P: weak with five hearts bids 2H, not 1H", "32.KJ932.Q43.J32",
     AdvanceDoubledResponse(Clubs, B(1, S), 7, 1), {B(2, H), BiddingPhase::AfterAdvance, -1, 9, {{Hearts, 4}}}},
    {"1C P 1S X P: a spade stopper and 7 points bid 1NT", "K32.J932.Q43.J32",
     AdvanceDoubledResponse(Clubs, B(1, S), 7, 0), {B(1, NT), BiddingPhase::AfterAdvance, 6, 9, {}, {}}},
    // Over a doubled 1NT response there is no 1NT: a suit at the two level or a pass.
    {"1S P 1NT X P: weak with a spade stopper and five hearts bids 2H", "Q32.KJ432.J32.32",
     AdvanceDoubledResponse(Spades, B(1, NT), 7, 1), {B(2, H), BiddingPhase::AfterAdvance, -1, 9, {{Hearts, 4}}}},
    {"1S P 1NT X P: long spades and five diamonds bid 2D", "KJ432.2.QJ432.32",
     AdvanceDoubledResponse(Spades, B(1, NT), 7, 2), {B(2, D), BiddingPhase::AfterAdvance, -1, 9, {{Diamonds, 4}}}},
    {"1S P 1NT X P: long spades and no other five-card suit pass", "KJ432.Q32.J32.32",
     AdvanceDoubledResponse(Spades, B(1, NT), 7, 1), {kP, std::nullopt, 0, 40}},
    {"1D X XX: the longest suit at the cheapest level", "32.KJ982.432.Q32",
     AfterResponse(Diamonds, B(1, D), true, 2, 1), {B(1, H), BiddingPhase::LaterRounds, -1, -1, {{Hearts, 4}}}},
    {"1H X 1S: 10 points, double heart stopper: 2NT", "K32.AQ3.K432.432",
     AfterResponse(Hearts, B(1, S), false, 10, 0), {B(2, NT), BiddingPhase::LaterRounds, 9, 11}},
    {"1H X 3H: the same hand passes", "K32.AQ3.K432.432", AfterResponse(Hearts, B(3, H), false, 10, 0),
     {kP, BiddingPhase::LaterRounds, -1, 5}},
    // No 3NT over 3NT: a pass that shows nothing.
    {"1H X 3NT: 13 points and a double heart stopper pass", "K32.AQ3.KQ32.Q32",
     AfterResponse(Hearts, B(3, NT), false, 13, 0), {kP, BiddingPhase::LaterRounds, 0, 40, {}, {{Spades, 9}}}},
    // Fourth hand after opening and response.
    {"1H P 1NT: balanced 16 doubles", "AQ32.K2.KJ32.Q32", Fourth(Hearts, B(1, NT), 16, 0),
     {kX, BiddingPhase::Interference, 16, -1, {{Spades, 2}}, {{Spades, 4}}, "takeout double", "takeout double"}},
    {"1H P 1NT: unbalanced 16 bids its suit at two", "AKJ32.2.KQ32.Q32",
     Fourth(Hearts, B(1, NT), 16, 2), {B(2, S), BiddingPhase::Interference, 16}},
    {"1D P 1S: 12 points with five hearts bid 2H", "32.KQJ32.32.AJ32", Fourth(Diamonds, B(1, S), 12, 1),
     {B(2, H), BiddingPhase::Interference, 11, -1, {{Hearts, 5}}}},
    {"1D P 1S: five spades and five hearts bid 2H", "KQJ32.AQJ32.32.2",
     Fourth(Diamonds, B(1, S), 12, 2), {B(2, H), BiddingPhase::Interference}},
    {"1D P 1S: balanced 16 with a spade stopper bids 1NT", "AQ2.KJ32.K32.Q32",
     Fourth(Diamonds, B(1, S), 16, 0), {B(1, NT), BiddingPhase::Interference, 16}},
    {"1D P 1S: balanced 16 without a spade stopper doubles", "432.AKJ2.K32.AQ2",
     Fourth(Diamonds, B(1, S), 16, 0), {kX, BiddingPhase::Interference, 16}},
    {"1D P 2C: 13 points pass", "KQJ32.A32.32.Q32", Fourth(Diamonds, B(2, C), 12, 1),
     {kP, BiddingPhase::OpenerRebid, -1, 11}},
    {"1D P 2C: a strong unbalanced hand bids its suit", "KQJ32.A32.32.AK2",
     Fourth(Diamonds, B(2, C), 16, 1), {B(2, S), BiddingPhase::LaterRounds, 12}},
    // Opener's rebid in competition.
    {"1H (1S) P P: no new suit above spades, strong hearts rebid 2H", "3.AKQJ2.K432.432",
     OpenerAgain(B(1, H), B(1, S), West, West, false, 13, 2), {B(2, H), BiddingPhase::LaterRounds, -1, 15}},
    {"1D (X) P P: a strong one-suiter without a major passes", "32.432.AKQJ32.32",
     OpenerAgain(B(1, D), B(1, D), South, West, true, 12, 2), {kP}},
    {"1D (X) P P: a four-card major is bid", "KJ32.32.AKQ32.32",
     OpenerAgain(B(1, D), B(1, D), South, West, true, 12, 2), {B(1, S), BiddingPhase::LaterRounds, -1, 15, {{Spades, 4}}}},
    {"1H (2C) X (P): a one-suited 16 rebids 2H", "3.AKQJ32.K32.432",
     OpenerAgain(B(1, H), B(2, C), West, North, true, 15, 1), {B(2, H), BiddingPhase::LaterRounds, 16, 18}},
    {"1C (1S) P P: 19 points with long clubs jump to 3C", "3.A32.AK2.AKQJ32",
     OpenerAgain(B(1, C), B(1, S), West, West, false, 20, 1), {B(3, C), BiddingPhase::LaterRounds}},
    {"1H (1S) P P: 19 points with long hearts bid 3NT", "3.AKQJ32.AK2.K32",
     OpenerAgain(B(1, H), B(1, S), West, West, false, 20, 1), {B(3, NT), BiddingPhase::LaterRounds, 19}},
    {"three-level interference: pass", "3.AKQJ32.AK2.K32",
     OpenerAgain(B(1, H), B(3, S), West, West, false, 20, 1), {kP}},
    {"1H (2NT): a balanced 2NT rebid is a pass", "AQ2.KQJ32.K2.K32",
     OpenerAgain(B(1, H), B(2, NT), West, West, true, 19, 0), {kP, BiddingPhase::Interference, -1, 40}},
    // Responder after the opening is doubled.
    {"1H X: three hearts and 5 points raise to 2H", "432.Q32.K5432.32", OpeningDoubled(B(1, H), 5, 5, 0),
     {B(2, H), BiddingPhase::AdvanceAfterResponse, 5, 6, {{Hearts, 3}}}},
    {"1H X: three hearts and 7 points jump to 3H", "432.Q32.K5432.32", OpeningDoubled(B(1, H), 5, 7, 0),
     {B(3, H), BiddingPhase::AdvanceAfterResponse, 7, 8}},
    {"1H X: three hearts and 4 points pass", "432.Q32.K5432.32", OpeningDoubled(B(1, H), 5, 4, 0),
     {kP, BiddingPhase::Interference, -1, 11}},
    {"1S X: 10 points and three spades redouble", "Q32.K32.K5432.32", OpeningDoubled(B(1, S), 5, 10, 0),
     {kXX, BiddingPhase::AdvanceAfterResponse, 9, 11, {{Spades, 2}}}},
    {"1H X: 13 points, four hearts and five spades bid 4H", "KQ932.Q432.K2.32",
     OpeningDoubled(B(1, H), 5, 13, 2), {B(4, H), BiddingPhase::AdvanceAfterResponse, 12}},
    {"1H X: 13 points, five spades, no support: 2S", "KQ932.32.K2.Q432", OpeningDoubled(B(1, H), 5, 13, 2),
     {B(2, S), BiddingPhase::AdvanceAfterResponse, 12, -1, {{Spades, 5}}}},
    {"1C X with Roman club: a weak hand passes", "K432.Q432.J432.3",
     [] {
         Spot p = OpeningDoubled(B(1, C), 2, 6, 2);
         // The list is replaced, not extended, so only the Roman club switch changes from the
         // default system, and North is credited with just two clubs.
         p.switches = {{"romanClub", true}};
         return p;
     }(),
     {kP, BiddingPhase::Interference, -1, 40}},
};

// The fixture adds nothing, and each test instance gets one SpotRow as its parameter.
class Competitive : public testing::TestWithParam<SpotRow> {};

TEST_P(Competitive, CallPhaseAndWhatItShows) {
    // A fresh SpotTable per row, so no game state carries from one row to the next.
    SpotTable table;
    table.setUp(GetParam());
    table.check(GetParam());
}

// Each element of kRows becomes one instance of CallPhaseAndWhatItShows.
INSTANTIATE_TEST_SUITE_P(Rows, Competitive, testing::ValuesIn(kRows), QUORV_ROW_NAMES);

// The spot starts as a one-suit opening by East, and the test passes only if choosing South's call
// changes bid.openingType to OneNT after North's 1NT overcall.
TEST(CompetitiveDispatch, PartnersOneNTOvercallMakesTheAuctionANotrumpOne) {
    SpotTable table;
    Spot p =
        Base(BiddingPhase::Interference, East, North, B(1, NT), North, opening::OneSuit, Hearts);
    p.partnerCall = B(1, NT);
    // The row's Expect is left empty and check is not called, so only the two expectations below
    // apply.
    table.setUp({"1NT overcall", "KQ32.K32.432.432", p, {}});
    table.choose();
    EXPECT_EQ(table.g.bid.openingType, opening::OneNT);
    EXPECT_EQ(table.g.bid.guardHits, 0);
}

TEST(CompetitiveDispatch, ResponderDoubleKeepsPhaseTwoForTheNextSeats) {
    // 1H (1S) X: West and then North are dispatched again in phase 2.
    SpotTable table;
    table.setUp(
        {"negative double", "432.32.KQ32.AJ32", AfterOvercall(Hearts, B(1, S), 5, 9, 0), {}});
    // ASSERT stops the test if South does not double, since the phase and declarer checks depend
    // on the double.
    ASSERT_EQ(table.choose(), kX);
    EXPECT_EQ(table.g.bid.phase, BiddingPhase::Interference);
    // The spot had East as declarer, so this shows that the engine moves the declarer seat to
    // South after South's double.
    EXPECT_EQ(table.g.declarerSeat, South);
}

}  // namespace
}  // namespace quorv::test

// Every explanation the engine gives, with its help key, in one table.
#pragma once

namespace quorv {

struct EngineContext;

enum class Explain : int {
    TakeoutDouble,
    StrongTwoClubs,
    CrodoTwoClubs,
    FlanneryTwoDiamonds,
    RomanClub,
    RomanTwoDiamonds,
    GamblingThreeNT,
    Preempt,
    WeakTwo,
    // Competitive bidding.
    Michaels,
    UnusualTwoNT,
    WeakJumpOvercall,
    IntermediateJumpOvercall,
    StrongJumpOvercall,
    Astro,
    Landy,
    Cappelletti,
    ConventionalAdvance,
    PenaltyDouble,
    NegativeDouble,
    CueBid,
    InvertedMinors,
    Lebensohl,
    CueBidStayman,
    // Constructive bidding.
    InvertedMinorsWeak,
    InvertedMinorsStrong,
    ForcingOneNT,
    Jacoby2NT,
    Splinter,
    TwoOverOneGameForcing,
    Reverse,
    // Reading the human's and GIB's calls.
    ReadFirstRoundCue,
    ReadSecondRoundCue,
    ReadStrongTwo,
    ReadPreempt,
    ReadRomanKeyCard,
    ReadBlackwood,
    ReadGerber,
    ReadJacoby2NT,
    ReadSplinter,
    ReadStayman,
    ReadStaymanNoKey,
    ReadMinorStayman,
    ReadMinorTransfer,
    ReadJacoby,
    ReadTexas,
    ReadSlamInvitation,
    ReadPositive,
    ReadNegative,
    ReadStaymanAnswer,
    ReadMichaels,
    ReadOpponentsCue,
    ReadUnusual2NT,
    ReadAstro,
    ReadAstroAdvance,
    ReadLebensohl,
    // Slam bidding.
    BlackwoodAskKings,
    BlackwoodAskAces,
    GerberAskKings,
    GerberAskAces,
    SignOff,
    BlackwoodKingAsk,
    GerberKingAsk,
    GrandSlamForce,
    QueenRelay,
    QueenRelaySmallSlam,
    Dopi,
    //
    // Slam-level bids, penalty doubles and the strong rebid.
    //
    // Notrump openings.
    NtMinorTransfer,
    NtJacoby,
    NtQuantitative,
    NtQuantitativeOver2NT,
    NtTexas,
    NtTexasOver2NT,
    NtMinorStayman,
    NtStayman,
    NtStaymanOver2NT,
    NtAnswerMinorTransfer,
    NtRelay,
    NtAnswerStayman,
    NtAnswerStaymanOver2NT,
    //
    // Strong and artificial openings.
    CrodoNoAceFewPoints,
    CrodoNoAceSomePoints,
    CrodoTwoAcesSameColour,
    CrodoTwoAcesSameRank,
    CrodoTwoAcesDifferent,
    CrodoFourAces,
    //
    // Weak and preemptive openings.
    WeakTwoPositive,
    GamblingSlamInvitation,
    RomanShortness,
    FlanneryRelayAnswer,
    StrongTwoClubsStayman,
    //
    kCount
};

struct Explanation {
    const char* italian;
    const char* french;
    const char* english;
    const char* helpKey;  // nullptr: the help key stays as it is
};

const Explanation& ExplanationOf(Explain id);

// SetComment with the triple and, when the entry has one, the help key.
void GiveExplanation(EngineContext& s, Explain id);

}  // namespace quorv

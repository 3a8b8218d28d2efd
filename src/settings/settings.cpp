#include "settings/settings.h"

namespace quorv {

namespace {
constexpr bool T = true, F = false;

// Sets 0, 1, 2 of each switch, in ConventionSet order.
constexpr std::array<std::array<bool, 3>, conv::kCount> kDefaultSwitches{{
    {T, T, T},  // interference
    {F, T, T},  // longestSuitFirst
    {F, F, T},  // fiveCardMajors
    {T, T, T},  // preempts
    {T, T, T},  // texasTransfers
    {T, T, T},  // jacobyTransfers
    {F, T, T},  // cuebids
    {F, F, F},  // aggressiveBidding
    {F, F, F},  // twoBidsNatural
    {F, F, F},  // twoClubsCrodo
    {T, F, F},  // twoDiamondsRoman
    {F, F, T},  // twoClubsStrong
    {F, T, F},  // twoDiamondsFlannery
    {F, T, T},  // gerber
    {F, T, T},  // jacoby2NT
    {F, T, T},  // michaelsCuebids
    {F, T, T},  // gambling3NT
    {F, F, F},  // forcingTwoOverOne
    {F, F, F},  // forcingOneNT
    {F, T, T},  // dopi
    {F, T, F},  // oneNT12to14
    {F, F, F},  // oneNT13to15
    {F, F, T},  // oneNT15to17
    {T, F, F},  // oneNT16to18
    {F, T, T},  // staymanBasic
    {F, F, F},  // lebensohl
    {F, T, T},  // splinters
    {F, F, F},  // staymanForcing
    {F, T, F},  // variableOneNT
    {F, T, T},  // grandSlamForce
    {F, T, T},  // unusual2NT
    {F, T, T},  // quantitative4NT
    {F, T, T},  // minorSuitStayman
    {F, T, F},  // minorSuitTransfer
    {F, F, F},  // oneNTDefenceNatural
    {T, F, F},  // oneNTDefenceAstro
    {F, T, F},  // oneNTDefenceLandy
    {F, F, T},  // oneNTDefenceCappelletti
    {F, T, F},  // blackwood
    {T, F, T},  // romanKeyCard
    {F, T, T},  // twoNT20to21
    {T, F, F},  // twoNT21to22
    {F, F, F},  // twoNT20to22
    {F, T, T},  // invertedMinors
    {T, F, F},  // romanClub
    {F, F, T},  // jumpOvercallWeak
    {F, T, F},  // jumpOvercallIntermediate
    {T, F, F},  // jumpOvercallStrong
}};

std::array<ConventionSet, 3> MakeDefaultSets() {
    std::array<ConventionSet, 3> sets{};
    for (int k = 0; k < conv::kCount; ++k)
        for (int set = 0; set < 3; ++set) sets[set][k] = kDefaultSwitches[k][set];
    return sets;
}
}  // namespace

const std::array<ConventionSet, 3>& DefaultConventionSets() {
    static const std::array<ConventionSet, 3> sets = MakeDefaultSets();
    return sets;
}

Settings DefaultSettings(const std::string& programFolder) {
    Settings s;
    s.pbnFolder = programFolder;
    return s;
}

}  // namespace quorv

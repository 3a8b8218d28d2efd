// The one list of the convention switches of a bidding system. The settings
// (conv::Switch, the file and the dialog) and the bidding engine's switches
// (ConventionFlags) are both built from it.
#pragma once

#include <array>

namespace quorv {

// The 48 switches in the settings-file order: the file and the dialog store
// them by position, so the order must not change. longestSuitFirst is as the
// engine reads it (the dialog shows it inverted); staymanBasic is true for
// basic, false for extended.
// clang-format off
#define QUORV_CONVENTION_SWITCHES(X)                                                       \
    X(interference) X(longestSuitFirst) X(fiveCardMajors) X(preempts) X(texasTransfers)    \
    X(jacobyTransfers) X(cuebids) X(aggressiveBidding) X(twoBidsNatural) X(twoClubsCrodo)  \
    X(twoDiamondsRoman) X(twoClubsStrong) X(twoDiamondsFlannery) X(gerber) X(jacoby2NT)    \
    X(michaelsCuebids) X(gambling3NT) X(forcingTwoOverOne) X(forcingOneNT) X(dopi)         \
    X(oneNT12to14) X(oneNT13to15) X(oneNT15to17) X(oneNT16to18) X(staymanBasic)            \
    X(lebensohl) X(splinters) X(staymanForcing) X(variableOneNT) X(grandSlamForce)         \
    X(unusual2NT) X(quantitative4NT) X(minorSuitStayman) X(minorSuitTransfer)              \
    X(oneNTDefenceNatural) X(oneNTDefenceAstro) X(oneNTDefenceLandy)                       \
    X(oneNTDefenceCappelletti) X(blackwood) X(romanKeyCard) X(twoNT20to21) X(twoNT21to22)  \
    X(twoNT20to22) X(invertedMinors) X(romanClub) X(jumpOvercallWeak)                      \
    X(jumpOvercallIntermediate) X(jumpOvercallStrong)
// clang-format on

// Names of the switches of a ConventionSet: set[conv::twoDiamondsRoman].
namespace conv {
// clang-format off
enum Switch : int {
#define QUORV_ENUM_SWITCH(name) name,
    QUORV_CONVENTION_SWITCHES(QUORV_ENUM_SWITCH)
#undef QUORV_ENUM_SWITCH
    kCount  // the number of switches
};
// clang-format on
// The settings file holds 48 lines per set.
static_assert(kCount == 48);
}  // namespace conv

// The switches of one bidding system, indexed by conv::Switch.
using ConventionSet = std::array<bool, conv::kCount>;

}  // namespace quorv

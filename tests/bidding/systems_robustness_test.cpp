#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robustness_support.h"
#include "support/fake_view.h"

namespace quorv::test {
namespace {

struct UserSystem {
    std::string name;
    ConventionSet set;
};

// Each default system with one group of switches changed at a time: every
// two-level opening, every 1NT range with and without the variable 1NT, every
// 2NT range, and the Roman club, canapé, minor-suit transfers and Gambling 3NT
// turned over.
std::vector<UserSystem> UserSystems() {
    std::vector<UserSystem> out;
    const auto& defaults = DefaultConventionSets();
    for (int k = 0; k < 3; ++k) {
        const ConventionSet& base = defaults[k];
        const std::string prefix = "system " + std::to_string(k) + ": ";
        auto only = [&](conv::Switch first, conv::Switch last, conv::Switch on) {
            ConventionSet c = base;
            for (int i = first; i <= last; ++i) c[i] = i == on;
            return c;
        };
        for (int on = conv::twoBidsNatural; on <= conv::twoDiamondsFlannery; ++on)
            out.push_back({prefix + "two-level opening " + std::to_string(on),
                           only(conv::twoBidsNatural, conv::twoDiamondsFlannery,
                                static_cast<conv::Switch>(on))});
        for (int on = conv::oneNT12to14; on <= conv::oneNT16to18; ++on) {
            for (bool variable : {false, true}) {
                ConventionSet c =
                    only(conv::oneNT12to14, conv::oneNT16to18, static_cast<conv::Switch>(on));
                c[conv::variableOneNT] = variable;
                out.push_back({prefix + "1NT range " + std::to_string(on) +
                                   (variable ? " variable" : " fixed"),
                               c});
            }
        }
        for (int on = conv::twoNT20to21; on <= conv::twoNT20to22; ++on)
            out.push_back(
                {prefix + "2NT range " + std::to_string(on),
                 only(conv::twoNT20to21, conv::twoNT20to22, static_cast<conv::Switch>(on))});
        for (conv::Switch flip : {conv::romanClub, conv::longestSuitFirst, conv::minorSuitTransfer,
                                  conv::gambling3NT}) {
            ConventionSet c = base;
            c[flip] = !c[flip];
            out.push_back({prefix + "switch " + std::to_string(flip) + " turned over", c});
        }
    }
    return out;
}

// Deals from `first` on with a hand of at most four losers, `count` of them.
std::vector<int> StrongHandDeals(Session& s, int first, int count) {
    DeckDrawer drawer(s.randomTable);
    std::vector<int> out;
    for (int n = first; static_cast<int>(out.size()) < count && n < first + 100 * count; ++n) {
        LayOutDeal(s, drawer, n, 0, 0);
        for (Seat seat = 0; seat < 4; ++seat) {
            if (s.game.eval[seat].losers <= 4) {
                out.push_back(n);
                break;
            }
        }
    }
    return out;
}

// Both sides bid with the user system in the place of its default.
std::string RunUserSystem(Session& s, const UserSystem& u, int system,
                          const std::vector<int>& deals) {
    s.settings.systems = DefaultConventionSets();
    s.settings.systems[system] = u.set;
    DeckDrawer drawer(s.randomTable);
    for (int n : deals) {
        LayOutDeal(s, drawer, n, system, system);
        AuctionCheck a = RunCheckedAuction(s, n, system, system);
        if (!a.failure.empty()) return u.name + ": " + a.failure;
    }
    return "";
}

// QUORV_SYSTEM_DEALS=N runs N ordinary and N strong-hand deals per user system.
TEST(SystemsRobustness, EveryUserSystemBidsLegallyOnOrdinaryAndStrongDeals) {
    TestSession ts;
    const int size = DealsToRun(100, "QUORV_SYSTEM_DEALS");
    std::vector<int> ordinary;
    for (int n = 1; n <= size; ++n) ordinary.push_back(n);
    const std::vector<int> strong = StrongHandDeals(ts.s, 1, size);
    ASSERT_EQ(static_cast<int>(strong.size()), size);
    const auto systems = UserSystems();
    for (size_t i = 0; i < systems.size(); ++i) {
        const int system = static_cast<int>(i / 20);
        // Each user system starts its slice at its own place so they see different deals.
        std::vector<int> deals;
        for (int n : ordinary) deals.push_back(n + static_cast<int>(i) * size);
        deals.insert(deals.end(), strong.begin(), strong.end());
        const std::string failure = RunUserSystem(ts.s, systems[i], system, deals);
        ASSERT_EQ(failure, "");
    }
}

}  // namespace
}  // namespace quorv::test

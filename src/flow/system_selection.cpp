/*
 * Chooses the convention set each side bids with; a setting of 3 means a set drawn for each table.
 */
#include "flow/system_selection.h"

#include <string>

#include "flow/session.h"
#include "model/numbers.h"
#include "model/version.h"

namespace quorv {

void DrawRandomSystems(Session& s) {
    // A draw of 0.7 gives 2.1, which is truncated to 2.
    s.game.randomSystemWe = static_cast<int>(Int(s.rng.next() * 3.0));
    s.game.randomSystemThey = static_cast<int>(Int(s.rng.next() * 3.0));
}

void ApplyBiddingSystem(Session& s) {
    Game& g = s.game;
    const Settings& st = s.settings;
    // Without a human seat, seat 0 and its partner count as our side.
    const Seat human = g.humanSeatPlusOne > 0 ? g.humanSeat() : 0;
    const bool ourSide = g.currentSeat == human || PartnerOf(g.currentSeat) == human;
    const int weSet = st.systemWeA == 3 ? g.randomSystemWe : st.systemWeA;
    const int theySet = st.systemTheyA == 3 ? g.randomSystemThey : st.systemTheyA;
    const int own = ourSide ? weSet : theySet;
    const int opponents = ourSide ? theySet : weSet;
    const bool ownRandom = (ourSide ? st.systemWeA : st.systemTheyA) == 3;

    if (ownRandom && g.callCount < 2 && !st.hideMessages) {
        const bool it = s.language() == Language::Italian;
        // Only Italian has its own text; every other language gets the English one.
        std::string text = ourSide ? (it ? "Noi usiamo il sistema " : "We are using system ")
                                   : (it ? "Loro usano il sistema " : "They are using system ");
        // The number shown counts down from the set: set 0 is announced as system 3, set 2 as
        // system 1.
        s.ui().message(text + std::to_string(3 - own), ProductTitle());
    }

    g.bid.active.assign(st.systems[own], st.systems[opponents]);
}

}  // namespace quorv

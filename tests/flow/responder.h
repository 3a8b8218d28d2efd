// Answers the waits of the game flow from a script: the bidding box, the Step
// and Takeback waits and the human's card, each when it is shown.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "flow/bidding_box.h"
#include "support/fake_view.h"
#include "table/table_model.h"

namespace quorv::test {

struct Responder {
    Session& s;
    FakeView& view;
    std::deque<std::function<void()>> boxActions;    // run when the bidding box waits
    std::deque<std::function<void()>> stepActions;   // run when Step waits (default: Step)
    std::deque<std::function<void()>> otherActions;  // run at a wait without box or Step
    std::vector<BiddingBoxModel> boxSeen;            // the box as each wait showed it
    std::vector<bool> takebackOffered;               // per Step wait
    int steps = 0;

    Responder(Session& session, FakeView& v) : s(session), view(v) { arm(); }

    void arm() {
        // Armed again first, so a wait nested inside an action is answered too.
        view.script.push_back([this] {
            arm();
            tick();
        });
    }

    void tick() {
        if (!s.run.waitingForUser) return;
        if (s.biddingBox.visible) {
            boxSeen.push_back(s.biddingBox);
            if (boxActions.empty()) {
                ADD_FAILURE() << "the bidding box waits with nothing scripted";
                PressPass(s);
                return;
            }
            auto a = std::move(boxActions.front());
            boxActions.pop_front();
            a();
        } else if (s.table.playButtons[BtnStep].visible) {
            ++steps;
            takebackOffered.push_back(s.table.playButtons[BtnTakeback].visible);
            if (stepActions.empty()) {
                PressStep(s);
                return;
            }
            auto a = std::move(stepActions.front());
            stepActions.pop_front();
            a();
        } else if (!otherActions.empty()) {
            auto a = std::move(otherActions.front());
            otherActions.pop_front();
            a();
        }
    }

    void bid(int level, StrainCode strain) {
        boxActions.push_back(
            [this, level, strain] { PressBidButton(s, ButtonOfBid(Call::Bid(level, strain))); });
    }
    void pass() {
        boxActions.push_back([this] { PressPass(s); });
    }
    void dbl() {
        boxActions.push_back([this] { PressDouble(s); });
    }
    void redbl() {
        boxActions.push_back([this] { PressRedouble(s); });
    }
    void hint() {
        boxActions.push_back([this] { PressBidHint(s); });
    }
    void allPass() {
        boxActions.push_back([this] { PressAllPass(s); });
    }
};

}  // namespace quorv::test

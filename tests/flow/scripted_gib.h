// GIB played by a test over the console interface, and a view whose pump
// delivers its output, for the flow tests of the GIB link.
#pragma once

#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/gib_console.h"
#include "flow/session.h"
#include "support/fake_view.h"
#include "table/table_model.h"

namespace quorv::test {

// A view whose every dispatch also delivers the console's next piece of output.
struct GibView : FakeView {
    std::function<void()> onDispatch;
    std::vector<std::string> statuses;  // status panel 1 as it changed
    Session* s = nullptr;
    void dispatchPending(double maxWait) override {
        FakeView::dispatchPending(maxWait);
        if (onDispatch) onDispatch();
    }
    void tableChanged() override {
        if (s && (statuses.empty() || statuses.back() != s->table.status[PanelAnnouncement]))
            statuses.push_back(s->table.status[PanelAnnouncement]);
    }
};

// GIB played by the test: it prompts when started and answers the argument
// line with what `answer` makes of the session at that moment.
struct ScriptedGib : GibConsole {
    Session& s;
    std::deque<std::string> pending;
    std::vector<std::string> lines;
    std::vector<std::string> requests;  // the request file at each argument line
    int starts = 0, stops = 0;
    bool running = false;
    std::function<std::string(Session&)> answer;

    explicit ScriptedGib(Session& session) : s(session) {}
    void setProgram(const std::filesystem::path&, const std::filesystem::path&) override {}
    int start() override {
        if (running) return 1;
        ++starts;
        running = true;
        pending = {"Enter argument line\r\n"};
        return 0;
    }
    void stop() override {
        if (running) ++stops;
        running = false;
        pending.clear();
    }
    void sendLine(const std::string& line) override {
        lines.push_back(line);
        if (line.rfind("-c ", 0) != 0) return;
        std::ifstream in(s.paths.gibInput(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        requests.push_back(text.str());
        if (answer) pending.push_back(answer(s));
    }
    int lastError() const override { return 0; }
    void deliver() {
        if (pending.empty() || !onOutput) return;
        std::string piece = std::move(pending.front());
        pending.pop_front();
        onOutput(piece);
    }
};

// The first card currentSeat may play: a card of the suit led when it has one.
inline std::string FirstLegalCard(Session& s) {
    const Game& g = s.game;
    const Seat seat = g.currentSeat;
    const TrickRecord& t = g.trickRecords[g.trickNumber - 1];
    for (int pass = 0; pass < 2; ++pass)
        for (SuitIndex x = 0; x < 4; ++x) {
            if (pass == 0 && (t.position == 0 || x != t.suitLed)) continue;
            const MaybeRank r = g.handsInPlay[seat][x][0];
            if (r.has())
                return std::string("I play ") + "SHDC"[x] + "AKQJT98765432"[r.value()] + "\r\n";
        }
    return "I play ??\r\n";
}

// True for a card request (its auction lines carry the shown ranges).
inline bool IsCardRequest(const std::string& request) {
    return request.find('(') != std::string::npos;
}

}  // namespace quorv::test

// A table where every call is made by the human or GIB: each call is read by
// InterpretCall and then booked as the auction loop books it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bidding/bidding_fixture.h"
#include "competitive/interpret.h"

namespace quorv::test {

// "1S", "2NT", "P", "X", "XX".
inline Call ParseCall(std::string_view t) {
    if (t == "P") return Call::Pass();
    if (t == "X") return Call::Double();
    if (t == "XX") return Call::Redouble();
    const int level = t[0] - '0';
    const std::string_view strains = "NSHDC";
    return Call::Bid(level, static_cast<StrainCode>(strains.find(t[1])));
}

inline std::vector<Call> ParseAuction(std::string_view text) {
    std::vector<Call> calls;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) calls.push_back(ParseCall(word));
    return calls;
}

using Switches = std::vector<std::pair<const char*, bool>>;

struct ReadingTable : BiddingTable {
    explicit ReadingTable(Seat dealer = North, const Switches& switches = {})
        : BiddingTable("", dealer) {
        for (const auto& [name, on] : switches) {
            setSwitch(0, name, on);
            setSwitch(1, name, on);
        }
    }

    // The call is read for the seat to call, then booked; a pass after the
    // seat's own pass is coded as the auction loop codes it.
    void read(Call c) {
        prepare();
        if (c.isPass() && g.lastCallBySeat[g.currentSeat] == Call::Pass()) c = Call::RepeatedPass();
        g.lastCallBySeat[g.currentSeat] = c;
        g.callWasBid = c.isBid();
        InterpretCall(s);
        book();
    }
    // Reads every call; returns the seat of the last one.
    Seat readAll(std::string_view auction) {
        Seat last = NoSeat;
        for (Call c : ParseAuction(auction)) {
            last = g.currentSeat;
            read(c);
        }
        return last;
    }
    const BiddingThresholds& t() const { return g.bid.thresholds; }
};

// A row of a reading table: switches for both sides, the auction from North,
// and the checks on the game after its last call (made by `last`).
struct ReadCase {
    const char* name;
    Switches switches;
    const char* auction;
    std::function<void(const Game& g, Seat last)> check;
};

inline void RunReadCases(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingTable table(North, c.switches);
        const Seat last = table.readAll(c.auction);
        c.check(table.g, last);
    }
}

}  // namespace quorv::test

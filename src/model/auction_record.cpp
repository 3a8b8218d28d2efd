/*
 * Stores each call in the game's auction array, then reads the contract and the declarer back from
 * the stored codes rather than from the words.
 */
#include "model/auction_record.h"

#include "model/game.h"
#include "model/words.h"

namespace quorv {

Call PassFor(const Game& g, Seat seat) {
    // A seat whose last call was a plain pass gets the repeated-pass code.
    return g.lastCallBySeat[seat] == Call::Pass() ? Call::RepeatedPass() : Call::Pass();
}

void RecordCall(Game& g, Language lang, int n) {
    if (n < 1 || n > kMaxCalls) return;
    if (g.currentSeat < 0 || g.currentSeat > 3) return;
    Call c = g.lastCallBySeat[g.currentSeat];
    // A negative strain marks a seat with no call yet.
    if (c.strain < 0) return;
    const Words& w = WordsFor(lang);
    AuctionEntry& e = g.auction[n - 1];
    e.seat = g.currentSeat;
    e.strain = c.strain;
    e.levelCode = c.level;
    if (c.strain <= 4) {
        e.level = LevelOfCode(c.level);
        e.callText = w.callWords[c.strain];
    } else {
        e.level = 0;
        // Passes, doubles and redoubles share strain 5. The word index is 5 for a pass and 5 plus
        // the level code for a double or redouble.
        int word = (c.level == CodeDouble || c.level == CodeRedouble) ? 5 + c.level : 5;
        e.callText = w.callWords[word];
    }
}

namespace {

std::string ContractOfBids(const Game& g) {
    static constexpr const char* kLetters[5] = {"NT", "S", "H", "D", "C"};
    std::string result;
    for (const AuctionEntry& e : g.auction) {
        if (e.vacant()) break;
        Call c = e.call();
        if (c.isBid()) {
            // Each bid replaces the result, and each double or redouble after it adds an X: 1S, X,
            // XX gives "1SXX".
            result = std::to_string(c.bidLevel()) + kLetters[c.strain];
        } else if (c.isDouble() || c.isRedouble()) {
            result += 'X';
        }
    }
    return result;
}

}  // namespace

std::string AuctionContractString(const Game& g) {
    std::string result = ContractOfBids(g);
    return result.empty() ? g.contractText : result;
}

std::string RecordedContract(const Game& g) {
    std::string result = ContractOfBids(g);
    // Four calls and none of them a bid: passed out.
    if (result.empty() && !g.auction[3].vacant()) return "Pass";
    return result;
}

Seat RecordedDeclarer(const Game& g) {
    const AuctionEntry* last = nullptr;
    for (const AuctionEntry& e : g.auction) {
        if (e.vacant()) break;
        if (e.call().isBid()) last = &e;
    }
    if (!last) return NoSeat;
    for (const AuctionEntry& e : g.auction)
        if (e.call().isBid() && e.strain == last->strain &&
            (e.seat == last->seat || e.seat == PartnerOf(last->seat)))
            return e.seat;
    return last->seat;
}

}  // namespace quorv

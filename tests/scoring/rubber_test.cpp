#include "scoring/rubber.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/game.h"
#include "scoring/score_book.h"
#include "scoring/score_deal.h"

using namespace quorv;

namespace {

// The vulnerability a deal is played at, as a PBN Vulnerable value names it.
enum class Vul { None, NS, EW, All };

std::array<bool, 4> NotVulnerable(Vul v) {
    const bool ns = v == Vul::NS || v == Vul::All, ew = v == Vul::EW || v == Vul::All;
    return {!ns, !ew, !ns, !ew};
}

// One deal of a rubber: the contract made or not, at the vulnerability given.
struct Played {
    Vul at;
    Seat declarer;
    int level;
    StrainCode strain;
    int tricks;
    int dbl = 0;
};

struct RubberBook {
    ScoreBook b;
    Game g;

    // Scores one deal as the rubber branch does; the text of its summary's top.
    DealScore Score(const Played& p) {
        g.seatNotVulnerable = NotVulnerable(p.at);
        g.contract = Call::Bid(p.level, p.strain);
        g.contractStrain = p.strain;
        g.doubled = p.dbl >= 1;
        g.redoubled = p.dbl == 2;
        g.declarerSeat = p.declarer;
        g.tricksNS = IsNorthSouth(p.declarer) ? p.tricks : 13 - p.tricks;
        g.tricksEW = 13 - g.tricksNS;
        for (auto& box : b.summary.text) box.clear();
        DealScore d = ScoreContract(g, Language::English, true);
        AddToRubber(b, g, Language::English, d);
        return d;
    }
    // The tail of the summary's top: what the deal did to the rubber.
    std::string Outcome() const {
        const std::string& top = b.summary.text[4];
        const size_t below = top.find("below the line\r\n");
        return below == std::string::npos ? top : top.substr(below + 16);
    }
    // The sides' vulnerability words in the summary's columns.
    std::pair<std::string, std::string> Columns() const {
        auto word = [](const std::string& box) {
            const size_t a = box.find("\r\n") + 2;
            return box.substr(a, box.find("\r\n", a) - a);
        };
        return {word(b.summary.text[0]), word(b.summary.text[1])};
    }
};

constexpr const char* kNotVul = "not vulnrbl";
constexpr const char* kVul = "vulnerable";

}  // namespace

// Which side has a game is the rubber's; the deal's own vulnerability (a game
// from a file, an edited deal) neither gives nor takes one away.
TEST(RubberScoring, GamesGoByTheRubberNotByTheDealsVulnerability) {
    struct Case {
        const char* name;
        std::vector<Played> before;  // deals that set the rubber up
        Played deal;
        const char* outcome;
        int rubberBonus;
        std::pair<std::string, std::string> after;  // the summary's N-S and E-W words
    };
    const Played nsGame{Vul::None, South, 4, 1, 10};
    const Played ewGame{Vul::None, East, 4, 2, 10};
    const Case cases[] = {
        {"a deal at All gives North-South no game",
         {},
         {Vul::All, North, 4, 1, 10},
         "game !\r\nnext game: vulnerable NS\r\n",
         0,
         {kVul, kNotVul}},
        {"a deal at None takes North-South's game away from no one",
         {nsGame},
         {Vul::None, North, 4, 1, 10},
         "rubber !\r\n700 points awarded to NS\r\nnext game: vulnerable None\r\n",
         700,
         {kNotVul, kNotVul}},
        {"a deal at NS with East-West's game: the next game is at All",
         {ewGame},
         {Vul::NS, South, 3, 0, 9},
         "game !\r\nnext game: vulnerable All\r\n",
         0,
         {kVul, kVul}},
        {"a deal at EW while both have a game: North-South's rubber is worth 500",
         {nsGame, ewGame},
         {Vul::EW, North, 5, 3, 11},
         "rubber !\r\n500 points awarded to NS\r\nnext game: vulnerable None\r\n",
         500,
         {kNotVul, kNotVul}},
        {"a part score at All leaves the rubber as it was",
         {nsGame},
         {Vul::All, West, 2, 2, 8},
         "",
         0,
         {kVul, kNotVul}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RubberBook r;
        for (const Played& p : c.before) r.Score(p);
        const DealScore d = r.Score(c.deal);
        EXPECT_EQ(r.Outcome(), c.outcome);
        EXPECT_EQ(d.dealScore - d.trickPoints - d.bonusPoints, c.rubberBonus);
        EXPECT_EQ(r.Columns(), c.after);
        EXPECT_EQ(r.g.seatNotVulnerable, NotVulnerable(c.deal.at))
            << "the deal keeps the vulnerability it was played at";
    }
}

// The contract's own points are those of the vulnerability the deal was
// played at: doubled overtricks at All are worth 200 each, at None 100.
TEST(RubberScoring, TheDealIsScoredAtItsOwnVulnerability) {
    for (const auto& [at, bonus] : {std::pair{Vul::All, 650}, std::pair{Vul::None, 350}}) {
        RubberBook r;
        const DealScore d = r.Score({at, North, 4, 1, 13, 1});
        EXPECT_EQ(d.bonusPoints, bonus);
        EXPECT_EQ(r.Outcome(), "game !\r\nnext game: vulnerable NS\r\n")
            << "the rubber had no game, whatever the deal was played at";
        EXPECT_EQ(r.g.seatNotVulnerable, NotVulnerable(at));
    }
}

// A new deal of the rubber takes the rubber's vulnerability; Reset score keeps it.
TEST(RubberScoring, ANewDealTakesTheRubbersVulnerability) {
    RubberBook r;
    r.Score({Vul::None, East, 3, 0, 9});  // East-West game
    r.Score({Vul::All, North, 1, 4, 7});  // a part score at the file's All
    DealAtRubberVulnerability(r.g, r.b.rubber);
    EXPECT_EQ(r.g.seatNotVulnerable, NotVulnerable(Vul::EW));

    ResetScoreBook(r.b, r.g);
    EXPECT_EQ(r.b.rubber.aboveEW, 0);
    FillRubberSummary(r.b.summary, r.b.rubber, r.g, Language::English);
    EXPECT_EQ(r.Columns(), (std::pair<std::string, std::string>{kNotVul, kVul}))
        << "the reset leaves the games";
    r.g.seatNotVulnerable = NotVulnerable(Vul::None);
    DealAtRubberVulnerability(r.g, r.b.rubber);
    EXPECT_EQ(r.g.seatNotVulnerable, NotVulnerable(Vul::EW));

    r.Score({Vul::None, West, 4, 2, 10});  // East-West's second game: the rubber
    DealAtRubberVulnerability(r.g, r.b.rubber);
    EXPECT_EQ(r.g.seatNotVulnerable, NotVulnerable(Vul::None));
}

/*
 * Checks how the auction record turns calls into entries and reads contracts back from them, and
 * how a finished contract is announced by message box or by speech. Record drives RecordCall the
 * way a loop would: it sets the caller's seat and last call, bumps the call count and passes that
 * count as a one-based entry number. Each test's entries therefore line up with its call list,
 * starting from North. The announcement tests fill in the game's contract, doubling and declarer
 * by hand. They then read the fake view's messages, spoken words and closed windows, and the table
 * caption. PassFor is checked last, apart from the record.
 */
#include "model/auction_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "flow/contract_announcement.h"
#include "flow/session.h"
#include "support/fake_view.h"
#include "table/table_model.h"

using namespace quorv;
using quorv::test::TestSession;

namespace {

// Records the calls in turn from North, as the auction loop does.
void Record(Session& s, const std::vector<Call>& calls) {
    Seat seat = North;
    for (const Call& c : calls) {
        s.game.currentSeat = seat;
        s.game.lastCallBySeat[seat] = c;
        ++s.game.callCount;
        // The count goes up before the call is recorded, so the first call fills entry 1, which
        // lands at index 0 of auction.
        RecordCall(s.game, s.language(), s.game.callCount);
        seat = NextSeat(seat);
    }
}

TEST(RecordCall, WritesTheCodesAndTheWordOfTheLanguage) {
    TestSession t;
    t.s.settings.language = Language::French;
    // Five calls wrap round the table, so the fifth call, the repeated pass, is North's again.
    Record(t.s, {Call::Bid(2, StrainOfSuit(Hearts)), Call::Double(), Call::Redouble(), Call::Pass(),
                 Call::RepeatedPass()});
    const auto& a = t.s.game.auction;
    EXPECT_EQ(a[0].seat, North);
    EXPECT_EQ(a[0].level, 2);
    EXPECT_EQ(a[0].strain, StrainOfSuit(Hearts));
    EXPECT_EQ(a[0].levelCode, 5);
    EXPECT_EQ(a[0].callText, "coeur");
    EXPECT_EQ(a[1].callText, "contre");
    EXPECT_EQ(a[1].call(), Call::Double());
    EXPECT_EQ(a[2].callText, "surcontre");
    EXPECT_EQ(a[3].callText, "passe");
    // A pass after the seat's own pass reads as an ordinary pass.
    EXPECT_EQ(a[4].callText, "passe");
    EXPECT_TRUE(a[4].call().isPass());
    EXPECT_EQ(a[4].seat, North);
    // Entries past the last recorded call stay vacant.
    EXPECT_TRUE(a[5].vacant());
}

TEST(RecordCall, NoCallOrAnEntryOutOfRangeRecordsNothing) {
    TestSession t;
    t.s.game.currentSeat = East;
    RecordCall(t.s.game, t.s.language(), 1);  // East has no call yet
    t.s.game.lastCallBySeat[East] = Call::Pass();
    // Entries run from 1 to kMaxCalls. Entry 0 and entry kMaxCalls + 1 are refused even though
    // East now has a call.
    RecordCall(t.s.game, t.s.language(), 0);
    RecordCall(t.s.game, t.s.language(), kMaxCalls + 1);
    for (const auto& e : t.s.game.auction) EXPECT_TRUE(e.vacant());
    // The top entry is accepted and written at index kMaxCalls - 1, so the bound is inclusive.
    RecordCall(t.s.game, t.s.language(), kMaxCalls);
    EXPECT_EQ(t.s.game.auction[kMaxCalls - 1].seat, East);
}

struct ContractCase {
    std::vector<Call> calls;
    const char* expected;
};

class ContractString : public ::testing::TestWithParam<ContractCase> {};

TEST_P(ContractString, ReadsTheContractFromTheRecord) {
    TestSession t;
    // contractText matches none of the bidding cases, so every bid result here must come from the
    // recorded calls.
    t.s.game.contractText = "Pass";
    Record(t.s, GetParam().calls);
    EXPECT_EQ(AuctionContractString(t.s.game), GetParam().expected);
}

const Call P = Call::Pass(), X = Call::Double(), XX = Call::Redouble();
const Call S1 = Call::Bid(1, StrainOfSuit(Spades)), H2 = Call::Bid(2, StrainOfSuit(Hearts)),
           NT3 = Call::Bid(3, StrainNotrump), C7 = Call::Bid(7, StrainOfSuit(Clubs)),
           D4 = Call::Bid(4, StrainOfSuit(Diamonds));

// A later bid drops the doubles made on the bid before it, so 1S X 2H gives plain 2H. A double
// made after two passes still counts, as in 3NT P P X.
INSTANTIATE_TEST_SUITE_P(Auctions, ContractString,
                         ::testing::Values(ContractCase{{S1, X, XX, P, P, P}, "1SXX"},
                                           ContractCase{{S1, X, H2, P, P, P}, "2H"},
                                           ContractCase{{NT3, P, P, X, P, P, P}, "3NTX"},
                                           ContractCase{{P, P, C7, P, P, P}, "7C"},
                                           ContractCase{{D4, P, P, P}, "4D"},
                                           ContractCase{{P, P, P, P}, "Pass"}));

// What the record has reached, finished or not, whatever contractText holds:
// North calls first.
TEST(RecordedContract, TheContractAndDeclarerSoFarAndNeverContractText) {
    const Call H1 = Call::Bid(1, StrainOfSuit(Hearts)), H4 = Call::Bid(4, StrainOfSuit(Hearts)),
               S2 = Call::Bid(2, StrainOfSuit(Spades));
    struct Case {
        std::vector<Call> calls;
        const char* contract;
        Seat declarer;
    };
    // Without a bid, fewer than four passes leave the contract empty, and only the fourth pass
    // gives Pass. The declarer is the first player of the declaring side to name the final strain,
    // not the last bidder. In P 1S P 2S P 4H, East is first to name hearts for East-West.
    const Case cases[] = {
        {{}, "", NoSeat},
        {{P, P}, "", NoSeat},
        {{P, P, P}, "", NoSeat},
        {{P, P, P, P}, "Pass", NoSeat},
        {{P, H1}, "1H", East},
        {{P, H1, X}, "1HX", East},
        // South raises: North named hearts first for his side.
        {{H1, P, H4}, "4H", North},
        // North's hearts are the other side's: East's cue bid names them for his.
        {{H1, H2, P, H4}, "4H", East},
        {{P, S1, P, S2, P, H4}, "4H", East},
        {{S1, X, XX, P, P, P}, "1SXX", North},
        {{NT3, P, P, X}, "3NTX", North},
        {{P, P, C7, P, P, P}, "7C", South},
    };
    for (const Case& c : cases) {
        TestSession t;
        // No case expects 5CX, so the contract and declarer are read only from the record.
        t.s.game.contractText = "5CX";
        Record(t.s, c.calls);
        SCOPED_TRACE(c.contract);
        EXPECT_EQ(RecordedContract(t.s.game), c.contract);
        EXPECT_EQ(RecordedDeclarer(t.s.game), c.declarer);
    }
}

TEST(ContractString, ALanguageSwitchInTheAuctionKeepsTheWholeContract) {
    TestSession t;
    t.s.settings.language = Language::Italian;
    Record(t.s, {S1, X});
    t.s.settings.language = Language::English;
    t.s.game.currentSeat = South;
    t.s.game.lastCallBySeat[South] = XX;
    // Entry 3 is written in English after two entries written in Italian, and the contract string
    // must still join all three into 1SXX.
    RecordCall(t.s.game, t.s.language(), 3);
    EXPECT_EQ(AuctionContractString(t.s.game), "1SXX");
}

TEST(ContractString, ReadsPastFortyCalls) {
    TestSession t;
    std::vector<Call> calls;
    for (int i = 0; i < 20; ++i) {  // 1C X XX 1D X XX ... 4NT X XX: 60 calls
        // Level 1 + i / 5 with strain 4 - i % 5 walks 1C, 1D up to 1NT, then 2C upward. For
        // example, i = 19 gives level 4 and strain 0, the 4NT of the last group.
        calls.push_back(Call::Bid(1 + i / 5, 4 - i % 5));
        calls.push_back(X);
        calls.push_back(XX);
    }
    // The lone pass makes entry 61, so the test holds only if the record has room for at least 61
    // entries. The result is 4NT redoubled.
    calls.push_back(P);
    Record(t.s, calls);
    EXPECT_EQ(AuctionContractString(t.s.game), "4NTXX");
}

struct AnnounceCase {
    Language lang;
    bool doubled, redoubled;
    const char* message;
    const char* title;
    const char* caption;
};

class AnnounceByMessage : public ::testing::TestWithParam<AnnounceCase> {};

TEST_P(AnnounceByMessage, ShowsTheSummaryAndTheCaption) {
    const AnnounceCase& c = GetParam();
    TestSession t;
    t.s.settings.language = c.lang;
    t.s.game.contract = Call::Bid(4, StrainOfSuit(Spades));
    t.s.game.doubled = c.doubled;
    t.s.game.redoubled = c.redoubled;
    // With declarer South the lead goes to West, the next seat, as the expected messages show.
    t.s.game.declarerSeat = South;
    AnnounceContract(t.s);
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_EQ(t.view.messages[0].first, c.message);
    EXPECT_EQ(t.view.messages[0].second, c.title);
    EXPECT_EQ(t.s.table.caption, c.caption);
    // When a message box is shown, nothing is spoken.
    EXPECT_TRUE(t.view.said.empty());
    EXPECT_EQ(t.s.game.helpKey, "MAIN WINDOW");
    // Announcing also resets the help key and closes the Estimates side window, and no other
    // window.
    EXPECT_EQ(t.view.closedWindows, std::vector<SideWindow>{SideWindow::Estimates});
}

// Captions are compared exactly. Without doubled, the English caption keeps two spaces before "and
// redoubled", and the undoubled French one ends in a space.
INSTANTIATE_TEST_SUITE_P(
    Forms, AnnounceByMessage,
    ::testing::Values(
        AnnounceCase{Language::English, true, false,
                     "playing contract: 4 spades\ndoubled\ndeclarer is South\nleader is West",
                     "bid summary", "Quorvantile V5.0 - contract: 4 spades doubled"},
        AnnounceCase{Language::English, false, true,
                     "playing contract: 4 spades\nand redoubled\ndeclarer is South\nleader is West",
                     "bid summary", "Quorvantile V5.0 - contract: 4 spades  and redoubled"},
        AnnounceCase{Language::English, true, true,
                     "playing contract: 4 spades\ndoubled\nand redoubled\ndeclarer is "
                     "South\nleader is West",
                     "bid summary", "Quorvantile V5.0 - contract: 4 spades doubled and redoubled"},
        AnnounceCase{Language::French, false, false,
                     "contrat 4 pique\ndéclaré par Sud\nOuest entame", "résumé",
                     "Quorvantile V5.0 - contrat: 4 pique "},
        AnnounceCase{
            Language::Italian, true, false,
            "si gioca il contratto di 4 picche\ncontrato\ndichiarante è Sud\nattacca Ovest",
            "riepilogo", "Quorvantile V5.0 - contratto: 4 picche contrato"}));

TEST(AnnounceContract, HiddenMessagesLeaveOnlyCaptionAndStatus) {
    TestSession t;
    t.s.settings.hideMessages = true;
    t.s.game.contract = Call::Bid(3, StrainNotrump);
    t.s.game.doubled = true;
    t.s.game.declarerSeat = West;
    AnnounceContract(t.s);
    // With messages hidden, no box appears. The caption loses its title and the doubled word and
    // shows only the contract, which also goes to the announcement panel.
    EXPECT_TRUE(t.view.messages.empty());
    EXPECT_EQ(t.s.table.caption, "3 notrump");
    EXPECT_EQ(t.s.table.status[PanelAnnouncement], "3 notrump");
    // The declarer's name is still stored even though no message uses it.
    EXPECT_EQ(t.s.game.declarerName, "West");
}

// Records when each word was said, to see the pause between them.
class TimedView : public quorv::test::FakeView {
  public:
    std::vector<double> at;
    void say(const std::string& word, Language lang) override {
        FakeView::say(word, lang);
        // The stamp is taken after the base view has handled the word, so each entry is the fake
        // view's clock when that word was said.
        at.push_back(clock);
    }
};

struct SpeechCase {
    Language lang;
    Call contract;
    bool doubled, redoubled;
    std::vector<std::string> words;
};

class AnnounceBySpeech : public ::testing::TestWithParam<SpeechCase> {};

TEST_P(AnnounceBySpeech, SpeaksTheWordsInOrder) {
    const SpeechCase& c = GetParam();
    TestSession t;
    TimedView view;
    view.waveOut = true;
    // The session is pointed at the timed view instead of its own. waveOut is set, which makes the
    // announcement spoken.
    t.s.view = &view;
    t.s.settings.language = c.lang;
    t.s.game.contract = c.contract;
    t.s.game.doubled = c.doubled;
    t.s.game.redoubled = c.redoubled;
    t.s.game.declarerSeat = North;
    AnnounceContract(t.s);
    // Words come in the listed order, with the doubling words only when set and the leader after
    // the declarer.
    EXPECT_EQ(view.said, c.words);
    EXPECT_TRUE(view.messages.empty());
    // With speech the caption carries no title and no doubled words.
    EXPECT_EQ(t.s.table.caption.find("Quorvantile"), std::string::npos);
    // Only the French list is timed. Its last three words are the declarer's name, the leader's
    // name and "leader", so entries n - 3 and n - 2 bracket the pause.
    if (c.lang == Language::French) {
        ASSERT_EQ(view.at.size(), view.said.size());
        size_t n = view.at.size();
        // Half a second between the declarer's and the leader's names.
        EXPECT_GE(view.at[n - 2] - view.at[n - 3], 0.5);
        // Every word up to the declarer's name is said at the same clock time, so the only pause
        // falls before the leader's name.
        EXPECT_EQ(view.at[n - 3], view.at[0]);
    }
}

// Declarer North makes East the leader in every row. The Italian and French rows use their own
// seat names.
INSTANTIATE_TEST_SUITE_P(
    Words, AnnounceBySpeech,
    ::testing::Values(
        SpeechCase{Language::English,
                   S1,
                   false,
                   false,
                   {"sigioca", "ilcontr", "1", "SS1", "declarer", "North", "leader", "East"}},
        SpeechCase{
            Language::English,
            NT3,
            true,
            false,
            {"sigioca", "ilcontr", "3", "S0", "doubled", "declarer", "North", "leader", "East"}},
        SpeechCase{Language::English,
                   Call::Bid(1, StrainNotrump),
                   false,
                   false,
                   {"sigioca", "ilcontr", "1", "S0", "declarer", "North", "leader", "East"}},
        SpeechCase{Language::Italian,
                   S1,
                   true,
                   true,
                   {"sigioca", "ilcontr", "1", "S1", "doubled", "redoubld", "declarer", "Nord",
                    "leader", "Est"}},
        SpeechCase{Language::French,
                   C7,
                   false,
                   false,
                   {"sigioca", "ilcontr", "7", "S4", "declared", "Nord", "Est", "leader"}}));

TEST(AnnounceContract, SpeechCaptionIsTheContractAlone) {
    TestSession t;
    t.view.waveOut = true;
    t.s.game.contract = Call::Bid(4, StrainOfSuit(Spades));
    t.s.game.doubled = true;
    t.s.game.declarerSeat = East;
    AnnounceContract(t.s);
    // Even when the contract is doubled, the speech caption and the panel show only "4 spades".
    EXPECT_EQ(t.s.table.caption, "4 spades");
    EXPECT_EQ(t.s.table.status[PanelAnnouncement], "4 spades");
}

TEST(PassFor, RepeatedAfterTheSeatsOwnPass) {
    Game g;
    // A seat with no call yet gets an ordinary pass.
    EXPECT_EQ(PassFor(g, East), Call::Pass());
    g.lastCallBySeat[East] = Call::Pass();
    // Only a pass as the seat's own last call turns its next pass into a repeated pass. Another
    // seat's pass or a bid does not.
    EXPECT_EQ(PassFor(g, East), Call::RepeatedPass());
    EXPECT_EQ(PassFor(g, West), Call::Pass());
    g.lastCallBySeat[West] = Call::Bid(1, StrainOfSuit(Clubs));
    EXPECT_EQ(PassFor(g, West), Call::Pass());
}

}  // namespace

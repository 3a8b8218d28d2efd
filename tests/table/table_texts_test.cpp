// The texts and the replayed trick of the table layer on a Game alone.
#include "table/table_texts.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/words.h"
#include "table/spoken_sentences.h"
#include "table/table_cards.h"
#include "table/table_geometry.h"
#include "table/table_model.h"

namespace quorv {
namespace {

TEST(TableTexts, TheContractIsSpokenWithTheFrenchPauseBeforeTheLeader) {
    const std::string& south = WordsFor(Language::French).seatNames[South];
    const std::string& west = WordsFor(Language::French).seatNames[West];
    // South declares, so West leads; the first flag gives "doubled", and in French an empty token
    // comes before the leader's name, which the leader word then follows.
    EXPECT_EQ(ContractSentence(Call::Bid(4, 1), true, false, South, Language::French),
              (Sentence{"sigioca", "ilcontr", "4", "S1", "doubled", "declared", south, "", west,
                        "leader"}));
    const std::string& east = WordsFor(Language::English).seatNames[East];
    // North declares, so East leads; the second flag gives "redoubld", and English puts the leader
    // word before the name.
    const std::string& north = WordsFor(Language::English).seatNames[North];
    // A one-level suit takes the singular word in English; notrump does not.
    EXPECT_EQ(ContractSentence(Call::Bid(1, 2), false, true, North, Language::English),
              (Sentence{"sigioca", "ilcontr", "1", "SS2", "redoubld", "declarer", north, "leader",
                        east}));
    // Element 3 holds the strain token, here S0 for notrump.
    EXPECT_EQ(ContractSentence(Call::Bid(1, 0), false, false, North, Language::English)[3], "S0");
}

TEST(TableTexts, TheContractCaptionNamesTheProductOnlyAfterTheSummary) {
    Game g;
    g.contract = Call::Bid(3, 0);
    g.declarerSeat = West;
    // The last argument tells whether the summary has been shown; without it the caption is just
    // the panel text, which begins with the level.
    const ContractTexts shown = ContractTextsOf(g, Language::English, true);
    const ContractTexts bare = ContractTextsOf(g, Language::English, false);
    EXPECT_EQ(bare.caption, bare.panel);
    EXPECT_EQ(bare.panel.rfind("3 ", 0), 0u) << bare.panel;
    // Once the summary has been shown, the caption wraps the panel text in something longer.
    EXPECT_NE(shown.caption.find(bare.panel), std::string::npos) << shown.caption;
    EXPECT_GT(shown.caption.size(), shown.panel.size());
    EXPECT_EQ(shown.declarer, WordsFor(Language::English).seatNames[West]);
    // West declares, so North leads, and the summary names the leader.
    EXPECT_EQ(shown.leader, WordsFor(Language::English).seatNames[North]);
    EXPECT_NE(shown.summary.find(shown.leader), std::string::npos) << shown.summary;
}

TEST(TableCards, AReplayedTrickLeavesTheSpotsAndShowsBothCounts) {
    TableModel t;
    TableGeometry geo;
    geo.packTop = 500;
    Game g;
    g.dealer = North;
    g.humanSeatPlusOne = South + 1;
    TrickRecord& rec = g.trickRecords[0];
    // Trick 1 is all spades, ranks 0, 5, 9 and 12 by seat, won by North, and its four faces start
    // out visible.
    rec.suitBySeat = {0, 0, 0, 0};
    rec.rankBySeat = {0, 5, 9, 12};
    rec.winningSeat = North;
    g.tricksNS = 1;
    for (Seat seat = 0; seat < 4; ++seat) t.cards[ImageOf(0, rec.rankBySeat[seat])].visible = true;
    QuitReplayedTrick(t, geo, g, 1);
    for (Seat seat = 0; seat < 4; ++seat) {
        const CardPicture& face = t.cards[ImageOf(0, rec.rankBySeat[seat])];
        EXPECT_FALSE(face.visible) << seat;
        // Quitting the trick hides each face and parks it at packTop + 2000 = 2500.
        EXPECT_EQ(face.rect.top, geo.packTop + 2000) << seat;
    }
    // The side that took no trick shows its nought too.
    EXPECT_EQ(t.status[PanelTricksNS], "1");
    EXPECT_EQ(t.status[PanelTricksEW], "0");
    // Won by the human's side: the quitted trick lies raised in its row.
    TableModel lost = t;
    g.trickRecords[0].winningSeat = East;
    g.tricksEW = 1;
    QuitReplayedTrick(lost, geo, g, 1);
    EXPECT_EQ(lost.status[PanelTricksEW], "1");
    EXPECT_EQ(lost.status[PanelTricksNS], "1");
    // A smaller top is higher on screen; the human sits South, so only the North-South win raises
    // the back.
    EXPECT_LT(t.cards[BackOf(g, West, 1)].rect.top, lost.cards[BackOf(g, West, 1)].rect.top);
}

}  // namespace
}  // namespace quorv

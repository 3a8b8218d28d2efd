/*
 * Checks the start-up helpers: reading the file named on the command line, deciding whether it
 * opens the PBN viewer, parsing the delay answer, the exit and viewer texts, the run-start values,
 * the table reset and the report of missing resource folders. Most are pure functions checked
 * against tables of cases. ResetTable and ReportMissingResources work on a TestSession and are
 * judged by its table, commands and view messages.
 */
#include "flow/startup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "flow/table_reset.h"
#include "model/file_probe.h"
#include "support/fake_view.h"
#include "table/table_model.h"
#include "table/table_texts.h"

using namespace quorv;

struct CommandLineCase {
    const char* line;
    std::optional<std::string> file;
};

TEST(CommandLine, QuotesAndEmptyLines) {
    // An empty line, a lone quote or two quotes give no file. An unquoted line is taken whole,
    // spaces included. A line opening with a quote loses that quote and its last character
    // whatever it is, so "\"/tmp/a.pbnx" gives /tmp/a.pbn.
    const CommandLineCase cases[] = {
        {"", std::nullopt},
        {"\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"/tmp/a b.pbn", "/tmp/a b.pbn"},
        {"\"/tmp/a b.pbn\"", "/tmp/a b.pbn"},
        // The last character goes without being looked at.
        {"\"/tmp/a.pbnx", "/tmp/a.pbn"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandLineFile(c.line), c.file) << c.line;
}

TEST(CommandLine, OpensTheViewerOnlyForAnExistingPbnFile) {
    // The probe answers Missing for names starting with "missing" and Opened otherwise. The
    // extension match ignores case, and a two-character path like "bn" is refused.
    auto probe = [](const std::filesystem::path& p) {
        return p.filename().string().find("missing") == 0 ? OpenOutcome::Missing
                                                          : OpenOutcome::Opened;
    };
    EXPECT_TRUE(CommandLineOpensViewer("/x/game.pbn", probe));
    EXPECT_TRUE(CommandLineOpensViewer("/x/GAME.PBN", probe));
    EXPECT_TRUE(CommandLineOpensViewer("/x/game.Pbn", probe));
    EXPECT_FALSE(CommandLineOpensViewer("/x/game.txt", probe));
    EXPECT_FALSE(CommandLineOpensViewer("/x/missing.pbn", probe));
    EXPECT_FALSE(CommandLineOpensViewer("bn", probe));
}

struct DelayCase {
    const char* answer;
    int current;
    int expected;
};

TEST(DelayAnswer, ReadsTheFirstFourCharactersAndClamps) {
    // An empty answer keeps current, non-numeric text gives 0, and only the first four characters
    // count: "7 seconds" reads as "7 se", giving 7, and "12345" reads as 1234, clamped to 10.
    // Halves round to the even neighbour (0.5 to 0, 1.5 to 2, 2.5 to 2, 3.5 to 4), and results are
    // clamped to 0..10, so "1 2" gives 10.
    const DelayCase cases[] = {
        {"", 3, 3},     {"12", 3, 10},    {"-3", 3, 0},        {"2.5", 0, 2},
        {"3.5", 0, 4},  {"abc", 5, 0},    {"7 seconds", 0, 7}, {"1e99", 0, 10},
        {" 4", 0, 4},   {"10", 0, 10},    {"0", 6, 0},         {"9.49", 0, 9},
        {"1 2", 0, 10}, {"12345", 0, 10}, {"0.5", 3, 0},       {"1.5", 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDelayAnswer(c.answer, c.current), c.expected) << c.answer;
}

TEST(ExitTexts, QuestionAndViewerCaptionByLanguage) {
    EXPECT_EQ(ExitQuestion(Language::Italian), "vuoi uscire dal programma ?");
    EXPECT_EQ(ExitQuestion(Language::French), "voulez-vous quitter ?");
    EXPECT_EQ(ExitQuestion(Language::English), "are you sure ?");
    // A language value outside the known ones, here 7, falls back to the English question.
    EXPECT_EQ(ExitQuestion(static_cast<Language>(7)), "are you sure ?");
    // The viewer caption names the opposite state: with the viewer on, it offers OFF.
    EXPECT_EQ(ViewerCaption(true, Language::English), "&Set PBN Viewer OFF");
    EXPECT_EQ(ViewerCaption(false, Language::Italian), "&Imposta Viewer ON");
    EXPECT_EQ(ViewerCaption(true, Language::French), "&PBN Viewer OFF");
    EXPECT_EQ(ProgramTitle(), "Quorvantile V5.0");
}

TEST(RunStart, StopsThePlayAndTheAuctionAndResetsTheGame) {
    test::TestSession t;
    Session& s = t.s;
    s.run.playStopped = false;
    s.run.auctionStopped = false;
    s.run.playPaced = true;
    s.game.dealer = North;
    s.game.helpKey = "OPENING";
    // The run-start values stop both play and auction, turn off pacing, make West the dealer and
    // point help at "Main window".
    SetRunStartValues(s);
    EXPECT_TRUE(s.run.playStopped);
    EXPECT_TRUE(s.run.auctionStopped);
    EXPECT_FALSE(s.run.playPaced);
    EXPECT_EQ(s.game.dealer, West);
    EXPECT_EQ(s.game.helpKey, "Main window");
}

TEST(ResetTable, StacksThePackAndSetsTheWaitingState) {
    test::TestSession t;
    Session& s = t.s;
    // With pack top 4000, left 500 and step 30, card k of the pack is expected at left 500 + 30k,
    // for example 560 for k = 2, each card above the one before.
    s.geometry.packTop = 4000;
    s.geometry.packLeft = 500;
    s.geometry.packStep = 30;
    for (auto& c : s.table.cards) c.visible = true;
    s.table.callPictures[2].visible = true;
    s.table.evalLabels[1].visible = true;
    // Every value is set away from its waiting state first, so each expectation below proves that
    // ResetTable changed it; only the evaluation is expected to survive.
    s.table.buttonPicture["Claim"] = 27;
    s.game.doubled = true;
    s.game.contractStrain = 3;
    s.game.hands[0][0][0] = MaybeRank(Ace);
    s.game.eval[1].distributionPoints = 3;
    EnableBidCommand(s.commands);
    EnableClaimCommand(s.commands);
    DisableLoadPbnCommand(s.commands);

    ResetTable(s);

    // Cards before kFirstBack are hidden; the 52 from kFirstBack on form the pack.
    for (int i = 0; i < kFirstBack; ++i) EXPECT_FALSE(s.table.cards[i].visible) << i;
    for (int k = 0; k < 52; ++k) {
        const CardPicture& c = s.table.cards[kFirstBack + k];
        EXPECT_TRUE(c.visible);
        EXPECT_EQ(c.rect.top, 4000);
        EXPECT_EQ(c.rect.left, 500 + 30 * k);
        if (k > 0) {
            EXPECT_GT(c.z, s.table.cards[kFirstBack + k - 1].z);
        }
    }
    for (Seat seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(s.table.callPictures[seat].visible);
        EXPECT_FALSE(s.table.evalLabels[seat].visible);
        EXPECT_FALSE(s.table.seatButtons[seat].enabled);
    }
    EXPECT_EQ(s.table.status[PanelTricksNS], "0");
    EXPECT_EQ(s.table.status[PanelTricksEW], "0");
    EXPECT_EQ(s.table.buttonPicture["Claim"], 12);
    EXPECT_FALSE(s.commands.button("Bid"));
    EXPECT_FALSE(s.commands.menu("mnuStartBid"));
    EXPECT_FALSE(s.commands.button("Claim"));
    EXPECT_FALSE(s.commands.button("Show"));
    EXPECT_TRUE(s.commands.button("LoadPBN"));
    EXPECT_FALSE(s.game.doubled);
    EXPECT_EQ(s.game.contractStrain, 0);
    EXPECT_FALSE(s.game.hands[0][0][0]);
    // Kept until the hands are evaluated again.
    EXPECT_EQ(s.game.eval[1].distributionPoints, 3);
}

TEST(MissingResources, NamesEachEmptyOrMissingFolderOnce) {
    test::TestSession t;
    // The build's own folder has everything.
    EXPECT_TRUE(MissingResourceFolders(t.s.paths.programDir).empty());
    ReportMissingResources(t.s);
    EXPECT_TRUE(t.view.messages.empty());

    const auto dir = t.dir.path() / "program";
    // Each listed folder gets one file, plus wav/suono1.wav and calls.bmp, which the check also
    // needs for the made folder to count as complete.
    for (const char* rel : {"cards/backs", "cards/medium", "cards/small", "wav/e", "wav/f", "wav/i",
                            "mid", "help/en", "help/fr", "help/it"}) {
        std::filesystem::create_directories(dir / rel);
        std::ofstream(dir / rel / "x") << "x";
    }
    std::ofstream(dir / "wav" / "suono1.wav") << "x";
    std::ofstream(dir / "calls.bmp") << "x";
    t.s.paths.programDir = dir;
    EXPECT_TRUE(MissingResourceFolders(dir).empty());
    // Removing cards/medium and emptying mid makes both count as missing, reported in the listed
    // order and together in one message.
    std::filesystem::remove_all(dir / "cards" / "medium");
    std::filesystem::remove(dir / "mid" / "x");
    EXPECT_EQ(MissingResourceFolders(dir),
              (std::vector<std::filesystem::path>{dir / "cards/medium", dir / "mid"}));
    ReportMissingResources(t.s);
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_NE(t.view.messages[0].first.find((dir / "cards/medium").string()), std::string::npos);
    EXPECT_NE(t.view.messages[0].first.find((dir / "mid").string()), std::string::npos);
}

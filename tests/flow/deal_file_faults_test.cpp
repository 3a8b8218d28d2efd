// The deal bid is the deal played and logged, whatever happens to hand.hnd.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/pbn_text.h"
#include "flow/deal_flow.h"
#include "flow/session.h"
#include "flow/settings_io.h"
#include "model/file_write.h"
#include "model/last_deal.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"

namespace quorv {
namespace {

using namespace test;

// Records, for every deal, the hands its auction was made with and the hands
// and name the log gets.
class DealCheckLog : public GameLog {
  public:
    std::vector<std::string> bid, logged, names;
    void appendDeal(Session& s) override {
        logged.push_back(PbnDealString(s.game));
        names.push_back(s.game.dealShortName);
    }
};

struct AutoDeals {
    TestSession ts;
    Session& s = ts.s;
    DealCheckLog log;

    AutoDeals() {
        s.log = &log;
        s.settings.stepByStep = false;
        s.settings.speechOn = false;
        s.settings.hideMessages = true;
        s.settings.allowTakeback = false;
        s.settings.delaySeconds = 0;
        s.game.humanSeatPlusOne = 0;
        ts.view.textAnswers = {std::string("1")};
        auto engine = s.engines.chooseCall;
        s.engines.chooseCall = [this, engine](EngineContext& c) {
            if (c.game.callCount == 0) log.bid.push_back(PbnDealString(c.game));
            engine(c);
        };
    }
};

Status RefuseWrite(const std::filesystem::path&, std::string_view) {
    return Status::Fail("no space left on device");
}

TEST(DealFileFaults, UnwritableLastDealFileStillPlaysAndLogsTheDealBid) {
    AutoDeals a;
    Deal(a.s);  // deal 1 is saved
    const std::string saved = [&] {
        std::ifstream in(a.s.paths.lastDealFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    a.s.paths.replaceLastDeal = RefuseWrite;
    Deal(a.s);
    Deal(a.s);
    ASSERT_EQ(a.log.bid.size(), 3u);
    ASSERT_EQ(a.log.logged.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(a.log.logged[i], a.log.bid[i]) << "deal " << i + 1;
    EXPECT_NE(a.log.bid[1], a.log.bid[0]);
    EXPECT_EQ(a.log.names, (std::vector<std::string>{" R1", " R2", " R3"}));
    EXPECT_EQ(a.s.game.randomDealNumber, 3);
    EXPECT_FALSE(a.s.heldDeal.saved);
    // Each failure names the file and says the deal was not saved.
    int told = 0;
    for (const auto& [text, title] : a.ts.view.messages)
        if (text.find(a.s.paths.lastDealFile().string()) != std::string::npos &&
            text.find("not saved") != std::string::npos)
            ++told;
    EXPECT_EQ(told, 2);
    std::ifstream in(a.s.paths.lastDealFile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
    // Once the file can be written again it holds the deal in hand.
    a.s.paths.replaceLastDeal = SwapFileWhole;
    Deal(a.s);
    EXPECT_TRUE(a.s.heldDeal.saved);
    EXPECT_EQ(a.log.logged.back(), a.log.bid.back());
    EXPECT_EQ(a.log.names.back(), " R4");
}

// hand.hnd replaced whole, its bytes written to a full disk.
Status OntoAFullDisk(const std::filesystem::path& file, std::string_view bytes) {
    return ReplaceFileWholeWith(nullptr, file, bytes, [](const char*) {
        return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    });
}

TEST(DealFileFaults, AFailedWriteOfTheLastDealFileSaysWhyInThePlayersLanguage) {
    ASSERT_TRUE(std::filesystem::is_character_file("/dev/full"));
    const struct {
        Language language;
        bool fullDisk;            // else a folder holds the name
        std::string cannot, why;  // around the file's name
    } cases[] = {
        {Language::English, true, "cannot write the file ",
         " (no room left on the disk): the deal is not saved"},
        {Language::French, true, "impossible d'écrire le fichier ",
         " (plus de place sur le disque) : la donne n'est pas enregistrée"},
        {Language::Italian, true, "impossibile scrivere il file ",
         " (spazio esaurito sul disco): la mano non è salvata"},
        {Language::Italian, false, "impossibile scrivere il file ",
         " (è una cartella, non un file): la mano non è salvata"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        AutoDeals a;
        a.s.settings.language = c.language;
        const auto hand = a.s.paths.lastDealFile();
        // No file of that name yet: the full disk's mode is never taken from one.
        ASSERT_FALSE(std::filesystem::exists(hand));
        if (c.fullDisk)
            a.s.paths.replaceLastDeal = OntoAFullDisk;
        else
            std::filesystem::create_directories(hand);
        Deal(a.s);
        EXPECT_EQ(a.log.logged.size(), 1u);
        EXPECT_FALSE(a.s.heldDeal.saved);
        std::vector<std::string> told;
        for (const auto& [text, title] : a.ts.view.messages)
            if (text.starts_with(c.cannot)) told.push_back(text);
        EXPECT_EQ(told, std::vector<std::string>{c.cannot + hand.string() + c.why});
    }
}

TEST(DealFileFaults, TwoCopiesOnOneFolderEachPlayTheirOwnDeals) {
    AutoDeals first, second;
    second.s.paths = first.s.paths;
    second.ts.view.textAnswers = {std::string("50")};
    for (int i = 0; i < 3; ++i) {
        Deal(first.s);
        Deal(second.s);
    }
    for (AutoDeals* a : {&first, &second}) {
        ASSERT_EQ(a->log.logged.size(), 3u);
        EXPECT_EQ(a->log.logged, a->log.bid);
    }
    EXPECT_NE(first.log.bid, second.log.bid);
    EXPECT_EQ(first.log.names, (std::vector<std::string>{" R1", " R2", " R3"}));
    EXPECT_EQ(second.log.names, (std::vector<std::string>{" R50", " R51", " R52"}));
    // Nothing but the files themselves is left in the folder.
    for (const auto& e : std::filesystem::directory_iterator(first.s.paths.dataDir))
        EXPECT_TRUE(e.path().filename() == "hand.hnd") << e.path();
}

mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 07777;
}

TEST(DealFileFaults, TheFilesOfASessionKeepTheUsersPermissions) {
    AutoDeals a;
    const auto hand = a.s.paths.lastDealFile();
    const auto ini = a.s.paths.settingsFile();
    const mode_t mask = ::umask(077);
    Deal(a.s);
    const Status saved = SaveSettings(a.s, 0);
    ::umask(mask);
    ASSERT_TRUE(saved.ok()) << saved.error;
    // New files follow the umask, as the log does.
    EXPECT_EQ(ModeOf(hand), 0600u);
    EXPECT_EQ(ModeOf(ini), 0600u);
    // A mode the user gave survives the next deal and the next save.
    ASSERT_EQ(::chmod(hand.c_str(), 0640), 0);
    ASSERT_EQ(::chmod(ini.c_str(), 0604), 0);
    Deal(a.s);
    ASSERT_TRUE(SaveSettings(a.s, 0).ok());
    EXPECT_EQ(ModeOf(hand), 0640u);
    EXPECT_EQ(ModeOf(ini), 0604u);
    EXPECT_EQ(a.s.game.randomDealNumber, 2);
}

TEST(DealFileFaults, TemporaryNamesAreUniqueAndNeverLeftBehind) {
    TempDir dir;
    const auto file = dir.path() / "hand.hnd";
    // A stale temporary file of the old fixed name, or another process's, is
    // neither read nor overwritten.
    std::ofstream(dir.path() / "hand.hnd.tmp") << "someone else's";
    ASSERT_TRUE(ReplaceFileWhole(file, "one").ok());
    ASSERT_TRUE(ReplaceFileWhole(file, "two").ok());
    std::ifstream other(dir.path() / "hand.hnd.tmp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "someone else's");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 2);
    EXPECT_FALSE(ReplaceFileWhole(dir.path() / "hand.hnd.tmp" / "x", "three").ok());
}

TEST(DealFileFaults, TheDealHeldInMemoryIsTheOneTheFileGivesBack) {
    // Play goes on from the deal held in memory, not from reading hand.hnd:
    // it must be what reading the file would give, in every language.
    AutoDeals a;
    for (Language lang : {Language::English, Language::French, Language::Italian}) {
        a.s.settings.language = lang;
        for (int i = 0; i < 3; ++i) {
            Deal(a.s);
            ASSERT_TRUE(a.s.heldDeal.deal && a.s.heldDeal.saved);
            const LastDealDecoding file = ReadLastDealFile(a.s.paths.lastDealFile());
            ASSERT_TRUE(file.deal);
            const DecodedLastDeal& held = *a.s.heldDeal.deal;
            EXPECT_EQ(held.header.kindTag, file.deal->header.kindTag);
            EXPECT_EQ(held.header.randomNumber, file.deal->header.randomNumber);
            EXPECT_EQ(held.header.conditionedNumber, file.deal->header.conditionedNumber);
            EXPECT_EQ(held.header.editedNumber, file.deal->header.editedNumber);
            EXPECT_EQ(held.vulnerabilityEW, file.deal->vulnerabilityEW);
            EXPECT_EQ(held.vulnerabilityNS, file.deal->vulnerabilityNS);
            EXPECT_EQ(held.deck, file.deal->deck);
            EXPECT_EQ(held.fallbackBase, file.deal->fallbackBase);
        }
    }
}

TEST(DealFileFaults, UnreadableNumbersSayTheNumberingStartsAgain) {
    AutoDeals a;
    a.s.settings.stepByStep = true;
    std::ofstream(a.s.paths.lastDealFile(), std::ios::binary) << " R\r\n garbage\r\n";
    Deal(a.s);
    EXPECT_EQ(a.s.game.randomDealNumber, 1);
    ASSERT_FALSE(a.ts.view.messages.empty());
    EXPECT_NE(a.ts.view.messages[0].first.find("hand.hnd"), std::string::npos);
    EXPECT_NE(a.ts.view.messages[0].first.find("starts again"), std::string::npos);
}

}  // namespace
}  // namespace quorv

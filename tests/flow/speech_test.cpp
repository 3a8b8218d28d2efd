// The words of each spoken sentence, the call pictures, and the files behind them.
#include "flow/speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "flow/contract_announcement.h"
#include "model/auction_record.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "table/music_playlist.h"
#include "table/table_model.h"

namespace quorv {
namespace {

using test::TestSession;

// QUORV_RUNTIME_DIR comes from the build and names the folder whose wav and mid subfolders the
// sound-file tests read.
const std::filesystem::path kProgramDir = QUORV_RUNTIME_DIR;
constexpr Language kLanguages[] = {Language::English, Language::French, Language::Italian};

// Every word said must be a word the program has a recording of.
void ExpectRecorded(const std::vector<std::string>& said, Language lang) {
    // An empty word in a sentence is a pause, so it needs no recording.
    const auto words = SpokenWords(lang);
    for (const auto& w : said) {
        if (w.empty()) continue;  // a pause
        EXPECT_NE(std::find(words.begin(), words.end(), w), words.end())
            << "'" << w << "' has no recording";
    }
}

struct CallCase {
    Language lang;
    Call call;
    std::vector<std::string> words;
};

class ShowCallSpeech : public ::testing::TestWithParam<CallCase> {};

TEST_P(ShowCallSpeech, SpeaksTheCallAndShowsItsPicture) {
    const CallCase& c = GetParam();
    TestSession t;
    t.view.waveOut = true;
    t.s.settings.language = c.lang;
    // Only West is given a call, so ShowCall must speak it in the session's language, tag every
    // spoken word with that language in saidIn, and show the picture for West alone.
    t.s.game.currentSeat = West;
    t.s.game.lastCallBySeat[West] = c.call;
    ShowCall(t.s);
    EXPECT_EQ(t.view.said, c.words);
    EXPECT_TRUE(std::all_of(t.view.saidIn.begin(), t.view.saidIn.end(),
                            [&](Language l) { return l == c.lang; }));
    ExpectRecorded(t.view.said, c.lang);
    const auto& picture = t.s.table.callPictures[West];
    EXPECT_TRUE(picture.visible);
    EXPECT_EQ(picture.call, c.call);
    EXPECT_FALSE(t.s.table.callPictures[North].visible);
}

// Pass and RepeatedPass both speak "passo". A bid speaks its level and then a strain word: an SS
// word for an English suit bid at level one, and an S word for higher levels, notrump and the
// other languages.
INSTANTIATE_TEST_SUITE_P(
    Calls, ShowCallSpeech,
    ::testing::Values(CallCase{Language::English, Call::Pass(), {"passo"}},
                      CallCase{Language::French, Call::RepeatedPass(), {"passo"}},
                      CallCase{Language::Italian, Call::Double(), {"double"}},
                      CallCase{Language::English, Call::Redouble(), {"redouble"}},
                      // The singular strain words are English only, and only at the one level.
                      CallCase{Language::English, Call::Bid(1, StrainOfSuit(Hearts)), {"1", "SS2"}},
                      CallCase{Language::English, Call::Bid(1, StrainOfSuit(Spades)), {"1", "SS1"}},
                      CallCase{Language::English, Call::Bid(1, StrainOfSuit(Clubs)), {"1", "SS4"}},
                      CallCase{Language::French, Call::Bid(1, StrainOfSuit(Hearts)), {"1", "S2"}},
                      CallCase{Language::Italian, Call::Bid(1, StrainOfSuit(Hearts)), {"1", "S2"}},
                      CallCase{Language::English, Call::Bid(2, StrainOfSuit(Hearts)), {"2", "S2"}},
                      CallCase{Language::English, Call::Bid(1, StrainNotrump), {"1", "S0"}},
                      CallCase{Language::French, Call::Bid(3, StrainOfSuit(Diamonds)), {"3", "S3"}},
                      CallCase{Language::Italian, Call::Bid(7, StrainOfSuit(Clubs)), {"7", "S4"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ShowCall, ShowsThePictureSilentlyWithoutSpeechOrDevice) {
    // The first round has speech on but no device, the second a device but speech off. Either lack
    // must silence the call, yet the picture is still shown.
    for (bool device : {false, true}) {
        TestSession t;
        t.view.waveOut = device;
        t.s.settings.speechOn = !device;  // one of the two is missing each time
        t.s.game.currentSeat = South;
        t.s.game.lastCallBySeat[South] = Call::Bid(4, StrainOfSuit(Spades));
        ShowCall(t.s);
        EXPECT_TRUE(t.view.said.empty());
        EXPECT_TRUE(t.s.table.callPictures[South].visible);
        EXPECT_EQ(t.s.table.callPictures[South].call, Call::Bid(4, StrainOfSuit(Spades)));
    }
}

TEST(ShowCall, SeatWithoutACallChangesNothing) {
    TestSession t;
    t.view.waveOut = true;
    t.s.game.currentSeat = East;
    // Call::None leaves the earlier Pass picture visible and unchanged, and nothing is said.
    t.s.game.lastCallBySeat[East] = Call::None();
    t.s.table.callPictures[East] = {{}, true, Call::Pass()};
    ShowCall(t.s);
    EXPECT_TRUE(t.view.said.empty());
    EXPECT_TRUE(t.s.table.callPictures[East].visible);
    EXPECT_EQ(t.s.table.callPictures[East].call, Call::Pass());
}

TEST(Sentences, DealerAndDummy) {
    // English and Italian say "dealer" before the seat and French after it. The dummy sentence
    // always begins with "morto", followed by the seat name in the language.
    EXPECT_EQ(DealerSentence(East, Language::English), (Sentence{"dealer", "East"}));
    EXPECT_EQ(DealerSentence(West, Language::French), (Sentence{"Ouest", "dealer"}));
    EXPECT_EQ(DealerSentence(West, Language::Italian), (Sentence{"dealer", "Ovest"}));
    EXPECT_EQ(DummySentence(South, Language::English), (Sentence{"morto", "South"}));
    EXPECT_EQ(DummySentence(West, Language::French), (Sentence{"morto", "Ouest"}));
    EXPECT_EQ(DummySentence(North, Language::Italian), (Sentence{"morto", "Nord"}));
}

struct ResultCase {
    Language lang;
    Call contract;
    bool doubled, redoubled;
    int overUnder;
    Sentence words;
};

class ResultSpeech : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultSpeech, Words) {
    const ResultCase& c = GetParam();
    // The declarer is South in every case. overUnder is the number of tricks over the contract, 0
    // when it is made exactly, and negative when it goes down.
    Sentence w = ResultSentence(c.contract, c.doubled, c.redoubled, South, c.overUnder, c.lang);
    EXPECT_EQ(w, c.words);
    ExpectRecorded(w, c.lang);
}

const Call H4 = Call::Bid(4, StrainOfSuit(Hearts));
const Call S1 = Call::Bid(1, StrainOfSuit(Spades));

// In English a made contract says "made", plus "with", the count and "otrick" or "otricks" when
// there are overtricks. Down says "down" and the count, a redouble adds "redoubld" and a pause,
// and 7NT at -8 keeps only the contract words. In French an exact make says "reached", overtricks
// give the count and "otricks" (plural even at 1), and down gives the count then "down". In
// Italian both exact makes and overtricks say "reached", and down says "sotto" without a count.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultSpeech,
    ::testing::Values(
        ResultCase{Language::English, H4, false, false, 0, {"giocava", "4", "S2", "South", "made"}},
        ResultCase{Language::English,
                   S1,
                   true,
                   false,
                   1,
                   {"giocava", "1", "SS1", "doubled", "South", "made", "with", "1", "otrick"}},
        ResultCase{Language::English,
                   H4,
                   false,
                   false,
                   3,
                   {"giocava", "4", "S2", "South", "made", "with", "3", "otricks"}},
        ResultCase{Language::English,
                   H4,
                   true,
                   true,
                   -2,
                   {"giocava", "4", "S2", "doubled", "redoubld", "", "South", "down", "2"}},
        ResultCase{Language::English,
                   Call::Bid(7, StrainNotrump),
                   false,
                   false,
                   -8,
                   {"giocava", "7", "S0"}},
        ResultCase{Language::French, S1, false, false, 0, {"giocava", "1", "S1", "reached"}},
        ResultCase{Language::French, H4, false, false, 1, {"giocava", "4", "S2", "1", "otricks"}},
        ResultCase{Language::French, H4, false, false, -3, {"giocava", "4", "S2", "3", "down"}},
        ResultCase{Language::Italian, H4, false, false, 2, {"giocava", "4", "S2", "reached"}},
        ResultCase{
            Language::Italian, S1, true, false, -1, {"giocava", "1", "S1", "doubled", "sotto"}},
        ResultCase{Language::Italian, H4, false, false, -9, {"giocava", "4", "S2", "sotto"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Sentences, PauseIsHalfASecondAndNotSaid) {
    TestSession t;
    // tick is how far the view's clock moves per step. The empty word must advance the clock by at
    // least half a second without being added to said.
    t.view.tick = 0.1;
    SaySentence(t.s, {"giocava", "", "South"});
    EXPECT_EQ(t.view.said, (std::vector<std::string>{"giocava", "South"}));
    EXPECT_GE(t.view.clock, 0.5);
}

TEST(Sentences, ContractAnnouncementUsesRecordedWords) {
    for (Language lang : kLanguages) {
        TestSession t;
        t.view.waveOut = true;
        t.s.settings.language = lang;
        t.s.game.contract = S1;
        // Every language announces West's 1S with both doubled and redoubled set. The test checks
        // only that words were said and that each has a recording.
        t.s.game.doubled = t.s.game.redoubled = true;
        t.s.game.declarerSeat = West;
        AnnounceContract(t.s);
        ASSERT_FALSE(t.view.said.empty());
        ExpectRecorded(t.view.said, lang);
    }
}

TEST(Vocabulary, SingularStrainsAreEnglishOnly) {
    auto has = [](Language l, const char* w) {
        auto words = SpokenWords(l);
        return std::find(words.begin(), words.end(), w) != words.end();
    };
    // SS3 is in the English vocabulary only, while the French and Italian lists carry their own
    // seat names.
    EXPECT_TRUE(has(Language::English, "SS3"));
    EXPECT_FALSE(has(Language::French, "SS3"));
    EXPECT_FALSE(has(Language::Italian, "SS3"));
    EXPECT_TRUE(has(Language::French, "Ouest"));
    EXPECT_TRUE(has(Language::Italian, "Ovest"));
}

// The loudest sample of a sound file as sox measures it, 0..1; -1 when sox fails.
double Loudness(const std::filesystem::path& file) {
    // The path is wrapped in single quotes for the shell, and stderr is merged so that the stat
    // report is read from whichever stream it is written to.
    std::string cmd = "sox '" + file.string() + "' -n stat 2>&1";
    // The unique_ptr closes the pipe with pclose on every return.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p) return -1;
    char line[256];
    double peak = -1;
    while (fgets(line, sizeof line, p.get())) {
        double v;
        // Only lines starting with "Maximum amplitude:" are parsed, and the largest value is kept;
        // when no line matches, peak stays -1.
        if (std::sscanf(line, "Maximum amplitude: %lf", &v) == 1) peak = std::max(peak, v);
    }
    return peak;
}

TEST(SoundFiles, EveryWordIsRecordedAndAudibleInEachLanguage) {
    for (Language lang : kLanguages) {
        // The folder letter is i for Italian, f for French and e for any other language.
        const char* folder = lang == Language::Italian ? "i" : lang == Language::French ? "f" : "e";
        for (const auto& word : SpokenWords(lang)) {
            auto file = kProgramDir / "wav" / folder / (word + ".wav");
            SCOPED_TRACE(file.string());
            ASSERT_TRUE(std::filesystem::is_regular_file(file));
            // A peak above 0.05 counts as audible; the -1 from a failed sox run also fails this
            // check.
            EXPECT_GT(Loudness(file), 0.05);
        }
    }
}

TEST(SoundFiles, EffectsAndTunesArePresent) {
    // Effects lie directly in wav. Tunes come from mid, which must hold at least three, each
    // starting with the four bytes "MThd" that open a standard MIDI file.
    for (const auto& name : EffectNames()) {
        auto file = kProgramDir / "wav" / (name + ".wav");
        SCOPED_TRACE(file.string());
        EXPECT_GT(Loudness(file), 0.05);
    }
    MusicPlaylist tunes;
    tunes.load(kProgramDir / "mid");
    ASSERT_GE(tunes.tunes().size(), 3u);
    for (const auto& tune : tunes.tunes()) {
        std::ifstream in(tune, std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::string(magic, 4), "MThd") << tune;
    }
}

TEST(MusicPlaylist, PlaysInFileNameOrderAndLoops) {
    test::TempDir dir;
    // Among c.mid, a.mid, b.MID, notes.txt and a folder named d.mid, the expected playlist is a,
    // b, c. So the extension match ignores case, folders and other files are skipped, and the
    // tunes are ordered by name.
    for (const char* name : {"c.mid", "a.mid", "b.MID", "notes.txt"})
        std::ofstream(dir.path() / name) << "x";
    std::filesystem::create_directory(dir.path() / "d.mid");
    MusicPlaylist p;
    p.load(dir.path());
    std::vector<std::string> played;
    // Four calls over three tunes show the wrap: the fourth call returns a.mid again.
    for (int i = 0; i < 4; ++i) played.push_back(p.next().filename().string());
    EXPECT_EQ(played, (std::vector<std::string>{"a.mid", "b.MID", "c.mid", "a.mid"}));
}

TEST(MusicPlaylist, NoFolderNoTunes) {
    MusicPlaylist p;
    // A missing folder gives an empty playlist, whose next() returns an empty path.
    p.load("/nonexistent/mid");
    EXPECT_TRUE(p.empty());
    EXPECT_TRUE(p.next().empty());
}

TEST(Music, StartsOnlyWithADeviceAndMusicOn) {
    struct Case {
        bool device, musicOn;
        int starts;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        TestSession t;
        t.view.waveOut = c.device;
        t.s.settings.musicOn = c.musicOn;
        StartMusic(t.s);
        EXPECT_EQ(t.view.musicStarts, c.starts);
        StopMusic(t.s);
        EXPECT_EQ(t.view.musicStops, 1);
    }
}

}  // namespace
}  // namespace quorv

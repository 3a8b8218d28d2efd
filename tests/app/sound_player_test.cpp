// The sound player on Qt Multimedia and FluidSynth. Without an audio output
// (CI, servers) nothing plays and nothing waits; with one (a PulseAudio null
// sink will do) words, effects and music play.
#include "app/sound/sound_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "app/qt_view.h"
#include "support/temp_dir.h"

namespace quorv {
namespace {

// Every test that reads real sound files finds them under QUORV_RUNTIME_DIR.
const std::filesystem::path kProgramDir = QUORV_RUNTIME_DIR;

TEST(WaveSeconds, ReadsTheLengthOfAWaveFile) {
    auto effect = WaveSeconds(kProgramDir / "wav" / "suono4.wav");
    ASSERT_TRUE(effect);
    EXPECT_NEAR(*effect, 0.44, 0.01);
    auto word = WaveSeconds(WordFile(kProgramDir, "welcome", Language::French));
    ASSERT_TRUE(word);
    EXPECT_GT(*word, 0.3);
    // An HTML page is no wave file, so it gets an empty optional, as a missing file does.
    EXPECT_FALSE(WaveSeconds(kProgramDir / "help" / "en" / "index.html"));
    EXPECT_FALSE(WaveSeconds(kProgramDir / "wav" / "no-such-file.wav"));
}

TEST(WaveSeconds, DataSizeLeftOpenCountsWhatIsThere) {
    test::TempDir dir;
    auto file = dir.path() / "open.wav";
    {
        std::ifstream in(kProgramDir / "wav" / "suono3.wav", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        auto data = bytes.find("data");
        ASSERT_NE(data, std::string::npos);
        // In a RIFF wave file, the four bytes after the "data" tag hold the chunk's size. Setting
        // them all to 0xff stands for a size never filled in, and the length must then come from
        // the bytes present, matching the intact file within a millisecond.
        for (int i = 4; i < 8; ++i) bytes[data + i] = '\xff';  // size never written back
        std::ofstream(file, std::ios::binary) << bytes;
    }
    auto open = WaveSeconds(file);
    ASSERT_TRUE(open);
    EXPECT_NEAR(*open, *WaveSeconds(kProgramDir / "wav" / "suono3.wav"), 0.001);
}

TEST(WordFile, FolderOfTheLanguage) {
    EXPECT_EQ(WordFile("/p", "S2", Language::English), std::filesystem::path("/p/wav/e/S2.wav"));
    EXPECT_EQ(WordFile("/p", "S2", Language::French), std::filesystem::path("/p/wav/f/S2.wav"));
    // Each language has its own one-letter folder under wav, and the word gets a .wav extension.
    EXPECT_EQ(WordFile("/p", "S2", Language::Italian), std::filesystem::path("/p/wav/i/S2.wav"));
}

// True when the event loop ran while `f` did.
template <class F>
bool EventsRanDuring(F f) {
    // A zero-delay single shot fires only when control reaches an event loop. If f runs a local
    // loop, as playing a word does, fired turns true.
    bool fired = false;
    // When context is destroyed it takes the pending timer with it, so the lambda never fires
    // later into the dead `fired`.
    QObject context;  // ends the timer with this scope
    QTimer::singleShot(0, &context, [&] { fired = true; });
    f();
    return fired;
}

TEST(SoundPlayer, WithoutAnOutputNothingPlaysOrWaits) {
    SoundPlayer player(kProgramDir);
    if (player.hasWaveOut()) GTEST_SKIP() << "an audio output exists here";
    // With no output, say and effect return without running a loop, so the queued timer stays
    // unfired.
    EXPECT_FALSE(EventsRanDuring([&] { player.say("welcome", Language::English); }));
    EXPECT_FALSE(EventsRanDuring([&] { player.effect("suono1"); }));
    player.startMusic();
    EXPECT_FALSE(player.musicPlaying());
    player.stopMusic();
}

TEST(SoundPlayer, MissingFileReturnsAtOnce) {
    SoundPlayer player(kProgramDir);
    // When the file is missing, say and effect return before any waiting, whether or not an output
    // exists.
    EXPECT_FALSE(EventsRanDuring([&] { player.say("no-such-word", Language::Italian); }));
    EXPECT_FALSE(EventsRanDuring([&] { player.effect("suono9"); }));
}

TEST(SoundPlayer, NoTunesNoMusic) {
    test::TempDir dir;
    // An empty folder holds no tunes, so startMusic leaves the music off.
    SoundPlayer player(dir.path());
    player.startMusic();
    EXPECT_FALSE(player.musicPlaying());
}

TEST(SoundPlayer, WithAnOutputWordsWaitAndMusicLoops) {
    SoundPlayer player(kProgramDir);
    if (!player.hasWaveOut()) GTEST_SKIP() << "no audio output (try a PulseAudio null sink)";

    // A word waits in a local event loop until it has ended, never much longer.
    for (const auto& [word, file] :
         {std::pair{std::string("welcome"), WordFile(kProgramDir, "welcome", Language::English)},
          std::pair{std::string(), kProgramDir / "wav" / "suono4.wav"}}) {
        // The bound comes from the file's own length. A 0.44 s effect may take up to 0.94 s plus
        // waitMargin.
        const double length = *WaveSeconds(file);
        QElapsedTimer clock;
        clock.start();
        // Playing must run a local event loop until the sound ends.
        EXPECT_TRUE(EventsRanDuring([&] {
            // The empty word stands for the effect entry of the list.
            if (word.empty()) {
                player.effect("suono4");
            } else {
                player.say(word, Language::English);
            }
        }));
        const double took = clock.elapsed() / 1000.0;
        EXPECT_LE(took, length + player.waitMargin + 0.5) << file;
        std::printf("%s: %.2f s for %.2f s of sound\n", file.filename().c_str(), took, length);
    }

    player.startMusic();
    if (!player.musicPlaying()) GTEST_SKIP() << "FluidSynth found no live output";
    EXPECT_EQ(player.currentTune().filename(), "01-ode-to-joy.mid");
    // A second startMusic while a tune plays keeps that tune rather than restarting from another.
    player.startMusic();  // already playing: the tune goes on
    EXPECT_EQ(player.currentTune().filename(), "01-ode-to-joy.mid");
    player.stopMusic();
    EXPECT_FALSE(player.musicPlaying());
    // After stopMusic, the current tune is an empty path.
    EXPECT_TRUE(player.currentTune().empty());
}

TEST(QtView, SoundGoesThroughItsPlayer) {
    QtView silent;
    // A view with no player reports no output, and say returns without running a loop; startMusic
    // simply returns.
    EXPECT_FALSE(silent.hasWaveOut());
    EXPECT_FALSE(EventsRanDuring([&] { silent.say("welcome", Language::English); }));
    silent.startMusic();

    SoundPlayer player(kProgramDir);
    QtView view;
    view.setSound(&player);
    // Once a player is set, the view reports that player's output.
    EXPECT_EQ(view.hasWaveOut(), player.hasWaveOut());
}

}  // namespace
}  // namespace quorv

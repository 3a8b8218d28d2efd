// The program's sound: spoken words and effects from wave files (Qt
// Multimedia) and looping background music from MIDI files (FluidSynth with
// the General MIDI soundfont). Without an audio output nothing plays, nothing
// waits and nothing fails.
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "model/types.h"
#include "table/music_playlist.h"

namespace quorv {

// The playing time of a PCM wave file; nullopt when it is not one.
std::optional<double> WaveSeconds(const std::filesystem::path& file);

// The wave file of a spoken word: wav/e, wav/f or wav/i below the program folder.
std::filesystem::path WordFile(const std::filesystem::path& programDir, const std::string& word,
                               Language lang);

class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(std::filesystem::path programDir, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // An audio output exists.
    bool hasWaveOut() const;

    // Plays a word of the language's folder and returns when it has ended, or
    // at the latest its length plus `waitMargin` seconds later. User input
    // waits meanwhile, so no command and no second word runs during a word.
    void say(const std::string& word, Language lang);
    // The same for an effect of the wav folder.
    void effect(const std::string& name);

    // Starts the tunes of the mid folder in file-name order, looping; does
    // nothing when music is already playing, when there is no tune or no output.
    void startMusic();
    void stopMusic();
    bool musicPlaying() const { return synth_ != nullptr; }
    // The tune playing now; empty when none.
    std::filesystem::path currentTune() const { return currentTune_; }

    double waitMargin = 1.5;
    // How often the music checks whether its tune has ended.
    void setStatusInterval(int ms) { status_.setInterval(ms); }

  private:
    void playWave(const std::filesystem::path& file);
    void statusUpdate();
    void playNextTune();

    std::filesystem::path programDir_;
    bool speaking_ = false;
    MusicPlaylist playlist_;
    std::filesystem::path currentTune_;
    QTimer status_;
    struct Synth;
    std::unique_ptr<Synth> synth_;
};

}  // namespace quorv

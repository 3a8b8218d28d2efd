/*
 * Plays the program's sounds. Words and effects are wave files below the program folder, played
 * one at a time with QSoundEffect. Each call blocks in a local event loop until the sound ends or
 * its length plus a margin has passed, and WaveSeconds reads that length from the file's header.
 * Music uses a FluidSynth synth owned by Synth, which startMusic builds only when a soundfont and
 * a live audio driver are found. A 5-second timer then polls the player and moves to the
 * playlist's next tune when one finishes; stopMusic stops the timer and destroys the synth.
 */
#include "app/sound/sound_player.h"

#include <fluidsynth.h>

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <cstdint>
#include <fstream>

namespace quorv {

namespace {

// Reads a little-endian 32-bit value. The top byte is widened first so that shifting it by 24
// stays unsigned.
uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

const char* const kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                   "/usr/share/sounds/sf2/default-GM.sf2"};

// Log sink that drops every FluidSynth message.
void Quiet(int, const char*, void*) {}

// Never JACK: it may start a server of its own.
const char* const kAudioDrivers[] = {"pulseaudio", "pipewire", "alsa"};

}  // namespace

// Walks the RIFF chunks after the 12-byte header. The fmt chunk gives the byte rate at offset 8,
// and the data size divided by that rate is the time: 44100 Hz 16-bit mono has a byte rate of
// 88200, so 176400 data bytes give 2.0 s.
std::optional<double> WaveSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return std::nullopt;
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return std::nullopt;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = Le32(chunk + 4);
        if (id == "fmt " && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = Le32(fmt + 8);
            // Skips the rest of the fmt chunk plus the pad byte that an odd-sized chunk carries.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // A data chunk met before any fmt chunk leaves no rate, so there is no length.
            if (byteRate == 0) return std::nullopt;
            // A writer that could not seek back leaves the size open: use what is there.
            const auto here = in.tellg();
            in.seekg(0, std::ios::end);
            const auto left = static_cast<uint64_t>(in.tellg() - here);
            // Takes the smaller of the declared size and the bytes up to end of file: a size of
            // 0xFFFFFFFF with 88200 bytes left at a rate of 88200 gives 1.0 s.
            return static_cast<double>(std::min<uint64_t>(size, left)) / byteRate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    // Reaching the end of the file without a data chunk means the file gives no length.
    return std::nullopt;
}

std::filesystem::path WordFile(const std::filesystem::path& programDir, const std::string& word,
                               Language lang) {
    // Any language other than Italian or French uses the English folder e.
    const char* folder = lang == Language::Italian ? "i" : lang == Language::French ? "f" : "e";
    return programDir / "wav" / folder / (word + ".wav");
}

struct SoundPlayer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    // Deletes in the reverse order of creation: the player and the driver use the synth, and the
    // synth uses the settings.
    ~Synth() {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

SoundPlayer::SoundPlayer(std::filesystem::path programDir, QObject* parent)
    : QObject(parent), programDir_(std::move(programDir)) {
    // The poll interval is set here, but the timer starts only once music is playing.
    status_.setInterval(5000);
    connect(&status_, &QTimer::timeout, this, &SoundPlayer::statusUpdate);
    // A missing device or server is normal here, not worth a line on the console.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, Quiet, nullptr);
}

SoundPlayer::~SoundPlayer() { stopMusic(); }

bool SoundPlayer::hasWaveOut() const { return !QMediaDevices::defaultAudioOutput().isNull(); }

void SoundPlayer::say(const std::string& word, Language lang) {
    playWave(WordFile(programDir_, word, lang));
}

void SoundPlayer::effect(const std::string& name) {
    playWave(programDir_ / "wav" / (name + ".wav"));
}

void SoundPlayer::playWave(const std::filesystem::path& file) {
    // A word asked for while another is playing is dropped, not queued. The local event loop below
    // still dispatches events other than user input, so the flag is what keeps sounds from
    // overlapping.
    if (speaking_ || !hasWaveOut()) return;
    const auto seconds = WaveSeconds(file);
    if (!seconds) return;  // missing or unplayable: silently on to the next word
    speaking_ = true;

    QSoundEffect sound(QMediaDevices::defaultAudioOutput());
    QEventLoop loop;
    bool started = false;
    // Plays once the source has loaded. It runs both from statusChanged and directly after
    // setSource, in case the status is already Ready. An Error status ends the wait.
    auto startWhenReady = [&] {
        if (sound.status() == QSoundEffect::Error) {
            loop.quit();
        } else if (!started && sound.status() == QSoundEffect::Ready) {
            started = true;
            sound.play();
        }
    };
    connect(&sound, &QSoundEffect::statusChanged, &loop, startWhenReady);
    connect(&sound, &QSoundEffect::playingChanged, &loop, [&] {
        if (started && !sound.isPlaying()) loop.quit();
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Upper bound on the wait, even if playingChanged never arrives: a 2.0 s word with the 1.5 s
    // margin gives 3500 ms.
    timeout.start(static_cast<int>((*seconds + waitMargin) * 1000));
    sound.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    startWhenReady();
    // An Error reported at once skips the wait entirely.
    if (sound.status() != QSoundEffect::Error) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Stops playback when the timeout ended the wait, then clears the flag so the next word can
    // play.
    sound.stop();
    speaking_ = false;
}

void SoundPlayer::startMusic() {
    // Music already running, or no output, leaves everything as it is.
    if (synth_ || !hasWaveOut()) return;
    playlist_.load(programDir_ / "mid");
    if (playlist_.empty()) return;

    // Built under a local owner, so an early return at any failed step destroys what was made.
    // synth_ stays null in that case, and musicPlaying reports false.
    auto s = std::make_unique<Synth>();
    s->settings = new_fluid_settings();
    if (!s->settings) return;
    fluid_settings_setnum(s->settings, "synth.gain", 0.5);
    s->synth = new_fluid_synth(s->settings);
    if (!s->synth) return;
    bool font = false;
    for (const char* sf : kSoundFonts) {
        // The first soundfont that both exists and loads is used.
        if (std::filesystem::exists(sf) && fluid_synth_sfload(s->synth, sf, 1) != FLUID_FAILED) {
            font = true;
            break;
        }
    }
    if (!font) return;
    for (const char* driver : kAudioDrivers) {
        // A driver name the settings reject is skipped; the first driver that opens is kept.
        if (fluid_settings_setstr(s->settings, "audio.driver", driver) != FLUID_OK) continue;
        s->driver = new_fluid_audio_driver(s->settings, s->synth);
        if (s->driver) break;
    }
    if (!s->driver) return;  // no live output: no music, no error
    // Only a complete synth with a live driver becomes synth_.
    synth_ = std::move(s);
    playNextTune();
    status_.start();
}

void SoundPlayer::playNextTune() {
    // The finished player is dropped before a new one is made, since each player here holds a
    // single tune.
    if (synth_->player) {
        fluid_player_stop(synth_->player);
        delete_fluid_player(synth_->player);
        synth_->player = nullptr;
    }
    currentTune_ = playlist_.next();
    synth_->player = new_fluid_player(synth_->synth);
    // If no player could be made, it stays null, and statusUpdate tries again on its next tick.
    if (!synth_->player) return;
    fluid_player_add(synth_->player, currentTune_.c_str());
    fluid_player_play(synth_->player);
}

void SoundPlayer::statusUpdate() {
    if (!synth_) return;
    // Moves on when the tune is done or there is no player; the playlist chooses the next tune.
    if (!synth_->player || fluid_player_get_status(synth_->player) == FLUID_PLAYER_DONE)
        playNextTune();
}

void SoundPlayer::stopMusic() {
    status_.stop();
    // Destroying the synth stops and frees its player, driver, synth and settings. With no music
    // playing, only the timer stop and the cleared tune name take effect.
    synth_.reset();
    currentTune_.clear();
}

}  // namespace quorv

/*
 * Speaks sentences word by word and shows calls through the session's view, with sound gated on
 * the speech setting and a wave device.
 */
#include "flow/speech.h"

#include "flow/pacing.h"
#include "flow/session.h"
#include "table/table_controls.h"

namespace quorv {

bool SoundOn(Session& s) { return s.settings.speechOn && s.ui().hasWaveOut(); }

bool SaySentence(Session& s, const Sentence& words, const std::function<bool()>& stopped) {
    for (const auto& word : words) {
        // An empty word is a pause, and the stop test runs only there, so a sentence without
        // pauses is always said whole.
        if (word.empty()) {
            Delay(s, 0.5);
            if (stopped && stopped()) return false;
        } else {
            s.ui().say(word, s.language());
        }
    }
    return true;
}

bool ShowCall(Session& s, const std::function<bool()>& stopped) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    const Call c = g.lastCallBySeat[seat];
    if (c.isNone()) return true;
    // The call is spoken before its picture is shown, so a stop while speaking leaves the picture
    // unshown.
    if (SoundOn(s) && !SaySentence(s, CallSentence(c, s.language()), stopped)) return false;
    ShowCallOf(s.table, seat, c);
    s.ui().tableChanged();
    return true;
}

void StartMusic(Session& s) {
    if (s.settings.musicOn && s.ui().hasWaveOut()) s.ui().startMusic();
}

void StopMusic(Session& s) { s.ui().stopMusic(); }

}  // namespace quorv

/*
 * Loads and saves the session's settings file through the settings codec and reports trouble in a
 * message box under a fixed title. Loading replaces the session's settings with whatever the codec
 * returns before any message is built, so the messages use the loaded language.
 */
#include "flow/settings_io.h"

#include "flow/session.h"
#include "settings/settings_messages.h"

namespace quorv {

namespace {
const char* const kTitle = "Quorvantile V5.0";
}  // namespace

SettingsLoad LoadSettings(Session& s) {
    const auto file = s.paths.settingsFile();
    SettingsLoad load = LoadSettings(file, s.paths.programDir.string());
    s.settings = load.settings;
    if (load.damaged) {
        // An empty set-aside path gives an empty name in the message.
        const std::string bad = load.setAsideAs.empty() ? std::string() : load.setAsideAs.string();
        s.view->message(DamagedSettingsText(s.settings.language, file.string(), bad), kTitle);
    }
    if (!load.error.empty())
        s.view->message(UnreadableSettingsText(s.settings.language, load.error), kTitle);
    return load;
}

Status SaveSettings(Session& s, int windowStateNow) {
    Status st =
        SaveSettings(s.paths.settingsFile(), s.settings, windowStateNow, s.paths.replaceFile);
    // The failure is shown, and the status is still returned to the caller.
    if (!st.ok()) s.view->message(UnsavedSettingsText(s.settings.language, st.error), kTitle);
    return st;
}

Status SetDefaultPositions(Session& s, int screenWidth, int screenHeight, int windowStateNow) {
    SetDefaultPositions(s.settings, screenWidth, screenHeight);
    return SaveSettings(s, windowStateNow);
}

}  // namespace quorv

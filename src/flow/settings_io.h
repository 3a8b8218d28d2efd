// The session's settings file (paths.settingsFile()) as the window uses it:
// the codec of settings/settings_file.h, and what the user is told.
#pragma once

#include "model/result.h"
#include "settings/settings_file.h"

namespace quorv {

struct Session;

// Loading keeps the defaults when the file is missing and tells the user when
// it cannot be read or was set aside as damaged; a failed save is told to the
// user in the language in force.
SettingsLoad LoadSettings(Session& s);
Status SaveSettings(Session& s, int windowStateNow);
Status SetDefaultPositions(Session& s, int screenWidth, int screenHeight, int windowStateNow);

}  // namespace quorv

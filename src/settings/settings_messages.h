// The messages about the settings file in the three languages: damaged (and
// set aside), unreadable, not saved. The session half that shows them is
// flow/settings_io.
#pragma once

#include <string>

#include "model/types.h"

namespace quorv {

// The file is damaged; `setAsideAs` names the copy kept of it, if any.
std::string DamagedSettingsText(Language lang, const std::string& file,
                                const std::string& setAsideAs);
std::string UnreadableSettingsText(Language lang, const std::string& error);
std::string UnsavedSettingsText(Language lang, const std::string& error);

}  // namespace quorv

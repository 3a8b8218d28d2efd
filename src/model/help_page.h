// Where the help page of a keyword lies.
#pragma once

#include <filesystem>
#include <string>

#include "model/types.h"

namespace quorv {

// The help page of a keyword (case-insensitive) in a language; the language's
// index page when the keyword has none.
std::filesystem::path HelpPage(const std::filesystem::path& programDir, Language lang,
                               const std::string& keyword);
std::string HelpSlug(const std::string& keyword);

}  // namespace quorv

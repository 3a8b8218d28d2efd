// Small operations every part of the program uses.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "model/types.h"

namespace quorv {

struct Session;
struct Game;

// commentText := the text of the language in force. Fall-backs: an empty English
// text takes the Italian one; an empty French text the English one, then the
// Italian one. The fall-backs are written back into the arguments.
void SetComment(Session& s, std::string& it, std::string& fr, std::string& en);
// For callers with literal texts.
void SetComment(Session& s, std::string it, std::string fr, std::string en);
void SetComment(Game& g, Language lang, std::string& it, std::string& fr, std::string& en);
// The play engine's comments exist in Italian and English: French shows English.
void SetCommentItEn(Session& s, std::string& it, std::string& en);
void SetCommentItEn(Game& g, Language lang, std::string& it, std::string& en);
// Shows commentText on the table for 2 seconds when comments are on.
void ShowComment(Session& s);

// Pauses while the window stays responsive. Ends on time (a monotonic clock),
// or after 500000 rounds should the clock stall; dispatches at least once.
void Delay(Session& s, double seconds);

// How opening a file for reading went; injectable so tests can play the cases
// they cannot make as root.
enum class OpenOutcome { Opened, PermissionDenied, Missing };
using FileProbe = std::function<OpenOutcome(const std::filesystem::path&)>;
OpenOutcome ProbeFile(const std::filesystem::path& p);
// True when the file opens for reading or is refused for lack of permission;
// a folder, an empty path or a missing file is False.
bool FileExists(const std::filesystem::path& p, const FileProbe& probe = ProbeFile);

// The help page of a keyword (case-insensitive) in a language; the language's
// index page when the keyword has none.
std::filesystem::path HelpPage(const std::filesystem::path& programDir, Language lang,
                               const std::string& keyword);
std::string HelpSlug(const std::string& keyword);
// Opens the help at helpKey.
void ShowHelp(Session& s);

// The next value of the start-up random table.
float NextRandom(Session& s);

// n! for whole n from 0 to 34, -1 outside; n is replaced by its integer part.
float Factorial(double& n);

int SetBiddingPhase(Game& g, double phase);

}  // namespace quorv

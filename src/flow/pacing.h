// The session's pauses, the comment on the table and the help.
#pragma once

#include <string>

namespace quorv {

struct Session;

// Pauses while the window stays responsive. Ends on time (a monotonic clock),
// or after 500000 rounds should the clock stall; dispatches at least once.
void Delay(Session& s, double seconds);

// SetComment and SetCommentItEn of model/helpers.h in the session's language.
void SetComment(Session& s, std::string& it, std::string& fr, std::string& en);
// For callers with literal texts.
void SetComment(Session& s, std::string it, std::string fr, std::string en);
void SetCommentItEn(Session& s, std::string& it, std::string& en);
// Shows commentText on the table for 2 seconds when comments are on.
void ShowComment(Session& s);

// Opens the help at helpKey.
void ShowHelp(Session& s);

// The next value of the start-up random table.
float NextRandom(Session& s);

}  // namespace quorv

// Applying the language in force to what the core shows.
#pragma once

namespace quorv {

struct Session;

// Makes the program speak settings.language (a value other than Italian, French
// and English becomes English): the word tables (Session::words) and the help
// pages follow it; the table model's status labels, seat labels, West seat
// button and the Show play and Suit division buttons take its captions. The
// window applies the menu and toolbar captions itself (settings/captions.h).
// Game state is left alone: vulnerability stays in seatNotVulnerable.
void SetLanguage(Session& s);

}  // namespace quorv

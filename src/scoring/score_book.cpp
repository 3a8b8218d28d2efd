#include "scoring/score_book.h"

namespace quorv {

ScoreWindowText ScoreWindowFeed::next(const ScoreBook& b) {
    const std::string& sheet = b.sheet;
    // A CR LF cut between two showings would reach the window as two line ends.
    const bool followsOn = shown_ && sheetNumber_ == b.sheetNumber && headings_ == b.headings &&
                           sheetChars_ <= sheet.size() &&
                           (sheetChars_ == 0 || sheet[sheetChars_ - 1] != '\r');
    ScoreWindowText out;
    if (followsOn) {
        out.whole = false;
        out.text = sheet.substr(sheetChars_);
    } else {
        out.text = b.headings + "\r\n" + sheet;
        shown_ = true;
        sheetNumber_ = b.sheetNumber;
        headings_ = b.headings;
    }
    sheetChars_ = sheet.size();
    return out;
}

}  // namespace quorv

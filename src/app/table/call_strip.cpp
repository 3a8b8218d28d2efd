/*
 * Cuts call pictures from one strip bitmap in the program folder. load reads the file once per
 * folder and keeps it only at exactly 6 by 7 cells. cell and seatPicture copy the cell at column
 * strain, row level, and give a null pixmap when nothing is loaded or the call lies off the grid.
 */
#include "app/table/call_strip.h"

#include <QString>

namespace quorv {

namespace {
bool InStrip(Call c) {
    return c.strain >= 0 && c.strain <= StrainNotBid && c.level >= 0 && c.level <= 6;
}
}  // namespace

std::filesystem::path CallStrip::File(const std::filesystem::path& programDir) {
    return programDir / "calls.bmp";
}

void CallStrip::load(const std::filesystem::path& programDir) {
    if (tried_ && folder_ == programDir) return;
    tried_ = true;
    folder_ = programDir;
    // Cleared first, so a failed load for a new folder keeps no picture from the last one.
    strip_ = QPixmap();
    QPixmap p;
    if (p.load(QString::fromStdString(File(programDir).string())) && p.width() == kWidth &&
        p.height() == kHeight)
        strip_ = p;
}

QPixmap CallStrip::cell(Call c) const {
    if (!loaded() || !InStrip(c)) return {};
    return strip_.copy(kCellWidth * c.strain, kCellHeight * c.level, kCellWidth, kCellHeight);
}

QPixmap CallStrip::seatPicture(Call c) const {
    if (!loaded() || !InStrip(c)) return {};
    // Inset 3 left and 1 down: strain 2, level 1 copies 30 x 17 from (75, 20).
    return strip_.copy(kCellWidth * c.strain + 3, kCellHeight * c.level + 1, 30, 17);
}

}  // namespace quorv

// The picture strip of calls beside the program (calls.bmp): 6 columns by 7
// rows of 36 x 19 cells, the cell in column strain code and row level code
// showing that call. The bidding box's buttons and the table's call pictures
// are cut from it.
#pragma once

#include <QPixmap>
#include <filesystem>

#include "model/types.h"

namespace quorv {

class CallStrip {
  public:
    static constexpr int kCellWidth = 36, kCellHeight = 19;
    static constexpr int kWidth = 6 * kCellWidth, kHeight = 7 * kCellHeight;

    // The strip file in a program folder.
    static std::filesystem::path File(const std::filesystem::path& programDir);

    // Loads the strip of a program folder once; a missing or misshapen file
    // leaves the strip empty, and the pictures null.
    void load(const std::filesystem::path& programDir);
    bool loaded() const { return !strip_.isNull(); }

    // The whole cell of a call (a bid button's picture).
    QPixmap cell(Call c) const;
    // The call picture beside a seat: the inner 30 x 17 of the cell.
    QPixmap seatPicture(Call c) const;

  private:
    std::filesystem::path folder_;
    bool tried_ = false;
    QPixmap strip_;
};

}  // namespace quorv

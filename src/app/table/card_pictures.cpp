/*
 * Loads card faces and backs from a cards folder on first request and keeps them. face loads all
 * 52 images of the asked size together, and back loads all nine backs together.
 */
#include "app/table/card_pictures.h"

#include <QString>

namespace quorv {

void CardPictures::load(bool large) {
    auto& set = large ? large_ : small_;
    for (int i = 0; i < 52; ++i) {
        // Files run in reverse, two digits zero-padded: large image 3 reads medium/M48.bmp, image
        // 51 reads M00.bmp.
        const QString nn = QString("%1").arg(51 - i, 2, 10, QChar('0'));
        const auto file = folder_ / (large ? "medium" : "small") /
                          ((large ? "M" : "S") + nn.toStdString() + ".bmp");
        set[i].load(QString::fromStdString(file.string()));
    }
    (large ? largeLoaded_ : smallLoaded_) = true;
}

const QPixmap& CardPictures::face(int image, bool large) {
    if (!(large ? largeLoaded_ : smallLoaded_)) load(large);
    return (large ? large_ : small_)[image];
}

const QPixmap& CardPictures::back(int design) {
    if (!backsLoaded_) {
        for (int d = 0; d < 9; ++d) {
            const auto file = folder_ / "backs" / ("B" + std::to_string(d) + ".bmp");
            backs_[d].load(QString::fromStdString(file.string()));
        }
        backsLoaded_ = true;
    }
    // A design outside 0..8 falls back to back 0.
    return backs_[design >= 0 && design < 9 ? design : 0];
}

}  // namespace quorv

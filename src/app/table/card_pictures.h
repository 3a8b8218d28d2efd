// The card pictures beside the program, loaded once per size and kept.
#pragma once

#include <QPixmap>
#include <array>
#include <filesystem>

namespace quorv {

class CardPictures {
  public:
    explicit CardPictures(std::filesystem::path cardsFolder) : folder_(std::move(cardsFolder)) {}
    // Face of card image index 0..51 in the size asked for; a null pixmap when missing.
    const QPixmap& face(int image, bool large);
    const QPixmap& back(int design);

  private:
    void load(bool large);
    std::filesystem::path folder_;
    std::array<QPixmap, 52> large_, small_;
    std::array<QPixmap, 9> backs_;
    bool largeLoaded_ = false, smallLoaded_ = false, backsLoaded_ = false;
};

}  // namespace quorv

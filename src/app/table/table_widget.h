// The green table: draws the table model (cards, labels, call pictures) and
// holds the seat buttons and the play buttons, placed from the model.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "app/table/call_strip.h"
#include "app/table/card_pictures.h"
#include "flow/table_model.h"

namespace quorv {

struct Session;

class TableWidget : public QWidget {
    Q_OBJECT
public:
    explicit TableWidget(Session& s, QWidget* parent = nullptr);

    // Model point (0, 0) is the top of the window's client area, above the toolbar.
    void setModelOrigin(int yPixels);
    // Places the buttons from the model and repaints.
    void sync();

    QPushButton* seatButton(Seat seat) const { return seatButtons_[seat]; }
    QPushButton* playButton(PlayButton b) const { return playButtons_[b]; }
    // The topmost visible card picture under a point of the widget, or -1.
    int pictureAt(QPoint p) const;

    std::function<void(PlayButton)> onPlayButton;
    std::function<void(int picture, QMouseEvent*)> onCardPressed;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QRect Px(const Rect& r) const;
    Session& s_;
    CardPictures pictures_;
    CallStrip calls_;
    int originY_ = 0;
    std::array<QPushButton*, 4> seatButtons_{};
    std::array<QPushButton*, kPlayButtons> playButtons_{};
};

}  // namespace quorv

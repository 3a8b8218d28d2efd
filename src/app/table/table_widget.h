// The green table: draws the table model (cards, labels, call pictures) and
// holds the seat buttons and the play buttons, placed from the model.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "app/table/call_strip.h"
#include "app/table/card_pictures.h"
#include "table/table_ids.h"

namespace quorv {

struct Session;
struct Rect;  // table/table_model.h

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
    // A model rectangle (twips) in the widget's pixels.
    QRect toPixels(const Rect& r) const { return Px(r); }
    // Where the faces shown of the cards a seat still holds lie, in the widget's pixels.
    QRect faceUpCardsInPlay(Seat seat) const;
    // The picture being dragged, or -1.
    int draggedPicture() const { return dragged_; }

    std::function<void(PlayButton)> onPlayButton;
    // Only enabled pictures take the mouse. A press answers true to start a
    // drag of the picture; the release drops it on what lies under the pointer.
    std::function<bool(int picture, bool leftButton)> onCardPressed;
    std::function<void(int picture)> onCardDoubleClicked;
    std::function<void(int picture)> onDropOnTableCentre;
    std::function<void(int picture, Seat seat)> onDropOnHand;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    QRect Px(const Rect& r) const;
    int enabledPictureAt(QPoint p) const;
    void drop(QPoint p);
    int dragged_ = -1;
    QPoint dragFrom_, dragTo_;
    Session& s_;
    CardPictures pictures_;
    CallStrip calls_;
    int originY_ = 0;
    std::array<QPushButton*, 4> seatButtons_{};
    std::array<QPushButton*, kPlayButtons> playButtons_{};
};

}  // namespace quorv

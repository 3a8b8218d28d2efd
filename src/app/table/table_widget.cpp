/*
 * Paints the session's table model (cards, labels, call pictures) onto a Qt widget and turns mouse
 * input on card pictures into callbacks. The constructor creates the four seat buttons and the
 * play buttons and wires their clicks. sync then places those buttons from the model's rectangles
 * and repaints. Every model rectangle, given in twips, becomes widget pixels through Px, shifted
 * up by the origin from setModelOrigin. Painting and hit-testing share DrawOrder, so the picture
 * picked under the pointer is the one painted on top. A drag lives in dragged_, dragFrom_ and
 * dragTo_ from press to release, and drop then picks the table centre, a hand or nothing.
 */
#include "app/table/table_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "flow/session.h"
#include "flow/table_display.h"
#include "table/side_windows.h"
#include "table/table_model.h"

namespace quorv {

namespace {
constexpr int kMargin = 2;  // pixels around a label's text

// Unpacks a 0xRRGGBB value and ignores the top byte; for example, 0x008000 gives (0, 128, 0).
QColor Rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Lists the visible pictures in ascending z. The stable sort keeps index order among equal z:
// cards 3 (z 1), 7 (z 0) and 9 (z 1) come out as 7, 3, 9, so 9 is painted last and lies on top.
std::vector<int> DrawOrder(const TableModel& t) {
    std::vector<int> order;
    for (int i = 0; i < kCardPictures; ++i)
        if (t.cards[i].visible) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return t.cards[a].z < t.cards[b].z; });
    return order;
}

// A bid reads as its level followed by "NT" or the suit's symbol. Other calls take entry 6
// (double), entry 7 (redouble) or entry 5 (anything else) of the language's call words.
QString CallText(Call c, Language lang) {
    if (c.isBid()) {
        const QString strain = c.strain == StrainNotrump
                                   ? QString("NT")
                                   : QString::fromUtf8(SuitSymbol(SuitOfStrain(c.strain)));
        return QString::number(c.bidLevel()) + strain;
    }
    const Words& w = WordsFor(lang);
    if (c.isDouble()) return QString::fromStdString(w.callWords[6]);
    if (c.isRedouble()) return QString::fromStdString(w.callWords[7]);
    return QString::fromStdString(w.callWords[5]);
}
}  // namespace

// The seat buttons start with a one-letter caption, which sync later replaces whenever the model
// gives a non-empty caption.
TableWidget::TableWidget(Session& s, QWidget* parent)
    : QWidget(parent), s_(s), pictures_(s.paths.programDir / "cards") {
    setObjectName("Table");
    setMinimumSize(200, 150);
    static const char* seats[4] = {"N", "E", "S", "W"};
    for (Seat seat = 0; seat < 4; ++seat) {
        auto* b = new QPushButton(seats[seat], this);
        b->setFlat(false);
        b->setAutoFillBackground(true);
        connect(b, &QPushButton::clicked, this, [this, seat] { Command1_Click(s_, seat); });
        seatButtons_[seat] = b;
    }
    for (int i = 0; i < kPlayButtons; ++i) {
        auto* b = new QPushButton(this);
        // Play buttons stay hidden until sync finds them visible in the model.
        b->hide();
        const auto which = static_cast<PlayButton>(i);
        connect(b, &QPushButton::clicked, this, [this, which] {
            // With no handler set, a click on a play button does nothing.
            if (onPlayButton) onPlayButton(which);
        });
        playButtons_[i] = b;
    }
}

void TableWidget::setModelOrigin(int yPixels) {
    originY_ = yPixels;
    // Syncs at once so the buttons move with the new origin.
    sync();
}

// The origin shift applies only to top. For example, a top that converts to 60 pixels with
// originY_ 40 lands at widget y 20.
QRect TableWidget::Px(const Rect& r) const {
    return {TwipsToPixels(r.left), TwipsToPixels(r.top) - originY_, TwipsToPixels(r.width),
            TwipsToPixels(r.height)};
}

void TableWidget::sync() {
    const TableModel& t = s_.table;
    for (Seat seat = 0; seat < 4; ++seat) {
        const ButtonModel& m = t.seatButtons[seat];
        QPushButton* b = seatButtons_[seat];
        b->setGeometry(Px(m.rect));
        // An empty caption keeps the current text, which at first is the constructor's letter.
        if (!m.caption.empty()) b->setText(QString::fromStdString(m.caption));
        b->setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid #202020; "
                                 "font-size: 8px; padding: 0; }")
                             .arg(Rgb(m.backColor).name()));
        b->setEnabled(m.enabled);
        // A zero-width rectangle keeps the button hidden even when the model marks it visible.
        b->setVisible(m.visible && m.rect.width > 0);
    }
    for (int i = 0; i < kPlayButtons; ++i) {
        const ButtonModel& m = t.playButtons[i];
        QPushButton* b = playButtons_[i];
        b->setGeometry(Px(m.rect));
        // Unlike the seat buttons, an empty caption here clears the text.
        b->setText(QString::fromStdString(m.caption));
        b->setEnabled(m.enabled);
        b->setVisible(m.visible && m.rect.width > 0);
    }
    // Cards and labels are painted rather than child widgets, so a repaint is needed as well.
    update();
}

// Unions the pixel rectangles of the visible pictures of the cards the seat still holds. With none
// visible, the result is an empty QRect.
QRect TableWidget::faceUpCardsInPlay(Seat seat) const {
    QRect cards;
    for (SuitIndex suit = 0; suit < 4; ++suit)
        for (MaybeRank rank : s_.game.handsInPlay[seat][suit]) {
            if (!rank.has()) continue;
            const CardPicture& c = s_.table.cards[ImageOf(suit, rank.value())];
            if (c.visible) cards |= Px(c.rect);
        }
    return cards;
}

int TableWidget::pictureAt(QPoint p) const {
    const auto order = DrawOrder(s_.table);
    // Walks the draw order backwards, so the first hit is the topmost painted picture; the enabled
    // flag is not checked here.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Px(s_.table.cards[*it].rect).contains(p)) return *it;
    return -1;
}

int TableWidget::enabledPictureAt(QPoint p) const {
    const int picture = pictureAt(p);
    // Only the topmost picture counts: a disabled card on top hides an enabled one beneath it.
    return picture >= 0 && s_.table.cards[picture].enabled ? picture : -1;
}

void TableWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const int picture = enabledPictureAt(at);
    // Presses off any enabled picture, or with no handler set, are ignored.
    if (picture < 0 || !onCardPressed) return;
    // The handler decides whether a drag starts and is told whether the left button was used.
    if (onCardPressed(picture, e->button() == Qt::LeftButton)) {
        dragged_ = picture;
        // Both points start at the press, so the outline first covers the card itself.
        dragFrom_ = dragTo_ = at;
        update();
    }
}

void TableWidget::mouseMoveEvent(QMouseEvent* e) {
    // Moves are tracked only while a drag is under way.
    if (dragged_ < 0) return;
    dragTo_ = e->position().toPoint();
    update();
}

void TableWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (dragged_ < 0) return;
    drop(e->position().toPoint());
}

// A manual drag moves only an outline: the picture itself stays where it was
// unless the drop target takes the card.
void TableWidget::drop(QPoint p) {
    const int picture = dragged_;
    // Clearing dragged_ before the callbacks run removes the outline and makes draggedPicture()
    // return -1 inside them.
    dragged_ = -1;
    update();
    const TableModel& t = s_.table;
    // A hand's area lies under its own cards: a drop on them counts for the hand.
    Seat hand = NoSeat;
    // Takes the first seat, in seat order, whose area is shown, enabled and contains the point.
    for (Seat seat = 0; seat < 4 && hand < 0; ++seat)
        if (t.handAreaShown[seat] && t.handAreaEnabled[seat] && Px(t.handAreas[seat]).contains(p))
            hand = seat;
    // The dragged card still lies at its old place, and disabled cards count too, so dropping back
    // onto the start counts as a drop on a card.
    const bool onCard = pictureAt(p) >= 0;
    if (onCard && hand < 0) return;  // dropped on a card: back where it started
    // The table centre takes the card only when no card lies under the point.
    if (!onCard && t.tableAreaEnabled && Px(t.tableArea).contains(p)) {
        if (onDropOnTableCentre) onDropOnTableCentre(picture);
        return;
    }
    // A point outside every area, or a missing handler, leaves the card where it was.
    if (hand >= 0 && onDropOnHand) onDropOnHand(picture, hand);
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    const int picture = enabledPictureAt(e->position().toPoint());
    if (picture >= 0 && onCardDoubleClicked) onCardDoubleClicked(picture);
}

void TableWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const TableModel& t = s_.table;
    const QColor table = Rgb(t.tableColor);
    p.fillRect(rect(), table);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The centre square lies under the cards played to it.
    if (t.centre.width > 0) p.fillRect(Px(t.centre), table.darker(115));

    const bool large = s_.settings.largeCards;
    for (int i : DrawOrder(t)) {
        const QRect r = Px(t.cards[i].rect);
        // Indices below kFirstBack are faces, sized by the large-cards setting; the others all
        // show the one chosen back.
        const QPixmap& pm = i < kFirstBack ? pictures_.face(i, large) : pictures_.back(t.cardBack);
        if (!pm.isNull()) {
            p.drawPixmap(r, pm);
        } else {
            p.setPen(Qt::black);
            p.setBrush(i < kFirstBack ? Qt::white : QColor(30, 60, 150));
            // Shrinking by one pixel keeps the pen inside the card's rectangle.
            p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 4, 4);
        }
    }

    // The keyboard cursor's mark and the outline of a dragged card.
    p.setBrush(Qt::NoBrush);
    const int marked = s_.cardInput.markedCard;
    // The cursor mark is drawn only on a visible face.
    if (marked >= 0 && marked < kFirstBack && t.cards[marked].visible) {
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(Px(t.cards[marked].rect).adjusted(1, 1, -1, -1));
    }
    // The outline follows the pointer's offset. A press at (100, 50) with the pointer now at (130,
    // 70) shifts it by (30, 20).
    if (dragged_ >= 0) {
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.drawRect(
            Px(t.cards[dragged_].rect).translated(dragTo_ - dragFrom_).adjusted(0, 0, -1, -1));
    }

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    // A label's text runs on past its box; the turn highlight covers the text only.
    auto drawLabel = [&](const LabelModel& l, int shift) {
        if (!l.visible || l.text.empty()) return;
        const QString text = QString::fromStdString(l.text);
        QRect r = Px(l.rect).translated(shift, 0);
        r.setWidth(std::max(r.width(), p.fontMetrics().horizontalAdvance(text)));
        if (l.highlighted)
            p.fillRect(r.left(), r.top(), p.fontMetrics().horizontalAdvance(text) + 2 * kMargin,
                       r.height(), QColor(255, 255, 160));
        else if (l.backColor != t.tableColor)  // the hand editor's seat
            p.fillRect(Px(l.rect).translated(shift, 0), Rgb(l.backColor));
        p.setPen(l.highlighted ? QColor(0, 0, 0) : QColor(255, 255, 255));
        p.drawText(r.adjusted(kMargin, 0, kMargin, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    for (const auto& l : t.seatLabels) drawLabel(l, 0);
    // The names' widths must be measured in bold, so the metrics are kept before the font returns
    // to regular for the evaluations and the comment.
    const QFontMetrics nameMetrics = p.fontMetrics();
    p.setFont(font());
    for (Seat seat = 0; seat < 4; ++seat) {
        // A seat's name may run past the place of its evaluation beside it
        // ("SOUTH" in bold): the evaluation then moves on to a blank after it.
        const LabelModel& name = t.seatLabels[seat];
        const LabelModel& eval = t.evalLabels[seat];
        int shift = 0;
        // The shift applies only when the name is visible and on the same row, to the left of its
        // evaluation.
        if (name.visible && !name.text.empty() && name.rect.top == eval.rect.top &&
            name.rect.left < eval.rect.left) {
            const int nameEnds = Px(name.rect).left() + kMargin +
                                 nameMetrics.horizontalAdvance(QString::fromStdString(name.text));
            const int evalStarts = Px(eval.rect).left() + kMargin;
            // The evaluation moves to one space past the name's end. A name ending at 90 with a
            // 4-pixel space and an evaluation starting at 80 gives a shift of 14; a negative value
            // gives 0.
            shift = std::max(0, nameEnds + p.fontMetrics().horizontalAdvance(' ') - evalStarts);
        }
        drawLabel(eval, shift);
    }
    drawLabel(t.comment, 0);

    QFont callFont = font();
    callFont.setBold(true);
    callFont.setPixelSize(15);
    p.setFont(callFont);
    calls_.load(s_.paths.programDir);
    for (const CallPicture& c : t.callPictures) {
        // Calls that are hidden or none draw nothing.
        if (!c.visible || c.call.isNone()) continue;
        const QRect r = Px(c.rect);
        // A call with a picture is drawn from it; otherwise a rounded tile with the call's text is
        // drawn.
        if (const QPixmap pm = calls_.seatPicture(c.call); !pm.isNull()) {
            p.drawPixmap(r, pm);
            continue;
        }
        p.setPen(QColor(40, 40, 40));
        p.setBrush(QColor(250, 250, 240));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
        // Bids with strain codes 2 and 3 get the bright red pen, doubles and redoubles a darker
        // red, and all other calls black.
        const bool red = c.call.isBid() && (c.call.strain == 2 || c.call.strain == 3);
        p.setPen(red                                        ? QColor(205, 0, 0)
                 : c.call.isDouble() || c.call.isRedouble() ? QColor(170, 0, 0)
                                                            : QColor(0, 0, 0));
        p.drawText(r, Qt::AlignCenter, CallText(c.call, s_.language()));
    }
}

}  // namespace quorv

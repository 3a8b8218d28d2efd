#include "app/table/table_widget.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "flow/session.h"

namespace quorv {

namespace {
QColor Rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
QRect Px(const Rect& r) {
    return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height)};
}
}  // namespace

TableWidget::TableWidget(Session& s, QWidget* parent) : QWidget(parent), s_(s) {
    setObjectName("Table");
    setMinimumSize(200, 150);
}

void TableWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const TableModel& t = s_.table;
    p.fillRect(rect(), Rgb(t.tableColor));
    std::vector<int> order;
    for (int i = 0; i < kCardPictures; ++i)
        if (t.cards[i].visible) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return t.cards[a].z < t.cards[b].z; });
    for (int i : order) {
        QRect r = Px(t.cards[i].rect);
        p.setPen(Qt::black);
        p.setBrush(i >= kFirstBack ? QColor(30, 60, 150) : Qt::white);
        p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 4, 4);
    }
}

}  // namespace quorv

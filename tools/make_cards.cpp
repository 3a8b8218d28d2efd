// Draws the program's card pictures: 52 faces in two sizes and nine backs.
// Usage: make_cards <cards folder>. Faces are cards/medium/Mnn.bmp and
// cards/small/Snn.bmp with nn = 51 - (suit x 13 + rank index); backs are
// cards/backs/Bn.bmp, n = 0..8.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Rank index 0 is the ace, 1 to 3 are king, queen and jack, and 4 to 12 are the number cards from
// ten down to two. Face and main rely on this order.
const char* kRanks[13] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
const char* kSuits[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};

// Suit indexes 1 and 2 (hearts and diamonds) are drawn red. Spades and clubs are drawn black.
QColor SuitColor(int suit) { return suit == 1 || suit == 2 ? QColor(205, 0, 0) : QColor(0, 0, 0); }

// Pip spots of the number cards, in a 3 x 7 grid: column 0..2, row 0..6.
struct Spot {
    int col, row;
};
// Returns the spot layout for a number card with count pips. Any other count gives an empty list.
// Face only asks for counts 2 to 10. Layouts mirror top and bottom, except seven: it has an extra
// spot at row 1 but none at row 5.
std::vector<Spot> Pips(int count) {
    switch (count) {
        case 2:
            return {{1, 0}, {1, 6}};
        case 3:
            return {{1, 0}, {1, 3}, {1, 6}};
        case 4:
            return {{0, 0}, {2, 0}, {0, 6}, {2, 6}};
        case 5:
            return {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}};
        case 6:
            return {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
        case 7:
            return {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
        case 8:
            return {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {1, 5}, {0, 6}, {2, 6}};
        case 9:
            return {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}};
        case 10:
            return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}};
        default:
            return {};
    }
}

// Index sizes scale with card size. For a 95 x 120 face the rank is 15 px and the suit 13 px, both
// at x = max(2, 3) = 3.
void DrawIndex(QPainter& p, int w, int h, int rank, int suit) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(h / 8);
    p.setFont(f);
    p.setPen(SuitColor(suit));
    const int x = std::max(2, w / 30);
    const QString r = QString::fromUtf8(kRanks[rank]);
    if (rank == 4) {
        // "10" fits the corner only a little condensed.
        f.setLetterSpacing(QFont::PercentageSpacing, 85);
        p.setFont(f);
    }
    // For w = 95 the rank box is 21 px wide and 17 px tall, and the suit is placed just below it
    // at y = h / 7.
    const QRect rankBox(x, 1, w / 5 + 2, h / 7);
    p.drawText(rankBox, Qt::AlignLeft | Qt::AlignTop, r);
    QFont sf("DejaVu Sans");
    sf.setPixelSize(h / 9);
    p.setFont(sf);
    p.drawText(QRect(x, h / 7, w / 5, h / 8), Qt::AlignLeft | Qt::AlignTop,
               QString::fromUtf8(kSuits[suit]));
}

// The card is a white rounded rectangle on a dark green fill, so the corners outside the rounding
// show the table colour.
QImage Face(int w, int h, int suit, int rank) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0, 90, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), w / 14.0, w / 14.0);

    DrawIndex(p, w, h, rank, suit);
    // Drawing the index again after turning 180 degrees about (w, h) puts an upside-down copy in
    // the bottom-right corner. save/restore keeps that turn off the centre artwork.
    p.save();
    p.translate(w, h);
    p.rotate(180);
    DrawIndex(p, w, h, rank, suit);
    p.restore();

    const QColor color = SuitColor(suit);
    const QString symbol = QString::fromUtf8(kSuits[suit]);
    // The central area spans 52% of the width and 76% of the height. On 95 x 120 it starts at
    // (22.8, 14.4) and is about 49 x 91 px.
    const QRectF inner(w * 0.24, h * 0.12, w * 0.52, h * 0.76);
    QFont pf("DejaVu Sans");
    // The ace gets a single large suit symbol, 50 px tall on a 120 px card.
    if (rank == 0) {
        pf.setPixelSize(static_cast<int>(h * 0.42));
        p.setFont(pf);
        p.setPen(color);
        p.drawText(inner, Qt::AlignCenter, symbol);
    } else if (rank <= 3) {
        // Court cards: a framed panel with the letter over the suit.
        const QColor frame = rank == 1   ? QColor(180, 140, 20)
                             : rank == 2 ? QColor(40, 90, 170)
                                         : QColor(30, 130, 70);
        // The frame pen is 2 px on the 95 px wide card and 1 px on the 76 px one. The frame colour
        // depends on the court rank.
        p.setPen(QPen(frame, std::max(1, w / 40)));
        p.setBrush(QColor(252, 244, 214));
        p.drawRect(inner);
        QFont lf("DejaVu Serif");
        lf.setBold(true);
        lf.setPixelSize(static_cast<int>(h * 0.30));
        p.setFont(lf);
        p.setPen(color);
        // The letter sits in the top 55% of the panel and the suit starts at 52%, so the two areas
        // overlap slightly.
        p.drawText(QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.55),
                   Qt::AlignHCenter | Qt::AlignBottom, QString::fromUtf8(kRanks[rank]));
        pf.setPixelSize(static_cast<int>(h * 0.22));
        p.setFont(pf);
        p.drawText(QRectF(inner.left(), inner.top() + inner.height() * 0.52, inner.width(),
                          inner.height() * 0.45),
                   Qt::AlignHCenter | Qt::AlignTop, symbol);
    } else {
        // Rank 4 (ten) gives 10 pips and rank 12 (two) gives 2.
        const int count = 14 - rank;
        // Pips are 17 px on the 120 px card and 13 px on the 96 px card, never below 8.
        pf.setPixelSize(std::max(8, h / 7));
        p.setFont(pf);
        p.setPen(color);
        const double cellW = inner.width() / 3, cellH = inner.height() / 7;
        for (const Spot& s : Pips(count)) {
            // The box is 1.5 cells wide and 1.4 tall but shares its centre with grid cell (col,
            // row). That centre is (col + 0.5) cell widths across and (row + 0.5) cell heights
            // down.
            QRectF cell(inner.left() + s.col * cellW - cellW * 0.25,
                        inner.top() + s.row * cellH - cellH * 0.2, cellW * 1.5, cellH * 1.4);
            // Spots in rows 4 to 6 are turned 180 degrees about their own centre, so the lower
            // half reads upside down; row 3 stays upright.
            if (s.row > 3) {
                p.save();
                p.translate(cell.center());
                p.rotate(180);
                p.drawText(
                    QRectF(-cell.width() / 2, -cell.height() / 2, cell.width(), cell.height()),
                    Qt::AlignCenter, symbol);
                p.restore();
            } else {
                p.drawText(cell, Qt::AlignCenter, symbol);
            }
        }
    }
    return img;
}

// main passes designs 0 to 8, one per row of the colour table.
QImage Back(int w, int h, int design) {
    // Each row holds the dark field colour followed by the light colour used for lines and the
    // badge.
    static const QColor colors[9][2] = {
        {{30, 60, 150}, {220, 230, 255}}, {{160, 20, 30}, {255, 220, 220}},
        {{20, 110, 50}, {220, 255, 220}}, {{90, 40, 120}, {240, 220, 255}},
        {{30, 30, 30}, {200, 170, 60}},   {{0, 110, 120}, {210, 250, 250}},
        {{150, 80, 10}, {255, 235, 200}}, {{40, 40, 90}, {250, 250, 250}},
        {{120, 10, 60}, {255, 210, 230}},
    };
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0, 90, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), w / 14.0, w / 14.0);
    const QRectF field(w * 0.07, h * 0.06, w * 0.86, h * 0.88);
    p.setPen(Qt::NoPen);
    p.setBrush(colors[design][0]);
    p.drawRoundedRect(field, 3, 3);
    p.setPen(QPen(colors[design][1], 1.2));
    // Clipping to the field rectangle stops the diagonal lines at the field edges instead of
    // crossing the white border.
    p.setClipRect(field);
    // Line spacing is 6, 8 or 10 px by design % 3. For example, design 4 uses 8.
    const int step = 6 + design % 3 * 2;
    // Starting at -h and running to w + h lets each 45-degree line, spanning h across, reach every
    // part of the card. Even designs also draw the other diagonal, giving a crosshatch.
    for (int k = -h; k < w + h; k += step) {
        if (design % 2 == 0) p.drawLine(QPointF(k, 0), QPointF(k + h, h));
        p.drawLine(QPointF(k, h), QPointF(k + h, 0));
    }
    p.setClipping(false);
    QFont f("DejaVu Sans");
    f.setPixelSize(h / 5);
    p.setFont(f);
    p.setPen(colors[design][1]);
    p.setBrush(colors[design][0]);
    const QRectF badge(w * 0.3, h * 0.38, w * 0.4, h * 0.24);
    p.drawEllipse(badge);
    p.drawText(badge, Qt::AlignCenter, QString::fromUtf8(kSuits[design % 4]));
    return img;
}

// A failed write is reported but does not stop the remaining pictures.
bool Save(const QImage& img, const QString& path) {
    if (img.save(path, "BMP")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Extra arguments after the folder are ignored.
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_cards <cards folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(root + "/medium");
    QDir().mkpath(root + "/small");
    QDir().mkpath(root + "/backs");
    // ok collects every Save result through &=, so all files are attempted and the exit code is 1
    // if any failed.
    bool ok = true;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            // Two-digit, zero-padded number. The ace of spades is 51, the king of hearts 51 - 14 =
            // 37, and the two of clubs 00.
            const QString nn = QString("%1").arg(51 - (suit * 13 + rank), 2, 10, QChar('0'));
            ok &= Save(Face(95, 120, suit, rank), root + "/medium/M" + nn + ".bmp");
            ok &= Save(Face(76, 96, suit, rank), root + "/small/S" + nn + ".bmp");
        }
    }
    for (int design = 0; design < 9; ++design)
        ok &= Save(Back(95, 120, design), root + QString("/backs/B%1.bmp").arg(design));
    return ok ? 0 : 1;
}

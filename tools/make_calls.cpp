// Draws the picture strip of calls: 6 columns by 7 rows of 36 x 19 cells on
// white, 216 x 133 pixels, 24 bits. The cell in column c (strain code) and row
// r (level code) shows that call: columns 0..4 the bids of level 7 - r, column
// 5 pass (row 0), double (row 1), redouble (row 2) and the repeated pass (row 5).
// Usage: make_calls <output .bmp file>.
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int kCellWidth = 36, kCellHeight = 19;
constexpr int kColumns = 6, kRows = 7;

const QColor kGreen(0, 128, 0);
const QColor kRed(205, 0, 0);
const QColor kBlack(0, 0, 0);

// Strain codes 1..4 are spades, hearts, diamonds, clubs.
const char* kSuitSymbols[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};

void DrawCell(QPainter& p, int column, int row, const QString& text, const QColor& color,
              int pixelSize = 13) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(color);
    // The table's call pictures are cut from the inner 30 x 17 of each cell.
    const QRect inner(column * kCellWidth + 3, row * kCellHeight + 1, 30, 17);
    p.drawText(inner, Qt::AlignCenter, text);
}

QImage DrawStrip() {
    QImage img(kColumns * kCellWidth, kRows * kCellHeight, QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < kRows; ++row) {
        const QString level = QString::number(7 - row);
        DrawCell(p, 0, row, level + "NT", kGreen);
        for (int suit = 0; suit < 4; ++suit) {
            const QColor color = suit == 1 || suit == 2 ? kRed : kBlack;
            DrawCell(p, suit + 1, row, level + QString::fromUtf8(kSuitSymbols[suit]), color, 14);
        }
    }
    DrawCell(p, 5, 0, "pass", kGreen, 11);
    DrawCell(p, 5, 1, "X", kGreen);
    DrawCell(p, 5, 2, "XX", kGreen);
    DrawCell(p, 5, 5, "pass", kRed, 11);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_calls <output .bmp file>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!DrawStrip().save(out, "BMP")) {
        std::fprintf(stderr, "make_calls: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

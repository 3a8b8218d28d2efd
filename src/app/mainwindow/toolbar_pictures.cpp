/*
 * Draws each toolbar picture on demand rather than loading it from a file. A number picks a glyph,
 * a fill colour and an optional cross through Def. ToolbarPicture paints these as a rounded
 * 32-pixel tile and keeps the icon in a cache, so later requests for the same number reuse it. A
 * number outside 1..32 gets a plain grey tile with no text.
 */
#include "app/mainwindow/toolbar_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace quorv {

namespace {

// What sets one picture apart: the text drawn centred in white, the tile's fill colour, and
// whether a red diagonal strikes it through.
struct PictureDef {
    const char* glyph;
    QColor color;
    bool crossed;  // the "off" state of a toggle
};

// Pairs share a glyph and differ only in colour and cross: 20 and 30 are both the single note,
// with 20 grey and crossed for off and 30 green for on.
PictureDef Def(int n) {
    const QColor blue(40, 90, 170), green(30, 120, 60), red(170, 40, 40), grey(90, 90, 90),
        brown(130, 90, 30), purple(110, 50, 140), teal(20, 120, 130), orange(200, 110, 20);
    switch (n) {
        case 1:
            return {"Op", blue, false};  // open PBN
        case 2:
            return {"Sv", blue, false};  // save PBN
        case 3:
            return {"C\u2663", teal, false};  // conditioned deal
        case 4:
            return {"\u21BA", green, false};  // redeal
        case 5:
            return {"Pr", grey, false};  // print
        case 6:
            return {"\u2660\u2665", green, false};  // deal
        case 7:
            return {"Ed", brown, false};  // edit
        case 8:
            return {"Mo", brown, false};  // modify
        case 9:
            return {"1\u2663", purple, false};  // bid
        case 10:
            return {"\u25B6", purple, false};  // play
        case 11:
            return {"\u25CE", teal, false};  // show cards
        case 12:
            return {"Cl", orange, false};  // claim
        case 13:
            return {"B?", grey, false};  // bid options
        case 14:
            return {"\u263A", teal, false};  // human
        case 15:
            return {"..", grey, false};
        case 16:
            return {"P?", grey, false};  // play options
        case 17:
            return {"\u2195", blue, false};  // top down
        case 18:
            return {"\u2194", blue, false};  // left right
        case 19:
            return {"Aa", blue, false};  // large/small
        case 20:
            return {"\u266A", grey, true};  // speech off
        case 21:
            return {"\u266B", grey, true};  // music off
        case 22:
            return {"\u25A0", green, false};  // desktop colour
        case 23:
            return {"\u2662", red, false};  // card decks
        case 24:
            return {"Mo", red, false};  // modify on
        case 25:
            return {"?", blue, false};  // help
        case 26:
            return {"\u2715", red, false};  // exit
        case 27:
            return {"Cl", red, false};  // claim on
        case 28:
            return {"4\u2660", purple, false};  // set contract
        case 29:
            return {"D", teal, false};  // set dealer
        case 30:
            return {"\u266A", green, false};  // speech on
        case 31:
            return {"\u266B", green, false};  // music on
        case 32:
            return {"Vw", purple, false};  // viewer
        // Any other number gives an empty glyph on grey, so an unknown number still yields a plain
        // tile rather than nothing.
        default:
            return {"", grey, false};
    }
}

}  // namespace

QIcon ToolbarPicture(int number) {
    // Function-local cache: each number is painted once per run, and every later call returns the
    // stored icon.
    static std::map<int, QIcon> cache;
    auto it = cache.find(number);
    if (it != cache.end()) return it->second;
    const PictureDef d = Def(number);
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    {
        // The painter lives in the enclosing block, so it has finished with the pixmap before the
        // icon is made from it.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(d.color.darker(150), 1));
        p.setBrush(d.color);
        // Inset by 1.5 so that the 1-pixel outline, centred on the rectangle's edge, lands on
        // whole pixels inside the 32x32 pixmap.
        p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
        QFont f("DejaVu Sans");
        f.setBold(true);
        // Two-character glyphs such as "Op" or the spade and heart get 13-pixel type so both fit;
        // a single character such as "?" gets 18. The length counts UTF-16 units.
        f.setPixelSize(QString::fromUtf8(d.glyph).size() > 1 ? 13 : 18);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf8(d.glyph));
        if (d.crossed) {
            p.setPen(QPen(QColor(230, 40, 40), 3));
            // The cross runs from lower left to upper right and is drawn over the glyph.
            p.drawLine(6, 26, 26, 6);
        }
    }
    QIcon icon(pm);
    cache.emplace(number, icon);
    return icon;
}

}  // namespace quorv

/*
 * Prints the current deal on one page. PrintHand asks the question, gets a printer from the
 * chooser, lays the deal out as items in twips, and PageDrawer turns each item into painter calls
 * with the fixed drawing area centred on the paper. A wait pointer lasts from the printer's
 * arrival until return, and a failed begin, a failed end or a printer error state brings a
 * message.
 */
#include "app/table/print_hand.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/dialogs/dialog_boxes.h"
#include "flow/session.h"
#include "model/version.h"
#include "table/print_layout.h"

namespace quorv {

namespace {

// The wait pointer for as long as the print lasts, on every way out.
struct WaitPointer {
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
};

// Serves both the font a text item is measured in and the one it is drawn in.
QFont FontFor(PrintFont f) {
    QFont font;  // the default sans font
    switch (f) {
        case PrintFont::Title:
            font.setPointSize(12);
            break;
        case PrintFont::TitleMeasure:
            font.setPointSize(11);
            break;
        case PrintFont::Small:
            font.setPointSize(8);
            break;
        case PrintFont::Compass:
            font.setPointSize(11);
            break;
        case PrintFont::SuitSymbol:
            font = QFont("DejaVu Sans");
            font.setPointSize(12);
            break;
        case PrintFont::Card:
            font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setPointSize(10);
            break;
    }
    return font;
}

// Draws the page with the drawing area centred on the paper.
class PageDrawer {
  public:
    PageDrawer(QPainter& p, QPrinter& printer) : p_(p), printer_(printer) {
        dpi_ = printer.resolution();
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        // Twips are 1/1440 inch, and half the paper left over becomes the margin: at 1200 dpi a
        // 9920-pixel page is 11904 twips wide, so a 10000-twip area starts 952 twips in.
        originX_ = (paper.width() * 1440.0 / dpi_ - kPrintWidth) / 2;
        originY_ = (paper.height() * 1440.0 / dpi_ - kPrintHeight) / 2;
    }

    void draw(const PrintItem& it) {
        switch (it.kind) {
            case PrintItem::Kind::Rect:
                p_.drawRect(QRectF(QPointF(dev(it.x, it.y)), QPointF(dev(it.x2, it.y2))));
                break;
            case PrintItem::Kind::Line:
                p_.drawLine(QLineF(dev(it.x, it.y), dev(it.x2, it.y2)));
                break;
            case PrintItem::Kind::Text:
                drawText(it);
                break;
        }
    }

  private:
    // At 1200 dpi with origin 952, x = 0 lands at about 793.3 pixels.
    QPointF dev(double xTwips, double yTwips) const {
        return {(xTwips + originX_) * dpi_ / 1440.0, (yTwips + originY_) * dpi_ / 1440.0};
    }

    void drawText(const PrintItem& it) {
        const QString text = QString::fromStdString(it.text);
        if (text.isEmpty()) return;
        // Alignment uses the item's measure font, which can differ from the font it is drawn in.
        const QFontMetricsF measure(FontFor(it.measureFont), &printer_);
        const double w = measure.horizontalAdvance(text) * 1440.0 / dpi_;
        const double h = measure.height() * 1440.0 / dpi_;
        double x = it.x, y = it.y;
        // A 1440-twip-wide text centred at x 5000 starts at 4280.
        if (it.hAlign == HAlign::Centre) x -= w / 2;
        if (it.hAlign == HAlign::Right) x -= w;
        if (it.vAlign == VAlign::Middle) y -= h / 2;
        if (it.vAlign == VAlign::Bottom) y -= h;
        const QFont font = FontFor(it.font);
        const QFontMetricsF metrics(font, &printer_);
        // This quarter uses the drawing font's width, not the measured one.
        if (it.shiftQuarterLeft) x -= metrics.horizontalAdvance(text) * 1440.0 / dpi_ / 4;
        p_.setFont(font);
        p_.setPen(it.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
        // The item's point is the top-left of its text; the painter writes at the baseline.
        p_.drawText(dev(x, y) + QPointF(0, metrics.ascent()), text);
        // Puts the line pen back, so later Rect and Line items are drawn with it and not in red.
        p_.setPen(linePen_);
    }

    QPainter& p_;
    QPrinter& printer_;
    double dpi_ = 1200;
    double originX_ = 0, originY_ = 0;

  public:
    // Public so PrintHand can set it on the painter before the first item.
    QPen linePen_{QColor(0, 0, 0), 2};
};

}  // namespace

PrinterChooser DefaultPrinterChooser() {
    return []() -> std::unique_ptr<QPrinter> {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // With a default printer no dialog shows; otherwise cancelling the dialog gives null, and
        // PrintHand then prints nothing.
        if (!info.isNull()) return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get(), QApplication::activeWindow());
        SetDialogBoxes(dialog, true);
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        return printer;
    };
}

bool PrintHand(Session& s, const PrinterChooser& choose) {
    const Language lang = s.language();
    // Declining returns false before any printer is chosen.
    if (!s.view->askYesNo(PrintQuestion(lang), ProductTitle())) return false;
    std::unique_ptr<QPrinter> printer = choose ? choose() : nullptr;
    if (!printer) return false;
    WaitPointer wait;
    // Full page puts the painter's origin at the paper's corner, which the centring against
    // paperRect in PageDrawer relies on.
    printer->setFullPage(true);

    const PrintPage page = LayOutPrintedDeal(s.game, lang);
    bool ok = false;
    {
        QPainter painter;
        // When begin fails, ok stays false, nothing is drawn and the failure message shows.
        if (painter.begin(printer.get())) {
            PageDrawer drawer(painter, *printer);
            painter.setPen(drawer.linePen_);
            painter.setBrush(Qt::NoBrush);
            for (const PrintItem& it : page.items) drawer.draw(it);
            ok = painter.end();
        }
    }
    // A successful end is not enough on its own; the printer's error state is checked too.
    ok = ok && printer->printerState() != QPrinter::Error;
    if (!ok) s.view->message(PrintFailedMessage(lang), ProductTitle());
    return ok;
}

}  // namespace quorv

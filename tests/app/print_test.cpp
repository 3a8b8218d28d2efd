/*
 * Prints a test deal through the main window into an A4 PDF file and checks the file with
 * poppler's command-line tools: pdftotext -bbox gives each word's box, pdfinfo the page count, and
 * pdftoppm a picture whose pixels are sampled. Printing builds the window over a test session and
 * swaps its printer chooser for one that returns a PDF printer writing to a file in the session's
 * temporary folder, counting each call. LayOutPrintedDeal gives positions in twips, so each
 * expected word position is the layout's coordinate divided by 20, plus the offset that centres
 * the drawing area on the page. The tests that read the PDF skip when any of the three tools is
 * missing.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "app/mainwindow/frm_quorvant.h"
#include "app/table/print_hand.h"
#include "support/deals.h"
#include "support/fake_view.h"
#include "table/print_layout.h"

using namespace quorv;

namespace {

// One word of pdftotext's bounding-box output, in points measured from the page's top-left corner,
// as the checks below compare it with kTop plus a downward offset.
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// Returns the program's standard output as UTF-8, or an empty string when the process does not
// finish within 30 seconds or fails to start; an empty result makes words() find nothing, so the
// checks fail instead of hanging.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// True only when all three tools are found on the executable search path.
bool HavePoppler() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// A main window over a test session whose prints go to a PDF file.
struct Printing {
    test::TestSession t;
    // Declared after t, so it is built on a session that already exists.
    frmQuorvant w{t.s};
    std::filesystem::path pdf;
    // Lets a test tell whether the printer was ever asked for.
    int chooserCalls = 0;

    // The printer hook reads pdf each time it is called, so a test may change pdf after
    // construction and the print goes to the new path, as the failure case does.
    Printing() {
        t.s.paths = Paths::At(t.dir.path());
        w.hooks.endProgram = [](int) {};
        pdf = t.dir.path() / "deal.pdf";
        // The hook captures this, so a Printing must stay where it was built for as long as the
        // window may call the hook.
        w.hooks.choosePrinter = [this]() -> std::unique_ptr<QPrinter> {
            ++chooserCalls;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setPageSize(QPageSize(QPageSize::A4));
            p->setOutputFileName(QString::fromStdString(pdf.string()));
            return p;
        };
        t.s.game.dealName = "random hand n. 17";
        test::SetHands(t.s.game, {"65.AKQ.AKQJ.AKQJ", "432.JT98.T98.T98", "", "AKQJT987.32.5.32"});
    }

    // Scans every word element with a regular expression and keeps its box and its raw text;
    // entities are not decoded, and a failed run gives an empty vector.
    std::vector<Word> words() {
        const QString xml =
            RunTool("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
        // Static, so the pattern is compiled once and shared by every call.
        static const QRegularExpression re(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        std::vector<Word> out;
        for (auto it = re.globalMatch(xml); it.hasNext();) {
            auto m = it.next();
            out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                           m.captured(3).toDouble(), m.captured(4).toDouble(),
                           m.captured(5).toStdString()});
        }
        return out;
    }
};

// A4 in points, and the drawing area centred on it (20 twips a point).
constexpr double kPageW = 595.28, kPageH = 841.89;
// Worked numbers: kLeft = (595.28 - 420) / 2 = 87.64 and kTop = (841.89 - 300) / 2 = 270.945.
constexpr double kLeft = (kPageW - 420) / 2, kTop = (kPageH - 300) / 2;

// True when some word has exactly this text and its xMin and yMin each lie within 2 points of (x,
// y); a layout position is therefore matched against the word's top-left corner, not its baseline.
bool WordNear(const std::vector<Word>& words, const std::string& text, double x, double y) {
    for (const Word& w : words)
        if (w.text == text && std::abs(w.xMin - x) <= 2 && std::abs(w.yMin - y) <= 2) return true;
    return false;
}

}  // namespace

// Each language gets a fresh Printing, so the second pass cannot see the first pass's PDF or
// questions.
TEST(PrintHand, TheDealOnOnePdfPage) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    for (Language lang : {Language::English, Language::Italian}) {
        Printing x;
        x.t.s.settings.language = lang;
        // The test view answers the confirmation question. The file existing afterwards shows that
        // the print went ahead.
        x.w.menuItem("mnuPrint")->trigger();
        ASSERT_TRUE(std::filesystem::exists(x.pdf));
        EXPECT_EQ(x.t.view.questions.back(), PrintQuestion(lang));
        EXPECT_TRUE(x.t.view.messages.empty());
        // The busy cursor set for printing must have been restored, even though the print
        // succeeded.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        const QString info = RunTool("pdfinfo", {QString::fromStdString(x.pdf.string())});
        // The newline after the 1 rejects counts such as 10 or 12.
        EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();

        // Every text at the layout's place, converted to points.
        const auto words = x.words();
        // The layout is recomputed here, separately from the print, and serves as the reference
        // for every position checked.
        const PrintPage page = LayOutPrintedDeal(x.t.s.game, lang);
        int cardsChecked = 0;
        for (const PrintItem& it : page.items) {
            if (it.kind != PrintItem::Kind::Text || it.font != PrintFont::Card) continue;
            const double shift = it.shiftQuarterLeft ? 1.5 : 0;  // a quarter of "10"
            // Example: a card at (2000, 1000) twips is expected at xMin 87.64 + 100 = 187.64 and
            // yMin 270.945 + 50 = 320.945, within 2 points each way.
            EXPECT_TRUE(WordNear(words, it.text, kLeft + it.x / 20.0 - shift, kTop + it.y / 20.0))
                << it.text << " at " << it.x << "," << it.y;
            ++cardsChecked;
        }
        // All 52 cards must show up as Card-font texts.
        EXPECT_EQ(cardsChecked, 52);
        for (const PrintItem& it : page.items) {
            if (it.font != PrintFont::SuitSymbol) continue;
            EXPECT_TRUE(WordNear(words, it.text, kLeft + it.x / 20.0, kTop + it.y / 20.0))
                << it.text << " at " << it.x << "," << it.y;
        }
        // Returns the first word with exactly this text, or null.
        const auto find = [&](const std::string& text) -> const Word* {
            for (const Word& w : words)
                if (w.text == text) return &w;
            return nullptr;
        };
        const Word* title = find("Quorvantile");
        ASSERT_NE(title, nullptr);
        // The title's bottom must lie within 20 points of the drawing area's top.
        EXPECT_LT(title->yMax, kTop + 20);  // inside the title band
        const Word* name = find("17");
        ASSERT_NE(name, nullptr);
        // The last word of the deal name must end at the drawing area's right edge and bottom
        // edge: 87.64 + 420 = 507.64 and 270.945 + 300 = 570.945.
        EXPECT_NEAR(name->xMax, kLeft + 420, 2);
        EXPECT_NEAR(name->yMax, kTop + 300, 3);
        const char* west = lang == Language::Italian ? "O" : "W";
        // Expected at x = 87.64 + 185 = 272.64 and y = 270.945 + 150 - 7 = 413.945.
        EXPECT_TRUE(WordNear(words, west, kLeft + 3700 / 20.0, kTop + 3000 / 20.0 - 7));
        for (const char* letter : {"N", "S", "E"}) EXPECT_NE(find(letter), nullptr) << letter;
        // In Italian some word "R" must appear and no word "K".
        if (lang == Language::Italian) {
            EXPECT_NE(find("R"), nullptr);
            EXPECT_EQ(find("K"), nullptr);
        }

        // The picture: dark frame, rule and compass lines, red hearts and
        // diamonds, white outside the frame.
        const QString stem = QString::fromStdString((x.t.dir.path() / "page").string());
        // At 72 dpi one pixel is one point, so the point coordinates above index the image
        // directly; -singlefile names the output stem.png with no page suffix, and solid thin-line
        // mode draws hairlines fully dark.
        RunTool("pdftoppm", {"-r", "72", "-thinlinemode", "solid", "-png", "-singlefile",
                             QString::fromStdString(x.pdf.string()), stem});
        QImage img(stem + ".png");
        ASSERT_FALSE(img.isNull());
        // int() truncates, so a point at 87.64 samples pixel column 87.
        const auto dark = [&](double px, double py) {
            return qGray(img.pixel(int(px), int(py))) < 128;
        };
        // Samples a plus shape of five pixels around the point, so a one-pixel line still counts
        // as dark when rounding puts it beside the expected pixel.
        const auto darkNear = [&](double px, double py) {
            for (int d = -1; d <= 1; ++d)
                if (dark(px + d, py) || dark(px, py + d)) return true;
            return false;
        };
        EXPECT_TRUE(darkNear(kLeft, kTop + 150));        // left edge
        EXPECT_TRUE(darkNear(kLeft + 420, kTop + 150));  // right edge
        EXPECT_TRUE(darkNear(kLeft + 100, kTop + 300));  // bottom edge
        EXPECT_TRUE(darkNear(kLeft + 300, kTop + 20));   // the rule under the title
        EXPECT_TRUE(darkNear(kLeft + 185, kTop + 140));  // compass square, left side
        EXPECT_TRUE(darkNear(kLeft + 210, kTop + 175));  // compass square, bottom
        // 20 points left of the frame must stay light, and the page corner must be pure white.
        EXPECT_FALSE(dark(kLeft - 20, kTop + 150));
        EXPECT_EQ(img.pixel(10, 10), qRgb(255, 255, 255));
        // A red pixel in North's heart symbol, none in its spade symbol.
        const auto redIn = [&](double px, double py) {
            for (int dx = 0; dx < 10; ++dx)
                for (int dy = 0; dy < 12; ++dy) {
                    const QRgb c = img.pixel(int(px) + dx, int(py) + dy);
                    if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80) return true;
                }
            return false;
        };
        // Box corners: (272.64, 270.945 + 79 = 349.945) for the heart and (272.64, 337.945) for
        // the spade.
        EXPECT_TRUE(redIn(kLeft + 3700 / 20.0, kTop + 1580 / 20.0));
        EXPECT_FALSE(redIn(kLeft + 3700 / 20.0, kTop + 1340 / 20.0));
    }
}

TEST(PrintHand, NoCancelAndFailureNeverPrint) {
    {  // No prints nothing and asks no printer.
        Printing x;
        // The No answer to the confirmation question has to stop the print before the chooser is
        // ever called.
        x.t.view.yesNoAnswers = {false};
        x.w.button("Print")->trigger();
        EXPECT_EQ(x.t.view.questions.size(), 1u);
        EXPECT_EQ(x.chooserCalls, 0);
        EXPECT_FALSE(std::filesystem::exists(x.pdf));
    }
    {  // A cancelled choice of printer prints nothing and says nothing.
        Printing x;
        // A chooser that returns null, as a cancelled choice does.
        x.w.hooks.choosePrinter = [&x]() -> std::unique_ptr<QPrinter> {
            ++x.chooserCalls;
            return nullptr;
        };
        x.w.button("Print")->trigger();
        EXPECT_EQ(x.chooserCalls, 1);
        EXPECT_TRUE(x.t.view.messages.empty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    {  // A file in a folder that does not exist: the failure message, no success.
        Printing x;
        x.t.s.settings.language = Language::French;
        // The hook writes to x.pdf when it is called, so the printer now targets a folder that
        // does not exist.
        x.pdf = x.t.dir.path() / "missing" / "deal.pdf";
        // Calls PrintHand directly with the window's own hook, which skips the confirmation
        // question; a failed print returns false.
        EXPECT_FALSE(PrintHand(x.t.s, x.w.hooks.choosePrinter));
        ASSERT_EQ(x.t.view.messages.size(), 1u);
        EXPECT_EQ(x.t.view.messages[0].first, "impossible d'imprimer la donne");
        EXPECT_EQ(x.t.view.messages[0].second, "Quorvantile V5.0");
        EXPECT_FALSE(std::filesystem::exists(x.pdf));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The toolbar button takes the same path as the menu item, asking for a printer exactly once.
TEST(PrintHand, ThePrintButtonReachesIt) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    Printing x;
    x.w.button("Print")->trigger();
    EXPECT_EQ(x.chooserCalls, 1);
    EXPECT_TRUE(std::filesystem::exists(x.pdf));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

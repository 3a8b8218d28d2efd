#include "app/table/side_windows_qt.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "app/dialogs/bidding_box_dialog.h"
#include "app/dialogs/dialog_boxes.h"
#include "app/table/screen_place.h"
#include "app/table/table_widget.h"
#include "flow/session.h"
#include "flow/table_display.h"
#include "table/side_windows.h"
#include "table/table_controls.h"
#include "table/table_layout.h"
#include "table/table_model.h"

namespace quorv {

namespace {

QRect Twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

QLabel* MakeLabel(QWidget* parent, QRect r, Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    l->setAlignment(align);
    l->setAutoFillBackground(true);
    return l;
}

void Colour(QLabel* l, QColor text, QColor back) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, back);
    l->setPalette(pal);
}

const QColor kRed(255, 0, 0), kGrey(192, 192, 192);

// Draws the rules of the estimates window.
class Rules : public QWidget {
  public:
    using QWidget::QWidget;
    std::vector<QLine> lines;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        for (const QLine& l : lines) p.drawLine(l);
    }
};

// The estimates and played-cards windows: a grid of labels in bold on white,
// kept above the table.
PlacedWindow* MakeGridWindow(WindowPos& place, QWidget* owner, const char* name, int widthTwips,
                             int heightTwips, KeepClear keepClear) {
    auto* w = new PlacedWindow(place, true, owner, std::move(keepClear));
    w->setObjectName(name);
    w->setFixedSize(widthTwips / 15, heightTwips / 15);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    return w;
}

constexpr int kSummaryWidth = 4440, kSummaryHeight = 4980;

// The summary window, which also shows a division's results: fixed, grey, kept
// for the caller (not deleted on close), with no close box.
void SetUpSummaryWindow(PlacedWindow& dlg) {
    dlg.setAttribute(Qt::WA_DeleteOnClose, false);
    dlg.setObjectName("frmSumry");
    SetDialogBoxes(dlg);
    dlg.setFixedSize(kSummaryWidth / 15, kSummaryHeight / 15);
    QPalette pal = dlg.palette();
    pal.setColor(QPalette::Window, kGrey);
    dlg.setPalette(pal);
    dlg.setAutoFillBackground(true);
}

// Adds the OK that closes it, then shows it modal at the score window's place.
void RunSummaryWindow(PlacedWindow& dlg, QPoint okAt = QPoint(3360 / 15, 4560 / 15)) {
    auto* ok = new QPushButton("OK", &dlg);
    ok->setGeometry(QRect(okAt, QSize(972 / 15, 372 / 15)));
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    dlg.exec();
}

}  // namespace

QRect MainWindowBars(const QWidget* owner) {
    if (!owner || !owner->isVisible() || owner->isMinimized()) return {};
    const QRect frame = FrameRect(owner);
    // The title bar at least, where the window manager draws one.
    int bottom = owner->geometry().top() - 1;
    auto below = [&bottom](const QWidget* bar) {
        if (bar && bar->isVisible())
            bottom = std::max(bottom, bar->mapToGlobal(QPoint(0, bar->height() - 1)).y());
    };
    if (const auto* main = qobject_cast<const QMainWindow*>(owner)) below(main->menuWidget());
    for (const QToolBar* bar : owner->findChildren<QToolBar*>()) below(bar);
    if (bottom < frame.top()) return {};
    return QRect(frame.topLeft(), QPoint(frame.right(), bottom));
}

KeepInView TableToKeepClear(Session& s, const QWidget* owner, bool wholeTable, bool biddingBox) {
    KeepInView view;
    const QRect bars = MainWindowBars(owner);
    const TableWidget* table = owner ? owner->findChild<TableWidget*>() : nullptr;
    const bool tableShown = table && table->isVisible();
    auto onScreen = [table](const Rect& r) {
        const QRect px = table->toPixels(r);
        return QRect(table->mapToGlobal(px.topLeft()), px.size());
    };
    // With the bars, Go on and Takeback while shown: they alone step the play
    // on, and not every language gives them an access key. Read from the
    // model, which the widget may not follow yet. A button counts in the key
    // while shown, so a window over it moves as it comes up. The viewer's
    // replay brings Go on back at every trick: there their places stay free
    // from the first card to the last, so the windows take their places once.
    const bool replaying = s.run.pbnViewerOn && !s.run.playStopped;
    QRegion first(bars);
    if (!bars.isEmpty()) view.key.push_back(bars);
    if (tableShown)
        for (PlayButton b : {BtnStep, BtnTakeback}) {
            const ButtonModel& button = s.table.playButtons[b];
            if (!(button.visible || replaying) || button.rect.width <= 0) continue;
            const QRect at = onScreen(button.rect);
            first += at;
            view.key.push_back(at);
        }
    // Each part has its place in the list, shown or not, so that a part's
    // rank is the same from one change to the next.
    view.keep.push_back(first);
    if (!tableShown) return view;
    const Game& g = s.game;
    const bool topDown = s.settings.cardsTopDown;
    auto reach = [&](Seat seat) { return onScreen(HandReach(s.table, s.geometry, seat, topDown)); };
    const QRect centre = onScreen(s.table.tableArea);
    // The hands the table shows face up, by its rule rather than by the cards
    // shown this moment (a deal being dealt or played on shows them bit by bit).
    const TableScene scene = SceneOf(s);
    auto faceUp = [&](Seat seat) { return SeatIsOpen(scene, seat) || AllHandsShown(s.table); };
    const Seat human = g.humanSeatPlusOne >= 1 && g.humanSeatPlusOne <= 4 ? g.humanSeat() : NoSeat;
    const bool modify = s.editor.modifyMode;
    const bool contract = !s.run.playStopped || (s.run.auctionStopped && g.contract.strain >= 0);
    const bool replay = s.run.pbnViewerOn;
    const bool playing = !s.run.playStopped;
    // In the replay dummy is followed from the first card, before it lies
    // face up: the windows leave it in view from the start.
    const Seat dummy =
        contract && g.dummySeat >= 0 && g.dummySeat <= 3 && (faceUp(g.dummySeat) || replaying)
            ? g.dummySeat
            : NoSeat;

    // The parts kept in view, most needed first. A hand counts by the part of
    // the table its cards can take, so a window kept clear of it stays clear
    // through the deal and the next; the corners its cards are read by come
    // before the rest of it.
    struct Part {
        QRegion corners, whole;
        QRect key;
    };
    std::array<bool, 4> listed{};
    auto add = [&](Part& part, Seat seat) {
        if (seat == NoSeat || listed[seat]) return;
        for (const Rect& corners : HandCorners(s.table, s.geometry, seat, topDown))
            part.corners += onScreen(corners);
        part.whole += reach(seat);
        part.key |= reach(seat);
        listed[seat] = true;
    };
    auto keep = [&view](const Part& part) {
        view.keep.push_back(part.corners);
        view.keep.push_back(part.whole);
        if (!part.whole.isEmpty()) view.key.push_back(part.key);
    };
    // The viewer replays the file's play: dummy's cards are the ones to follow.
    Part followed;
    const Seat followedSeat = replay ? dummy : NoSeat;
    add(followed, followedSeat);
    keep(followed);
    // The player's own hand (South's in Modify or where the player plays all four).
    Part own;
    const Seat ownSeat = human != NoSeat ? human : modify || g.allHuman ? South : NoSeat;
    add(own, ownSeat);
    keep(own);
    // The bidding box where it stands, or, until the contract is known, where
    // it will come up for the player.
    QRect boxAt;
    if (const auto* box = biddingBox ? owner->findChild<frmHumanBid*>() : nullptr) {
        if (box->isVisible())
            boxAt = FrameRect(box);
        else if (human != NoSeat && !contract && !replay && !modify)
            boxAt = QRect(ClearOf(box, FrameTopLeft(box), TableToKeepClear(s, owner, false, false)),
                          OuterSize(box));
    }
    keep(Part{boxAt, boxAt, boxAt});
    // Then, together, as little of them as the screen allows: the other hands
    // the player plays (the partner's once the contract makes the player's
    // side declarer: declarer plays dummy's cards, and the human who is dummy
    // plays declarer's; the other three in Modify or where the player plays
    // all four), dummy, and the trick while it is played (for the game windows
    // the centre always: the tricks and the hand editor's piles lie there).
    Part play;
    if (modify || g.allHuman) {
        for (Seat seat = 0; seat < 4; ++seat) add(play, seat);
    } else if (human != NoSeat) {
        const Seat declarer = g.declarerSeat;
        if (contract && !replay && declarer >= 0 && declarer <= 3 && (declarer - human) % 2 == 0)
            add(play, PartnerOf(human));
    }
    add(play, dummy);
    QRegion trick;
    if (playing && !modify)
        for (const TablePoint& spot : s.geometry.trickSpot)
            trick += onScreen(CardCorner(
                {spot.left, spot.top, s.table.cards[0].rect.width, s.table.cards[0].rect.height}));
    play.corners += trick;
    if (wholeTable || (playing && !modify)) {
        play.whole += centre;
        play.key |= centre;
    }
    keep(play);
    // Then the other hands that lie face up (all of them in the viewer's
    // replay, or when the player shows them).
    Part shown;
    for (Seat seat = 0; seat < 4; ++seat)
        if (!listed[seat] && faceUp(seat)) add(shown, seat);
    keep(shown);
    // Before all those parts but the bars: where a window must lie over part
    // of the hands followed or the player's own, it had rather cover their
    // faces than the corners their cards are read by (the cards as they lie
    // now, a hand face down where it will show), and in the replay the
    // trick's, when a place leaves them all in view. Where none does, the
    // parts decide as before.
    QRegion readBy = replaying ? trick : QRegion();
    const HandTable& held = s.run.playStopped ? g.hands : g.handsInPlay;
    for (const Seat seat : {followedSeat, ownSeat}) {
        if (seat == NoSeat) continue;
        const QRect inHand = reach(seat);
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (MaybeRank rank : held[seat][suit]) {
                if (!rank.has()) continue;
                // Laid out in the hand, not gathered in a trick.
                const Rect& card = s.table.cards[ImageOf(suit, rank.value())].rect;
                if (card.width > 0 && inHand.contains(onScreen(card)))
                    readBy += onScreen(CardCorner(card));
            }
    }
    view.keep.insert(view.keep.begin() + 1, readBy);
    view.anyOf = 1;
    // Where it must move anyway it had rather leave the empty table in view;
    // the hands face down, which the player cannot see anyway, it covers first.
    QRegion hands;
    for (Seat seat = 0; seat < 4; ++seat) hands += reach(seat);
    QRegion faceDown;
    for (Seat seat = 0; seat < 4; ++seat)
        if (!listed[seat]) faceDown += reach(seat);
    view.rather.push_back(QRegion(QRect(table->mapToGlobal(QPoint(0, 0)), table->size())) - hands -
                          centre);
    view.rather.push_back(faceDown);
    return view;
}

PlacedWindow::PlacedWindow(WindowPos& place, bool topmost, QWidget* parent, KeepClear keepClear)
    : QDialog(parent), keeper_(new PlaceKeeper(this, place, std::move(keepClear))) {
    // The topmost windows are tool windows of the main window: the window
    // manager keeps them above the table, and the program's dialogs above them.
    Qt::WindowFlags f = (topmost ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::WindowMinimizeButtonHint;
    setWindowFlags(f);
    setAttribute(Qt::WA_DeleteOnClose);
    KeepTitleWhole(*this);
}

void PlacedWindow::showAtPlace() {
    // Opening, it takes its place; shown already, a window that grew is
    // brought back inside the screen.
    if (isVisible()) {
        const QPoint now = FrameTopLeft(this), at = FitOnScreen(this, now);
        if (at != now) PlaceFrameAt(this, at);
    }
    show();
    raise();
}

void PlacedWindow::moveClear() { keeper_->clearAgain(); }

KeepClear SideWindows::keepClear() const {
    return [this] { return TableToKeepClear(s_, owner_, false); };
}

void SideWindows::keepTableInView() {
    // Only shown windows move; one shown later opens clear of what is then kept.
    const auto windows = owner_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (std::none_of(windows.begin(), windows.end(), [](const QWidget* w) {
            return w->isWindow() && w->isVisible() && PlaceKeeper::of(w);
        }))
        return;
    // The fullest list: what any of the windows keeps clear of.
    const std::vector<QRect> keep = TableToKeepClear(s_, owner_, true).key;
    if (keep == keptInView_ && s_.run.auctionRun == auctionRun_ && s_.run.playRun == playRun_)
        return;
    keptInView_ = keep;
    auctionRun_ = s_.run.auctionRun;
    playRun_ = s_.run.playRun;
    PlaceKeeper::clearAgainAll(owner_);
}

void SideWindows::show(SideWindow which, int count) {
    switch (which) {
        case SideWindow::Auction:
            showAuction(count);
            break;
        case SideWindow::Estimates:
            showEstimates();
            break;
        case SideWindow::PlayedCards:
            showPlayedCards(count);
            break;
    }
}

void SideWindows::close(SideWindow which) {
    PlacedWindow* w = which == SideWindow::Auction     ? history_.data()
                      : which == SideWindow::Estimates ? stima_.data()
                                                       : hands_.data();
    if (w && w->isVisible()) w->close();
}

void SideWindows::buildHistory() {
    history_ = new PlacedWindow(s_.settings.historyWindow, true, owner_, keepClear());
    history_->setObjectName("frmHistory");
    QFont f("Arial");
    f.setBold(true);
    f.setPointSizeF(8.25);
    for (int c = 0; c < 4; ++c) {
        auto* l = new QListWidget(history_);
        l->setFont(f);
        l->setGeometry(Twips(1080 * c, 0, 1095, 1920));
        QPalette pal = l->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, c % 2 == 0 ? QColor(192, 0, 0) : QColor(0, 128, 0));
        l->setPalette(pal);
        l->setFocusPolicy(Qt::NoFocus);
        lists_[c] = l;
    }
}

void SideWindows::showAuction(int count) {
    if (!history_) buildHistory();
    history_->setWindowTitle(QString::fromStdString(AuctionWindowCaption(s_.language())));
    const auto cols = AuctionColumns(s_.game, s_.language(), count);
    size_t rows = 0;
    for (int c = 0; c < 4; ++c) {
        lists_[c]->clear();
        for (const auto& item : cols[c]) lists_[c]->addItem(QString::fromStdString(item));
        rows = std::max(rows, cols[c].size());
    }
    // The window grows with the auction, up to the screen's height.
    const int rowHeight = std::max(12, lists_[0]->sizeHintForRow(0));
    int listHeight = std::max(1920 / 15, static_cast<int>(rows) * rowHeight + 6);
    if (QScreen* sc = history_->screen())
        listHeight = std::min(listHeight, sc->availableSize().height() - 80);
    for (auto* l : lists_) l->resize(1095 / 15, listHeight);
    history_->setFixedSize(4395 / 15, std::max(2300 / 15, listHeight + 6));
    history_->showAtPlace();
}

void SideWindows::buildStima() {
    stima_ =
        MakeGridWindow(s_.settings.estimatesWindow, owner_, "frmStima", 4080, 2030, keepClear());
    auto* rules = new Rules(stima_);
    rules->setGeometry(0, 0, 4080 / 15, 2030 / 15);
    for (int x : {720, 1560, 2160, 2760, 3360})
        rules->lines.emplace_back(x / 15, 0, x / 15, 1440 / 15);
    rules->lines.emplace_back(0, 360 / 15, 3960 / 15, 360 / 15);
    for (Seat seat = 0; seat < 4; ++seat) {
        seatRows_[seat] = MakeLabel(stima_, Twips(0, 480 + 240 * seat, 732, 252));
        points_[seat] = MakeLabel(stima_, Twips(760, 480 + 240 * seat, 780, 252));
        for (SuitIndex suit = 0; suit < 4; ++suit)
            lengths_[seat * 4 + suit] =
                MakeLabel(stima_, Twips(1680 + 600 * suit - 60, 480 + 240 * seat, 492, 252));
    }
    pointsHeading_ = MakeLabel(stima_, Twips(840, 0, 612, 252));
    for (SuitIndex suit = 0; suit < 4; ++suit) {
        QLabel* h = MakeLabel(stima_, Twips(1680 + 600 * suit, 0, 372, 300));
        QFont sf = h->font();
        sf.setPointSize(12);
        h->setFont(sf);
        h->setText(QString::fromUtf8(SuitSymbol(suit)));
        Colour(h, suit == Hearts || suit == Diamonds ? kRed : Qt::black, Qt::white);
    }
    for (QLabel* l : seatRows_) Colour(l, Qt::black, Qt::white);
    for (QLabel* l : points_) Colour(l, Qt::black, Qt::white);
    Colour(pointsHeading_, Qt::black, Qt::white);
    for (int i = 0; i < 16; ++i)
        Colour(lengths_[i], i % 4 == Hearts || i % 4 == Diamonds ? kRed : Qt::black, Qt::white);
}

void SideWindows::showEstimates() {
    if (!stima_) buildStima();
    const Language lang = s_.language();
    stima_->setWindowTitle(QString::fromStdString(EstimatesCaption(lang)));
    const auto rows = EstimatesSeatRows(lang);
    pointsHeading_->setText(QString::fromStdString(EstimatesPointsHeading(lang)));
    for (Seat seat = 0; seat < 4; ++seat) {
        const SeatInference& in = s_.game.shown[seat];
        seatRows_[seat]->setText(QString::fromStdString(rows[seat]));
        points_[seat]->setText(
            QString::fromStdString(EstimatePointsText(in.shownMinPoints, in.shownMaxPoints)));
        for (SuitIndex suit = 0; suit < 4; ++suit) {
            QLabel* l = lengths_[seat * 4 + suit];
            l->setText(QString::fromStdString(
                EstimateLengthText(in.shownMinLength[suit], in.shownMaxLength[suit])));
            l->setEnabled(true);
            l->setVisible(true);
        }
    }
    stima_->showAtPlace();
}

void SideWindows::buildHands() {
    hands_ = MakeGridWindow(s_.settings.handsWindow, owner_, "frmHands", 2820, 3900, keepClear());
    for (int c = 0; c < 4; ++c) {
        handsHeadings_[c] = MakeLabel(hands_, Twips(240 + 600 * c, 0, 492, 252));
        Colour(handsHeadings_[c], Qt::black, Qt::white);
        for (int r = 0; r < 13; ++r) {
            ranks_[c * 13 + r] =
                MakeLabel(hands_, Twips(240 + 600 * c - 60, 240 + 240 * r, 312, 252),
                          Qt::AlignRight | Qt::AlignVCenter);
            suits_[c * 13 + r] =
                MakeLabel(hands_, Twips(480 + 600 * c + 30, 240 + 240 * r, 252, 252));
        }
    }
}

void SideWindows::showPlayedCards(int tricks) {
    if (!hands_) buildHands();
    const Language lang = s_.language();
    hands_->setWindowTitle(QString::fromStdString(PlayedCardsCaption(lang)));
    const auto headings = PlayedCardsHeadings(lang);
    const auto grid = PlayedCards(s_.game, lang, tricks);
    for (int c = 0; c < 4; ++c) {
        handsHeadings_[c]->setText(QString::fromStdString(headings[c]));
        for (int r = 0; r < 13; ++r) {
            const PlayedCell& cell = grid[c][r];
            QLabel* rank = ranks_[c * 13 + r];
            QLabel* suit = suits_[c * 13 + r];
            const QColor text = cell.suit < 0 ? Qt::white : cell.red ? kRed : Qt::black;
            const QColor back = cell.winner ? kGrey : Qt::white;
            rank->setText(QString::fromStdString(cell.rank));
            suit->setText(QString::fromUtf8(SuitSymbol(cell.suit)));
            QFont rf = rank->font();
            rf.setUnderline(cell.leader);
            rank->setFont(rf);
            Colour(rank, text, back);
            Colour(suit, text, back);
        }
    }
    // Opening, or at a new deal's first trick, it leaves dummy's cards in view.
    const bool place = hands_->isVisible() && tricks <= 1;
    hands_->showAtPlace();
    if (place) hands_->moveClear();
}

void SideWindows::showScore(const ScoreBook& book) {
    if (!score_) {
        // In front of the table like the other side windows.
        score_ = new PlacedWindow(s_.settings.scoreWindow, true, owner_, keepClear());
        score_->setObjectName("frmScore");
        score_->setFixedSize(9585 / 15, 3450 / 15);
        scoreText_ = new QPlainTextEdit(score_);
        scoreText_->setGeometry(Twips(0, 240, 9492, 2772));
        scoreText_->setReadOnly(true);
        scoreText_->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Lines are added at the end, never typed: no undo history to keep.
        scoreText_->document()->setUndoRedoEnabled(false);
        QFont mono("Courier New");
        mono.setStyleHint(QFont::Monospace);
        mono.setBold(true);
        mono.setPointSizeF(7.5);
        scoreText_->setFont(mono);
        scoreFeed_.restart();
    }
    const std::string& caption = book.caption;
    score_->setWindowTitle(
        QString::fromStdString(caption.empty() ? ScoreWindowCaption(s_.language()) : caption));
    const ScoreWindowText next = scoreFeed_.next(book);
    if (next.whole) {
        scoreText_->setPlainText(QString::fromStdString(next.text));
    } else if (!next.text.empty()) {
        QTextCursor end(scoreText_->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QString::fromStdString(next.text));
    }
    // The last lines in view.
    scoreText_->verticalScrollBar()->setValue(scoreText_->verticalScrollBar()->maximum());
    score_->showAtPlace();
}

void SideWindows::showSummary(const std::string& fallbackText) {
    PlacedWindow dlg(s_.settings.scoreWindow, false, owner_, keepClear());
    SetUpSummaryWindow(dlg);
    const SummaryWindow& w = s_.score.summary;
    dlg.setWindowTitle(QString::fromStdString(w.title));
    static const std::array<QRect, 5> boxes = {
        Twips(360, 2640, 1692, 1092), Twips(2400, 2640, 1692, 1092), Twips(360, 3960, 1692, 612),
        Twips(2400, 3960, 1692, 612), Twips(120, 0, 4212, 2532)};
    bool any = false;
    for (const auto& t : w.text) any = any || !t.empty();
    QFont mono("Courier New");
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(11);
    std::array<QLabel*, 5> box{};
    for (int i = 0; i < 5; ++i) {
        // Text that is read, never typed: labels show every line without scrolling.
        box[i] = new QLabel(&dlg);
        box[i]->setObjectName(QString("Text1_%1").arg(i));
        box[i]->setFont(mono);
        box[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box[i]->setTextFormat(Qt::PlainText);
        box[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QPalette bp = box[i]->palette();
        bp.setColor(QPalette::Window, kGrey);
        bp.setColor(QPalette::WindowText, Qt::black);
        box[i]->setPalette(bp);
        QString text = QString::fromStdString(any ? w.text[i] : (i == 4 ? fallbackText : ""));
        text.remove(QChar('\r'));
        if (text.endsWith('\n')) text.chop(1);  // the last line break opens no line
        box[i]->setText(text);
    }
    // Each box at least as large as its text in the font it gets: the top
    // area, the columns above the line and those below it take the room they
    // need, and what lies below or beside a box that grew moves with it.
    auto grown = [&box](int i, QRect place) {
        const QSize need = box[i]->sizeHint();
        place.setWidth(std::max(place.width(), need.width()));
        place.setHeight(std::max(place.height(), need.height()));
        return place;
    };
    const QRect top = grown(4, boxes[4]);
    const int down = top.height() - boxes[4].height();
    std::array<QRect, 4> column;
    for (int i = 0; i < 4; ++i) column[i] = grown(i, boxes[i].translated(0, down));
    // The East-West column keeps its gap to the North-South one.
    const int gap = boxes[1].left() - boxes[0].right();
    const int right = std::max(
        {column[0].right() + gap - boxes[1].left(), column[2].right() + gap - boxes[3].left(), 0});
    column[1].translate(right, 0);
    column[3].translate(right, 0);
    const int above = std::max(column[0].height(), column[1].height()) - boxes[0].height();
    column[2].translate(0, above);
    column[3].translate(0, above);
    const int below = std::max(column[2].height(), column[3].height()) - boxes[2].height();
    box[4]->setGeometry(top);
    for (int i = 0; i < 4; ++i) box[i]->setGeometry(column[i]);

    const int lineY = 3840 / 15 + down + above;
    const int ruleX = 2160 / 15 + right;
    const QPoint ok(3360 / 15, 4560 / 15 + down + above + below);
    const int width =
        std::max({kSummaryWidth / 15, top.right() + 1 + 120 / 15, column[1].right() + 1 + 360 / 15,
                  column[3].right() + 1 + 360 / 15});
    const int height = kSummaryHeight / 15 + down + above + below;
    dlg.setFixedSize(width, height);
    auto* rules = new Rules(&dlg);
    rules->setGeometry(0, 0, dlg.width(), dlg.height());
    rules->setAttribute(Qt::WA_TransparentForMouseEvents);
    rules->lines = {QLine(120 / 15, lineY, width - 120 / 15, lineY),
                    QLine(ruleX, 2640 / 15 + down, ruleX, ok.y())};
    RunSummaryWindow(dlg, ok + QPoint(width - kSummaryWidth / 15, 0));
}

void SideWindows::showDivision(const std::string& caption, const std::string& text) {
    PlacedWindow dlg(s_.settings.scoreWindow, false, owner_, keepClear());
    SetUpSummaryWindow(dlg);
    dlg.setWindowTitle(QString::fromStdString(caption));
    auto* box = new QPlainTextEdit(&dlg);
    box->setObjectName("Text2");
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Courier New where installed, else the platform's own fixed-pitch font.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setFamilies({"Courier New", mono.family()});
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(9);
    box->setFont(mono);
    // Tab stops every eight characters, so the three columns line up.
    const QFontMetricsF m(mono);
    box->setTabStopDistance(8 * m.horizontalAdvance(' '));
    QPalette bp = box->palette();
    bp.setColor(QPalette::Base, kGrey);
    bp.setColor(QPalette::Text, Qt::black);
    box->setPalette(bp);
    const QString report = QString::fromStdString(text).replace("\r\n", "\n");
    box->setPlainText(report);

    // Sized to the report: its widest line and every line in view, and wide
    // enough for the caption beside the title bar's buttons; within the screen.
    qreal widest = 0;
    const QStringList lines = report.split('\n');
    for (const QString& line : lines) {
        int column = 0;
        for (QChar c : line) column = c == '\t' ? (column / 8 + 1) * 8 : column + 1;
        widest = std::max(widest, column * m.horizontalAdvance(' '));
    }
    const int chrome =
        2 * (box->frameWidth() + static_cast<int>(box->document()->documentMargin()));
    const int scrollBar = box->verticalScrollBar()->sizeHint().width();
    constexpr int kTitleButtons = 120;
    const QRect area = AvailableArea(
        owner_, QPoint(s_.settings.scoreWindow.left / 15, s_.settings.scoreWindow.top / 15));
    const QSize frame = OuterSize(&dlg) - dlg.size();
    const int okHeight = 372 / 15, okWidth = 972 / 15, gap = 8;
    const int width = std::min(
        area.width() - frame.width(),
        std::max({kSummaryWidth / 15, static_cast<int>(std::ceil(widest)) + chrome + scrollBar + 4,
                  QFontMetrics(dlg.font()).horizontalAdvance(dlg.windowTitle()) + kTitleButtons}));
    // A line to spare: the rows are laid out on whole pixels.
    const int textHeight =
        (static_cast<int>(lines.size()) + 1) * static_cast<int>(std::ceil(m.lineSpacing())) +
        chrome;
    const int boxHeight = std::min(area.height() - frame.height() - okHeight - 3 * gap,
                                   std::max((kSummaryHeight - 900) / 15, textHeight));
    dlg.setFixedSize(width, boxHeight + okHeight + 3 * gap);
    box->setGeometry(0, 0, width - 50 / 15, boxHeight);
    RunSummaryWindow(dlg, QPoint(width - okWidth - gap, boxHeight + 2 * gap));
}

}  // namespace quorv

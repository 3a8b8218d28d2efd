#include "app/mainwindow/play_commands.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/mainwindow/frm_quorvant.h"
#include "app/table/table_widget.h"
#include "flow/bidding_box.h"
#include "flow/card_input.h"
#include "flow/play_flow.h"
#include "flow/play_loop.h"
#include "flow/table_display.h"
#include "table/suit_division.h"
#include "table/table_controls.h"

namespace quorv {

namespace {

// The main window sees the keys before its controls: the walk through the hand
// works whichever control has the focus. A consumed key goes no further.
class TableKeys : public QObject {
  public:
    TableKeys(frmQuorvant& w) : QObject(&w), w_(w) {}

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(obj);
        if (!widget || widget->window() != &w_) return false;
        // A key travels up from the focused control; take it once, at its start.
        QWidget* focus = QApplication::focusWidget();
        if (focus ? widget != focus : widget != &w_) return false;
        const int key = VirtualKeyOf(static_cast<QKeyEvent*>(e)->key());
        const bool consumed = TableKeyPressed(w_.session(), key);
        w_.tableWidget()->update();
        return consumed;
    }

  private:
    frmQuorvant& w_;
};

}  // namespace

int VirtualKeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Shift:
            return kKeyShift;
        case Qt::Key_Control:
            return kKeyCtrl;
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_PageUp:
            return kKeyPageUp;
        case Qt::Key_PageDown:
            return kKeyPageDown;
        case Qt::Key_End:
            return kKeyEnd;
        case Qt::Key_Home:
            return kKeyHome;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyLeft + 1;
        case Qt::Key_Right:
            return kKeyLeft + 2;
        case Qt::Key_Down:
            return kKeyDown;
        default:
            break;
    }
    // Letters and digits keep their codes; any other key walks forward.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    return 0;
}

void WirePlayCommands(frmQuorvant& w) {
    Session& s = w.session();
    s.redrawTable = [](Session& ss) {
        RedrawTable(ss);
        ss.view->tableChanged();
    };
    s.layoutHandInPlay = [](Session& ss, Seat seat, SuitIndex suit) {
        LayoutHandInPlay(SceneOf(ss), seat, suit);
    };

    w.onMenu("mnuStartPlay", [&w] {
        PlayCard(w.session());
        w.syncFromModel();
    });

    TableWidget* table = w.tableWidget();
    table->onCardPressed = [&s](int picture, bool left) {
        return PressCardPicture(s, picture, left, s.cardInput.modifyMode);
    };
    table->onCardDoubleClicked = [&s](int picture) { DoubleClickCardPicture(s, picture); };
    table->onDropOnTableCentre = [&s](int picture) { DropOnTableCentre(s, picture); };
    // The buttons of the human's turn and the Step and Takeback waits (of the
    // auction too); any other goes to whatever handled it before.
    table->onPlayButton = [&w, previous = table->onPlayButton](PlayButton b) {
        Session& ss = w.session();
        switch (b) {
            case BtnHint:
                PressCardHint(ss);
                break;
            case BtnShowPlay:
                PressShowPlay(ss);
                break;
            case BtnProb:
                PressSuitDivision(ss);
                break;
            case BtnStep:
                PressStep(ss);
                break;
            case BtnTakeback:
                PressTakeback(ss);
                // Takeback returns to paced play; the Claim button shows it.
                w.setButtonPicture("Claim", 12);
                break;
            default:
                if (previous) previous(b);
                break;
        }
        w.syncFromModel();
    };
    // The hint button takes the focus when a turn offers it.
    w.hooks.afterSync.push_back([&w, offered = false]() mutable {
        const bool now = PlayButtonOffered(w.session().table, BtnHint);
        if (now && !offered && w.hooks.focusHint) w.hooks.focusHint();
        offered = now;
    });
    qApp->installEventFilter(new TableKeys(w));
}

}  // namespace quorv

#include "app/mainwindow/frm_quorvant.h"

#include <QPalette>

namespace quorv {

frmQuorvant::frmQuorvant(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setWindowTitle(QString::fromStdString(session_.table.caption));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    setAutoFillBackground(true);
    setPalette(pal);
    resize(800, 600);
}

}  // namespace quorv

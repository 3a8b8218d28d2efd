// The main window.
#pragma once

#include <QMainWindow>

#include "app/qt_view.h"
#include "flow/session.h"

namespace quorv {

class frmQuorvant : public QMainWindow {
    Q_OBJECT
public:
    explicit frmQuorvant(Session& session, QWidget* parent = nullptr);

    Session& session() { return session_; }

private:
    Session& session_;
};

}  // namespace quorv

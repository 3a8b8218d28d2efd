// The green table: draws the table model (cards, labels, call pictures, buttons).
#pragma once

#include <QWidget>

namespace quorv {

struct Session;

class TableWidget : public QWidget {
    Q_OBJECT
public:
    explicit TableWidget(Session& s, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Session& s_;
};

}  // namespace quorv

#include <gtest/gtest.h>

#include "app/mainwindow/frm_quorvant.h"
#include "support/fake_view.h"

using namespace quorv;

TEST(MainWindow, OpensWithTheProgramCaption) {
    test::TestSession t;
    frmQuorvant w(t.s);
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Quorvantile V5.0");
}

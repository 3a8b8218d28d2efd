// GoogleTest main for the application tests: a QApplication on the offscreen
// platform (discovery runs this binary without the test environment).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quorvantile");
    QApplication::setApplicationName("Quorvantile");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

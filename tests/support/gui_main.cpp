// Test entry point for the windows: a widgets application on the offscreen platform, set up
// as the program sets itself up (font stand-ins, Qt's texts in the program's language).
#include <platform/ambienteqt.h>

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteQt::prepara();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The one application object of the benchmarks that drive windows (offscreen unless the
// environment names another platform).
#pragma once

#include <QApplication>

inline QApplication &applicazioneBench()
{
    static int argc = 1;
    static char name[] = "cerulvane_bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: a static application would be torn down after the platform's own
    // statics at exit and crash there.
    static QApplication *a = new QApplication(argc, argv);
    return *a;
}

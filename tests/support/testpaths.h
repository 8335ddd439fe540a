// Where tests find the real draw texts, the data-folder template and their own fixtures.
#pragma once

#include <QString>

namespace TestPaths {

// Folder of the real draw texts of data/estrazioni, unpacked by the build; empty when absent.
QString sharedData();
// Full path of one draw text ("lotto-storico.txt"); empty when absent.
QString sharedDataFile(const QString &name);
// The data-folder template of the repository.
QString templateDir();
// tests/ in the source tree, for fixture files.
QString testSourceDir();

} // namespace TestPaths

// Fails the current test with a clear message when a draw text is not there: the build
// always unpacks them, so a missing one is a fault of the build, never a reason to skip.
#define REQUIRE_SHARED_DATA(file)                                                          \
    do {                                                                                   \
        if (TestPaths::sharedDataFile(file).isEmpty())                                     \
            FAIL() << "real archive " << (file)                                            \
                   << " missing (the build unpacks data/estrazioni)";                      \
    } while (0)

// Where tests find the real draw archives, the data-folder template and their own fixtures.
#pragma once

#include <QString>

namespace TestPaths {

// Folder of the real draw archives kept beside the repository; empty when it is absent.
QString sharedData();
// Full path of one real archive file ("lotto-storico.txt"); empty when absent.
QString sharedDataFile(const QString &name);
// The data-folder template of the repository.
QString templateDir();
// tests/ in the source tree, for fixture files.
QString testSourceDir();

} // namespace TestPaths

// Skips the current test with a clear message when the real archives are not there.
#define REQUIRE_SHARED_DATA(file)                                                          \
    do {                                                                                   \
        if (TestPaths::sharedDataFile(file).isEmpty())                                     \
            GTEST_SKIP() << "real archive " << (file)                                      \
                         << " not found in ../shared/data: test skipped";                  \
    } while (0)

#include "support/testpaths.h"

#include <QDir>
#include <QFileInfo>

namespace TestPaths {

QString sharedData()
{
    const QString dir = QStringLiteral(CERULVANE_DRAWS_DIR);
    return QFileInfo(dir).isDir() ? dir : QString();
}

QString sharedDataFile(const QString &name)
{
    const QString dir = sharedData();
    if (dir.isEmpty())
        return {};
    const QString path = dir + QLatin1Char('/') + name;
    return QFileInfo::exists(path) ? path : QString();
}

QString templateDir() { return QStringLiteral(CERULVANE_TEMPLATE_DIR); }

QString testSourceDir() { return QStringLiteral(CERULVANE_TEST_SOURCE_DIR); }

} // namespace TestPaths

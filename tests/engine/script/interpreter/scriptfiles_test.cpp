// Script files per area: each fixture in scripts/ states the lines its Main writes
// ("' expect: ...") and, when it must fail, the error number and line ("' error: n@line").
#include "qxtest.h"

#include "support/qtprinters.h"
#include "support/testpaths.h"

#include <platform/ansicodec.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace scriptfiles_test {

QString scriptsDir() { return TestPaths::testSourceDir() + QStringLiteral("/engine/script/interpreter/scripts"); }

class ScriptFile : public ::testing::TestWithParam<QString>
{
};

TEST_P(ScriptFile, WritesWhatItExpects)
{
    QFile file(scriptsDir() + QLatin1Char('/') + GetParam());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().toStdString();
    const QString source = QString::fromUtf8(file.readAll());
    QStringList expected;
    QString expectedError;
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("' expect: ")))
            expected << line.mid(10).trimmed().replace(QLatin1String("\\s"), QLatin1String(" "));
        else if (line.startsWith(QLatin1String("' error: ")))
            expectedError = line.mid(9).trimmed();
    }
    QxFixture f;
    QString want = expected.join(QLatin1Char('|'));
    if (!expectedError.isEmpty())
        want += (expected.isEmpty() ? QString() : QStringLiteral("|")) + QStringLiteral("ERR ") + expectedError;
    // Trailing blanks of expectations are kept by the script's own output, not by the file.
    QString got = f.run(source);
    QStringList gotLines = got.split(QLatin1Char('|'));
    for (QString &l : gotLines)
        l = l.trimmed();
    EXPECT_EQ(gotLines.join(QLatin1Char('|')), want);
}

QStringList fixtures()
{
    return QDir(scriptsDir()).entryList({QStringLiteral("*.vbs")}, QDir::Files, QDir::Name);
}

INSTANTIATE_TEST_SUITE_P(Quillex, ScriptFile, ::testing::ValuesIn(fixtures()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return info.param.chopped(4).toStdString();
                         });

} // namespace scriptfiles_test

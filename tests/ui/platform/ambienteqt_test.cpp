// The program's Qt set-up as the window tests' main makes it: the stand-ins of its font
// families (installed by scripts/setup.sh) and Qt's own texts in the program's language.
#include "support/qtprinters.h"

#include <platform/sostituticaratteri.h>
#include <platform/traduzioniqt.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ambienteqt_test {

TEST(AmbienteQt, EveryProgramFamilyResolvesToItselfOrItsMetricStandIn)
{
    const struct
    {
        const char *famiglia;
        const char *sostituto;
    } attesi[] = {{"Courier New", "Liberation Mono"}, {"Arial", "Liberation Sans"},
                  {"Times New Roman", "Liberation Serif"}, {"Tahoma", "Liberation Sans"},
                  {"Verdana", "DejaVu Sans"}};
    for (const auto &a : attesi) {
        const QString famiglia = QString::fromLatin1(a.famiglia);
        const QString sostituto = QString::fromLatin1(a.sostituto);
        ASSERT_TRUE(QFontDatabase::hasFamily(sostituto))
            << a.sostituto << " is not installed: run scripts/setup.sh";
        const QString avuta = QFontInfo(QFont(famiglia)).family();
        if (QFontDatabase::hasFamily(famiglia))
            EXPECT_EQ(avuta, famiglia);
        else
            EXPECT_EQ(avuta, sostituto) << a.famiglia;
    }
    // The table names each of them once.
    for (const auto &a : attesi) {
        int volte = 0;
        for (const SostitutiCaratteri::Sostituto &s : SostitutiCaratteri::tabella())
            volte += s.famiglia == QLatin1String(a.famiglia);
        EXPECT_EQ(volte, 1) << a.famiglia;
    }
}

TEST(AmbienteQt, QtTextsFollowTheSystemLanguageWhenTranslatedElseItalian)
{
    // A folder of fake catalogues: German is there, Japanese is not.
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QFile qm(QDir(cartella.path()).filePath(QStringLiteral("qtbase_de.qm")));
    const QString vera = QDir(TraduzioniQt::cartella()).filePath(QStringLiteral("qtbase_it.qm"));
    if (!QFileInfo::exists(vera))
        GTEST_SKIP() << "qtbase_it.qm not found in " << TraduzioniQt::cartella().toStdString()
                     << " (Debian package qt6-translations-l10n): test skipped";
    ASSERT_TRUE(QFile::copy(vera, qm.fileName()));
    const struct
    {
        QLocale sistema;
        QLocale::Language attesa;
    } casi[] = {{QLocale::c(), QLocale::Italian},
                {QLocale(QLocale::Italian, QLocale::Switzerland), QLocale::Italian},
                {QLocale(QLocale::German, QLocale::Austria), QLocale::German},
                {QLocale(QLocale::Japanese, QLocale::Japan), QLocale::Italian}};
    for (const auto &c : casi)
        EXPECT_EQ(TraduzioniQt::linguaPer(c.sistema, cartella.path()).language(), c.attesa)
            << c.sistema.name().toStdString();

    // Installed for an Italian system: the standard buttons of a message box read Italian.
    ASSERT_TRUE(TraduzioniQt::installa(QLocale(QLocale::Italian, QLocale::Italy)));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Help);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
    EXPECT_NE(box.button(QMessageBox::Help)->text().remove(QLatin1Char('&')), QStringLiteral("Help"));
    TraduzioniQt::installa();
}

} // namespace ambienteqt_test

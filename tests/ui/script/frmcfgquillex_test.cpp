// The script settings dialog: the defaults it shows on an empty section and the fourteen
// keys Ok writes, choices stored as the list indexes the rule gives, Annulla writing nothing,
// and the script window taking the new colours and sizes at once.
#include <support/allamodale.h>
#include <support/tempdatafolder.h>

#include <core/impostazioni.h>
#include <core/principale.h>
#include <script/frmcfgquillex.h>
#include <script/frmquillex.h>

#include <controls/vqbuttons_h.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace frmcfgquillex_test {

void schermata(QWidget &w, const QString &nome)
{
    Fotografie::aRichiesta(w, nome + QStringLiteral(".png"));
}

// The lines of section [Quillex] of the settings file.
QStringList sezione()
{
    QFile f(Principale::FileIni());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList righe;
    bool dentro = false;
    for (const QByteArray &r : f.readAll().split('\n')) {
        const QString t = QString::fromLatin1(r).trimmed();
        if (t.startsWith(u'['))
            dentro = t == QLatin1String("[Quillex]");
        else if (dentro && !t.isEmpty())
            righe << t;
    }
    return righe;
}

TEST(FrmCfgQuillex, AnEmptySectionShowsTheDefaultsAndOkWritesFourteenKeys)
{
    TempDataFolder dati;
    frmCfgQuillex d;
    EXPECT_FALSE(d.findChild<QCheckBox *>("Check1(0)")->isChecked());
    EXPECT_TRUE(d.findChild<QCheckBox *>("chkOutput(0)")->isChecked());
    EXPECT_EQ(d.findChild<QComboBox *>("Combo3(0)")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(d.findChild<QComboBox *>("comboTimeout")->currentText(), QStringLiteral("No timeout"));
    EXPECT_EQ(d.findChild<QLabel *>("Label3")->text(), Principale::CartellaDati());
    const QPushButton *commenti = d.findChild<QPushButton *>("CmdColore(3)");
    EXPECT_EQ(commenti->palette().color(commenti->backgroundRole()), QColor(0, 0x96, 0));
    schermata(d, QStringLiteral("frmCfgQuillex"));
    d.findChild<vqButtons_H *>("CmdOk")->click();
    EXPECT_EQ(sezione(), QStringList({
        "AutoComplete=0", "Suggerimenti=0", "FinestraIngrandita=0", "FontProg=10", "FontOut=10", "Timeout=0",
        "OutPutLocked=1", "CancellaOutput=1", "ColoreTestoNormale=0", "ColoreParoleVB=11012875",
        "ColoreParoleCv=179", "ColoreCommenti=38400", "ColoreSfondo=16777215",
        "Cartella=" + Principale::CartellaDati()}));
}

TEST(FrmCfgQuillex, ChoicesAreStoredAndAnnullaWritesNothing)
{
    TempDataFolder dati;
    {
        frmCfgQuillex d;
        d.findChild<QComboBox *>("comboTimeout")->setCurrentText(QStringLiteral("30 secondi"));
        d.findChild<QComboBox *>("Combo3(0)")->setCurrentText(QStringLiteral("12"));
        d.findChild<QCheckBox *>("Check1(1)")->setChecked(true);
        d.findChild<vqButtons_H *>("CmdAnnulla")->click();
    }
    EXPECT_TRUE(sezione().isEmpty());
    {
        frmCfgQuillex d;
        d.findChild<QComboBox *>("comboTimeout")->setCurrentText(QStringLiteral("30 secondi"));
        d.findChild<QComboBox *>("Combo3(0)")->setCurrentText(QStringLiteral("12"));
        d.findChild<QCheckBox *>("Check1(1)")->setChecked(true);
        d.findChild<vqButtons_H *>("CmdOk")->click();
    }
    EXPECT_EQ(Principale::LeggiIni("Quillex", "Timeout", ""), QStringLiteral("4"));
    EXPECT_EQ(Principale::LeggiIni("Quillex", "FontProg", ""), QStringLiteral("12"));
    EXPECT_EQ(Principale::LeggiIni("Quillex", "Suggerimenti", ""), QStringLiteral("1"));
    // Stored values the lists cannot show: the dialog still opens, on the defaults.
    Principale::ScriviIni("Quillex", "FontOut", "40");
    Principale::ScriviIni("Quillex", "Timeout", "77");
    frmCfgQuillex d;
    EXPECT_EQ(d.findChild<QComboBox *>("Combo3(1)")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(d.findChild<QComboBox *>("comboTimeout")->currentIndex(), 0);
}

TEST(FrmCfgQuillex, TheWindowTakesTheNewColoursAndSizesAtOnce)
{
    TempDataFolder dati;
    frmQuillex f;
    f.show();
    Modali::allaProssima<frmCfgQuillex>([](frmCfgQuillex *d) {
        d->findChild<QComboBox *>("Combo3(0)")->setCurrentText(QStringLiteral("14"));
        QPushButton *sfondo = d->findChild<QPushButton *>("CmdColore(4)");
        QPalette p = sfondo->palette();
        p.setColor(sfondo->backgroundRole(), QColor(255, 255, 192));
        sfondo->setPalette(p);
        d->findChild<vqButtons_H *>("CmdOk")->click();
    });
    f.findChild<QToolButton *>("param")->click();
    EXPECT_EQ(Principale::LeggiIni("Quillex", "ColoreSfondo", ""), QStringLiteral("12648447"));
    auto *e = f.findChild<QPlainTextEdit *>("text1");
    EXPECT_EQ(e->font().pointSize(), 14);
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 255, 192));
}

} // namespace frmcfgquillex_test

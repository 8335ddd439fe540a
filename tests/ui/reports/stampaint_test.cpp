// The interval print window on the real archives: the dates it opens with and the interval
// they give, the controls each layout and game offers, the options handed to the lines, the
// print through the button and the refusals of a bad interval.
#include <reports/stampaint.h>

#include "provastampe.h"
#include "support/fotografie.h"
#include "support/stampaintesto.h"
#include "support/testopdf.h"

#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace stampaint_test {

class StampaIntervalloFinestra : public ProvaStampe<stampaint>
{
protected:
    void prepara() override
    {
        lotto->iniric = 1;
        lotto->finric = lotto->NumeroEstrazioni;
    }
    [[nodiscard]] QDate data(const cl_archivio &a, int e) const { return Vb::toDate(a.getData(e)); }
};

TEST_F(StampaIntervalloFinestra, OpensOnTheLastTenDrawsAndFollowsTheDatesAndTheButtons)
{
    const int n = lotto->NumeroEstrazioni;
    EXPECT_EQ(f->DT1->date(), data(*lotto, n - 9));
    EXPECT_EQ(f->DT2->date(), data(*lotto, n));
    EXPECT_EQ(f->Label2[0]->text(), QString::number(n - 9));
    EXPECT_EQ(f->Label2[1]->text(), QString::number(n));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("10"));
    // Both dates on one draw: that draw alone; an end before the start: no count.
    f->DT1->setDate(data(*lotto, 5000));
    f->DT2->setDate(data(*lotto, 5000));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("1"));
    f->DT2->setDate(data(*lotto, 4990));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("-"));
    // "Prima" and "Ultima" take the search range's ends.
    lotto->iniric = 100;
    lotto->finric = 300;
    f->Command2->click();
    f->Command3->click();
    EXPECT_EQ(f->Label2[0]->text(), QStringLiteral("100"));
    EXPECT_EQ(f->Label2[1]->text(), QStringLiteral("300"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("201"));
}

TEST_F(StampaIntervalloFinestra, EachLayoutEnablesItsOwnControlsAndOtherGamesPrintOnColumns)
{
    f->show();
    EXPECT_TRUE(f->Option1[1]->isChecked());
    EXPECT_TRUE(f->Combo3->isEnabled());
    EXPECT_FALSE(f->Combo2->isEnabled());
    f->Option1[0]->setChecked(true);
    EXPECT_FALSE(f->Combo3->isEnabled());
    EXPECT_FALSE(f->Option2[0]->isEnabled());
    EXPECT_TRUE(f->Combo2->isEnabled());
    f->Option1[1]->setChecked(true);
    f->tipog1->setGioco(1);
    EXPECT_TRUE(f->Option1[0]->isChecked());
    EXPECT_FALSE(f->Option1[1]->isEnabled());
    EXPECT_FALSE(f->Check2->isVisible());
    EXPECT_FALSE(f->frameRiga->isVisible());
    const cl_archivio &se = *s->superena;
    EXPECT_EQ(f->DT2->date(), data(se, se.finric));
    EXPECT_FALSE(f->opzioni().ruoteSulleRighe);
    f->tipog1->setGioco(0);
    EXPECT_TRUE(f->Option1[1]->isEnabled());
    EXPECT_TRUE(f->Check2->isVisible());
}

TEST_F(StampaIntervalloFinestra, TheControlsGiveTheOptionsOfTheLines)
{
    f->Option1[0]->setChecked(true);
    f->Combo2->setCurrentIndex(2);
    f->Option2[1]->setChecked(true);
    f->Combo3->setCurrentIndex(4);
    f->Combo4->setCurrentIndex(6);
    f->Combo1->setCurrentIndex(5);
    f->Check2->setChecked(false);
    const StampaIntervallo::Opzioni o = f->opzioni();
    EXPECT_EQ(o.gioco, 0);
    EXPECT_FALSE(o.ruoteSulleRighe);
    EXPECT_EQ(o.spazi, 3);
    EXPECT_EQ(o.perRiga, 2);
    EXPECT_EQ(o.salta, 4);
    EXPECT_EQ(o.ogni, 7);
    EXPECT_EQ(o.contenuto, StampaIntervallo::Contenuto::Cadenze);
    EXPECT_FALSE(o.nazionale);
    // Defaults: blocks of three draws on the rows, ten lines skipped every three rows.
    stampaint nuova(0);
    const StampaIntervallo::Opzioni d = nuova.opzioni();
    EXPECT_TRUE(d.ruoteSulleRighe);
    EXPECT_EQ(d.spazi, 1);
    EXPECT_EQ(d.perRiga, 3);
    EXPECT_EQ(d.salta, 10);
    EXPECT_EQ(d.ogni, 3);
    EXPECT_TRUE(d.nazionale);
    EXPECT_EQ(d.contenuto, StampaIntervallo::Contenuto::Numeri);
}

TEST_F(StampaIntervalloFinestra, PrintsTheIntervalAndRefusesABadOne)
{
    const int n = lotto->NumeroEstrazioni;
    f->Option1[0]->setChecked(true);
    const StampaIntervallo::Limiti l = f->limiti();
    const QString titolo = StampaIntervallo::nomeFile(*lotto, l);
    const QStringList righe = stampaInTesto(*f->CmdStampa, titolo);
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.first(), QStringLiteral("Lotto Italiano"));
    // The last draw's line: its date, a tab, then Bari's first number in three characters.
    const QString ultima = lotto->StrData(n) + QLatin1Char('\t');
    const auto riga = std::find_if(righe.begin(), righe.end(), [&](const QString &r) { return r.startsWith(ultima); });
    ASSERT_NE(riga, righe.end());
    EXPECT_EQ(riga->mid(ultima.size(), 3).trimmed().toInt(), lotto->getEstratto(n, 1, 1));
    EXPECT_TRUE(messaggi.isEmpty());
    // A start after the last draw: the message and nothing printed.
    f->DT1->setDate(data(*lotto, n).addDays(3));
    f->DT2->setDate(data(*lotto, n).addDays(4));
    EXPECT_TRUE(stampaInTesto(*f->CmdStampa, StampaIntervallo::nomeFile(*lotto, f->limiti())).isEmpty());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.first(), StampaIntervallo::messaggioLimiti());
    // Wheels on the rows, one draw a row and no extra blank lines: 2,001 draws are more lines
    // than one print holds.
    f->Option1[1]->setChecked(true);
    f->Option2[0]->setChecked(true);
    f->Combo3->setCurrentIndex(0);
    f->DT1->setDate(data(*lotto, n - 2000));
    f->DT2->setDate(data(*lotto, n));
    EXPECT_TRUE(stampaInTesto(*f->CmdStampa, StampaIntervallo::nomeFile(*lotto, f->limiti())).isEmpty());
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi.last(), StampaIntervallo::messaggioTroppoAmpio());
    f->DT1->setDate(data(*lotto, n - 12));
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("stampaint.png"));
}

// The wheels on the columns, A4 portrait, every option at its default: each draw's line,
// 11 wheels of five numbers after its date, is wider than the paper; printed to PDF and read
// back, the heading names every wheel and every draw shows its date and its 55 numbers in
// order, none lost at the paper's edge.
TEST_F(StampaIntervalloFinestra, TheWheelsOnTheColumnsPrintWholeOnA4Portrait)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString pdf = cartella.filePath(QStringLiteral("intervallo.pdf"));
    {
        StampaSuPdf stampa(pdf);
        f->Option1[0]->setChecked(true);
        f->CmdStampa->click();
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    const QStringList parole = paroleDelPdf(pdf);
    ASSERT_FALSE(parole.isEmpty());
    const QStringList ruote = QStringLiteral("Bari Cagliari Firenze Genova Milano Napoli Palermo Roma "
                                             "Torino Venezia Nazionale")
                                  .split(QLatin1Char(' '));
    const qsizetype intestazione = parole.indexOf(ruote.first());
    ASSERT_GE(intestazione, 0);
    EXPECT_EQ(parole.mid(intestazione, ruote.size()), ruote);
    const int n = lotto->NumeroEstrazioni;
    for (int d = n - 9; d <= n; ++d) {
        // The dates of the first and the last draw are in the heading too.
        const qsizetype i = parole.lastIndexOf(lotto->StrData(d));
        ASSERT_GE(i, 0) << d;
        QStringList attese;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                attese << QString::number(lotto->getEstratto(d, w, p));
        EXPECT_EQ(parole.mid(i + 1, attese.size()), attese) << lotto->StrData(d).toStdString();
    }
    if (Fotografie::richieste())
        QFile::copy(pdf, QDir(Fotografie::cartella()).filePath(QStringLiteral("stampaint.pdf")));
}

} // namespace stampaint_test

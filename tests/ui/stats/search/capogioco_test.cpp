// The spy numbers window reached from its menu item and driven through its controls on the
// real Lotto archive: "Formazione Spia" shows what the core computes, the verification
// table and its buttons, the sorting of the results, a refused run, "Estrazioni Spia".
#include "engine/stats/tables/archivireali.h"

#include <common/tipog.h>
#include <core/avvisi.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <stats/search/apriricerca.h>
#include <stats/search/capogioco.h>
#include <stats/search/numerispia.h>

#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace capogioco_test {

class FinestraSpia : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { ArchiviReali::disinstalla(); }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        ArchiviReali::Caricati &s = ArchiviReali::installati();
        ASSERT_TRUE(s.lotto && s.superena);
        for (cl_archivio *a : {static_cast<cl_archivio *>(s.lotto.get()), static_cast<cl_archivio *>(s.superena.get())}) {
            a->attivaTutte();
            a->iniric = 1;
            a->finric = a->NumeroEstrazioni;
            for (int n = 1; n <= 90; ++n)
                a->setNumero(n, true);
        }
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        f = ApriNumeriSpia(nullptr, 0);
        f->resize(1180, 840);
    }
    void TearDown() override
    {
        delete f;
        Avvisi::imposta(m_prima);
    }
    void fotografa(const QString &nome)
    {
        f->show();
        QApplication::processEvents();
        Fotografie::salva(f->grab(), QStringLiteral("spia_") + nome + QStringLiteral(".png"));
    }
    capogioco *f = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

} // namespace capogioco_test

namespace capogioco_test {

TEST_F(FinestraSpia, TheMenuItemAndThePaletteOpenANewWindow)
{
    kvmain k;
    QAction *voce = k.voce(QStringLiteral("mnustatistica(4)"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    EXPECT_EQ(voce->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    voce->trigger();
    voce->trigger();
    int aperte = 0;
    for (QMdiSubWindow *s : k.area()->subWindowList())
        aperte += s->widget() && s->widget()->objectName() == QLatin1String("capogioco");
    EXPECT_EQ(aperte, 2);
}

TEST_F(FinestraSpia, AFormazioneSpiaRunShowsTheCoreResults)
{
    EXPECT_EQ(f->Caption(), QStringLiteral("Numeri Spia"));
    EXPECT_FALSE(f->SSTab1->isTabVisible(2));
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->Text1[1]->text(), QString::number(ArchiviReali::caricati().lotto->NumeroEstrazioni));
    // "= Ruota Ril." leaves the diagonal only; "Tutte" ticks every cell.
    f->CmdSel[4]->click();
    EXPECT_EQ(f->List1->item(3, 7)->checkState(), Qt::Checked);
    f->CmdSel[1]->click();
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j)
            ASSERT_EQ(f->List1->item(i, j)->checkState() == Qt::Checked, i == j);
    f->txtform->setText(QStringLiteral("1"));
    f->Combo1->setCurrentIndex(0); // Ambata
    f->Combo4->setCurrentIndex(8); // 9 draws
    f->Combo6->setCurrentIndex(1); // pairs
    fotografa(QStringLiteral("parametri"));
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(f->SSTab1->isTabVisible(2));

    RicercaArchivio::ParametriSpia p;
    p.formazione = QStringLiteral("1");
    p.durata = 9;
    p.tipo = 2;
    p.ritardoMassimo = f->Text1[1]->text();
    for (int pos = 1; pos <= 5; ++pos)
        p.rilevamento[std::size_t(pos)] = p.verifica[std::size_t(pos)] = true;
    for (int i = 1; i <= 11; ++i)
        p.ruote[std::size_t(i)][0] = p.ruote[std::size_t(i)][std::size_t(i)] = true;
    RicercaArchivio::RisultatoSpia r;
    ASSERT_TRUE(RicercaArchivio::CercaSpia(*ArchiviReali::caricati().lotto, p, r).ok);
    EXPECT_EQ(f->simpa->Rows(), 4006);
    EXPECT_EQ(f->simpa->TextMatrix(0, 0), QStringLiteral("Coppia"));
    EXPECT_EQ(f->dettcicli->Rows(), int(r.cicli.size()) + 1);
    EXPECT_EQ(f->sommario->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")),
              RicercaArchivio::SommarioSpia(*ArchiviReali::caricati().lotto, r));
    const QString prima = f->simpa->TextMatrix(1, 0);
    const QStringList ab = prima.split(QLatin1Char('.'));
    ASSERT_EQ(ab.size(), 2);
    const auto &c = r.candidati[std::size_t(RicercaArchivio::IndiceCandidatoSpia(2, ab[0].toInt(), ab[1].toInt()))];
    EXPECT_EQ(f->simpa->TextMatrix(1, 1), QString::number(c.presenze));
    EXPECT_EQ(f->simpa->TextMatrix(1, 3), QString::number(c.frequenze));
    fotografa(QStringLiteral("risultati"));
    f->SSTab1->setCurrentIndex(2);
    fotografa(QStringLiteral("cicli"));

    // Header clicks: "Pres." descending then ascending.
    f->ordina(1);
    EXPECT_GE(f->simpa->TextMatrix(1, 1).toInt(), f->simpa->TextMatrix(2, 1).toInt());
    f->ordina(1);
    EXPECT_LE(f->simpa->TextMatrix(1, 1).toInt(), f->simpa->TextMatrix(2, 1).toInt());
}

TEST_F(FinestraSpia, RefusedRunsKeepTheTabAndSayWhy)
{
    f->txtform->setText(QStringLiteral("1.2"));
    f->Text1[0]->setText(QStringLiteral("50"));
    f->Text1[1]->setText(QStringLiteral("10"));
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("Rit. min.")));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    messaggi.clear();
    f->Text1[0]->setText(QStringLiteral("0"));
    f->Text1[1]->setText(QStringLiteral("10"));
    f->Option1[1]->setChecked(true);
    for (QCheckBox *c : f->Check4)
        c->setChecked(false);
    f->CmdElabora->click();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
}

TEST_F(FinestraSpia, OtherGamesAndTheSpyDraws)
{
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_FALSE(f->List1->isEnabled());
    EXPECT_FALSE(f->CmdSel[1]->isEnabled());
    f->Option1[1]->setChecked(true);
    EXPECT_TRUE(f->Check3[5]->isVisibleTo(f));
    EXPECT_FALSE(f->Check3[6]->isVisibleTo(f));
    f->Combo7->setCurrentIndex(1);
    f->Combo3->setCurrentIndex(2);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->simpa->Cols(), 6 + 1 + 2);
    EXPECT_EQ(f->simpa->TextMatrix(0, 7), QStringLiteral("Jolly 1"));
    EXPECT_EQ(f->simpa->Rows(), 91);
    EXPECT_FALSE(f->SSTab1->isTabVisible(2));
    EXPECT_TRUE(f->sommario->toPlainText().startsWith(QStringLiteral("Ricerca per Estrazioni-Spia")));
    fotografa(QStringLiteral("estrazioni"));
}

} // namespace capogioco_test

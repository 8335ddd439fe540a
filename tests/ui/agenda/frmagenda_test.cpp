// The agenda window on the real Lotto archive: opened from the functions menu, an agenda file
// read whole (a damaged one changes nothing), a play added through the editor, the check, the
// scan, the script and the chart of a play, unsaved changes offered for saving; pictures.
#include <agenda/fileagenda.h>
#include <agenda/frmagenda.h>
#include <agenda/agenuova.h>

#include "engine/stats/tables/archivireali.h"
#include "support/allamodale.h"
#include "support/fotografie.h"

#include <common/ctlnumsel.h>
#include <common/frmgrafico.h>
#include <common/frmmultitab.h>
#include <common/selezruote.h>
#include <common/txteuro.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace frmagenda_test {

class AgendaFinestra : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { ArchiviReali::disinstalla(); }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        lotto = ArchiviReali::installati().lotto.get();
        ASSERT_TRUE(lotto);
        ASSERT_TRUE(cartella.isValid());
        file = cartella.filePath(QStringLiteral("giocate.age"));
        Agenda a;
        for (int i = 0; i < 3; ++i) {
            GiocataAgenda g;
            g.ruote[std::size_t(1 + i)] = -1;
            g.numeri[1] = std::int16_t(10 + i);
            g.numeri[2] = std::int16_t(40 + i);
            g.dataInizio = lotto->getData(lotto->NumeroEstrazioni - 60 + 20 * i);
            g.giocateMultiple = 1;
            g.colpi = 30;
            for (int d = 1; d <= 30; ++d) {
                g.setPosta(1, d, Vb::toCurrency(1));
                g.setPosta(2, d, Vb::toCurrency(0.5));
            }
            g.note = QStringLiteral("Giocata di prova %1").arg(i + 1);
            a.aggiungi(g);
        }
        ASSERT_TRUE(FileAgenda::salva(file, a));
        f = std::make_unique<frmAgenda>();
        f->ApriFileAg(file);
    }
    void TearDown() override
    {
        if (f)
            f->SalvaFileAg(cartella.filePath(QStringLiteral("chiusura.age")));
        f.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmMultiTab *>(w) || qobject_cast<frmGrafico *>(w))
                w->deleteLater();
        QApplication::processEvents();
    }

    cl_archivio *lotto = nullptr;
    QTemporaryDir cartella;
    QString file;
    std::unique_ptr<frmAgenda> f;
};

TEST_F(AgendaFinestra, OpensAFileAndShowsEveryPlayWithTheTotals)
{
    EXPECT_EQ(f->agenda().numeroGiocate(), 3);
    EXPECT_EQ(f->Grid->Rows(), 5);
    EXPECT_EQ(f->Grid->TextMatrix(1, 3), QStringLiteral("Ba"));
    EXPECT_EQ(f->Grid->TextMatrix(4, 3), QStringLiteral("Totali"));
    EXPECT_TRUE(f->windowTitle().endsWith(file));
    EXPECT_EQ(f->pannelli[0]->text(), QStringLiteral("3 giocate"));
    // A damaged file: the message, and the agenda as it was.
    QFile rotto(cartella.filePath(QStringLiteral("rotto.age")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write(QByteArray::fromHex("fdff0200") + QByteArray(100, '\0'));
    rotto.close();
    QStringList messaggi;
    const Avvisi::Gestore prima = Avvisi::imposta([&](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    f->ApriFileAg(rotto.fileName());
    Avvisi::imposta(prima);
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Il file selezionato non è compatibile con la presente versione di Cerulvane.")});
    EXPECT_EQ(f->agenda().numeroGiocate(), 3);
    EXPECT_TRUE(f->windowTitle().endsWith(file));
    // A file far longer than the two plays its header counts (sparse: large, no room), opened
    // and imported: refused unread, the message naming the file and the limit.
    QFile enorme(cartella.filePath(QStringLiteral("enorme.age")));
    ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
    enorme.write(QByteArray::fromHex("fdff0200"));
    ASSERT_TRUE(enorme.resize(qint64(1) << 30));
    enorme.close();
    const QString limite = QLocale(QLocale::Italian).toString(
        4 + 3 * qint64(FileAgenda::kDimensioneRecord + FileAgenda::kMassimaNota));
    for (const bool importa : {false, true}) {
        messaggi.clear();
        Avvisi::imposta([&](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        if (importa)
            f->ImportaFileAg(enorme.fileName());
        else
            f->ApriFileAg(enorme.fileName());
        Avvisi::imposta(prima);
        ASSERT_EQ(messaggi.size(), 1) << importa;
        EXPECT_TRUE(messaggi[0].contains(enorme.fileName())) << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].contains(limite + QStringLiteral(" byte"))) << messaggi[0].toStdString();
        EXPECT_EQ(f->agenda().numeroGiocate(), 3);
    }
    f->resize(1100, 360);
    f->show();
    QApplication::processEvents();
    Fotografie::salva(f->grab(), QStringLiteral("frmAgenda.png"));
}

TEST_F(AgendaFinestra, AddsAPlayThroughTheEditor)
{
    Modali::allaProssima<agenuova>([](agenuova *d) {
        d->ctlNumSel1->setNumero(5, true);
        d->ctlNumSel1->setNumero(23, true);
        d->SelezRuote1->setSelected(0, true);
        emit d->SelezRuote1->Click(0);
        d->Check2[1]->click();
        d->txtEuro1[1]->setValore(Vb::toCurrency(1));
        emit d->txtEuro1[1]->Change();
        d->Combo2->setCurrentIndex(4);
        EXPECT_EQ(d->Label5->text(), QStringLiteral("1,00 €"));
        d->SSTab2->setCurrentIndex(1);
        QApplication::processEvents();
        Fotografie::salva(d->grab(), QStringLiteral("agenuova.png"));
        EXPECT_TRUE(d->verificapannello(1)) << d->lblhelp->text().toStdString();
        EXPECT_TRUE(d->verificapannello(2)) << d->lblhelp->text().toStdString();
        if (d->verificapannello(1) && d->verificapannello(2))
            d->CmdOk->click();
        else
            d->annulla();
    });
    f->btnage[0]->click();
    ASSERT_EQ(f->agenda().numeroGiocate(), 4);
    const GiocataAgenda &g = f->agenda().giocata(4);
    EXPECT_EQ(g.numeri[1], 5);
    EXPECT_EQ(g.numeri[2], 23);
    EXPECT_EQ(g.ruote[1], -1);
    EXPECT_EQ(g.colpi, 5);
    EXPECT_EQ(g.posta(2, 5), Vb::toCurrency(1));
    EXPECT_FALSE(f->salvato());
    EXPECT_EQ(f->Grid->Rows(), 6);
}

TEST_F(AgendaFinestra, CheckScanScriptAndChartOfAPlay)
{
    f->Grid->setRow(2);
    f->DettaglioGiocata(2);
    f->SpoglioGiocata(2);
    frmMultiTab *dettaglio = nullptr, *spoglio = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<frmMultiTab *>(w); m && m->isVisible())
            (m->windowTitle().startsWith(QStringLiteral("Dettaglio")) ? dettaglio : spoglio) = m;
    ASSERT_TRUE(dettaglio && spoglio);
    EXPECT_TRUE(dettaglio->windowTitle().startsWith(QStringLiteral("Dettaglio giocata n. 2  del file ")));
    EXPECT_EQ(dettaglio->grid(1)->TextMatrix(1, 2), QStringLiteral("Ca"));
    EXPECT_GT(spoglio->grid(1)->Rows(), 1);
    dettaglio->resize(900, 500);
    Fotografie::salva(dettaglio->grab(), QStringLiteral("agenda_dettaglio.png"));
    Fotografie::salva(spoglio->grab(), QStringLiteral("agenda_spoglio.png"));
    const QString script = cartella.filePath(QStringLiteral("giocata.qx"));
    f->GeneraScriptGiocata(2, script);
    QFile s(script);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_TRUE(s.readAll().contains("ruote(2)=CA_\r\n"));
    f->GraficoGiocate();
    frmGrafico *grafico = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = qobject_cast<frmGrafico *>(w); g && g->isVisible())
            grafico = g;
    ASSERT_TRUE(grafico);
    EXPECT_EQ(grafico->windowTitle(), QStringLiteral("Grafico Guadagno Giocate"));
}

TEST_F(AgendaFinestra, ReachedFromTheFunctionsMenu)
{
    kvmain w;
    QAction *voce = w.voce(QStringLiteral("mnufunzioni(9)"));
    ASSERT_TRUE(voce && voce->isEnabled());
    const int prima = int(w.findChildren<frmAgenda *>().size() + QApplication::topLevelWidgets().size());
    voce->trigger();
    QApplication::processEvents();
    frmAgenda *aperta = nullptr;
    for (QWidget *t : QApplication::allWidgets())
        if (auto *a = qobject_cast<frmAgenda *>(t); a && a != f.get())
            aperta = a;
    ASSERT_TRUE(aperta) << prima;
    aperta->close();
}

} // namespace frmagenda_test

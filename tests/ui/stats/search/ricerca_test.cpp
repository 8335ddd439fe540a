// The archive search window driven through its controls on the real Lotto and SuperEnalotto
// archives: a formation search fills the list, the report, the detail grids and the draw
// detail as the core computes them; the cycle option fills the cycle tab; a refused search
// shows its message and keeps the result tabs off; options and colours are kept; the
// user-tables window opens a search on a formation.
#include "ui/stats/finestrareale.h"

#include <common/frmgrafico.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>
#include <stats/search/apriricerca.h>
#include <stats/search/rapportoricerca.h>
#include <stats/search/ricerca.h>

#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTest>
#include <QDropEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace ricerca_test {

class FinestraRicerca : public FinestreReali::Prova<ricerca>
{
protected:
    FinestraRicerca() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("ric_")) {}
    void prepara() override { FinestreReali::selezionaRuote(*a, 10); }
    ricerca *apri() override
    {
        ricerca *w = ApriRicerca(nullptr, 0);
        w->resize(1250, 760);
        return w;
    }
    // The value of a report row of gridris(0).
    QString valore(const QString &etichetta) const
    {
        const FlexGrid *g = f->gridris[0];
        for (int r = 0; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == etichetta)
                return g->TextMatrix(r, 1);
        return {};
    }
};

} // namespace ricerca_test

namespace ricerca_test {

TEST_F(FinestraRicerca, AFormationSearchFillsTheListReportDetailsAndDrawDetail)
{
    EXPECT_EQ(f->Caption(), QStringLiteral("Ricerche su Archivi"));
    EXPECT_FALSE(f->SSTab1->isTabEnabled(1));
    ASSERT_EQ(f->Combo3->count(), 6);
    EXPECT_EQ(f->Combo3->itemText(5), QStringLiteral("Ambetto"));
    f->Combo2->setEditText(QStringLiteral("1.2.3;45.67"));
    f->Combo3->setCurrentIndex(1); // Ambo
    f->chkForm[6]->setChecked(true);
    fotografa(QStringLiteral("parametri"));
    f->chkForm[6]->setChecked(false);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_TRUE(f->SSTab1->isTabEnabled(1));
    EXPECT_FALSE(f->SSTab1->isTabEnabled(3));

    // What the core computes is what the window shows.
    RicercaArchivio::Parametri p;
    p.testo = QStringLiteral("1.2.3;45.67");
    p.sorte = 2;
    p.posizioni = {true, true, true, true, true};
    for (int w = 1; w <= 10; ++w)
        p.ruote[std::size_t(w)] = true;
    RicercaArchivio::Risultato r;
    ASSERT_TRUE(RicercaArchivio::Cerca(*ArchiviReali::caricati().lotto, p, r).ok);
    ASSERT_GT(r.uscite.size(), 10U);
    EXPECT_EQ(f->gridLista->Rows(), int(r.uscite.size()) + 1);
    EXPECT_EQ(valore(QStringLiteral("Frequenza:")), QString::number(r.frequenzaCumulata));
    EXPECT_EQ(valore(QStringLiteral("Ritardo Attuale:")), QString::number(r.ritardoAttuale));
    EXPECT_EQ(valore(QStringLiteral("Ruote:")), QStringLiteral("Tu"));
    EXPECT_TRUE(f->gridLista->Tag().startsWith(QStringLiteral("Ricerca Statistica\r\nRicerca sulle estrazioni del Lotto")));
    EXPECT_EQ(f->gridris[4]->Rows(), 7);
    EXPECT_GT(f->gridris[2]->Rows(), 2);
    EXPECT_EQ(f->Combo2->itemText(0), QStringLiteral("1.2.3;45.67"));
    fotografa(QStringLiteral("rapporto"));

    // The draw detail of a list row: the hit's wheel painted in the colour of two hits.
    f->SSTab1->setCurrentIndex(1);
    const int riga = int(r.uscite.size());
    f->gridLista->setRow(riga);
    f->MostraDettaglioEstrazione();
    const RicercaArchivio::Uscita &u = r.uscite.back();
    EXPECT_TRUE(f->dettaglio->TextMatrix(0, 0).startsWith(QStringLiteral("Estr. ") + QString::number(u.estrazione)));
    int dipinte = 0;
    for (int c = 1; c <= 5; ++c)
        dipinte += f->dettaglio->snapshot().backColor(u.ruota, c) == f->colori()[1];
    EXPECT_GE(dipinte, 2);
    f->gridLista->setRow(riga);
    fotografa(QStringLiteral("lista"));

    // The header of "Dettaglio Ritardi" sorts descending at the first click.
    f->SSTab1->setCurrentIndex(2);
    f->Option1[2]->setChecked(true);
    fotografa(QStringLiteral("ritardi"));
}

TEST_F(FinestraRicerca, TheChartBoxesOpenTheirCharts)
{
    f->Combo2->setEditText(QStringLiteral("7.77"));
    f->Combo3->setCurrentIndex(0);
    f->chkForm[6]->setChecked(true);
    for (QCheckBox *c : f->chkgraf)
        c->setChecked(true);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    QStringList titoli;
    QList<frmGrafico *> grafici;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = qobject_cast<frmGrafico *>(w)) {
            titoli << g->Caption();
            grafici << g;
        }
    titoli.sort();
    EXPECT_EQ(titoli, (QStringList{QStringLiteral("# Frequenza Mesi"), QStringLiteral("# Frequenza Ritardi"),
                                   QStringLiteral("# Frequenza Ruote"), QStringLiteral("# Frequenza nei cicli"),
                                   QStringLiteral("# Ritardi alla sortita"),
                                   QStringLiteral("# Ritardi medi dei singoli numeri")}));
    for (frmGrafico *g : grafici) {
        if (g->Caption() == QStringLiteral("# Ritardi alla sortita")) {
            g->resize(900, 500);
            QApplication::processEvents();
            Fotografie::salva(g->grab(), QStringLiteral("ric_grafico.png"));
        }
        delete g;
    }
}

TEST_F(FinestraRicerca, ExplosionPairingsAndWheelDetailFillTheirTabs)
{
    f->Combo2->setEditText(QStringLiteral("5.12.33"));
    f->Combo3->setCurrentIndex(1);
    for (int i : {0, 1, 3})
        f->chkForm[std::size_t(i)]->setChecked(true);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->gridris[3]->Rows(), 13);
    EXPECT_EQ(f->gridris[3]->TextMatrix(11, 0), QStringLiteral("Tutte"));
    ASSERT_EQ(f->gridris[5]->Rows(), 5);
    EXPECT_EQ(f->gridris[5]->TextMatrix(1, 1), QStringLiteral("05.12"));
    EXPECT_EQ(f->gridris[5]->TextMatrix(3, 1), QStringLiteral("12.33"));
    EXPECT_EQ(f->gridris[5]->TextMatrix(4, 0), QStringLiteral("Tot"));
    EXPECT_EQ(f->gridris[6]->Rows(), 88);
    EXPECT_TRUE(f->Option1[6]->isEnabled());
    EXPECT_TRUE(f->Option1[3]->isEnabled());
    // The pairings are sorted by current delay, largest first.
    EXPECT_GE(f->gridris[6]->TextMatrix(1, 2).toInt(), f->gridris[6]->TextMatrix(87, 2).toInt());
    f->SSTab1->setCurrentIndex(2);
    f->Option1[6]->setChecked(true);
    fotografa(QStringLiteral("abbinamenti"));
    // Not the Lotto: no wheel detail.
    f->tipog1->setGioco(1);
    EXPECT_FALSE(f->chkForm[0]->isEnabled());
}

TEST_F(FinestraRicerca, ADateSearchWorksOnTheLottoWhateverTheWindowsGame)
{
    f->tipog1->setGioco(1);
    f->Combo9->setCurrentIndex(1);
    EXPECT_TRUE(f->fraTipo[0]->isHidden());
    f->Combo8->setCurrentIndex(1);
    f->Check10[0]->setChecked(true);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1); // Ambo with one component: refused
    EXPECT_FALSE(f->SSTab1->isTabEnabled(1));
    messaggi.clear();
    f->Check10[1]->setChecked(true);
    f->Text2[1]->setText(QStringLiteral("3"));
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(f->gridLista->Rows(), 1);
    EXPECT_EQ(f->gridLista->TextMatrix(0, 8), QStringLiteral("Trov"));
    EXPECT_EQ(f->gridris[3]->TextMatrix(f->gridris[3]->Rows() - 1, 0), QStringLiteral("Unite"));
    EXPECT_FALSE(f->Option1[4]->isEnabled());
    f->gridLista->setRow(1);
    f->MostraDettaglioEstrazione();
    const RicercaArchivio::Uscita &u = f->risultatoDate().uscite.front();
    int gialle = 0;
    for (int c = 1; c <= 5; ++c)
        gialle += f->dettaglio->snapshot().backColor(u.ruota, c) == 0x0000FFFFU;
    EXPECT_GE(gialle, 2);
    EXPECT_EQ(f->dettaglio->TextMatrix(1, 0), QStringLiteral("Bari")); // the Lotto layout
    f->SSTab1->setCurrentIndex(1);
    fotografa(QStringLiteral("date"));
}

TEST_F(FinestraRicerca, TheCycleOptionFillsTheCycleTab)
{
    f->Combo2->setEditText(QStringLiteral("7.77"));
    f->Combo3->setCurrentIndex(0);
    f->chkForm[6]->setChecked(true);
    EXPECT_FALSE(f->frameCicli->isHidden());
    f->Combo5->setCurrentIndex(3);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f->SSTab1->isTabEnabled(3));
    const FlexGrid *g = f->gridcicli[0];
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Ricerca per cicli continui"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("18"));
    EXPECT_TRUE(g->TextMatrix(3, 1).endsWith(QStringLiteral(" (di cui uno in corso)")));
    EXPECT_GT(f->gridcicli[3]->Rows(), 100);
    f->SSTab1->setCurrentIndex(3);
    f->Option3[3]->setChecked(true);
    fotografa(QStringLiteral("cicli"));
}

// Opened as the program opens it, in the main window's area at its own size: ticking the
// cycle option shows the cycle box with room for its controls (the child window grows).
TEST_F(FinestraRicerca, TheCycleBoxGetsRoomInTheMainWindowsArea)
{
    QWidget principale;
    principale.setObjectName(QStringLiteral("kvmain"));
    principale.resize(1280, 900);
    auto *area = new QMdiArea(&principale);
    area->resize(principale.size());
    principale.show();
    ricerca *g = ApriRicerca(area, 0);
    ASSERT_NE(g->subWindow(), nullptr);
    QApplication::processEvents();
    g->chkForm[6]->setChecked(true);
    QApplication::processEvents();
    Fotografie::aRichiesta(*g->subWindow(), QStringLiteral("ric_cicli_area.png"));
    const std::pair<QWidget *, const char *> controlli[] = {{g->Option2[0], "Option2(0)"}, {g->Combo4, "Combo4"},
                                                            {g->Combo5, "Combo5"},         {g->Option2[1], "Option2(1)"},
                                                            {g->Combo1, "Combo1"},         {g->Combo7, "Combo7"}};
    for (const auto &[w, nome] : controlli)
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << nome;
    g->subWindow()->close();
    QApplication::processEvents();
}

TEST_F(FinestraRicerca, ARefusedSearchShowsItsMessageAndKeepsTheResultsOff)
{
    for (const QString &testo : {QString(), QStringLiteral("1.2 3"), QStringLiteral("1.95")}) {
        messaggi.clear();
        f->Combo2->setEditText(testo);
        f->CmdElabora->click();
        EXPECT_EQ(messaggi.size(), 1) << testo.toStdString();
        EXPECT_FALSE(f->SSTab1->isTabEnabled(1));
        EXPECT_FALSE(f->SSTab1->isTabEnabled(2));
    }
}

TEST_F(FinestraRicerca, OtherGamesSearchTheirOwnArchiveWithExactHits)
{
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_EQ(f->listpos->count(), 8);
    f->Combo2->setEditText(QStringLiteral("5.17.33.48.61.77"));
    f->Combo3->setCurrentIndex(f->Combo3->findText(QStringLiteral("2")));
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->gridLista->TextMatrix(0, 3), QStringLiteral("Gioco"));
    EXPECT_EQ(f->gridris[4]->Rows(), 2);
    EXPECT_EQ(f->gridris[1]->Rows(), 3);
    EXPECT_EQ(f->gridris[1]->TextMatrix(2, 13), QStringLiteral("100.0").replace(QLatin1Char('.'), QLocale().decimalPoint()));
    f->gridLista->setRow(1);
    f->MostraDettaglioEstrazione();
    EXPECT_EQ(f->dettaglio->TextMatrix(0, 0), QStringLiteral("SUPERENALOTTO"));
}

TEST_F(FinestraRicerca, ColoursAndKeptOptionsSurviveTheWindow)
{
    Principale::ScriviIni(QStringLiteral("Colori"), QStringLiteral("Ricerca3"), QStringLiteral("255"));
    Principale::ScriviIni(QStringLiteral("Ricerca Statistica"), QStringLiteral("ElencoRit"), QStringLiteral("1"));
    delete f;
    f = ApriRicerca(nullptr, 0);
    EXPECT_EQ(f->colori()[2], 255U);
    EXPECT_EQ(f->colori()[0], 0x00FFFF80U); // the default "&H00FFFF80&"
    EXPECT_TRUE(f->chkForm[2]->isChecked());
    f->chkForm[2]->setChecked(false);
    f->close();
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Ricerca Statistica"), QStringLiteral("ElencoRit"), QString()),
              QStringLiteral("0"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Colori"), QStringLiteral("Ricerca1"), QString()),
              QString::number(0x00FFFF80));
}

TEST_F(FinestraRicerca, TheUserTablesWindowOpensASearchOnAFormation)
{
    ricerca *g = ApriRicercaFormazione(nullptr, 1, QStringLiteral("3.14.15"));
    EXPECT_EQ(g->Combo2->currentText(), QStringLiteral("3.14.15"));
    EXPECT_EQ(g->gioco(), 1);
    EXPECT_EQ(g->tipog1->gioco(), 1);
    delete g;
}

// The special pairs on two wheels: a partner relation runs without a direction, the list,
// the report and the draw detail show what the core computes; one wheel is refused.
TEST_F(FinestraRicerca, ASpecialPairsSearchShowsTheCoreResults)
{
    f->Combo9->setCurrentIndex(2);
    EXPECT_TRUE(f->fraTipo[2]->isVisibleTo(f));
    EXPECT_FALSE(f->fraTipo[0]->isVisibleTo(f));
    f->optAmbi[5]->setChecked(true); // Simmetrici
    EXPECT_FALSE(f->chkdirezione[0]->isEnabled());
    for (QCheckBox *c : f->chkdirezione)
        c->setChecked(false);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f->SSTab1->isTabEnabled(1));
    RicercaArchivio::ParametriAmbi p;
    p.relazione = 5;
    for (int w = 1; w <= 10; ++w)
        p.ruote[std::size_t(w)] = true;
    RicercaArchivio::RisultatoAmbi r;
    ASSERT_TRUE(RicercaArchivio::CercaAmbi(*ArchiviReali::caricati().lotto, p, r).ok);
    ASSERT_GT(r.uscite.size(), 10U);
    EXPECT_EQ(f->gridLista->Rows(), int(std::min<std::size_t>(r.uscite.size() + 1, 10001)));
    EXPECT_EQ(f->gridLista->TextMatrix(0, 4), QStringLiteral("Ambo 1"));
    EXPECT_EQ(valore(QStringLiteral("Frequenza Assoluta:")), QString::number(r.frequenza));
    EXPECT_EQ(valore(QStringLiteral("Ritardo Storico:")), QString::number(r.storico));
    EXPECT_EQ(f->gridris[0]->TextMatrix(0, 0), QStringLiteral("Ricerca Ambi Simmetrici"));
    fotografa(QStringLiteral("ambi_rapporto"));
    f->SSTab1->setCurrentIndex(1);
    f->gridLista->setRow(3);
    f->MostraDettaglioEstrazione();
    const RicercaArchivio::Uscita &u = r.uscite[2];
    EXPECT_TRUE(f->dettaglio->TextMatrix(0, 0).startsWith(QStringLiteral("Estr. ") + QString::number(u.estrazione)));
    const int a1 = f->dettaglio->TextMatrix(u.ruota, u.dati[0]).toInt();
    const int a2 = f->dettaglio->TextMatrix(u.ruota, u.dati[1]).toInt();
    EXPECT_EQ(a1 + a2, 91);
    fotografa(QStringLiteral("ambi_lista"));

    // One wheel: refused with the message, the result tabs off.
    for (int w = 2; w <= 11; ++w)
        ArchiviReali::caricati().lotto->setRuotaSel(w, false);
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("almeno due ruote")));
    EXPECT_FALSE(f->SSTab1->isTabEnabled(1));
}

// A number list dropped on the formation box: appended after ";" to a formation, in place
// of anything else; the right button on the background pops up the wheel menu, on a grid not.
TEST_F(FinestraRicerca, TheFormationDropAndTheWheelMenu)
{
    const auto rilascia = [this](const QString &testo) {
        QMimeData dati;
        dati.setText(testo);
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->Combo2->lineEdit(), &entra);
        EXPECT_TRUE(entra.isAccepted());
        QDropEvent lascia(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->Combo2->lineEdit(), &lascia);
    };
    f->Combo2->setEditText(QStringLiteral("1.2.3"));
    rilascia(QStringLiteral("5.6"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("1.2.3;5.6"));
    f->Combo2->setEditText(QString());
    rilascia(QStringLiteral("5.6"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("5.6"));

    int menu = 0;
    ServiziUi::Gestori g = ServiziUi::gestori();
    g.menuRuote = [&menu](const QPoint &) { ++menu; };
    const ServiziUi::Gestori prima = ServiziUi::imposta(g);
    f->show();
    QApplication::processEvents();
    f->chkForm[6]->setChecked(true);
    QApplication::processEvents();
    QTest::mouseClick(f->FrameGrafici, Qt::RightButton, Qt::NoModifier, QPoint(f->FrameGrafici->width() - 3, f->FrameGrafici->height() - 3));
    EXPECT_EQ(menu, 1);
    QTest::mouseClick(f->frameCicli, Qt::RightButton, Qt::NoModifier, QPoint(f->frameCicli->width() - 3, f->frameCicli->height() - 3));
    EXPECT_EQ(menu, 2);
    QTest::mouseClick(f->Combo2, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(menu, 2);
    // A caption on the background counts as background; a control does not.
    QLabel *didascalia = nullptr;
    for (QLabel *l : f->frameCicli->findChildren<QLabel *>())
        didascalia = l->text() == QStringLiteral("Pos. attuale nel ciclo") ? l : didascalia;
    ASSERT_NE(didascalia, nullptr);
    QTest::mouseClick(didascalia, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(menu, 3);
    QTest::mouseClick(f->Option2[0], Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(menu, 3);
    ServiziUi::imposta(prima);
}

// A pair searched on the ten wheels over part of the archive, for two parts one after the
// other in one window: its outcomes, its frequency and its current delay as counted by hand
// from the archive's text.
TEST_F(FinestraRicerca, APairOverPartOfTheArchiveMatchesACountByHand)
{
    const auto e = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    ASSERT_EQ(int(e.size()), a.NumeroEstrazioni);
    const int N = a.NumeroEstrazioni;
    const std::pair<int, int> parti[] = {{N - 2999, N - 30}, {N - 4999, N - 2000}};
    for (const auto &[ini, fin] : parti) {
        SCOPED_TRACE(ini);
        a.iniric = ini;
        a.finric = fin;
        f->Combo2->setEditText(QStringLiteral("12.34"));
        f->Combo3->setCurrentIndex(1); // Ambo
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        int uscite = 0, ritardo = -1;
        for (int d = fin; d >= ini; --d)
            for (int w = 1; w <= 10; ++w) {
                if (volte(e[std::size_t(d - 1)], w, 12) && volte(e[std::size_t(d - 1)], w, 34)) {
                    ++uscite;
                    if (ritardo < 0)
                        ritardo = fin - d;
                }
            }
        ASSERT_GT(uscite, 5);
        EXPECT_EQ(f->gridLista->Rows(), uscite + 1);
        EXPECT_EQ(valore(QStringLiteral("Frequenza:")), QString::number(uscite));
        EXPECT_EQ(valore(QStringLiteral("Ritardo Attuale:")), QString::number(ritardo));
    }
}

} // namespace ricerca_test

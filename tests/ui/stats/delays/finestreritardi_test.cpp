// The delay-length and simulation windows driven through their controls: the table and
// its summary from the count, the band limits and labels, the chart, the Lotto and another
// game; the simulation's labels from a seeded run, the accumulated record and the refusal.
#include "finestrereali.h"

#include <common/frmgrafico.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/modcvdialog.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <stats/delays/apriritardi.h>
#include <stats/delays/graficosimulazione.h>
#include <stats/delays/simul.h>
#include <stats/delays/statisticheritardi.h>
#include <stats/delays/statrit.h>

#include "support/fotografie.h"
#include "support/qtprinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <array>
#include <climits>
#include <map>

#include <gtest/gtest.h>

namespace finestreritardi_test {

class FinestreRitardi : public FinestreReali::ProvaRitardi
{
protected:
    FinestreRitardi() : ProvaRitardi(2) {}
};

TEST_F(FinestreRitardi, DelayLengthsFillTheTableFromTheCount)
{
    std::unique_ptr<statrit> f(ApriStatRit(nullptr, 0));
    f->resize(900, 600);
    EXPECT_FALSE(f->CmdGrafico->isEnabled());
    f->cmbSorte->setCurrentIndex(1); // Ambo
    QTest::mouseClick(f->CmdElabora, Qt::LeftButton);
    StatisticheRitardi::Opzioni o;
    o.sorte = 2;
    const StatisticheRitardi::Risultato r = StatisticheRitardi::Calcola(*s->lotto, o);
    ASSERT_EQ(f->grid->Rows(), r.ritardoMassimo + 2);
    for (int d = 0; d <= r.ritardoMassimo; d += 7) {
        EXPECT_EQ(f->grid->TextMatrix(d + 1, 0), QString::number(d));
        EXPECT_EQ(f->grid->TextMatrix(d + 1, 3), QString::number(r.classi[std::size_t(d)].fre));
        EXPECT_EQ(f->grid->TextMatrix(d + 1, 1), QString::number(r.classi[std::size_t(d)].rit));
    }
    EXPECT_EQ(f->lblruota->text(), QStringLiteral("Ruote: ") + s->lotto->StringaRuoteSel() + QStringLiteral(" | ")
                                       + s->lotto->stringaEstremi() + QStringLiteral(" |  Sorte: Ambo"));
    EXPECT_TRUE(f->grid->Tag().startsWith(QStringLiteral("Statistiche Ritardi\r\nRuote: ")));
    ASSERT_TRUE(f->CmdGrafico->isEnabled());
    std::unique_ptr<frmGrafico> g(f->grafico());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Caption(), QStringLiteral("Statistiche Ritardi - Frequenza dei Ritardi"));

    // Dropping the lengths never seen rebuilds the table from the same count.
    const int righe = f->grid->Rows();
    f->Check1->setChecked(true);
    EXPECT_LE(f->grid->Rows(), righe);
    for (int riga = 1; riga < f->grid->Rows(); ++riga)
        EXPECT_NE(f->grid->TextMatrix(riga, 3), QStringLiteral("0"));
    Fotografie::salva(f->grid->grab(), QStringLiteral("statrit.png"));
}

// Single numbers on one wheel counted by hand: every exit inside the range with the drawn
// draws of that wheel since the number's previous exit (or since the archive's first draw).
struct ContoAMano
{
    std::map<int, std::int64_t> fre;
    std::map<int, int> ultima; // delay length -> draw of its last exit
    std::int64_t totale = 0;
};

// A left click on a header cell of the grid, where the window hears it.
void clicTitolo(FlexGrid &g, int colonna)
{
    for (QTableView *v : g.findChildren<QTableView *>()) {
        const QRect r = v->visualRect(v->model()->index(0, colonna));
        if (v->isVisible() && !r.isEmpty()) {
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
            return;
        }
    }
    ADD_FAILURE() << "no header cell " << colonna;
}

ContoAMano estrattiAMano(const cl_archivio &a, int ruota)
{
    ContoAMano c;
    std::array<int, 91> precedente{}; // counted draws before the number's last exit
    int contate = 0;
    for (int e = 1; e <= a.finric; ++e) {
        if (!a.getEstrProc(e) || a.getEstratto(e, ruota, 1) == 0)
            continue;
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(e, ruota, p);
            if (e >= a.iniric) {
                const int d = contate - precedente[std::size_t(n)];
                ++c.fre[d];
                c.ultima[d] = e;
                ++c.totale;
            }
            precedente[std::size_t(n)] = contate + 1;
        }
        ++contate;
    }
    return c;
}

TEST_F(FinestreRitardi, DelayLengthsOfOneWheelMatchAHandCountAndKeepTheirCaption)
{
    cl_archivio &a = *s->lotto;
    const int ini = a.iniric, fin = a.finric;
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w == 8);
    a.iniric = fin - 2500;
    a.finric = fin - 40;
    std::unique_ptr<statrit> f(ApriStatRit(nullptr, 0));
    f->resize(900, 600);
    f->show();
    QTest::mouseClick(f->CmdElabora, Qt::LeftButton);
    const ContoAMano c = estrattiAMano(a, 8);
    const int massimo = c.fre.rbegin()->first;
    ASSERT_EQ(f->grid->Rows(), massimo + 2);
    const QStringList titoli = {"Ritardo", "Rit", "Sto", "Fre", "Fre%", "Fre% cum.", "Ultima Pres."};
    for (int col = 0; col < titoli.size(); ++col)
        EXPECT_EQ(f->grid->TextMatrix(0, col), titoli[col]);
    for (const int d : {0, 1, 9, 17, 50, massimo}) {
        SCOPED_TRACE(d);
        const auto fre = c.fre.count(d) ? c.fre.at(d) : 0;
        EXPECT_EQ(f->grid->TextMatrix(d + 1, 0), QString::number(d));
        EXPECT_EQ(f->grid->TextMatrix(d + 1, 3), QString::number(fre));
        EXPECT_EQ(f->grid->TextMatrix(d + 1, 4), QLocale().toString(100.0 * double(fre) / double(c.totale), 'f', 2));
        if (fre > 0) {
            EXPECT_EQ(f->grid->TextMatrix(d + 1, 6),
                      QStringLiteral("[%1]  %2").arg(c.ultima.at(d)).arg(a.StrData(c.ultima.at(d))));
        }
    }
    EXPECT_EQ(f->grid->TextMatrix(massimo + 1, 5), QStringLiteral("100,00"));
    const QString didascalia = QStringLiteral("Ruote: Ro | ") + a.stringaEstremi() + QStringLiteral(" |  Sorte: Ambata");
    EXPECT_EQ(f->lblruota->text(), didascalia);
    Fotografie::aRichiesta(*f, QStringLiteral("statrit_roma.png"));

    // A click on "Ultima Pres." sorts by the draw of the last exit, latest first, then back;
    // each row keeps its own length.
    const int righe = f->grid->Rows();
    for (const bool discendente : {true, false}) {
        SCOPED_TRACE(discendente);
        clicTitolo(*f->grid, 6);
        ASSERT_EQ(f->grid->Rows(), righe);
        int prima = discendente ? INT_MAX : -1;
        for (int r = 1; r < righe; ++r) {
            const int d = f->grid->TextMatrix(r, 0).toInt();
            const int e = c.ultima.count(d) ? c.ultima.at(d) : 0;
            EXPECT_EQ(f->grid->TextMatrix(r, 6), e ? QStringLiteral("[%1]  %2").arg(e).arg(a.StrData(e)) : "-") << r;
            EXPECT_TRUE(discendente ? e <= prima : e >= prima) << "row " << r;
            prima = e;
        }
    }
    f->Check1->setChecked(true);
    f->Check1->setChecked(false);

    // Other wheels, another range and then another game: the table rebuilt from the same count
    // (lengths never seen dropped) still names the wheels, range and dates of that count.
    const QString data = f->grid->TextMatrix(2, 6);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w <= 3);
    a.iniric = ini;
    a.finric = fin;
    f->tipog1->setGioco(1);
    f->Check1->setChecked(true);
    EXPECT_EQ(f->lblruota->text(), didascalia);
    EXPECT_EQ(f->grid->TextMatrix(2, 6), data);
    EXPECT_EQ(f->grid->TextMatrix(1, 3), QString::number(c.fre.at(0)));
    EXPECT_TRUE(f->grid->Tag().endsWith(didascalia));
}

// Whole archive, every wheel, single numbers: six-digit frequencies, each shown whole.
TEST_F(FinestreRitardi, EveryFigureFitsItsColumn)
{
    for (int w = 1; w <= 11; ++w)
        s->lotto->setRuotaSel(w, true);
    std::unique_ptr<statrit> f(ApriStatRit(nullptr, 0));
    f->cmbSorte->setCurrentIndex(0); // Ambata
    QTest::mouseClick(f->CmdElabora, Qt::LeftButton);
    const FlexGrid &g = *f->grid;
    ASSERT_GT(g.Rows(), 2);
    const QFontMetrics fm(g.font());
    int cifre = 0;
    for (int c = 0; c < g.Cols(); ++c)
        for (int r = 0; r < g.Rows(); ++r) {
            const QString t = g.TextMatrix(r, c);
            if (c == 3)
                cifre = std::max(cifre, int(t.size()));
            ASSERT_LE(fm.horizontalAdvance(t), Twips::toPixelsX(g.ColWidth(c))) << r << " " << c << " " << t.toStdString();
        }
    EXPECT_GE(cifre, 6);
}

TEST_F(FinestreRitardi, BandsFollowTheirBarsAndCountOnAnotherGame)
{
    std::unique_ptr<statrit> f(ApriStatRit(nullptr, 0));
    EXPECT_EQ(f->Label1[7]->text(), QStringLiteral("108 e oltre"));
    EXPECT_FALSE(f->FlatScrollBar1[0]->isEnabled());
    f->Check2->setChecked(true);
    EXPECT_TRUE(f->FlatScrollBar1[0]->isEnabled());
    EXPECT_FALSE(f->Check1->isEnabled());
    // The third bar down to the second's value pushes the second, and the first in turn.
    f->FlatScrollBar1[1]->setValue(7);
    f->FlatScrollBar1[2]->setValue(7);
    EXPECT_EQ(f->FlatScrollBar1[0]->value(), 5);
    EXPECT_EQ(f->FlatScrollBar1[1]->value(), 6);
    EXPECT_EQ(f->Label1[1]->text(), QStringLiteral("Da 0 a 4"));
    EXPECT_EQ(f->Label1[3]->text(), QStringLiteral("Da 6 a 6"));

    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_TRUE(f->chkjolly->isEnabled());
    QTest::mouseClick(f->CmdElabora, Qt::LeftButton);
    ASSERT_EQ(f->grid->Rows(), 8);
    EXPECT_EQ(f->grid->TextMatrix(1, 0), QStringLiteral("0 -4"));
    EXPECT_EQ(f->grid->TextMatrix(7, 0), QStringLiteral("108 e oltre "));
    EXPECT_TRUE(f->lblruota->text().startsWith(QStringLiteral("SuperEnalotto | ")));
    EXPECT_EQ(f->grid->TextMatrix(7, 5), QStringLiteral("100,00"));
}

TEST_F(FinestreRitardi, SimulationShowsItsRunAndAccumulates)
{
    simul::seme() = [] { return 4242u; };
    std::unique_ptr<simul> f(ApriSimulazione(nullptr, 0));
    f->resize(900, 650);
    EXPECT_TRUE(f->Combo3->isVisibleTo(f.get()));
    EXPECT_EQ(f->Combo2->count(), 28);
    EXPECT_EQ(f->Label4_3->text(), QStringLiteral("5 estratti su 90 numeri."));
    f->Combo1->setCurrentIndex(0); // Ambata
    f->Combo5->setCurrentIndex(0); // 1 number
    f->Combo2->setCurrentIndex(9); // 10000 draws
    f->Combo3->setCurrentIndex(1); // 2 wheels
    QTest::mouseClick(f->CmdSimula, Qt::LeftButton);

    SimulazioneEstrazioni::Parametri p;
    p.estrazioni = 10000;
    p.ruote = 2;
    p.sorte = 1;
    p.numeri = 1;
    SimulazioneEstrazioni::Generatore g(4242u);
    const SimulazioneEstrazioni::Esito e = SimulazioneEstrazioni::Simula(p, g);
    const QLocale l;
    EXPECT_EQ(f->Label3[1]->text(), l.toString(e.record));
    EXPECT_EQ(f->Label3[3]->text(), QStringLiteral("10.000"));
    EXPECT_TRUE(f->Label3[2]->text().startsWith(l.toString(e.presenze) + QStringLiteral(" (")));
    EXPECT_EQ(f->Label3[10]->text(), l.toString(double(e.record), 'f', 2));
    EXPECT_EQ(f->Label2_11->text(), QStringLiteral("Formazione di test: %1").arg(e.formazione[0], 2, 10, QLatin1Char('0')));
    EXPECT_TRUE(f->Picture1->disegnato());
    Fotografie::salva(f->grab(), QStringLiteral("simul.png"));

    // A second run adds to the mean; Azzera and a game change clear everything.
    QTest::mouseClick(f->CmdSimula, Qt::LeftButton);
    EXPECT_EQ(f->Label3[10]->text(), l.toString(double(e.record), 'f', 2)) << "the same seed, the same record";
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(f->Label3[6]->text(), QStringLiteral("0"));
    f->tipog1->setGioco(1);
    EXPECT_FALSE(f->Combo3->isVisibleTo(f.get()));
    simul::seme() = nullptr;
}

TEST_F(FinestreRitardi, FewerNumbersThanTheSorteAreRefused)
{
    std::unique_ptr<simul> f(ApriSimulazione(nullptr, 0));
    f->Combo1->setCurrentIndex(2); // Terno
    f->Combo5->setCurrentIndex(0); // 1 number
    QTest::mouseClick(f->CmdSimula, Qt::LeftButton);
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(f->Label3[3]->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->Picture1->disegnato());
}

} // namespace finestreritardi_test

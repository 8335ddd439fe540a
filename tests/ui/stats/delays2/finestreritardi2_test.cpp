// The further delay windows driven offscreen on the real archives through their controls:
// the statistics frame on the recent-delays window (the run, the Tag, the header sort, the
// drag, the game selector), the global delay (its rows against the core, the Nazionale kept
// last by the sort, the drag of a number, the board at a record's date, the refusal), and
// everything about one number (both views, the games listed for 45, the board's number
// command), the consecutive delays (their sums against the core, the highlight, the sort of
// the second header row, the detail of a sum, the chart, a refused run that keeps the table)
// and the first delayed numbers (the rows against the core, the check of N and sorte, Esc);
// the menu items open them; a picture of each.
#include "ui/stats/finestrareale.h"

#include "support/escalpasso.h"

#include <common/frmgrafico.h>
#include <common/frmgrid.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <stats/boards/frmtabanalitico.h>
#include <stats/delays2/apriritardi2.h>
#include <stats/delays2/frmritcons.h>
#include <stats/delays2/frmritglob.h>
#include <stats/delays2/frmritrec.h>
#include <stats/delays2/frmserierit.h>
#include <stats/delays2/frmspadet.h>
#include <stats/delays2/frmstatprimirit.h>
#include <stats/delays2/frmtuttonum.h>
#include <stats/delays2/primiritardatari.h>
#include <stats/delays2/ritardiconsecutivi.h>
#include <stats/delays2/ritardirecenti.h>
#include <stats/delays2/ritardoglobale.h>
#include <stats/delays2/serieritardi.h>
#include <stats/delays2/spazideterminati.h>
#include <stats/delays2/tuttonumero.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace finestreritardi2_test {

class FinestreRitardi2 : public FinestreReali::Prova<QWidget>
{
protected:
    FinestreRitardi2() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("ritardi2_"), QSize(1100, 560)) {}
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

QStringList colonna(const FlexGrid &g, int c)
{
    QStringList t;
    for (int r = 1; r < g.Rows(); ++r)
        t << g.TextMatrix(r, c);
    return t;
}

TEST_F(FinestreRitardi2, RecentDelaysRunOnTheFrameAndDragWithTheWheels)
{
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 20);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1 || w == 6);
    std::unique_ptr<frmRitRec> f(ApriRitRec(nullptr, 0));
    f->resize(1100, 560);
    // Before the first run: 91 empty rows, nothing to drag, no table menu; a header click
    // only flips the direction.
    EXPECT_EQ(f->grid->Rows(), 91);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->testoTrascinamento(1, 0).isEmpty());
    f->ordina(3);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("10"));
    EXPECT_FALSE(f->Combo3->isVisibleTo(f.get()));
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->CmdGrafico->isEnabled());
    RitardiRecenti::Opzioni o;
    const RitardiRecenti::Risultato r = RitardiRecenti::Calcola(*a, o);
    ASSERT_EQ(f->grid->Rows(), 21);
    ASSERT_EQ(f->grid->FixedRows(), 1);
    ASSERT_EQ(f->grid->Cols(), 14);
    EXPECT_EQ(f->grid->TextMatrix(0, 0), QStringLiteral("Num."));
    EXPECT_EQ(f->grid->TextMatrix(0, 11), QStringLiteral("Att."));
    for (int i = 0; i < 20; ++i)
        for (int c = 0; c < 14; ++c)
            EXPECT_EQ(f->grid->TextMatrix(i + 1, c), RitardiRecenti::Testi(r.righe[std::size_t(i)], r.k)[c]);
    EXPECT_EQ(f->testoTrascinamento(7, 3), QStringLiteral("7\tBa.Na"));
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Estratti per Ambata     Ruote: Ba.Na"));
    const QStringList tag = f->grid->Tag().split(QStringLiteral("\r\n"));
    ASSERT_EQ(tag.size(), 4);
    EXPECT_EQ(tag[0], QStringLiteral("Ritardi Recenti"));
    EXPECT_EQ(tag[1], QStringLiteral("Situazione calcolata a ") + a->DataLunga(a->finric));
    EXPECT_EQ(tag[3], QStringLiteral("La somma si riferisce agli ultimi 10 valori"));
    // The direction flipped once before the run: the next click sorts ascending, by value.
    f->ordina(12);
    QStringList so = colonna(*f->grid, 12);
    for (int i = 1; i < so.size(); ++i)
        EXPECT_LE(so[i - 1].toInt(), so[i].toInt());
    f->ordina(12);
    so = colonna(*f->grid, 12);
    for (int i = 1; i < so.size(); ++i)
        EXPECT_GE(so[i - 1].toInt(), so[i].toInt());
    fotografa(f.get(), QStringLiteral("ritrec_lotto"));
    const std::unique_ptr<frmGrafico> g(f->graficoRiga(QStringLiteral("7")));
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->Caption().startsWith(QStringLiteral("Ritardi recenti 7     Estratti")));

    // Pairs per ambo: the labels sort as text; the head number keeps its pairs only.
    f->Combo1->setCurrentIndex(2);
    EXPECT_TRUE(f->Combo3->isVisibleTo(f.get()));
    f->Combo3->setCurrentIndex(5);
    ASSERT_TRUE(f->elabora());
    ASSERT_EQ(f->grid->Rows(), 20);
    for (int rr = 1; rr < f->grid->Rows(); ++rr)
        EXPECT_TRUE(f->grid->TextMatrix(rr, 0).split(QLatin1Char('.')).contains(QStringLiteral("05")));
    f->ordina(0);
    const QStringList coppie = colonna(*f->grid, 0);
    for (int i = 1; i < coppie.size(); ++i)
        EXPECT_TRUE(QString::compare(coppie[i - 1], coppie[i], Qt::CaseInsensitive) != 0);

    // The SuperEnalotto: its Jolly box, its code as the drag's suffix.
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f.get()));
    f->Combo1->setCurrentIndex(0);
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(f->suffisso(), QStringLiteral("SUP"));
    EXPECT_TRUE(f->lbltitolo->text().endsWith(QStringLiteral("SuperEnalotto")));
    fotografa(f.get(), QStringLiteral("ritrec_superenalotto"));
    // No wheel selected on the Lotto: the archive's message, the table unchanged.
    f->tipog1->setGioco(0);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    const QString prima = f->grid->Tag();
    EXPECT_FALSE(f->elabora());
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(f->grid->Tag(), prima);
}

TEST_F(FinestreRitardi2, GlobalDelayRowsSortWithTheNazionaleLastAndOpenTheBoard)
{
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n % 3 == 0);
    std::unique_ptr<frmRitGlob> f(ApriRitGlob(nullptr));
    f->resize(1100, 420);
    EXPECT_EQ(f->grid->TextMatrix(0, 5), QStringLiteral("N1"));
    EXPECT_EQ(f->grid->TextMatrix(12, 0), QStringLiteral("Nz"));
    f->Combo1->setCurrentIndex(3); // N = 5
    ASSERT_TRUE(f->elabora());
    const RitardoGlobale::Risultato r = RitardoGlobale::Calcola(*a, 5);
    ASSERT_EQ(f->grid->Cols(), 15);
    for (int slot = 0; slot < 12; ++slot) {
        const int riga = FinestraStatistica::rigaRuota(slot);
        const RitardoGlobale::Slot &x = r.slot[std::size_t(slot)];
        EXPECT_EQ(f->grid->TextMatrix(riga, 1), QString::number(x.valore));
        EXPECT_EQ(f->grid->TextMatrix(riga, 2), QString::number(x.record));
        EXPECT_EQ(f->grid->TextMatrix(riga, 4), a->StrData(x.estrazioneRecord));
        EXPECT_EQ(f->grid->TextMatrix(riga, 5), QString::number(x.numeri[0]));
    }
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Primi 5 ritardi"));
    EXPECT_TRUE(f->stato().endsWith(QStringLiteral(" > 30 numeri attivi.")));
    EXPECT_EQ(f->testoTrascinamento(1, 7), f->grid->TextMatrix(1, 7) + QStringLiteral("\tBa"));
    EXPECT_TRUE(f->testoTrascinamento(1, 6).isEmpty()); // an "R" column
    fotografa(f.get(), QStringLiteral("ritglob"));
    // "So.Att." sorts by value, the Nazionale stays last; column 3 does not sort.
    f->ordina(1);
    QStringList att = colonna(*f->grid, 1);
    for (int i = 1; i + 1 < att.size(); ++i)
        EXPECT_GE(att[i - 1].toInt(), att[i].toInt());
    EXPECT_EQ(f->grid->TextMatrix(12, 0), QStringLiteral("Nz"));
    const QStringList ruote = colonna(*f->grid, 0);
    f->ordina(3);
    EXPECT_EQ(colonna(*f->grid, 0), ruote);
    // The chart: each wheel's own values under its name, whatever the sort.
    const std::unique_ptr<frmGrafico> g(f->graficoRitardi());
    EXPECT_TRUE(g->MSChart1->Stacking());
    // A record date opens the wheel's board; "Tu" and "-" open nothing.
    int riga = 0;
    for (int rr = 1; rr < f->grid->Rows(); ++rr)
        if (f->grid->TextMatrix(rr, 0) == QStringLiteral("Ro"))
            riga = rr;
    const std::unique_ptr<frmgrid> b(f->apriDataRecord(riga, 4));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->Caption().contains(QStringLiteral("Roma")));
    int tutte = 0;
    for (int rr = 1; rr < f->grid->Rows(); ++rr)
        if (f->grid->TextMatrix(rr, 0) == QStringLiteral("Tu"))
            tutte = rr;
    EXPECT_EQ(f->apriDataRecord(tutte, 4), nullptr);
    f->grid->setTextMatrix(riga, 4, QStringLiteral("-"));
    EXPECT_EQ(f->apriDataRecord(riga, 4), nullptr);
    // Fewer selected numbers than N: the message, the buttons disabled.
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 4);
    EXPECT_TRUE(f->elabora());
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_FALSE(f->CmdGrafico->isEnabled());
}

TEST_F(FinestreRitardi2, EverythingAboutANumberOnTheLottoAndTheOtherGames)
{
    REQUIRE_ALTRI_GIOCHI();
    for (int g = 2; g <= 7; ++g)
        Principale::ImpostaArchivio(g, ArchiviReali::archivioGioco(g));
    std::unique_ptr<frmtuttonum> f(ApriTuttoNumero(nullptr, 37));
    EXPECT_EQ(f->Caption(), QStringLiteral("Il numero 37"));
    ASSERT_EQ(f->grid->Rows(), 13);
    const auto c = TuttoNumero::Lotto(*a, 37);
    const int ritStorico = Principale::RitStorico();
    for (int slot = 0; slot < 12; ++slot) {
        const int riga = FinestraStatistica::rigaRuota(slot);
        EXPECT_EQ(f->grid->TextMatrix(riga, 1), QString::number(c[std::size_t(slot)].ritardo()));
        EXPECT_EQ(f->grid->TextMatrix(riga, 2), QString::number(c[std::size_t(slot)].record + ritStorico));
        EXPECT_EQ(f->grid->TextMatrix(riga, 3), QString::number(c[std::size_t(slot)].frequenza));
    }
    EXPECT_EQ(f->grid->TextMatrix(11, 0), QStringLiteral("Tutte"));
    EXPECT_EQ(f->grid->TextMatrix(12, 0), QStringLiteral("Nazionale"));
    fotografa(f.get(), QStringLiteral("tuttonum_lotto"));
    f->Combo1->setCurrentIndex(44);
    f->Option1[1]->setChecked(true);
    EXPECT_TRUE(f->Check1->isVisibleTo(f.get()));
    EXPECT_EQ(f->Caption(), QStringLiteral("Il numero 45"));
    EXPECT_EQ(f->grid->TextMatrix(0, 0), QStringLiteral("Gioco"));
    EXPECT_EQ(colonna(*f->grid, 0), (QStringList{QStringLiteral("SUP"), QStringLiteral("10L"), QStringLiteral("SVT"),
                                                 QStringLiteral("EJP"), QStringLiteral("MID")}));
    const Ritardi2::ContatoreRitardo sup = TuttoNumero::Gioco(*s->superena, 45, false);
    EXPECT_EQ(f->grid->TextMatrix(1, 4), QString::number(sup.ritardo()));
    f->Check1->setChecked(true);
    const Ritardi2::ContatoreRitardo jolly = TuttoNumero::Gioco(*s->superena, 45, true);
    EXPECT_EQ(f->grid->TextMatrix(1, 6), QString::number(jolly.frequenza));
    EXPECT_GT(jolly.frequenza, sup.frequenza);
    fotografa(f.get(), QStringLiteral("tuttonum_giochi"));
    f.reset();
    for (int g = 2; g <= 7; ++g)
        Principale::ImpostaArchivio(g, nullptr);
}

TEST_F(FinestreRitardi2, DelaySeriesListTheCoresRowsLongestFirst)
{
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 3 || w == 11);
    std::unique_ptr<frmSerieRit> f(ApriSerieRit(nullptr, 0));
    f->resize(1100, 560);
    EXPECT_EQ(f->grid->Rows(), 901);
    EXPECT_FALSE(f->chkjolly->isVisibleTo(f.get()));
    f->Check1->setChecked(true);
    ASSERT_TRUE(f->elabora());
    SerieRitardi::Opzioni o;
    o.attuale = true;
    const std::vector<SerieRitardi::Riga> r = SerieRitardi::Calcola(*a, o);
    ASSERT_EQ(f->grid->Rows(), int(r.size()) + 1);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const int riga = int(i) + 1;
        EXPECT_EQ(f->grid->TextMatrix(riga, 0), QString::number(r[i].numero));
        EXPECT_EQ(f->grid->TextMatrix(riga, 1), Principale::SiglaRuota(r[i].ruota));
        EXPECT_EQ(f->grid->TextMatrix(riga, 4), r[i].serie.testo());
    }
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Ruote: Fi.Nz"));
    EXPECT_EQ(f->testoTrascinamento(1, 4), f->grid->TextMatrix(1, 0) + QLatin1Char('\t') + f->grid->TextMatrix(1, 1));
    fotografa(f.get(), QStringLiteral("serierit"));
    // Column 4 does not sort; column 0 sorts by value.
    const QStringList prima = colonna(*f->grid, 0);
    f->ordina(4);
    EXPECT_EQ(colonna(*f->grid, 0), prima);
    f->ordina(0);
    const QStringList numeri = colonna(*f->grid, 0);
    for (int i = 1; i < numeri.size(); ++i)
        EXPECT_GE(numeri[i - 1].toInt(), numeri[i].toInt());
    // The SuperEnalotto: its Jolly box, its code in the rows; the Lotto's wheels play no part.
    f->tipog1->setGioco(1);
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f.get()));
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(f->grid->TextMatrix(1, 1), QStringLiteral("SUP"));
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("SuperEnalotto"));
}

TEST_F(FinestreRitardi2, FixedSpacesShowTheCoreAndSortByOneFlag)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    std::unique_ptr<frmSpaDet> f(ApriSpaDet(nullptr));
    f->resize(1100, 560);
    EXPECT_EQ(f->g->FixedRows(), 2);
    EXPECT_EQ(f->g->TextMatrix(0, 5), QStringLiteral("Spazio S2"));
    EXPECT_EQ(f->g->TextMatrix(1, 8), QStringLiteral("RS/RC"));
    ASSERT_TRUE(f->elabora());
    const SpaziDeterminati::Risultato r = SpaziDeterminati::Calcola(*a);
    for (int n = 1; n <= 90; ++n)
        for (int j = 1; j <= 10; ++j) {
            const SpaziDeterminati::Spazio &x = r.spazi[std::size_t(n)][std::size_t(j - 1)];
            ASSERT_EQ(f->g->TextMatrix(n + 1, 4 * j - 3), QString::number(x.rs));
            ASSERT_EQ(f->g->TextMatrix(n + 1, 4 * j - 2), Principale::SiglaRuota(x.ruota));
            ASSERT_EQ(f->g->TextMatrix(n + 1, 4 * j - 1), QString::number(x.rc));
            if (x.rc == 0) {
                EXPECT_EQ(f->g->TextMatrix(n + 1, 4 * j), QStringLiteral("-"));
            } else if (x.rs == 10 && x.rc == 4) {
                EXPECT_EQ(f->g->TextMatrix(n + 1, 4 * j), QStringLiteral("2,500"));
            }
        }
    EXPECT_TRUE(f->lbltitolo->text().endsWith(QStringLiteral("(7370 estrazioni)")));
    fotografa(f.get(), QStringLiteral("spadet"));
    // One flag for every column: descending first, then ascending on another column.
    f->ordinaTab(1);
    QStringList rs = colonna(*f->g, 1).mid(1);
    for (int i = 1; i < rs.size(); ++i)
        EXPECT_GE(rs[i - 1].toInt(), rs[i].toInt());
    f->ordinaTab(0);
    EXPECT_EQ(f->g->TextMatrix(2, 0), QStringLiteral("1"));
    QLocale::setDefault(QLocale::c());
}

std::uint32_t colore(FlexGrid &g, int r, int c)
{
    g.setRow(r);
    g.setCol(c);
    return g.CellBackColor();
}

TEST_F(FinestreRitardi2, ConsecutiveDelaysShowTheCoreHighlightSortAndDetail)
{
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 30);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1 || w == 6 || w == 11);
    std::unique_ptr<frmRitCons> f(ApriRitCons(nullptr, 0));
    f->resize(1100, 560);
    EXPECT_EQ(f->g->Rows(), 92);
    EXPECT_EQ(f->g->Cols(), 23);
    EXPECT_EQ(f->g->FixedRows(), 2);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("2"));
    EXPECT_EQ(f->Combo1->count(), 14);
    EXPECT_FALSE(f->CmdEvidenzia->isEnabled());
    EXPECT_FALSE(f->chkjolly->isVisibleTo(f.get()));
    f->Combo1->setCurrentIndex(3); // n = 5
    {
        // Esc does not stop the pass: the whole table comes all the same.
        EscAlPasso esc(1);
        ASSERT_TRUE(f->elabora());
    }
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->CmdEvidenzia->isEnabled());
    EXPECT_TRUE(f->CmdGrafico->isEnabled());
    const RitardiConsecutivi::Risultato r = RitardiConsecutivi::Calcola(*a, 5, false);
    ASSERT_EQ(f->g->Rows(), 32);
    ASSERT_EQ(f->g->Cols(), 9);
    const int slot[] = {1, 6, 11, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f->g->TextMatrix(0, 2 * k + 1), k < 3 ? Principale::NomeRuota(slot[k]) : QStringLiteral("Totale"));
        EXPECT_EQ(f->g->TextMatrix(1, 2 * k + 1), QStringLiteral("Rit."));
        EXPECT_EQ(f->g->TextMatrix(1, 2 * k + 2), QStringLiteral("Sto."));
        for (int x = 1; x <= 30; ++x) {
            ASSERT_EQ(f->g->TextMatrix(x + 1, 0), QString::number(x));
            EXPECT_EQ(f->g->TextMatrix(x + 1, 2 * k + 1), QString::number(r.storia(slot[k], x).attuale));
            EXPECT_EQ(f->g->TextMatrix(x + 1, 2 * k + 2), QString::number(r.storia(slot[k], x).record));
        }
    }
    const QStringList righe{QStringLiteral("5 ritardi consecutivi"), QStringLiteral("Ruote:  Ba.Na.Nz   [ 3 ruote ]"),
                            a->stringaEstremi(0, 0, false)};
    EXPECT_EQ(f->Text1->text(), righe.join(QLatin1Char('\n')));
    EXPECT_EQ(f->g->Tag(), righe.join(QStringLiteral("\r\n")));
    EXPECT_EQ(f->testoTrascinamento(8, 0), QStringLiteral("7\tBa.Na.Nz"));
    EXPECT_TRUE(f->testoTrascinamento(8, 1).isEmpty());
    fotografa(f.get(), QStringLiteral("ritcons_lotto"));

    // The highlight: yellow at or above the threshold, otherwise the column's own colour (the
    // wheels alternating, "Totale" its own); the "Sto." columns untouched.
    f->evidenzia(0);
    for (int c = 1; c < 9; c += 2)
        EXPECT_EQ(colore(*f->g, 5, c), 0x0000FFFFu) << c;
    f->evidenzia(99999);
    EXPECT_EQ(colore(*f->g, 5, 1), 0x00FFFFDEu);
    EXPECT_EQ(colore(*f->g, 5, 3), 0x00FFFFFFu);
    EXPECT_EQ(colore(*f->g, 5, 5), 0x00FFFFDEu);
    EXPECT_EQ(colore(*f->g, 5, 7), 0x00DEFFFFu);
    EXPECT_EQ(colore(*f->g, 5, 8), 0x00DEFFFFu);
    // The typed threshold: its leading number, halves to even, any size.
    for (const auto &[testo, atteso] : {std::pair{"50", 50}, std::pair{"99999", 99999}, std::pair{"abc", 0},
                                        std::pair{"2.5", 2}, std::pair{"3.5 giorni", 4}, std::pair{"1e12", 2147483647}})
        EXPECT_EQ(frmRitCons::soglia(QString::fromLatin1(testo)), atteso) << testo;
    f->evidenzia(40);
    for (int x = 1; x <= 30; ++x)
        EXPECT_EQ(colore(*f->g, x + 1, 7) == 0x0000FFFFu, r.storia(0, x).attuale >= 40) << x;
    fotografa(f.get(), QStringLiteral("ritcons_evidenzia"));

    // The detail of number 7 on Napoli: its last five delays with their draws.
    const RitardiConsecutivi::Storia &s7 = r.storia(6, 7);
    const std::unique_ptr<frmgrid> d(f->dettaglio(8, 3));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Caption(), QStringLiteral("Numero 7 su Napoli"));
    ASSERT_EQ(d->grid->Rows(), 6);
    EXPECT_EQ(d->grid->TextMatrix(5, 1), QStringLiteral("Attuale"));
    EXPECT_EQ(d->grid->TextMatrix(5, 3), QString());
    std::int32_t somma = 0;
    for (int i = 1; i <= 5; ++i) {
        const std::int32_t k = s7.voci - 5 + i;
        EXPECT_EQ(d->grid->TextMatrix(i, 0), QString::number(k));
        EXPECT_EQ(d->grid->TextMatrix(i, 2), QString::number(s7.voce(k).ritardo));
        somma += s7.voce(k).ritardo;
        if (i < 5) {
            EXPECT_EQ(d->grid->TextMatrix(i, 1), a->StrData(s7.voce(k).estrazione));
            EXPECT_TRUE(d->grid->TextMatrix(i, 3).contains(QStringLiteral("07"))) << i;
        }
    }
    EXPECT_EQ(QString::number(somma), f->g->TextMatrix(8, 3));
    EXPECT_EQ(d->grid->Tag(), QStringLiteral("Ritardi Consecutivi"));
    fotografa(d.get(), QStringLiteral("ritcons_dettaglio"), QSize(560, 300));
    EXPECT_EQ(f->dettaglio(8, 4), nullptr); // a "Sto." cell
    EXPECT_EQ(f->dettaglio(8, 7), nullptr); // "Totale"

    // The chart of a pair of columns, stacked; a head that is not there gives the message.
    const std::unique_ptr<frmGrafico> gr(f->graficoColonna(QStringLiteral("Napoli")));
    ASSERT_TRUE(gr);
    EXPECT_TRUE(gr->MSChart1->Stacking());
    EXPECT_EQ(gr->Caption(), QStringLiteral("Ritardi consecutivi - Napoli"));
    fotografa(gr.get(), QStringLiteral("ritcons_grafico"), QSize(900, 450));
    EXPECT_EQ(f->graficoColonna(QStringLiteral("Roma")), nullptr);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("Dati non presenti in tabella per la ruota richiesta"));

    // The names' row does not sort; the row below does, descending first, by value.
    f->clicIntestazione(0, 0);
    EXPECT_EQ(f->g->TextMatrix(2, 0), QStringLiteral("1"));
    f->clicIntestazione(1, 0);
    EXPECT_EQ(f->g->TextMatrix(2, 0), QStringLiteral("30"));
    f->clicIntestazione(1, 0);
    EXPECT_EQ(f->g->TextMatrix(10, 0), QStringLiteral("9"));
    EXPECT_EQ(f->g->TextMatrix(11, 0), QStringLiteral("10"));

    // A refused run (no wheel) leaves the table, its detail and its buttons as they were.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    const QString tag = f->g->Tag();
    EXPECT_FALSE(f->elabora());
    EXPECT_EQ(messaggi.size(), 2);
    EXPECT_EQ(f->g->Tag(), tag);
    EXPECT_TRUE(f->CmdEvidenzia->isEnabled());
    const std::unique_ptr<frmgrid> ancora(f->dettaglio(8, 3));
    ASSERT_TRUE(ancora);
    EXPECT_EQ(ancora->grid->TextMatrix(5, 2), QString::number(s7.voce(s7.voci).ritardo));

    // The SuperEnalotto with its Jolly: one pair of columns, the game's code as the suffix.
    f->tipog1->setGioco(1);
    EXPECT_TRUE(f->chkjolly->isVisibleTo(f.get()));
    f->chkjolly->setChecked(true);
    f->Combo1->setCurrentIndex(13); // n = 15
    ASSERT_TRUE(f->elabora());
    const RitardiConsecutivi::Risultato j = RitardiConsecutivi::Calcola(*s->superena, 15, true);
    ASSERT_EQ(f->g->Cols(), 3);
    EXPECT_EQ(f->g->TextMatrix(0, 1), QStringLiteral("SuperEnalotto"));
    for (int x = 1; x <= 90; ++x) {
        EXPECT_EQ(f->g->TextMatrix(x + 1, 1), QString::number(j.storia(0, x).attuale));
        EXPECT_EQ(f->g->TextMatrix(x + 1, 2), QString::number(j.storia(0, x).record));
    }
    EXPECT_EQ(f->testoTrascinamento(2, 0), QStringLiteral("1\tSUP"));
    EXPECT_TRUE(f->Text1->text().startsWith(QStringLiteral("15 ritardi consecutivi\nSuperEnalotto\n")));
    const std::unique_ptr<frmgrid> dj(f->dettaglio(46, 1));
    ASSERT_TRUE(dj);
    EXPECT_EQ(dj->Caption(), QStringLiteral("Numero 45 su SuperEnalotto"));
    EXPECT_EQ(dj->grid->Rows(), 16);
    fotografa(f.get(), QStringLiteral("ritcons_superenalotto"));
}

TEST_F(FinestreRitardi2, FirstDelayedNumbersShowTheCoreAndCheckTheSorte)
{
    std::unique_ptr<frmStatPrimiRit> f(ApriStatPrimiRit(nullptr));
    f->resize(1100, 420);
    EXPECT_EQ(f->grid->Rows(), 1);
    EXPECT_EQ(f->grid->TextMatrix(0, 8), QStringLiteral("Num Attuali"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("5"));
    EXPECT_EQ(f->Combo3->count(), 20);
    EXPECT_EQ(f->Combo2->count(), 5);
    f->Combo2->setCurrentIndex(1); // Ambo
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    const PrimiRitardatari::Risultato r = PrimiRitardatari::Calcola(*a, 5, 2);
    const int ritStorico = Principale::RitStorico();
    ASSERT_EQ(f->grid->Rows(), 12);
    for (int w = 1; w <= 11; ++w) {
        const PrimiRitardatari::Ruota &x = r.ruote[std::size_t(w)];
        const QStringList atteso{Principale::NomeRuota(w), QString::number(x.esiti.ritardo()),
                                 a->StrData(x.esiti.estrazioneUltima), x.ultima.testo(),
                                 QString::number(x.esiti.record + ritStorico), a->StrData(x.esiti.estrazioneRecord),
                                 x.record.testo(), QString::number(x.esiti.frequenza), x.fine.testo(),
                                 QString::number(x.distanza), QString::number(x.distanzaRecord),
                                 a->StrData(x.estrazioneDistanza)};
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(f->grid->TextMatrix(w, c), atteso[c]) << w << " " << c;
        EXPECT_EQ(x.fine.quanti, 5);
    }
    EXPECT_EQ(f->lbltitolo->text(), a->stringaEstremi(0, 0, false));
    EXPECT_EQ(f->lblsottotitolo->text(), QStringLiteral("Numero primi ritardatari: 5  Sorte: Ambo"));
    EXPECT_EQ(f->grid->Tag(), QStringList({QStringLiteral("Statistiche Primi Ritardatari"), f->lbltitolo->text(),
                                           f->lblsottotitolo->text()})
                                  .join(QStringLiteral("\r\n")));
    // No sort and no drag.
    f->ordina(1);
    EXPECT_EQ(f->grid->TextMatrix(1, 0), QStringLiteral("Bari"));
    EXPECT_TRUE(f->testoTrascinamento(1, 8).isEmpty());
    fotografa(f.get(), QStringLiteral("statprimirit"));

    // Terno with two numbers: the message, "Tabella" disabled; N = sorte is accepted.
    f->Combo2->setCurrentIndex(2);
    f->Combo3->setCurrentIndex(1);
    EXPECT_FALSE(f->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("Selezionare un numero di numeri almeno pari alla sorte."));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    ArchiviReali::impostaRicerca(*a, 7000, 7370);
    f->Combo3->setCurrentIndex(2);
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_EQ(f->lblsottotitolo->text(), QStringLiteral("Numero primi ritardatari: 3  Sorte: Terno"));
    // Esc: the interruption in the title, no table.
    {
        EscAlPasso esc(3);
        ASSERT_TRUE(f->elabora());
    }
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Ricerca interrotta dall'utente."));
    EXPECT_TRUE(f->lblsottotitolo->text().isEmpty());
    EXPECT_EQ(f->grid->Rows(), 1);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
}

TEST_F(FinestreRitardi2, TheBoardsNumberCommandOpensTheNumber)
{
    auto *t = new frmTabAnalitico;
    std::unique_ptr<frmTabAnalitico> tab(t);
    int riga = -1, col = -1, numero = 0;
    for (int r = 1; r < t->grid->Rows() && riga < 0; ++r)
        for (int c = 0; c < t->grid->Cols() && riga < 0; ++c) {
            const int v = t->grid->TextMatrix(r, c).trimmed().toInt();
            if (v >= 1 && v <= 90) {
                riga = r;
                col = c;
                numero = v;
            }
        }
    ASSERT_GT(numero, 0);
    t->grid->setRow(riga);
    t->grid->setCol(col);
    const QWidgetList finestre = QApplication::topLevelWidgets();
    const QSet<QWidget *> prima(finestre.begin(), finestre.end());
    t->comando(QStringLiteral("tutto"));
    frmtuttonum *f = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!prima.contains(w) && w->objectName() == QLatin1String("frmtuttonum"))
            f = static_cast<frmtuttonum *>(w);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Il numero %1").arg(numero));
    delete f;
}

TEST_F(FinestreRitardi2, TheMenuItemsOpenTheirWindows)
{
    kvmain k;
    for (const auto &[voce, nome] : {std::pair{"mnustatistica(9)", "frmRitRec"}, std::pair{"mnuestratti(9)", "frmRitGlob"},
                                     std::pair{"mnuestratti(17)", "frmtuttonum"},
                                     std::pair{"mnuestratti(12)", "frmSerieRit"},
                                     std::pair{"mnuestratti(13)", "frmSpaDet"},
                                     std::pair{"mnuestratti(8)", "frmRitCons"},
                                     std::pair{"mnustat_tab(11)", "frmStatPrimiRit"}}) {
        QAction *a = k.voce(QString::fromLatin1(voce));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled()) << voce;
        a->trigger();
        int aperte = 0;
        for (QMdiSubWindow *sub : k.area()->subWindowList())
            aperte += sub->widget() && sub->widget()->objectName() == QLatin1String(nome);
        EXPECT_EQ(aperte, 1) << voce;
    }
}

} // namespace finestreritardi2_test

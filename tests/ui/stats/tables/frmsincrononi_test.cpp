// Synchronous numbers and the synchronous quintuples filter driven through their controls on
// the real Lotto archive: the grids against the computations, the summary row, the status
// bar and titles, the sort of the per-wheel table (a date sort moves the rows' colours, the
// arrow shows the real order).
#include "engine/stats/tables/archivireali.h"

#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/cinquinesincrone.h>
#include <stats/tables/frmcinqsincr.h>
#include <stats/tables/frmsincrononi.h>
#include <stats/tables/sincrononi.h>

#include "support/escalpasso.h"
#include "support/fotografie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace frmsincrononi_test {

// The sort arrow in a header cell: up (ascending) or down.
bool frecciaSu(FlexGrid &g, int colonna)
{
    g.setRow(0);
    g.setCol(colonna);
    const QImage x = g.CellPicture().toImage();
    if (x == Principale::ImmagineFreccia(true).toImage())
        return true;
    EXPECT_EQ(x, Principale::ImmagineFreccia(false).toImage()) << "no arrow in column " << colonna;
    return false;
}

class FinestreSincronismo : public ::testing::Test
{
protected:
    static void TearDownTestSuite() { ArchiviReali::disinstalla(); }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        a = ArchiviReali::installati().lotto.get();
        ASSERT_TRUE(a);
    }
    static void fotografa(QWidget *w, const char *nome)
    {
        w->resize(1000, 520);
        w->show();
        QApplication::processEvents();
        Fotografie::salva(w->grab(), QLatin1String(nome) + QStringLiteral(".png"));
    }
    cl_00_archivioita *a = nullptr;
};

TEST_F(FinestreSincronismo, SincrononiFillOneRowPerWheelAndTheMaxRow)
{
    std::unique_ptr<frmSincrononi> f(ApriSincrononi(nullptr));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    f->Combo1->setCurrentIndex(1); // level 2
    f->CmdElabora->click();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 13);
    ASSERT_EQ(g.Cols(), 8);
    Sincrononi::Risultato r;
    ASSERT_TRUE(Sincrononi::Calcola(*a, 2, r));
    int maxRc = 0, maxSto = 0;
    for (int w = 1; w <= 11; ++w) {
        const Sincrononi::Ruota &x = r.ruote[std::size_t(w)];
        EXPECT_EQ(g.TextMatrix(w, 0), Principale::SiglaRuota(w));
        EXPECT_EQ(g.TextMatrix(w, 1), QString::number(x.Rc));
        EXPECT_EQ(g.TextMatrix(w, 2).split(QLatin1Char('.')).size(), x.numeri.empty() ? 1 : 2);
        EXPECT_EQ(g.TextMatrix(w, 3), QString::number(x.posizione) + QStringLiteral("°"));
        EXPECT_EQ(g.TextMatrix(w, 4), QString::number(x.Sto + Principale::RitStorico()));
        EXPECT_EQ(g.TextMatrix(w, 6), a->StrData(x.estrazioneSto));
        EXPECT_EQ(g.TextMatrix(w, 7), QString::number(x.sincroni));
        maxRc = std::max(maxRc, x.Rc);
        maxSto = std::max(maxSto, x.Sto + Principale::RitStorico());
    }
    EXPECT_EQ(g.TextMatrix(12, 0), QStringLiteral("Max"));
    EXPECT_EQ(g.TextMatrix(12, 1), QString::number(maxRc));
    EXPECT_EQ(g.TextMatrix(12, 4), QString::number(maxSto));
    EXPECT_TRUE(g.TextMatrix(12, 2).isEmpty());
    EXPECT_TRUE(g.TextMatrix(1, 2).contains(QLatin1Char('.')));
    EXPECT_EQ(g.Tag(), QStringLiteral("Sincrononi di livello 2\r\n") + a->stringaEstremi(0, 0, false));
    EXPECT_EQ(f->Text1->text(), g.Tag());
    g.setRow(11);
    g.setCol(3);
    EXPECT_EQ(g.CellBackColor(), 0x00DEDEDEu);
    fotografa(f.get(), "sincrononi");

    // Esc part way: the grid cut to its header, the summary replaced by the notice.
    {
        EscAlPasso esc(2);
        f->CmdElabora->click();
    }
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Elaborazione interrotta dall'utente."));
    EXPECT_TRUE(g.Tag().isEmpty());
    EXPECT_FALSE(f->CmdTabella->isEnabled());
}

TEST_F(FinestreSincronismo, QuintuplesFillBothGridsAndSortByDateWithTheirColours)
{
    std::unique_ptr<frmCinqSincr> f(ApriCinqSincr(nullptr));
    EXPECT_FALSE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    f->Combo1->setCurrentIndex(1); // >= 2 sincroni
    f->Check1->setChecked(true);
    f->pulsante(QStringLiteral("elabora"))->trigger();
    EXPECT_TRUE(f->pulsante(QStringLiteral("tabella"))->isEnabled());
    CinquineSincrone::Risultato r;
    CinquineSincrone::Calcola(*a, {1, 227, true}, r);
    FlexGrid &g1 = *f->grid1;
    ASSERT_EQ(g1.Rows(), 12);
    EXPECT_EQ(g1.TextMatrix(0, 3), QStringLiteral("Fre.Coppie"));
    for (int w = 1; w <= 11; ++w) {
        const CinquineSincrone::Ruota &x = r.ruote[std::size_t(w)];
        EXPECT_EQ(g1.TextMatrix(w, 1), QString::number(x.gapCorrente));
        EXPECT_EQ(g1.TextMatrix(w, 2), QString::number(x.gapMassimo));
        EXPECT_EQ(g1.TextMatrix(w, 3), QString::number(x.schemi));
        EXPECT_EQ(g1.TextMatrix(w, 4), QString::number(x.contate));
        EXPECT_TRUE(g1.TextMatrix(w, 5).startsWith(QString::number(x.qualificate) + QStringLiteral(" (")));
        EXPECT_EQ(g1.TextMatrix(w, 6), QString::number(x.attesaMassima));
        EXPECT_EQ(g1.TextMatrix(w, 7), a->StrData(x.estrazioneGap));
    }
    FlexGrid &g2 = *f->grid2;
    ASSERT_EQ(g2.Rows(), 2 + int(r.daSfaldare.size()));
    ASSERT_FALSE(r.daSfaldare.empty());
    EXPECT_EQ(g2.TextMatrix(0, 5), a->stringaEstremi(0, 0, false));
    EXPECT_EQ(g2.TextMatrix(1, 8), QStringLiteral("Rit"));
    const CinquineSincrone::DaSfaldare &ultimo = r.daSfaldare.back();
    const int riga = g2.Rows() - 1;
    EXPECT_EQ(g2.TextMatrix(riga, 0), QString::number(ultimo.estrazione));
    EXPECT_EQ(g2.TextMatrix(riga, 8), QString::number(ultimo.ritardo));
    for (int q = 0; q < 5; ++q)
        EXPECT_EQ(g2.TextMatrix(riga, 3 + q).startsWith(QLatin1Char('[')), ultimo.segnati[std::size_t(q)]);
    EXPECT_EQ(f->pannello(1), QStringLiteral("Filtro: >= 2 sincroni"));
    EXPECT_EQ(f->pannello(3), QStringLiteral("Gioco Ristretto"));
    EXPECT_TRUE(g1.Tag().startsWith(QStringLiteral("Filtro Cinquine Sincrone\r\nValori storici\r\nFiltro:")));
    EXPECT_TRUE(g2.Tag().startsWith(QStringLiteral("Filtro Cinquine Sincrone\r\nCinquine da sfaldare per estratto")));
    fotografa(f.get(), "cinquine");
    f->SSTab1->setCurrentIndex(1);
    fotografa(f.get(), "cinquine_sfaldare");
    f->SSTab1->setCurrentIndex(0);

    // The date column: the first click sorts ascending; the grey Nazionale row keeps its colour.
    auto rigaDi = [&](const QString &nome) {
        for (int i = 1; i <= 11; ++i)
            if (g1.TextMatrix(i, 0) == nome)
                return i;
        return -1;
    };
    f->ordina(7);
    QList<QDate> date;
    for (int i = 1; i <= 11; ++i)
        date << QDate::fromString(g1.TextMatrix(i, 7), QStringLiteral("dd.MM.yyyy"));
    for (int i = 1; i < date.size(); ++i)
        EXPECT_LE(date[i - 1], date[i]);
    EXPECT_TRUE(frecciaSu(g1, 7));
    const int naz = rigaDi(Principale::NomeRuota(11));
    ASSERT_GT(naz, 0);
    for (int i = 1; i <= 11; ++i) {
        g1.setRow(i);
        g1.setCol(2);
        EXPECT_EQ(g1.CellBackColor(), i == naz ? 0x00E9E9E9u : 0u) << i;
    }
    // The next click inverts the flag: a numeric column then sorts ascending, the third click
    // descending.
    f->ordina(4);
    for (int i = 2; i <= 11; ++i)
        EXPECT_LE(g1.TextMatrix(i - 1, 4).toInt(), g1.TextMatrix(i, 4).toInt());
    EXPECT_TRUE(frecciaSu(g1, 4));
    f->ordina(4);
    for (int i = 2; i <= 11; ++i)
        EXPECT_GE(g1.TextMatrix(i - 1, 4).toInt(), g1.TextMatrix(i, 4).toInt());
    EXPECT_FALSE(frecciaSu(g1, 4));
    // The sum filter lists the most frequent sums.
    f->Combo1->setCurrentIndex(7);
    f->pulsante(QStringLiteral("elabora"))->trigger();
    EXPECT_EQ(g1.TextMatrix(0, 3), QStringLiteral("Somma + frequente"));
    EXPECT_TRUE(g1.TextMatrix(1, 3).startsWith(QStringLiteral("S:")));
    EXPECT_EQ(f->pannello(1), QStringLiteral("Filtro: Somma predefinita Somma:227"));
}

} // namespace frmsincrononi_test

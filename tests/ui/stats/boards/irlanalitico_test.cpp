// The board window of the other games driven offscreen on the real SuperEnalotto and 10eLotto
// archives: the grid against the engine with every option, the highlighter, the slider, going
// to a date, the game selector, and pictures of the window for a look.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_02_10elotto.h>
#include <archivewin/cl_evidenziatore.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/irlanalitico.h>
#include <stats/boards/tabellonegiochi.h>
#include <stats/tables/statisticheestratti.h>

#include "support/fotografie.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

namespace irlanalitico_test {

class FinestraAltriGiochi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("superenalotto.txt");
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        ArchiviReali::Caricati &s = ArchiviReali::installati();
        ASSERT_TRUE(s.superena && s.lotto);
        static std::unique_ptr<cl_02_10elotto> dieci;
        if (!dieci)
            dieci = std::make_unique<cl_02_10elotto>(s.lotto.get());
        Principale::ImpostaArchivio(2, dieci.get());
        modLanguage::ImpostaFileLingua(s.cartella->file(QStringLiteral("lang.ita")));
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        delete f;
        Avvisi::imposta(m_prima);
        modLanguage::ImpostaFileLingua(QString());
        Principale::ImpostaArchivio(2, nullptr);
        ArchiviReali::disinstalla();
    }
    void apri(int gioco)
    {
        f = new irlanalitico(gioco);
        f->resize(1300, 750);
        f->show();
        QApplication::processEvents();
    }
    void fotografa(const QString &nome)
    {
        QApplication::processEvents();
        Fotografie::salva(f->grab(), QStringLiteral("altrigiochi_") + nome + QStringLiteral(".png"));
    }
    // The grid against the engine's board at the slider's draw with the window's options.
    void confrontaGriglia()
    {
        const cl_archivio &a = *Principale::ArchivioGioco(f->gioco());
        const int e = f->Slider1->value();
        const TabelloneGiochi::Tabellone t = TabelloneGiochi::Calcola(
            a, e, TabelloneGiochi::Opzioni{f->Check1->isChecked(), f->chkextra->isChecked()});
        const FlexGrid &g = *f->grid;
        const int k = t.k;
        ASSERT_EQ(g.Cols(), k + 9 + t.colonneExtra);
        ASSERT_EQ(g.Rows(), t.ultimaRiga() + 2);
        for (int r = 0; r <= t.ultimaRiga(); ++r) {
            ASSERT_EQ(g.TextMatrix(r + 1, 0), QString::number(r));
            for (int p = 1; p <= k; ++p) {
                const int n = t.cella(r, p);
                const int gia = a.getEstratto(e - r, p);
                const QString atteso = n > 0 ? QString::number(n)
                                             : (f->chkgia->isChecked() && gia > 0 ? QString::number(gia) : QString());
                ASSERT_EQ(g.TextMatrix(r + 1, p), atteso) << r << " " << p;
            }
            const TabelloneGiochi::Riga &x = t.righe[std::size_t(r)];
            ASSERT_EQ(g.TextMatrix(r + 1, k + 1), QString::number(x.ne));
            ASSERT_EQ(g.TextMatrix(r + 1, k + 3), QString::number(x.cne));
            ASSERT_EQ(g.TextMatrix(r + 1, k + 7), x.ne > 0 ? QString::number(x.rsl) : QString());
            for (int c = 1; c <= t.colonneExtra; ++c) {
                const int n = t.cellaExtra(r, c);
                ASSERT_EQ(g.TextMatrix(r + 1, k + 8 + c), n > 0 ? QString::number(n) : QString());
            }
        }
    }
    irlanalitico *f = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(FinestraAltriGiochi, SuperEnalottoBoardWithJollyAndSuperStar)
{
    apri(0); // the Lotto gives the SuperEnalotto
    const cl_archivio &a = *Principale::ArchivioGioco(1);
    ASSERT_EQ(f->gioco(), 1);
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabellone Analitico - ") + Principale::NomeGioco(1));
    EXPECT_FALSE(f->tipog1->giocoattivo(0));
    EXPECT_EQ(f->Slider1->value(), a.NumeroEstrazioni);
    EXPECT_TRUE(f->Check1->isVisible());
    EXPECT_TRUE(f->chkextra->isVisible());
    EXPECT_EQ(f->chkextra->text(), Principale::NomeExtra(1));
    const FlexGrid &g = *f->grid;
    EXPECT_EQ(g.Cols(), 15);
    EXPECT_EQ(g.TextMatrix(0, 7), QStringLiteral("NE"));
    EXPECT_EQ(g.TextMatrix(0, 14), QStringLiteral("RSL/RC"));
    EXPECT_EQ(g.TextMatrix(1, 7), QStringLiteral("6"));
    EXPECT_EQ(g.TextMatrix(1, 14), QStringLiteral("-"));
    EXPECT_EQ(g.TextMatrix(1, 8), TabelleEstratti::Decimali(6.0, 3));
    EXPECT_EQ(g.TextMatrix(1, 11), TabelleEstratti::Decimali(0.0, 3));
    EXPECT_TRUE(f->lblestr->text().endsWith(QStringLiteral(" - Estrazione n° %1").arg(a.NumeroEstrazioni)));
    confrontaGriglia();

    f->Check1->click();
    f->chkextra->click();
    EXPECT_EQ(g.Cols(), 17);
    EXPECT_EQ(g.TextMatrix(0, 7), QStringLiteral("J"));
    EXPECT_EQ(g.TextMatrix(0, 16), QStringLiteral("SS"));
    confrontaGriglia();
    fotografa(QStringLiteral("superenalotto"));

    f->chkgia->click();
    f->Slider1->setValue(a.NumeroEstrazioni / 2);
    confrontaGriglia();
    f->Slider1->setValue(1);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 15), QStringLiteral("-"));
}

TEST_F(FinestraAltriGiochi, DieciELottoBoardWithGoldNumbers)
{
    apri(2);
    EXPECT_FALSE(f->Check1->isVisible());
    EXPECT_EQ(f->grid->Cols(), 29);
    f->chkextra->click();
    EXPECT_EQ(f->grid->TextMatrix(0, 29), QStringLiteral("O1"));
    EXPECT_EQ(f->grid->TextMatrix(0, 30), QStringLiteral("O2"));
    confrontaGriglia();
    fotografa(QStringLiteral("10elotto"));
}

TEST_F(FinestraAltriGiochi, HighlighterColoursOnlyRowsHoldingTheMinimum)
{
    apri(1);
    const cl_archivio &a = *Principale::ArchivioGioco(1);
    const int n = a.NumeroEstrazioni;
    // Group 1: the first two numbers of the last draw and one number of row 1's cells,
    // minimum 2: coloured in row 0 only.
    cl_evidenziatore &ev = f->evidenziatore();
    const int x = a.getEstratto(n, 1), y = a.getEstratto(n, 2);
    int z = 0;
    for (int p = 1; p <= 6 && z == 0; ++p)
        z = f->grid->TextMatrix(2, p).toInt();
    ASSERT_GT(z, 0);
    for (int v : {x, y, z})
        ev.setNumero(1, v, -1);
    ev.setSorteMin(1, 2);
    ev.setColore(1, 0x0000FF);
    f->elabora();
    FlexGrid &g = *f->grid;
    auto sfondo = [&g](int r, int c) {
        g.setRow(r);
        g.setCol(c);
        return g.CellBackColor();
    };
    EXPECT_EQ(sfondo(1, 1), 0x0000FFu);
    EXPECT_EQ(sfondo(1, 2), 0x0000FFu);
    for (int p = 1; p <= 6; ++p) {
        if (g.TextMatrix(2, p).toInt() == z) {
            EXPECT_NE(sfondo(2, p), 0x0000FFu);
        }
    }
    ev.setSorteMin(1, 1);
    f->elabora();
    for (int p = 1; p <= 6; ++p) {
        if (g.TextMatrix(2, p).toInt() == z) {
            EXPECT_EQ(sfondo(2, p), 0x0000FFu);
        }
    }
}

TEST_F(FinestraAltriGiochi, GoToDateAndGameSelector)
{
    apri(1);
    const cl_archivio &a = *Principale::ArchivioGioco(1);
    const int e = a.NumeroEstrazioni - 100;
    f->vaiaData(Vb::toDate(a.getData(e)));
    EXPECT_EQ(f->Slider1->value(), e);
    EXPECT_TRUE(f->lblestr->text().endsWith(QString::number(e)));
    f->vaiaData(QDate(1950, 1, 1));
    EXPECT_EQ(f->Slider1->value(), e);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Estrazione non trovata.")));

    f->chkextra->setChecked(true);
    f->setGioco(2);
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabellone Analitico - ") + Principale::NomeGioco(2));
    EXPECT_EQ(f->Slider1->value(), Principale::ArchivioGioco(2)->NumeroEstrazioni);
    EXPECT_EQ(f->grid->Cols(), 31);
    EXPECT_EQ(f->tipog1->gioco(), 2);
    confrontaGriglia();
}

// The hourly WinForLife: every row's date and the caption over the grid carry the hour, so the
// draws of one day are told apart. Draw e of the small archive is at 7 + e o'clock of 2026/03/01.
TEST_F(FinestraAltriGiochi, HourlyDrawsShowTheirHour)
{
    auto wfl = ArchiviReali::winForLifeOrarioLetto(30);
    ASSERT_TRUE(wfl);
    ArchiviReali::ArchivioInstallato<irlanalitico> installato(6, wfl.get(), f);
    apri(6);
    ASSERT_EQ(f->gioco(), 6);
    // Day (1 or 2 of March 2026, a Sunday) and hour of draw e.
    const auto giorno = [](int e) { return 1 + (7 + e) / 24; };
    const auto ora = [](int e) { return (7 + e) % 24; };
    const FlexGrid &g = *f->grid;
    const int colonnaData = 10 + 6;
    ASSERT_EQ(g.TextMatrix(0, colonnaData), QStringLiteral("Data Sort"));
    for (int e0 : {30, 10}) {
        f->Slider1->setValue(e0);
        const QString nome = giorno(e0) == 1 ? QStringLiteral("domenica") : QStringLiteral("lunedì");
        EXPECT_EQ(f->lblestr->text(), nome + QString::asprintf(" 0%d marzo 2026 %02d:00", giorno(e0), ora(e0))
                                          + QStringLiteral(" - Estrazione n° ") + QString::number(e0));
        ASSERT_GE(g.Rows(), 3) << "two draws of the same day at least";
        for (int r = 1; r < g.Rows(); ++r) {
            const int e = e0 - r + 1;
            ASSERT_EQ(g.TextMatrix(r, colonnaData), QString::asprintf("0%d/03/26 %02d:00", giorno(e), ora(e))) << e;
        }
    }
    fotografa(QStringLiteral("winforlife_orario"));
}

} // namespace irlanalitico_test

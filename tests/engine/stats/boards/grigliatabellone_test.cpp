// The board as the window draws it, on the real Lotto archive: the order in which the colours
// of a cell override each other, and the bands and columns of excess and deficiency against
// a plain count written here.
#include "engine/stats/tables/archivireali.h"

#include <archivewin/cl_evidenziatore.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/boards/grigliatabellone.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace grigliatabellone_test {

using namespace GrigliaTabellone;

cl_00_archivioita *lotto()
{
    static std::unique_ptr<TempDataFolder> cartella;
    static std::unique_ptr<cl_00_archivioita> a;
    if (!cartella) {
        cartella = std::make_unique<TempDataFolder>();
        ArchiviReali::scriviArchivio(cartella->path(), 0, QStringLiteral("archivio_ita.db"),
                                     ArchiviReali::datiLotto(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt"))));
        a = ArchiviReali::leggi<cl_00_archivioita>();
    }
    Principale::ImpostaCartellaDati(cartella->path());
    return a.get();
}

class GrigliaReale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        a = lotto();
        ASSERT_TRUE(a);
        a->attivaTutte();
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, w == 2 || w == 8);
    }
    void TearDown() override
    {
        if (a)
            a->setRuotaSel(-1, true);
    }
    cl_00_archivioita *a = nullptr;
};

TEST(SommaTeorica, ExpectedCountsOfDelays)
{
    const double q = 17.0 / 18.0;
    const struct { int primo, ampiezza, k; double atteso; } casi[] = {
        {0, 1, 5, 5.0}, {0, 0, 5, 0.0}, {3, -1, 1, 0.0}, {0, 3, 1, 1 + q + q * q}, {10, 2, 5, 5 * (std::pow(q, 10) + std::pow(q, 11))}};
    for (const auto &c : casi)
        EXPECT_NEAR(SommaTeorica(c.primo, c.ampiezza, c.k), c.atteso, 1e-12) << c.primo << " " << c.ampiezza;
}

TEST_F(GrigliaReale, LevelsThenHighlighterThenNextDrawYellow)
{
    const int e = a->NumeroEstrazioni - 30;
    cl_tabellone t(*a);
    t.generaTab(e, false);
    // Group 1: the numbers of wheel 2 (Cagliari) at the next draw and the row-0 numbers.
    cl_evidenziatore ev;
    const std::uint32_t gruppo = 0x112233;
    ev.setColore(1, std::int32_t(gruppo));
    ev.setRuota(1, 2, -1);
    for (int p = 1; p <= 5; ++p)
        ev.setNumero(1, t.getEstratto(0, 2, p), -1);
    Opzioni o;
    o.successiva = true;
    for (int l = 1; l <= 5; ++l) {
        o.livelli[std::size_t(l)] = true;
        o.coloriLivelli[std::size_t(l)] = 0x010100u * std::uint32_t(l);
    }
    o.ruoteRelazioni.fill(true);
    Griglia g;
    ASSERT_TRUE(Calcola(t, e, ev, o, g));
    ASSERT_EQ(g.ruote, (std::vector<int>{2, 8}));
    int gialle = 0;
    for (const Riga &r : g.righe)
        for (int k = 0; k < 2; ++k) {
            const int w = g.ruote[std::size_t(k)];
            const int livello = t.getFreRit(w, r.ritardo);
            for (int p = 1; p <= 5; ++p) {
                const Cella &c = r.celle[std::size_t(k * 5 + p - 1)];
                const int n = t.getEstratto(r.ritardo, w, p);
                bool prossimo = false;
                for (int q = 1; q <= 5; ++q)
                    prossimo = prossimo || (n > 0 && a->getEstratto(e + 1, w, q) == n);
                std::uint32_t atteso = livello > 0 ? 0x010100u * std::uint32_t(livello) : kBianco;
                if (w == 2 && r.ritardo == 0 && n > 0)
                    atteso = gruppo;
                if (prossimo)
                    atteso = kGiallo;
                gialle += prossimo;
                ASSERT_EQ(c.sfondo, atteso) << "delay " << r.ritardo << " wheel " << w << " position " << p;
                ASSERT_EQ(c.testo, n > 0 ? QString::number(n) : QString());
            }
        }
    EXPECT_EQ(gialle, 10);
}

TEST_F(GrigliaReale, HiddenNumbersAndGreyDrawnNumbers)
{
    const int e = a->NumeroEstrazioni;
    cl_tabellone t(*a);
    cl_evidenziatore ev;
    Opzioni o;
    o.nascondi = true;
    o.mostraEstratti = true;
    o.compatta = true;
    Griglia g;
    ASSERT_TRUE(Calcola(t, e, ev, o, g));
    for (const Riga &r : g.righe) {
        EXPECT_GT(t.getFreRit(2, r.ritardo) + t.getFreRit(8, r.ritardo), 0);
        for (int k = 0; k < 2; ++k) {
            const int w = g.ruote[std::size_t(k)];
            for (int p = 1; p <= 5; ++p) {
                const Cella &c = r.celle[std::size_t(k * 5 + p - 1)];
                const bool vuota = t.getEstratto(r.ritardo, w, p) == 0 && t.getMaxRit(w) >= r.ritardo;
                // Board numbers are hidden; the numbers drawn again later show in grey.
                ASSERT_EQ(c.testo, vuota ? QString::number(a->getEstratto(t.getEstrazioneRiga(w, r.ritardo), w, p)) : QString());
                ASSERT_EQ(c.colore, vuota ? kGrigio : kNero);
            }
        }
    }
}

TEST_F(GrigliaReale, BandsAndColumnsOfExcessAndDeficiency)
{
    const int e = a->NumeroEstrazioni;
    cl_tabellone t(*a);
    cl_evidenziatore ev;
    for (auto [ampiezza, scarto, compatta] : {std::tuple{3, 1, false}, {5, 2, true}, {1, 1, false}}) {
        for (bool colonne : {false, true}) {
            Opzioni o;
            o.compatta = compatta;
            EccessiCarenze &x = colonne ? o.colonne : o.fasce;
            x = EccessiCarenze{true, true, ampiezza, scarto, 0xAA, 0xBB};
            Griglia g;
            ASSERT_TRUE(Calcola(t, e, ev, o, g));
            ColoraEccessiCarenze(g, t, o);
            const int righe = int(g.righe.size());
            for (int k = 0; k < 2; ++k) {
                const int w = g.ruote[std::size_t(k)];
                // Plain rule: the last band (or column band) that holds a cell decides its colour.
                for (int j = 0; j < righe; ++j)
                    for (int p = 1; p <= 5; ++p) {
                        std::uint32_t atteso = kBianco;
                        for (int i = 0; i <= j; ++i) {
                            const int r0 = g.righe[std::size_t(i)].ritardo;
                            if (j - i >= ampiezza || g.righe[std::size_t(j)].ritardo >= r0 + ampiezza)
                                continue;
                            double teorico = 0;
                            for (int d = r0; d < r0 + ampiezza; ++d)
                                teorico += (colonne ? 1 : 5) * std::pow(17.0 / 18.0, d);
                            int conta = 0;
                            for (int m = i; m < righe && m - i < ampiezza && g.righe[std::size_t(m)].ritardo < r0 + ampiezza; ++m)
                                conta += colonne ? (t.getEstratto(g.righe[std::size_t(m)].ritardo, w, p) > 0)
                                                 : t.getFreRit(w, g.righe[std::size_t(m)].ritardo);
                            if (conta >= teorico + scarto)
                                atteso = 0xAA;
                            if (conta <= teorico - scarto)
                                atteso = 0xBB;
                        }
                        ASSERT_EQ(g.cella(j, k, p).sfondo, atteso)
                            << (colonne ? "columns" : "bands") << " width " << ampiezza << " row " << j << " wheel " << w;
                    }
            }
        }
    }
}

} // namespace grigliatabellone_test

// The spaziometria's geometry and bands: the values by set size, the places of the numbers,
// the bands under the pointer and the line tool's distance; every band of the real archives
// (Lotto on every wheel, SuperEnalotto, 10eLotto, EuroJackpot, the other games) against the
// draw read position by position, with the marks' and list's colours; the hover text.
#include "engine/stats/tables/provereali.h"

#include <core/nomi.h>
#include <stats/classes/spaziometria.h>

#include <gtest/gtest.h>

#include <cmath>

namespace spaziometria_test {

using namespace Spaziometria;

TEST(GeometriaSpazio, ValoriPerInsieme)
{
    struct V
    {
        int nn;
        double w, passo;
        int d;
        double x1;
    };
    for (const V &v : {V{90, 1050, 105, 9, 10550}, V{40, 2362.5, 236.25, 4, 10550}, V{50, 1890, 189, 5, 10550},
                       V{20, 4725, 472.5, 2, 10550}, V{55, 1718.18, 171.82, 6, 11409.09}}) {
        const Geometria g = geometria(v.nn);
        EXPECT_NEAR(g.w, v.w, 0.005) << v.nn;
        EXPECT_NEAR(xNumero(g, 2) - xNumero(g, 1), v.passo, 0.005) << v.nn;
        EXPECT_EQ(g.d, v.d) << v.nn;
        EXPECT_NEAR(g.x1, v.x1, 0.005) << v.nn;
    }
    const Geometria g = geometria(90);
    EXPECT_DOUBLE_EQ(xNumero(g, 1), 1100);
    EXPECT_DOUBLE_EQ(xNumero(g, 10), 2045);
    EXPECT_DOUBLE_EQ(xNumero(g, 11), 2150);
    EXPECT_DOUBLE_EQ(xNumero(g, 20), 3095);
    EXPECT_DOUBLE_EQ(xNumero(g, 81), 9500);
    EXPECT_DOUBLE_EQ(xNumero(g, 90), 10445);
    EXPECT_DOUBLE_EQ(xDecina(g, 8), 9500);
}

TEST(GeometriaSpazio, RigheQuoteEDistanze)
{
    EXPECT_EQ(righe(300 + 40 * 150), 40);
    EXPECT_EQ(righe(300 + 40 * 150 + 149), 40);
    EXPECT_EQ(righe(449), 0);
    EXPECT_EQ(righe(100), 0);
    EXPECT_DOUBLE_EQ(yRiga(1), 300);
    EXPECT_DOUBLE_EQ(yRiga(40), 300 + 39 * 150);
    // Scroll value 1 and 40 bands: only the bottom one shows a draw, draw 1.
    EXPECT_EQ(estrazioneAllaQuota(1, 40, yRiga(40) + 10), 1);
    EXPECT_EQ(estrazioneAllaQuota(1, 40, yRiga(39) + 149), 0);
    EXPECT_EQ(estrazioneAllaQuota(1, 40, yRiga(1) + 1), -38);
    EXPECT_EQ(estrazioneAllaQuota(7370, 40, yRiga(40) + 75), 7370);
    EXPECT_EQ(estrazioneAllaQuota(7370, 40, 300), 0);
    // Halves to the even neighbour.
    for (const auto &[dy, n] : {std::pair{6000.0, 40}, std::pair{225.0, 2}, std::pair{375.0, 2}, std::pair{-225.0, 2},
                                std::pair{75.0, 0}, std::pair{76.0, 1}, std::pair{525.0, 4}, std::pair{674.0, 4}})
        EXPECT_EQ(distanzaEstrazioni(dy), n) << dy;
}

struct Caso
{
    const char *nome;
    int gioco = 0;
    bool extra = false;
    bool lotto = false;
};

class BandeReali : public ArchiviReali::ProvaReale<Caso>
{
};

// The colour of a mark read from its description.
Colore coloreAtteso(int gioco, int ne, int p, int n, bool elenco)
{
    if (gioco == 1 && p == 8)
        return Colore::Verde;
    if (p > ne)
        return Colore::Rosso;
    if (elenco)
        return Colore::Nero;
    return (n <= 10 || (n > 20 && n <= 30) || (n > 40 && n <= 50) || (n > 60 && n <= 70) || n > 80) ? Colore::Nero
                                                                                                    : Colore::Blu;
}

TEST_P(BandeReali, ComeLaLetturaDelleEstrazioni)
{
    const Caso &k = GetParam();
    if (!k.lotto && k.gioco != 1 && k.gioco != 5)
        REQUIRE_ALTRI_GIOCHI();
    cl_archivio *a = archivioDelCaso();
    ASSERT_TRUE(a);
    // The bands show every draw, active or not.
    ArchiviReali::impostaRicerca(*a, 0, 0, 3);
    const int ne = a->getNE();
    const int c = ne + (k.extra ? a->getNB() + a->getNX() : 0);
    int segniVisti = 0;
    for (int i = 1; i <= a->NumeroEstrazioni; ++i)
        for (int ruota = 1; ruota <= (k.gioco == 0 ? 11 : 1); ++ruota) {
            const Banda b = banda(*a, k.gioco, ruota, k.extra, i);
            if (k.gioco == 0) {
                const bool fatta = a->getEstratto(i, ruota, 1) > 0;
                ASSERT_EQ(b.nonEffettuata, !fatta);
                ASSERT_EQ(b.elenco.size(), 5u);
                ASSERT_EQ(b.segni.size(), fatta ? 5u : 0u);
                for (int p = 1; p <= 5; ++p) {
                    const int n = a->getEstratto(i, ruota, p);
                    ASSERT_EQ(b.elenco[std::size_t(p - 1)].numero, n);
                    if (fatta) {
                        ASSERT_EQ(b.segni[std::size_t(p - 1)].numero, n);
                        ASSERT_EQ(b.segni[std::size_t(p - 1)].colore, coloreAtteso(0, 5, p, n, false)) << n;
                    }
                }
                segniVisti += int(b.segni.size());
                continue;
            }
            ASSERT_EQ(int(b.elenco.size()), c) << i;
            std::size_t s = 0;
            for (int p = 1; p <= c; ++p) {
                const int n = a->getEstratto(i, p);
                ASSERT_EQ(b.elenco[std::size_t(p - 1)].numero, n);
                ASSERT_EQ(b.elenco[std::size_t(p - 1)].colore, coloreAtteso(k.gioco, ne, p, n, true));
                if (n < 1)
                    continue;
                ASSERT_LT(s, b.segni.size());
                ASSERT_EQ(b.segni[s].numero, n);
                ASSERT_EQ(b.segni[s++].colore, coloreAtteso(k.gioco, ne, p, n, false)) << i << " " << p;
            }
            ASSERT_EQ(s, b.segni.size());
            segniVisti += int(s);
        }
    EXPECT_GT(segniVisti, a->NumeroEstrazioni);
}

INSTANTIATE_TEST_SUITE_P(Giochi, BandeReali,
                         ::testing::Values(Caso{"Lotto", 0, false, true}, Caso{"SuperEnalotto", 1, false},
                                           Caso{"SuperEnalottoExtra", 1, true}, Caso{"DieciLottoExtra", 2, true},
                                           Caso{"SiVinceTutto", 3, false}, Caso{"VinciCasa", 4, false},
                                           Caso{"EuroJackpotExtra", 5, true}, Caso{"WinForLifeExtra", 6, true},
                                           Caso{"MillionDay", 7, false}),
                         [](const auto &i) { return std::string(i.param.nome); });

class SpazioLotto : public ArchiviReali::ProvaDueGiochi
{
};

TEST_F(SpazioLotto, CasiDelleBandeEITesti)
{
    const cl_archivio &a = *s->lotto;
    const int ultima = a.NumeroEstrazioni;
    // The Nazionale before it existed.
    const Banda vuota = banda(a, 0, 11, false, 1);
    EXPECT_TRUE(vuota.nonEffettuata);
    for (const Segno &x : vuota.elenco)
        EXPECT_EQ(x.numero, 0);
    EXPECT_EQ(banda(a, 0, 1, false, ultima).data, QLatin1Char(' ') + a.StrData(ultima));
    // The hover text of the last draw on Bari.
    QString atteso = a.DataLunga(ultima) + QStringLiteral("    Estratti:  ");
    for (int p = 1; p <= 5; ++p)
        atteso += QStringLiteral("%1    ").arg(a.getEstratto(ultima, 1, p), 2, 10, QLatin1Char('0'));
    EXPECT_EQ(testoPassaggio(a, 0, 1, ultima), atteso);
    // The SuperEnalotto lists its Jolly and SuperStar in brackets, ticked or not.
    const cl_archivio &sup = *s->superena;
    const QString t = testoPassaggio(sup, 1, 1, sup.NumeroEstrazioni);
    EXPECT_EQ(t.count(QLatin1Char('[')), 2);
    EXPECT_TRUE(t.endsWith(QStringLiteral("]    ")));
    EXPECT_EQ(didascaliaExtra(sup, 1), QStringLiteral("Jolly/SuperStar"));
    EXPECT_TRUE(didascaliaExtra(a, 0).isEmpty());
    EXPECT_EQ(titolo(0, 1), QStringLiteral("Ruota di Bari"));
    EXPECT_EQ(titolo(0, 11), QStringLiteral("Ruota Nazionale"));
    EXPECT_EQ(titolo(1, 1), Principale::NomeGioco(1));
    EXPECT_EQ(didascalia(0, 6), QStringLiteral("Spaziometria - ") + Principale::NomeGioco(0) + QStringLiteral(" - Napoli"));
}

TEST_F(SpazioLotto, DieciLottoEdEuroJackpotConGliExtra)
{
    REQUIRE_ALTRI_GIOCHI();
    const cl_archivio &dieci = *ArchiviReali::archivioGioco(2);
    const Banda b = banda(dieci, 2, 1, true, dieci.NumeroEstrazioni);
    ASSERT_EQ(b.segni.size(), 22u);
    ASSERT_EQ(b.elenco.size(), 22u);
    EXPECT_EQ(b.elenco[21].colore, Colore::Rosso);
    EXPECT_EQ(b.elenco[19].colore, Colore::Nero);
    EXPECT_DOUBLE_EQ(geometria(90).x1 + kPassoElenco * 22, 10550 + 5720);
    const cl_archivio &euro = *s->euro;
    const Banda e = banda(euro, 5, 1, true, euro.NumeroEstrazioni);
    ASSERT_EQ(e.segni.size(), 7u);
    for (std::size_t k = 5; k < 7; ++k) {
        EXPECT_EQ(e.segni[k].colore, Colore::Rosso);
        EXPECT_LE(e.segni[k].numero, 12);
        EXPECT_EQ(e.elenco[k].colore, Colore::Rosso);
    }
    EXPECT_EQ(didascaliaExtra(euro, 5), QStringLiteral("Euronumeri"));
}

} // namespace spaziometria_test

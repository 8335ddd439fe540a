// Recent delays against a plain reference written here: each item's own backward walk from
// the range's last draw to draw 1, as the window reads it (a draw counts when active and, on
// the Lotto, a selected wheel was drawn; a hit is a selected wheel, or the game's numbers,
// holding enough of the item), on the real archives of every kind of game.
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/ritardirecenti.h>

#include <gtest/gtest.h>

#include <set>

namespace ritardirecenti_test {

using namespace RitardiRecenti;

struct Caso
{
    const char *nome;
    bool lotto;
    Modo modo;
    int valori;
    bool attuale;
    int capogioco = 0;
    int ini = 0, fin = 0; // 0: the whole archive
    int filtro = 0;       // draws whose index is a multiple of it are inactive
    bool jolly = false;
    int gioco = 1;
};

const std::set<int> kNumeri{1, 7, 13, 19, 20, 34, 45, 58, 63, 77, 90};
const std::set<int> kRuote{1, 6, 11};

void prepara(cl_archivio &a, const Caso &k)
{
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, kNumeri.count(n) > 0);
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, kRuote.count(w) > 0);
}

int colpi(const cl_archivio &a, int e, int ruota, int posizioni, int x, int y)
{
    int h = 0;
    for (int p = 1; p <= posizioni; ++p) {
        const int v = ruota ? a.getEstratto(e, ruota, p) : a.getEstratto(e, p);
        h += v != 0 && (v == x || v == y);
    }
    return h;
}

// The item's delay list 1..k+1 (here 0..k), by its own walk.
std::vector<std::int32_t> attesa(const cl_archivio &a, const Caso &k, int x, int y, int colonne)
{
    const int t = k.modo == Modo::CoppieAmbo ? 2 : 1;
    std::vector<std::int32_t> l(std::size_t(colonne + 1), -1);
    int f = 0, d = 0;
    int e = a.finric;
    for (; e >= 1 && f < colonne + 1; --e) {
        if (!a.getEstrProc(e))
            continue;
        bool conta = false, uscita = false;
        if (a.gioco() == 0) {
            for (int w = 1; w <= 11 && !uscita; ++w) {
                if (!a.getRuotaSel(w))
                    continue;
                conta = conta || a.getEstratto(e, w, 1) > 0;
                uscita = colpi(a, e, w, 5, x, y) >= t;
            }
        } else {
            conta = true;
            uscita = colpi(a, e, 0, a.getNE() + (k.jolly ? a.getNB() : 0), x, y) >= t;
        }
        if (uscita) {
            l[std::size_t(f++)] = d;
            d = 0;
        } else if (conta) {
            ++d;
        }
    }
    if (f < colonne + 1)
        l[std::size_t(f)] = d;
    return l;
}

class RitardiRecentiReali : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(RitardiRecentiReali, OgniVoceComeLaSuaCamminataAllIndietro)
{
    const Caso &k = GetParam();
    cl_archivio *a = archivioDelCaso();
    if (!a)
        GTEST_SKIP() << "archivio reale del gioco " << k.gioco << " assente";
    prepara(*a, k);
    Opzioni o;
    o.modo = k.modo;
    o.valori = k.valori;
    o.sommaAttuale = k.attuale;
    o.capogioco = k.capogioco;
    o.jolly = k.jolly;
    const Risultato r = Calcola(*a, o);
    const int colonne = k.valori - (k.attuale ? 1 : 0);
    ASSERT_EQ(r.k, colonne);
    // The items in order: selected numbers, or pairs of them (with the head number).
    std::vector<std::pair<int, int>> voci;
    for (int x = 1; x <= a->getNN(); ++x)
        for (int y = (k.modo == Modo::Numeri ? 0 : x + 1); y <= (k.modo == Modo::Numeri ? 0 : a->getNN()); ++y) {
            if (!a->getNumero(x) || (y && !a->getNumero(y)))
                continue;
            if (y && k.capogioco && k.capogioco != x && k.capogioco != y)
                continue;
            voci.emplace_back(x, y);
        }
    ASSERT_EQ(r.righe.size(), voci.size());
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Riga &riga = r.righe[i];
        ASSERT_EQ(riga.a, voci[i].first);
        ASSERT_EQ(riga.b, voci[i].second);
        const std::vector<std::int32_t> l = attesa(*a, k, riga.a, riga.b, colonne);
        ASSERT_EQ(riga.lista, l) << riga.a << "." << riga.b;
        // The sum and spread over the closed delays, and the current one when it is summed.
        int somma = 0, massimo = -1, minimo = 1 << 30;
        for (int j = 0; j <= colonne; ++j) {
            if (l[std::size_t(j)] < 0 || (j == 0 && !k.attuale))
                continue;
            somma += l[std::size_t(j)];
            massimo = std::max(massimo, l[std::size_t(j)]);
            minimo = std::min(minimo, l[std::size_t(j)]);
        }
        EXPECT_EQ(riga.somma, somma);
        const QStringList t = Testi(riga, colonne);
        ASSERT_EQ(t.size(), colonne + 4);
        EXPECT_EQ(t.last(), massimo < 0 ? QStringLiteral("-") : QString::number(massimo - minimo));
        EXPECT_EQ(t[colonne + 1], QString::number(l[0]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Archivi, RitardiRecentiReali,
    ::testing::Values(Caso{"LottoNumeri", true, Modo::Numeri, 10, false},
                      Caso{"LottoNumeriTrentaConAttuale", true, Modo::Numeri, 30, true, 0, 2000, 6000, 7},
                      Caso{"LottoCoppieAmbata", true, Modo::CoppieAmbata, 30, false, 0, 0, 0, 5},
                      Caso{"LottoCoppieAmbataCapogioco", true, Modo::CoppieAmbata, 12, true, 45},
                      Caso{"LottoCoppieAmbo", true, Modo::CoppieAmbo, 30, false, 0, 100, 7000, 3},
                      Caso{"LottoUnValoreConAttuale", true, Modo::Numeri, 1, true},
                      Caso{"SuperEnalottoSenzaJolly", false, Modo::Numeri, 20, false},
                      Caso{"SuperEnalottoJolly", false, Modo::Numeri, 20, false, 0, 0, 0, 0, true},
                      Caso{"SuperEnalottoCoppieAmbo", false, Modo::CoppieAmbo, 5, true, 0, 0, 0, 4, true},
                      Caso{"DiecieLotto", false, Modo::CoppieAmbo, 8, false, 0, 0, 0, 0, false, 2},
                      Caso{"MillionDay", false, Modo::CoppieAmbata, 15, true, 0, 0, 0, 0, false, 7},
                      Caso{"WinForLife", false, Modo::Numeri, 30, false, 0, 0, 5000, 9, false, 6},
                      Caso{"VinciCasa", false, Modo::Numeri, 30, false, 0, 0, 0, 0, false, 4}),
    [](const auto &i) { return std::string(i.param.nome); });

// A head number that is not selected, or a single selected number, gives no pair at all; a
// number never drawn has every counted draw as current delay, no closed delay and "-" as
// spread.
TEST(RitardiRecenti, CoppieVuoteENumeroMaiUscito)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a);
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, n == 5 || n == 6);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w == 11);
    Opzioni o;
    o.modo = Modo::CoppieAmbata;
    o.capogioco = 7;
    EXPECT_TRUE(Calcola(a, o).righe.empty());
    a.setNumero(6, false);
    EXPECT_TRUE(Calcola(a, o).righe.empty());
    // The Nazionale alone, range ending before it was first drawn: no hit, nothing counted.
    o.modo = Modo::Numeri;
    a.finric = 100;
    const Risultato r = Calcola(a, o);
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0].lista[0], 0);
    EXPECT_EQ(Testi(r.righe[0], r.k).last(), QStringLiteral("-"));
    ArchiviReali::ripristinaSelezioni(a);
}

} // namespace ritardirecenti_test

// Cold numbers and pairs against a plain reference written here: each item's hit draws are
// listed walking forward, its delays are the counted draws between them, and the run is
// read off that list; plus the worked example and the edge cases on small archives.
#include "engine/stats/search/lottopiccolo.h"
#include "engine/stats/tables/provereali.h"

#include <stats/delays/numerifreddi.h>

#include <core/nomi.h>

#include <QLocale>

#include <gtest/gtest.h>

#include <set>

namespace numerifreddi_test {

using namespace NumeriFreddi;

struct Caso
{
    const char *nome;
    bool lotto;
    Tipo tipo;
    bool separate;
    bool attuale;
    int minimo;
    int ini = 0, fin = 0; // 0: the whole archive
    int filtro = 0;       // draws whose index is a multiple of it are inactive
    bool jolly = false;
    int gioco = 1;        // the game, when not the Lotto
};

const std::set<int> kNumeri{1, 7, 13, 19, 34, 45, 58, 63, 77, 90};
const std::set<int> kRuote{1, 4, 11};

void prepara(cl_archivio &a, const Caso &k)
{
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, kNumeri.count(n) > 0);
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, kRuote.count(w) > 0);
}

// The numbers one scope holds in draw e: a Lotto wheel's five, or the searched positions.
std::vector<int> numeriDi(const cl_archivio &a, int e, int ruota, int posizioni)
{
    std::vector<int> v;
    for (int p = 1; p <= posizioni; ++p)
        v.push_back(ruota ? a.getEstratto(e, ruota, p) : a.getEstratto(e, p));
    return v;
}

int quanti(const std::vector<int> &v, int x, int y)
{
    int h = 0;
    for (int n : v)
        h += (n == x) + (y > 0 && n == y);
    return h;
}

Freddo atteso(const cl_archivio &a, const Caso &k, int x, int y, const std::vector<int> &ruote, bool *ok)
{
    const bool lotto = a.gioco() == 0;
    const int pos = lotto ? 5 : a.getNE() + (k.jolly ? a.getNB() : 0);
    const int serve = k.tipo == Tipo::CoppieAmbo ? 2 : 1;
    // The lowest draw looked at: joint numbers stop at an inactive draw not after iniric.
    int basso = 1;
    bool chiusoInBasso = true;
    if (k.tipo == Tipo::Estratti && !(lotto && k.separate))
        for (int e = std::min(a.iniric, a.finric); e >= 1; --e)
            if (!a.getEstrProc(e)) {
                basso = e + 1;
                chiusoInBasso = false;
                break;
            }
    chiusoInBasso = chiusoInBasso && a.getEstrProc(1);
    // Forward: the hit draws and, for each, the counted non-hit draws since the one before.
    std::vector<int> segmenti; // counted non-hit draws before each hit, then after the last
    int c = 0;
    bool primo = true;
    bool primoColpoInUno = false;
    for (int e = basso; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        bool colpo = false, contata = false;
        for (int w : ruote) {
            const std::vector<int> v = numeriDi(a, e, w, pos);
            colpo = colpo || quanti(v, x, y) >= serve;
            contata = contata || v[0] != 0;
        }
        if (colpo) {
            if (primo && e == 1)
                primoColpoInUno = true;
            segmenti.push_back(c);
            c = 0;
            primo = false;
        } else if (contata) {
            ++c;
        }
    }
    segmenti.push_back(c);
    // Newest first. The segment before the first hit is a delay only when the walk reaches
    // an active draw 1 that was not itself a hit; the delay recorded at draw 1 always closes.
    std::vector<int> r(segmenti.rbegin(), segmenti.rend());
    bool ultimoInUno = chiusoInBasso;
    if (!chiusoInBasso || primoColpoInUno) {
        r.pop_back();
        ultimoInUno = primoColpoInUno;
    }
    Freddo f;
    f.a = x;
    f.b = y;
    std::vector<int> elenco;
    int n = 0, s = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        elenco.push_back(r[i]);
        const bool inUno = ultimoInUno && i + 1 == r.size();
        const bool nelGiro = r[i] >= k.minimo && !inUno;
        if (i == 0 && !k.attuale)
            continue;
        if (!nelGiro)
            break;
        ++n;
        s += r[i];
    }
    f.cicli = n;
    f.somma = s;
    for (std::size_t i = elenco.size(); i-- > 0;)
        f.ultimi += i == 0 ? QStringLiteral("(%1)").arg(elenco[i]) : QStringLiteral("%1, ").arg(elenco[i]);
    for (int e = a.finric + 1; e <= a.NumeroEstrazioni && f.esito == 0; ++e)
        for (int w : ruote)
            if (quanti(numeriDi(a, e, w, lotto ? 5 : a.getNE()), x, y) >= (y > 0 ? 2 : 1))
                f.esito = e - a.finric;
    *ok = n > 0;
    return f;
}

std::vector<Freddo> riferimento(const cl_archivio &a, const Caso &k)
{
    const bool lotto = a.gioco() == 0;
    const std::vector<int> unite = lotto ? std::vector<int>(kRuote.begin(), kRuote.end()) : std::vector<int>{0};
    std::vector<Freddo> v;
    const auto aggiungi = [&](int x, int y, int ruota) {
        bool ok = false;
        Freddo f = atteso(a, k, x, y, ruota ? std::vector<int>{ruota} : unite, &ok);
        f.ruota = ruota;
        if (ok)
            v.push_back(f);
    };
    const bool separate = lotto && k.separate;
    for (int x : kNumeri) {
        if (x > a.getNN())
            continue;
        if (k.tipo == Tipo::Estratti) {
            if (!separate)
                aggiungi(x, 0, 0);
            for (int w : kRuote)
                if (separate)
                    aggiungi(x, 0, w);
            continue;
        }
        for (int y : kNumeri) {
            if (y <= x || y > a.getNN())
                continue;
            if (!separate)
                aggiungi(x, y, 0);
            for (int w : kRuote)
                if (separate)
                    aggiungi(x, y, w);
        }
    }
    return v;
}

using NumeriFreddiReali = ArchiviReali::ProvaReale<Caso>;

TEST_P(NumeriFreddiReali, AgreesWithThePlainReference)
{
    const Caso &k = GetParam();
    cl_archivio *g = archivioDelCaso();
    if (g == nullptr)
        FAIL() << "real archive of game " << k.gioco << " missing (the build unpacks data/estrazioni)";
    cl_archivio &a = *g;
    prepara(a, k);
    Opzioni o;
    o.tipo = k.tipo;
    o.minimo = k.minimo;
    o.attuale = k.attuale;
    o.jolly = k.jolly;
    o.separate = k.separate;
    const Risultato r = Calcola(a, o);
    const std::vector<Freddo> atteso = riferimento(a, k);
    ASSERT_FALSE(r.interrotto);
    ASSERT_FALSE(atteso.empty()) << "the case should give rows";
    ASSERT_EQ(r.freddi.size(), atteso.size());
    for (std::size_t i = 0; i < atteso.size(); ++i) {
        const Freddo &x = r.freddi[i], &y = atteso[i];
        SCOPED_TRACE(testing::Message() << i << ": " << y.a << "." << y.b << " w" << y.ruota);
        EXPECT_EQ(std::tie(x.a, x.b, x.ruota, x.cicli, x.somma, x.esito),
                  std::tie(y.a, y.b, y.ruota, y.cicli, y.somma, y.esito));
        EXPECT_EQ(x.ultimi, y.ultimi);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Archivi, NumeriFreddiReali,
    ::testing::Values(
        Caso{"LottoNumeriSeparate", true, Tipo::Estratti, true, false, 18},
        Caso{"LottoNumeriSeparateAttuale", true, Tipo::Estratti, true, true, 10},
        Caso{"LottoNumeriUnite", true, Tipo::Estratti, false, false, 4},
        Caso{"LottoNumeriUniteFiltrate", true, Tipo::Estratti, false, true, 3, 3000, 6500, 7},
        Caso{"LottoNumeriUniteFiltroDopoInizio", true, Tipo::Estratti, false, false, 3, 6, 6500, 5},
        Caso{"LottoAmbataSeparate", true, Tipo::CoppieAmbata, true, false, 9},
        Caso{"LottoAmbataUniteFiltrate", true, Tipo::CoppieAmbata, false, true, 2, 2000, 6000, 7},
        Caso{"LottoAmboSeparate", true, Tipo::CoppieAmbo, true, false, 400},
        Caso{"LottoAmboSeparateFiltrate", true, Tipo::CoppieAmbo, true, true, 150, 1000, 5000, 4},
        Caso{"LottoAmboUnite", true, Tipo::CoppieAmbo, false, false, 100},
        Caso{"SuperEnaNumeri", false, Tipo::Estratti, false, false, 8},
        Caso{"SuperEnaNumeriJollyFiltrate", false, Tipo::Estratti, false, true, 6, 500, 3000, 3, true},
        Caso{"SuperEnaAmbata", false, Tipo::CoppieAmbata, false, false, 5},
        Caso{"SuperEnaAmboJolly", false, Tipo::CoppieAmbo, false, false, 60, 0, 0, 0, true},
        Caso{"SuperEnaAmboFiltrate", false, Tipo::CoppieAmbo, false, true, 40, 300, 2500, 6},
        Caso{"DieciELottoNumeri", false, Tipo::Estratti, false, false, 3, 5000, 7300, 6, false, 2},
        Caso{"DieciELottoNumeriDal1939", false, Tipo::Estratti, false, false, 0, 0, 400, 0, false, 2},
        Caso{"SiVinceTuttoAmbata", false, Tipo::CoppieAmbata, false, false, 3, 40, 520, 5, false, 3},
        Caso{"VinciCasaNumeriFiltrati", false, Tipo::Estratti, false, true, 2, 700, 3300, 4, false, 4},
        Caso{"EuroJackpotAmbo", false, Tipo::CoppieAmbo, false, false, 20, 100, 950, 3, false, 5},
        Caso{"WinForLifeNumeri", false, Tipo::Estratti, false, false, 1, 400, 5800, 9, true, 6},
        Caso{"MillionDayAmbata", false, Tipo::CoppieAmbata, false, true, 4, 1000, 4300, 7, false, 7}),
    [](const auto &i) { return std::string(i.param.nome); });

// The worked example and the edge cases on Bari of a small archive (number 1).
class NumeriFreddiPiccolo : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    static std::vector<Freddo> calcola(cl_archivio &a, int minimo, bool attuale)
    {
        for (int n = 1; n <= 90; ++n)
            a.setNumero(n, n == 1);
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, w == 1);
        Opzioni o;
        o.minimo = minimo;
        o.attuale = attuale;
        return Calcola(a, o).freddi;
    }
    TempDataFolder cartella;
};

TEST_F(NumeriFreddiPiccolo, RunsReadFromOldestToCurrent)
{
    struct Riga
    {
        std::vector<int> chiusi;
        int aperto, minimo;
        bool attuale;
        int cicli;          // 0: no row
        const char *ultimi;
        const char *media;
    };
    const Riga casi[] = {
        {{10, 3, 25, 20}, 5, 18, false, 2, "3, 25, 20, (5)", "22,5"},   // the worked example
        {{10, 3, 25, 20}, 5, 18, true, 0, "", ""},                       // current shorter than M
        {{10, 3, 25, 20}, 19, 18, true, 3, "3, 25, 20, (19)", "21,3"},
        {{10, 3, 25, 20}, 0, 18, false, 2, "3, 25, 20, (0)", "22,5"},    // current 0 still shown
        {{30, 0, 25, 20}, 5, 18, false, 2, "0, 25, 20, (5)", "22,5"},    // consecutive hits: 0 closes
        {{30, 40}, 2, 18, false, 1, "30, 40, (2)", "40,0"},              // the delay back to draw 1 closes
        {{}, 40, 1, false, 0, "", ""},                                   // never out: no row
    };
    for (const Riga &c : casi) {
        SCOPED_TRACE(c.ultimi);
        auto a = LottoPiccolo::conRitardi(c.chiusi, c.aperto);
        ASSERT_TRUE(a);
        const std::vector<Freddo> r = calcola(*a, c.minimo, c.attuale);
        if (c.cicli == 0) {
            EXPECT_TRUE(r.empty());
            continue;
        }
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].cicli, c.cicli);
        EXPECT_EQ(r[0].ultimi, QString::fromUtf8(c.ultimi));
        const NumeriFreddi::Riga t = TestiRiga(r[0], *a, true);
        EXPECT_EQ(t[0], QStringLiteral("1"));
        EXPECT_EQ(t[1], Principale::SiglaRuota(1));
        EXPECT_EQ(t[4], QString::fromUtf8(c.media));
        EXPECT_EQ(t[5], QStringLiteral("in attesa"));
    }
}

TEST_F(NumeriFreddiPiccolo, OutcomeOfAPairWaitsForBothNumbers)
{
    // Bari: 1 and 2 both in draws 1, 5 and 9; after the range's end (draw 9) only 1, then 1 and 2.
    std::vector<LottoPiccolo::Estrazione> e(12, {{10, 11, 12, 13, 14}, {}});
    for (int i : {0, 4, 8})
        e[std::size_t(i)].bari = {1, 2, 12, 13, 14};
    e[9].bari = {1, 11, 12, 13, 14};
    e[11].bari = {2, 1, 12, 13, 14};
    auto a = LottoPiccolo::archivio(e);
    ASSERT_TRUE(a);
    a->finric = 9;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 2);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    Opzioni o;
    o.tipo = Tipo::CoppieAmbata;
    o.minimo = 3;
    const std::vector<Freddo> r = Calcola(*a, o).freddi;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ultimi, QStringLiteral("3, 3, (0)"));
    EXPECT_EQ(r[0].cicli, 1);
    EXPECT_EQ(r[0].esito, 3);
    EXPECT_EQ(TestiRiga(r[0], *a, true)[0], QStringLiteral("01.02"));
    EXPECT_EQ(TestiRiga(r[0], *a, true)[5], QStringLiteral("3 \u00B0"));
}

TEST_F(NumeriFreddiPiccolo, EscStopsTheRun)
{
    auto a = LottoPiccolo::conRitardi({30, 40}, 2);
    ASSERT_TRUE(a);
    struct Esc : Progress
    {
        void msgShow(const QString &) override {}
        bool doPercent(double, double, double) override { return true; }
        void msgHide() override {}
    } esc;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 2);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    Opzioni o;
    for (bool sep : {true, false})
        for (Tipo t : {Tipo::Estratti, Tipo::CoppieAmbata}) {
            o.separate = sep;
            o.tipo = t;
            EXPECT_TRUE(Calcola(*a, o, esc).interrotto);
        }
}

} // namespace numerifreddi_test

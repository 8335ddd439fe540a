// The ranking of delays and presences against a plain enumeration written here: every
// formation of a small number set is valued from walks over the draws of each of its
// numbers, pairs or triples, and the ranking must hold the best values, each row's value
// being the formation's own, in order. Then the wheels texts, the consecutive groups and the
// refusals.
#include "engine/stats/tables/provereali.h"

#include <stats/delays/classificaritardi.h>

#include <core/nomi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace classificaritardi_test {

using namespace ClassificaRitardi;

const std::vector<int> kNumeri{2, 9, 17, 23, 31, 40, 48, 56, 64, 71, 83, 90};

// The selected numbers of a game: kNumeri folded into 1..getNN, in order without repeats.
std::vector<int> numeriDi(const cl_archivio &a)
{
    std::set<int> v;
    for (int n : kNumeri)
        v.insert((n - 1) % a.getNN() + 1);
    return {v.begin(), v.end()};
}

struct Caso
{
    const char *nome;
    bool lotto;
    int sorte;
    bool presenze;
    bool massimi;
    int lunghezza;
    ModoRuote modo = ModoRuote::Unite;
    std::set<int> ruote{1, 4, 11};
    int nRuote = 2;
    bool consecutive = false;
    bool zero = false;
    bool complete = false;
    bool filtrato = false; // a sub-range with every third draw inactive
    std::vector<int> vincolati{};
    int posizioni = 15;
    bool jolly = false;
    int gioco = 1; // the game, when not the Lotto
};

// The archive of a case: the Lotto, the SuperEnalotto or one of the other games (null when its
// real archive is absent).
void prepara(cl_archivio &a, const Caso &k)
{
    ArchiviReali::impostaRicerca(a, k.filtrato ? a.NumeroEstrazioni / 3 : 0, k.filtrato ? a.NumeroEstrazioni - 400 : 0,
                                 k.filtrato ? 3 : 0);
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, std::count(kNumeri.begin(), kNumeri.end(), n) > 0);
    for (int n : numeriDi(a))
        a.setNumero(n, true);
    for (int w = 1; w <= 11 && k.lotto; ++w)
        a.setRuotaSel(w, k.ruote.count(w) > 0);
    a.resettaAmbiTerni();
}

void ripristina(cl_archivio &a)
{
    ArchiviReali::ripristinaSelezioni(a);
    a.resettaAmbiTerni();
}

// The numbers of draw e on wheel w (Lotto) or at the searched positions; empty when the
// wheel (draw) holds no numbers.
std::vector<int> numeri(const cl_archivio &a, int e, int w, int posizioni)
{
    std::vector<int> v;
    for (int p = 1; p <= posizioni; ++p) {
        const int n = w ? a.getEstratto(e, w, p) : a.getEstratto(e, p);
        if (p == 1 && n == 0)
            return {};
        v.push_back(n);
    }
    return v;
}

bool contiene(const std::vector<int> &estratti, const std::vector<int> &parte)
{
    return std::all_of(parte.begin(), parte.end(),
                       [&](int x) { return std::count(estratti.begin(), estratti.end(), x) > 0; });
}

// Delay and presences of one sub-combination.
struct Misura
{
    long long rit = 0;
    long long fre = 0;
};

// A sub-combination on a set of wheels. Counted draws: active draws of the range in which a
// wheel of the set holds numbers; united sets of pairs and triples skip, with the option, a
// draw in which one of their wheels holds none. Lotto ambata on several wheels: the smallest
// of the per-wheel delays.
Misura misura(const cl_archivio &a, const Caso &k, const std::vector<int> &parte, const std::vector<int> &ruote,
              bool zero)
{
    const bool lotto = a.gioco() == 0;
    if (lotto && ruote.size() > 1 && parte.size() == 1) {
        Misura m{a.NumeroEstrazioni, 0};
        for (int w : ruote) {
            const Misura x = misura(a, k, parte, {w}, false);
            m.rit = std::min(m.rit, x.rit);
            m.fre += x.fre;
        }
        if (zero && m.fre == 0)
            m.rit = 0;
        return m;
    }
    const int pos = lotto ? 5 : a.getNE() + (k.jolly ? a.getNB() : 0);
    Misura m;
    long long contate = 0, ultima = -1;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        int estratte = 0, colpi = 0;
        for (int w : ruote) {
            const std::vector<int> v = numeri(a, e, lotto ? w : 0, pos);
            if (v.empty())
                continue;
            ++estratte;
            colpi += contiene(v, parte) ? 1 : 0;
        }
        if (estratte == 0 || (lotto && k.complete && parte.size() > 1 && estratte < int(ruote.size())))
            continue;
        ++contate;
        m.fre += colpi;
        if (colpi)
            ultima = contate;
    }
    m.rit = ultima < 0 ? (zero ? 0 : contate) : contate - ultima;
    return m;
}

std::vector<std::vector<int>> parti(const std::vector<int> &f, int s)
{
    std::vector<std::vector<int>> out;
    const int n = int(f.size());
    for (int i = 0; i < n; ++i) {
        if (s == 1) {
            out.push_back({f[i]});
            continue;
        }
        for (int j = i + 1; j < n; ++j) {
            if (s == 2) {
                out.push_back({f[i], f[j]});
                continue;
            }
            for (int h = j + 1; h < n; ++h)
                out.push_back({f[i], f[j], f[h]});
        }
    }
    return out;
}

QString testo(const std::vector<int> &f)
{
    QStringList l;
    for (int x : f)
        l << QString::number(x).rightJustified(2, QLatin1Char('0'));
    return l.join(QLatin1Char('.'));
}

QString sigla(const std::vector<int> &ruote)
{
    std::array<bool, 12> r{};
    for (int w : ruote)
        r[std::size_t(w)] = true;
    return SiglaRuote(r);
}

// Every formation of the selected numbers on every searched set of wheels, with its value.
std::map<std::pair<QString, QString>, long long> riferimento(const cl_archivio &a, const Caso &k)
{
    const bool lotto = a.gioco() == 0;
    std::vector<std::vector<int>> insiemi;
    if (!lotto) {
        insiemi.push_back({0});
    } else if (k.modo == ModoRuote::Singole) {
        for (int w : k.ruote)
            insiemi.push_back({w});
    } else if (k.modo == ModoRuote::Unite) {
        insiemi.push_back(std::vector<int>(k.ruote.begin(), k.ruote.end()));
    } else {
        const std::vector<int> r(k.ruote.begin(), k.ruote.end());
        std::vector<bool> scelta(r.size(), false);
        std::fill(scelta.begin(), scelta.begin() + k.nRuote, true);
        do {
            std::vector<int> g;
            for (std::size_t i = 0; i < r.size(); ++i)
                if (scelta[i])
                    g.push_back(r[i]);
            bool consecutivo = true;
            for (std::size_t i = 1; i < g.size(); ++i)
                consecutivo = consecutivo && g[i] == g[i - 1] + 1;
            if (!k.consecutive || consecutivo)
                insiemi.push_back(g);
        } while (std::prev_permutation(scelta.begin(), scelta.end()));
    }
    std::map<std::pair<QString, QString>, long long> valori;
    const std::vector<int> numeri = numeriDi(a);
    const int n = int(numeri.size());
    for (const std::vector<int> &ruote : insiemi) {
        std::map<std::vector<int>, Misura> cache;
        for (const auto &p : parti(numeri, k.sorte))
            cache[p] = misura(a, k, p, ruote, k.zero);
        std::vector<bool> scelta(std::size_t(n), false);
        std::fill(scelta.begin(), scelta.begin() + k.lunghezza, true);
        do {
            std::vector<int> f;
            for (int i = 0; i < n; ++i)
                if (scelta[std::size_t(i)])
                    f.push_back(numeri[std::size_t(i)]);
            if (!contiene(f, k.vincolati))
                continue;
            long long v = k.presenze ? 0 : (1LL << 40);
            for (const auto &p : parti(f, k.sorte))
                v = k.presenze ? v + cache[p].fre : std::min(v, cache[p].rit);
            const QString s = lotto ? sigla(ruote) : Principale::SiglaGioco(a.gioco());
            valori[{s, testo(f)}] = v;
        } while (std::prev_permutation(scelta.begin(), scelta.end()));
    }
    return valori;
}

Opzioni opzioni(const Caso &k)
{
    Opzioni o;
    o.sorte = k.sorte;
    o.presenze = k.presenze;
    o.massimi = k.massimi;
    o.lunghezza = k.lunghezza;
    o.posizioni = k.posizioni;
    o.modo = k.modo;
    o.nRuote = k.nRuote;
    o.consecutive = k.consecutive;
    o.zeroMaiSortite = k.zero;
    o.uniteComplete = k.complete;
    o.vincolati = k.vincolati;
    o.jolly = k.jolly;
    return o;
}

using ClassificaReale = ArchiviReali::ProvaReale<Caso, ripristina>;

TEST_P(ClassificaReale, HoldsTheBestFormationsWithTheirOwnValuesInOrder)
{
    const Caso &k = GetParam();
    cl_archivio *g = archivioDelCaso();
    if (g == nullptr)
        FAIL() << "real archive of game " << k.gioco << " missing (the build unpacks data/estrazioni)";
    cl_archivio &a = *g;
    prepara(a, k);
    PreparaArchivio(a, k.sorte);
    const Opzioni o = opzioni(k);
    const Risultato r = Cerca(a, o);
    const auto valori = riferimento(a, k);
    ASSERT_FALSE(r.interrotto);
    ASSERT_EQ(r.righe.size(), std::min<std::size_t>(std::size_t(k.posizioni), valori.size()));
    std::vector<long long> attesi;
    for (const auto &[chiave, v] : valori)
        attesi.push_back(v);
    std::sort(attesi.begin(), attesi.end());
    if (k.massimi)
        std::reverse(attesi.begin(), attesi.end());
    std::set<std::pair<QString, QString>> visti;
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        const Voce &v = r.righe[i];
        const auto it = valori.find({v.ruote, v.formazione});
        ASSERT_NE(it, valori.end()) << v.ruote.toStdString() << " " << v.formazione.toStdString();
        EXPECT_EQ(Chiave(v, k.presenze), it->second) << "row " << i + 1 << " " << v.formazione.toStdString();
        EXPECT_EQ(Chiave(v, k.presenze), attesi[i]) << "row " << i + 1;
        EXPECT_TRUE(visti.insert(it->first).second) << "twice: " << v.formazione.toStdString();
    }
}

const Caso kCasi[] = {
    {"LottoSingoleAmboRitardiMassimi", true, 2, false, true, 4, ModoRuote::Singole},
    {"LottoSingoleAmboRitardiMinimi", true, 2, false, false, 4, ModoRuote::Singole},
    {"LottoSingoleAmbataRitardiMinimi", true, 1, false, false, 3, ModoRuote::Singole},
    {"LottoSingoleTernoPresenzeMassimi", true, 3, true, true, 5, ModoRuote::Singole},
    {"LottoSingoleAmboPresenzeMinimiFiltrato", true, 2, true, false, 4, ModoRuote::Singole, {2, 7}, 2, false, false,
     false, true},
    {"LottoUniteAmbataRitardiMassimi", true, 1, false, true, 3},
    {"LottoUniteAmbataPresenzeMinimi", true, 1, true, false, 2},
    {"LottoUniteAmboRitardiMassimiFiltrato", true, 2, false, true, 4, ModoRuote::Unite, {1, 4, 11}, 2, false, false,
     false, true},
    {"LottoUniteAmboRitardiMinimiComplete", true, 2, false, false, 3, ModoRuote::Unite, {3, 10, 11}, 2, false, false,
     true},
    {"LottoUniteTernoRitardiMassimiZero", true, 3, false, true, 4, ModoRuote::Unite, {2, 5}, 2, false, true},
    {"LottoUniteTernoPresenzeMassimi", true, 3, true, true, 4, ModoRuote::Unite, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"LottoUniteAmboPresenzeMassimiVincolati", true, 2, true, true, 4, ModoRuote::Unite, {1, 4, 11}, 2, false, false,
     false, false, {17, 56}},
    {"LottoGruppiAmboRitardiMassimi", true, 2, false, true, 3, ModoRuote::NRuote, {1, 2, 5, 10, 11}, 2},
    {"LottoGruppiConsecutiviTernoPresenzeMinimi", true, 3, true, false, 4, ModoRuote::NRuote, {1, 2, 3, 9, 10, 11},
     3, true},
    {"LottoGruppiAmbataRitardiMinimiFiltrato", true, 1, false, false, 3, ModoRuote::NRuote, {4, 6, 7}, 2, false,
     false, false, true},
    {"SuperAmboRitardiMassimi", false, 2, false, true, 4},
    {"SuperAmboRitardiMinimiFiltrato", false, 2, false, false, 3, ModoRuote::Unite, {}, 2, false, false, false, true},
    {"SuperTernoPresenzeMassimiJolly", false, 3, true, true, 5, ModoRuote::Unite, {}, 2, false, false, false, false,
     {}, 15, true},
    {"SuperAmbataRitardiMassimiJolly", false, 1, false, true, 2, ModoRuote::Unite, {}, 2, false, false, false, false,
     {}, 15, true},
    {"SuperTernoRitardiMinimiZero", false, 3, false, false, 4, ModoRuote::Unite, {}, 2, false, true},
    {"DieciELottoAmboRitardiMassimiFiltrato", false, 2, false, true, 3, ModoRuote::Unite, {}, 2, false, false, false,
     true, {}, 15, false, 2},
    {"SiVinceTuttoTernoPresenzeMassimi", false, 3, true, true, 4, ModoRuote::Unite, {}, 2, false, false, false, true,
     {}, 15, false, 3},
    {"VinciCasaAmbataRitardiMinimi", false, 1, false, false, 2, ModoRuote::Unite, {}, 2, false, false, false, true,
     {}, 15, false, 4},
    {"EuroJackpotAmboRitardiMassimiZero", false, 2, false, true, 3, ModoRuote::Unite, {}, 2, false, true, false, true,
     {}, 15, false, 5},
    {"WinForLifeTernoRitardiMassimi", false, 3, false, true, 4, ModoRuote::Unite, {}, 2, false, false, false, true,
     {}, 15, false, 6},
    {"MillionDayAmboPresenzeMinimiVincolati", false, 2, true, false, 3, ModoRuote::Unite, {}, 2, false, false, false,
     true, {2, 17}, 15, false, 7},
    {"LottoSingoleRankingLongerThanTheFormations", true, 2, false, true, 11, ModoRuote::Singole, {1, 4}, 2, false,
     false, false, false, {}, 100},
};

INSTANTIATE_TEST_SUITE_P(Casi, ClassificaReale, ::testing::ValuesIn(kCasi),
                         [](const auto &info) { return std::string(info.param.nome); });

// The complete table: the largest and the mean current delay of each row's pairs, on the
// united wheels and on a single wheel, and the row's own delay found again.
TEST_F(ClassificaReale, CompleteTableGivesThePairsDelaysOfEachRow)
{
    for (const ModoRuote modo : {ModoRuote::Unite, ModoRuote::Singole}) {
        Caso k{"completa", true, 2, true, true, 4, modo};
        cl_archivio &a = *s->lotto;
        prepara(a, k);
        PreparaArchivio(a, 2);
        Opzioni o = opzioni(k);
        o.tabellaCompleta = true;
        o.posizioni = 6;
        const Risultato r = Cerca(a, o);
        ASSERT_EQ(r.righe.size(), 6u);
        for (const Voce &v : r.righe) {
            std::vector<int> f;
            for (const QString &x : v.formazione.split(QLatin1Char('.')))
                f.push_back(x.toInt());
            std::vector<int> ruote;
            for (int w : k.ruote)
                if (modo == ModoRuote::Unite || Principale::SiglaRuota(w) == v.ruote)
                    ruote.push_back(w);
            long long massimo = 0, somma = 0, minimo = 1LL << 40;
            for (const auto &p : parti(f, 2)) {
                const long long d = misura(a, k, p, ruote, false).rit;
                massimo = std::max(massimo, d);
                minimo = std::min(minimo, d);
                somma += d;
            }
            EXPECT_EQ(v.ritMaxComb, massimo) << v.formazione.toStdString();
            EXPECT_DOUBLE_EQ(v.ritMedioComb, double(somma) / 6.0) << v.formazione.toStdString();
            if (modo == ModoRuote::Unite) {
                EXPECT_EQ(v.ritardo, minimo) << v.formazione.toStdString();
            }
            EXPECT_FALSE(v.LastPos.isEmpty());
        }
        ripristina(a);
    }
}

TEST(ClassificaRitardi, WheelsTextsAndConsecutiveGroups)
{
    const auto ruote = [](std::initializer_list<int> l) {
        std::array<bool, 12> r{};
        for (int w : l)
            r[std::size_t(w)] = true;
        return r;
    };
    const struct
    {
        std::array<bool, 12> r;
        const char *testo;
        bool consecutivo2;
    } casi[] = {
        {ruote({1, 2, 3}), "Ba.Ca.Fi", true},
        {ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "Tu", true},
        {ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "Tu.Nz", true},
        {ruote({5, 11}), "Mi.Nz", false},
        {ruote({10, 11}), "Ve.Nz", true},
        {ruote({1, 11}), "Ba.Nz", false},
        {ruote({1, 3}), "Ba.Fi", false},
        {ruote({1, 2}), "Ba.Ca", true},
        {ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 11}), "Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Nz", true},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(SiglaRuote(c.r), QLatin1String(c.testo));
        EXPECT_EQ(Consecutivo(c.r, 2), c.consecutivo2) << c.testo;
    }
}

TEST(ClassificaRitardi, RefusesWhatCannotBeSearched)
{
    const auto o = [](int sorte, bool presenze, int l, ModoRuote m, int n, std::vector<int> v) {
        Opzioni x;
        x.sorte = sorte;
        x.presenze = presenze;
        x.lunghezza = l;
        x.modo = m;
        x.nRuote = n;
        x.vincolati = std::move(v);
        return x;
    };
    const struct
    {
        Opzioni o;
        int attivi, ruote;
        Rifiuto atteso;
    } casi[] = {
        {o(2, false, 2, ModoRuote::Unite, 2, {1, 2, 3}), 90, 11, Rifiuto::VincoliOltreLunghezza},
        {o(2, false, 6, ModoRuote::Unite, 2, {}), 5, 11, Rifiuto::AttiviInsufficienti},
        {o(2, false, 3, ModoRuote::NRuote, 4, {}), 90, 3, Rifiuto::RuoteInsufficienti},
        {o(3, false, 2, ModoRuote::Unite, 2, {}), 90, 11, Rifiuto::SorteOltreLunghezza},
        {o(3, true, 11, ModoRuote::Unite, 2, {}), 90, 11, Rifiuto::PresenzeTerno},
        {o(3, true, 10, ModoRuote::Unite, 2, {}), 90, 11, Rifiuto::Nessuno},
        {o(2, true, 11, ModoRuote::Unite, 2, {}), 90, 11, Rifiuto::Nessuno},
    };
    for (const auto &c : casi)
        EXPECT_EQ(Verifica(c.o, c.attivi, c.ruote), c.atteso);
}

} // namespace classificaritardi_test

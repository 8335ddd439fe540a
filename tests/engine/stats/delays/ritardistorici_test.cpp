// Record delays of combinations against a plain walk written here: for every combination of
// the selected numbers, its hits are found draw by draw (h of its numbers at active
// positions of one wheel), each closed delay becomes an event, and the events go through the
// list's rule (only a delay above the last entry enters, twenty at most). Then the theory
// columns and the small cases the rule is told by.
#include "engine/stats/search/lottopiccolo.h"
#include "engine/stats/tables/provereali.h"

#include <stats/delays/ritardistorici.h>

#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/principale.h>

#include <QLocale>

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>

namespace ritardistorici_test {

using namespace RitardiStorici;

struct Caso
{
    const char *nome;
    bool lotto;
    int k, h;
    bool separate = false;
    std::vector<int> numeri{3, 11, 18, 27, 36, 42, 55, 61, 70, 77, 84, 89};
    std::set<int> ruote{1, 6, 11};
    std::set<int> spente{}; // inactive positions
    bool filtrato = false;
    int gioco = 1; // the game, when not the Lotto
};

// The archive of a case: the Lotto, the SuperEnalotto or one of the other games (null when its
// real archive is absent).
void prepara(cl_archivio &a, const Caso &k)
{
    a.attivaTutte();
    a.iniric = k.filtrato ? 2000 : 1;
    a.finric = k.filtrato ? a.NumeroEstrazioni - 300 : a.NumeroEstrazioni;
    if (k.filtrato)
        for (int e = 1; e <= a.NumeroEstrazioni; ++e)
            if (e % 4 == 1)
                a.setEstrProc(e, false);
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, std::count(k.numeri.begin(), k.numeri.end(), n) > 0);
    for (int w = 1; w <= 11 && k.lotto; ++w)
        a.setRuotaSel(w, k.ruote.count(w) > 0);
}

Opzioni opzioni(const Caso &k)
{
    Opzioni o;
    o.numeri = k.k;
    o.sorte = k.h;
    o.separate = k.separate;
    o.posizioni = TuttePosizioni();
    for (int p : k.spente)
        o.posizioni[std::size_t(p)] = false;
    return o;
}

struct Evento
{
    int ritardo;
    int estrazione;
    unsigned maschera; // the combination over the selected numbers
    int ruota;         // 0 for united wheels and the other games
};

// Every closed delay of every combination, in draw order.
std::vector<Evento> eventi(const cl_archivio &a, const Caso &k)
{
    const bool lotto = a.gioco() == 0;
    const int pos = lotto ? 5 : a.getNE() + a.getNB();
    const int quanti = int(k.numeri.size());
    std::vector<unsigned> combinazioni;
    for (unsigned c = 0; c < (1u << quanti); ++c)
        if (std::popcount(c) == k.k)
            combinazioni.push_back(c);
    std::vector<int> ambiti = lotto && k.separate ? std::vector<int>(k.ruote.begin(), k.ruote.end()) : std::vector<int>{0};
    std::vector<Evento> out;
    std::map<std::pair<int, unsigned>, int> ultima; // (scope, combination) -> counter at its last hit
    std::map<int, int> contatore;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        // Selected numbers at active positions, per wheel.
        std::map<int, unsigned> estratti;
        for (int w : lotto ? std::vector<int>(k.ruote.begin(), k.ruote.end()) : std::vector<int>{0}) {
            if ((lotto ? a.getEstratto(e, w, 1) : a.getEstratto(e, 1)) == 0)
                continue;
            unsigned m = 0;
            for (int p = 1; p <= pos; ++p) {
                if (k.spente.count(p))
                    continue;
                const int n = lotto ? a.getEstratto(e, w, p) : a.getEstratto(e, p);
                for (int i = 0; i < quanti; ++i)
                    if (k.numeri[std::size_t(i)] == n)
                        m |= 1u << i;
            }
            estratti[w] = m;
        }
        if (estratti.empty())
            continue;
        for (int s : ambiti) {
            if (s != 0 && !estratti.count(s))
                continue;
            const int c = ++contatore[s];
            for (unsigned comb : combinazioni) {
                bool colpo = false;
                for (const auto &[w, m] : estratti)
                    colpo = colpo || ((s == 0 || s == w) && std::popcount(m & comb) >= k.h);
                if (!colpo)
                    continue;
                const auto chiave = std::make_pair(s, comb);
                const int l = ultima.count(chiave) ? ultima[chiave] : 0;
                out.push_back({c - l - 1, e, comb, s});
                ultima[chiave] = c;
            }
        }
    }
    return out;
}

// The list after the events, under the rule: a delay enters only above the last entry's.
std::vector<Evento> lista(const std::vector<Evento> &ev, std::vector<std::pair<int, int>> *record)
{
    std::vector<Evento> l;
    int soglia = 0, massimo = 0;
    for (const Evento &x : ev) {
        if (x.ritardo > massimo) {
            massimo = x.ritardo;
            if (!record->empty() && record->back().second == x.estrazione)
                record->pop_back();
            record->emplace_back(x.ritardo, x.estrazione);
        }
        if (x.ritardo <= soglia)
            continue;
        auto it = std::find_if(l.begin(), l.end(), [&](const Evento &y) { return y.ritardo < x.ritardo; });
        l.insert(it, x);
        if (l.size() > 20)
            l.pop_back();
        soglia = l.back().ritardo;
    }
    return l;
}

std::set<int> numeriDiTesto(const QString &t)
{
    std::set<int> s;
    for (const QString &x : t.split(QLatin1Char('.')))
        s.insert(x.toInt());
    return s;
}

using StoriciReali = ArchiviReali::ProvaReale<Caso>;

TEST_P(StoriciReali, TheListHoldsTheLongestClosedDelaysOfTheCombinations)
{
    const Caso &k = GetParam();
    cl_archivio *g = archivioDelCaso();
    if (g == nullptr)
        FAIL() << "real archive of game " << k.gioco << " missing (the build unpacks data/estrazioni)";
    cl_archivio &a = *g;
    prepara(a, k);
    const Risultato r = Calcola(a, opzioni(k));
    ASSERT_TRUE(r.completato);
    const std::vector<Evento> ev = eventi(a, k);
    std::vector<std::pair<int, int>> record;
    const std::vector<Evento> attesa = lista(ev, &record);
    ASSERT_EQ(r.classifica.size(), attesa.size());
    for (std::size_t i = 0; i < attesa.size(); ++i)
        EXPECT_EQ(r.classifica[i].ritardo, attesa[i].ritardo) << "entry " << i + 1;
    // Records made in one draw come in the order its units are examined: the draw's last
    // record is what the order cannot change.
    std::vector<std::pair<int, int>> progressione;
    for (const Record &x : r.progressione) {
        if (!progressione.empty() && progressione.back().second == x.estrazione)
            progressione.pop_back();
        progressione.emplace_back(x.ritardo, x.estrazione);
    }
    EXPECT_EQ(progressione, record);
    // Each entry is a real delay of its combination, closed at its draw, on its wheels.
    for (const Voce &v : r.classifica) {
        const std::set<int> numeri = numeriDiTesto(v.testo);
        const bool trovato = std::any_of(ev.begin(), ev.end(), [&](const Evento &x) {
            std::set<int> n;
            for (std::size_t i = 0; i < k.numeri.size(); ++i)
                if (x.maschera & (1u << i))
                    n.insert(k.numeri[i]);
            return n == numeri && x.ritardo == v.ritardo && x.estrazione == v.estrazione
                   && (x.ruota == 0 || Principale::SiglaRuota(x.ruota) == v.ruote);
        });
        EXPECT_TRUE(trovato) << v.testo.toStdString() << " " << v.ritardo;
        EXPECT_EQ(v.data, a.getData(v.estrazione));
    }
}

const Caso kCasi[] = {
    {"LottoUniteAmbo2", true, 2, 2},
    {"LottoSeparateAmbo3", true, 3, 2, true},
    {"LottoUniteAmbata2", true, 2, 1},
    {"LottoSeparateAmbata1Filtrato", true, 1, 1, true, {3, 11, 18, 27, 36, 42, 55, 61, 70, 77, 84, 89}, {2, 5, 9},
     {}, true},
    {"LottoUniteTerno4PosizioniSpente", true, 4, 3, false, {3, 11, 18, 27, 36, 42, 55, 61, 70, 77, 84, 89},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {5}},
    {"LottoSeparateTerno3", true, 3, 3, true, {5, 8, 13, 21, 34, 55, 60, 66, 72, 80}, {3, 4}},
    {"LottoUniteAmbo5Filtrato", true, 5, 2, false, {3, 11, 18, 27, 36, 42, 55, 61, 70, 77, 84, 89}, {1, 6, 11}, {},
     true},
    {"SuperAmbo3", false, 3, 2},
    {"SuperAmbataConJolly", false, 2, 1},
    {"SuperTerno4SenzaJolly", false, 4, 3, false, {1, 7, 14, 22, 29, 33, 41, 50, 58, 66, 75, 88}, {}, {7}},
    {"SuperAmbo2Filtrato", false, 2, 2, false, {3, 11, 18, 27, 36, 42, 55, 61, 70, 77, 84, 89}, {}, {}, true},
    {"DieciELottoAmbo3Filtrato", false, 3, 2, false, {3, 11, 18, 27, 36, 42, 55, 61, 70, 77, 84, 89}, {}, {}, true, 2},
    {"SiVinceTuttoAmbata2", false, 2, 1, false, {3, 11, 18, 27, 36, 42, 55, 61, 70, 77, 84, 89}, {}, {}, false, 3},
    {"VinciCasaAmbo2Filtrato", false, 2, 2, false, {2, 5, 9, 14, 19, 23, 28, 31, 36, 40}, {}, {}, true, 4},
    {"EuroJackpotTerno3PosizioniSpente", false, 3, 3, false, {1, 6, 12, 17, 23, 28, 34, 39, 45, 50}, {}, {2}, false, 5},
    {"WinForLifeTerno4Filtrato", false, 4, 3, false, {1, 3, 6, 8, 11, 14, 17, 20}, {}, {}, true, 6},
    {"MillionDayAmbo2PosizioniSpente", false, 2, 2, false, {4, 9, 15, 22, 30, 37, 44, 51, 55}, {}, {5}, true, 7},
    // Combinations at ambo on a game of fewer than 90 numbers, its last number among them.
    {"MillionDayAmbo4", false, 4, 2, false, {2, 9, 15, 22, 30, 37, 44, 51, 54, 55}, {}, {}, false, 7},
};

INSTANTIATE_TEST_SUITE_P(Casi, StoriciReali, ::testing::ValuesIn(kCasi),
                         [](const auto &info) { return std::string(info.param.nome); });

class StoriciPiccoli : public ::testing::Test
{
protected:
    TempDataFolder cartella;
};

// Bari only, numbers 7, 12 and 45: the texts of k = h (position order, ambata without a
// leading zero) and of k > h (sorted), the first hit's delay, a delay equal to the bar left
// out while the list has room, and equal delays in the order they were registered.
TEST_F(StoriciPiccoli, TextsBarAndFirstHit)
{
    using E = LottoPiccolo::Estrazione;
    auto a = LottoPiccolo::archivio({E{{45, 12, 1, 2, 3}}, E{{60, 61, 62, 63, 64}}, E{{70, 71, 72, 73, 74}},
                                     E{{45, 12, 7, 8, 9}}, E{{80, 81, 82, 83, 84}}, E{{7, 45, 20, 21, 22}}});
    ASSERT_TRUE(a);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n == 7 || n == 12 || n == 45);
    const auto elenco = [&](int k, int h) {
        Opzioni o;
        o.posizioni = TuttePosizioni();
        o.numeri = k;
        o.sorte = h;
        QStringList l;
        for (const Voce &v : Calcola(*a, o).classifica)
            l << QStringLiteral("%1=%2").arg(v.testo).arg(v.ritardo);
        return l.join(QLatin1Char(' '));
    };
    EXPECT_EQ(elenco(2, 2), QStringLiteral("45.07=3 12.07=3 45.12=2"));
    EXPECT_EQ(elenco(1, 1), QStringLiteral("7=3 45=2"));
    EXPECT_EQ(elenco(3, 2), QStringLiteral("07.12.45=2"));
}

// Small archives of Bari and the Nazionale whose closed delays fall on one draw in ways the
// list must count once per combination (and per wheel when the wheels are apart).
struct Chiusura
{
    const char *nome;
    std::vector<LottoPiccolo::Estrazione> estrazioni;
    std::set<int> ruote, numeri;
    int k, h;
    bool separate;
    const char *atteso; // with separate wheels %1 stands for Bari's code and %2 for the Nazionale's
};

using E = LottoPiccolo::Estrazione;
const Chiusura kChiusure[] = {
    // Ambata in pairs: 7 and 12 out together close the pair 7.12 once, though both of its
    // numbers reach it and another entry of equal delay comes between.
    {"APairClosedByBothItsNumbersIsListedOnce",
     {E{{60, 61, 62, 63, 64}}, E{{45, 61, 62, 63, 64}}, E{{70, 71, 72, 73, 74}}, E{{7, 12, 80, 81, 82}}},
     {1}, {7, 12, 45, 50}, 2, 1, false, "07.12=3 07.50=3 12.50=3 07.45=1"},
    // Wheels apart: 7 closing the same delay on Bari and on the Nazionale in one draw is two
    // entries, one per wheel.
    {"SeparateWheelsKeepTheSameCombinationOnEachWheel",
     {E{{60, 61, 62, 63, 64}, {60, 61, 62, 63, 64}}, E{{12, 61, 62, 63, 64}, {60, 61, 62, 63, 64}},
      E{{70, 71, 72, 73, 74}, {70, 71, 72, 73, 74}}, E{{7, 80, 81, 82, 83}, {7, 84, 85, 86, 87}}},
     {1, 11}, {7, 12}, 1, 1, true, "7 %1=3 7 %2=3 12 %1=1"},
    // United wheels, k = h: a pair out on two wheels of one draw, in a different order on each,
    // closes its delay once (its text in the order of the first wheel), also above a shorter
    // entry.
    {"APairOutOnTwoUnitedWheelsInEitherOrderIsListedOnce",
     {E{{60, 61, 62, 63, 64}, {60, 61, 62, 63, 64}}, E{{45, 50, 62, 63, 64}, {60, 61, 62, 63, 64}},
      E{{70, 71, 72, 73, 74}, {70, 71, 72, 73, 74}}, E{{12, 80, 81, 7, 83}, {7, 84, 12, 86, 87}}},
     {1, 11}, {7, 12, 45, 50}, 2, 2, false, "12.07=3 45.50=1"},
};

class ChiusureInUnaEstrazione : public StoriciPiccoli, public ::testing::WithParamInterface<Chiusura>
{
};

TEST_P(ChiusureInUnaEstrazione, AreListedOncePerCombination)
{
    const Chiusura &c = GetParam();
    auto a = LottoPiccolo::archivio(c.estrazioni);
    ASSERT_TRUE(a);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, c.ruote.count(w) > 0);
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, c.numeri.count(n) > 0);
    Opzioni o;
    o.posizioni = TuttePosizioni();
    o.numeri = c.k;
    o.sorte = c.h;
    o.separate = c.separate;
    QStringList l;
    for (const Voce &v : Calcola(*a, o).classifica)
        l << (c.separate ? QStringLiteral("%1 %2=%3").arg(v.testo, v.ruote).arg(v.ritardo)
                         : QStringLiteral("%1=%2").arg(v.testo).arg(v.ritardo));
    const QString atteso = c.separate ? QString::fromLatin1(c.atteso).arg(Principale::SiglaRuota(1), Principale::SiglaRuota(11))
                                      : QString::fromLatin1(c.atteso);
    EXPECT_EQ(l.join(QLatin1Char(' ')).toStdString(), atteso.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Casi, ChiusureInUnaEstrazione, ::testing::ValuesIn(kChiusure),
                         [](const auto &info) { return std::string(info.param.nome); });

// Every number on every wheel united, over the whole archive: a combination closing its delay
// in a draw through several of its numbers (35.73 through 35 and through 73 at draw 252, k = 2
// at ambata) or through several wheels is one delay, listed once however the entries of equal
// delay fall between its arrivals.
class StoriciTutti : public ArchiviReali::ProvaLotto
{
protected:
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(StoriciTutti, ACombinationClosedInOneDrawIsListedOnce)
{
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        Opzioni o;
        o.posizioni = TuttePosizioni();
        o.numeri = k;
        o.sorte = 1;
        const Risultato r = Calcola(*a, o);
        ASSERT_EQ(r.classifica.size(), std::size_t(kVoci));
        std::set<std::pair<std::set<int>, int>> viste;
        for (const Voce &v : r.classifica)
            EXPECT_TRUE(viste.insert({numeriDiTesto(v.testo), v.estrazione}).second)
                << v.testo.toStdString() << " at draw " << v.estrazione;
        if (k == 2) {
            QStringList a252;
            for (const Voce &v : r.classifica)
                if (v.estrazione == 252)
                    a252 << QStringLiteral("%1=%2").arg(v.testo).arg(v.ritardo);
            EXPECT_EQ(a252.join(QLatin1Char(' ')), QStringLiteral("35.73=12 35.81=12 73.81=12"));
        }
    }
}

TEST(RitardiStorici, TheoryColumns)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const struct
    {
        int ritardo;
        double mtmr;
        const char *sto, *rapporto, *scarto;
    } casi[] = {
        {200, 189.29, "200", "1,057", "11"},
        {18, 18.93, "18", "0,951", "-1"},
        {10, 0.0, "10", "-", "10"},
        {25, 24.5, "25", "1,020", "0"}, // half to the even neighbour
        {26, 24.5, "26", "1,061", "2"},
    };
    const int bonus = Principale::RitStorico();
    Principale::ImpostaRitStorico(0);
    for (const auto &c : casi) {
        const auto t = Confronto(c.ritardo, c.mtmr);
        EXPECT_EQ(t[0], QLatin1String(c.sto));
        EXPECT_EQ(t[1], QLatin1String(c.rapporto));
        EXPECT_EQ(t[2], QLatin1String(c.scarto)) << c.ritardo;
    }
    Principale::ImpostaRitStorico(bonus);
    QLocale::setDefault(QLocale::c());
}

} // namespace ritardistorici_test

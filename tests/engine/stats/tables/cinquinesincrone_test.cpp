// The synchronous quintuples filter against the plain pass written from its definition: the
// delays at extraction counted here by plain loops, the fall searched draw after draw. On the
// real Lotto archive (whole range and a filtered sub-range, every filter, played in full and
// restricted) and on small archives for the waits and the marks.
#include "archivireali.h"

#include <stats/tables/cinquinesincrone.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace cinquinesincrone_test {

using namespace CinquineSincrone;

// Delay at extraction: the draws of the wheel (active, wheel drawn, from draw 1) since the
// number's previous appearance on it.
std::vector<int> ritardiEstrazione(const cl_archivio &a)
{
    std::vector<int> r(std::size_t(a.NumeroEstrazioni + 1) * 60, 0);
    std::array<int, 12> c{};
    std::array<std::array<int, 91>, 12> ult{};
    for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
        if (!a.getEstrProc(e))
            continue;
        for (int w = 1; w <= 11; ++w) {
            if (a.getEstratto(e, w, 1) == 0)
                continue;
            ++c[std::size_t(w)];
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(e, w, p);
                r[std::size_t(e) * 60 + std::size_t(w * 5 + p - 1)] = c[std::size_t(w)] - ult[std::size_t(w)][std::size_t(n)] - 1;
                ult[std::size_t(w)][std::size_t(n)] = c[std::size_t(w)];
            }
        }
    }
    return r;
}

Risultato riferimento(const cl_archivio &a, const Opzioni &o)
{
    const std::vector<int> RE = ritardiEstrazione(a);
    Risultato r;
    std::vector<std::array<int, 441>> somme(12);
    for (auto &s : somme)
        s.fill(0);
    const int fin = a.finric;
    for (int e = a.iniric; e <= fin; ++e) {
        if (!a.getEstrProc(e))
            continue;
        for (int w = 1; w <= 11; ++w) {
            if (a.getEstratto(e, w, 1) <= 0)
                continue;
            Ruota &R = r.ruote[std::size_t(w)];
            ++R.contate;
            std::array<int, 5> n{}, rit{};
            std::array<bool, 5> mark{};
            for (int p = 0; p < 5; ++p) {
                n[std::size_t(p)] = a.getEstratto(e, w, p + 1);
                rit[std::size_t(p)] = RE[std::size_t(e) * 60 + std::size_t(w * 5 + p)];
            }
            bool q = false;
            const int F = o.filtro;
            if (F == 1 || F == 5 || F == 2 || F == 6) {
                auto key = [&](int p) { return F <= 2 ? rit[std::size_t(p)] : n[std::size_t(p)] % 10; };
                for (int x = 0; x < 5; ++x)
                    for (int y = x + 1; y < 5; ++y)
                        if (F == 1 || F == 5) {
                            if (key(x) == key(y)) {
                                q = true;
                                mark[std::size_t(x)] = mark[std::size_t(y)] = true;
                                ++R.schemi;
                            }
                        } else {
                            for (int z = y + 1; z < 5; ++z)
                                if (key(x) == key(y) && key(y) == key(z)) {
                                    q = true;
                                    mark[std::size_t(x)] = mark[std::size_t(y)] = mark[std::size_t(z)] = true;
                                    ++R.schemi;
                                }
                        }
            } else if (F == 3 || F == 4) {
                int k = 0;
                for (int p = 0; p < 5; ++p)
                    k += n[std::size_t(p)] % 2 == F - 3 ? 1 : 0;
                if (k >= 4) {
                    q = true;
                    for (int p = 0; p < 5; ++p)
                        if (n[std::size_t(p)] % 2 == F - 3) {
                            mark[std::size_t(p)] = true;
                            ++R.schemi;
                        }
                }
            } else if (F == 7) {
                const int s = n[0] + n[1] + n[2] + n[3] + n[4];
                ++somme[std::size_t(w)][std::size_t(s)];
                q = s == o.somma;
            } else {
                q = true;
            }
            if (!q) {
                ++R.gapCorrente;
                continue;
            }
            ++R.qualificate;
            if (R.gapMassimo < R.gapCorrente) {
                R.gapMassimo = R.gapCorrente;
                R.estrazioneGap = e;
            }
            R.gapCorrente = 0;
            bool giocati = false;
            for (int p = 0; p < 5; ++p)
                giocati = giocati || mark[std::size_t(p)] || !o.ristretto || F == 7;
            int caduta = 0;
            for (int k = 1; giocati && e + k <= fin && caduta == 0; ++k)
                for (int p = 1; p <= 5 && caduta == 0; ++p)
                    for (int qq = 0; qq < 5; ++qq)
                        if ((mark[std::size_t(qq)] || !o.ristretto || F == 7) && a.getEstratto(e + k, w, p) == n[std::size_t(qq)])
                            caduta = k;
            if (caduta > 0) {
                R.attesaMassima = std::max(R.attesaMassima, caduta - 1);
            } else {
                R.attesaMassima = std::max(R.attesaMassima, fin - e - 1);
                r.daSfaldare.push_back({e, w, n, mark, fin - e, rit});
            }
        }
    }
    if (o.filtro == 7)
        for (int w = 1; w <= 11; ++w) {
            Ruota &R = r.ruote[std::size_t(w)];
            int best = 0;
            for (int s = 15; s <= 440; ++s) {
                const int f = somme[std::size_t(w)][std::size_t(s)];
                if (f > best) {
                    best = f;
                    R.somme.assign(1, s);
                } else if (f == best) {
                    R.somme.push_back(s);
                }
            }
            R.frequenzaSomma = best;
        }
    return r;
}

void confronta(const Risultato &r, const Risultato &rif)
{
    for (int w = 1; w <= 11; ++w) {
        SCOPED_TRACE(w);
        const Ruota &x = r.ruote[std::size_t(w)];
        const Ruota &y = rif.ruote[std::size_t(w)];
        EXPECT_EQ(x.contate, y.contate);
        EXPECT_EQ(x.qualificate, y.qualificate);
        EXPECT_EQ(x.gapCorrente, y.gapCorrente);
        EXPECT_EQ(x.gapMassimo, y.gapMassimo);
        EXPECT_EQ(x.estrazioneGap, y.estrazioneGap);
        EXPECT_EQ(x.schemi, y.schemi);
        EXPECT_EQ(x.attesaMassima, y.attesaMassima);
        EXPECT_EQ(x.somme, y.somme);
        EXPECT_EQ(x.frequenzaSomma, y.frequenzaSomma);
    }
    ASSERT_EQ(r.daSfaldare.size(), rif.daSfaldare.size());
    for (std::size_t i = 0; i < r.daSfaldare.size(); ++i) {
        const DaSfaldare &x = r.daSfaldare[i];
        const DaSfaldare &y = rif.daSfaldare[i];
        EXPECT_TRUE(x.estrazione == y.estrazione && x.ruota == y.ruota && x.numeri == y.numeri && x.segnati == y.segnati
                    && x.ritardo == y.ritardo && x.ritardiEstrazione == y.ritardiEstrazione)
            << "row " << i;
    }
}

TEST(CinquineReali, EveryFilterMatchesThePlainPass)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    struct Caso { int ini, fin, filtro; };
    for (const Caso &k : {Caso{1, a.NumeroEstrazioni, 0}, Caso{5000, 7100, 3}}) {
        a.attivaTutte();
        a.iniric = k.ini;
        a.finric = k.fin;
        for (int e = k.filtro; k.filtro && e <= a.NumeroEstrazioni; e += k.filtro)
            a.setEstrProc(e, false);
        for (int F = 0; F <= 7; ++F)
            for (bool ristretto : {false, true}) {
                if (F == 0 && ristretto && k.ini == 1)
                    continue; // every quintuple listed: the sub-range covers it
                SCOPED_TRACE(testing::Message() << "range " << k.ini << " filter " << F << " restricted " << ristretto);
                const Opzioni o{F, F == 7 ? 240 : 227, ristretto};
                Risultato r;
                Calcola(a, o, r);
                confronta(r, riferimento(a, o));
            }
    }
    a.attivaTutte();
    a.iniric = 1;
    a.finric = a.NumeroEstrazioni;
    a.AggiornaRitEstr();
}

TEST(CinquinePiccole, WaitsMarksAndTheSumsOfAWheelNeverDrawn)
{
    // Wheel 1: first appearances share their delay at extraction; draw 2 repeats 10 (the
    // quintuple of draw 1 falls at once), draws 3 and 4 bring new numbers.
    std::vector<std::array<std::array<int, 5>, 12>> v(4);
    v[0][1] = {10, 20, 30, 40, 50};
    v[1][1] = {10, 21, 31, 41, 51};
    v[2][1] = {12, 22, 32, 42, 52};
    v[3][1] = {13, 23, 33, 43, 53};
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, v);
    ASSERT_TRUE(a);
    // Five equal delays: ten pairs, ten triples, all five marked.
    for (int F : {1, 2}) {
        Risultato r;
        Calcola(*a, {F, 227, true}, r);
        EXPECT_EQ(r.ruote[1].qualificate, 4);
        // Draw 1 restricted: 10 falls in draw 2 (wait 1, contributes 0); draws 2, 3, 4 stay
        // with 2, 1 and 0 draws to go.
        ASSERT_EQ(r.daSfaldare.size(), 3u);
        EXPECT_EQ(r.daSfaldare[0].estrazione, 2);
        EXPECT_EQ(r.daSfaldare[0].ritardo, 2);
        EXPECT_EQ(r.daSfaldare[2].ritardo, 0);
        EXPECT_EQ(r.daSfaldare[2].segnati, (std::array<bool, 5>{true, true, true, true, true}));
        EXPECT_EQ(r.ruote[1].attesaMassima, 1);
    }
    Risultato r1;
    Calcola(*a, {1, 227, false}, r1);
    EXPECT_EQ(r1.ruote[1].schemi, 10 + 6 + 10 + 10); // draw 2: 10 has delay 0, the other four 1
    // Filter 0 restricted: nothing is played, every quintuple listed.
    Risultato r0;
    Calcola(*a, {0, 227, true}, r0);
    EXPECT_EQ(r0.daSfaldare.size(), 4u);
    // Sums: the Nazionale never drawn ties every sum at 0.
    Risultato r7;
    Calcola(*a, {7, 150, false}, r7);
    EXPECT_EQ(r7.ruote[11].somme.size(), 426u);
    EXPECT_EQ(r7.ruote[11].frequenzaSomma, 0);
    EXPECT_EQ(r7.ruote[1].somme, (std::vector<int>{150, 154, 160, 165}));
    EXPECT_EQ(r7.ruote[1].frequenzaSomma, 1);
    for (int F = 0; F <= 7; ++F)
        for (bool ristretto : {false, true}) {
            SCOPED_TRACE(F);
            Risultato r;
            Calcola(*a, {F, 150, ristretto}, r);
            confronta(r, riferimento(*a, {F, 150, ristretto}));
        }
}

} // namespace cinquinesincrone_test

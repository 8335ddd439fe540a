// The plain largest-coverage greedy: column for column the same system as a greedy written here
// that values every k-set afresh at every column, and a covering by the plain count.
#include "generator/coperturaavida.h"

#include "colonneprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace generatore;

namespace coperturaavida_test {

using Sistema = std::vector<std::vector<int>>;

// Every k-subset of 1..v, each valued again at every column; the first of the largest in
// colexicographic order (compared from the largest number down) is taken.
Sistema avidaProva(int v, int k, int t)
{
    std::vector<int> numeri;
    for (int n = 1; n <= v; ++n)
        numeri.push_back(n);
    Sistema insiemi = colonneprova::sottoinsiemiProva(numeri, k);
    std::sort(insiemi.begin(), insiemi.end(), [](const auto &a, const auto &b) {
        return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    });
    std::set<std::vector<int>> tenuti;
    const long long tutti = colonneprova::binomialeProva(v, t);
    Sistema colonne;
    while (static_cast<long long>(tenuti.size()) < tutti) {
        std::size_t scelta = 0;
        long long migliore = -1;
        for (std::size_t j = 0; j < insiemi.size(); ++j) {
            long long nuovi = 0;
            for (const auto &s : colonneprova::sottoinsiemiProva(insiemi[j], t))
                nuovi += tenuti.count(s) == 0 ? 1 : 0;
            if (nuovi > migliore) {
                migliore = nuovi;
                scelta = j;
            }
        }
        for (const auto &s : colonneprova::sottoinsiemiProva(insiemi[scelta], t))
            tenuti.insert(s);
        colonne.push_back(insiemi[scelta]);
    }
    return colonne;
}

} // namespace coperturaavida_test

TEST(GeneratoreCoperturaAvida, ComeLaGreedySempliceEdCopre)
{
    struct Caso { int v, k, t; };
    const Caso casi[] = {{7, 3, 2}, {10, 5, 3}, {12, 6, 3}, {13, 4, 2}, {11, 5, 4}, {14, 6, 2}};
    for (const Caso &c : casi) {
        const coperturaavida_test::Sistema s = CoperturaAvida(c.v, c.k, c.t, {});
        EXPECT_EQ(s, coperturaavida_test::avidaProva(c.v, c.k, c.t))
            << c.v << "," << c.k << "," << c.t;
        EXPECT_EQ(colonneprova::tInsiemiCoperti(s, c.v, c.k, c.t),
                  colonneprova::binomialeProva(c.v, c.t));
    }
}

// Cases beyond its tables give nothing, and so does a stop asked during a large case.
TEST(GeneratoreCoperturaAvida, FuoriPortataEFermata)
{
    EXPECT_TRUE(CoperturaAvida(63, 6, 3, {}).empty());
    EXPECT_TRUE(CoperturaAvida(10, 3, 3, {}).empty());
    int domande = 0;
    EXPECT_TRUE(CoperturaAvida(40, 6, 3, [&] { return ++domande >= 1; }).empty());
    EXPECT_EQ(domande, 1);
}

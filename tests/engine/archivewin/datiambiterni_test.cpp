// The text export of pair and triple data: the lines against a plain count of the draws over
// the real Lotto (one wheel and all wheels) and SuperEnalotto archives, whole and filtered;
// the field widths and the line order.
#include <archivewin/datiambiterni.h>

#include <core/principale.h>

#include "engine/stats/tables/provereali.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace datiambiterni_test {

struct Valori
{
    long long rit = 0, fre = 0, sto = 0;
    int ultimo = 0;
};

// The plain count: the counted draws in order, each a list of number sets (one per wheel);
// a formation hits a draw once per set holding it.
std::map<std::vector<int>, Valori> conta(const cl_archivio &a, int ruota, int k)
{
    std::map<std::vector<int>, Valori> m;
    int contatore = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        std::vector<std::set<int>> urne;
        if (a.gioco() == 0) {
            if (ruota != 0 && a.getEstratto(e, ruota, 1) == 0)
                continue;
            for (int w = ruota == 0 ? 1 : ruota; w <= (ruota == 0 ? 10 : ruota); ++w) {
                std::set<int> s;
                for (int p = 1; p <= 5; ++p)
                    if (a.getEstratto(e, w, p) > 0)
                        s.insert(a.getEstratto(e, w, p));
                urne.push_back(s);
            }
        } else {
            std::set<int> s;
            for (int p = 1; p <= a.getNE(); ++p)
                s.insert(a.getEstratto(e, p));
            urne.push_back(s);
        }
        ++contatore;
        for (const auto &s : urne) {
            const std::vector<int> v(s.begin(), s.end());
            const int n = int(v.size());
            auto segna = [&](std::vector<int> f) {
                Valori &x = m[f];
                ++x.fre;
                x.sto = std::max<long long>(x.sto, contatore - x.ultimo - 1);
                x.ultimo = contatore;
            };
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j) {
                    if (k == 2)
                        segna({v[std::size_t(i)], v[std::size_t(j)]});
                    else
                        for (int l = j + 1; l < n; ++l)
                            segna({v[std::size_t(i)], v[std::size_t(j)], v[std::size_t(l)]});
                }
        }
    }
    for (auto &[f, x] : m)
        x.rit = contatore - x.ultimo;
    m[{}].rit = contatore; // formations never drawn
    return m;
}

void confronta(cl_archivio &a, int ruota, int k)
{
    a.resettaAmbiTerni();
    k == 2 ? a.ContaAmbi(NullProgress::instance()) : a.ContaTerni(NullProgress::instance());
    const QByteArray testo = k == 2 ? DatiAmbiTerni::testoAmbi(a, ruota) : DatiAmbiTerni::testoTerni(a, ruota);
    const QStringList righe = QString::fromLatin1(testo).split(QStringLiteral("\r\n"));
    const int nn = a.gioco() == 0 ? 90 : a.getNN();
    const long long attese = k == 2 ? nn * (nn - 1) / 2 : nn * (nn - 1) * (nn - 2) / 6;
    ASSERT_EQ(righe.size(), attese + 3); // title, period, lines, and the empty end
    EXPECT_EQ(righe[1], QStringLiteral("Periodo: ") + a.DataLunga(a.iniric) + QStringLiteral("  --> ")
                            + a.DataLunga(a.finric));
    EXPECT_TRUE(righe.last().isEmpty());
    const auto rif = conta(a, ruota, k);
    const Valori mai = rif.at({});
    int i = 2;
    std::vector<int> f(std::size_t(k), 0);
    auto verifica = [&] {
        const auto it = rif.find(f);
        const Valori x = it == rif.end() ? Valori{mai.rit, 0, 0, 0} : it->second;
        QStringList numeri;
        for (int n : f)
            numeri << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        QString atteso = numeri.join(QLatin1Char('.')) + QStringLiteral("\trit: \t%1\tfre: \t%2").arg(x.rit, 4).arg(x.fre, 4);
        if (k == 2)
            atteso += QStringLiteral("\tsto: \t%1").arg(x.sto, 4);
        ASSERT_EQ(righe[i++], atteso);
    };
    for (f[0] = 1; f[0] <= nn; ++f[0])
        for (f[1] = f[0] + 1; f[1] <= nn; ++f[1]) {
            if (k == 2) {
                verifica();
                continue;
            }
            for (f[2] = f[1] + 1; f[2] <= nn; ++f[2])
                verifica();
        }
}

class DatiReali : public ArchiviReali::ProvaDueGiochi
{
protected:
    void ripristina(cl_archivio &a) override
    {
        ProvaDueGiochi::ripristina(a);
        a.resettaAmbiTerni();
    }
    static void filtra(cl_archivio &a)
    {
        a.iniric = a.NumeroEstrazioni / 3;
        a.finric = a.NumeroEstrazioni - 40;
        for (int e = a.iniric; e <= a.finric; e += 4)
            a.setEstrProc(e, false);
    }
};

TEST_F(DatiReali, LottoPairsAndTriplesOnOneWheelAndOnAllWheelsWholeAndFiltered)
{
    for (int ruota : {0, 11}) {
        SCOPED_TRACE(ruota);
        confronta(*s->lotto, ruota, 2);
        confronta(*s->lotto, ruota, 3);
    }
    filtra(*s->lotto);
    confronta(*s->lotto, 3, 2);
    confronta(*s->lotto, 0, 3);
    const QString titolo = QString::fromLatin1(DatiAmbiTerni::testoAmbi(*s->lotto, 11)).section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(titolo, QStringLiteral("Dati degli ambi sulla ruota: Nazionale"));
}

TEST_F(DatiReali, SuperEnalottoPairsWithoutTheJollyAndTriplesWholeAndFiltered)
{
    confronta(*s->superena, 0, 2);
    confronta(*s->superena, 0, 3);
    filtra(*s->superena);
    confronta(*s->superena, 0, 2);
    const QString titolo = QString::fromLatin1(DatiAmbiTerni::testoTerni(*s->superena, 0)).section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(titolo, QStringLiteral("Dati dei terni SuperEnalotto"));
}

TEST(DatiAmbiTerni, ValuesAreRightAlignedInFourCharactersAndLongerOnesWhole)
{
    const std::pair<long long, const char *> casi[] = {{0, "   0"}, {7, "   7"}, {1234, "1234"}, {98765, "98765"}};
    for (const auto &[v, t] : casi)
        EXPECT_EQ(DatiAmbiTerni::campo(v), QLatin1String(t));
}

} // namespace datiambiterni_test

// The geometric pattern search on the real Lotto archive against the plain rule written
// here: a fresh board walked back from every qualifying draw of every wheel, every offset
// tested cell by cell, and the per-wheel bookkeeping of the results; then the ".geo" files.
#include "engine/stats/tables/provereali.h"

#include <stats/boards/analisigeometrica.h>
#include <stats/boards/filegeometria.h>
#include <stats/boards/grigliageometrica.h>

#include "support/testpaths.h"

#include <gtest/gtest.h>

namespace analisigeometrica_test {

using AnalisiGeometrica::Schema;

// The board of wheel w at draw e: rows 1..250, the row count as the walk leaves it.
struct Tavola
{
    std::array<std::array<int, 6>, 258> c{};
    int righe = 0;
};

Tavola tavola(const cl_archivio &a, int e, int w)
{
    Tavola t;
    std::array<bool, 91> visto{};
    int piazzati = 0, r = 0;
    for (int d = e; d >= 1; --d) {
        if (!a.getEstrProc(d) || a.getEstratto(d, w, 1) <= 0)
            continue;
        if (++r > 250)
            break;
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(d, w, p);
            if (!visto[std::size_t(n)]) {
                visto[std::size_t(n)] = true;
                t.c[std::size_t(r)][std::size_t(p)] = n;
                ++piazzati;
            }
        }
        if (piazzati == 90)
            break;
    }
    t.righe = r;
    return t;
}

struct Atteso
{
    long fre = 0, cont = 0, contUlt = 0, sto = 0, maxRit = 0, dataMax = 0, ult = 0, dataUlt = 0, att = -1;
    long pc = 0, maxPc = 0, dataMaxPc = 0, ritMaxPc = 0;
};

std::array<Atteso, 12> riferimento(const cl_archivio &a, const Schema &s, const std::array<bool, 91> &sel)
{
    std::array<Atteso, 12> x{};
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        ++x[0].cont;
        for (int w = 1; w <= 11; ++w) {
            if (a.getEstratto(e, w, 1) <= 0)
                continue;
            Atteso &y = x[std::size_t(w)];
            ++y.cont;
            const Tavola t = tavola(a, e, w);
            bool trovata = false, cont = false;
            for (int i = 0; i < t.righe; ++i) {
                bool ok = true;
                for (int k = 1; k <= 6 && ok; ++k)
                    for (int l = 1; l <= 5 && ok; ++l) {
                        const int cod = s[std::size_t(k - 1)][std::size_t(l - 1)];
                        const int n = k + i <= 257 ? t.c[std::size_t(k + i)][std::size_t(l)] : 0;
                        ok = cod == 2 || (cod == 0 && n == 0) || (cod == 1 && n > 0 && sel[std::size_t(n)]);
                    }
                if (!ok)
                    continue;
                trovata = true;
                ++y.fre;
                if (w < 11) {
                    ++x[0].fre;
                    if (i > x[0].maxRit) {
                        x[0].maxRit = i;
                        x[0].dataMax = e;
                    }
                    x[0].ult = i;
                }
                if (i > y.maxRit) {
                    y.maxRit = i;
                    y.dataMax = e;
                }
                cont = y.ult == i - 1;
                y.ult = i;
                if (e == a.finric) {
                    y.att = i;
                    if (w < 11)
                        x[0].att = i;
                }
            }
            if (trovata) {
                y.sto = std::max(y.sto, y.cont - y.contUlt - 1);
                if (w < 11) {
                    x[0].sto = std::max(x[0].sto, x[0].cont - x[0].contUlt - 1);
                    x[0].contUlt = x[0].cont;
                    x[0].dataUlt = e;
                }
                y.contUlt = y.cont;
                y.dataUlt = e;
                y.pc += cont;
            } else {
                if (y.pc > y.maxPc) {
                    y.maxPc = y.pc;
                    y.dataMaxPc = e - 1;
                    y.ritMaxPc = y.ult;
                }
                y.pc = 0;
            }
        }
    }
    return x;
}

std::string confronta(const AnalisiGeometrica::Risultato &r, const std::array<Atteso, 12> &x)
{
    std::string s;
    for (int w = 0; w <= 11; ++w) {
        const auto &a = r.ruote[std::size_t(w)];
        const auto &b = x[std::size_t(w)];
        const long got[] = {a.fre, a.contatore, a.contatoreUltimo, a.ritStorico, a.maxRit, a.estrMaxRit, a.ultRit,
                            a.estrUltima, a.attuale, a.presConsec, a.maxPresConsec, a.estrMaxPresConsec, a.ritMaxPresConsec};
        const long exp[] = {b.fre, b.cont, b.contUlt, b.sto, b.maxRit, b.dataMax, b.ult,
                            b.dataUlt, b.att, b.pc, b.maxPc, b.dataMaxPc, b.ritMaxPc};
        for (int k = 0; k < 13; ++k)
            if (got[k] != exp[k])
                s += "wheel " + std::to_string(w) + " field " + std::to_string(k) + ": " + std::to_string(got[k])
                     + " != " + std::to_string(exp[k]) + "\n";
    }
    return s;
}

Schema schema(std::initializer_list<const char *> righe)
{
    Schema s{};
    int k = 0;
    for (const char *r : righe) {
        for (int l = 0; l < 5; ++l)
            s[std::size_t(k)][std::size_t(l)] = r[l] == 'A' ? 0 : r[l] == 'P' ? 1 : 2;
        ++k;
    }
    return s;
}

using GeometriaReale = ArchiviReali::ProvaLotto;

TEST_F(GeometriaReale, SearchMatchesFreshBoardsAtEveryDrawWholeRangeAndFiltered)
{
    std::array<bool, 91> tutti{};
    tutti.fill(true);
    tutti[0] = false;
    const Schema tre = schema({"PQQQQ", "AQQQQ", "PQQQQ", "QQQQQ", "QQQQQ", "QQQQQ"});
    AnalisiGeometrica::Risultato r;
    ASSERT_TRUE(AnalisiGeometrica::ricerca(*a, tre, tutti, r));
    EXPECT_EQ(confronta(r, riferimento(*a, tre, tutti)), "");
    EXPECT_GT(r.ruote[0].fre, 0);

    // From 1990, every fifth draw inactive, the odd numbers selected, a deeper pattern.
    int ini = 1;
    while (Vb::toDate(a->getData(ini)).year() < 1990)
        ++ini;
    a->iniric = ini;
    a->finric = a->NumeroEstrazioni - 20;
    for (int e = 1; e <= a->NumeroEstrazioni; ++e)
        a->setEstrProc(e, e % 5 != 2);
    std::array<bool, 91> dispari{};
    for (int n = 1; n <= 90; n += 2)
        dispari[std::size_t(n)] = true;
    const Schema profonda = schema({"QQPQQ", "QAAQQ", "QQQQQ", "QPQQQ", "QQQQQ", "AQQQA"});
    ASSERT_TRUE(AnalisiGeometrica::ricerca(*a, profonda, dispari, r));
    EXPECT_EQ(confronta(r, riferimento(*a, profonda, dispari)), "");
}

TEST(FileGeometria, FilesRoundTripByteForByteAndBadFilesAreRefused)
{
    const Schema s = schema({"PQQQQ", "AQQQQ", "PQQQQ", "QQAQQ", "QQQPQ", "QQQQA"});
    const QByteArray f = FileGeometria::scrivi(s);
    EXPECT_EQ(f.left(12), QByteArray("\"P\"\r\n\"Q\"\r\n\"Q"));
    EXPECT_EQ(f.size(), 30 * 5);
    QString errore;
    const auto letto = FileGeometria::leggi(f, &errore);
    ASSERT_TRUE(letto.has_value()) << errore.toStdString();
    EXPECT_EQ(*letto, s);
    EXPECT_EQ(FileGeometria::scrivi(*letto), f);
    // Items separated by commas read the same.
    QByteArray virgole = f;
    virgole.replace("\r\n", ",");
    EXPECT_EQ(FileGeometria::leggi(virgole, &errore), s);
    const struct
    {
        QByteArray dati;
        const char *messaggio;
    } cattivi[] = {{f.left(29 * 5), "29 celle"}, {QByteArray(), "0 celle"},
                   {QByteArray(f).replace(5 * 7, 5, "\"p\"\r\n"), "cella 8"},
                   {QByteArray(f).replace(0, 5, "\"X\"\r\n"), "cella 1"}};
    for (const auto &c : cattivi) {
        errore.clear();
        EXPECT_FALSE(FileGeometria::leggi(c.dati, &errore).has_value()) << c.messaggio;
        EXPECT_TRUE(errore.contains(QString::fromLatin1(c.messaggio))) << errore.toStdString();
    }
}

} // namespace analisigeometrica_test

// Column analysis against the run written here as the plain loops (the 90 numbers of each
// drawn selected wheel swept at every draw), on the real Lotto archive over the whole range and
// a filtered sub-range; the moving average, the statistics texts and the export bytes.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/analisicolonne.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace analisicolonne_test {

using namespace AnalisiColonne;

struct Scelta
{
    const char *nome;
    Tipo tipo;
    int ini = 0, fin = 0, filtro = 0;
    std::vector<int> ruote;
};

class AnalisiColonne : public ArchiviReali::ProvaLotto
{
protected:
    void prepara(const Scelta &k)
    {
        ArchiviReali::impostaRicerca(*a, k.ini, k.fin, k.filtro);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
    }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(AnalisiColonne, AgreeWithThePlainLoopsOnTheRealArchive)
{
    const std::vector<Scelta> scelte = {
        {"QuantitaTutte", Tipo::Quantita, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"RitardiTutte", Tipo::SommaRitardi, 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"RitardiFiltrati", Tipo::SommaRitardi, 4000, 7370, 5, {2, 7, 11}},
        {"QuantitaFiltrate", Tipo::Quantita, 1500, 4000, 3, {9}},
    };
    for (const Scelta &k : scelte) {
        SCOPED_TRACE(k.nome);
        prepara(k);
        const Serie s = Calcola(*a, k.tipo);
        ASSERT_FALSE(s.interrotta);
        ASSERT_EQ(s.n, a->estrAttive());
        int colonna[12][91] = {};
        int ultima[12][91] = {};
        int n = 0;
        long long minimo[12][6], massimo[12][6] = {};
        for (auto &r : minimo)
            std::fill(std::begin(r), std::end(r), 1LL << 40);
        for (int e = a->iniric; e <= a->finric; ++e) {
            if (!a->getEstrProc(e))
                continue;
            ++n;
            ASSERT_EQ(s.estrazioni[n], e);
            long long v[6][12] = {};
            bool estratta = false;
            for (int w = 1; w <= 11; ++w) {
                if (!a->getRuotaSel(w))
                    continue;
                if (a->getEstratto(e, w, 1) > 0) {
                    estratta = true;
                    for (int p = 1; p <= 5; ++p) {
                        colonna[w][a->getEstratto(e, w, p)] = p;
                        ultima[w][a->getEstratto(e, w, p)] = n;
                    }
                    for (int x = 1; x <= 90; ++x) {
                        const int c = colonna[w][x];
                        if (c == 0)
                            continue;
                        if (k.tipo == Tipo::Quantita) {
                            v[c][w] += 1;
                            v[c][0] += 1;
                        } else {
                            const int r = n - ultima[w][x];
                            v[c][w] += r;
                            v[c][0] += r;
                            v[0][w] += r;
                            v[0][0] += r;
                        }
                    }
                }
                for (int c = 0; c <= 5; ++c) {
                    minimo[w][c] = std::min(minimo[w][c], v[c][w]);
                    massimo[w][c] = std::max(massimo[w][c], v[c][w]);
                }
            }
            if (estratta)
                for (int c = 0; c <= 5; ++c) {
                    minimo[0][c] = std::min(minimo[0][c], v[c][0]);
                    massimo[0][c] = std::max(massimo[0][c], v[c][0]);
                }
            for (int c = 0; c <= 5; ++c)
                for (int w = 0; w <= 11; ++w)
                    ASSERT_EQ(s.valore(n, c, w), v[c][w]) << "draw " << e << " column " << c << " wheel " << w;
            if (k.tipo == Tipo::SommaRitardi) { // the five columns add up to column 0
                EXPECT_EQ(v[1][0] + v[2][0] + v[3][0] + v[4][0] + v[5][0], v[0][0]);
            }
        }
        for (int w = 0; w <= 11; ++w) {
            if (w > 0 && !a->getRuotaSel(w))
                continue;
            for (int c = 0; c <= 5; ++c) {
                EXPECT_EQ(Estremo(s, w, c, false), QString::number(minimo[w][c]));
                EXPECT_EQ(Estremo(s, w, c, true), QString::number(massimo[w][c]));
            }
        }
    }
}

TEST_F(AnalisiColonne, MovingAverageAndExport)
{
    prepara({"Ba", Tipo::SommaRitardi, 5000, 5100, 0, {1, 2, 3}});
    const Serie s = Calcola(*a, Tipo::SommaRitardi);
    const std::vector<double> m3 = MediaMobile(s, 3);
    auto at = [](const std::vector<double> &m, int k, int c, int w) { return m[std::size_t((k * 6 + c) * 12 + w)]; };
    EXPECT_EQ(at(m3, 1, 2, 0), 0.0);
    EXPECT_DOUBLE_EQ(at(m3, 2, 2, 0), (s.valore(1, 2, 0) + s.valore(2, 2, 0) + s.valore(3, 2, 0)) / 3.0);
    EXPECT_DOUBLE_EQ(at(m3, s.n, 2, 0), at(m3, s.n - 1, 2, 0));
    const std::vector<double> m7 = MediaMobile(s, 7);
    EXPECT_EQ(at(m7, 3, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(at(m7, s.n - 1, 1, 1), at(m7, s.n - 3, 1, 1));

    Serie piccola;
    piccola.n = 3;
    piccola.valori.assign(4 * 72, 0);
    piccola.valori[(1 * 6 + 2) * 12] = 17;
    piccola.valori[(2 * 6 + 2) * 12] = 18;
    piccola.valori[(3 * 6 + 2) * 12] = 18;
    EXPECT_EQ(Esportazione(piccola, 2), QByteArray("17, 18, 18, "));
}

TEST_F(AnalisiColonne, QuantityLeavesColumnZeroEmpty)
{
    prepara({"Q", Tipo::Quantita, 0, 0, 0, {1, 11}});
    const Serie s = Calcola(*a, Tipo::Quantita);
    QLocale::setDefault(QLocale::c());
    for (int w : {0, 1, 11}) {
        EXPECT_EQ(Estremo(s, w, 0, false), QStringLiteral("0"));
        EXPECT_EQ(Estremo(s, w, 0, true), QStringLiteral("0"));
        EXPECT_EQ(Media(s, w, 0), QStringLiteral("0.0"));
    }
    // The Nazionale, not drawn before 2005, counts those draws as 0.
    EXPECT_EQ(Estremo(s, 11, 1, false), QStringLiteral("0"));
    // A range without active draws.
    ArchiviReali::impostaRicerca(*a, 10, 12, 1);
    const Serie vuota = Calcola(*a, Tipo::Quantita);
    EXPECT_EQ(vuota.n, 0);
    EXPECT_EQ(Media(vuota, 0, 1), QStringLiteral("-"));
}

} // namespace analisicolonne_test

// Multiple presences of numbers and pairs against the count written here as plain loops
// (every item swept at every draw, the wheels kept as text), on the real Lotto archive over
// the whole range and a filtered sub-range; plus the texts of the views.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/presenzemultiple.h>

#include <core/combinatoria.h>
#include <core/nomi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace presenzemultiple_test {

using namespace PresenzeMultiple;

struct Scelta
{
    const char *nome;
    Tipo tipo;
    int ini = 0, fin = 0, filtro = 0;
    int numeriOgni = 1;
    std::vector<int> ruote{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    int offset = 0;
};

const std::vector<Scelta> kScelte = {
    {"EstrattiTutto", Tipo::Estratti},
    {"EstrattiFiltrati", Tipo::Estratti, 2500, 6800, 6, 2, {1, 3, 5, 7, 9, 11}, 1},
    {"CoppieTutto", Tipo::Coppie},
    {"CoppieFiltrate", Tipo::Coppie, 1000, 7000, 5, 3, {2, 4, 6, 8, 10}, 1},
    {"UnaRuota", Tipo::Estratti, 0, 0, 0, 1, {8}},
};

class PresenzeMultiple : public ArchiviReali::ProvaLotto
{
protected:
    void prepara(const Scelta &k)
    {
        ArchiviReali::impostaRicerca(*a, k.ini, k.fin, k.filtro);
        for (int x = 1; x <= 90; ++x)
            a->setNumero(x, x % k.numeriOgni == 0);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
    }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

struct Atteso
{
    int P = 0, R = 0, S = 0, U = 0, D = 0;
    QString W;
};

// The count as the loops read: items 1..90 or IndiceAmbo, the wheels as "Ba.Fi." texts.
struct Riferimento
{
    std::map<std::pair<int, int>, Atteso> t; // (item, k)
    int M = 0;
};

Riferimento riferimento(const cl_archivio &a, Tipo tipo, int offset)
{
    Riferimento r;
    std::map<std::pair<int, int>, int> ultima;
    int conta = 0;
    const int voci = tipo == Tipo::Coppie ? 4005 : 90;
    for (int i = a.iniric; i <= a.finric; ++i) {
        if (!a.getEstrProc(i))
            continue;
        std::vector<int> molt(voci + 1);
        std::vector<QString> testo(voci + 1);
        conta += 1;
        for (int w = 1; w <= 11; ++w) {
            if (!a.getRuotaSel(w))
                continue;
            if (tipo == Tipo::Estratti) {
                for (int p = 1; p <= 5; ++p) {
                    const int n = a.getEstratto(i, w, p);
                    if (n == 0)
                        break;
                    if (a.getNumero(n)) {
                        molt[n] += 1;
                        testo[n] += Principale::SiglaRuota(w) + QStringLiteral(".");
                    }
                }
            } else {
                for (int p = 1; p <= 4; ++p) {
                    const int x = a.getEstratto(i, w, p);
                    if (x == 0)
                        break;
                    if (!a.getNumero(x))
                        continue;
                    for (int q = p + 1; q <= 5; ++q) {
                        const int y = a.getEstratto(i, w, q);
                        if (a.getNumero(y)) {
                            const int c = Principale::IndiceAmbo(x, y);
                            molt[c] += 1;
                            testo[c] += Principale::SiglaRuota(w) + QStringLiteral(".");
                        }
                    }
                }
            }
        }
        for (int c = 1; c <= voci; ++c) {
            const int k = molt[c];
            if (k < 1)
                continue;
            Atteso &v = r.t[{c, k}];
            v.P += 1;
            v.R = conta - ultima[{c, k}];
            ultima[{c, k}] = conta;
            v.U = i;
            if (v.S < v.R + offset) {
                v.S = v.R + offset;
                v.D = i;
            }
            r.M = std::max(r.M, k);
            v.W = testo[c].left(testo[c].size() - 1);
        }
    }
    for (int c = 1; c <= voci; ++c)
        for (int k = 1; k <= 11; ++k) {
            Atteso &v = r.t[{c, k}];
            v.R = conta - ultima[{c, k}];
            if (v.S < v.R + offset)
                v.S = v.R + offset;
        }
    return r;
}

TEST_F(PresenzeMultiple, AgreeWithThePlainLoopsOnTheRealArchive)
{
    for (const Scelta &k : kScelte) {
        SCOPED_TRACE(k.nome);
        prepara(k);
        const Risultato r = Conta(*a, k.tipo, k.offset);
        const Riferimento rr = riferimento(*a, k.tipo, k.offset);
        EXPECT_EQ(r.massimo, rr.M);
        EXPECT_GT(r.massimo, k.ruote.size() > 1 ? 1 : 0);
        int righe = 0;
        for (int x = 1; x <= 90; ++x)
            for (int y = k.tipo == Tipo::Coppie ? x + 1 : 0; y <= (k.tipo == Tipo::Coppie ? 90 : 0); ++y) {
                if (!a->getNumero(x) || (y && !a->getNumero(y)))
                    continue;
                ASSERT_LT(righe, r.righe());
                EXPECT_EQ(r.primo[righe], x);
                EXPECT_EQ(r.secondo[righe], y);
                const int c = y ? Principale::IndiceAmbo(x, y) : x;
                for (int m = 1; m <= 11; ++m) {
                    const Voce &v = r.at(righe, m);
                    const Atteso &e = rr.t.at({c, m});
                    ASSERT_EQ(v.presenze, e.P) << x << "." << y << " k " << m;
                    ASSERT_EQ(v.ritardo, e.R) << x << "." << y << " k " << m;
                    ASSERT_EQ(v.storico, e.S) << x << "." << y << " k " << m;
                    ASSERT_EQ(v.estrazioneUltima, e.U) << x << "." << y << " k " << m;
                    ASSERT_EQ(v.estrazioneStorico, e.D) << x << "." << y << " k " << m;
                    ASSERT_EQ(Cella(*a, r, righe, m, UltimeRuote), e.P ? e.W : (y ? QStringLiteral("-") : QString()));
                }
                ++righe;
            }
        EXPECT_EQ(righe, r.righe());
    }
}

TEST_F(PresenzeMultiple, ViewsAndHeaderKeepTheLastCount)
{
    prepara({"Coppie", Tipo::Coppie, 0, 0, 0, 1, {1, 2}});
    const Risultato r = Conta(*a, Tipo::Coppie, 0);
    EXPECT_EQ(TitoloColonna(1), QStringLiteral("1 Ruota"));
    EXPECT_EQ(TitoloColonna(2), QStringLiteral("2 Ruote"));
    EXPECT_EQ(Elemento(r, 5), QStringLiteral("01.07"));
    EXPECT_EQ(r.righe(), 4005);
    // A multiplicity never met: its record in parentheses, the active draws.
    int riga = -1;
    for (int i = 0; i < r.righe() && riga < 0; ++i)
        if (r.at(i, 2).presenze == 0)
            riga = i;
    ASSERT_GE(riga, 0);
    EXPECT_EQ(Cella(*a, r, riga, 2, Storici), QStringLiteral("(%1)").arg(r.attive));
    EXPECT_EQ(Cella(*a, r, riga, 2, RitSto), QStringLiteral("-"));
    EXPECT_EQ(Cella(*a, r, riga, 2, DataUltima), QStringLiteral("-"));
    // The selection changed after the count: the header still tells the counted kind and wheels.
    for (int w = 3; w <= 11; ++w)
        a->setRuotaSel(w, true);
    const QStringList righe = Intestazione(r, Presenze).split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0], QStringLiteral("Presenze per Ripetizione Coppie"));
    EXPECT_EQ(righe[1], QStringLiteral("Ruote:  Ba.Ca   [ 2 ruote ]"));
    EXPECT_TRUE(righe[2].endsWith(QStringLiteral(" estrazioni)")));
}

} // namespace presenzemultiple_test

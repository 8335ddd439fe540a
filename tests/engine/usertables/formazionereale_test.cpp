// Formation statistics on the real Lotto and SuperEnalotto archives against a plain draw-by-draw
// count written here: every sorte, the ambetto, estratti determinati, positions switched off,
// one wheel, all wheels, the Nazionale with every chosen wheel required, sub-ranges with
// inactive draws, and the SuperEnalotto with and without the Jolly.
#include <usertables/clformazione.h>

#include "engine/stats/tables/provereali.h"

#include <core/principale.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace formazionereale_test {

struct Atteso
{
    int ritardo = 0;
    long long frequenza = 0;
    int storico = 0;
    int datastorico = 0;
    int dataultimo = 0;
    int ur = 0;
    int lastRuota = 0;
    QString LastPos;
    double dataultimodata = clFormazione::kNessunaData;

    bool operator==(const Atteso &) const = default;
};

void PrintTo(const Atteso &x, std::ostream *os)
{
    *os << "rit " << x.ritardo << " freq " << x.frequenza << " sto " << x.storico << " @" << x.datastorico
        << " ult " << x.dataultimo << " ur " << x.ur << " ruota " << x.lastRuota << " pos '"
        << x.LastPos.toStdString() << "' data " << x.dataultimodata;
}

struct Caso
{
    std::vector<int> numeri;
    int sorte;                  // 11 the ambetto
    std::vector<int> ruote;
    std::vector<int> posizioni{}; // empty: all
    bool tutteLeRuote = false;  // NoestrparzialiRUNITE
    int ini = 0, fin = 0, ogni = 0;
};

long long binomiale(int n, int k)
{
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

bool ha(const std::vector<int> &v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// One draw's outcome closes or lengthens the delay.
void segna(Atteso &r, int &record, bool colpito, int e, double data)
{
    if (!colpito) {
        ++r.ritardo;
        return;
    }
    r.ur = r.ritardo;
    if (r.ritardo > record) {
        record = r.ritardo;
        r.datastorico = e;
    }
    r.ritardo = 0;
    r.dataultimo = e;
    r.dataultimodata = data;
}

QString testo(const std::vector<int> &pos)
{
    QString t;
    for (int p : pos)
        t += QString::number(p) + QLatin1Char(' ');
    return t;
}

Atteso lottoPiano(const cl_archivio &a, const Caso &c)
{
    Atteso r;
    int record = -1;
    const auto attiva = [&](int p) { return c.posizioni.empty() || ha(c.posizioni, p); };
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        int uscite = 0;
        for (int w : c.ruote)
            uscite += a.getEstratto(e, w, 1) != 0;
        if (c.tutteLeRuote ? uscite < int(c.ruote.size()) : uscite == 0)
            continue;
        bool colpito = false;
        for (int w = 1; w <= 11; ++w) {
            if (!ha(c.ruote, w) || a.getEstratto(e, w, 1) == 0)
                continue;
            std::vector<int> pos;
            long long vincite = 0;
            if (c.sorte != 11) {
                for (int p = 1; p <= 5; ++p)
                    if (attiva(p) && ha(c.numeri, a.getEstratto(e, w, p)))
                        pos.push_back(p);
                if (int(pos.size()) >= c.sorte)
                    vincite = binomiale(int(pos.size()), c.sorte);
                else
                    continue;
            } else {
                std::array<bool, 6> segnate{};
                for (int p = 1; p <= 5; ++p)
                    for (int q = 1; q <= 5; ++q) {
                        const int x = a.getEstratto(e, w, p), b = a.getEstratto(e, w, q);
                        if (p == q || !attiva(p) || !attiva(q) || !ha(c.numeri, x) || ha(c.numeri, b))
                            continue;
                        for (int v : {b == 1 ? 90 : b - 1, b == 90 ? 1 : b + 1})
                            if (v != x && ha(c.numeri, v)) {
                                ++vincite;
                                segnate[std::size_t(p)] = segnate[std::size_t(q)] = true;
                            }
                    }
                if (vincite == 0)
                    continue;
                for (int p = 1; p <= 5; ++p)
                    if (segnate[std::size_t(p)])
                        pos.push_back(p);
            }
            r.frequenza += vincite;
            r.lastRuota = w;
            r.LastPos = testo(pos);
            colpito = true;
        }
        segna(r, record, colpito, e, colpito ? a.getData(e) : 0.0);
    }
    r.storico = std::max(record, 0);
    return r;
}

Atteso letto(const clFormazione &f)
{
    return {f.ritardo, f.frequenza, f.storico, f.datastorico, f.dataultimo, f.ur, f.lastRuota, f.LastPos, f.dataultimodata};
}

void prepara(clFormazione &f, const Caso &c, int posizioni)
{
    f.Reset();
    for (int n : c.numeri)
        f.addNum(n);
    for (int w : c.ruote)
        f.setRuota(w, true);
    for (int p = 1; p <= posizioni; ++p)
        f.setPosizione(p, c.posizioni.empty() || ha(c.posizioni, p));
}

class FormazioneReale : public ArchiviReali::ProvaLotto
{
protected:
    void SetUp() override
    {
        ArchiviReali::ProvaLotto::SetUp();
        Principale::ImpostaRitStorico(0);
    }
    void TearDown() override
    {
        Principale::ImpostaArchivio(0, nullptr);
        Principale::ImpostaArchivio(1, nullptr);
        ArchiviReali::ProvaLotto::TearDown();
        if (s && s->superena)
            ArchiviReali::impostaRicerca(*s->superena);
    }
};

TEST_F(FormazioneReale, LottoAgainstPlainCount)
{
    Principale::ImpostaArchivio(0, a);
    const std::vector<int> tutte = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Caso casi[] = {
        {{7, 45}, 2, tutte},
        {{12, 33, 81}, 3, {8}},
        {{21}, 1, {3}, {3}},
        {{4, 17, 29, 55, 90}, 1, {11}},
        {{4, 17, 29, 55, 90}, 2, {1, 11}, {}, true},
        {{4, 17, 29, 55, 90}, 2, {1, 11}, {}, false, 500, 9000, 7},
        {{3, 9, 27, 54, 61, 70, 88}, 3, tutte, {1, 2, 4}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4, tutte},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 11, 22, 33}, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{10, 20, 45}, 11, {1, 5, 11}},
        {{1, 90, 46}, 11, tutte, {1, 3, 5}, false, 100, 0, 5},
    };
    clFormazione f;
    for (const Caso &c : casi) {
        ArchiviReali::impostaRicerca(*a, c.ini, c.fin, c.ogni);
        prepara(f, c, 5);
        f.calcolaStat(c.sorte, 0, 0, 0, c.tutteLeRuote);
        const Atteso x = lottoPiano(*a, c);
        EXPECT_EQ(letto(f), x) << "sorte " << c.sorte << " first number " << c.numeri[0];
        EXPECT_GT(x.frequenza, 0) << "the case hits somewhere";
    }
}

TEST_F(FormazioneReale, SuperEnalottoAgainstPlainCount)
{
    cl_archivio *se = s->superena.get();
    ASSERT_TRUE(se);
    Principale::ImpostaArchivio(1, se);
    const int P = se->getNE() + se->getNB() + se->getNX();
    const Caso casi[] = {
        {{5, 18, 44, 67, 81}, 1, {}, {1, 2, 3, 4, 5, 6}},
        {{5, 18, 44, 67, 81, 2, 90}, 2, {}, {}},
        {{11, 23, 35, 47, 59, 71, 83}, 2, {}, {2, 4, 6, 7}, false, 300, 0, 4},
    };
    clFormazione f;
    for (const Caso &c : casi) {
        ArchiviReali::impostaRicerca(*se, c.ini, c.fin, c.ogni);
        prepara(f, c, P);
        f.calcolaStat(c.sorte, 0, 0, 1);
        Atteso x;
        int record = -1;
        for (int e = se->iniric; e <= se->finric; ++e) {
            if (!se->getEstrProc(e))
                continue;
            std::vector<int> pos;
            for (int p = 1; p <= std::min(P, 22); ++p) {
                if (!c.posizioni.empty() && !ha(c.posizioni, p))
                    continue;
                const int n = se->getEstratto(e, p);
                if (n == 0)
                    break;
                if (ha(c.numeri, n))
                    pos.push_back(p);
            }
            const bool colpito = int(pos.size()) >= c.sorte;
            if (colpito) {
                x.frequenza += binomiale(int(pos.size()), c.sorte);
                x.LastPos = testo(pos);
            }
            segna(x, record, colpito, e, colpito ? se->getData(e) : 0.0);
        }
        x.storico = std::max(record, 0);
        EXPECT_EQ(letto(f), x) << "sorte " << c.sorte << " first number " << c.numeri[0];
        EXPECT_GT(x.frequenza, 0);
    }
}

} // namespace formazionereale_test

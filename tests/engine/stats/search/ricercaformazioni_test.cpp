// The formation search against a plain reference written here from the rules of the search
// (loops over draws, wheels, positions and formations, no masks), on the real archives of
// every game, whole range and filtered sub-ranges; the ambetto examples on a
// small archive made in the test.
#include "../tables/provereali.h"

#include <stats/search/ricercaformazioni.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <QDate>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

using namespace RicercaArchivio;

namespace ricercaformazioni_test {

// ---- Reference ------------------------------------------------------------------------

struct RifSorte
{
    long long fre = 0, pre = 0;
    int ultimoContatore = 0, sto = 0, ultima = 0, dataSto = 0;
};

struct Rif
{
    int contate = 0, attuale = 0, ultimoRit = -1, storico = 0, estrStorico = 0, ultimaPresenza = 0;
    long long freq = 0, somma = 0;
    int presenze = 0;
    int su = 0, giu = 0, maxSu = 0, maxGiu = 0;
    std::vector<RifSorte> sorti = std::vector<RifSorte>(kSorti);
    std::map<int, std::array<long long, 4>> perRitardo; // fre, ultima, sto, estrUltima
    std::vector<int> chiusi;
    long long ruoteMesi[12][14] = {};
    std::vector<std::array<long long, 4>> uscite; // draw, wheel, delay, credited
    std::map<std::pair<int, int>, int> presenzeNumeri;
    std::map<int, int> ciclo;
};

bool in(const std::vector<int> &f, int n)
{
    return n > 0 && std::find(f.begin(), f.end(), n) != f.end();
}

long long C(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    long long r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

int ambettiRif(const std::vector<int> &f, const std::vector<int> &numeri)
{
    int c = 0;
    for (std::size_t p = 0; p < numeri.size(); ++p) {
        if (!in(f, numeri[p]))
            continue;
        for (std::size_t q = 0; q < numeri.size(); ++q) {
            const int m = numeri[q];
            if (q == p || m == 0 || in(f, m))
                continue;
            const int giu = m == 1 ? 90 : m - 1, su = m == 90 ? 1 : m + 1;
            c += int(in(f, giu) && giu != numeri[p]) + int(in(f, su) && su != numeri[p]);
        }
    }
    return c;
}

void sorteRif(Rif &R, int k, int e)
{
    RifSorte &s = R.sorti[std::size_t(k)];
    const int gap = R.contate - s.ultimoContatore - 1;
    if (gap > s.sto) {
        s.sto = gap;
        s.dataSto = e;
    }
    s.ultimoContatore = R.contate;
    s.ultima = e;
    ++s.pre;
}

struct Domanda
{
    std::vector<std::vector<int>> formazioni;
    int sorte = 1;
    std::set<int> posizioni; // 1-based
    std::set<int> ruote;
    int ini = 0, fin = 0;     // 0: whole archive
    int filtro = 0;           // draws multiple of it inactive
    OpzioniCicli cicli;
};

Domanda domanda(std::vector<std::vector<int>> f, int sorte, std::set<int> pos, std::set<int> ruote,
                int ini = 0, int fin = 0, int filtro = 0, OpzioniCicli cicli = {})
{
    return {std::move(f), sorte, std::move(pos), std::move(ruote), ini, fin, filtro, cicli};
}

bool attivaPos(const Domanda &d, int p)
{
    return d.posizioni.count(p) > 0;
}

// The spy lookups, from their rules: the first selected wheel holding the number decides.
bool spiaPos(const cl_archivio &a, const Domanda &d, int e, int numero, bool &trovata)
{
    trovata = false;
    if (a.gioco() == 0) {
        for (int w = 1; w <= 11; ++w) {
            if (!d.ruote.count(w))
                continue;
            for (int p = 1; p <= 5; ++p)
                if (a.getEstratto(e, w, p) == numero) {
                    trovata = true;
                    return attivaPos(d, p);
                }
        }
        return false;
    }
    for (int p = 1; p <= a.getNE() + a.getNB() + a.getNX(); ++p)
        if (a.getEstratto(e, p) == numero) {
            trovata = true;
            return attivaPos(d, p);
        }
    return false;
}

int inizioCicli(const cl_archivio &a, const Domanda &d, int L)
{
    for (int s = a.iniric; s <= a.finric; ++s) {
        int c = 0;
        for (int x = s; x <= a.finric; ++x)
            if (a.getEstrProc(x) && ++c == L)
                c = 0;
        if (c == d.cicli.posizioneAttuale)
            return s;
    }
    return a.iniric;
}

bool spiaRecenteRif(const cl_archivio &a, const Domanda &d, int e, int L)
{
    int viste = 0;
    for (int x = e - 1; x >= 1 && viste < L; --x) {
        if (!a.getEstrProc(x))
            continue;
        ++viste;
        bool trovata = false;
        const bool esito = spiaPos(a, d, x, d.cicli.numeroSpia, trovata);
        if (trovata)
            return esito;
    }
    return false;
}

void presenzaRif(Rif &R, int e)
{
    const int P = R.attuale;
    ++R.presenze;
    if (R.ultimoRit != -1) {
        if (P > R.ultimoRit) {
            R.maxGiu = std::max(R.maxGiu, R.giu);
            R.giu = 0;
            ++R.su;
        } else if (P == R.ultimoRit) {
            R.maxGiu = std::max(R.maxGiu, R.giu);
            R.maxSu = std::max(R.maxSu, R.su);
            R.giu = R.su = 0;
        } else {
            ++R.giu;
            R.maxSu = std::max(R.maxSu, R.su);
            R.su = 0;
        }
    }
    R.ultimoRit = P;
    if (P > R.storico) {
        R.storico = P;
        R.estrStorico = e;
    }
    auto &v = R.perRitardo[P];
    ++v[0];
    v[2] = std::max<long long>(v[2], R.contate - v[1] - 1);
    v[1] = R.contate;
    v[3] = e;
    R.chiusi.push_back(P);
    R.somma += P;
    R.attuale = 0;
}

bool lottoRif(const cl_archivio &a, const Domanda &d, Rif &R, int e, int mese, bool &presente)
{
    bool contata = false;
    for (int w = 1; w <= 11; ++w)
        if (d.ruote.count(w) && a.getEstratto(e, w, 1) != 0)
            contata = true;
    if (!contata)
        return false;
    ++R.contate;
    const int nf = int(d.formazioni.size());
    int maxC = 0, maxA = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!d.ruote.count(w))
            continue;
        std::vector<int> numeri;
        for (int p = 1; p <= 5; ++p)
            numeri.push_back(attivaPos(d, p) ? a.getEstratto(e, w, p) : 0);
        for (int f = 0; f < nf; ++f) {
            const auto &F = d.formazioni[std::size_t(f)];
            int c = 0;
            for (int n : numeri)
                if (in(F, n)) {
                    ++c;
                    if (nf == 1)
                        ++R.presenzeNumeri[{e, n}];
                }
            const int amb = ambettiRif(F, numeri);
            maxC = std::max(maxC, c);
            maxA = std::max(maxA, amb);
            for (int k = 1; k <= c; ++k)
                R.sorti[std::size_t(k)].fre += C(c, k);
            R.sorti[6].fre += amb;
            const bool hit = d.sorte == 6 ? amb >= 1 : c >= d.sorte;
            if (!hit)
                continue;
            const long long x = d.sorte == 6 ? amb : C(c, d.sorte);
            R.ruoteMesi[w][mese] += x;
            R.ruoteMesi[0][mese] += x;
            R.ruoteMesi[w][13] += x;
            R.ruoteMesi[0][13] += x;
            R.freq += x;
            R.ultimaPresenza = e;
            presente = true;
            R.uscite.push_back({e, w, R.attuale, x});
        }
    }
    for (int k = 0; k <= maxC; ++k)
        sorteRif(R, k, e);
    if (maxA >= 1)
        sorteRif(R, 6, e);
    return true;
}

bool altriRif(const cl_archivio &a, const Domanda &d, Rif &R, int e, int mese, bool &presente)
{
    if (a.getEstratto(e, 1) <= 0)
        return false;
    ++R.contate;
    const int nf = int(d.formazioni.size());
    for (int f = 0; f < nf; ++f) {
        int c = 0;
        for (int p = 1; p <= a.getNE() + a.getNB() + a.getNX(); ++p)
            if (attivaPos(d, p) && in(d.formazioni[std::size_t(f)], a.getEstratto(e, p))) {
                ++c;
                if (nf == 1)
                    ++R.presenzeNumeri[{e, a.getEstratto(e, p)}];
            }
        R.sorti[std::size_t(c)].fre += 1;
        if (c != d.sorte)
            continue;
        R.ruoteMesi[0][mese] += 1;
        R.ruoteMesi[0][13] += 1;
        R.freq += 1;
        R.ultimaPresenza = e;
        presente = true;
        R.uscite.push_back({e, 13, R.attuale, 1});
    }
    if (presente)
        sorteRif(R, d.sorte, e);
    return true;
}

Rif riferimento(const cl_archivio &a, const Domanda &d)
{
    Rif R;
    const int L = d.cicli.spia ? d.cicli.durataSpia : d.cicli.durataContinui;
    const int inizio = d.cicli.attivi && !d.cicli.spia ? inizioCicli(a, d, L) : a.iniric;
    int cicloNumero = 1, cicloPos = 0;
    for (int e = inizio; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        if (d.cicli.attivi && d.cicli.spia && !spiaRecenteRif(a, d, e, L))
            continue;
        if (d.cicli.attivi) {
            ++cicloPos;
            R.ciclo[e] = cicloNumero;
            bool trovata = false;
            if (cicloPos == L || (d.cicli.spia && spiaPos(a, d, e, d.cicli.numeroSpia, trovata))) {
                cicloPos = 0;
                ++cicloNumero;
            }
        }
        const int mese = Vb::toDate(a.getData(e)).month();
        bool presente = false;
        const bool contata = a.gioco() == 0 ? lottoRif(a, d, R, e, mese, presente)
                                            : altriRif(a, d, R, e, mese, presente);
        if (presente)
            presenzaRif(R, e);
        else if (contata)
            ++R.attuale;
    }
    return R;
}

// ---- Running the search -----------------------------------------------------------------

void prepara(cl_archivio &a, const Domanda &d)
{
    ArchiviReali::impostaRicerca(a, d.ini, d.fin, d.filtro);
}

Parametri parametri(const cl_archivio &a, const Domanda &d)
{
    Parametri p;
    QStringList pezzi;
    for (const auto &f : d.formazioni) {
        QStringList n;
        for (int x : f)
            n << QString::number(x);
        pezzi << n.join(QLatin1Char('.'));
    }
    p.testo = pezzi.join(QLatin1Char(';'));
    p.sorte = d.sorte;
    const int tot = a.gioco() == 0 ? 5 : a.getNE() + a.getNB() + a.getNX();
    for (int i = 0; i < tot; ++i)
        p.posizioni << (d.posizioni.count(i + 1) > 0);
    for (int w : d.ruote)
        p.ruote[std::size_t(w)] = true;
    p.cicli = d.cicli;
    return p;
}

void confrontaTabelle(const Risultato &r, const Rif &R)
{
    for (int k = 0; k < kSorti; ++k) {
        SCOPED_TRACE(k);
        const VoceSorte &s = r.sorti[std::size_t(k)];
        const RifSorte &x = R.sorti[std::size_t(k)];
        EXPECT_EQ(s.fre, x.fre);
        EXPECT_EQ(s.pre, x.pre);
        EXPECT_EQ(s.sto, x.sto);
        EXPECT_EQ(s.ultima, x.ultima);
        EXPECT_EQ(s.dataSto, x.dataSto);
        EXPECT_EQ(s.rit, x.ultimoContatore);
    }
    for (int dl = 0; dl < int(r.ritardi.size()); ++dl) {
        const VoceRitardo &v = r.ritardi[std::size_t(dl)];
        const auto it = R.perRitardo.find(dl);
        const std::array<long long, 4> x = it == R.perRitardo.end() ? std::array<long long, 4>{} : it->second;
        ASSERT_EQ((std::array<long long, 4>{v.fre, v.ultima, v.sto, v.estrUltima}), x) << "ritardo " << dl;
    }
    for (int w = 0; w < 12; ++w)
        for (int m = 1; m <= 13; ++m)
            ASSERT_EQ(r.ruoteMesi[std::size_t(w)][std::size_t(m)], R.ruoteMesi[w][m]) << w << " " << m;
    ASSERT_EQ(r.uscite.size(), R.uscite.size());
    for (std::size_t i = 0; i < r.uscite.size(); ++i) {
        const Uscita &u = r.uscite[i];
        ASSERT_EQ((std::array<long long, 4>{u.estrazione, u.ruota, u.ritardo, u.conteggio}), R.uscite[i]) << i;
    }
}

void confronta(const cl_archivio &a, const Domanda &d)
{
    Risultato r;
    const Verifica v = Cerca(a, parametri(a, d), r);
    ASSERT_TRUE(v.ok) << v.messaggio.toStdString();
    const Rif R = riferimento(a, d);
    EXPECT_EQ(r.estrazioniContate, R.contate);
    EXPECT_EQ(r.ritardoAttuale, R.attuale);
    EXPECT_EQ(r.ultimoRitardo, R.ultimoRit);
    EXPECT_EQ(r.ritardoStorico, R.storico);
    EXPECT_EQ(r.estrStorico, R.estrStorico);
    EXPECT_EQ(r.ultimaPresenza, R.ultimaPresenza);
    EXPECT_EQ(r.frequenzaCumulata, R.freq);
    EXPECT_EQ(r.presenze, R.presenze);
    EXPECT_EQ(r.sommaRitardi, R.somma);
    EXPECT_EQ(r.serieCrescente, R.su);
    EXPECT_EQ(r.serieDecrescente, R.giu);
    EXPECT_EQ(r.maxSerieCrescente, R.maxSu);
    EXPECT_EQ(r.maxSerieDecrescente, R.maxGiu);
    EXPECT_EQ(r.ritardiUscite, R.chiusi);
    EXPECT_GT(R.freq, 0);
    confrontaTabelle(r, R);
    if (d.formazioni.size() == 1) {
        for (int e = a.iniric; e <= a.finric; ++e)
            for (int n = 1; n <= r.nn; ++n) {
                const auto it = R.presenzeNumeri.find({e, n});
                ASSERT_EQ(r.presenzeNumero(e, n), it == R.presenzeNumeri.end() ? 0 : it->second) << e << " " << n;
            }
    }
    if (d.cicli.attivi) {
        for (int e = a.iniric; e <= a.finric; ++e) {
            const auto it = R.ciclo.find(e);
            ASSERT_EQ(r.cicloEstrazione[std::size_t(e)], it == R.ciclo.end() ? 0 : it->second) << e;
        }
    }
}

std::vector<std::vector<int>> casuali(int quante, int numeri, unsigned seme, int nn = 90)
{
    std::mt19937 g(seme);
    std::vector<std::vector<int>> r;
    for (int i = 0; i < quante; ++i) {
        std::vector<int> tutti(std::size_t(nn), 0);
        std::iota(tutti.begin(), tutti.end(), 1);
        std::shuffle(tutti.begin(), tutti.end(), g);
        tutti.resize(std::size_t(numeri));
        r.push_back(tutti);
    }
    return r;
}

using RicercaReale = ArchiviReali::ProvaDueGiochi;

const std::set<int> kUndici = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

OpzioniCicli cicliContinui(int durata, int posizione)
{
    OpzioniCicli c;
    c.attivi = true;
    c.durataContinui = durata;
    c.posizioneAttuale = posizione;
    return c;
}

OpzioniCicli cicliSpia(int durata, int numero)
{
    OpzioniCicli c;
    c.attivi = true;
    c.spia = true;
    c.durataSpia = durata;
    c.numeroSpia = numero;
    return c;
}

} // namespace ricercaformazioni_test

namespace ricercaformazioni_test {

TEST_F(RicercaReale, LottoSearchesAgreeWithThePlainRules)
{
    const Domanda casi[] = {
        domanda({{1, 2, 3}}, 1, {1, 2, 3, 4, 5}, kUndici),
        domanda(casuali(5, 4, 1), 2, {1, 2, 3, 4, 5}, {1, 3, 11}),
        // A full group (formations past the 64th) and neighbours across 90 and 1.
        domanda(casuali(100, 10, 6), 6, {1, 2, 3, 4, 5}, kUndici),
        domanda(casuali(90, 6, 8), 2, {1, 2, 4, 5}, {1, 6, 11}, 100, 4000, 2),
        domanda({{1, 2, 45, 89, 90}, {1, 90}, {3, 88}}, 6, {1, 2, 3, 4, 5}, kUndici),
        domanda(casuali(20, 10, 2), 6, {1, 2, 3, 4, 5}, kUndici),
        domanda(casuali(3, 6, 3), 6, {1, 3, 5}, {2, 4, 6}, 1200, 5000, 7),
        domanda(casuali(4, 8, 4), 3, {1, 2, 3, 4}, {7, 8, 9, 10, 11}, 3000, 0, 3),
        domanda({{10, 20, 30, 40, 50}}, 2, {1, 2, 3, 4, 5}, {1, 2}, 0, 0, 0, cicliContinui(18, 7)),
        domanda(casuali(2, 5, 5), 1, {1, 2, 3, 4, 5}, {5, 6, 11}, 2000, 6000, 4, cicliSpia(9, 17)),
    };
    for (const Domanda &d : casi) {
        SCOPED_TRACE(int(&d - casi));
        prepara(*s->lotto, d);
        confronta(*s->lotto, d);
    }
}

TEST_F(RicercaReale, SuperEnalottoSearchesAgreeWithThePlainRules)
{
    const Domanda casi[] = {
        domanda(casuali(10, 8, 11), 2, {1, 2, 3, 4, 5, 6}, {}),
        domanda({{5, 17, 33, 48, 61, 77, 80, 84}}, 1, {1, 2, 3, 4, 5, 6, 7}, {}, 200, 2500, 3),
        domanda(casuali(3, 12, 12), 3, {1, 2, 3, 4, 5, 6}, {}, 0, 0, 0, cicliSpia(5, 90)),
        domanda({{7, 8, 9, 10, 11}}, 1, {8}, {}),
    };
    for (const Domanda &d : casi) {
        SCOPED_TRACE(int(&d - casi));
        prepara(*s->superena, d);
        confronta(*s->superena, d);
    }
}

// The other games on ranges inside their archives with inactive draws; their bonus and extra
// positions where they have them.
TEST_F(RicercaReale, OtherGamesSearchesAgreeWithThePlainRules)
{
    REQUIRE_ALTRI_GIOCHI();
    ArchiviReali::AltriGiochi &g = ArchiviReali::altriGiochi();
    struct Voce { cl_archivio *a; Domanda d; };
    const Voce casi[] = {
        {s->euro.get(), domanda(casuali(6, 10, 21, 50), 2, {1, 2, 3, 4, 5}, {}, 100, 950, 4)},
        {s->euro.get(), domanda({{1, 5}, {11, 12}}, 1, {6, 7}, {}, 300, 0, 0)},
        {g.svt.get(), domanda(casuali(4, 12, 22), 3, {1, 2, 3, 4, 5, 6}, {}, 20, 500, 3)},
        {g.vca.get(), domanda(casuali(5, 8, 23, 40), 2, {1, 2, 3, 4, 5}, {}, 600, 3400, 5, cicliSpia(6, 17))},
        {g.mid.get(), domanda(casuali(3, 9, 24, 55), 1, {1, 2, 3, 4, 5}, {}, 1000, 4300, 6)},
        {g.wfl.get(), domanda(casuali(3, 8, 25, 20), 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 200, 5900, 7)},
        {g.wfl.get(), domanda({{1, 2, 3}, {20}}, 1, {11}, {}, 0, 0, 3)},
        {g.dieci.get(), domanda(casuali(4, 10, 26), 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {},
                                6000, 7300, 5, cicliContinui(10, 3))},
    };
    for (const Voce &v : casi) {
        SCOPED_TRACE(int(&v - casi));
        ASSERT_NE(v.a, nullptr);
        prepara(*v.a, v.d);
        confronta(*v.a, v.d);
        v.a->attivaTutte();
        v.a->iniric = 1;
        v.a->finric = v.a->NumeroEstrazioni;
    }
}

} // namespace ricercaformazioni_test

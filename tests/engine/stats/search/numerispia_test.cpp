// Spy numbers and spy draws against plain loops written here from their rules, on the real
// Lotto archive (whole range and a filtered sub-range), the SuperEnalotto and the 10eLotto
// derived from the Lotto; the checks of the settings and a stopped scan.
#include "../tables/provereali.h"

#include <archives/cl_02_10elotto.h>
#include <stats/search/numerispia.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace RicercaArchivio;

namespace numerispia_test {

struct Cand
{
    long long pres = 0, freq = 0, ultEv = 0, sto = 0, ultUsc = 0;
    bool operator==(const Cand &) const = default;
};

struct Rif
{
    std::vector<Cand> cand; // by a * 8100 + b * 90 + c, a < b < c (0 for absent)
    std::vector<std::array<int, 5>> cicli;
    long long eventi = 0, freq = 0, validi = 0, freqValida = 0, conEvento = 0;
};

long long binom(int n, int k)
{
    long long v = 1;
    for (int i = 0; i < k; ++i)
        v = v * (n - i) / (i + 1);
    return k < 0 || n < k ? 0 : v;
}

int chiave(int a, int b = 0, int c = 0)
{
    int v[3] = {a, b, c};
    std::sort(v, v + 3);
    return v[0] * 8100 + v[1] * 90 + v[2];
}

// The rules in plain loops over getEstratto. posizioni = the game's positions (Lotto 5).
Rif riferimento(const cl_archivio &a, const ParametriSpia &p, const std::set<int> &formazione, int ritMin, int ritMax)
{
    Rif R;
    R.cand.assign(91 * 8100, Cand{});
    const bool lotto = a.gioco() == 0;
    const int ne = lotto ? 5 : a.getNE(), nn = a.getNN(), N = a.NumeroEstrazioni;
    std::vector<int> sel;
    for (int n = 1; n <= nn; ++n)
        if (a.getNumero(n))
            sel.push_back(n);
    const auto num = [&](int e, int w, int pos) { return lotto ? a.getEstratto(e, w, pos) : a.getEstratto(e, pos); };
    const auto colpi = [&](int e, int w, bool tutte) {
        int k = 0;
        for (int pos = 1; pos <= ne; ++pos)
            if (tutte || p.rilevamento[std::size_t(pos)])
                k += formazione.count(num(e, w, pos)) ? 1 : 0;
        return k;
    };
    const auto evento = [&](int k) { return p.sorte >= 1 ? k >= p.sorte : k == 0; };
    int rit = 0;
    for (int E = a.iniric; E <= a.finric; ++E) {
        if (!(E + p.offset >= 1 && a.getEstrProc(E) && E + p.offset <= (p.tutteVerifica ? N : a.finric)))
            continue;
        bool qualche = false, contato = false;
        for (int i = lotto ? 1 : 0; i <= (lotto ? 11 : 0); ++i) {
            if ((lotto && !p.ruote[std::size_t(i)][0]) || num(E, i, 1) == 0)
                continue;
            const int k = colpi(E, i, false);
            if (!evento(k))
                continue;
            qualche = true;
            ++R.eventi;
            R.freq += binom(k, p.sorte);
            if (rit < ritMin || rit > ritMax)
                continue;
            if (!contato) {
                contato = true;
                ++R.conEvento;
            }
            ++R.validi;
            R.freqValida += binom(k, p.sorte);
            std::set<int> nelCiclo;
            std::array<int, 5> riga = {i, E, 0, 0, -1};
            int cur = E + p.offset - 1, verificata = 0;
            for (int s = 1; s <= p.durata; ++s) {
                ++cur;
                while (cur <= N && !a.getEstrProc(cur))
                    ++cur;
                if (cur > N)
                    break;
                if ((p.saltaRilevamento && cur == E) || (cur > a.finric && !p.tutteVerifica))
                    continue;
                if (p.interrompi && cur != E && num(cur, i, 1) != 0 && evento(colpi(cur, i, true))) {
                    if (verificata)
                        riga[3] = verificata;
                    riga[4] = s - 1;
                    break;
                }
                if (s == p.durata) {
                    riga[3] = cur;
                    riga[4] = s;
                }
                if (s == 1)
                    riga[2] = cur;
                verificata = cur;
                const auto conta = [&](int x) {
                    Cand &c = R.cand[std::size_t(x)];
                    ++c.freq;
                    if (nelCiclo.insert(x).second)
                        ++c.pres;
                    c.sto = std::max(c.sto, R.conEvento - c.ultEv);
                    c.ultEv = R.conEvento;
                    c.ultUsc = cur;
                };
                for (int j = lotto ? 1 : 0; j <= (lotto ? 11 : 0); ++j) {
                    if (lotto && !p.ruote[std::size_t(i)][std::size_t(j)])
                        continue;
                    std::vector<int> u;
                    for (int pos = 1; pos <= ne; ++pos) {
                        const int n = num(cur, j, pos);
                        if (p.verifica[std::size_t(pos)] && n > 0 && a.getNumero(n))
                            u.push_back(n);
                    }
                    for (std::size_t x = 0; x < u.size(); ++x) {
                        if (p.tipo == 1)
                            conta(chiave(u[x]));
                        for (std::size_t y = x + 1; y < u.size() && p.tipo > 1; ++y) {
                            if (p.tipo == 2)
                                conta(chiave(u[x], u[y]));
                            else
                                for (int t : sel)
                                    if (t != u[x] && t != u[y])
                                        conta(chiave(u[x], u[y], t));
                        }
                    }
                }
            }
            R.cicli.push_back(riga);
        }
        rit = qualche ? 0 : rit + 1;
    }
    return R;
}

ParametriSpia parametri(const QString &formazione, int sorte, int tipo, int posizioni)
{
    ParametriSpia p;
    p.formazione = formazione;
    p.sorte = sorte;
    p.tipo = tipo;
    p.ritardoMassimo = QStringLiteral("100000");
    for (int pos = 1; pos <= posizioni; ++pos)
        p.rilevamento[std::size_t(pos)] = p.verifica[std::size_t(pos)] = true;
    for (int i = 1; i <= 11; ++i)
        p.ruote[std::size_t(i)][0] = p.ruote[std::size_t(i)][std::size_t(i)] = true;
    return p;
}

void seleziona(cl_archivio &a, int da, int a2)
{
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, n >= da && n <= a2);
}

// Compares every candidate of the selection and every cycle.
void confronta(const cl_archivio &a, const ParametriSpia &p, const std::set<int> &formazione)
{
    RisultatoSpia r;
    const Verifica v = CercaSpia(a, p, r);
    ASSERT_TRUE(v.ok) << v.messaggio.toStdString();
    const Rif R = riferimento(a, p, formazione, r.ritardoMinimo, r.ritardoMassimo);
    EXPECT_GT(R.validi, 0);
    EXPECT_EQ((std::array<long long, 5>{r.eventiTotali, r.freqTotale, r.eventiValidi, r.freqValida, r.estrazioniConEvento}),
              (std::array<long long, 5>{R.eventi, R.freq, R.validi, R.freqValida, R.conEvento}));
    ASSERT_EQ(r.cicli.size(), R.cicli.size());
    for (std::size_t i = 0; i < r.cicli.size(); ++i) {
        const CicloSpia &c = r.cicli[i];
        ASSERT_EQ((std::array<int, 5>{c.ruota, c.rilevamento, c.inizio, c.fine, c.durata}), R.cicli[i]) << i;
    }
    const int nn = a.getNN();
    long long fuori = 0;
    for (int x = 1; x <= nn; ++x)
        for (int y = p.tipo >= 2 ? x + 1 : 0; y <= (p.tipo >= 2 ? nn : 0); ++y)
            for (int z = p.tipo == 3 ? y + 1 : 0; z <= (p.tipo == 3 ? nn : 0); ++z) {
                const Cand &e = R.cand[std::size_t(chiave(x, y, z))];
                const CandidatoSpia &c = r.candidati[std::size_t(IndiceCandidatoSpia(p.tipo, x, y, z))];
                ASSERT_EQ((Cand{c.presenze, c.frequenze, c.ultimoEvento, c.ritardoStorico, c.ultimaUscita}), e)
                    << x << "." << y << "." << z;
                fuori += e.freq;
            }
    EXPECT_GT(fuori, 0);
}

// The tests change the selected numbers, the range and the active draws of the real archives
// the program shares: each puts back every number and wheel selected, the whole archive as
// the range and every draw active, whatever its outcome.
class NumeriSpiaLotto : public ArchiviReali::ProvaLotto
{
protected:
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

class NumeriSpiaDueGiochi : public ArchiviReali::ProvaDueGiochi
{
protected:
    void ripristina(cl_archivio &a) override { ArchiviReali::ripristinaSelezioni(a); }
};

} // namespace numerispia_test

namespace numerispia_test {

TEST_F(NumeriSpiaLotto, AgreesWithThePlainRulesOnTheRealLotto)
{
    cl_00_archivioita &a = *this->a;
    seleziona(a, 1, 90);
    // Spy number 1 at Ambata, each wheel verified on itself, numbers and pairs.
    for (int tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        ParametriSpia p = parametri(QStringLiteral("1"), 1, tipo, 5);
        p.durata = 9;
        confronta(a, p, {1});
    }
    // A filtered sub-range: offset -2, skip, stop on repeat, a delay window, crossed wheels,
    // verification inside the range only, some positions.
    a.iniric = 3000;
    a.finric = 6500;
    for (int e = 1; e <= a.NumeroEstrazioni; ++e)
        if (e % 5 == 0)
            a.setEstrProc(e, false);
    {
        ParametriSpia p = parametri(QStringLiteral("7.17.27.37"), 1, 2, 5);
        p.durata = 6;
        p.offset = -2;
        p.saltaRilevamento = true;
        p.interrompi = true;
        p.tutteVerifica = false;
        p.ritardoMinimo = QStringLiteral("2");
        p.ritardoMassimo = QStringLiteral("40");
        p.rilevamento[5] = false;
        p.verifica[2] = false;
        for (int i = 1; i <= 11; ++i)
            for (int j = 1; j <= 11; ++j)
                p.ruote[std::size_t(i)][std::size_t(j)] = (i + j) % 3 == 0;
        p.ruote[4][0] = false;
        confronta(a, p, {7, 17, 27, 37});
    }
    // Triples over a selection of 30 numbers, an ambo event.
    seleziona(a, 31, 60);
    {
        ParametriSpia p = parametri(QStringLiteral("10.20.30.40.50"), 2, 3, 5);
        p.durata = 4;
        confronta(a, p, {10, 20, 30, 40, 50});
    }
    // Triples on crossed wheels: several cycles open on one draw, some stopped on a repeat.
    {
        ParametriSpia p = parametri(QStringLiteral("45"), 1, 3, 5);
        p.durata = 7;
        p.offset = -1;
        p.interrompi = true;
        for (int i = 1; i <= 11; ++i)
            for (int j = 1; j <= 11; ++j)
                p.ruote[std::size_t(i)][std::size_t(j)] = (i + 2 * j) % 4 == 0;
        confronta(a, p, {45});
    }
    // "None of the spy numbers" (sorte 0) across the start of the Nazionale: before it the
    // wheel holds no event and stops no cycle.
    seleziona(a, 1, 90);
    ArchiviReali::impostaRicerca(a, 3700, 4100);
    {
        ParametriSpia p = parametri(QStringLiteral("1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17.18"), 0, 1, 5);
        p.durata = 3;
        p.interrompi = true;
        for (int i = 1; i <= 11; ++i)
            for (int j = 0; j <= 11; ++j)
                p.ruote[std::size_t(i)][std::size_t(j)] = (i == 1 || i == 11) && (j == 0 || j == i);
        confronta(a, p, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    }
}

// Games without wheels: the SuperEnalotto, and the 10eLotto whose twentieth position is
// read (only position 20 ticked for detection still finds events); its sorte 0.
TEST_F(NumeriSpiaDueGiochi, AgreesOnTheSuperEnalottoAndTheDiecieLotto)
{
    cl_01SuperEnalotto &se = *s->superena;
    ArchiviReali::impostaRicerca(se);
    seleziona(se, 1, 90);
    ParametriSpia p = parametri(QStringLiteral("5.15.25"), 1, 2, 6);
    p.durata = 5;
    confronta(se, p, {5, 15, 25});

    ArchiviReali::impostaRicerca(*s->lotto);
    cl_02_10elotto d(s->lotto.get());
    d.calcola(NullProgress::instance());
    ASSERT_GT(d.NumeroEstrazioni, 100);
    ASSERT_EQ(d.getNE(), 20);
    d.attivaTutte();
    d.iniric = std::max(1, d.NumeroEstrazioni - 1500);
    d.finric = d.NumeroEstrazioni;
    seleziona(d, 1, 90);
    ParametriSpia q = parametri(QStringLiteral("33"), 1, 1, 20);
    for (int pos = 1; pos <= 19; ++pos)
        q.rilevamento[std::size_t(pos)] = false;
    q.durata = 3;
    confronta(d, q, {33});
    ParametriSpia z = parametri(QStringLiteral("1.2.3.4.5.6.7.8.9.10"), 0, 1, 20);
    z.durata = 1;
    confronta(d, z, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

// The other games on a sub-range with every fourth draw inactive.
TEST(NumeriSpia, AgreesOnTheOtherGamesOverAFilteredRange)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_ALTRI_GIOCHI();
    ArchiviReali::Caricati &s = ArchiviReali::caricati();
    ArchiviReali::AltriGiochi &g = ArchiviReali::altriGiochi();
    const struct
    {
        cl_archivio *a;
        int ini, fin;
        const char *formazione;
        std::set<int> numeri;
        int sorte, tipo, durata;
    } casi[] = {
        {g.svt.get(), 40, 530, "8.18", {8, 18}, 1, 2, 6},
        {g.vca.get(), 600, 3400, "13", {13}, 1, 2, 4},
        {s.euro.get(), 100, 950, "3.33", {3, 33}, 1, 1, 5},
        {g.wfl.get(), 400, 5900, "7.14", {7, 14}, 2, 2, 2},
        {g.mid.get(), 700, 4300, "21.42", {21, 42}, 1, 2, 3},
    };
    for (const auto &c : casi) {
        ASSERT_NE(c.a, nullptr);
        cl_archivio &a = *c.a;
        SCOPED_TRACE(a.gioco());
        ArchiviReali::impostaRicerca(a, c.ini, c.fin, 4);
        seleziona(a, 1, a.getNN());
        ParametriSpia p = parametri(QString::fromLatin1(c.formazione), c.sorte, c.tipo, a.getNE());
        p.durata = c.durata;
        confronta(a, p, c.numeri);
        ArchiviReali::impostaRicerca(a);
    }
}

TEST_F(NumeriSpiaLotto, TheChecksOfTheSettings)
{
    cl_00_archivioita &a = *this->a;
    seleziona(a, 1, 90);
    struct Caso
    {
        const char *nome;
        QString formazione, min, max;
        int sorte;
        bool rilevamento;
        const char *testo; // a piece of the message, null when the search runs
    };
    const Caso casi[] = {
        {"valida", QStringLiteral("1.2"), QStringLiteral("0"), QStringLiteral("50"), 2, true, nullptr},
        {"nessuna posizione", QStringLiteral("1.2"), QStringLiteral("0"), QStringLiteral("50"), 1, false, ""},
        {"sorte troppo alta", QStringLiteral("1.2"), QStringLiteral("0"), QStringLiteral("50"), 3, true, ""},
        {"formazione vuota", QString(), QStringLiteral("0"), QStringLiteral("50"), 1, true, ""},
        {"numero oltre 90", QStringLiteral("1.91"), QStringLiteral("0"), QStringLiteral("50"), 1, true, ""},
        {"ritardo con lettere", QStringLiteral("1.2"), QStringLiteral("1x"), QStringLiteral("50"), 1, true, "Rit. min."},
        {"ritardo oltre 16 bit", QStringLiteral("1.2"), QStringLiteral("0"), QStringLiteral("40000"), 1, true, nullptr},
        {"ritardo negativo", QStringLiteral("1.2"), QStringLiteral("-3"), QStringLiteral("50"), 1, true, "Rit. min."},
        {"ritardo enorme", QStringLiteral("1.2"), QStringLiteral("0"), QStringLiteral("99999999999"), 1, true, "Rit. min."},
        {"minimo oltre massimo", QStringLiteral("1.2"), QStringLiteral("60"), QStringLiteral("50"), 1, true, "Rit. min."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ParametriSpia p = parametri(c.formazione, c.sorte, 1, 5);
        p.ritardoMinimo = c.min;
        p.ritardoMassimo = c.max;
        if (!c.rilevamento)
            p.rilevamento.fill(false);
        RisultatoSpia r;
        const Verifica v = CercaSpia(a, p, r);
        EXPECT_EQ(v.ok, c.testo == nullptr);
        if (c.testo && *c.testo) {
            EXPECT_TRUE(v.messaggio.contains(QString::fromLatin1(c.testo))) << v.messaggio.toStdString();
        }
        if (!v.ok) {
            EXPECT_FALSE(v.messaggio.isEmpty());
        }
    }
    // The 40000 of a 16-bit box is a delay like any other.
    ParametriSpia p = parametri(QStringLiteral("1"), 1, 1, 5);
    p.ritardoMassimo = QStringLiteral("40000");
    RisultatoSpia r;
    ASSERT_TRUE(CercaSpia(a, p, r).ok);
    EXPECT_EQ(r.ritardoMassimo, 40000);
}

// Asks to stop at the third progress step.
class FermaSpia final : public Progress
{
public:
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double) override { return ++passi >= 3; }
    void msgHide() override {}
    int passi = 0;
};

// A stopped scan gives the counts of the draws examined, marked as partial, and its grid
// lists them under its own header.
TEST_F(NumeriSpiaLotto, AStoppedScanShowsItsPartialCounts)
{
    cl_00_archivioita &a = *this->a;
    seleziona(a, 1, 90);
    const ParametriSpia p = parametri(QStringLiteral("1"), 1, 2, 5);
    FermaSpia ferma;
    RisultatoSpia r;
    ASSERT_TRUE(CercaSpia(a, p, r, ferma).ok);
    EXPECT_TRUE(r.interrotta);
    EXPECT_EQ(r.ultimaEsaminata, 299);
    a.finric = 299;
    RisultatoSpia intero;
    ASSERT_TRUE(CercaSpia(a, p, intero).ok);
    a.finric = a.NumeroEstrazioni;
    EXPECT_EQ(r.eventiValidi, intero.eventiValidi);
    EXPECT_EQ(r.cicli.size(), intero.cicli.size());
    const GrigliaRisultato g = GrigliaSpia(a, r);
    EXPECT_EQ(g.celle.text(0, 0), QStringLiteral("Coppia"));
    EXPECT_EQ(g.celle.rows(), 4005 + 1);
    EXPECT_TRUE(SommarioSpia(a, r).contains(QStringLiteral("interrotta")));
    // Triples too: a stopped scan keeps the counts of the draws it saw.
    const ParametriSpia t = parametri(QStringLiteral("1"), 1, 3, 5);
    FermaSpia fermaTerne;
    RisultatoSpia terne, terneIntere;
    ASSERT_TRUE(CercaSpia(a, t, terne, fermaTerne).ok);
    a.finric = 299;
    ASSERT_TRUE(CercaSpia(a, t, terneIntere).ok);
    a.finric = a.NumeroEstrazioni;
    ASSERT_EQ(terne.candidati.size(), terneIntere.candidati.size());
    std::int64_t fuori = 0;
    for (std::size_t i = 0; i < terne.candidati.size(); ++i) {
        const CandidatoSpia &x = terne.candidati[i], &y = terneIntere.candidati[i];
        fuori += x.presenze;
        ASSERT_EQ((std::array<int, 5>{x.presenze, x.frequenze, x.ultimoEvento, x.ritardoStorico, x.ultimaUscita}),
                  (std::array<int, 5>{y.presenze, y.frequenze, y.ultimoEvento, y.ritardoStorico, y.ultimaUscita}))
            << i;
    }
    EXPECT_GT(fuori, 0);
}

// The results grid: the columns of a candidate, the 50 triples with most presences, and the
// forecast of "Estrazioni Spia" against plain loops.
TEST_F(NumeriSpiaDueGiochi, GridsAndTheSpyDraws)
{
    cl_00_archivioita &a = *s->lotto;
    ArchiviReali::impostaRicerca(a);
    seleziona(a, 1, 20);
    ParametriSpia p = parametri(QStringLiteral("1.2"), 1, 3, 5);
    RisultatoSpia r;
    ASSERT_TRUE(CercaSpia(a, p, r).ok);
    const GrigliaRisultato g = GrigliaSpia(a, r);
    ASSERT_EQ(g.celle.rows(), 51);
    // The 50 listed are the ones with most presences: none left out has more than the 50th.
    const int cinquantesima = g.celle.text(50, 1).toInt();
    std::multiset<int> tutte;
    for (int x = 1; x <= 18; ++x)
        for (int y = x + 1; y <= 19; ++y)
            for (int z = y + 1; z <= 20; ++z)
                tutte.insert(r.candidati[std::size_t(IndiceCandidatoSpia(3, x, y, z))].presenze);
    int sopra = 0;
    for (int i = 1; i <= 50; ++i)
        sopra += g.celle.text(i, 1).toInt() > cinquantesima;
    EXPECT_EQ(int(std::count_if(tutte.begin(), tutte.end(), [&](int v) { return v > cinquantesima; })), sopra);
    for (int i = 2; i <= 50; ++i)
        EXPECT_GE(g.celle.text(i - 1, 1).toInt(), g.celle.text(i, 1).toInt());
    EXPECT_EQ(g.celle.text(0, 0), QStringLiteral("Terzina"));

    // "Estrazioni Spia" with h = 3 on Bari, and on the SuperEnalotto with the Jolly.
    for (cl_archivio *arch : {static_cast<cl_archivio *>(&a), static_cast<cl_archivio *>(s->superena.get())}) {
        const bool lotto = arch->gioco() == 0;
        SCOPED_TRACE(lotto ? "lotto" : "superenalotto");
        ArchiviReali::impostaRicerca(*arch, 0, arch->NumeroEstrazioni - 7);
        seleziona(*arch, 1, 90);
        const int h = 3, w = 1, fin = arch->finric;
        const int posizioni = lotto ? 5 : arch->getNE() + arch->getNB();
        std::map<std::pair<int, int>, int> atteso;
        const auto num = [&](int e, int pos) {
            if (e < 1 || e > arch->NumeroEstrazioni)
                return 0;
            return lotto ? arch->getEstratto(e, w, pos) : arch->getEstratto(e, pos);
        };
        for (int E = fin - h + 1; E <= fin; ++E)
            for (int b = 1; b <= posizioni; ++b)
                for (int i = 1; i <= fin - h; ++i)
                    if (num(E, b) != 0 && num(i, b) == num(E, b))
                        for (int k = 1; k <= posizioni && num(i + E - (fin - h) + 1, k); ++k)
                            ++atteso[{k, num(i + E - (fin - h) + 1, k)}];
        RisultatoEstrazioniSpia x;
        CercaEstrazioniSpia(*arch, h, w, x);
        ASSERT_EQ(x.posizioni, posizioni);
        long long somma = 0;
        for (int k = 1; k <= posizioni; ++k)
            for (int n = 1; n <= 90; ++n) {
                const auto it = atteso.find({k, n});
                ASSERT_EQ(x.conteggi[std::size_t(k)][std::size_t(n)], it == atteso.end() ? 0 : it->second) << k << " " << n;
                somma += x.conteggi[std::size_t(k)][std::size_t(n)];
            }
        EXPECT_GT(somma, 0);
        const GrigliaRisultato f = GrigliaEstrazioniSpia(*arch, x);
        EXPECT_EQ(f.celle.cols(), posizioni + 2);
        EXPECT_EQ(f.celle.text(0, posizioni + 1), QStringLiteral("Tot"));
        if (!lotto) {
            EXPECT_EQ(f.celle.text(0, 7), QStringLiteral("Jolly 1"));
        }
        EXPECT_EQ(f.celle.rows(), 91);
    }
}

} // namespace numerispia_test

#include "tabelloneambi.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>

#include <algorithm>

namespace TabelloneAmbi {

namespace {

const ElementoRiga kVuoto{};

// Everything one scan step needs of the model and its options.
struct Scansione
{
    Modello &m;
    std::vector<std::array<int, 3>> posizioni;
    int n = 0; // positions of a draw
};

// Principale::IndiceTerni of an ascending triple from two tables of 91 entries (the
// lexicographic rank), so that the scan reads no large table.
struct TabelleTerno
{
    std::array<std::int32_t, 91> primo{};
    std::array<std::int32_t, 91> secondo{};
    TabelleTerno()
    {
        const auto c = [](int n, int k) { return std::int32_t(Principale::Combinazioni(n, k)); };
        for (int x = 1; x <= 90; ++x) {
            primo[std::size_t(x)] = c(90, 3) - c(91 - x, 3) + c(90 - x, 2);
            secondo[std::size_t(x)] = c(91 - x, 2) + x;
        }
    }
};

const TabelleTerno &tabelleTerno()
{
    static const TabelleTerno t;
    return t;
}

std::int32_t indiceNumeri(int modo, int a, int b, int c)
{
    if (modo == 2)
        return Principale::IndiceAmbo(a, b);
    const TabelleTerno &t = tabelleTerno();
    return t.primo[std::size_t(a)] - t.secondo[std::size_t(b)] + c;
}

void ordina3(std::uint8_t &a, std::uint8_t &b, std::uint8_t &c)
{
    if (a > b)
        std::swap(a, b);
    if (b > c)
        std::swap(b, c);
    if (a > b)
        std::swap(a, b);
}

// Empties a table for a new scan, keeping its memory for the next one.
void preparaRuota(Ruota &r, std::int32_t dimensione, std::int32_t righeAttese, int combPerRiga,
                  bool lotto)
{
    r.righe = 0;
    r.contaComb = 0;
    r.dataRiga.clear();
    r.attualiRiga.clear();
    r.ritMinRiga.clear();
    r.combRiga.clear();
    r.ritComb.assign(std::size_t(dimensione), -1);
    r.freComb.clear();
    if (!lotto)
        return;
    r.dataRiga.reserve(std::size_t(righeAttese) + 1);
    r.attualiRiga.reserve(std::size_t(righeAttese) + 1);
    r.ritMinRiga.reserve(std::size_t(righeAttese) + 1);
    r.combRiga.reserve((std::size_t(righeAttese) + 1) * std::size_t(combPerRiga + 1));
}

// Appends an empty row (date d) and answers its index.
std::int32_t nuovaRiga(Ruota &t, double d, int combPerRiga)
{
    t.dataRiga.push_back(d);
    t.attualiRiga.push_back(0);
    t.ritMinRiga.push_back(0);
    t.combRiga.resize(t.combRiga.size() + std::size_t(combPerRiga + 1));
    return std::int32_t(t.dataRiga.size()) - 1;
}

// One draw of one wheel index: its combinations in the order of their positions, each
// counted; numeri holds positions 1..n (index 0 unused).
void registraRiga(Scansione &s, Ruota &t, const std::uint8_t *numeri, double data)
{
    Modello &m = s.m;
    const std::int32_t r = nuovaRiga(t, data, m.combPerRiga);
    ++t.righe;
    ElementoRiga *riga = &t.combRiga[std::size_t(r) * std::size_t(m.combPerRiga + 1)];
    std::int32_t minimo = r;
    std::int32_t attuali = 0;
    for (std::size_t k = 0; k < s.posizioni.size(); ++k) {
        const auto &p = s.posizioni[k];
        std::uint8_t a = numeri[p[0]];
        if (a == 0)
            break; // the draw's combinations end at the first empty leading position
        std::uint8_t b = numeri[p[1]];
        std::uint8_t c = m.modo == 3 ? numeri[p[2]] : std::uint8_t(255);
        if (b == 0 || c == 0)
            continue;
        ordina3(a, b, c);
        // A repeated number or one past 90 (a damaged draw) forms no combination.
        if (a == b || b > 90 || (m.modo == 3 && (b == c || c > 90)))
            continue;
        if (m.modo == 2)
            c = 0;
        const std::int32_t i = indiceNumeri(m.modo, a, b, c);
        if (i <= 0 || i >= std::int32_t(t.ritComb.size()))
            continue;
        std::int32_t &rit = t.ritComb[std::size_t(i)];
        ElementoRiga &e = riga[k + 1];
        e.num1 = a;
        e.num2 = b;
        e.num3 = c;
        if (rit < 0) {
            e.attuale = true;
            ++attuali;
            ++t.contaComb;
        } else {
            minimo = std::min(minimo, rit);
        }
        rit = r;
    }
    t.attualiRiga[std::size_t(r)] = attuali;
    t.ritMinRiga[std::size_t(r)] = minimo;
}

// The extra row: the first `quanti` never-met combinations in lexicographic order.
void rigaMaiUsciti(const Modello &m, Ruota &t, int quanti)
{
    if (t.contaComb >= m.totComb)
        return;
    const std::int32_t r = nuovaRiga(t, 0, m.combPerRiga);
    ElementoRiga *riga = &t.combRiga[std::size_t(r) * std::size_t(m.combPerRiga + 1)];
    int k = 0;
    const int nn = m.numNumeri;
    for (int a = 1; a <= nn && k < quanti; ++a)
        for (int b = a + 1; b <= nn && k < quanti; ++b) {
            if (m.modo == 2) {
                if (t.ritComb[std::size_t(Principale::IndiceAmbo(a, b))] < 0)
                    riga[++k] = ElementoRiga{std::uint8_t(a), std::uint8_t(b), 0, true};
                continue;
            }
            for (int c = b + 1; c <= nn && k < quanti; ++c)
                if (t.ritComb[std::size_t(Principale::IndiceTerni(a, b, c))] < 0)
                    riga[++k] = ElementoRiga{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), true};
        }
    t.attualiRiga[std::size_t(r)] = k;
}

// The wheels are independent: each is walked on its own, so that its counts stay in the
// cache while its draws are read. Row 0's table lists every active draw walked.
bool scansioneLotto(const cl_archivio &a, Scansione &s, Progress &progress)
{
    Modello &m = s.m;
    const Archivi::MatriceEstrazioni &mat = a.matriceEstr();
    const std::int32_t fin = std::min(a.finric, mat.estrazioni());
    const std::int32_t ini = std::max(a.iniric, 1);
    std::vector<std::int32_t> attive;
    for (std::int32_t e = fin; e >= ini; --e)
        if (a.getEstrProc(e))
            attive.push_back(e);
    Ruota &tutte = m.ruote[0];
    for (std::int32_t e : attive) {
        nuovaRiga(tutte, a.getData(e), -1);
        ++tutte.righe;
    }
    const double ampiezza = double(a.finric - a.iniric) * 11;
    std::array<std::uint8_t, 6> numeri{};
    for (int w = 1; w <= 11; ++w) {
        Ruota &t = m.ruote[std::size_t(w)];
        for (std::size_t i = 0; i < attive.size(); ++i) {
            const std::int32_t e = attive[i];
            if (i % 100 == 0 && progress.doPercent(0, ampiezza, double(a.finric - a.iniric) * (w - 1) + (fin - e)))
                return false;
            const std::uint8_t *q = mat.riga(e) + (w - 1) * 5;
            if (t.contaComb >= m.totComb || q[0] == 0)
                continue;
            std::copy(q, q + 5, numeri.begin() + 1);
            registraRiga(s, t, numeri.data(), tutte.dataRiga[i]);
        }
    }
    return true;
}

bool scansioneGioco(const cl_archivio &a, Scansione &s, Progress &progress)
{
    Modello &m = s.m;
    Ruota &t = m.ruote[0];
    std::vector<std::uint8_t> numeri(std::size_t(s.n) + 1);
    for (std::int32_t e = a.finric; e >= a.iniric && e >= 1; --e) {
        if (!a.getEstrProc(e))
            continue;
        if (e % 100 == 0 && progress.doPercent(0, a.finric - a.iniric, a.finric - e))
            return false;
        if (t.contaComb >= m.totComb)
            break;
        if (a.getEstratto(e, 1) <= 0)
            continue;
        for (int p = 1; p <= s.n; ++p)
            numeri[std::size_t(p)] = std::uint8_t(std::clamp(a.getEstratto(e, p), 0, m.numNumeri));
        registraRiga(s, t, numeri.data(), a.getData(e));
    }
    return true;
}

} // namespace

std::int32_t dimensioneIndici(int modo)
{
    return modo == 2 ? 4006 : Principale::kTerni + 1;
}

int combinazioniPosizioni(int n, int k)
{
    return int(Principale::Combinazioni(n, k));
}

std::vector<std::array<int, 3>> posizioniCombinazioni(int n, int modo)
{
    std::vector<std::array<int, 3>> v;
    for (int p = 1; p <= n; ++p)
        for (int q = p + 1; q <= n; ++q) {
            if (modo == 2) {
                v.push_back({p, q, 0});
                continue;
            }
            for (int s = q + 1; s <= n; ++s)
                v.push_back({p, q, s});
        }
    return v;
}

double Modello::dataRiga(std::int32_t r, int w) const
{
    const Ruota &t = ruote[std::size_t(w)];
    return r >= 0 && r < std::int32_t(t.dataRiga.size()) ? t.dataRiga[std::size_t(r)] : 0;
}

std::int32_t Modello::attualiRiga(std::int32_t r, int w) const
{
    const Ruota &t = ruote[std::size_t(w)];
    return r >= 0 && r < std::int32_t(t.attualiRiga.size()) ? t.attualiRiga[std::size_t(r)] : 0;
}

std::int32_t Modello::ritMinRiga(std::int32_t r, int w) const
{
    const Ruota &t = ruote[std::size_t(w)];
    return r >= 0 && r < std::int32_t(t.ritMinRiga.size()) ? t.ritMinRiga[std::size_t(r)] : 0;
}

const ElementoRiga &Modello::combRiga(std::int32_t r, int k, int w) const
{
    const Ruota &t = ruote[std::size_t(w)];
    if (k < 1 || k > combPerRiga || r < 0)
        return kVuoto;
    const std::size_t i = std::size_t(r) * std::size_t(combPerRiga + 1) + std::size_t(k);
    return i < t.combRiga.size() ? t.combRiga[i] : kVuoto;
}

std::int32_t Modello::ritComb(std::int32_t c, int w) const
{
    const Ruota &t = ruote[std::size_t(w)];
    return c > 0 && c < std::int32_t(t.ritComb.size()) ? t.ritComb[std::size_t(c)] : -1;
}

std::int32_t Modello::freComb(std::int32_t c, int w) const
{
    const Ruota &t = ruote[std::size_t(w)];
    if (t.freComb.size() != t.ritComb.size()) {
        t.freComb.assign(t.ritComb.size(), 0);
        for (std::int32_t r = 0; r < t.righe; ++r)
            for (int k = 1; k <= combPerRiga; ++k)
                if (const std::int32_t i = indice(combRiga(r, k, w)); i > 0 && i < std::int32_t(t.freComb.size()))
                    ++t.freComb[std::size_t(i)];
    }
    return c > 0 && c < std::int32_t(t.freComb.size()) ? t.freComb[std::size_t(c)] : 0;
}

std::int32_t Modello::indice(const ElementoRiga &e) const
{
    return e.vuoto() ? 0 : indiceNumeri(modo, e.num1, e.num2, e.num3);
}

bool calcolaRitardi(const cl_archivio &a, const Opzioni &opzioni, Modello &m, Progress &progress)
{
    // The tables of an earlier scan are emptied, not freed: a new scan reuses their memory.
    std::vector<Ruota> tabelle = std::move(m.ruote);
    m = Modello{};
    m.ruote = std::move(tabelle);
    m.modo = opzioni.modo == 3 ? 3 : 2;
    m.gioco = a.gioco();
    m.numNumeri = std::min(a.getNN(), 90);
    m.numEstratti = a.getNE();
    m.numJolly = a.getNB();
    m.jolly = opzioni.jolly && m.numJolly > 0;
    m.totComb = std::int32_t(Principale::Combinazioni(m.numNumeri, m.modo));
    const int n = m.lotto() ? 5 : m.numEstratti + (m.jolly ? m.numJolly : 0);
    m.combPerRiga = combinazioniPosizioni(n, m.modo);
    m.numAttive = a.estrAttive(0, 0);
    Scansione s{m, posizioniCombinazioni(n, m.modo), n};
    const int ruote = m.lotto() ? 12 : 1;
    m.ruote.resize(std::size_t(ruote));
    for (int w = 0; w < ruote; ++w) {
        if (m.lotto() && w == 0)
            preparaRuota(m.ruote[0], 0, m.numAttive, -1, true);
        else
            preparaRuota(m.ruote[std::size_t(w)], dimensioneIndici(m.modo), m.numAttive, m.combPerRiga,
                         m.lotto());
    }
    ProgressRun corsa(progress, QString());
    const bool completa = m.lotto() ? scansioneLotto(a, s, progress) : scansioneGioco(a, s, progress);
    if (!completa)
        return false;
    for (int w = m.lotto() ? 1 : 0; w < ruote; ++w)
        rigaMaiUsciti(m, m.ruote[std::size_t(w)], m.lotto() ? 10 : m.combPerRiga);
    return true;
}

} // namespace TabelloneAmbi

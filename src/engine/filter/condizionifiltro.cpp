#include "condizionifiltro.h"

#include "aritmeticafiltro.h"
#include "presenzeripetizioni.h"

#include <cmath>
#include <cstdlib>

namespace CondizioniFiltro {
namespace {

// ---- Shared notions -------------------------------------------------------------------

// The values of the active positions, in order (at most 20).
struct Valori
{
    int n = 0;
    std::array<int, kPosizioniFiltro> v{};
};

// The weights of a definition, or nullptr for the numbers themselves (a definition that
// does not exist weighs every number 0).
const std::int16_t *tabellaPesi(const Contesto &x, const CondizioneFiltro &c)
{
    static const std::array<std::int16_t, 91> zeri{};
    if (c.IndicePeso <= 0)
        return nullptr;
    if (std::size_t(c.IndicePeso) > x.pesi.size())
        return zeri.data();
    return x.pesi[std::size_t(c.IndicePeso - 1)].ValoriPeso.data();
}

inline int valore(const std::int16_t *pesi, int numero)
{
    if (!pesi)
        return numero;
    return numero >= 0 && numero <= 90 ? pesi[numero] : 0;
}

// The value of position i (1-based) of the combination.
inline int valoreIn(const Contesto &x, const std::int16_t *pesi, int i)
{
    return valore(pesi, x.formazione[std::size_t(i - 1)]);
}

void valoriAttivi(const Contesto &x, const CondizioneFiltro &c, Valori &out)
{
    const std::int16_t *pesi = tabellaPesi(x, c);
    const int k = std::min<int>(int(x.formazione.size()), kPosizioniFiltro);
    const std::int16_t *numeri = x.formazione.data();
    int n = 0;
    if (pesi) {
        for (int i = 1; i <= k; ++i) {
            if (c.PosizioniAttive[std::size_t(i)])
                out.v[std::size_t(n++)] = valore(pesi, numeri[i - 1]);
        }
    } else {
        for (int i = 1; i <= k; ++i) {
            if (c.PosizioniAttive[std::size_t(i)])
                out.v[std::size_t(n++)] = numeri[i - 1];
        }
    }
    out.n = n;
}

// The numbers themselves at the active positions (kinds 1 and 4 read the chosen numbers).
void numeriAttivi(const Contesto &x, const CondizioneFiltro &c, Valori &out)
{
    const int k = std::min<int>(int(x.formazione.size()), kPosizioniFiltro);
    out.n = 0;
    for (int i = 1; i <= k; ++i) {
        if (c.PosizioniAttive[std::size_t(i)])
            out.v[std::size_t(out.n++)] = x.formazione[std::size_t(i - 1)];
    }
}

// Hits and the longest run of hits over a walk of items.
struct Serie
{
    int h = 0;
    int r = 0;
    int corrente = 0;
    void colpo()
    {
        ++h;
        if (++corrente > r)
            r = corrente;
    }
    void mancato() { corrente = 0; }
    void passo(bool esito) { esito ? colpo() : mancato(); }
};

inline std::int16_t voce(const std::array<std::int16_t, 21> &t, int misura)
{
    return misura >= 0 && misura <= 20 ? t[std::size_t(misura)] : Tristato::NonAmmesso;
}

inline std::int16_t *contatore(Contatori &cont, int slot)
{
    if (slot < 1 || slot > kSlotRecupero)
        return nullptr;
    std::int16_t &s = cont[std::size_t(slot)];
    if (s < 0)
        s = 0;
    return &s;
}

// Slot update by table.
inline void segnaTabella(Contatori &cont, int slot, std::int16_t voceTabella)
{
    if (std::int16_t *s = contatore(cont, slot); s && voceTabella == Tristato::InRecupero)
        ++*s;
}

inline bool inIntervalli(const std::array<double, 11> &mn, const std::array<double, 11> &mx, double x)
{
    for (int j = 1; j <= 10; ++j) {
        if (mn[std::size_t(j)] <= x && x <= mx[std::size_t(j)])
            return true;
    }
    return false;
}

// Slot update by intervals, then the answer: the measure in the allowed intervals.
inline bool esitoIntervalli(const CondizioneFiltro &c, Contatori &cont, double misura)
{
    if (std::int16_t *s = contatore(cont, c.SlotPres); s && inIntervalli(c.RecuperoMin, c.RecuperoMax, misura))
        ++*s;
    return inIntervalli(c.IntervalliMin, c.IntervalliMax, misura);
}

// Both tables with their slots, then the answer.
inline bool esitoSerie(const CondizioneFiltro &c, Contatori &cont, const Serie &s)
{
    const std::int16_t p = voce(c.TabellaPres, s.h);
    const std::int16_t q = voce(c.TabellaCons, s.r);
    segnaTabella(cont, c.SlotPres, p);
    segnaTabella(cont, c.SlotCons, q);
    return p == Tristato::Ammesso && q == Tristato::Ammesso;
}

// The first measure's table alone.
inline bool esitoTabella(const CondizioneFiltro &c, Contatori &cont, int misura)
{
    const std::int16_t p = voce(c.TabellaPres, misura);
    segnaTabella(cont, c.SlotPres, p);
    return p == Tristato::Ammesso;
}

using AritmeticaFiltro::divisioneIntera;
using AritmeticaFiltro::fuori90;

// ---- The tests --------------------------------------------------------------------------

bool TestColonnaFiltro(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    Serie s;
    if (c.IndicePeso > 0) {
        Valori v;
        valoriAttivi(x, c, v);
        for (int i = 0; i < v.n; ++i) {
            bool colpo = false;
            for (int j = 1; j <= 10 && !colpo; ++j) {
                const double mn = c.IntervalliMin[std::size_t(j)], mx = c.IntervalliMax[std::size_t(j)];
                colpo = mn > -1 && mx > -1 && mn <= v.v[std::size_t(i)] && v.v[std::size_t(i)] <= mx;
            }
            s.passo(colpo);
        }
    } else {
        Valori v;
        numeriAttivi(x, c, v);
        for (int i = 0; i < v.n; ++i) {
            const int n = v.v[std::size_t(i)];
            s.passo(n >= 0 && n <= 90 && c.NumeriScelti[std::size_t(n)]);
        }
    }
    return esitoSerie(c, cont, s);
}

template <int resto>
bool TestParita(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    Valori v;
    valoriAttivi(x, c, v);
    Serie s;
    for (int i = 0; i < v.n; ++i) {
        const int n = v.v[std::size_t(i)];
        s.passo(n > 0 && n % 2 == resto);
    }
    return esitoSerie(c, cont, s);
}

bool coppiaConsecutiva(int a, int b) { return std::abs(a - b) == 1; }
bool coppiaSpecchio(int a, int b)
{
    // The tens digit of the later value equals the units digit of the earlier one.
    return divisioneIntera(fuori90(b), 10) == fuori90(a) % 10;
}

template <bool (*colpo)(int, int)>
bool TestCoppie(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    Valori v;
    valoriAttivi(x, c, v);
    Serie s;
    for (int i = 0; i + 1 < v.n; ++i)
        s.passo(colpo(v.v[std::size_t(i)], v.v[std::size_t(i + 1)]));
    return esitoSerie(c, cont, s);
}

bool TestSomma(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    Valori v;
    int somma = 0;
    if (c.IndicePeso > 0) {
        valoriAttivi(x, c, v);
        for (int i = 0; i < v.n; ++i)
            somma += v.v[std::size_t(i)];
    } else {
        numeriAttivi(x, c, v);
        for (int i = 0; i < v.n; ++i) {
            const int n = v.v[std::size_t(i)];
            if (n >= 0 && n <= 90 && c.NumeriScelti[std::size_t(n)])
                somma += n;
        }
    }
    return esitoIntervalli(c, cont, somma);
}

bool TestResti(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    const int d = c.Divisore();
    if (d == 0)
        return false;
    Valori v;
    valoriAttivi(x, c, v);
    int somma = 0;
    for (int i = 0; i < v.n; ++i)
        somma += v.v[std::size_t(i)];
    return esitoTabella(c, cont, somma % d);
}

bool TestRango(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    Valori v;
    valoriAttivi(x, c, v);
    int massimo = 0, minimo = 30000;
    for (int i = 0; i < v.n; ++i) {
        massimo = std::max(massimo, v.v[std::size_t(i)]);
        minimo = std::min(minimo, v.v[std::size_t(i)]);
    }
    return esitoIntervalli(c, cont, massimo - minimo);
}

// Kind 8, measures 1..4, over the pairs of active positions.
bool distanzeCoppie(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    Valori v;
    valoriAttivi(x, c, v);
    const bool tutte = c.Parametro1 == 1;
    int minimo = 32000, massimo = 0, somma = 0, uguali = 0;
    const auto coppia = [&](int a, int b) {
        const int d = std::abs(a - b);
        minimo = std::min(minimo, d);
        massimo = std::max(massimo, d);
        somma += d;
        if (d == c.DistanzaSpecifica())
            ++uguali;
    };
    for (int i = 0; i + 1 < v.n; ++i) {
        if (tutte) {
            for (int j = i + 1; j < v.n; ++j)
                coppia(v.v[std::size_t(i)], v.v[std::size_t(j)]);
        } else {
            coppia(v.v[std::size_t(i)], v.v[std::size_t(i + 1)]);
        }
    }
    const int k = int(x.formazione.size());
    switch (c.ModoCondizione) {
    case 1:
        return esitoIntervalli(c, cont, minimo);
    case 2: {
        const double coppie = tutte ? double(k) * (k - 1) / 2.0 : double(k - 1);
        return esitoIntervalli(c, cont, std::nearbyint(somma / coppie));
    }
    case 3:
        return esitoIntervalli(c, cont, massimo);
    default:
        return esitoTabella(c, cont, uguali > 19 ? 21 : uguali);
    }
}

bool TestDistanze(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    const int k = int(x.formazione.size());
    if (k <= 1)
        return false;
    if (c.ModoCondizione >= 1 && c.ModoCondizione <= 4)
        return distanzeCoppie(x, c, cont);
    if (c.ModoCondizione != 5)
        return false;
    const int p = c.Parametro1, q = c.Parametro2;
    if (k < p || k < q || p < 1 || q < 1)
        return false;
    const std::int16_t *pesi = tabellaPesi(x, c);
    const int d = std::abs(valoreIn(x, pesi, p) - valoreIn(x, pesi, q));
    if (pesi)
        return esitoIntervalli(c, cont, d);
    const std::int16_t e = d >= 1 && d <= 89 ? c.ValoriDistanze[std::size_t(d)] : Tristato::NonAmmesso;
    segnaTabella(cont, c.SlotPres, e);
    return e == Tristato::Ammesso;
}

bool TestRipetizioni(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    if (c.ModoCondizione != 1 && c.ModoCondizione != 2)
        return false;
    TabellaPresenze riserva;
    const TabellaPresenze *pres = nullptr;
    if (x.presenze) {
        pres = &x.presenze->tabella(c, riserva);
    } else {
        Presenze::calcola(c, riserva);
        pres = &riserva;
    }
    Valori v;
    valoriAttivi(x, c, v);
    const auto presenze = [&](int valoreGrezzo) -> int {
        const int n = fuori90(valoreGrezzo);
        return n >= 0 && n <= 90 ? (*pres)[std::size_t(n)] : 0;
    };
    if (c.ModoCondizione == 2) {
        int totale = 0;
        for (int i = 0; i < v.n; ++i)
            totale += presenze(v.v[std::size_t(i)]);
        return esitoIntervalli(c, cont, totale);
    }
    int scelte = 0;
    for (int e = 1; e <= 180; ++e)
        scelte += c.EstrazioniScelte[std::size_t(e)] ? 1 : 0;
    Serie s;
    for (int i = 0; i < v.n; ++i) {
        const int n = presenze(v.v[std::size_t(i)]);
        switch (c.CriterioRip) {
        case 1: s.passo(n == scelte); break;
        case 2: s.passo(n >= 1); break;
        case 3: s.passo(n == 1); break;
        case 4: s.passo(n == 0); break;
        default: break; // neither a hit nor a miss
        }
    }
    return esitoSerie(c, cont, s);
}

bool TestUgualiDistinte(const Contesto &x, const CondizioneFiltro &c, Contatori &cont)
{
    Valori v;
    valoriAttivi(x, c, v);
    std::array<int, 11> classi{};
    const auto conta = [&](int classe) {
        if (classe >= 0 && classe <= 10)
            ++classi[std::size_t(classe)];
    };
    const auto perOgni = [&](auto &&classe) {
        for (int i = 0; i < v.n; ++i)
            classe(v.v[std::size_t(i)]);
    };
    switch (c.ClasseUD()) {
    case 0:
        perOgni([&](int g) {
            if (g != 0)
                conta(DecinaNaturale(g));
        });
        break;
    case 1: perOgni([&](int g) { conta(DecinaCabalistica(g)); }); break;
    case 2: perOgni([&](int g) { conta(fuori90(g) % 10); }); break;
    case 3: perOgni([&](int g) { conta(g % 9 == 0 ? 9 : g % 9); }); break;
    case 4:
        perOgni([&](int g) {
            if (const int r = fuori90(g); r >= 0) {
                conta(r % 10);
                conta(r / 10);
            }
        });
        break;
    default: break;
    }
    int misura = 0;
    if (c.ModoUD() == 0) {
        for (int n : classi)
            misura = std::max(misura, n);
    } else if (c.ModoUD() == 1) {
        for (int n : classi)
            misura += n > 0 ? 1 : 0;
    }
    return esitoTabella(c, cont, misura);
}

// ORDER of TipoCondizione: index = kind.
constexpr std::array<Test, 12> kTest = {
    nullptr,
    TestColonnaFiltro,       // 1 Colonna Filtro
    TestParita<0>,           // 2 Numeri Pari
    TestParita<1>,           // 3 Numeri Dispari
    TestSomma,               // 4 Somma
    TestResti,               // 5 Resto
    TestCoppie<coppiaConsecutiva>, // 6 Consecutività
    TestRango,               // 7 Rango
    TestDistanze,            // 8 Distanza
    TestCoppie<coppiaSpecchio>,    // 9 Specchi
    TestRipetizioni,         // 10 Ripetizioni
    TestUgualiDistinte,      // 11 Uguali - Distinte
};

} // namespace

Test test(int tipo)
{
    return tipo >= 1 && tipo <= 11 ? kTest[std::size_t(tipo)] : nullptr;
}

std::int16_t DecinaNaturale(int n)
{
    return std::int16_t(divisioneIntera(fuori90(n) - 1, 10));
}

std::int16_t DecinaCabalistica(int n)
{
    const int a = fuori90(n);
    const int b = (a - a % 10) / 10;
    return std::int16_t(b + 1 == 10 ? 1 : b + 1);
}

} // namespace CondizioniFiltro

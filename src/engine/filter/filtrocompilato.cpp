#include "filtrocompilato.h"

#include "aritmeticafiltro.h"
#include "cl_filtro.h"
#include "condizionifiltro.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Verdicts of filters with fewer groups are cleared as one block of this length.
constexpr int kGruppiBrevi = 32;

// Every compiled form gets its own identity (a thread's memory names the form it holds).
std::atomic<std::uint64_t> g_identitaFiltri{0};

// The intervals that can hold a value (min <= max).
FiltroCompilato::Intervalli intervalli(const std::array<double, 11> &mn, const std::array<double, 11> &mx)
{
    FiltroCompilato::Intervalli v;
    for (int j = 1; j <= 10; ++j)
        if (mn[std::size_t(j)] <= mx[std::size_t(j)])
            v.limiti[std::size_t(v.quanti++)] = {mn[std::size_t(j)], mx[std::size_t(j)]};
    return v;
}

[[gnu::always_inline]] inline bool dentro(const FiltroCompilato::Intervalli &v, double x)
{
    bool si = false;
    for (int j = 0; j < v.quanti; ++j)
        si |= v.limiti[std::size_t(j)].first <= x && x <= v.limiti[std::size_t(j)].second;
    return si;
}

// The tri-state entry of a measure: 0..20 from the table, anything else not allowed.
inline std::int16_t voceCompilata(const std::array<std::int16_t, 22> &t, int misura)
{
    return t[unsigned(misura) <= 20u ? std::size_t(misura) : 21u];
}

} // namespace

FiltroCompilato::FiltroCompilato(const cl_filtro &f) : m_filtro(&f), m_identita(++g_identitaFiltri)
{
    m_numeroGruppi = f.numerogruppi();
    const std::span<const DefinizionePesi> pesi = std::span<const DefinizionePesi>(f.Pesi).subspan(1);
    for (int g = m_numeroGruppi; g >= 1; --g) {
        const GruppoFiltro &gruppo = f.Gruppi[std::size_t(g)];
        Gruppo x;
        x.indice = g;
        x.attivo = gruppo.GruppoAttivo;
        x.condizioni = gruppo.NumCondizioni > 0;
        x.primaCondizione = int(m_condizioni.size());
        x.primoFiglio = int(m_figli.size());
        int attivi = 0;
        if (x.condizioni) {
            std::array<int, kSlotRecupero + 1> locale;
            locale.fill(-1);
            const auto slot = [&](int s) {
                if (s < 1 || s > kSlotRecupero)
                    return kSlotRecupero; // the spare counter, never examined
                if (locale[std::size_t(s)] < 0) {
                    locale[std::size_t(s)] = x.slotUsati;
                    x.slotGlobale[std::size_t(x.slotUsati++)] = std::int8_t(s);
                }
                return locale[std::size_t(s)];
            };
            for (const CondizioneFiltro &c : gruppo.Condizioni) {
                if (!c.CondizioneAttiva)
                    continue;
                ++attivi;
                Condizione k;
                k.tipo = c.TipoCondizione >= 1 && c.TipoCondizione <= 11 ? c.TipoCondizione : 0;
                k.modo = c.ModoCondizione;
                std::uint32_t schema = 0;
                for (int i = 1; i <= kPosizioniFiltro; ++i)
                    schema |= c.PosizioniAttive[std::size_t(i)] ? 1u << (i - 1) : 0u;
                const auto trovato = std::find(m_schemi.begin(), m_schemi.end(), schema);
                k.schema = int(trovato - m_schemi.begin());
                if (trovato == m_schemi.end()) {
                    m_schemi.push_back(schema);
                    std::array<std::uint8_t, kPosizioniFiltro + 1> prefisso{};
                    for (int i = 0; i < kPosizioniFiltro; ++i)
                        prefisso[std::size_t(i + 1)] = std::uint8_t(prefisso[std::size_t(i)] + (schema >> i & 1u));
                    m_prefissi.push_back(prefisso);
                }
                // The slots a kind can touch, in the order it touches them.
                const bool serie = k.tipo == 1 || k.tipo == 2 || k.tipo == 3 || k.tipo == 6 || k.tipo == 9
                                   || (k.tipo == 10 && k.modo == 1);
                if (k.tipo != 0) {
                    k.slotPres = slot(c.SlotPres);
                    if (serie)
                        k.slotCons = slot(c.SlotCons);
                }
                k.pesi = c.IndicePeso > 0;
                static const std::array<std::int16_t, 91> zeri{};
                const std::int16_t *tabellaPesi = !k.pesi ? nullptr
                                                  : std::size_t(c.IndicePeso) > pesi.size()
                                                      ? zeri.data()
                                                      : pesi[std::size_t(c.IndicePeso - 1)].ValoriPeso.data();
                for (int n = 0; n <= 90; ++n)
                    k.valore[std::size_t(n)] = tabellaPesi ? tabellaPesi[n] : std::int16_t(n);
                for (int m = 0; m <= 20; ++m) {
                    k.pres[std::size_t(m)] = c.TabellaPres[std::size_t(m)];
                    k.cons[std::size_t(m)] = c.TabellaCons[std::size_t(m)];
                }
                k.ammessi = intervalli(c.IntervalliMin, c.IntervalliMax);
                k.recupero = intervalli(c.RecuperoMin, c.RecuperoMax);
                // The intervals over the measures most combinations give, as one look-up.
                k.tabellaIntervalli.resize(kMisureTabellate);
                for (int m = 0; m < kMisureTabellate; ++m)
                    k.tabellaIntervalli[std::size_t(m)] =
                        std::uint8_t(dentro(k.ammessi, m + kMisuraMinima) | dentro(k.recupero, m + kMisuraMinima) << 1);
                for (int n = 0; n <= 90; ++n) {
                    const int v = k.valore[std::size_t(n)];
                    std::int16_t &m = k.misura[std::size_t(n)];
                    k.classe1[std::size_t(n)] = k.classe2[std::size_t(n)] = -1;
                    switch (k.tipo) {
                    case 1:
                        if (k.pesi) {
                            bool colpo = false;
                            for (int j = 1; j <= 10 && !colpo; ++j) {
                                const double mn = c.IntervalliMin[std::size_t(j)], mx = c.IntervalliMax[std::size_t(j)];
                                colpo = mn > -1 && mx > -1 && mn <= v && v <= mx;
                            }
                            m = colpo;
                        } else {
                            m = c.NumeriScelti[std::size_t(n)];
                        }
                        break;
                    case 2: m = v > 0 && v % 2 == 0; break;
                    case 3: m = v > 0 && v % 2 == 1; break;
                    case 4: m = std::int16_t(k.pesi ? v : (c.NumeriScelti[std::size_t(n)] ? n : 0)); break;
                    case 9:
                        k.classe1[std::size_t(n)] = std::int8_t(AritmeticaFiltro::fuori90(v) % 10);
                        m = std::int16_t(AritmeticaFiltro::divisioneIntera(AritmeticaFiltro::fuori90(v), 10));
                        break;
                    case 11: {
                        const auto classe = [](int x) { return x >= 0 && x <= 10 ? std::int8_t(x) : std::int8_t(-1); };
                        switch (c.ClasseUD()) {
                        case 0: if (v != 0) k.classe1[std::size_t(n)] = classe(CondizioniFiltro::DecinaNaturale(v)); break;
                        case 1: k.classe1[std::size_t(n)] = classe(CondizioniFiltro::DecinaCabalistica(v)); break;
                        case 2: k.classe1[std::size_t(n)] = classe(AritmeticaFiltro::fuori90(v) % 10); break;
                        case 3: k.classe1[std::size_t(n)] = classe(v % 9 == 0 ? 9 : v % 9); break;
                        case 4:
                            if (const int r = AritmeticaFiltro::fuori90(v); r >= 0) {
                                k.classe1[std::size_t(n)] = classe(r % 10);
                                k.classe2[std::size_t(n)] = classe(r / 10);
                            }
                            break;
                        default: break;
                        }
                        break;
                    }
                    default: m = std::int16_t(v); break;
                    }
                }
                if (k.tipo == 11)
                    k.modo = c.ModoUD();
                if (k.tipo == 5) {
                    const double d0 = c.IntervalliMin[1] == std::floor(c.IntervalliMin[1])
                                          ? c.IntervalliMin[1]
                                          : std::nearbyint(c.IntervalliMin[1]);
                    k.divisore = !(d0 >= 1) || d0 > 32767 ? 0 : int(d0);
                }
                k.p1 = c.Parametro1;
                k.p2 = c.Parametro2;
                k.distanza = c.DistanzaSpecifica();
                k.distanze = c.ValoriDistanze;
                if (k.tipo == 10) {
                    m_ripetizioni = true;
                    for (int e = 1; e <= 180; ++e)
                        k.scelte += c.EstrazioniScelte[std::size_t(e)] ? 1 : 0;
                    k.criterio = c.CriterioRip;
                    k.sorgente = &c;
                    if (k.modo == 1 || k.modo == 2) {
                        k.stato = Presenze::stato(c);
                        TabellaPresenze riserva;
                        k.presenze = f.m_presenze.tabella(c, riserva);
                    }
                }
                k.senzaSlot = k.slotPres == kSlotRecupero && k.slotCons == kSlotRecupero;
                m_condizioni.push_back(std::move(k));
            }
            x.quanteCondizioni = int(m_condizioni.size()) - x.primaCondizione;
            x.conteggi = gruppo.TabellaRecupero.conteggi();
            x.primoAmmesso = int(m_ammessi.size());
            for (int s = 0; s < x.slotUsati; ++s)
                for (int n = 0; n < x.conteggi; ++n)
                    m_ammessi.push_back(gruppo.TabellaRecupero.cella(x.slotGlobale[std::size_t(s)], n));
        } else {
            for (int j = 2; j <= m_numeroGruppi; ++j) {
                const GruppoFiltro &figlio = f.Gruppi[std::size_t(j)];
                if (figlio.GruppoPadre != g)
                    continue;
                attivi += figlio.GruppoAttivo ? 1 : 0;
                // A child with a lower index than its parent is judged later: it counts
                // as not holding.
                if (j > g)
                    m_figli.push_back(j);
            }
            x.quantiFigli = int(m_figli.size()) - x.primoFiglio;
        }
        gruppo.limitiLegame(attivi, x.minimo, x.massimo);
        m_gruppi.push_back(x);
    }
}

namespace {

// What a condition has gathered over the first items of its list of values (kinds 10 and 11
// gather all their items at the answer). Scalars only, so that a step keeps it in registers.
struct StatoCondizione
{
    std::int32_t somma = 0;               // kinds 4, 5, 10 (mode 2) and the distances of kind 8
    std::int32_t minimo = 0, massimo = 0; // kind 7: of the values; kind 8: of the distances
    std::int32_t h = 0, r = 0, corrente = 0; // hits and runs
    std::int32_t uguali = 0;              // kind 8: distances equal to the chosen one
};

StatoCondizione statoIniziale(const FiltroCompilato::Condizione &c)
{
    StatoCondizione s;
    if (c.tipo == 7)
        s.minimo = 30000;
    else if (c.tipo == 8)
        s.minimo = 32000;
    return s;
}

[[gnu::always_inline]] inline void colpoSerie(StatoCondizione &s, bool colpo)
{
    s.h += colpo;
    s.corrente = colpo ? s.corrente + 1 : 0;
    s.r = std::max(s.r, s.corrente);
}

inline int presenzaDi(const TabellaPresenze &pres, int v)
{
    const int x = AritmeticaFiltro::fuori90(v);
    return x >= 0 && x <= 90 ? int(pres[std::size_t(x)]) : 0;
}

// Adds item i of the numbers u (the numbers at the condition's active positions), for a
// condition of kind T.
template <int T>
[[gnu::always_inline]] inline void passoCondizione(const FiltroCompilato::Condizione &c, StatoCondizione &s, const std::int16_t *u, int i,
                            const TabellaPresenze *pres, std::uint8_t *classi)
{
    const std::int16_t *mis = c.misura.data();
    const std::int16_t *val = c.valore.data();
    const int x = u[i];
    switch (T) {
    case 1: case 2: case 3: colpoSerie(s, mis[x] != 0); break;
    case 4: s.somma += mis[x]; break;
    case 5: s.somma += val[x]; break;
    case 6:
        if (i > 0)
            colpoSerie(s, std::abs(val[u[i - 1]] - val[x]) == 1);
        break;
    case 9:
        if (i > 0)
            colpoSerie(s, mis[x] == c.classe1[std::size_t(u[i - 1])]);
        break;
    case 7:
        s.massimo = std::max<std::int32_t>(s.massimo, val[x]);
        s.minimo = std::min<std::int32_t>(s.minimo, val[x]);
        break;
    case 8: {
        if (c.modo < 1 || c.modo > 4 || i == 0)
            break;
        const auto coppia = [&](int a) {
            const int d = std::abs(a - val[x]);
            s.minimo = std::min(s.minimo, d);
            s.massimo = std::max(s.massimo, d);
            s.somma += d;
            s.uguali += d == c.distanza;
        };
        if (c.p1 == 1) {
            for (int j = 0; j < i; ++j)
                coppia(val[u[j]]);
        } else {
            coppia(val[u[i - 1]]);
        }
        break;
    }
    case 10: {
        const int n = presenzaDi(*pres, val[x]);
        if (c.modo == 2) {
            s.somma += n;
            break;
        }
        switch (c.criterio) {
        case 1: colpoSerie(s, n == c.scelte); break;
        case 2: colpoSerie(s, n >= 1); break;
        case 3: colpoSerie(s, n == 1); break;
        case 4: colpoSerie(s, n == 0); break;
        default: break; // neither a hit nor a miss
        }
        break;
    }
    case 11: {
        // The counts of the classes (in the thread's memory, one row per item); the largest
        // count in h, the classes met in r.
        const auto conta = [&](int classe) __attribute__((always_inline)) {
            if (classe < 0)
                return;
            const int nuovo = ++classi[classe];
            s.h = std::max(s.h, nuovo);
            s.r += nuovo == 1;
        };
        conta(c.classe1[std::size_t(x)]);
        conta(c.classe2[std::size_t(x)]);
        break;
    }
    default: break;
    }
}

// The condition's answer from what it gathered over all its items, with the updates of the
// group's counters.
template <int T>
[[gnu::always_inline]] inline bool esitoCondizione(const FiltroCompilato::Condizione &c, const StatoCondizione &s,
                                                   const std::int16_t *u, int n, int k,
                                                   std::span<const std::int16_t> formazione, std::int16_t *contatori)
{
    // A condition with no slot counts on the spare counter past the group's ones.
    std::int16_t &pres = contatori[c.slotPres];
    std::int16_t &cons = contatori[c.slotCons];
    const auto esitoSerie = [&]() __attribute__((always_inline)) {
        const std::int16_t p = voceCompilata(c.pres, s.h);
        const std::int16_t q = voceCompilata(c.cons, s.r);
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + (p == Tristato::InRecupero));
        cons = std::int16_t(std::max<std::int16_t>(cons, 0) + (q == Tristato::InRecupero));
        return p == Tristato::Ammesso && q == Tristato::Ammesso;
    };
    const auto esitoTabella = [&](int misura) __attribute__((always_inline)) {
        const std::int16_t p = voceCompilata(c.pres, misura);
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + (p == Tristato::InRecupero));
        return p == Tristato::Ammesso;
    };
    const auto esitoIntervalli = [&](double misura) __attribute__((always_inline)) {
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + dentro(c.recupero, misura));
        return dentro(c.ammessi, misura);
    };
    // An integer measure: from the table when it lies there.
    const auto esitoIntero = [&](int misura) __attribute__((always_inline)) {
        const unsigned i = unsigned(misura - FiltroCompilato::kMisuraMinima);
        if (i >= unsigned(FiltroCompilato::kMisureTabellate)) [[unlikely]]
            return esitoIntervalli(misura);
        const unsigned e = c.tabellaIntervalli[i];
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + int(e >> 1));
        return (e & 1u) != 0;
    };
    switch (T) {
    case 1: case 2: case 3: case 6: case 9: return esitoSerie();
    case 4: return esitoIntero(s.somma);
    case 5: return c.divisore != 0 && esitoTabella(s.somma % c.divisore);
    case 7: return esitoIntero(s.massimo - s.minimo);
    case 8: {
        if (k <= 1)
            return false;
        switch (c.modo) {
        case 1: return esitoIntero(s.minimo);
        case 2: {
            const double coppie = c.p1 == 1 ? double(k) * (k - 1) / 2.0 : double(k - 1);
            return esitoIntervalli(std::nearbyint(s.somma / coppie));
        }
        case 3: return esitoIntero(s.massimo);
        case 4: return esitoTabella(s.uguali > 19 ? 21 : s.uguali);
        case 5: break;
        default: return false;
        }
        const int p = c.p1, q = c.p2;
        if (k < p || k < q || p < 1 || q < 1)
            return false;
        const int d = std::abs(c.valore[std::size_t(formazione[std::size_t(p - 1)])]
                               - c.valore[std::size_t(formazione[std::size_t(q - 1)])]);
        if (c.pesi)
            return esitoIntero(d);
        const std::int16_t e = d >= 1 && d <= 89 ? c.distanze[std::size_t(d)] : Tristato::NonAmmesso;
        pres = std::int16_t(std::max<std::int16_t>(pres, 0) + (e == Tristato::InRecupero));
        return e == Tristato::Ammesso;
    }
    case 10:
        if (c.modo == 2)
            return esitoIntero(s.somma);
        return c.modo == 1 && esitoSerie();
    case 11: return esitoTabella(c.modo == 0 ? s.h : c.modo == 1 ? s.r : 0);
    default: return false;
    }
}

// A condition of kind T: its gathered state from item da on, then its answer.
template <int T>
bool valutaTipo(const FiltroCompilato::Condizione &c, StatoCondizione *stati, std::array<std::uint8_t, 12> *classi,
                const std::int16_t *u, int da, int n, int k, std::span<const std::int16_t> formazione,
                std::int16_t *contatori, const TabellaPresenze *pres)
{
    StatoCondizione stato = stati[da];
    for (int j = da; j < n; ++j) {
        if constexpr (T == 11)
            classi[j + 1] = classi[j];
        passoCondizione<T>(c, stato, u, j, pres, classi[j + 1].data());
        stati[j + 1] = stato;
    }
    return esitoCondizione<T>(c, stato, u, n, k, formazione, contatori);
}

bool valutaCompilata(const FiltroCompilato::Condizione &c, StatoCondizione *stati, std::array<std::uint8_t, 12> *classi,
                     const std::int16_t *u, int da, int n, int k, std::span<const std::int16_t> formazione,
                     std::int16_t *contatori, const TabellaPresenze *pres)
{
    switch (c.tipo) {
    case 1: return valutaTipo<1>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 2: return valutaTipo<2>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 3: return valutaTipo<3>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 4: return valutaTipo<4>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 5: return valutaTipo<5>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 6: return valutaTipo<6>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 7: return valutaTipo<7>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 8: return valutaTipo<8>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 9: return valutaTipo<9>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 10: return valutaTipo<10>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    case 11: return valutaTipo<11>(c, stati, classi, u, da, n, k, formazione, contatori, pres);
    default: return false;
    }
}

// What a thread remembers of its last evaluation of a compiled filter: the combination, the
// numbers at the active positions of each set of positions, and each condition's gathered
// state after every item (so that a combination sharing its first numbers with the last one
// resumes from there).
struct MemoriaFiltro
{
    std::uint64_t filtro = 0; // the identity of the compiled form, 0 = none
    std::vector<std::int16_t> formazione;
    std::vector<std::array<std::int16_t, kPosizioniFiltro>> numeri;
    std::vector<int> quanti;
    std::vector<StatoCondizione> stati; // condition * (kPosizioniFiltro + 1) + item
    std::vector<std::array<std::uint8_t, 12>> classi; // kind 11: as stati, the counts of the classes
    std::vector<std::uint8_t> validi; // per condition: its states 0..validi hold for the combination
    std::vector<char> verdetti;
    bool esito = false;
};

MemoriaFiltro &memoriaFiltro()
{
    thread_local MemoriaFiltro m;
    return m;
}

} // namespace

bool FiltroCompilato::filtra(std::span<const std::int16_t> formazione) const
{
    const int k = int(formazione.size());
    for (const std::int16_t x : formazione)
        if (unsigned(x) > 90u)
            return m_filtro->FiltraSemplice(formazione);
    if (m_numeroGruppi < 1)
        return m_filtro->FiltraSemplice(formazione);

    // The first item that differs from the last evaluation on this thread.
    MemoriaFiltro &m = memoriaFiltro();
    int primo = 0;
    if (m.filtro == m_identita && int(m.formazione.size()) == k) {
        while (primo < k && m.formazione[std::size_t(primo)] == formazione[std::size_t(primo)])
            ++primo;
        if (primo == k && !m_ripetizioni)
            return m.esito;
    } else {
        m.filtro = m_identita;
        m.formazione.resize(std::size_t(k));
        m.numeri.resize(m_schemi.size());
        m.quanti.resize(m_schemi.size());
        m.stati.resize(m_condizioni.size() * (kPosizioniFiltro + 1));
        m.classi.assign(m_condizioni.size() * (kPosizioniFiltro + 1), {});
        m.validi.assign(m_condizioni.size(), 0);
        for (std::size_t i = 0; i < m_condizioni.size(); ++i)
            m.stati[i * (kPosizioniFiltro + 1)] = statoIniziale(m_condizioni[i]);
        m.verdetti.resize(std::max<std::size_t>(std::size_t(m_numeroGruppi) + 1, kGruppiBrevi));
    }
    for (int i = primo; i < k; ++i)
        m.formazione[std::size_t(i)] = formazione[std::size_t(i)];

    // The numbers at the active positions of each set of positions, from the first change.
    const int fino = std::min(k, kPosizioniFiltro);
    const int cambio = std::min(primo, fino);
    for (std::size_t s = 0; s < m_schemi.size(); ++s) {
        const std::uint32_t schema = m_schemi[s];
        int q = m_prefissi[s][std::size_t(cambio)];
        std::int16_t *u = m.numeri[s].data();
        for (int i = cambio; i < fino; ++i) {
            u[q] = formazione[std::size_t(i)];
            q += int(schema >> i & 1u);
        }
        m.quanti[s] = q;
    }

    // The thread's memory read once (the stores below cannot move it).
    const std::array<std::int16_t, kPosizioniFiltro> *numeri = m.numeri.data();
    const int *quanti = m.quanti.data();
    StatoCondizione *tuttiStati = m.stati.data();
    std::array<std::uint8_t, 12> *tutteClassi = m.classi.data();
    const Condizione *condizioni = m_condizioni.data();
    std::uint8_t *validi = m.validi.data();
    const auto *prefissi = m_prefissi.data();
    char *v = m.verdetti.data();
    if (m_numeroGruppi < kGruppiBrevi)
        std::memset(v, 0, kGruppiBrevi); // a fixed length: no call
    else
        std::fill(v, v + m_numeroGruppi + 1, 0);
    for (const Gruppo &g : m_gruppi) {
        if (!g.attivo)
            continue;
        int tiene = 0;
        if (g.condizioni) {
            std::array<std::int16_t, kSlotRecupero + 1> contatori;
            contatori.fill(-1); // a whole array: no call
            contatori[kSlotRecupero] = 0;
            for (int i = 0; i < g.quanteCondizioni; ++i) {
                const std::size_t ic = std::size_t(g.primaCondizione + i);
                const Condizione &c = condizioni[ic];
                const std::size_t schema = std::size_t(c.schema);
                const int prefisso = prefissi[schema][std::size_t(cambio)];
                // Once the conditions left cannot bring the count into the link's range, the
                // verdict is the recovery's: a condition with no slot is not evaluated; once
                // they cannot take it out of the range, none is (what a condition gathered
                // then holds only up to the items this combination shares).
                const int restano = g.quanteCondizioni - i;
                const bool dentroComunque = tiene >= g.minimo && tiene + restano <= g.massimo;
                const bool fuoriComunque = tiene > g.massimo || tiene + restano < g.minimo;
                if (dentroComunque || (fuoriComunque && c.senzaSlot)) {
                    validi[ic] = std::uint8_t(std::min<int>(validi[ic], prefisso));
                    continue;
                }
                const std::int16_t *u = numeri[schema].data();
                const int n = quanti[schema];
                StatoCondizione *stati = tuttiStati + ic * (kPosizioniFiltro + 1);
                TabellaPresenze riserva;
                const TabellaPresenze *pres = nullptr;
                int da = std::min<int>(prefisso, validi[ic]);
                if (c.tipo == 10) {
                    // The presences may change between two evaluations: counted afresh.
                    pres = Presenze::stato(*c.sorgente) == c.stato ? &c.presenze
                                                                   : &m_filtro->m_presenze.tabella(*c.sorgente, riserva);
                    da = 0;
                }
                tiene += valutaCompilata(c, stati, tutteClassi + ic * (kPosizioniFiltro + 1), u, da, n, k,
                                         formazione, contatori.data(), pres);
                validi[ic] = std::uint8_t(n);
            }
            bool esito = g.minimo <= tiene && tiene <= g.massimo;
            if (!esito) {
                bool guardato = false, respinto = false;
                for (int s = 0; s < g.slotUsati && !respinto; ++s) {
                    const int n = contatori[std::size_t(s)];
                    if (n < 0)
                        continue;
                    respinto = n >= g.conteggi || !m_ammessi[std::size_t(g.primoAmmesso + s * g.conteggi + n)];
                    guardato = true;
                }
                esito = guardato && !respinto;
            }
            v[g.indice] = esito;
            continue;
        }
        for (int i = 0; i < g.quantiFigli; ++i)
            tiene += v[m_figli[std::size_t(g.primoFiglio + i)]];
        v[g.indice] = g.minimo <= tiene && tiene <= g.massimo;
    }
    m.esito = v[1] != 0;
    return m.esito;
}

CorsaFiltro::CorsaFiltro(const cl_filtro &f) : m_filtro(f), m_compilato(f), m_precedente(f.m_compilato)
{
    f.m_compilato = &m_compilato;
}

CorsaFiltro::~CorsaFiltro()
{
    if (m_filtro.m_compilato == &m_compilato)
        m_filtro.m_compilato = m_precedente;
}

#include "filtrocompilato.h"

#include "aritmeticafiltro.h"
#include "cl_filtro.h"
#include "condizionifiltro.h"
#include "passicondizione.h"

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

using namespace PassiFiltro;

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
                if (k.tipo == 5)
                    k.divisore = c.Divisore();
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
                    pres = &presenzeDi(c, riserva);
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

const TabellaPresenze &FiltroCompilato::presenzeDi(const Condizione &c, TabellaPresenze &riserva) const
{
    return Presenze::stato(*c.sorgente) == c.stato ? c.presenze : m_filtro->m_presenze.tabella(*c.sorgente, riserva);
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

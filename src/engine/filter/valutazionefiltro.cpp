// The evaluation of a filter on one combination: the groups from the last to the first,
// each group of conditions by its link and, when the link fails, by its recovery table.
#include "cl_filtro.h"

#include "condizionifiltro.h"
#include "filtrocompilato.h"

namespace {

// The verdicts of one evaluation; grown once per thread, never per call.
std::vector<char> &verdetti(std::size_t n)
{
    thread_local std::vector<char> v;
    if (v.size() < n)
        v.resize(n);
    return v;
}

} // namespace

bool cl_filtro::FiltraGruppo(int g, std::span<const std::int16_t> formazione) const
{
    const GruppoFiltro &gruppo = Gruppi[std::size_t(g)];
    CondizioniFiltro::Contatori contatori;
    contatori.fill(-1);
    const CondizioniFiltro::Contesto x{formazione, std::span<const DefinizionePesi>(Pesi).subspan(1),
                                       &m_presenze};
    int t = 0, attivi = 0;
    for (const CondizioneFiltro &c : gruppo.Condizioni) {
        if (!c.CondizioneAttiva)
            continue;
        ++attivi;
        if (const CondizioniFiltro::Test prova = CondizioniFiltro::test(c.TipoCondizione))
            t += prova(x, c, contatori) ? 1 : 0;
    }
    int minimo = 0, massimo = 0;
    gruppo.limitiLegame(attivi, minimo, massimo);
    if (minimo <= t && t <= massimo)
        return true;
    bool guardato = false;
    for (int s = 1; s <= kSlotRecupero; ++s) {
        const int n = contatori[std::size_t(s)];
        if (n < 0)
            continue;
        if (!gruppo.TabellaRecupero.cella(s, n))
            return false;
        guardato = true;
    }
    return guardato;
}

bool cl_filtro::Filtra(std::span<const std::int16_t> formazione) const
{
    if (const FiltroCompilato *c = m_compilato)
        return c->filtra(formazione);
    return FiltraSemplice(formazione);
}

bool cl_filtro::FiltraSemplice(std::span<const std::int16_t> formazione) const
{
    const int ng = numerogruppi();
    std::vector<char> &v = verdetti(std::size_t(ng) + 1);
    std::fill(v.begin(), v.begin() + ng + 1, 0);
    for (int g = ng; g >= 1; --g) {
        const GruppoFiltro &gruppo = Gruppi[std::size_t(g)];
        if (!gruppo.GruppoAttivo)
            continue;
        if (gruppo.NumCondizioni > 0) {
            v[std::size_t(g)] = FiltraGruppo(g, formazione);
            continue;
        }
        // A child with a lower index than its parent (never left by the editing) would
        // count as not holding: its verdict is not known yet.
        int t = 0, attivi = 0;
        for (int j = 2; j <= ng; ++j) {
            const GruppoFiltro &figlio = Gruppi[std::size_t(j)];
            if (figlio.GruppoPadre != g)
                continue;
            t += v[std::size_t(j)];
            attivi += figlio.GruppoAttivo ? 1 : 0;
        }
        int minimo = 0, massimo = 0;
        gruppo.limitiLegame(attivi, minimo, massimo);
        v[std::size_t(g)] = minimo <= t && t <= massimo;
    }
    return v[1] != 0;
}

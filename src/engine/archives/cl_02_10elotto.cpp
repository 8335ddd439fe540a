#include "cl_02_10elotto.h"

#include <core/principale.h>

namespace {

Archivi::DatiGioco dati10eLotto()
{
    Archivi::DatiGioco g;
    g.gioco = 2;
    g.nn = 90;
    g.ne = 20;
    g.nx = 2;
    g.nnx = 90;
    g.nminsel = 1;
    g.nmaxsel = 10;
    g.sortemin = 0;
    g.sortemax = 10;
    g.days = "";
    g.file = "";
    g.dimMensili = 100;
    g.posContate = 20;
    g.primoPerEstratti = true;
    g.primoPerTerni = true;
    g.kPosizione = g.kPosEst = g.kPosEstBonus = g.kCorr = g.kCorrJolly = 20;
    g.corrJollyPredefinito = true;
    g.testo = Archivi::StileTesto::DieciLotto;
    return g;
}

} // namespace

cl_02_10elotto::cl_02_10elotto(const cl_archivio *lotto) : ArchivioBase(dati10eLotto()), m_lotto(lotto)
{
    calcola();
}

const cl_archivio *cl_02_10elotto::lotto() const
{
    return m_lotto ? m_lotto : Principale::ArchivioGioco(0);
}

std::array<int, 23> cl_02_10elotto::getNumbers(int estrazione) const
{
    std::array<int, 23> v{};
    const cl_archivio *l = lotto();
    if (!l)
        return v;
    int k = 1;
    for (int posizione = 1; posizione <= 5 && k < 21; ++posizione) {
        for (int ruota = 1; ruota <= 10 && k < 21; ++ruota) {
            const int n = l->getEstratto(estrazione, ruota, posizione);
            v[std::size_t(k)] = n;
            if (std::find(v.begin() + 1, v.begin() + k, n) == v.begin() + k)
                ++k;
        }
    }
    v[21] = l->getEstratto(estrazione, 1, 1);
    v[22] = l->getEstratto(estrazione, 1, 2);
    const bool completa = k == 21 && std::find(v.begin() + 1, v.begin() + 21, 0) == v.begin() + 21;
    if (!completa)
        v.fill(0);
    return v;
}

void cl_02_10elotto::calcola(Progress &progresso)
{
    ProgressRun run(progresso, QStringLiteral("Calcolo archivio 10eLotto..."));
    const cl_archivio *l = lotto();
    std::vector<double> date = l ? l->getMatriceDate() : std::vector<double>(1, 0.0);
    if (date.empty())
        date.assign(1, 0.0);
    const int n = l ? std::max(0, std::min(l->NumeroEstrazioni, int(date.size()) - 1)) : 0;
    NumeroEstrazioni = n;
    finric = n;
    iniric = l ? l->iniric : 1;
    date.resize(std::size_t(n) + 1);
    m_date = std::move(date);
    m_estr = FormatoArchivi::matriceVuota(2, n);
    m_indAnn.assign(std::size_t(n) + 1, 0);
    m_indMens.assign(std::size_t(n) + 1, 0);
    m_estrProc.assign(std::size_t(n) + 1, 0);
    costruisciCalendario();
    for (int e = 1; e <= n; ++e) {
        const auto numeri = getNumbers(e);
        std::uint8_t *r = m_estr.riga(e);
        for (int p = 1; p <= 22; ++p)
            r[p - 1] = std::uint8_t(numeri[std::size_t(p)]);
        m_indAnn[std::size_t(e)] = l->getIndiceAnn(e);
        m_indMens[std::size_t(e)] = l->getIndiceMens(e);
        massimoidmensile = std::max(massimoidmensile, m_indMens[std::size_t(e)]);
    }
    // The monthly filter is laid anew for the derived ordinals before the active flags read it,
    // so that no draw stays off by a filter that no longer exists.
    resetFiltriMensili(massimoidmensile);
    for (int e = 1; e <= n; ++e)
        m_estrProc[std::size_t(e)] = estrazioneAttiva(e) ? 1 : 0;
}

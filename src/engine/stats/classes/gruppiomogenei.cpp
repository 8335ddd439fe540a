#include "gruppiomogenei.h"

#include <archives/cl_archivio.h>
#include <core/classinumeri.h>
#include <core/combinatoria.h>
#include <core/principale.h>

namespace GruppiOmogenei {
namespace {

// Adds the groups of n to k.
void contaGruppi(int classe, int n, std::vector<int> &k)
{
    std::array<int, 2> g{};
    const int quanti = Principale::GruppiNumero(classe, n, g);
    for (int i = 0; i < quanti; ++i)
        ++k[std::size_t(g[std::size_t(i)])];
}

// A presence closing a delay that was already lengthened for this draw.
bool chiudi(Contatore &c, std::int32_t combinazioni)
{
    c.frequenza += combinazioni;
    const bool nuovo = c.ritardo - 1 > c.record;
    if (nuovo)
        c.record = c.ritardo - 1;
    c.ritardo = 0;
    return nuovo;
}

void contaLotto(const cl_archivio &a, const Opzioni &o, Risultato &r, Progress &progresso)
{
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    std::array<bool, 12> selezionata{};
    for (int w = 1; w <= 11; ++w)
        selezionata[std::size_t(w)] = a.getRuotaSel(w);
    std::vector<int> k(std::size_t(r.gruppi) + 1);
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        if (e % passo == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        bool estratta = false;
        for (int w = 1; w <= 11 && !estratta; ++w)
            estratta = selezionata[std::size_t(w)] && m.at(e, w, 1) != 0;
        if (!estratta)
            continue;
        for (int g = 1; g <= r.gruppi; ++g)
            ++r.contatori[0][std::size_t(g)].ritardo;
        for (int w = 1; w <= 11; ++w) {
            if (!selezionata[std::size_t(w)] || m.at(e, w, 1) == 0)
                continue;
            std::vector<Contatore> &cw = r.contatori[std::size_t(w)];
            std::fill(k.begin(), k.end(), 0);
            for (int g = 1; g <= r.gruppi; ++g)
                ++cw[std::size_t(g)].ritardo;
            for (int p = 1; p <= 5; ++p)
                if (p < o.posizioni.size() && o.posizioni[p])
                    contaGruppi(o.classe, m.at(e, w, p), k);
            for (int g = 1; g <= r.gruppi; ++g) {
                if (k[std::size_t(g)] < o.sorte)
                    continue;
                const auto combinazioni = std::int32_t(Principale::Combinazioni(k[std::size_t(g)], o.sorte));
                chiudi(cw[std::size_t(g)], combinazioni);
                // On a second wheel of the draw the combined delay is closed already (its gap is -1).
                if (chiudi(r.contatori[0][std::size_t(g)], combinazioni))
                    r.estrazioneRecord[std::size_t(g)] = e;
                r.ultima[std::size_t(g)] = e;
            }
        }
    }
}

void contaGioco(const cl_archivio &a, const Opzioni &o, Risultato &r, Progress &progresso)
{
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    std::vector<int> posizioni;
    for (int p = 1; p < o.posizioni.size(); ++p)
        if (o.posizioni[p])
            posizioni.push_back(p);
    std::vector<int> k(std::size_t(r.gruppi) + 1);
    std::vector<Contatore> &c = r.contatori[0];
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        bool mancante = false;
        for (int p : posizioni)
            mancante = mancante || a.getEstratto(e, p) == 0;
        if (mancante)
            continue;
        if (e % passo == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        std::fill(k.begin(), k.end(), 0);
        for (int p : posizioni)
            contaGruppi(o.classe, a.getEstratto(e, p), k);
        for (int g = 1; g <= r.gruppi; ++g) {
            Contatore &x = c[std::size_t(g)];
            if (k[std::size_t(g)] < o.sorte) {
                ++x.ritardo;
                continue;
            }
            x.frequenza += std::int32_t(Principale::Combinazioni(k[std::size_t(g)], o.sorte));
            if (x.ritardo > x.record) {
                x.record = x.ritardo;
                r.estrazioneRecord[std::size_t(g)] = e;
            }
            x.ritardo = 0;
            r.ultima[std::size_t(g)] = e;
        }
    }
}

} // namespace

Risultato Calcola(const cl_archivio &a, const Opzioni &o, Progress &progresso)
{
    Risultato r;
    int attive = 0;
    for (int p = 1; p < o.posizioni.size(); ++p)
        attive += o.posizioni[p] ? 1 : 0;
    if (attive < o.sorte) {
        r.posizioniInsufficienti = true;
        return r;
    }
    r.gruppi = Principale::GruppiClasse(o.classe);
    for (auto &v : r.contatori)
        v.assign(std::size_t(r.gruppi) + 1, Contatore{});
    r.ultima.assign(std::size_t(r.gruppi) + 1, 0);
    r.estrazioneRecord.assign(std::size_t(r.gruppi) + 1, 0);
    if (a.gioco() == 0)
        contaLotto(a, o, r, progresso);
    else
        contaGioco(a, o, r, progresso);
    return r;
}

} // namespace GruppiOmogenei

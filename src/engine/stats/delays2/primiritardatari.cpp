#include "primiritardatari.h"

#include <archives/cl_archivio.h>
#include <stats/boards/cl_tabellone.h>

#include <algorithm>
#include <vector>

namespace PrimiRitardatari {

namespace {

// The first n delayed numbers of wheel w on the board; the result is the spread: the rows
// between the highest one and that of the last number taken.
std::int32_t raccogli(const cl_tabellone &t, int w, int n, Giocata &g)
{
    g = Giocata{};
    const int alta = t.getMaxRit(w);
    int ultimaRiga = alta;
    for (int riga = alta; riga >= 0 && g.quanti < n; --riga) {
        if (t.getFreRit(w, riga) == 0)
            continue;
        for (int p = 1; p <= 5 && g.quanti < n; ++p)
            if (const int x = t.getEstratto(riga, w, p); x > 0) {
                g.numeri[std::size_t(g.quanti++)] = std::uint8_t(x);
                ultimaRiga = riga;
            }
    }
    return g.quanti == 0 ? 0 : alta - ultimaRiga;
}

// How many numbers of the play wheel w drew in draw e; the drawn ones marked.
int segna(const cl_tabellone &t, int e, int w, Giocata &g)
{
    std::array<bool, 91> uscito{};
    for (int p = 1; p <= 5; ++p)
        uscito[std::size_t(t.estrattoCopia(e, w, p))] = true;
    uscito[0] = false;
    int presi = 0;
    g.presi = 0;
    for (int i = 0; i < g.quanti; ++i)
        if (uscito[g.numeri[std::size_t(i)]]) {
            g.presi |= 1u << i;
            ++presi;
        }
    return presi;
}

// The numbers every wheel holds on the board, kept up to date as it moves: a wheel is
// complete with all 90.
class Completezza
{
public:
    void leggi(const cl_tabellone &t)
    {
        for (int w = 1; w <= 11; ++w)
            for (int riga = 0; riga <= t.getMaxRit(w); ++riga)
                for (int p = 1; p <= 5; ++p)
                    metti(w, t.getEstratto(riga, w, p));
    }
    void estrazione(const cl_tabellone &t, int e)
    {
        if (m_tutte == 11)
            return;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                metti(w, t.estrattoCopia(e, w, p));
    }
    [[nodiscard]] bool completa(int w) const { return m_quanti[std::size_t(w)] == 90; }

private:
    void metti(int w, int x)
    {
        if (x <= 0 || m_presente[std::size_t(w)][std::size_t(x)])
            return;
        m_presente[std::size_t(w)][std::size_t(x)] = true;
        if (++m_quanti[std::size_t(w)] == 90)
            ++m_tutte;
    }
    std::array<std::array<bool, 91>, 12> m_presente{};
    std::array<int, 12> m_quanti{};
    int m_tutte = 0;
};

} // namespace

QString Giocata::testo() const
{
    QString t;
    for (int i = 0; i < quanti; ++i) {
        if (i > 0)
            t += QLatin1Char('.');
        const QString x = QString::number(numeri[std::size_t(i)]);
        t += (presi >> i) & 1u ? QLatin1Char('[') + x + QLatin1Char(']') : x;
    }
    return t;
}

Risultato Calcola(const cl_archivio &lotto, int n, int sorte, Progress &progresso)
{
    Risultato r;
    n = std::clamp(n, 1, kMassimo);
    const int ini = std::max(1, lotto.iniric);
    const int fin = std::min(lotto.finric, lotto.NumeroEstrazioni);
    // The next active draw of the range after each draw (0 = none).
    std::vector<std::int32_t> prossima(std::size_t(std::max(0, fin - ini + 2)), 0);
    for (int e = fin - 1, dopo = lotto.getEstrProc(fin) ? fin : 0; e >= ini; --e) {
        prossima[std::size_t(e - ini)] = dopo;
        if (lotto.getEstrProc(e))
            dopo = e;
    }
    cl_tabellone t(lotto);
    Completezza completezza;
    Giocata g;
    for (std::int32_t e = ini; e < fin; ++e) {
        if (e % 30 == 0 && progresso.doPercent(lotto.iniric, lotto.finric, e)) {
            r.interrotto = true;
            return r;
        }
        const bool attiva = lotto.getEstrProc(e);
        if (e == ini) {
            t.generaTab(e, false);
            completezza.leggi(t);
        } else if (attiva) {
            t.movenext();
            completezza.estrazione(t, e);
        }
        const std::int32_t dopo = prossima[std::size_t(e - ini)];
        if (!attiva || dopo == 0)
            continue;
        for (int w = 1; w <= 11; ++w) {
            if (!completezza.completa(w) || t.estrattoCopia(e, w, 1) == 0)
                continue;
            Ruota &x = r.ruote[std::size_t(w)];
            x.esiti.conta();
            const std::int32_t d = raccogli(t, w, n, g);
            if (d > x.distanzaRecord) {
                x.distanzaRecord = d;
                x.estrazioneDistanza = e;
            }
            if (segna(t, dopo, w, g) < sorte)
                continue;
            const bool record = x.esiti.contate - x.esiti.contateUscita - 1 > x.esiti.record;
            x.esiti.uscita(dopo);
            x.ultima = g;
            if (record)
                x.record = g;
        }
    }
    t.generaTab(fin, false);
    for (int w = 1; w <= 11; ++w) {
        Ruota &x = r.ruote[std::size_t(w)];
        x.distanza = raccogli(t, w, n, x.fine);
    }
    return r;
}

} // namespace PrimiRitardatari

#include "primiritardatari.h"

#include <archives/cl_archivio.h>
#include <stats/boards/cl_tabellone.h>

#include <algorithm>
#include <vector>

namespace PrimiRitardatari {

namespace {

// Where a collection stopped: the row and position of its last number.
struct Punto
{
    int riga = 0;
    int posizione = 0;
};

// Adds to the play the numbers of wheel w on the board from row `da.riga`, position
// `da.posizione` on, going down the rows and along each row's positions, until it holds n;
// `da` becomes the place of its last number. Numbers with the same delay are so taken in the
// order of the positions they last came out at.
void raccogli(const cl_tabellone &t, int w, int n, Giocata &g, Punto &da)
{
    for (int riga = da.riga, p = da.posizione; riga >= 0 && g.quanti < n; --riga, p = 1) {
        if (t.getFreRit(w, riga) == 0)
            continue;
        for (; p <= 5 && g.quanti < n; ++p)
            if (const int x = t.getEstratto(riga, w, p); x > 0) {
                g.numeri[std::size_t(g.quanti++)] = std::uint8_t(x);
                da = {riga, p};
            }
    }
}

// The first n delayed numbers of wheel w on the board, from its highest row down; the result
// is the spread: the rows between the highest one and that of the last number taken.
std::int32_t raccogli(const cl_tabellone &t, int w, int n, Giocata &g)
{
    g = Giocata{};
    const int alta = t.getMaxRit(w);
    Punto da{alta, 1};
    raccogli(t, w, n, g, da);
    return g.quanti == 0 ? 0 : alta - da.riga;
}

// The five numbers of each wheel in a draw, read from the archive's matrix.
class Cinquine
{
public:
    explicit Cinquine(const cl_archivio &a)
        : m_matrice(a.matriceEstr()), m_primo(1 - m_matrice.primaPosizione()),
          m_posizioni(m_matrice.ultimaPosizione() - m_matrice.primaPosizione() + 1)
    {
    }
    // The numbers of draw e, wheel by wheel.
    [[nodiscard]] const std::uint8_t *estrazione(int e) const { return m_matrice.riga(e) + m_primo; }
    // Wheel w's five numbers among a draw's (the first 0 when the wheel was not drawn).
    [[nodiscard]] const std::uint8_t *ruota(const std::uint8_t *estrazione, int w) const
    {
        return estrazione + (w - 1) * m_posizioni;
    }
    [[nodiscard]] const std::uint8_t *ruota(int e, int w) const { return ruota(estrazione(e), w); }

private:
    const Archivi::MatriceEstrazioni &m_matrice;
    int m_primo;
    int m_posizioni;
};

// How many numbers of the play the five drew; `segnata` the play with the drawn ones marked.
int segna(const std::uint8_t *cinque, const Giocata &giocata, Giocata &segnata)
{
    std::uint32_t presi = 0;
    int quanti = 0;
    for (int i = 0; i < giocata.quanti; ++i) {
        const std::uint8_t x = giocata.numeri[std::size_t(i)];
        if (x == cinque[0] || x == cinque[1] || x == cinque[2] || x == cinque[3] || x == cinque[4]) {
            presi |= 1u << i;
            ++quanti;
        }
    }
    if (presi != 0) {
        segnata = giocata;
        segnata.presi = presi;
    }
    return quanti;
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
    void estrazione(const Cinquine &c, int e)
    {
        if (m_tutte == 11)
            return;
        for (int w = 1; w <= 11; ++w)
            if (!completa(w))
                for (int p = 0; p < 5; ++p)
                    metti(w, c.ruota(e, w)[p]);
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

// The first delayed numbers of every wheel, kept up to date as the board moves. A draw of
// the wheel moves every row that it does not empty up by one: the numbers of the collection
// that it did not bring keep their order, and the places of those it brought are taken by
// the numbers that followed the last one, in the order a new collection would take them.
class Primi
{
public:
    Primi(const cl_tabellone &t, int n) : m_t(t), m_n(n) {}
    // The wheel was drawn in the board's new draw e, with these five numbers.
    void estrazione(std::int32_t e, const std::uint8_t *cinque, int w)
    {
        Stato &s = m_stato[std::size_t(w)];
        if (!s.valida)
            return;
        Giocata &g = s.giocata;
        // The numbers of the collection that e brought: known when it was played for e.
        std::uint32_t presi = s.presi;
        if (s.presiIn != e) {
            Giocata segnata;
            (void)segna(cinque, g, segnata);
            presi = segnata.presi;
        }
        int restano = 0;
        for (int i = 0; i < g.quanti; ++i)
            if (!((presi >> i) & 1u))
                g.numeri[std::size_t(restano++)] = g.numeri[std::size_t(i)];
        ++s.fine.riga;
        if (restano == g.quanti)
            return;
        g.quanti = restano;
        // The row of the last number taken is read on from the position after it, then the
        // rows below it; a wheel that cannot fill the play is collected anew when asked.
        Punto da{s.fine.riga, s.fine.posizione + 1};
        raccogli(m_t, w, m_n, g, da);
        s.fine = da;
        s.valida = g.quanti == m_n;
    }
    // The collection of wheel w and its spread.
    const Giocata &di(int w, std::int32_t &distanza)
    {
        Stato &s = m_stato[std::size_t(w)];
        if (!s.valida) {
            s.giocata = Giocata{};
            s.fine = {m_t.getMaxRit(w), 1};
            raccogli(m_t, w, m_n, s.giocata, s.fine);
            s.valida = true;
        }
        distanza = s.giocata.quanti == 0 ? 0 : m_t.getMaxRit(w) - s.fine.riga;
        return s.giocata;
    }
    // The collection of wheel w as played for draw e: `presi` the numbers that e brought.
    void giocata(int w, std::int32_t e, std::uint32_t presi)
    {
        m_stato[std::size_t(w)].presiIn = e;
        m_stato[std::size_t(w)].presi = presi;
    }

private:
    struct Stato
    {
        Giocata giocata;
        Punto fine; // the place of the last number taken
        bool valida = false;
        std::int32_t presiIn = 0; // the draw the collection was last played for
        std::uint32_t presi = 0;  // the numbers of the collection that draw brought
    };
    const cl_tabellone &m_t;
    int m_n;
    std::array<Stato, 12> m_stato{};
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
    const Cinquine cinquine(lotto);
    Completezza completezza;
    Primi primi(t, n);
    for (std::int32_t e = ini; e < fin; ++e) {
        if (e % 30 == 0 && progresso.doPercent(lotto.iniric, lotto.finric, e)) {
            r.interrotto = true;
            return r;
        }
        const bool attiva = lotto.getEstrProc(e);
        const bool mossa = e != ini && attiva;
        if (e == ini) {
            t.generaTab(e, false);
            completezza.leggi(t);
        } else if (attiva) {
            t.movenext();
            completezza.estrazione(cinquine, e);
        }
        const std::int32_t dopo = attiva ? prossima[std::size_t(e - ini)] : 0;
        if (!mossa && dopo == 0)
            continue;
        const std::uint8_t *questa = cinquine.estrazione(e);
        const std::uint8_t *seguente = dopo ? cinquine.estrazione(dopo) : nullptr;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *cinque = cinquine.ruota(questa, w);
            if (cinque[0] == 0)
                continue;
            if (mossa)
                primi.estrazione(e, cinque, w);
            if (dopo == 0 || !completezza.completa(w))
                continue;
            // The evaluation of wheel w at e: its first delayed numbers played for the next draw.
            Ruota &x = r.ruote[std::size_t(w)];
            x.esiti.conta();
            std::int32_t d = 0;
            const Giocata &primo = primi.di(w, d);
            if (d > x.distanzaRecord) {
                x.distanzaRecord = d;
                x.estrazioneDistanza = e;
            }
            Giocata g;
            const int presi = segna(cinquine.ruota(seguente, w), primo, g);
            primi.giocata(w, dopo, presi > 0 ? g.presi : 0);
            if (presi < sorte)
                continue;
            const bool record = x.esiti.contate - x.esiti.contateUscita - 1 > x.esiti.record;
            x.esiti.uscita(dopo);
            x.ultima = g;
            if (record)
                x.record = g;
        }
    }
    // The board at the end of the range: moved on to it, or built there for a range of one draw.
    if (ini >= fin)
        t.generaTab(fin, false);
    else if (lotto.getEstrProc(fin))
        t.movenext();
    for (int w = 1; w <= 11; ++w) {
        Ruota &x = r.ruote[std::size_t(w)];
        x.distanza = raccogli(t, w, n, x.fine);
    }
    return r;
}

} // namespace PrimiRitardatari

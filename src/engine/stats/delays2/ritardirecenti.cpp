#include "ritardirecenti.h"

#include "letturaestrazioni.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace RitardiRecenti {

namespace {

// One item of the walk: its hits so far and the count of counted draws at the latest.
struct Voce
{
    int riga = -1;        // row of the result, -1 when the item is not asked for
    int trovate = 0;      // hits found
    std::int32_t contateUscita = 0;
    std::int32_t ultimaEstrazione = 0; // draw of the latest hit (one hit per draw)
};

class Passo
{
public:
    Passo(const cl_archivio &a, const Opzioni &o, Risultato &r)
        : m_nn(a.getNN()), m_k(r.k), m_r(r), m_voci(std::size_t(m_nn + 1) * std::size_t(m_nn + 1))
    {
        for (int n = 1; n <= m_nn; ++n)
            if (a.getNumero(n))
                m_selezionati.push_back(n);
        if (o.modo == Modo::Numeri) {
            for (int n : m_selezionati)
                aggiungi(n, 0);
            return;
        }
        for (std::size_t i = 0; i < m_selezionati.size(); ++i)
            for (std::size_t j = i + 1; j < m_selezionati.size(); ++j) {
                const int x = m_selezionati[i], y = m_selezionati[j];
                if (o.capogioco == 0 || o.capogioco == x || o.capogioco == y)
                    aggiungi(x, y);
            }
    }

    [[nodiscard]] int aperte() const { return m_aperte; }

    // A hit of item (x, y) in draw e, the counted draws before it being `prima`.
    void uscita(int x, int y, std::int32_t e, std::int32_t prima)
    {
        Voce &v = voce(x, y);
        if (v.riga < 0 || v.trovate > m_k || v.ultimaEstrazione == e)
            return;
        v.ultimaEstrazione = e;
        m_r.righe[std::size_t(v.riga)].lista[std::size_t(v.trovate)] = prima - v.contateUscita;
        ++v.trovate;
        v.contateUscita = prima + 1;
        if (v.trovate > m_k)
            --m_aperte;
    }
    // A hit of number x with every selected partner (pairs per ambata).
    void uscitaNumero(int x, std::int32_t e, std::int32_t prima)
    {
        for (int m : m_selezionati)
            if (m != x)
                uscita(std::min(x, m), std::max(x, m), e, prima);
    }
    // The walk passed draw 1: the draws counted before the oldest hit.
    void chiudi(std::int32_t contate)
    {
        for (Voce &v : m_voci)
            if (v.riga >= 0 && v.trovate <= m_k)
                m_r.righe[std::size_t(v.riga)].lista[std::size_t(v.trovate)] = contate - v.contateUscita;
    }

private:
    Voce &voce(int x, int y) { return m_voci[std::size_t(x * (m_nn + 1) + y)]; }
    void aggiungi(int x, int y)
    {
        voce(x, y).riga = int(m_r.righe.size());
        Riga riga;
        riga.a = x;
        riga.b = y;
        riga.lista.assign(std::size_t(m_k + 1), -1);
        m_r.righe.push_back(std::move(riga));
        ++m_aperte;
    }

    int m_nn;
    int m_k;
    Risultato &m_r;
    std::vector<Voce> m_voci;
    std::vector<int> m_selezionati;
    int m_aperte = 0;
};

bool selezionato(const cl_archivio &a, int n) { return n >= 1 && n <= a.getNN() && a.getNumero(n); }

// The hits of a draw's group of numbers.
void uscite(const cl_archivio &a, const Opzioni &o, Passo &p, const std::uint8_t *g, int larghezza, std::int32_t e,
            std::int32_t prima)
{
    for (int i = 0; i < larghezza; ++i) {
        const int x = g[i];
        if (!selezionato(a, x))
            continue;
        if (o.modo == Modo::Numeri) {
            p.uscita(x, 0, e, prima);
        } else if (o.modo == Modo::CoppieAmbata) {
            p.uscitaNumero(x, e, prima);
        } else {
            for (int j = i + 1; j < larghezza; ++j)
                if (selezionato(a, g[j]))
                    p.uscita(std::min<int>(x, g[j]), std::max<int>(x, g[j]), e, prima);
        }
    }
}

void sommaRiga(Riga &r, int k, bool sommaAttuale)
{
    std::int32_t massimo = -1, minimo = -1;
    // Column i (1..k + 1) shows element k + 1 - i; column k + 1 the current delay.
    for (int i = 1; i <= k + 1; ++i) {
        const std::int32_t v = r.lista[std::size_t(k + 1 - i)];
        if (v < 0 || (i == k + 1 && !sommaAttuale))
            continue;
        r.somma += v;
        massimo = std::max(massimo, v);
        minimo = minimo < 0 ? v : std::min(minimo, v);
    }
    r.maxMin = massimo < 0 ? -1 : massimo - minimo;
}

} // namespace

Risultato Calcola(const cl_archivio &a, const Opzioni &o, Progress &progresso)
{
    Risultato r;
    r.k = std::max(0, Colonne(o));
    Passo p(a, o, r);
    const Ritardi2::LetturaEstrazioni lettura(a, o.jolly);
    const std::int32_t passo = std::max(1, (a.finric - 1) / 80);
    std::int32_t contate = 0;
    for (std::int32_t e = std::min(a.finric, a.NumeroEstrazioni); e >= 1 && p.aperte() > 0; --e) {
        if ((a.finric - e) % passo == 0 && progresso.doPercent(0, a.finric, a.finric - e)) {
            r.righe.clear();
            r.interrotto = true;
            return r;
        }
        if (!a.getEstrProc(e) || !lettura.contata(e))
            continue;
        for (int g = 0; g < lettura.gruppi(); ++g)
            if (lettura.estratto(e, g))
                uscite(a, o, p, lettura.gruppo(e, g), lettura.larghezza(), e, contate);
        ++contate;
    }
    p.chiudi(contate);
    for (Riga &riga : r.righe)
        sommaRiga(riga, r.k, o.sommaAttuale);
    return r;
}

QStringList Testi(const Riga &r, int k)
{
    QStringList t;
    t << (r.b == 0 ? QString::number(r.a)
                   : QStringLiteral("%1.%2").arg(r.a, 2, 10, QLatin1Char('0')).arg(r.b, 2, 10, QLatin1Char('0')));
    for (int i = 1; i <= k + 1; ++i) {
        const std::int32_t v = r.lista[std::size_t(k + 1 - i)];
        t << (v < 0 ? QStringLiteral("-") : QString::number(v));
    }
    t << QString::number(r.somma) << (r.maxMin < 0 ? QStringLiteral("-") : QString::number(r.maxMin));
    return t;
}

QStringList Intestazioni(Modo modo, int k)
{
    QStringList t{modo == Modo::Numeri ? QStringLiteral("Num.") : QStringLiteral("Ambo")};
    for (int i = 1; i <= k; ++i)
        t << QString::number(i);
    t << QStringLiteral("Att.") << QStringLiteral("So.") << QStringLiteral("Max-min");
    return t;
}

} // namespace RitardiRecenti

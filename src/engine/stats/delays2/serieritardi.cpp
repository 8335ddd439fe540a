#include "serieritardi.h"

#include "letturaestrazioni.h"

#include <archives/cl_archivio.h>

#include <QStringList>

#include <algorithm>

namespace SerieRitardi {

bool Serie::ritardo(std::int32_t g)
{
    if (m_ferma)
        return false;
    if (m_stato == 2) {
        if (m_attuale) {
            m_riferimento = g;
            m_stato = 3;
        } else {
            m_attuale = true; // the next occurrence takes the reference
        }
    } else if (m_stato == 3) {
        m_stato = g == m_riferimento ? 0 : g > m_riferimento ? -1 : 1;
    }
    const bool ferma = (m_stato == 1 && g >= m_precedente) || (m_stato == -1 && g <= m_precedente)
                       || (m_stato == 0 && g != m_precedente);
    m_ritardi.push_back(g);
    if (ferma) {
        m_ferma = true;
        return false;
    }
    if (m_stato == 0 || m_stato == 1 || m_stato == -1)
        ++m_lunghezza;
    m_precedente = g;
    return true;
}

QString Serie::testoTipo() const
{
    return m_stato == 1 ? QStringLiteral(">") : m_stato == -1 ? QStringLiteral("<") : QStringLiteral("=");
}

QString Serie::testo() const
{
    QStringList t;
    for (std::size_t i = m_ritardi.size(); i-- > 0;) {
        const QString v = QString::number(m_ritardi[i]);
        if (i == 0)
            t << QLatin1Char('[') + v + QLatin1Char(']');
        else if (m_ferma && i + 1 == m_ritardi.size())
            t << QLatin1Char('(') + v + QLatin1Char(')');
        else
            t << v;
    }
    return t.join(QStringLiteral(", "));
}

std::vector<Riga> Calcola(const cl_archivio &a, const Opzioni &o, Progress &progresso)
{
    const Ritardi2::LetturaEstrazioni lettura(a, o.jolly);
    const int nn = a.getNN();
    const int gruppi = lettura.gruppi();
    // Item (group, number): its series and the active draws counted at its latest occurrence.
    struct Voce
    {
        Serie serie{false};
        std::int32_t contateUscita = 0;
        bool vista = false;
    };
    std::vector<Voce> voci(std::size_t(gruppi) * std::size_t(nn + 1), Voce{Serie(o.attuale), 0, false});
    std::vector<char> selezionato(std::size_t(nn + 1), 0);
    int aperte = 0;
    for (int n = 1; n <= nn; ++n)
        if (a.getNumero(n)) {
            selezionato[std::size_t(n)] = 1;
            aperte += gruppi;
        }
    const int inizio = std::max(1, a.iniric);
    const int fine = std::min(a.finric, a.NumeroEstrazioni);
    const std::int32_t passo = std::max(1, (fine - inizio) / 80);
    std::int32_t contate = 0;
    for (std::int32_t e = fine; e >= inizio && aperte > 0; --e) {
        // Esc is not looked at: the run is short and always completes.
        if ((fine - e) % passo == 0)
            (void)progresso.doPercent(inizio, fine, fine - e);
        if (!a.getEstrProc(e))
            continue;
        for (int g = 0; g < gruppi; ++g) {
            const std::uint8_t *x = lettura.gruppo(e, g);
            for (int p = 0; p < lettura.larghezza(); ++p) {
                const int n = x[p];
                if (n == 0 || !selezionato[std::size_t(n)])
                    continue;
                Voce &v = voci[std::size_t(g) * std::size_t(nn + 1) + std::size_t(n)];
                if (v.serie.ferma())
                    continue;
                // The draws between the occurrences: the occurrence's own draw belongs to no gap.
                const std::int32_t gap = contate - v.contateUscita;
                v.contateUscita = contate + 1;
                v.vista = true;
                if (!v.serie.ritardo(gap))
                    --aperte;
            }
        }
        ++contate;
    }
    std::vector<Riga> righe;
    for (int g = 0; g < gruppi; ++g)
        for (int n = 1; n <= nn; ++n) {
            const Voce &v = voci[std::size_t(g) * std::size_t(nn + 1) + std::size_t(n)];
            if (v.vista)
                righe.push_back(Riga{n, lettura.ruota(g), v.serie});
        }
    std::stable_sort(righe.begin(), righe.end(),
                     [](const Riga &x, const Riga &y) { return x.serie.lunghezza() > y.serie.lunghezza(); });
    return righe;
}

} // namespace SerieRitardi

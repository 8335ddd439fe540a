#include "ritardicomparati.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <algorithm>

namespace RitardiComparati {

namespace {

constexpr int kRuoteComparate = 11;
// Compared delays start counting past this many active draws.
constexpr std::int32_t kAvvioComparati = 200;

// One wheel's leaders and delays, moved at each draw of the wheel.
class CapiRuota
{
public:
    void estrazione(const std::uint8_t *numeri)
    {
        ++m_contate;
        for (int p = 0; p < 5; ++p)
            m_uscita[numeri[p]] = m_contate;
        std::int32_t minimo = m_contate;
        for (int x = 1; x <= 90; ++x)
            minimo = std::min(minimo, m_uscita[std::size_t(x)]);
        m_rc = m_contate - minimo;
        std::array<int, 5> capi{};
        bool resta = false;
        for (int x = 1, i = 0; x <= 90 && i < 5; ++x)
            if (m_uscita[std::size_t(x)] == minimo) {
                capi[std::size_t(i++)] = x;
                resta = resta || std::find(m_capi.begin(), m_capi.end(), x) != m_capi.end();
            }
        m_rr = resta ? m_rr + 1 : 0;
        m_capi = capi;
    }
    [[nodiscard]] Voce voce(int ruota) const
    {
        return Voce{ruota, m_capi[0] * 10000 + m_capi[1] * 100 + m_capi[2], m_rr, m_rc};
    }

private:
    std::int32_t m_contate = 0;
    std::array<std::int32_t, 91> m_uscita{};
    std::array<int, 5> m_capi{};
    std::int32_t m_rr = 0, m_rc = 0;
};

std::int32_t chiaveClassifica(const Voce &v, Tabella t) { return t == Tabella::Relativo ? v.rr : v.rc; }
std::int32_t spareggioClassifica(const Voce &v, Tabella t) { return t == Tabella::Relativo ? v.rc : v.rr; }

void alzaMassimo(Massimo &m, std::int32_t corsa, std::int32_t divisore, std::int32_t e)
{
    if (divisore > 0 && double(corsa) / divisore > m.valore) {
        m.valore = double(corsa) / divisore;
        m.estrazione = e;
    }
}

} // namespace

void Ordina(Classifica &voci, Tabella tabella)
{
    for (int j = 0; j < kRuoteComparate - 1; ++j)
        for (int k = j + 1; k < kRuoteComparate; ++k)
            if (chiaveClassifica(voci[std::size_t(k)], tabella) > chiaveClassifica(voci[std::size_t(j)], tabella))
                std::swap(voci[std::size_t(j)], voci[std::size_t(k)]);
    for (int j = 0; j < kRuoteComparate - 1; ++j)
        for (int k = j + 1; k < kRuoteComparate; ++k)
            if (chiaveClassifica(voci[std::size_t(k)], tabella) == chiaveClassifica(voci[std::size_t(j)], tabella)
                && spareggioClassifica(voci[std::size_t(k)], tabella)
                       > spareggioClassifica(voci[std::size_t(j)], tabella))
                std::swap(voci[std::size_t(j)], voci[std::size_t(k)]);
}

Risultato Calcola(const cl_archivio &lotto, Tabella tabella, Progress &progresso)
{
    Risultato r;
    std::array<CapiRuota, kRuoteComparate + 1> ruote{};
    Classifica prima{}; // the ranking at the draw before (no wheel before the range)
    Classifica ora{};
    std::int32_t attive = 0;
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const int posizioni = m.ultimaPosizione() - m.primaPosizione() + 1;
    const int passo = Principale::PassoAvanzamento(lotto.iniric, lotto.finric);
    const std::int32_t fine = std::min(lotto.finric, lotto.NumeroEstrazioni);
    for (std::int32_t e = std::max(1, lotto.iniric); e <= fine; ++e) {
        if (e % passo == 0 && progresso.doPercent(lotto.iniric, lotto.finric, e)) {
            r = Risultato{};
            r.interrotto = true;
            return r;
        }
        if (lotto.getEstrProc(e)) {
            ++attive;
            const std::uint8_t *riga = m.riga(e) + (1 - m.primaPosizione());
            for (int w = 1; w <= kRuoteComparate; ++w) {
                const std::uint8_t *g = riga + (w - 1) * posizioni;
                if (g[0] != 0)
                    ruote[std::size_t(w)].estrazione(g);
            }
        }
        for (int w = 1; w <= kRuoteComparate; ++w)
            ora[std::size_t(w - 1)] = ruote[std::size_t(w)].voce(w);
        Ordina(ora, tabella);
        for (int p = 0; p < kRuoteComparate; ++p) {
            Posto &posto = r.posti[std::size_t(p)];
            const Voce &v = ora[std::size_t(p)];
            if (v.ruota != prima[std::size_t(p)].ruota || v.rr == 0 || attive <= kAvvioComparati) {
                posto.corsa = 0;
            } else if (++posto.corsa > posto.record) {
                posto.record = posto.corsa;
                posto.estrazioneRecord = e;
            }
        }
        if (attive > kAvvioComparati) {
            alzaMassimo(r.suRR, r.posti[0].corsa, ora[0].rr, e);
            alzaMassimo(r.suRc, r.posti[0].corsa, ora[0].rc, e);
        }
        prima = ora;
    }
    // The ranking at the end of the range: wheels in order, none drawn, when the range is empty.
    for (int w = 1; w <= kRuoteComparate; ++w)
        ora[std::size_t(w - 1)] = ruote[std::size_t(w)].voce(w);
    Ordina(ora, tabella);
    for (int p = 0; p < kRuoteComparate; ++p)
        r.posti[std::size_t(p)].voce = ora[std::size_t(p)];
    return r;
}

QString Numeri(std::int32_t codice)
{
    const QString t = QStringLiteral("%1").arg(codice, 6, 10, QLatin1Char('0'));
    QString s = t.left(2);
    for (int i = 2; i < 6; i += 2)
        if (t.mid(i, 2) != QLatin1String("00"))
            s += QLatin1Char(',') + t.mid(i, 2);
    return s;
}

} // namespace RitardiComparati

#include "clformazione.h"

#include <archives/archiviobase.h>
#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/formazione.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/testi.h>
#include <core/vicini.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

clFormazione::clFormazione()
{
    m_posizioni.fill(true);
    m_posizioni[0] = false;
    dataultimodata = 0.0;
}

void clFormazione::addNum(int I)
{
    if (I >= 1 && I <= 90)
        m_numeri[std::size_t(I)] = true;
    ++numeronumeri;
}

void clFormazione::addNumFromStr(const QString &s)
{
    QString testo = s;
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(testo, 90, numeri, 90, false, false))
        return;
    for (qsizetype i = 1; i < numeri.size(); ++i) {
        const std::int16_t n = numeri[i];
        if (n > 0 && n <= 90 && !m_numeri[std::size_t(n)]) {
            m_numeri[std::size_t(n)] = true;
            ++numeronumeri;
        }
    }
}

void clFormazione::esito(int e, bool colpito, double data, int &record)
{
    if (colpito) {
        dataultimo = e;
        dataultimodata = data;
        ur = ritardo;
        if (ritardo > record) {
            record = ritardo;
            datastorico = e;
        }
        ritardo = 0;
    } else {
        ++ritardo;
    }
}

namespace {

// Offset of one cell in a draw row, -1 when the matrix has no such cell (it reads as 0).
int offsetCella(const Archivi::MatriceEstrazioni &m, int ruota, int posizione)
{
    if (posizione < m.primaPosizione() || posizione > m.ultimaPosizione())
        return -1;
    const int posizioni = m.ultimaPosizione() - m.primaPosizione() + 1;
    int c = posizione - m.primaPosizione();
    if (m.ruote() > 0) {
        if (ruota < 1 || ruota > m.ruote())
            return -1;
        c += (ruota - 1) * posizioni;
    } else if (ruota != 0) {
        return -1;
    }
    return c;
}

std::uint8_t cella(const std::uint8_t *riga, int offset)
{
    return riga && offset >= 0 ? riga[offset] : 0;
}

QString testoPosizioni(std::uint32_t segnate)
{
    QString t;
    for (int p = 1; p <= 22; ++p)
        if (segnate & (1u << p))
            t += QString::number(p) + QLatin1Char(' ');
    return t;
}

// One selected Lotto wheel: where its cells lie in a draw row.
struct RuotaLetta
{
    int ruota = 0;
    int primo = -1;                   // position 1, which tells whether the wheel was drawn
    std::array<int, 6> celle{};       // positions 1..5
    std::array<int, 5> attive{};      // offsets of the active positions that exist
    std::array<int, 5> posAttive{};   // and their position numbers
    int nAttive = 0;
    bool cinqueDi = false;            // all five active, side by side
};

} // namespace

void clFormazione::calcolaStat(int sorte, int ini, int fin, int tipogioco, bool NoestrparzialiRUNITE)
{
    cl_archivio *a = Principale::ArchivioGioco(tipogioco);
    lastRuota = 0;
    LastPos.clear();
    if (!a)
        return;
    if (ini == 0)
        ini = a->iniric;
    if (fin == 0)
        fin = a->finric;
    ritardo = 0;
    frequenza = 0;
    int record = -1;
    datastorico = 0;
    dataultimo = 0;
    dataultimodata = kNessunaData;
    ur = 0;
    long long contate = 0;
    double somma = 0.0;
    bool colpitoMai = false;
    std::uint32_t ultimeSegnate = 0;

    // Membership of the formation, indexed by any byte of the matrix.
    std::array<std::uint8_t, 256> dentro{};
    for (int n = 1; n <= 90; ++n)
        dentro[std::size_t(n)] = m_numeri[std::size_t(n)] ? 1 : 0;

    const Archivi::MatriceEstrazioni &m = a->matriceEstr();
    // The active flags read without a virtual call per draw when the archive is the usual one.
    const auto *base = dynamic_cast<const Archivi::ArchivioBase *>(a);
    const auto attiva = [a, base](int e) { return base ? base->getEstrProc(e) : a->getEstrProc(e); };

    if (tipogioco == 0) {
        std::array<RuotaLetta, 11> ruote{};
        int nRuote = 0;
        for (int r = 1; r <= 11; ++r) {
            if (!m_ruote[std::size_t(r)])
                continue;
            RuotaLetta &w = ruote[std::size_t(nRuote++)];
            w.ruota = r;
            w.primo = offsetCella(m, r, 1);
            for (int p = 1; p <= 5; ++p) {
                w.celle[std::size_t(p)] = offsetCella(m, r, p);
                if (m_posizioni[std::size_t(p)] && w.celle[std::size_t(p)] >= 0) {
                    w.attive[std::size_t(w.nAttive)] = w.celle[std::size_t(p)];
                    w.posAttive[std::size_t(w.nAttive++)] = p;
                }
            }
            w.cinqueDi = w.nAttive == 5;
            for (int j = 1; j < w.nAttive; ++j)
                w.cinqueDi = w.cinqueDi && w.attive[std::size_t(j)] == w.attive[0] + j;
        }
        // Rows are side by side: draw e is row e.
        const std::uint8_t *prima = m.riga(1);
        const std::size_t larghezza = std::size_t(m.larghezza());
        for (int e = ini; e <= fin; ++e) {
            if (!attiva(e))
                continue;
            const std::uint8_t *riga = e >= 1 && e <= m.estrazioni() ? prima + std::size_t(e - 1) * larghezza : nullptr;
            // The draw counts when one chosen wheel was drawn, or every one with
            // NoestrparzialiRUNITE; a wheel not drawn never hits.
            if (NoestrparzialiRUNITE) {
                bool tutte = true;
                for (int i = 0; i < nRuote && tutte; ++i)
                    tutte = cella(riga, ruote[std::size_t(i)].primo) != 0;
                if (!tutte)
                    continue;
            } else if (!riga) {
                continue;
            }
            bool passa = NoestrparzialiRUNITE;
            bool colpito = false;
            for (int i = 0; i < nRuote; ++i) {
                // riga is not null here (see above). Missing cells never count.
                const RuotaLetta &w = ruote[std::size_t(i)];
                if (w.primo < 0 || riga[w.primo] == 0)
                    continue;
                passa = true;
                if (sorte != 11) {
                    int k = 0;
                    if (w.cinqueDi) {
                        const std::uint8_t *c = riga + w.attive[0];
                        k = dentro[c[0]] + dentro[c[1]] + dentro[c[2]] + dentro[c[3]] + dentro[c[4]];
                    } else {
                        for (int j = 0; j < w.nAttive; ++j)
                            k += dentro[riga[w.attive[std::size_t(j)]]];
                    }
                    if (k >= sorte) {
                        std::uint32_t segnate = 0;
                        for (int j = 0; j < w.nAttive; ++j)
                            if (dentro[riga[w.attive[std::size_t(j)]]])
                                segnate |= 1u << w.posAttive[std::size_t(j)];
                        somma += Principale::Combinazioni(k, sorte);
                        lastRuota = w.ruota;
                        ultimeSegnate = segnate;
                        colpito = true;
                    }
                } else {
                    int c = 0;
                    std::uint32_t segnate = 0;
                    for (int p = 1; p <= 5; ++p) {
                        const int x = cella(riga, w.celle[std::size_t(p)]);
                        if (!m_posizioni[std::size_t(p)] || !dentro[std::size_t(x)])
                            continue;
                        for (int q = 1; q <= 5; ++q) {
                            if (q == p || !m_posizioni[std::size_t(q)])
                                continue;
                            const int b = cella(riga, w.celle[std::size_t(q)]);
                            if (contiene(b))
                                continue;
                            const int sotto = Principale::VicinoSotto(b);
                            const int sopra = Principale::VicinoSopra(b);
                            if (contiene(sotto) && sotto != x) {
                                ++c;
                                segnate |= (1u << p) | (1u << q);
                            }
                            if (contiene(sopra) && sopra != x) {
                                ++c;
                                segnate |= (1u << p) | (1u << q);
                            }
                        }
                    }
                    if (c >= 1) {
                        somma += c;
                        lastRuota = w.ruota;
                        ultimeSegnate = segnate;
                        colpito = true;
                    }
                }
            }
            if (!passa)
                continue;
            ++contate;
            colpitoMai = colpitoMai || colpito;
            esito(e, colpito, colpito ? a->getData(e) : 0.0, record);
        }
    } else {
        // The active positions in order, up to the game's last one; a missing cell reads as 0
        // and ends the draw like an empty one.
        const int P = std::min(a->getNE() + a->getNB() + a->getNX(), 22);
        std::array<int, 22> attive{};
        std::array<int, 22> posAttive{};
        int nAttive = 0;
        for (int p = 1; p <= P; ++p) {
            if (!m_posizioni[std::size_t(p)])
                continue;
            attive[std::size_t(nAttive)] = offsetCella(m, 0, p);
            posAttive[std::size_t(nAttive++)] = p;
        }
        for (int e = ini; e <= fin; ++e) {
            if (!attiva(e))
                continue;
            ++contate;
            const std::uint8_t *riga = m.riga(e);
            int k = 0;
            std::uint32_t segnate = 0;
            for (int j = 0; j < nAttive; ++j) {
                const std::uint8_t n = cella(riga, attive[std::size_t(j)]);
                if (n == 0)
                    break;
                if (dentro[n]) {
                    ++k;
                    segnate |= 1u << posAttive[std::size_t(j)];
                }
            }
            const bool colpito = tipogioco == 2 ? k == sorte : k >= sorte;
            if (colpito) {
                ultimeSegnate = segnate;
                colpitoMai = true;
                somma += Principale::Combinazioni(k, sorte);
            }
            esito(e, colpito, colpito ? a->getData(e) : 0.0, record);
        }
    }
    if (colpitoMai)
        LastPos = testoPosizioni(ultimeSegnate);
    frequenza = std::llround(somma);
    ics = contate > 0 ? double(ritardo) / double(contate) * double(frequenza) : 0.0;
    storico = (record < 0 ? 0 : record) + Principale::RitStorico();
}

void clFormazione::copiaruotesel()
{
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    for (int r = 1; r <= 11; ++r)
        m_ruote[std::size_t(r)] = lotto && lotto->getRuotaSel(r);
}

int clFormazione::getNumero(int pos) const
{
    int conta = 0;
    for (int n = 1; n <= 90; ++n) {
        if (m_numeri[std::size_t(n)] && ++conta == pos)
            return n;
    }
    return 0;
}

bool clFormazione::getStatoRuota(int r) const
{
    return r >= 1 && r <= 11 && m_ruote[std::size_t(r)];
}

QString clFormazione::getStrNumeri() const
{
    QList<bool> flags;
    flags.reserve(91);
    for (int n = 0; n <= 90; ++n)
        flags << m_numeri[std::size_t(n)];
    return Principale::StringaSelezionati(flags);
}

void clFormazione::Reset()
{
    ritardo = 0;
    frequenza = 0;
    storico = 0;
    datastorico = 0;
    dataultimo = 0;
    dataultimodata = kNessunaData;
    m_numeri.fill(false);
    m_ruote.fill(false);
    numeronumeri = 0;
    m_posizioni.fill(true);
    m_posizioni[0] = false;
}

void clFormazione::setPosizione(int I, bool attiva)
{
    if (I >= 1 && I <= 22)
        m_posizioni[std::size_t(I)] = attiva;
}

void clFormazione::setRuota(int r, bool valore)
{
    if (r >= 1 && r <= 11)
        m_ruote[std::size_t(r)] = valore;
}

void clFormazione::setRuoteDaStr(const QString &stringaruote)
{
    m_ruote.fill(false);
    for (int r = 1; r <= 11; ++r)
        if (stringaruote.contains(Principale::SiglaRuota(r), Qt::CaseSensitive))
            m_ruote[std::size_t(r)] = true;
    if (stringaruote.contains(QStringLiteral("Tu"), Qt::CaseSensitive))
        for (int r = 1; r <= 10; ++r)
            m_ruote[std::size_t(r)] = true;
}

#include "tabelleambi.h"

#include "colpiambi.h"
#include "regolaestrazioni.h"
#include "ruota.h"
#include "statisticheestratti.h"

#include <archives/cl_archivio.h>
#include <core/classinumeri.h>
#include <core/principale.h>

#include <algorithm>

namespace TabelleAmbi {

namespace {

constexpr int kLotto = 0;

// The selected wheels of a Lotto archive (none for the other games).
std::array<bool, 12> ruoteSelezionate(const cl_archivio &a)
{
    std::array<bool, 12> s{};
    for (int w = 1; w <= 11; ++w)
        s[std::size_t(w)] = a.gioco() == kLotto && a.getRuotaSel(w);
    return s;
}

// Calls f(a, b) for every listed pair: both numbers selected, passing the filter.
template <typename F>
void perAmbiElencati(const ColpiAmbi &colpi, int filtro, F &&f)
{
    const int nn = colpi.nn();
    for (int a = 1; a < nn; ++a) {
        if (!colpi.selezionato(a))
            continue;
        for (int b = a + 1; b <= nn; ++b)
            if (colpi.selezionato(b) && InFiltro(a, b, filtro, nn))
                f(a, b);
    }
}

// The active positions that a draw row of the matrix holds.
std::vector<char> posizioniRiga(const cl_archivio &a, const Archivi::MatriceEstrazioni &m, const QList<bool> &posizioni)
{
    std::vector<char> f = TabelleEstratti::flagsPosizioni(a, posizioni);
    f.resize(std::min(f.size(), std::size_t(std::max(0, m.ultimaPosizione()) + 1)));
    return f;
}

bool capogiocoValido(const cl_archivio &a, int filtro, int nn)
{
    return filtro < 1 || filtro > nn || a.getNumero(filtro);
}

} // namespace

bool InFiltro(int a, int b, int filtro, int nn)
{
    if (filtro == 0 || filtro == a || filtro == b)
        return true;
    if (filtro == nn + 1)
        return a + b == nn;
    if (filtro == nn + 2)
        return a % 11 == 0 && b % 11 == 0;
    if (filtro == nn + 3)
        return a == Principale::Vertibile(b, true);
    return false;
}

QString TestoFiltro(int filtro, int nn, int n)
{
    const QString elencati = QStringLiteral(" [%1 ambi elencati]").arg(n);
    if (filtro == 0)
        return QStringLiteral("Tutti gli ambi") + elencati;
    if (filtro >= 1 && filtro <= nn)
        return QStringLiteral("Capogioco %1").arg(filtro) + elencati;
    if (filtro == nn + 1)
        return QStringLiteral("Ambi Somma %1").arg(nn) + elencati;
    if (filtro == nn + 2)
        return QStringLiteral("Ambi Gemelli") + elencati;
    if (filtro == nn + 3)
        return QStringLiteral("Ambi Vertibili Puri") + elencati;
    return elencati.trimmed();
}

int NumeriAmbi(const cl_archivio &a, const QList<bool> &posizioniAttive)
{
    return TabelleEstratti::NumeriTabella(a, posizioniAttive);
}

Esito CalcolaCombinata(const cl_archivio &a, const Opzioni &o, TabellaCombinata &t, Progress &progresso)
{
    using namespace TabelleEstratti;
    const QList<bool> posizioni = o.posizioniAttive.isEmpty() ? PosizioniPredefinite(a) : o.posizioniAttive;
    t = TabellaCombinata{};
    t.nn = NumeriAmbi(a, posizioni);
    if (!capogiocoValido(a, o.filtro, t.nn))
        return Esito::CapogiocoNonSelezionato;
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const ColpiAmbi colpi(a, t.nn, posizioniRiga(a, m, posizioni), o.sorte == Ambata);
    const std::array<bool, 12> ruoteSel = ruoteSelezionate(a);
    const RuoteScelte scelte(m, ruoteSel);
    const bool lotto = a.gioco() == kLotto;
    const int ini = std::max(1, a.iniric);
    const int fin = std::min(a.finric, a.NumeroEstrazioni);
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    std::vector<int> buffer(std::size_t(colpi.massimo() * (lotto ? 11 : 1)) + 1);
    Ruota r;
    r.prepara(QuantiAmbi(t.nn), std::max(0, fin - ini + 1), int(buffer.size()));
    for (int e = ini; e <= fin; ++e) {
        if (e % passo == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        const std::uint8_t *riga = m.riga(e);
        if (!a.getEstrProc(e) || riga == nullptr)
            continue;
        int k = 0;
        if (lotto) {
            if (!scelte.qualcunaEstratta(riga))
                continue;
            for (int w = 1; w <= 11; ++w)
                if (ruoteSel[std::size_t(w)] && riga[offset(m, w, 1)] != 0)
                    k += colpi.colpi(riga + offset(m, w, 1), buffer.data() + k);
        } else {
            if (!giocoEstratto(m, riga))
                continue;
            k = colpi.colpi(riga + offset(m, 0, 1), buffer.data());
        }
        r.estrazione<true>(++t.contatore, e, buffer.data(), k);
    }
    const int c = t.contatore;
    perAmbiElencati(colpi, o.filtro, [&](int x, int y) {
        Cella v;
        r.finale(Rango(x, y, t.nn), c, v);
        // A pair never hit keeps its place from the start: its position delay is c.
        const int rp = v.estrazioneUltima == 0 ? c : v.RP;
        t.ambi.push_back({x, y, v.Rc, rp, v.Sto, v.Fre, v.estrazioneUltima, v.estrazioneStorico});
    });
    return Esito::Ok;
}

Esito CalcolaPerRuota(const cl_archivio &a, const Opzioni &o, TabellaRuote &t, Progress &progresso)
{
    using namespace TabelleEstratti;
    const QList<bool> posizioni = o.posizioniAttive.isEmpty() ? PosizioniPredefinite(a) : o.posizioniAttive;
    t = TabellaRuote{};
    constexpr int nn = 90;
    if (!capogiocoValido(a, o.filtro, nn))
        return Esito::CapogiocoNonSelezionato;
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const ColpiAmbi colpi(a, nn, posizioniRiga(a, m, posizioni), o.sorte == Ambata);
    const int P = QuantiAmbi(nn) + 1;
    // Per rank r and wheel w at r * 12 + w, side by side so that a hit touches one place (and
    // the all-wheels column of the same pair lies next to it): counter at the latest hit,
    // record, hits. The counters stay below 2^16 (an archive holds at most 32767 draws).
    struct StatoAmbo
    {
        std::uint16_t ultimo = 0, record = 0;
        int volte = 0;
    };
    static_assert(Archivi::kMassimoEstrazioni < 65536);
    std::vector<StatoAmbo> stato(std::size_t(12 * P));
    auto colpisci = [&](int w, int r, int c) {
        StatoAmbo &x = stato[std::size_t(r * 12 + w)];
        x.record = std::uint16_t(std::max(int(x.record), c - x.ultimo - 1));
        x.ultimo = std::uint16_t(c);
        ++x.volte;
    };
    const int ini = std::max(1, a.iniric);
    const int fin = std::min(a.finric, a.NumeroEstrazioni);
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    std::vector<int> buffer(std::size_t(colpi.massimo()) + 1);
    for (int e = ini; e <= fin; ++e) {
        if (e % passo == 0 && progresso.doPercent(a.iniric, a.finric, e))
            return Esito::Interrotto;
        const std::uint8_t *riga = m.riga(e);
        if (!a.getEstrProc(e) || riga == nullptr)
            continue;
        const int c0 = ++t.contatore[0];
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *rw = riga + offset(m, w, 1);
            if (rw[0] == 0)
                continue;
            const int cw = ++t.contatore[std::size_t(w)];
            const int k = colpi.colpi(rw, buffer.data());
            for (int i = 0; i < k; ++i) {
                colpisci(w, buffer[std::size_t(i)], cw);
                if (w <= 10)
                    colpisci(0, buffer[std::size_t(i)], c0);
            }
        }
    }
    perAmbiElencati(colpi, o.filtro, [&](int x, int y) {
        AmboRuote v{x, y, {}, {}, {}};
        const int r = Rango(x, y, nn);
        for (int w = 0; w <= 11; ++w) {
            const StatoAmbo &x = stato[std::size_t(r * 12 + w)];
            v.Rc[std::size_t(w)] = t.contatore[std::size_t(w)] - x.ultimo;
            v.Sto[std::size_t(w)] = x.record;
            v.Fre[std::size_t(w)] = x.volte;
        }
        t.ambi.push_back(v);
    });
    return Esito::Ok;
}

} // namespace TabelleAmbi

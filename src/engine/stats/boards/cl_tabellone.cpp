#include "cl_tabellone.h"

#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/testi.h>
#include <platform/vbnumerics.h>

#include <QLocale>

#include <algorithm>

namespace {

// Placed numbers at which a wheel is complete, plain and per position.
int completa(bool estrattoDet) { return cl_tabellone::kNumeri * (estrattoDet ? cl_tabellone::kPosizioni : 1); }

} // namespace

template <typename T>
void cl_tabellone::Anello<T>::azzera()
{
    testa = 0;
    ultima = -1;
}

template <typename T>
void cl_tabellone::Anello<T>::cresci()
{
    if (ultima + 1 < std::int32_t(dati.size()))
        return;
    std::vector<T> nuovi(std::max<std::size_t>(64, dati.size() * 2));
    const std::int32_t m = std::int32_t(nuovi.size()) - 1;
    for (std::int32_t id = testa - ultima; id <= testa; ++id)
        nuovi[std::size_t(id & m)] = dati[std::size_t(id & mask())];
    dati.swap(nuovi);
}

cl_tabellone::cl_tabellone(const cl_archivio &lotto)
    : m_archivio(lotto), m_matrice(lotto.getMatriceEstr())
{
    m_posti.assign(std::size_t((kRuote + 1) * (kNumeri + 1) * (kPosizioni + 1)), Posto{kNessuna, 0});
}

// ---- Building ----------------------------------------------------------------------------

std::int32_t cl_tabellone::nuovoPasso(std::int32_t d)
{
    m_passi.cresci();
    ++m_passi.ultima;
    m_passi.riga(m_passi.ultima) = Passo{d};
    return m_passi.testa - m_passi.ultima;
}

std::int32_t cl_tabellone::nuovaRiga(int ruota, std::int32_t d, std::int32_t passo)
{
    Anello<Riga> &a = m_ruote[std::size_t(ruota)];
    a.cresci();
    ++a.ultima;
    Riga &r = a.riga(a.ultima);
    r = Riga{};
    r.estrazione = d;
    r.passo = passo;
    return a.testa - a.ultima;
}

void cl_tabellone::piazza(int ruota, int posizione, int numero, std::int32_t idRiga)
{
    posto(ruota, numero, posizione) = Posto{idRiga, std::int8_t(posizione)};
    Riga &r = m_ruote[std::size_t(ruota)].assoluta(idRiga);
    r.celle[std::size_t(posizione - 1)] = std::uint8_t(numero);
    ++r.fre;
    ++m_piazzati[std::size_t(ruota)];
}

void cl_tabellone::generaTab(std::int32_t e, bool tab_estrattodet)
{
    estrazione = e;
    m_estrattoDet = tab_estrattodet;
    for (auto &a : m_ruote)
        a.azzera();
    m_passi.azzera();
    m_piazzati = {};
    std::fill(m_posti.begin(), m_posti.end(), Posto{kNessuna, 0});

    const int perRuota = completa(tab_estrattodet);
    const int limite = perRuota * kRuote;
    int totale = 0;
    for (std::int32_t d = std::min(e, numeroEstrazioni()); d >= 1 && totale < limite; --d) {
        if (!m_archivio.getEstrProc(d))
            continue;
        const std::int32_t passo = nuovoPasso(d);
        for (int w = 1; w <= kRuote; ++w) {
            if (m_piazzati[std::size_t(w)] >= perRuota || m_matrice.at(d, w, 1) == 0)
                continue;
            const std::int32_t id = nuovaRiga(w, d, passo);
            for (int p = 1; p <= kPosizioni; ++p) {
                const int n = m_matrice.at(d, w, p);
                if (n < 1 || n > kNumeri || posto(w, n, p).riga != kNessuna)
                    continue;
                piazza(w, p, n, id);
                ++totale;
            }
        }
    }
}

// ---- Moving forward ----------------------------------------------------------------------

void cl_tabellone::accorcia()
{
    // A complete wheel's last row is its last non-empty one, as a fresh walk leaves it; an
    // incomplete wheel keeps every row down to its oldest qualifying draw. With every wheel
    // complete the walk's last step is the oldest of the wheels' last rows.
    const int perRuota = completa(m_estrattoDet);
    bool tutte = true;
    std::int32_t ultimoPasso = m_passi.testa;
    for (int w = 1; w <= kRuote; ++w) {
        Anello<Riga> &a = m_ruote[std::size_t(w)];
        if (m_piazzati[std::size_t(w)] < perRuota) {
            tutte = false;
            continue;
        }
        while (a.ultima >= 0 && a.riga(a.ultima).fre == 0)
            --a.ultima;
        if (a.ultima >= 0)
            ultimoPasso = std::min(ultimoPasso, a.riga(a.ultima).passo);
    }
    if (tutte)
        m_passi.ultima = std::min(m_passi.ultima, m_passi.testa - ultimoPasso);
}

int cl_tabellone::frePassoRuota(int ruota, std::int32_t passo) const
{
    // Row r holds a step id that falls as r grows: a binary search over the rows.
    const Anello<Riga> &a = m_ruote[std::size_t(ruota)];
    int basso = 0, alto = a.ultima;
    while (basso <= alto) {
        const int medio = (basso + alto) / 2;
        const std::int32_t id = a.riga(medio).passo;
        if (id == passo)
            return a.riga(medio).fre;
        if (id > passo)
            basso = medio + 1;
        else
            alto = medio - 1;
    }
    return 0;
}

void cl_tabellone::movenext()
{
    const std::int32_t n = numeroEstrazioni();
    std::int32_t d = std::max(estrazione, 0) + 1;
    while (d <= n && !m_archivio.getEstrProc(d))
        ++d;
    if (d > n) {
        estrazione = std::max(estrazione, n + 1);
        return;
    }
    estrazione = d;
    m_passi.cresci();
    ++m_passi.testa;
    ++m_passi.ultima;
    m_passi.riga(0) = Passo{d};
    const std::int32_t passo = m_passi.testa;
    const std::uint8_t *numeri = m_matrice.riga(d); // wheel-major, five positions per wheel
    for (int w = 1; w <= kRuote; ++w) {
        const std::uint8_t *cinque = numeri + (w - 1) * kPosizioni;
        if (cinque[0] == 0)
            continue;
        Anello<Riga> &a = m_ruote[std::size_t(w)];
        a.cresci();
        ++a.testa;
        ++a.ultima;
        Riga &nuova = a.riga(0);
        nuova = Riga{};
        nuova.estrazione = d;
        nuova.passo = passo;
        for (int p = 1; p <= kPosizioni; ++p) {
            const int x = cinque[p - 1];
            if (x < 1 || x > kNumeri)
                continue;
            Posto &q = posto(w, x, p);
            if (q.riga == a.testa)
                continue; // the same number twice in one draw: the first one stands
            if (q.riga != kNessuna) {
                Riga &vecchia = a.assoluta(q.riga);
                vecchia.celle[std::size_t(q.posizione - 1)] = 0;
                --vecchia.fre;
            } else {
                ++m_piazzati[std::size_t(w)];
            }
            q = Posto{a.testa, std::int8_t(p)};
            nuova.celle[std::size_t(p - 1)] = std::uint8_t(x);
            ++nuova.fre;
        }
    }
    accorcia();
}

// ---- Getters -----------------------------------------------------------------------------

int cl_tabellone::getEstratto(int ritardo, int ruota, int posizione) const
{
    if (!rigaValida(ruota, ritardo) || posizione < 1 || posizione > kPosizioni)
        return 0;
    return m_ruote[std::size_t(ruota)].riga(ritardo).celle[std::size_t(posizione - 1)];
}

std::int32_t cl_tabellone::getEstrazioneRiga(int ruota, int ritardo) const
{
    return rigaValida(ruota, ritardo) ? m_ruote[std::size_t(ruota)].riga(ritardo).estrazione : 0;
}

double cl_tabellone::getDataRiga(int ritardo) const
{
    return ritardo >= 0 && ritardo <= m_passi.ultima ? m_archivio.getData(m_passi.riga(ritardo).estrazione) : 0.0;
}

int cl_tabellone::getFreCol(int ruota, int pos, bool soloselparametri) const
{
    if (ruota < 0 || ruota > kRuote || pos < 1 || pos > kPosizioni)
        return 0;
    const int prima = ruota == 0 ? 1 : ruota;
    const int ultima = ruota == 0 ? kRuote : ruota;
    int conta = 0;
    for (int w = prima; w <= ultima; ++w)
        for (int r = 0; r <= m_ruote[std::size_t(w)].ultima; ++r) {
            const int n = m_ruote[std::size_t(w)].riga(r).celle[std::size_t(pos - 1)];
            if (n > 0 && (!soloselparametri || m_archivio.getNumero(n)))
                ++conta;
        }
    return conta;
}

int cl_tabellone::freRitTutte(int ritardo) const
{
    if (ritardo < 0 || ritardo > m_passi.ultima)
        return 0;
    int somma = 0;
    for (int w = 1; w <= kRuote; ++w)
        somma += frePassoRuota(w, m_passi.testa - ritardo);
    return somma;
}

int cl_tabellone::getFreRitRuoteSel(int ritardo) const
{
    int somma = 0;
    for (int w = 1; w <= kRuote; ++w)
        if (m_archivio.getRuotaSel(w))
            somma += getFreRit(w, ritardo);
    return somma;
}

int cl_tabellone::getMaxRit(int ruota) const
{
    if (ruota == 0)
        return m_passi.ultima;
    return ruota >= 1 && ruota <= kRuote ? m_ruote[std::size_t(ruota)].ultima : 0;
}

int cl_tabellone::getMaxRitRuoteSel() const
{
    int massimo = 0;
    for (int w = 1; w <= kRuote; ++w)
        if (m_archivio.getRuotaSel(w))
            massimo = std::max(massimo, m_ruote[std::size_t(w)].ultima);
    return massimo;
}

QString cl_tabellone::getStringaLottrone(int ritardo, int ruota) const
{
    QString s;
    s.reserve(15);
    for (int p = 1; p <= kPosizioni; ++p) {
        const int n = getEstratto(ritardo, ruota, p);
        s += n > 0 ? QStringLiteral("%1 ").arg(n, 2, 10, QLatin1Char('0')) : QStringLiteral("-- ");
    }
    return Principale::TogliUltimo(s);
}

// ---- Text board --------------------------------------------------------------------------

QString cl_tabellone::compilaTxt(bool discendente) const
{
    std::vector<int> ruote;
    for (int w = 1; w <= kRuote; ++w)
        if (m_archivio.getRuotaSel(w))
            ruote.push_back(w);
    if (ruote.empty())
        return {};
    int m = 0;
    for (int w : ruote)
        m = std::max(m, getMaxRit(w));

    const QString fine = QStringLiteral("\r\n");
    QString intestazione = QStringLiteral("Rit   ");
    for (int w : ruote)
        intestazione += Principale::AllineaTesto(Principale::NomeRuota(w), true, 16) + QLatin1Char(' ');
    const QString trattini(int(ruote.size()) * 17 + 6, QLatin1Char('-'));
    const QLocale it(QLocale::Italian, QLocale::Italy);

    QString t = modLanguage::TestoLingua(QStringLiteral("tabana3"), QStringLiteral("tabanalitico"));
    if (m_estrattoDet)
        t += QStringLiteral(" Estratto Determinato");
    t += fine + it.toString(Vb::toDate(m_archivio.getData(estrazione)), QStringLiteral("dddd dd.MM.yyyy")) + fine;
    t += fine + intestazione + fine + trattini + fine;
    for (int k = 0; k <= m; ++k) {
        const int i = discendente ? m - k : k;
        QString riga = Principale::AllineaTesto(QString::number(i), false, 3) + QStringLiteral("   ");
        for (int w : ruote)
            riga += getStringaLottrone(i, w) + QStringLiteral("   ");
        t += riga + fine;
    }
    t += trattini + fine + intestazione + fine;
    return t;
}

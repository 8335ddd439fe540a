#include "cl_00_archivioita.h"
#include "testodataestrazione.h"

#include <core/avvisi.h>
#include <core/combinatoria.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>

#include <QDate>
#include <QFile>


namespace {

constexpr int kRuote = 11;
constexpr int kPos = 5;
constexpr int kLato = 91;

Archivi::DatiGioco datiLotto()
{
    Archivi::DatiGioco g;
    g.gioco = 0;
    g.nn = 90;
    g.ne = 5;
    g.nminsel = 1;
    g.nmaxsel = 10;
    g.sortemin = 1;
    g.sortemax = 5;
    g.days = "357";
    g.file = "archivio_ita.db";
    g.help = "article/archivio-estrazioni-lotto-italiano";
    g.ordine = false;
    g.dimMensili = 62;
    g.testo = Archivi::StileTesto::Lotto;
    return g;
}

// The numbers of one wheel in a draw row (wheel-major, five per wheel).
inline const std::uint8_t *ruotaDi(const std::uint8_t *riga, int w) { return riga + (w - 1) * kPos; }

// One more counted draw: counts it in contatore[0] and each wheel it drew in contatore[w],
// then gives f every number 1..90 of those wheels as f(w, p, n, contatore[w]).
template <std::size_t N, typename F>
void contaEstrazione(const std::uint8_t *riga, std::array<int, N> &contatore, F &&f)
{
    ++contatore[0];
    for (int w = 1; w <= kRuote; ++w) {
        const std::uint8_t *r = ruotaDi(riga, w);
        if (r[0] == 0)
            continue;
        const int cw = ++contatore[std::size_t(w)];
        for (int p = 0; p < kPos; ++p) {
            const int n = r[p];
            if (n >= 1 && n <= 90)
                f(w, p, n, cw);
        }
    }
}

} // namespace

cl_00_archivioita::cl_00_archivioita() : ArchivioBase(datiLotto())
{
    iniric = inizioDaImpostazioni();
    for (int w = 1; w <= kRuote; ++w) {
        const QString v = Principale::LeggiIni(QStringLiteral("RuoteDefault"), Principale::NomeRuota(w),
                                               QStringLiteral("1"));
        m_ruoteSel[std::size_t(w)] = Vb::Val(v) == 1.0;
    }
    m_freAmbata.assign(kRighe * kLato, 0);
    m_ritAmbata.assign(kRighe * kLato, 0);
    m_ultAmbata.assign(kRighe * kLato, 0);
}

// ---- Files --------------------------------------------------------------------------------

bool cl_00_archivioita::LeggiArchivio()
{
    FormatoArchivi::DatiArchivio d;
    const bool letto = caricaFile(&d);
    if (letto) {
        sostituisciDati(std::move(d));
        finric = NumeroEstrazioni;
    }
    if (iniric > NumeroEstrazioni)
        iniric = 1;
    return letto;
}

bool cl_00_archivioita::scrivi() { return scriviFile(datiCorrenti(), false, true); }

bool cl_00_archivioita::ScriviArchivio() { return scriviFile(datiCorrenti(), true); }

void cl_00_archivioita::setMatriceEstr(const Archivi::MatriceEstrazioni &matrice)
{
    if (matrice.ruote() == kRuote && matrice.primaPosizione() == 1 && matrice.ultimaPosizione() == kPos)
        m_estr = matrice;
}

void cl_00_archivioita::setMatriceDate(const std::vector<double> &matrice)
{
    m_date = matrice;
    if (m_date.empty())
        m_date.assign(1, 0.0);
}

void cl_00_archivioita::setData(int e, double D)
{
    if (e >= 1 && e < int(m_date.size()))
        m_date[std::size_t(e)] = D;
}

void cl_00_archivioita::setEstratto(int estrazione, int ruota, int posizione, int numero)
{
    if (numero >= 0 && numero <= 90)
        m_estr.set(estrazione, ruota, posizione, std::uint8_t(numero));
}

// ---- Draws --------------------------------------------------------------------------------

int cl_00_archivioita::getPosizione(int estratto, int ruota, int estrazione) const
{
    for (int p = 1; p <= kPos; ++p) {
        if (estratto != 0 && m_estr.at(estrazione, ruota, p) == estratto)
            return p;
    }
    return 0;
}

int cl_00_archivioita::numeriCorrispondenza(int e, int r, int *numeri) const
{
    for (int p = 1; p <= kPos; ++p)
        numeri[p - 1] = m_estr.at(e, r, p);
    return kPos;
}

QString cl_00_archivioita::StringaEstr(int n, int r, const QString &separatore) const
{
    if (n < 1 || n > nValide())
        return {};
    QString s;
    for (int p = 1; p <= kPos; ++p)
        s += due(m_estr.at(n, r, p)) + separatore;
    s.chop(1);
    return s;
}

// ---- Wheels -------------------------------------------------------------------------------

bool cl_00_archivioita::getRuotaSel(int ruota) const
{
    return ruota >= 1 && ruota <= kRuote && m_ruoteSel[std::size_t(ruota)];
}

void cl_00_archivioita::setRuotaSel(int ruota, bool valore)
{
    if (ruota == 0 || ruota == -1) {
        for (int w = 1; w <= 10; ++w)
            m_ruoteSel[std::size_t(w)] = ruota == -1;
    } else if (ruota >= 1 && ruota <= kRuote) {
        m_ruoteSel[std::size_t(ruota)] = valore;
    }
    Notifiche::aggiornaPulsRuote();
}

int cl_00_archivioita::contaRuoteSel(bool classiche) const
{
    int c = 0;
    for (int w = 1; w <= (classiche ? 10 : kRuote); ++w)
        c += m_ruoteSel[std::size_t(w)] ? 1 : 0;
    return c;
}

QString cl_00_archivioita::StringaRuoteSel() const
{
    return Principale::SiglaRuote(m_ruoteSel);
}

bool cl_00_archivioita::almenoUnaR(int n) const
{
    for (int w = 1; w <= kRuote; ++w) {
        if (m_ruoteSel[std::size_t(w)] && m_estr.at(n, w, 1) != 0)
            return true;
    }
    return false;
}

bool cl_00_archivioita::ErroreRuoteSel() const
{
    if (contaRuoteSel(false) > 0)
        return false;
    const QString testo = StringTable::testo(7153).value_or(QString());
    Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")), testo,
                   Avvisi::Icona::Informazione, GetPaginaHelp());
    return true;
}

// ---- Number counters ----------------------------------------------------------------------

void cl_00_archivioita::ContaEstratti(Progress &progresso)
{
    std::fill(m_freAmbata.begin(), m_freAmbata.end(), 0);
    std::fill(m_ritAmbata.begin(), m_ritAmbata.end(), 0);
    std::fill(m_ultAmbata.begin(), m_ultAmbata.end(), 0);
    ProgressRun run(progresso, QString());
    const int passo = Principale::PassoAvanzamento(iniric, finric);
    std::array<int, kRighe> contatore{};
    for (int d = primaDelRange(); d <= ultimaDelRange(); ++d) {
        if (!m_estrProc[std::size_t(d)])
            continue;
        if (d % passo == 0)
            (void)run.step(iniric, finric, d);
        contaEstrazione(m_estr.riga(d), contatore, [&](int w, int, int n, int cw) {
            const int cr = w * kLato + n;
            ++m_freAmbata[std::size_t(cr)];
            m_ultAmbata[std::size_t(cr)] = d;
            m_ritAmbata[std::size_t(cr)] = cw;
            ++m_freAmbata[std::size_t(n)];
            m_ultAmbata[std::size_t(n)] = d;
            m_ritAmbata[std::size_t(n)] = contatore[0];
        });
    }
    for (int riga = 0; riga < kRighe; ++riga) {
        for (int n = 1; n <= 90; ++n) {
            auto &r = m_ritAmbata[std::size_t(riga * kLato + n)];
            r = contatore[std::size_t(riga)] - r;
        }
    }
}

int cl_00_archivioita::ambataFre(int I, int r) const
{
    return (I >= 1 && I <= 90 && r >= 0 && r < kRighe) ? m_freAmbata[std::size_t(r * kLato + I)] : 0;
}

int cl_00_archivioita::ambataRit(int I, int r) const
{
    return (I >= 1 && I <= 90 && r >= 0 && r < kRighe) ? m_ritAmbata[std::size_t(r * kLato + I)] : 0;
}

int cl_00_archivioita::ambataUlt(int ruo, int num) const
{
    return (num >= 1 && num <= 90 && ruo >= 0 && ruo < kRighe) ? m_ultAmbata[std::size_t(ruo * kLato + num)] : 0;
}

// ---- Pair and triple counters -------------------------------------------------------------

// The five numbers of a wheel in ascending order; false when the wheel was not drawn or
// holds a number outside 1..90 or twice (such a wheel forms no pair and no triple).
static bool ordinata(const std::uint8_t *r, std::array<int, kPos> &s)
{
    if (r[0] == 0)
        return false;
    for (int p = 0; p < kPos; ++p)
        s[std::size_t(p)] = r[p];
    std::sort(s.begin(), s.end());
    for (int p = 0; p < kPos; ++p) {
        if (s[std::size_t(p)] < 1 || s[std::size_t(p)] > 90 || (p > 0 && s[std::size_t(p)] == s[std::size_t(p - 1)]))
            return false;
    }
    return true;
}

namespace {

// Prepares every wheel of the draws prima..ultima once for the row counts: f(r, i) with the
// wheel's numbers and its index (d - prima) * 11 + w - 1 in the per-wheel tables; the
// result tells, at that index, whether the wheel was drawn.
template <typename F>
std::vector<std::uint8_t> preparaRuote(const Archivi::MatriceEstrazioni &estr, int prima, int ultima, F &&f)
{
    std::vector<std::uint8_t> estratta(std::size_t(std::max(0, ultima - prima + 1)) * kRuote, 0);
    for (int d = prima; d <= ultima; ++d) {
        const std::uint8_t *riga = estr.riga(d);
        for (int w = 1; w <= kRuote; ++w) {
            const auto i = std::size_t(d - prima) * kRuote + std::size_t(w - 1);
            estratta[i] = ruotaDi(riga, w)[0] != 0 ? 1 : 0;
            f(ruotaDi(riga, w), i);
        }
    }
    return estratta;
}

// The draws that one table row counts: row 0 every counted draw, over wheels 1..10; row w
// the counted draws that drew wheel w, over that wheel alone. Numbers them from 1 and gives
// f(d, number, i) for each wheel of the row (i as in preparaRuote); returns how many counted.
template <typename F>
int scorriRiga(int rigaTab, int prima, int ultima, const std::vector<std::uint8_t> &contata,
               const std::vector<std::uint8_t> &estratta, F &&f)
{
    int contatore = 0;
    const int daRuota = rigaTab == 0 ? 1 : rigaTab;
    const int aRuota = rigaTab == 0 ? 10 : rigaTab;
    for (int d = prima; d <= ultima; ++d) {
        if (!contata[std::size_t(d)])
            continue;
        const std::size_t base = std::size_t(d - prima) * kRuote;
        if (rigaTab != 0 && !estratta[base + std::size_t(rigaTab - 1)])
            continue;
        ++contatore;
        for (int w = daRuota; w <= aRuota; ++w)
            f(d, contatore, base + std::size_t(w - 1));
    }
    return contatore;
}

} // namespace

// The tables are built one row at a time: each row's table then stays in the processor's
// cache while the draws are scanned, instead of two rows being hit at every pair.
void cl_00_archivioita::ContaAmbi(Progress &progresso)
{
    ProgressRun run(progresso, QStringLiteral("Attivazione sorte di ambo..."));
    m_ambi.assign(std::size_t(kRighe) * kLato * kLato, CellaAmbo{});
    const int prima = primaDelRange();
    const int ultima = ultimaDelRange();
    // The wheels of every counted draw, sorted once (0 = not drawn or unusable).
    std::vector<std::array<int, kPos>> ordinate(std::size_t(std::max(0, ultima - prima + 1)) * kRuote);
    const auto estratta = preparaRuote(m_estr, prima, ultima, [&](const std::uint8_t *r, std::size_t i) {
        if (!ordinata(r, ordinate[i]))
            ordinate[i][0] = 0;
    });
    for (int rigaTab = 0; rigaTab < kRighe; ++rigaTab) {
        (void)run.step(0, kRighe - 1, rigaTab);
        CellaAmbo *t = m_ambi.data() + std::size_t(rigaTab) * kLato * kLato;
        const auto aggiungi = [&](int d, int conta, std::size_t i) {
            const auto &s = ordinate[i];
            if (s[0] == 0)
                return;
            for (int p1 = 0; p1 < kPos - 1; ++p1) {
                CellaAmbo *ra = t + s[std::size_t(p1)] * kLato;
                for (int p2 = p1 + 1; p2 < kPos; ++p2) {
                    CellaAmbo &c = ra[s[std::size_t(p2)]];
                    ++c.fre;
                    c.ult = d;
                    c.sto = std::max(c.sto, conta - c.rit - 1);
                    c.rit = conta;
                }
            }
        };
        const int contatore = scorriRiga(rigaTab, prima, ultima, m_estrProc, estratta, aggiungi);
        for (int a = 1; a < 90; ++a) {
            for (int b = a + 1; b <= 90; ++b)
                t[a * kLato + b].rit = contatore - t[a * kLato + b].rit;
        }
    }
    modoambi = true;
    Notifiche::aggGrafEstremi();
}

namespace {
// The triple index of a sorted triple from two small tables: the same numbering as
// Principale::IndiceTerni (lexicographic rank of a < b < c), without its 3 MB table.
struct IndiciTerni
{
    std::array<std::int32_t, 92> x{};
    std::array<std::int32_t, 92> y{};
    IndiciTerni()
    {
        auto c2 = [](int n) { return n < 2 ? 0 : n * (n - 1) / 2; };
        auto c3 = [](int n) { return n < 3 ? 0 : n * (n - 1) * (n - 2) / 6; };
        for (int a = 1; a <= 90; ++a) {
            x[std::size_t(a)] = c3(90) - c3(91 - a) + c2(90 - a);
            y[std::size_t(a)] = c2(91 - a) + a;
        }
    }
    [[nodiscard]] std::int32_t operator()(int a, int b, int c) const
    {
        return x[std::size_t(a)] - y[std::size_t(b)] + c;
    }
};
} // namespace

void cl_00_archivioita::ContaTerni(Progress &progresso)
{
    constexpr std::size_t lato = std::size_t(Principale::kTerni) + 1;
    static const IndiciTerni indice;
    ProgressRun run(progresso, QStringLiteral("Attivazione sorte di terno..."));
    // Each row is cleared right before it is counted, while it goes into the cache.
    if (!m_terni)
        m_terni.reset(new CellaTerno[kRighe * lato]);
    const int prima = primaDelRange();
    const int ultima = ultimaDelRange();
    // The ten triples of every counted wheel, as indices, computed once.
    std::vector<std::array<std::int32_t, 10>> terni(std::size_t(std::max(0, ultima - prima + 1)) * kRuote);
    const auto estratta = preparaRuote(m_estr, prima, ultima, [&](const std::uint8_t *r, std::size_t i) {
        std::array<int, kPos> s{};
        auto &ids = terni[i];
        if (!ordinata(r, s)) {
            ids[0] = 0;
            return;
        }
        int k = 0;
        for (int p1 = 0; p1 < 3; ++p1)
            for (int p2 = p1 + 1; p2 < 4; ++p2)
                for (int p3 = p2 + 1; p3 < kPos; ++p3)
                    ids[std::size_t(k++)] = indice(s[std::size_t(p1)], s[std::size_t(p2)], s[std::size_t(p3)]);
    });
    for (int rigaTab = 0; rigaTab < kRighe; ++rigaTab) {
        (void)run.step(0, kRighe - 1, rigaTab);
        CellaTerno *t = m_terni.get() + std::size_t(rigaTab) * lato;
        std::fill(t, t + lato, CellaTerno{0, 0});
        const auto aggiungi = [&](int, int conta, std::size_t i) {
            const auto &ids = terni[i];
            if (ids[0] == 0)
                return;
            for (std::int32_t id : ids) {
                CellaTerno &c = t[id];
                ++c.fre;
                c.rit = conta;
            }
        };
        const int contatore = scorriRiga(rigaTab, prima, ultima, m_estrProc, estratta, aggiungi);
        for (std::size_t id = 1; id < lato; ++id)
            t[id].rit = contatore - t[id].rit;
    }
    modoterni = true;
    Notifiche::aggGrafEstremi();
}

void cl_00_archivioita::resettaAmbiTerni()
{
    modoambi = false;
    modoterni = false;
    std::vector<CellaAmbo>().swap(m_ambi);
    m_terni.reset();
}

const cl_00_archivioita::CellaAmbo *cl_00_archivioita::cellaAmbo(int ruo, int n1, int n2) const
{
    if (m_ambi.empty() || ruo < 0 || ruo >= kRighe || n1 < 1 || n2 > 90 || n1 >= n2)
        return nullptr;
    return &m_ambi[(std::size_t(ruo) * kLato + std::size_t(n1)) * kLato + std::size_t(n2)];
}

const cl_00_archivioita::CellaTerno *cl_00_archivioita::cellaTerno(int r, int ID) const
{
    if (!m_terni || r < 0 || r >= kRighe || ID < 1 || ID > Principale::kTerni)
        return nullptr;
    return &m_terni.get()[std::size_t(r) * (std::size_t(Principale::kTerni) + 1) + std::size_t(ID)];
}

int cl_00_archivioita::amboFre(int ruo, int n1, int n2) const
{
    const CellaAmbo *c = cellaAmbo(ruo, n1, n2);
    return c ? c->fre : 0;
}
int cl_00_archivioita::amboRit(int ruo, int n1, int n2) const
{
    const CellaAmbo *c = cellaAmbo(ruo, n1, n2);
    return c ? c->rit : 0;
}
int cl_00_archivioita::amboSto(int ruo, int n1, int n2) const
{
    const CellaAmbo *c = cellaAmbo(ruo, n1, n2);
    return c ? c->sto : 0;
}
int cl_00_archivioita::amboUlt(int ruo, int n1, int n2) const
{
    const CellaAmbo *c = cellaAmbo(ruo, n1, n2);
    return c ? c->ult : 0;
}
int cl_00_archivioita::ternoFre(int r, int ID) const
{
    const CellaTerno *c = cellaTerno(r, ID);
    return c ? c->fre : 0;
}
int cl_00_archivioita::ternoRit(int r, int ID) const
{
    const CellaTerno *c = cellaTerno(r, ID);
    return c ? c->rit : 0;
}

// ---- Delays at draw time ------------------------------------------------------------------

void cl_00_archivioita::AggiornaRitEstr()
{
    const int n = nValide();
    m_ritEstrN = n;
    m_ritardiEstr.assign(std::size_t(n + 1) * kRuote * kPos, 0);
    m_ritardiEstrTutte.assign(std::size_t(n + 1) * 10 * kPos, 0);
    std::array<int, kRighe> contatore{};
    // Last appearance: ultima[w * 91 + n], w = 0 for any wheel.
    std::vector<int> ultima(std::size_t(kRighe) * kLato, 0);
    for (int d = 1; d <= n; ++d) {
        if (!m_estrProc[std::size_t(d)])
            continue;
        const std::uint8_t *riga = m_estr.riga(d);
        contaEstrazione(riga, contatore, [&](int w, int p, int num, int cw) {
            int &ult = ultima[std::size_t(w * kLato + num)];
            m_ritardiEstr[(std::size_t(d) * kRuote + std::size_t(w - 1)) * kPos + std::size_t(p)] = cw - ult - 1;
            if (w <= 10)
                m_ritardiEstrTutte[(std::size_t(d) * 10 + std::size_t(w - 1)) * kPos + std::size_t(p)] =
                    contatore[0] - ultima[std::size_t(num)] - 1;
            ult = cw;
        });
        const int c0 = contatore[0];
        for (int w = 1; w <= kRuote; ++w) {
            const std::uint8_t *r = ruotaDi(riga, w);
            for (int p = 0; p < kPos; ++p) {
                if (r[p] >= 1 && r[p] <= 90)
                    ultima[r[p]] = c0;
            }
        }
    }
}

int cl_00_archivioita::getRitardiEstr(int e, int r, int p) const
{
    if (e < 1 || e > m_ritEstrN || r < 1 || r > kRuote || p < 1 || p > kPos)
        return 0;
    return m_ritardiEstr[(std::size_t(e) * kRuote + std::size_t(r - 1)) * kPos + std::size_t(p - 1)];
}

const std::int32_t *cl_00_archivioita::ritardiEstrRiga(int e) const
{
    if (e < 1 || e > m_ritEstrN)
        return nullptr;
    return m_ritardiEstr.data() + std::size_t(e) * kRuote * kPos;
}

int cl_00_archivioita::getRitEstrTutte(int e, int r, int p) const
{
    if (e < 1 || e > m_ritEstrN || r < 1 || r > 10 || p < 1 || p > kPos)
        return 0;
    return m_ritardiEstrTutte[(std::size_t(e) * 10 + std::size_t(r - 1)) * kPos + std::size_t(p - 1)];
}

int cl_00_archivioita::getRitardoNumero(int numero, int ruota, int efin, bool contaNazInTutte) const
{
    if (ruota > kRuote)
        return 0;
    int e = efin == 0 ? finric : efin;
    e = std::min(e, nValide());
    int conta = 0;
    if (ruota >= 1) {
        for (; e > iniric; --e) {
            if (!getEstrProc(e))
                continue;
            const std::uint8_t *r = ruotaDi(m_estr.riga(e), ruota);
            if (r[0] == 0)
                continue;
            if (std::find(r, r + kPos, numero) != r + kPos)
                break;
            ++conta;
        }
    } else {
        const int ultimaRuota = contaNazInTutte ? kRuote : 10;
        for (; e > iniric; --e) {
            if (!getEstrProc(e))
                continue;
            const std::uint8_t *riga = m_estr.riga(e);
            bool estratta = false;
            bool trovato = false;
            for (int w = 1; w <= ultimaRuota && !trovato; ++w) {
                const std::uint8_t *r = ruotaDi(riga, w);
                if (r[0] == 0)
                    continue;
                estratta = true;
                trovato = std::find(r, r + kPos, numero) != r + kPos;
            }
            if (!estratta)
                continue;
            if (trovato)
                break;
            ++conta;
        }
    }
    return e < iniric ? 0 : conta;
}

// ---- Update from text ---------------------------------------------------------------------

void cl_00_archivioita::refuseAggiornamento(const QString &motivo) const
{
    QString testo = QStringLiteral("Errore nella lettura dei dati di aggiornamento. Aggiornamento fallito.");
    if (!motivo.isEmpty())
        testo += QStringLiteral("\r\n") + motivo;
    Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")), testo,
                   Avvisi::Icona::Informazione, GetPaginaHelp());
}

int cl_00_archivioita::aggiornaArchivio(const QString &stringaagg)
{
    constexpr int kCampi = 3 + kRuote * kPos; // 58
    if (!stringaagg.contains(QLatin1Char(',')))
        return 0;
    const QStringList campi = stringaagg.split(QLatin1Char(','));
    const int ultimoCampo = int(campi.size()) - 1;
    if (ultimoCampo % kCampi != 0) {
        refuseAggiornamento(QString());
        return -1;
    }
    const int record = std::min(ultimoCampo / kCampi, kMassimoRecordAggiornamento);

    struct Nuova
    {
        double data = 0;
        std::array<std::uint8_t, kRuote * kPos> numeri{};
    };
    std::vector<Nuova> lette;
    lette.reserve(std::size_t(record));
    auto numero = [&](int i) { return Vb::roundHalfEven(Vb::Val(campi[i])); };
    for (int r = 0; r < record; ++r) {
        const int base = r * kCampi;
        const double g = numero(base), m = numero(base + 1), a = numero(base + 2);
        const QDate q(int(std::clamp(a, -1.0, 100000.0)), int(std::clamp(m, -1.0, 100.0)),
                      int(std::clamp(g, -1.0, 100.0)));
        if (!q.isValid() || q.year() < 1900 || q.year() > 9999) {
            refuseAggiornamento(QStringLiteral("Estrazione %1: data %2/%3/%4 non valida.")
                                    .arg(r + 1).arg(campi[base].trimmed(), campi[base + 1].trimmed(),
                                                    campi[base + 2].trimmed()));
            return -1;
        }
        Nuova nuova;
        nuova.data = Vb::fromDate(q);
        for (int i = 0; i < kRuote * kPos; ++i) {
            const double v = numero(base + 3 + i);
            nuova.numeri[std::size_t(i)] = std::uint8_t(v >= 0 && v <= 255 ? v : 255);
        }
        lette.push_back(nuova);
    }

    // Only the draws after the archive's last day are new: the file keeps its draws oldest
    // first, so a day already passed (in the archive or not) is never appended after it. The
    // new draws come in date order, or the text is refused.
    const QDate ultimo = nValide() > 0 ? Vb::toDate(m_date[std::size_t(nValide())]) : QDate();
    std::vector<const Nuova *> nuove;
    for (const Nuova &n : lette) {
        const QDate giorno = Vb::toDate(n.data);
        if (ultimo.isValid() && giorno <= ultimo)
            continue;
        if (!nuove.empty() && giorno <= Vb::toDate(nuove.back()->data)) {
            refuseAggiornamento(QStringLiteral("Estrazione del %1 dopo quella del %2: estrazioni ripetute o non in ordine di data.")
                                    .arg(Archivi::testoDataEstrazione(*this, n.data),
                                         Archivi::testoDataEstrazione(*this, nuove.back()->data)));
            return -1;
        }
        nuove.push_back(&n);
    }
    if (nuove.empty())
        return 0;

    // The new draws are checked before anything changes: each wheel has five different
    // numbers of 1..90, or five zeros when it was not drawn; at least one wheel is drawn.
    for (std::size_t i = 0; i < nuove.size(); ++i) {
        const Nuova &n = *nuove[i];
        const QString quando = Archivi::testoDataEstrazione(*this, n.data);
        bool qualcuna = false;
        for (int w = 1; w <= kRuote; ++w) {
            const std::uint8_t *r = n.numeri.data() + (w - 1) * kPos;
            const bool vuota = std::all_of(r, r + kPos, [](std::uint8_t v) { return v == 0; });
            if (vuota)
                continue;
            qualcuna = true;
            if (!ruotaLottoValida(r)) {
                refuseAggiornamento(QStringLiteral("Estrazione del %1, ruota di %2: numeri non validi.")
                                        .arg(quando, Principale::NomeRuota(w)));
                return -1;
            }
        }
        if (!qualcuna) {
            refuseAggiornamento(QStringLiteral("Estrazione del %1: nessuna ruota estratta.").arg(quando));
            return -1;
        }
    }
    const int n0 = nValide();
    const int j = int(nuove.size());
    if (n0 + j > Archivi::kMassimoEstrazioni) {
        refuseAggiornamento(modLanguage::TestoLingua(QStringLiteral("troppeestrazioni"), QStringLiteral("archivio")) +
                            QLatin1Char(' ') + QString::number(Archivi::kMassimoEstrazioni));
        return -1;
    }

    FormatoArchivi::DatiArchivio dati;
    dati.estratti = FormatoArchivi::matriceVuota(0, n0 + j);
    dati.date.assign(std::size_t(n0 + j) + 1, 0.0);
    dati.revisione = indiceRevArchivio;
    for (int d = 1; d <= n0; ++d) {
        std::copy_n(m_estr.riga(d), m_estr.larghezza(), dati.estratti.riga(d));
        dati.date[std::size_t(d)] = m_date[std::size_t(d)];
    }
    for (int i = 0; i < j; ++i) {
        std::copy_n(nuove[std::size_t(i)]->numeri.data(), kRuote * kPos, dati.estratti.riga(n0 + 1 + i));
        dati.date[std::size_t(n0 + 1 + i)] = nuove[std::size_t(i)]->data;
    }
    // The file first: when it cannot be written nothing changes.
    if (!QFile::exists(percorsoArchivio())) {
        avvisoLettura();
        return -1;
    }
    if (!scriviFile(dati, false, true))
        return -1;
    sostituisciDati(std::move(dati));
    finric = NumeroEstrazioni;
    return j;
}

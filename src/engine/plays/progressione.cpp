#include "progressione.h"

#include <core/combinatoria.h>
#include <core/premi.h>
#include <core/statovettoriale.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Progressioni {

namespace {

using Vb::Currency;

const char *const kCapitaleGioco = "Il capitale impostato non è sufficiente a coprire la progressione cercata.";
const char *const kCapitaleRecupero =
    "Il capitale previsto non è sufficiente a raggiungere l'obiettivo prefissato. Incrementare il capitale o "
    "ridurre l'obiettivo di utile.";

Esito rifiuto(const char *testo, bool avviso = false)
{
    Esito e;
    e.stato = Esito::Rifiutato;
    e.messaggio = QString::fromUtf8(testo);
    e.avviso = avviso;
    return e;
}

// One draw's search. Candidate k stakes base + k x incremento; the stake is the first
// candidate meeting the goal, the run stops at the first whose spending passes the capital.
// The profit and its ratio grow with the stake (the profitability check leaves the net win
// per unit at least what a unit costs), so the goal holds from one candidate on: it is found
// from the inequalities of the goals and then confirmed by the exact comparisons at it and
// one step below, which keeps it the very candidate a search one step at a time stops at.
class Ricerca
{
public:
    Ricerca(const Parametri &p, Currency precedente, Currency base)
        : m_base(base), m_inc(p.incremento), m_costo(FattoreCosto(p)), m_premio(PremioUnitario(p)),
          m_divisore(DivisoreVincita(p)), m_precedente(precedente)
    {
        // The largest candidate within the capital; -1 when even the first passes it.
        const Currency primo = precedente + base * m_costo;
        m_ultimo = primo > p.capitale ? -1 : (p.capitale - primo) / (m_inc * m_costo);
    }

    // Goals of the draw: the amount (when on) and the ratio (when on).
    bool conUtile = false;
    Currency utile = 0;
    bool conPerc = false;
    double perc = 0;

    struct Candidato
    {
        Currency posta, spesa, vincita, utile;
        double rapporto;
    };

    [[nodiscard]] Candidato candidato(std::int64_t k) const
    {
        Candidato c;
        c.posta = m_base + k * m_inc;
        c.spesa = m_precedente + c.posta * m_costo;
        c.vincita = VincitaNetta(c.posta, m_premio, m_divisore);
        c.utile = c.vincita - c.spesa;
        c.rapporto = c.spesa == 0 ? 0.0 : double(c.utile) / double(c.spesa);
        return c;
    }

    [[nodiscard]] bool raggiunto(std::int64_t k) const
    {
        const int certo = certezza(k);
        return certo != 0 ? certo > 0 : raggiuntoEsatto(k);
    }

    // The exact comparisons.
    [[nodiscard]] bool raggiuntoEsatto(std::int64_t k) const
    {
        const Candidato c = candidato(k);
        if (conUtile && c.utile < utile)
            return false;
        // A draw that spends nothing has no ratio: it never meets a percentage goal.
        if (conPerc && (c.spesa == 0 || perc / 100.0 > c.rapporto))
            return false;
        return true;
    }

    // The first candidate meeting the goals; -1 when none does within the capital.
    [[nodiscard]] std::int64_t cerca() const
    {
        if (m_ultimo < 0)
            return -1;
        std::int64_t k = std::clamp<std::int64_t>(stima(), 0, m_ultimo);
        constexpr int kPassiVicini = 4;
        if (raggiunto(k)) {
            for (int passo = 0; k > 0 && raggiunto(k - 1); ++passo) {
                --k;
                if (passo == kPassiVicini)
                    return primoTra(0, k);
            }
            return k;
        }
        for (int passo = 0; !raggiunto(k); ++passo) {
            if (k == m_ultimo)
                return -1;
            ++k;
            if (passo == kPassiVicini)
                return raggiunto(m_ultimo) ? primoTra(k, m_ultimo) : -1;
        }
        return k;
    }

private:
    // Whether a candidate meets the goals (1) or not (-1) whatever the rounding of its net
    // win, which stays within a unit of the real product; 0 when the rounding may decide.
    [[nodiscard]] int certezza(std::int64_t k) const
    {
        constexpr double kMargine = 2; // units of 0.0001
        const Currency posta = m_base + k * m_inc;
        const Currency spesa = m_precedente + posta * m_costo;
        if (conPerc && spesa == 0)
            return -1;
        const double vincita = double(posta) * m_premio * 0.92 / m_divisore;
        const auto basso = Currency(std::floor(vincita - kMargine)) - spesa;
        const auto alto = Currency(std::ceil(vincita + kMargine)) - spesa;
        int esito = 1;
        if (conUtile) {
            if (alto < utile)
                return -1;
            if (basso < utile)
                esito = 0;
        }
        if (conPerc) {
            if (perc / 100.0 > double(alto) / double(spesa))
                return -1;
            if (perc / 100.0 > double(basso) / double(spesa))
                esito = 0;
        }
        return esito;
    }

    // The candidate the goals' inequalities give in real numbers: s A - (prev + s C) >= G and
    // s A >= (1 + p)(prev + s C), A the net win of a unit stake.
    [[nodiscard]] std::int64_t stima() const
    {
        const double a = m_premio * 0.92 / m_divisore;
        const double prev = Vb::fromCurrency(m_precedente);
        double s = 0;
        if (conUtile) {
            const double margine = a - m_costo;
            s = margine > 0 ? std::max(s, (Vb::fromCurrency(utile) + prev) / margine)
                            : std::numeric_limits<double>::infinity();
        }
        if (conPerc) {
            const double f = 1.0 + perc / 100.0;
            const double margine = a - f * m_costo;
            s = margine > 0 ? std::max(s, f * prev / margine) : std::numeric_limits<double>::infinity();
        }
        const double k = std::ceil((s - Vb::fromCurrency(m_base)) / Vb::fromCurrency(m_inc));
        if (!(k < double(m_ultimo)))
            return m_ultimo;
        return k < 0 ? 0 : std::int64_t(k);
    }

    // The first candidate meeting the goals in lo..hi, hi meeting them.
    [[nodiscard]] std::int64_t primoTra(std::int64_t lo, std::int64_t hi) const
    {
        while (lo < hi) {
            const std::int64_t m = lo + (hi - lo) / 2;
            if (raggiunto(m))
                hi = m;
            else
                lo = m + 1;
        }
        return hi;
    }

    Currency m_base, m_inc;
    int m_costo;
    double m_premio;
    int m_divisore;
    Currency m_precedente;
    std::int64_t m_ultimo = -1;
};

void registra(Risultati &r, const Ricerca::Candidato &c)
{
    r.posteProg.push_back(c.posta);
    r.speseCumulate.push_back(c.spesa);
    r.vinciteNette.push_back(c.vincita);
    r.utili.push_back(c.utile);
    r.utiliPerc.push_back(c.rapporto);
}

// The checks that come before any search; an empty text when the run may go on.
const char *controllo(const Parametri &p, bool *avviso)
{
    *avviso = false;
    if (p.capitale > kCapitaleMassimo)
        return "Il massimo capitale impostabile è di 10.000.000 di euro.";
    if (p.incremento < Vb::kCurrencyScale / 20 || p.incremento > 200 * Vb::kCurrencyScale)
        return "Il valore indicato come incremento non è valido.";
    // The play's own limits, which the window's counters keep.
    if (p.numeriBolletta < 1 || p.numeriBolletta > 10 || p.numeroBollette < 1 || p.numeroBollette > 100
        || p.numeroRuote < 1 || p.numeroRuote > kTutteLeRuote || p.sorte < 0 || p.sorte > kEstrattoDeterminato
        || p.estrazioniGioco < 1 || p.estrazioniGioco > kMassimoEstrazioni || p.estrazioniRecupero < 0
        || p.postaIniziale < 0)
        return "I parametri della giocata non sono validi.";
    const double unitaria = PremioUnitario(p) * 0.92 / DivisoreVincita(p);
    const double perc = p.conUtilePerc ? p.utileMinimoPerc : 0.0;
    if (perc > 0 && unitaria - 1 < perc / 100)
        return "Il guadagno minimo percentuale richiesto non è compatibile con i valori 'sorte' e 'numero "
               "numeri' impostati, o con l'eventuale giocata a 'tutte'.";
    if (p.sorte >= 1 && p.sorte <= 5 && p.numeriBolletta < p.sorte) {
        *avviso = true;
        return "Il numero di numeri indicati non è sufficiente per la sorte impostata.";
    }
    if (p.capitale == 0 || (!p.conUtile && !p.conUtilePerc))
        return "Indicare il capitale disponibile oppure un utile minimo.";
    if (unitaria < FattoreCosto(p))
        return "I parametri inseriti non consentono un piano remunerativo di giocate. Diminuire il numero di "
               "ruote o di bollette.";
    return nullptr;
}

} // namespace

QStringList VociCurve()
{
    return {QStringLiteral("Costante"), QStringLiteral("Dec.Lineare"), QStringLiteral("Dec.Quad."),
            QStringLiteral("Dec.Cub."), QStringLiteral("Exp.Neg")};
}

int SortePremio(int sorte) { return sorte >= 1 && sorte <= 5 ? sorte : 0; }

double PremioUnitario(const Parametri &p) { return Principale::PremioLotto(SortePremio(p.sorte), p.numeriBolletta); }

int DivisoreVincita(const Parametri &p) { return p.numeroRuote == kTutteLeRuote ? 10 : 1; }

int FattoreCosto(const Parametri &p)
{
    return p.numeroRuote == kTutteLeRuote ? p.numeroBollette : p.numeroBollette * p.numeroRuote;
}

int RuoteProbabilita(const Parametri &p) { return p.numeroRuote == kTutteLeRuote ? 10 : p.numeroRuote; }

double Obiettivo(int curva, double x, int i, int n)
{
    const double t = double(i - 1) / double(n);
    switch (curva) {
    case DecLineare: return x * (1 - t);
    case DecQuadratica: return x * (1 - std::pow(t, 2.0));
    case DecCubica: return x * (1 - std::pow(t, 3.0));
    case ExpNegativa: return x * std::pow(1.08, double(1 - i));
    default: return x;
    }
}

Currency VincitaNetta(Currency posta, double premio, int divisore)
{
    const Currency v = Vb::toCurrency(Vb::fromCurrency(posta) * premio * 0.92);
    return divisore == 10 ? Vb::toCurrency(Vb::fromCurrency(v) / 10.0) : v;
}

double LeggiPercentuale(const QString &testo)
{
    QString numero;
    bool cifre = false, punto = false;
    for (const QChar c : testo.trimmed()) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            numero += c;
            cifre = true;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !punto) {
            numero += QLatin1Char('.');
            punto = true;
        } else {
            break;
        }
    }
    return cifre ? numero.toDouble() : 0.0;
}

Esito CalcolaProgressione(const Parametri &p, Progress &progress)
{
    Principale::PulisciStatoVettoriale();
    bool avviso = false;
    if (const char *m = controllo(p, &avviso))
        return rifiuto(m, avviso);

    const int n = p.estrazioniGioco;
    const int fineGioco = std::max(1, n - p.estrazioniRecupero);
    ProgressRun run(progress, QString());
    Esito esito;
    Risultati &r = esito.risultati;
    for (auto *v : {&r.posteProg, &r.speseCumulate, &r.vinciteNette, &r.utili})
        v->reserve(std::size_t(n));
    r.utiliPerc.reserve(std::size_t(n));
    r.probabilita.reserve(std::size_t(n));
    Currency spesa = 0;
    for (int i = 1; i <= n; ++i) {
        if (run.step(1, n, i)) {
            Esito e;
            e.stato = Esito::Interrotto;
            return e;
        }
        const bool recupero = i > fineGioco;
        Ricerca ricerca(p, spesa, recupero ? p.incremento : p.postaIniziale);
        if (recupero) {
            // Break even: a profit of zero or more.
            ricerca.conUtile = true;
        } else {
            ricerca.conUtile = p.conUtile;
            ricerca.utile = p.modoUtile == Costante
                ? p.utileMinimo
                : Vb::toCurrency(Obiettivo(p.modoUtile, Vb::fromCurrency(p.utileMinimo), i, n));
            ricerca.conPerc = p.conUtilePerc;
            ricerca.perc = Obiettivo(p.modoUtilePerc, p.utileMinimoPerc, i, n);
        }
        const std::int64_t k = ricerca.cerca();
        if (k < 0)
            return rifiuto(recupero ? kCapitaleRecupero : kCapitaleGioco);
        const Ricerca::Candidato c = ricerca.candidato(k);
        registra(r, c);
        spesa = c.spesa;
    }
    // ProbabilitaSorte(numeri, kind, ruote, bollette x i, 5, 90): one miss raised to each power.
    const double q = Principale::MancataSorte(p.numeriBolletta, SortePremio(p.sorte), 5, 90, false);
    const int ruote = RuoteProbabilita(p);
    for (int i = 1; i <= n; ++i)
        r.probabilita.push_back(Principale::ProbabilitaProve(q, ruote, p.numeroBollette * i));
    return esito;
}

QString PaginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/funzioni/progressioni-lotto-italiano-236"); }

} // namespace Progressioni

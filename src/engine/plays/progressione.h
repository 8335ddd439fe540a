// Stake progressions of a Lotto play ("Progressioni Lotto Italiano"): for each draw of a run
// the smallest stake, initial stake + k x increment, whose win pays back everything spent and
// meets the profit goals (an amount, a percentage of the spending, each constant or shrinking
// along the run), the spending staying within the capital; in the recovery draws at the end
// the smallest stake, k x increment, that breaks even. Used by the progressions window and by
// the agenda's plays.
#pragma once

#include <platform/progress.h>
#include <platform/vbnumerics.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Progressioni {

// The curve of a goal along the run, in the order of the window's lists.
enum Curva { Costante = 0, DecLineare = 1, DecQuadratica = 2, DecCubica = 3, ExpNegativa = 4 };
[[nodiscard]] QStringList VociCurve();

constexpr int kTutteLeRuote = 11;   // numeroRuote of a play on all wheels
constexpr int kEstrattoDeterminato = 6;
constexpr Vb::Currency kCapitaleMassimo = 10'000'000 * Vb::kCurrencyScale;
constexpr int kMassimoEstrazioni = 1000;

struct Parametri
{
    Vb::Currency postaIniziale = 1 * Vb::kCurrencyScale;
    Vb::Currency incremento = Vb::kCurrencyScale / 2;
    Vb::Currency capitale = 1000 * Vb::kCurrencyScale;
    bool conUtile = true;          // "Utile min."
    Vb::Currency utileMinimo = 100 * Vb::kCurrencyScale;
    int modoUtile = Costante;
    bool conUtilePerc = true;      // "Utile min. %"
    double utileMinimoPerc = 30;   // percent
    int modoUtilePerc = Costante;
    int numeriBolletta = 2;        // 1..10
    int numeroBollette = 1;        // 1..100
    int numeroRuote = 1;           // 1..10, kTutteLeRuote
    int sorte = 2;                 // 1..5 ambata..cinquina, 6 estratto determinato, 0 priced as 6
    int estrazioniGioco = 10;      // N, 1..1000
    int estrazioniRecupero = 0;    // R
};

// The results of a completed run, draw i at index i - 1.
struct Risultati
{
    std::vector<Vb::Currency> posteProg;
    std::vector<Vb::Currency> speseCumulate; // through draw i
    std::vector<Vb::Currency> vinciteNette;
    std::vector<Vb::Currency> utili;
    std::vector<double> utiliPerc;           // a ratio (shown x 100)
    std::vector<double> probabilita;         // of at least one win by draw i
};

struct Esito
{
    enum Stato { Completato, Rifiutato, Interrotto };
    Stato stato = Completato;
    QString messaggio;     // the refusal (empty on Esc)
    bool avviso = false;   // a plain warning box rather than the message with help
    Risultati risultati;   // only when Completato
};

// The derived quantities of a play.
[[nodiscard]] int SortePremio(int sorte);           // 0 for the estratto determinato
[[nodiscard]] double PremioUnitario(const Parametri &p); // PremioLotto of the kind and numbers
[[nodiscard]] int DivisoreVincita(const Parametri &p);   // 10 on all wheels, else 1
[[nodiscard]] int FattoreCosto(const Parametri &p);      // what a unit stake costs a draw
[[nodiscard]] int RuoteProbabilita(const Parametri &p);

// The goal of draw i (1..n) for a base goal x along a curve.
[[nodiscard]] double Obiettivo(int curva, double x, int i, int n);

// The net win of a stake: the prize x 0.92 rounded to currency, then a tenth of it on all
// wheels.
[[nodiscard]] Vb::Currency VincitaNetta(Vb::Currency posta, double premio, int divisore);

// The percentage goal of a text: its leading number, with "," or "." as the decimal point;
// 0 when it starts with none.
[[nodiscard]] double LeggiPercentuale(const QString &testo);

// Runs the calculation: the checks in order (the first refusal is the message), then the
// stakes draw by draw. progress is stepped once per draw of both phases; its stop request
// ends the run as Interrotto without a message.
[[nodiscard]] Esito CalcolaProgressione(const Parametri &p, Progress &progress = NullProgress::instance());

// The help page of the progressions window and its messages.
[[nodiscard]] QString PaginaAiuto();

} // namespace Progressioni

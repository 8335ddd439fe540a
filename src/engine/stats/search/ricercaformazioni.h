// The formation search of the archive search window: one pass over the active draws of an
// archive's search range that measures a group of formations as one bet for one sorte.
// A draw is a presence when at least one formation reaches the sorte (on the Lotto, on at
// least one selected wheel, at the selected positions; on the other games exactly the sorte
// at the selected positions). The pass gives the hits, the delays of the group, their
// series, the per-sorte and per-delay-length tables, the wheel-by-month table, the cycle
// number of every draw (cycle option) and, for one formation, its per-number presences.
//
// Delays count counted draws: active draws in which a selected wheel was drawn (Lotto) or
// whose first number is not 0 (other games). A record delay is the largest delay closed by
// a presence; the delay still open at the end never enters it.
#pragma once

#include <stats/search/maschera90.h>
#include <platform/progress.h>

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace RicercaArchivio {

// The game number of the Lotto, the only game with wheels and the Ambetto.
inline constexpr int kLotto = 0;

// The column separator of the texts of the search tables.
inline const QString kTab = QStringLiteral("\t");

// The Lotto's sorte of the ambetto (sorte 1..5 are Ambata..Cinquina).
constexpr int kAmbetto = 6;
// Slots of the per-sorte tables: every hit count a game allows (10eLotto 22 positions).
constexpr int kSorti = 23;
// Most formations of one search.
constexpr int kMassimoFormazioni = 100;
// The list grid's rows, header included: after them one "etc." row.
constexpr int kRigheLista = 10000;
// Wheel of the hits of the games other than the Lotto.
constexpr int kRuotaAltriGiochi = 13;

// One hit (UscitaRicerca): estrazione, ruota, the delay closed, the hits credited, and
// for the other searches a second wheel and four small data. Kept small: a search may
// record millions of them.
struct Uscita
{
    std::int32_t estrazione = 0;
    std::int32_t ritardo = 0;
    std::int32_t conteggio = 0;
    std::uint8_t ruota = 0;
    std::uint8_t ruota2 = 0;
    std::array<std::uint8_t, 4> dati{};
};

struct Formazione
{
    int quanti = 0;     // numbers as written (0 for an empty piece)
    Maschera90 numeri;  // the numbers
};

struct OpzioniCicli
{
    bool attivi = false;      // "Ricerca per Cicli"
    bool spia = false;        // cycles opened by a spy number (else continuous)
    int durataContinui = 18;  // Combo4: continuous cycle length (also the check's length)
    int posizioneAttuale = 0; // Combo5: current position in the continuous cycle
    int durataSpia = 9;       // Combo7
    int numeroSpia = 1;       // Combo1
};

// What the window reads from its controls.
struct Parametri
{
    QString testo;       // the formations: numbers joined by ".", formations by ";"
    int sorte = 1;       // Lotto 1..5, 6 Ambetto; other games the number of hits
    QList<bool> posizioni; // listpos items, 0-based (item i = position i + 1)
    std::array<bool, 12> ruote{}; // Lotto wheels 1..11
    OpzioniCicli cicli;
};

// Per-sorte table entry (index = sorte on the Lotto, number of hits on the other games).
struct VoceSorte
{
    std::int64_t fre = 0;  // hits credited
    std::int64_t pre = 0;  // presence draws
    int rit = 0;           // counted draws at the last presence (current delay: contate - rit)
    int sto = 0;           // record delay between presences
    int ultima = 0;        // draw of the last presence, 0 none
    int dataSto = 0;       // draw of the presence that closed the record, 0 none
};

// Per-delay-length table entry.
struct VoceRitardo
{
    std::int64_t fre = 0;  // presences that closed a delay of exactly this length
    int ultima = 0;        // counted-draw ordinal of the last such presence
    int sto = 0;           // largest gap between two such presences
    int estrUltima = 0;    // draw of the last such presence
};

struct Risultato
{
    int gioco = 0;
    int nn = 90;           // numbers of the run (12 on the EuroJackpot's Euronumbers)
    int sorte = 1;
    bool modoExtra = false;
    QString testo;
    std::vector<Formazione> formazioni;
    QList<bool> posizioni; // 1-based (index 0 unused)
    std::array<bool, 12> ruote{};
    OpzioniCicli cicli;

    int iniric = 0, finric = 0;
    int estrazioniAttive = 0;
    int inizioScansione = 0;
    int estrazioniContate = 0;
    int ritardoAttuale = 0;
    int ultimoRitardo = -1;
    int ritardoStorico = 0;
    int estrStorico = 0;
    int ultimaPresenza = 0;
    std::int64_t frequenzaCumulata = 0;
    int presenze = 0;
    std::int64_t sommaRitardi = 0;
    int serieCrescente = 0, serieDecrescente = 0;
    int maxSerieCrescente = 0, maxSerieDecrescente = 0;
    double ritardoNaturale = 0.0;

    std::array<VoceSorte, kSorti> sorti{};
    std::vector<VoceRitardo> ritardi;     // 0..estrazioniAttive
    std::vector<int> ritardiUscite;       // the delay closed by each presence draw
    // Hits credited by wheel 0..11 (0 = all) and month 1..13 (13 = all months).
    std::array<std::array<std::int64_t, 14>, 12> ruoteMesi{};
    std::vector<int> cicloEstrazione;     // by draw index 0..finric; 0 outside every cycle
    // One formation only: how often each number was found in each draw, by
    // (draw - iniric) * (nn + 1) + number.
    std::vector<std::int32_t> presenzeNumeri;
    std::vector<Uscita> uscite;

    [[nodiscard]] int presenzeNumero(int e, int n) const
    {
        if (presenzeNumeri.empty() || e < iniric || e > finric || n < 1 || n > nn)
            return 0;
        return presenzeNumeri[std::size_t(e - iniric) * std::size_t(nn + 1) + std::size_t(n)];
    }
    // Current delay of a sorte, in counted draws.
    [[nodiscard]] int ritardoSorte(int k) const { return estrazioniContate - sorti[std::size_t(k)].rit; }
};

// True when position p (1-based) is among the positions of the search.
inline bool selezionata(const Risultato &r, int p)
{
    return p >= 1 && p < r.posizioni.size() && r.posizioni[p];
}

// The outcome of the checks: empty message when the search may run.
struct Verifica
{
    bool ok = false;
    QString titolo;    // "avvertenza" unless said
    QString messaggio;
};

// The checks of a search, in their order, and the reading of the formations into r
// (gioco, nn, sorte, modoExtra, formazioni, posizioni, ruote, cicli).
[[nodiscard]] Verifica Prepara(const cl_archivio &a, const Parametri &p, Risultato &r);

// The scan over a prepared result; always runs to the end of the range (Esc is not read).
void Scansione(const cl_archivio &a, Risultato &r, Progress &progresso = NullProgress::instance());

// Prepara then Scansione; the message when a check failed.
Verifica Cerca(const cl_archivio &a, const Parametri &p, Risultato &r,
               Progress &progresso = NullProgress::instance());

// The probability that one formation of n numbers reaches the run's sorte in one draw
// (Lotto over the selected wheels and positions; the other games by the exact-hit rule).
[[nodiscard]] double ProbabilitaFormazione(const Risultato &r, int n);
// 1 / the sum of the formations' probabilities; 0 when that sum is 0.
[[nodiscard]] double RitardoNaturaleFormazioni(const Risultato &r);
// Expected presences: A / natural delay, rounded half to even; 0 without a natural delay.
[[nodiscard]] int PresenzeAttese(const Risultato &r);

// Spy helpers of the cycles opened by a spy number. SpiaRecente looks back from e (not
// included) over at most durata active draws; SpiaInEstrazione looks at e itself. On the
// Lotto the first selected wheel holding the number decides; the number must stand at a
// selected position.
[[nodiscard]] bool SpiaRecente(const cl_archivio &a, const Risultato &r, int e, int numero, int durata);
[[nodiscard]] bool SpiaInEstrazione(const cl_archivio &a, const Risultato &r, int e, int numero);

// Selected wheels among 1..11 of a run.
[[nodiscard]] int RuoteSelezionate(const Risultato &r);
// Selected positions of a run.
[[nodiscard]] int PosizioniSelezionate(const Risultato &r);
// Draw positions of a game: NE + NB + NX (Lotto 5).
[[nodiscard]] int PosizioniGioco(const cl_archivio &a);

} // namespace RicercaArchivio

// The winnings calculator ("Calcolo Vincite"): what a played Lotto play or 10eLotto ticket has
// won, from the numbers played, the numbers hit, for the Lotto the estratto determinato
// positions and the ambetti hit, for the 10eLotto the gold numbers hit, and the stake typed
// for each bet kind. One row per bet kind (winning combinations, gross and net prize, gain)
// and a total row; the stakes travel in the grid's stake column, read back at each run.
#pragma once

#include <platform/gridsnapshot.h>
#include <platform/vbnumerics.h>

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace CalcoloVincite {

enum Gioco { Lotto = 0, DieciLotto = 1 };

// Rows of the Lotto grid.
constexpr int kRigaDeterminato = 5; // + position 1..5
constexpr int kRigaAmbetto = 11;
constexpr int kRigaTotaleLotto = 12;
// The stake column.
constexpr int kColonnaPosta = 1;

[[nodiscard]] QString Didascalia();
[[nodiscard]] QString PaginaAiuto();
[[nodiscard]] QStringList VociGioco();

// One stake per row (1..11 for the Lotto, 1 for the 10eLotto); empty = a cell without text.
using Poste = std::array<std::optional<Vb::Currency>, 13>;

struct Dati
{
    int gioco = Lotto;
    QList<std::int16_t> numeri{0}; // element 0 = count
    QString testoNumeri;           // as chosen ("01.02.03")
    int indovinati = 0;            // h
    std::array<bool, 6> posizioni{}; // 1..5: estratto determinato hit at that position
    int ambettiIndovinati = 0;     // g
    int oro = 0;                   // o
    bool tutte = false;            // "Giocata su tutte": prizes divided by 10
    Poste poste{};
};

// Count of numbers played and of their ambetti.
[[nodiscard]] int Giocati(const Dati &d);
[[nodiscard]] int AmbettiInGioco(const Dati &d);

// Whether a stake cell may be edited (column 1 of a row in play).
[[nodiscard]] bool CellaInGioco(const Dati &d, int riga, int colonna);

// The stakes of every row back from the stake column of a grid.
[[nodiscard]] Poste PosteDaGriglia(const GridSnapshot &g);
// Every stake 0 ("Reset Poste").
[[nodiscard]] Poste PosteAzzerate(int gioco);

// The highest counts offered by the lists of numbers hit and of ambetti hit.
[[nodiscard]] int MassimoIndovinati(const Dati &d);
[[nodiscard]] int MassimoAmbetti(const Dati &d);
// Whether the ambetti list is shown.
[[nodiscard]] bool AmbettiVisibili(const Dati &d);

struct Risultato
{
    // More estratto determinato positions ticked than numbers hit: the grid and the two
    // buttons hidden, the warning alone in avviso.
    bool rifiutato = false;
    QString avviso; // Label2
    GridSnapshot griglia; // with the Tag
    QList<int> larghezze;
    Vb::Currency poste = 0;
    Vb::Currency lordo = 0;
    Vb::Currency netto = 0;
    // The total gain cell, made current, and its text colour.
    int rigaTotale = 0;
    int colonnaTotale = 0;
    std::uint32_t coloreTotale = 0;
};

[[nodiscard]] Risultato Calcola(const Dati &d);

} // namespace CalcoloVincite

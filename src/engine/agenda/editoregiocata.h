// What the play editor of the agenda decides without its controls: the checks of its two tabs,
// the cost of a ticket, the stakes rounded to five cents, the progression stakes of each kind
// (added, deleted, loaded from a progression file, the play's duration), the lists it offers,
// and the exchange with a play: filled from one, written into the plays it makes.
#pragma once

#include "agenda/giocataagenda.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace EditoreGiocata {

using Matrice = decltype(GiocataAgenda::poste); // kind k row d at (k - 1) + 11 d

enum class Sorgente { Formazione = 0, Sistema = 1, Tabella = 2 };

// The 10eLotto amounts of the editor's boxes, largest first.
inline constexpr std::array<Vb::Currency, 7> kImportiDieci = {100000, 50000, 40000, 30000, 20000, 10000, 5000};

struct Stato
{
    double data = 0;
    QString note;
    Sorgente sorgente = Sorgente::Formazione;
    std::vector<int> numeri;   // selected on the number grid, ascending
    QStringList formazioni;    // taken from a system or a table ("5.23.47")
    bool tutte = false;
    std::array<bool, 12> ruote{}; // [1..11]
    bool progressione = false;
    std::array<bool, 12> tipi{};             // kinds 1..11 ticked
    std::array<Vb::Currency, 7> poste{};     // 0..4 kinds 1..5, 5 the estratti determinati, 6 ambetto
    std::array<bool, 7> dieci{};             // 10eLotto amounts ticked
    Matrice matrice{};                       // progression stakes, row 0 their count
    int durata = 0;        // entry of the duration list: durata + 1 draws
    int multiplo = 0;      // entry of the multiplier list
    int interruzione = 0;  // entry of the stop list
};

struct Verifica
{
    bool valido = true;
    QString messaggio; // the help label's text
};
// The tab of numbers and wheels.
[[nodiscard]] Verifica verificaNumeri(const Stato &s);
// The tab of the stakes; `ambettoScelto` is the progression option shown being the ambetto.
[[nodiscard]] Verifica verificaPoste(const Stato &s, bool ambettoScelto);

// The stake box of kind k (1..11): 0..4 for 1..5, 5 for 6..10, 6 for the ambetto.
[[nodiscard]] int casella(int tipo);
// The cost of one ticket and of the ticket on its wheels ("Tutte" once).
[[nodiscard]] Vb::Currency spesaBolletta(const Stato &s);
[[nodiscard]] Vb::Currency spesaTotale(const Stato &s);

// A typed stake to a multiple of 0.05: 1,22 gives 1,20, 0,38 gives 0,40.
[[nodiscard]] Vb::Currency arrotondaPosta(Vb::Currency v);

// Stakes of kind k in the progression: its count, the list's lines.
[[nodiscard]] int quantePoste(const Matrice &m, int tipo);
[[nodiscard]] QStringList righePoste(const Matrice &m, int tipo);
// Appends a stake (rounded; nothing for 0 or less or at 100 stakes); false when nothing added.
bool aggiungiPosta(Matrice &m, int tipo, Vb::Currency v);
// Deletes the stake of draw p (1..n); later stakes move up.
bool eliminaPosta(Matrice &m, int tipo, int p);
// Appends the stakes of a progression file to kind k.
enum class Caricamento { Ok, Troppe, Illeggibile };
[[nodiscard]] Caricamento caricaProgressione(Matrice &m, int tipo, QByteArrayView file);
// The play's duration from the progression: the last positive row of the highest kind with any.
[[nodiscard]] int durataProgressione(const Matrice &m);

// The name of kind k in the editor ("Ambo", "Estratto Det.3", "Ambetto").
[[nodiscard]] QString nomeTipo(int tipo);
// The caption of a progression option: "Ambo (3 colpi)".
[[nodiscard]] QString titoloOpzione(const Matrice &m, int tipo);
// The lists: durations, multipliers, stop conditions.
[[nodiscard]] QStringList vociDurata();
[[nodiscard]] QStringList vociMultiplo();
[[nodiscard]] QStringList vociInterruzione();

// The editor filled from play g (`numeriRiga` the numbers as the grid shows them).
[[nodiscard]] Stato daGiocata(const GiocataAgenda &g);
// Writes the editor into plays: `basi` are the targets (the play edited, or zero-filled new
// plays), one per formation of `formazioni` (the number grid's one, or the list's).
[[nodiscard]] std::vector<GiocataAgenda> inGiocate(const Stato &s, std::vector<GiocataAgenda> basi,
                                                   const QStringList &formazioni);
// The formations the editor stores: the number grid's selection, or the list.
[[nodiscard]] QStringList formazioni(const Stato &s);

} // namespace EditoreGiocata

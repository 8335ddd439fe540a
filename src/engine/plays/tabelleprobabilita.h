// The six theoretical tables of the probability calculator ("Calcolo delle Probabilità"):
// probability of success over 1 to 500 draws, combinations C(N, k), equity index of the
// Lotto and 10eLotto prizes, natural delays, and the theoretical maximum delays MTMR and
// MTRS over the active draws of the search range. Each builder returns the whole grid with
// its header lines (the grid's Tag), the column widths and the titles above the grid; only
// MTMR and MTRS read anything of the archive, the count of its active draws.
#pragma once

#include "giocoprobabilita.h"

#include <platform/gridsnapshot.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace TabelleProbabilita {

// The table kinds, in the order of the window's list.
enum Tipo { Probabilita = 0, Combinazioni = 1, IndiceEquita = 2, RitardoNaturale = 3, MTMR = 4, MTRS = 5 };

// Caption of the window, the first line of every Tag.
[[nodiscard]] QString Didascalia();
// Help page of the window and of its messages.
[[nodiscard]] QString PaginaAiuto();
// The items of the table-kind list.
[[nodiscard]] QStringList VociTipo();

struct Opzioni
{
    Giocate::Gioco gioco;
    // Lotto: 1..5 Ambata..Cinquina, 6 estratto determinato, 7 ambetto; other games the
    // number of the chosen item.
    int sorte = 2;
    // Text of the chosen sorte item (the Lotto's subtitle names it).
    QString testoSorte;
    int ruote = 1;     // Lotto wheels 1..10
    int decimali = 2;  // 0..8
    bool percento = false;
    bool jolly = false; // "Considera jolly"
    // Active draws of the archive's search range (MTMR and MTRS).
    int attive = 0;
};

struct Tabella
{
    // False: refused with the message below; the window keeps its previous table.
    bool costruita = true;
    QString titoloMessaggio;
    QString messaggio;
    GridSnapshot griglia;
    QList<int> larghezze; // twips per column
    QString titolo;
    QString sottotitolo; // as shown (with ", valori in %" when asked)
    bool notaAmbetto = false;
};

// The table of a kind.
[[nodiscard]] Tabella Costruisci(Tipo tipo, const Opzioni &o);

[[nodiscard]] Tabella ProbabilitaSuccesso(const Opzioni &o);
[[nodiscard]] Tabella TabellaCombinazioni(const Opzioni &o);
[[nodiscard]] Tabella Equita(const Opzioni &o);
[[nodiscard]] Tabella Ritardi(const Opzioni &o);
[[nodiscard]] Tabella MassimiRitardi(const Opzioni &o, bool rs);

// Probability of a 10eLotto outcome for n numbers played: exactly h of them among the 20
// drawn (for h = 0 none of them), times, for the gold variant 1, the gold number among them
// and, for variant 2, both gold numbers among them. The prize table and the equity index
// both weigh the prizes with it.
[[nodiscard]] double ProbabilitaDieciLotto(int n, int h, int variante);

} // namespace TabelleProbabilita

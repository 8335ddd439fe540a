// Cyclic groups of the Lotto: the selected numbers taken as one group, the active draws of
// the range cut into cycles, each closed by the draw in which the last number of the group
// not yet out in it comes out on the selected wheels. Per number: the wait after its first
// arrival in the cycle, its rank of first arrival and its presences within a cycle.
#pragma once

#include <platform/progress.h>

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class cl_archivio;

namespace GruppiCiclici {

struct Numero
{
    int presenze = 0;        // in the current cycle
    int primaUscita = 0;     // ordinal of the first arrival in the current cycle, 0 = not out
    double sommaPosizioni = 0;
    int posizioneMinima = 0; // starts at the count of selected numbers
    int posizioneMassima = 0;
    int attesaStorica = 0;
    int presenzeMinime = 20000;
    int presenzeMassime = 0;
    double posizioneMedia = 0;
};

struct Risultato
{
    int cicli = 1;       // closed cycles + 1 (the one in progress)
    int selezionati = 0; // a
    int usciti = 0;      // numbers out in the current cycle
    int attive = 0;      // active draws of the range (the last ordinal)
    std::vector<int> numeriScelti;
    std::array<Numero, 91> numeri{};
    QString ruote; // StringaRuoteSel at the count

    // At least one cycle closed.
    [[nodiscard]] bool valido() const { return cicli > 1; }
};

// The count over the Lotto archive's range, selected numbers and wheels. Esc does not stop it.
[[nodiscard]] Risultato Calcola(const cl_archivio &lotto, Progress &progresso = NullProgress::instance());

// The nine cells of a number's row.
[[nodiscard]] QStringList Celle(const Risultato &r, int numero);
// The column headings.
[[nodiscard]] QStringList Intestazioni();
// The four summary lines joined by CR LF.
[[nodiscard]] QString Riepilogo(const Risultato &r);
// The drag's text: the number, a tab and the wheels, "Tu" spelled out as the ten wheels.
[[nodiscard]] QString TestoTrascinamento(const QString &numero, const QString &ruote);
// The message of a range without a closed cycle.
[[nodiscard]] QString MessaggioUnSoloCiclo();

} // namespace GruppiCiclici

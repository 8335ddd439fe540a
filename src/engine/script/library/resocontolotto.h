// The report of the Lotto plays of a run: the summary of one play number, or the total of
// every summary, laid out as the four grids of the report window and as text lines.
#pragma once

#include "simulazionelotto.h"

#include <platform/gridsnapshot.h>

#include <QString>
#include <QStringList>

#include <array>

namespace ResocontoLotto {

struct Resoconto
{
    QString titolo;                  // the report window's caption
    QStringList schede;              // the tabs' captions
    std::array<GridSnapshot, 4> griglie; // one per tab, Tag set to caption and tab
    QString intestazione;            // the bold heading line
};

// The summary of play g (1..nResoconti) or, with g = 0, the sum of every summary examined.
[[nodiscard]] SimulazioneLotto::ResocontoGiocata somma(const SimulazioneLotto::Stato &s, int g);
// How many summaries were examined at least once.
[[nodiscard]] int esaminati(const SimulazioneLotto::Stato &s);

[[nodiscard]] Resoconto crea(const SimulazioneLotto::Stato &s, int g);

// A number with the given decimals, decimal comma and no grouping.
[[nodiscard]] QString decimali(double x, int cifre);

} // namespace ResocontoLotto

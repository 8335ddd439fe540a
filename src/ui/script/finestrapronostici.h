// The windows of the scripts' play simulation: the plays table of a run ("Output Quillex -
// Tabella Pronostici"), which the script window shows when the run ends, and the report
// windows of ScriviResoconto / ScriviResocontoX, placed beside the script window.
#pragma once

#include <script/library/resocontogiocate.h>

#include <QPointer>
#include <QString>

class FinestraFiglia;
class frmMultiTab;
class QWidget;

namespace TabellaPronostici {
class Tabella;
}

namespace Principale {

// The plays table window of the last run (empty when none was shown).
QPointer<frmMultiTab> &FinestraPronostici();

} // namespace Principale

namespace FinestraPronostici {

inline const QString kTitolo = QStringLiteral("Output Quillex - Tabella Pronostici");

// The run's plays table in a new window (one tab per kind of play), after the older windows
// of that caption are closed; nullptr when the run made no table. The first grid is titled
// for printing and exporting with the script's file (nomeFile); the window opens at its
// normal size 800 twips right of and below the script window, which is first brought back
// from maximised to its normal size at the area's top left corner.
frmMultiTab *mostra(const TabellaPronostici::Tabella &tabella, FinestraFiglia *script = nullptr,
                    const QString &nomeFile = QString());

// A report in a new window, 800 twips right of and below the calling window when given.
frmMultiTab *mostraResoconto(const ResocontoGiocate::Resoconto &resoconto, QWidget *chiamante);

} // namespace FinestraPronostici

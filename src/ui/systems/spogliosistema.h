// The historical check of a system as the user meets it: the options dialog (shown again
// after a refused range, unplayable series or Esc), the run behind the progress strip, the
// three-tab report and, for the Lotto on request, the chart of the cumulative balance.
#pragma once

#include <systems/spogliostorico.h>

class cl_sistema;
class QIcon;
class QWidget;
class frmGrafico;
class frmMultiTab;
class frmSpoglio;

namespace SpoglioSistema {

// The options a dialog holds after Ok.
[[nodiscard]] SpoglioStorico::Opzioni opzioni(const frmSpoglio &d);

// The report window of a completed run, hidden; the caller shows it.
[[nodiscard]] frmMultiTab *rapporto(const SpoglioStorico::Risultato &r, const cl_archivio &a, const cl_sistema &s,
                                    const QString &ruote, const QIcon &icona);
// The chart of the cumulative balance, hidden.
[[nodiscard]] frmGrafico *grafico(const SpoglioStorico::Risultato &r, const cl_sistema &s);

// The whole check; the report window shown (null when the user gave up).
frmMultiTab *doSpoglio(QWidget *padre, const cl_sistema &s, const QIcon &icona);

} // namespace SpoglioSistema

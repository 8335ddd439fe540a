// Rules of the core's window helpers that need no widget: file-dialog filters, the placement
// of common dialogs, the sort of grid rows by date, the clipboard preview text.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace RegoleFinestre {

// A filter of pairs "description|pattern|..." (":" and NUL also separate) as the file
// dialog's list: "File Html (*.htm)", one entry per pair; patterns separated by ";" inside a
// pair. A description that already shows its patterns in brackets is kept as it is.
[[nodiscard]] QStringList filtriDialogo(const QString &filtro);
// The n-th pair (1-based) as "description", "pattern"; empty when there is none.
[[nodiscard]] QStringList voceFiltro(const QString &filtro, int n);
// The folder of a chosen file, ending with "/" (the next dialog starts there).
[[nodiscard]] QString cartellaDi(const QString &file);

// Placement of a dialog (pixels): mode 1 centre of the work area, 2 centre of the owner,
// 3 owner's corner moved by the offset, 4 beside the pointer; kept inside the work area.
[[nodiscard]] QPoint posizioneDialogo(int modo, int scarto, const QRect &areaLavoro,
                                      const QRect &proprietario, const QSize &dialogo,
                                      const QPoint &puntatore);

// The order of rows by a "dd.mm.yyyy" column ("-" = no date): the row indices 0..n-1 as the
// exchange sort leaves them; newest first and undated last, or with oldestFirst the undated
// first and then oldest first.
[[nodiscard]] QList<int> ordinePerData(const QStringList &date, bool oldestFirst);

// The clipboard preview: at most 100 characters, a longer text cut there with "\r\n...".
[[nodiscard]] QString anteprimaAppunti(const QString &testo);

} // namespace RegoleFinestre

// Grid, list and form helpers shared by the windows: sizing and colouring grids, sorting
// rows by date, filling number lists, centring windows and closing windows in bulk.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class FlexGrid;
class QComboBox;
class QListWidget;
class QWidget;

namespace Principale {

// Sizes a grid: columns, rows (set one higher first so that the fixed rows always fit),
// fixed rows, rows, fixed columns; with centra every column centred (alignment 4).
void ImpostaGriglia(FlexGrid &g, bool centra, int righe, int colonne, int fisseRighe, int fisseColonne);
// Writes values into a row from a first column; cells beyond the grid are skipped.
void RiempiRigaGriglia(FlexGrid &g, int riga, int primaColonna, const QStringList &valori);
// Column widths in twips; zero or negative entries leave the column as it is.
void LarghezzeColonne(FlexGrid &g, const QList<double> &larghezze);
void LarghezzaTutteColonne(FlexGrid &g, int larghezza);
// Widens every column that is narrower than its longest text (of the first `righe` rows
// only, when given); returns the width of all the columns together, twips.
int AdattaColonneAlTesto(FlexGrid &g, int righe = -1);
// Alignment 3 (centre-top) on every column.
void CentraColonne(FlexGrid &g);
// Background colour of a row from a column on, of a column from a row on, of one cell.
void ColoraRiga(FlexGrid &g, int riga, std::uint32_t colore, int primaColonna);
void ColoraColonna(FlexGrid &g, int colonna, std::uint32_t colore, int primaRiga);
void ColoraCella(FlexGrid &g, int riga, int colonna, std::uint32_t colore, bool muoviRiga, bool muoviColonna);
// Sorts rows first..last by the "dd.mm.yyyy" date of a column ("-" = no date).
void OrdinaGrigliaPerData(FlexGrid &g, int colonnaData, int prima, int ultima, bool piuVecchieInizio);

// Lists: every item selected or not; numbers first..first+count-1, selecting an index.
void SelezionaTutti(bool selezionato, QListWidget &lista);
void RiempiListaNumeri(QComboBox &lista, int quanti, int primo, int indice);
void RiempiListaNumeri(QListWidget &lista, int quanti, int primo, int indice);

// Centres a window: in the main window's area, or on the screen.
void CentraForm(QWidget &finestra, bool inPrincipale);

// Closes every window but the main one and those that stay open through an archive change
// (magnifier, draws browser, clock, generator, updater, palettes, script editor, notes,
// news). Windows are told apart by objectName().
void ChiudiFinestre();
// Closes every window whose caption begins with the prefix (case-sensitive).
void ChiudiFinestrePerTitolo(const QString &prefisso);
// The names of the windows ChiudiFinestre leaves open.
[[nodiscard]] const QStringList &FinestreCheRestano();

} // namespace Principale

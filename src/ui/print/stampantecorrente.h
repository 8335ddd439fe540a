// The program's current printer and the dialogs that change it: page setup with the
// margins kept in the settings, printer choice, printer by name, and the placement of
// these dialogs.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace modApiCommonDialog {

// The current printer, created on first use: the installed default printer, or without
// any installed printer a PDF printer on A4 portrait paper.
[[nodiscard]] QPrinter &StampanteCorrente();
// True when the system has at least one installed printer.
[[nodiscard]] bool CiSonoStampanti();
// The name the program gives the PDF printer, always there.
[[nodiscard]] QString NomePdf();
// The printers the program offers: the installed ones, then the PDF printer.
[[nodiscard]] QStringList Stampanti();
// The name of a printer as the program lists it (the settings section of its font).
[[nodiscard]] QString NomeStampante(const QPrinter &stampante);

// Placement of the next page-setup, print-setup or font dialog: 1 centre of the work area,
// 2 centre of the owner, 3 owner's corner moved by the offset, 4 beside the mouse, 0 none.
void ImpostaCentratura(int modo, int offset);
// Moves a dialog as the placement asks.
void PosizionaDialogo(QWidget *dialogo, QWidget *owner);
// The same at the moment the dialog shows, at its final size (the dialogs call it before
// they run).
void PosizionaAllaComparsa(QWidget *dialogo, QWidget *owner);

// Makes the printer of that name current (first 30 characters, no case; NomePdf the PDF
// printer); false when the current printer already matches or no printer has that name.
bool ImpostaStampante(const QString &nome);

// The page-setup dialog on the current printer. Margins in millimetres come from and go to
// [Stampa] "BordoSx", "BordoUp", "BordoDx", "BordoDw"; the paper orientation stays with the
// printer. False when cancelled (nothing written).
bool ImpostaPagina(QWidget *owner);

// The print-setup dialog, started on the printer of that device name; on confirmation the
// chosen printer and its settings become current. False when cancelled.
bool ScegliStampante(QWidget *owner, const QString &nome);

} // namespace modApiCommonDialog

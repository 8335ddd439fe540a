// The HTML page of a result grid: title lines as a heading, the grid as a table that keeps
// its header cells, colours and merged cells, and a signature line.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class GridSnapshot;
class Progress;

namespace Principale {

// "RRGGBB" of a colour 0x00BBGGRR (bits above the 24 colour bits are ignored).
[[nodiscard]] QString ColoreHtml(std::uint32_t colore);

// Layout options read from [Generale] "FontHtml" and "BordoTabHtml".
struct OpzioniHtml
{
    bool otto = true; // 8-point layout, else 10-point
    int bordo = 1;    // table border 1 or 0
    // The signature: string 1630, the version and the language text "descr2"/"about".
    QString firma;
    QString versione;
    QString descrizione;
};
[[nodiscard]] OpzioniHtml LeggiOpzioniHtml();

// The page's lines (without line ends). Title and cell texts are escaped for HTML.
// The title is `titolo`, or the grid's Tag when empty. Progress advances once per row.
[[nodiscard]] QStringList PaginaHtml(const GridSnapshot &grid, const QString &titolo,
                                     const OpzioniHtml &opzioni, Progress *progresso = nullptr);

// The file name offered for a title: its first line with every "/" turned into "_".
[[nodiscard]] QString NomeFileHtml(const QString &titolo);

// Writes the page as ANSI text with CR LF line ends, through a temporary file and a rename;
// false with *errore when the file cannot be written (an earlier file stays as it was).
bool ScriviPaginaHtml(const GridSnapshot &grid, const QString &titolo, const QString &percorso,
                      Progress &progresso, QString *errore = nullptr);

} // namespace Principale

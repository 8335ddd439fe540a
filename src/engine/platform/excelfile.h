// The BIFF2 worksheet writer of the spreadsheet export, and the export of a grid with it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class GridSnapshot;
class Progress;

// One object per file. Records are little-endian: a 16-bit record number, a 16-bit length,
// then the record's bytes. Every member returns 0 on success or an error number, and
// errorDescription() says what went wrong. The records are kept until CloseFile, which
// saves them whole through the safe save, so a failed export (a full disk, say) leaves no
// half file and any earlier file of that name untouched; an object destroyed without
// CloseFile discards what it wrote.
class ExcelFile
{
public:
    // Error numbers (those of the original runtime for the same faults).
    enum Errore {
        Ok = 0,
        Overflow = 6,
        TipoNonCorrispondente = 13,
        FileNonAperto = 52,      // "bad file name or number": no file created yet
        DiscoPieno = 61,
        PermessoNegato = 70,
        ErroreAccesso = 75,
        PercorsoNonTrovato = 76,
    };
    enum TipoValore { Intero = 0, Numero = 1, Etichetta = 2 };

    ExcelFile();
    ~ExcelFile();
    ExcelFile(const ExcelFile &) = delete;
    ExcelFile &operator=(const ExcelFile &) = delete;

    // Starts the file (BOF). An existing file of that name is replaced at CloseFile.
    int CreateFile(const QString &FileName);
    // FONT record; fonts take the indices 0, 1, 2, 3 in declaration order.
    int SetFont(const QString &FontName, int FontHeight, int FontFormat);
    // COLWIDTH record; columns 1-based, width in characters.
    int SetColumnWidth(int FirstColumn, int LastColumn, int WidthValue);
    int SetHeader(const QString &HeaderText);
    int SetFooter(const QString &FooterText);
    // One cell at lrow, lcol (1-based). ValueType 0 INTEGER (16-bit), 1 NUMBER (8-byte
    // real), 2 LABEL (at most 255 ANSI bytes: a longer text is cut there).
    int WriteValue(int ValueType, int CellFontUsed, int Alignment, int HiddenLocked,
                   int lrow, int lcol, const QVariant &Value);
    // EOF record; the file replaces the target.
    int CloseFile();

    [[nodiscard]] QString errorDescription() const { return m_description; }
    [[nodiscard]] int lastError() const { return m_error; }

    // Failure injection for tests: the n-th write to the file (1-based) fails as a full disk.
    void simulaErroreScrittura(int n) { m_failAt = n; }

private:
    int fail(int code, const QString &description);
    int writeRecord(quint16 number, const QByteArray &body);

    QString m_path; // empty when no file is open
    QByteArray m_data;
    QString m_description;
    int m_error = Ok;
    int m_writes = 0;
    int m_failAt = 0;
};

namespace EsportaExcel {

// The page header the export writes.
inline constexpr const char *kIntestazione =
    "Cerulvane Il programma di statistiche sul gioco del Lotto";

// The value a body cell is written with: "'" + text when the text holds a "." and no "/"
// (so the spreadsheet keeps it as text), the text itself otherwise.
[[nodiscard]] QString valoreCella(const QString &text);

// Writes the grid as the table menu's spreadsheet export does: four fonts, columns 1..5
// 18 characters wide, page header and footer, the header row in bold (a merged heading once,
// in its first column, when row 0 merges), then every further row as right-aligned text
// cells. Progress advances every 30 rows and cannot stop the export. Returns 0 or the
// error number with *description.
int esportaGriglia(const GridSnapshot &grid, const QString &path, const QString &footer,
                   Progress &progress, QString *description = nullptr,
                   ExcelFile *writer = nullptr);

} // namespace EsportaExcel

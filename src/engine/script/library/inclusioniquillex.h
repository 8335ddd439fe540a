// The files that a run's Includi statements added to the engine: the code chunk each one was
// compiled into, and the error met while one was loading. With them an error of the run is
// told apart from an error of the script's own text, and names the included file.
#pragma once

#include <script/interpreter/scriptapi.h>

#include <QHash>
#include <QString>

#include <optional>

// Where a run's error lies.
struct LuogoErrore
{
    QString fileIncluso; // the included file the line counts in; empty for the script's text
    int riga = 0;        // the line given in the report
    int rigaSegnata = 0; // the script's line to mark, 0 for none
};

class InclusioniQuillex
{
public:
    // Before every run.
    void svuota();
    // The file named `file` was compiled into `chunk`.
    void aggiungi(int chunk, const QString &file);
    // Loading `file` failed with `errore`. The same error noted since `notatiPrima` came from
    // a file that the failing one included in its turn: it is kept, naming the innermost file.
    void caricamentoFallito(const QString &file, const Quillex::ScriptErrorInfo &errore, int notatiPrima);
    // How many loading failures were noted so far.
    [[nodiscard]] int fallimenti() const { return m_fallimenti; }

    // Where the run's error lies. chunkScript: the chunk of the script's own code;
    // rigaInclusione: the script's include line whose statement failed, 0 when none did.
    [[nodiscard]] LuogoErrore luogo(const Quillex::ScriptErrorInfo &errore, int chunkScript,
                                    int rigaInclusione) const;

private:
    struct Fallimento
    {
        QString file;                  // the file the line counts in
        Quillex::ScriptErrorInfo errore; // as it came up while the file was loading
        // True when `errore` is this failure on its way out: the same error, and none was
        // caught by On Error Resume Next since (this one included).
        [[nodiscard]] bool stessoErrore(const Quillex::ScriptErrorInfo &errore) const;
    };
    QHash<int, QString> m_file;
    std::optional<Fallimento> m_fallimento;
    int m_fallimenti = 0;
};

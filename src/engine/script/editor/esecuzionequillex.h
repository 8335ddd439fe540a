// What a script run writes and prepares around the engine: the include lines taken out of
// the source (their line breaks kept, so error lines still match), the run of the prepared
// source, the debug log's header and footer, and the error message of a run.
#pragma once

#include <script/library/inclusioniquillex.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace EsecuzioneQuillex {

struct Sorgente
{
    QString codice;         // the source with every include line emptied
    QStringList inclusioni; // the include statements, in order
    QList<int> righe;       // the 1-based line of each include statement in the source
};

// Splits the include statements from a source: a line whose first statement is "Includi"
// (any case) outside strings and comments.
[[nodiscard]] Sorgente separaInclusioni(const QString &sorgente);

// How a run of a prepared source ended: on error, engine.error() tells which one.
struct Esito
{
    bool ok = true;
    LuogoErrore luogo; // where the error lies; empty when the run went well
};

// Runs a prepared source on an engine that has the library added, whose include statements
// note their files in `inclusioni`: the include statements in order, then the code and its
// "main", each only while the steps before it went well.
[[nodiscard]] Esito esegui(Quillex::Engine &engine, const InclusioniQuillex &inclusioni, const Sorgente &s);

// True when the source holds "sub main" in any case.
[[nodiscard]] bool haMain(const QString &sorgente);

// The debug log's first six lines and its closing lines (CR LF ended).
[[nodiscard]] QString intestazioneDebug(const QString &nomeFile, const QDateTime &avvio);
[[nodiscard]] QString chiusuraDebug(const QDateTime &avvio, const QDateTime &termine);

// "Errore <n>:  <descrizione> ( riga <L> )"; for a line of an included file
// "Errore <n>:  <descrizione> nel file incluso "<file>" ( riga <L> )".
[[nodiscard]] QString messaggioErrore(int numero, const QString &descrizione, int riga,
                                      const QString &fileIncluso = QString());

} // namespace EsecuzioneQuillex

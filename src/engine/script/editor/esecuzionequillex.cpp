#include "esecuzionequillex.h"

#include <QRegularExpression>

namespace EsecuzioneQuillex {

namespace {

const QString stelle = QString(50, u'*');

QString ora(const QDateTime &t)
{
    return t.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
}

bool rigaInclusione(const QString &riga)
{
    static const QRegularExpression inclusione(
        QStringLiteral("^\\s*includi(?![A-Za-z0-9_])"), QRegularExpression::CaseInsensitiveOption);
    return inclusione.match(riga).hasMatch();
}

} // namespace

Sorgente separaInclusioni(const QString &sorgente)
{
    Sorgente s;
    QStringList righe = sorgente.split(u'\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        QString &riga = righe[i];
        const bool cr = riga.endsWith(u'\r');
        if (!rigaInclusione(riga))
            continue;
        s.inclusioni.append(cr ? riga.left(riga.size() - 1).trimmed() : riga.trimmed());
        s.righe.append(int(i) + 1);
        riga = cr ? QStringLiteral("\r") : QString();
    }
    s.codice = righe.join(u'\n');
    return s;
}

Esito esegui(Quillex::Engine &engine, const InclusioniQuillex &inclusioni, const Sorgente &s)
{
    bool ok = true;
    // An include statement that fails is marked on its line: the error's own line counts
    // within the one-line statement, or within the included file.
    int rigaInclusione = 0;
    for (qsizetype i = 0; ok && i < s.inclusioni.size(); ++i) {
        ok = engine.executeStatement(s.inclusioni[i]);
        if (!ok)
            rigaInclusione = s.righe.value(i);
    }
    // The script's own code is the next chunk the engine compiles: an error whose line counts
    // in another one (a Sub of an included file) marks no line of this script.
    const int chunkScript = engine.chunks() + 1;
    ok = ok && engine.addCode(s.codice) && engine.run(QStringLiteral("main"));
    if (ok)
        return {};
    return {false, inclusioni.luogo(engine.error(), chunkScript, rigaInclusione)};
}

bool haMain(const QString &sorgente)
{
    return sorgente.contains(QLatin1String("sub main"), Qt::CaseInsensitive);
}

QString intestazioneDebug(const QString &nomeFile, const QDateTime &avvio)
{
    return QStringLiteral("Informazioni di debug\r\nScript in esecuzione:\t") + nomeFile
        + QStringLiteral("\r\n") + stelle + QStringLiteral("\r\nAvvio esecuzione:\t\t") + ora(avvio)
        + QStringLiteral("\r\n") + stelle + QStringLiteral("\r\n\r\n");
}

QString chiusuraDebug(const QDateTime &avvio, const QDateTime &termine)
{
    const qint64 secondi = avvio.secsTo(termine) % 86400;
    const QString durata = QStringLiteral("%1:%2:%3")
                               .arg(secondi / 3600, 2, 10, QLatin1Char('0'))
                               .arg(secondi / 60 % 60, 2, 10, QLatin1Char('0'))
                               .arg(secondi % 60, 2, 10, QLatin1Char('0'));
    return stelle + QStringLiteral("\r\nTermine esecuzione:\t") + ora(termine)
        + QStringLiteral("\r\nDurata esecuzione:\t") + durata + QStringLiteral("\r\n") + stelle
        + QStringLiteral("\r\n\r\n\r\n");
}

QString messaggioErrore(int numero, const QString &descrizione, int riga, const QString &fileIncluso)
{
    const QString dove = fileIncluso.isEmpty() ? QString() : QStringLiteral(" nel file incluso \"%1\"").arg(fileIncluso);
    return QStringLiteral("Errore %1:  %2%3 ( riga %4 )")
        .arg(QString::number(numero), descrizione, dove, QString::number(riga));
}

} // namespace EsecuzioneQuillex

#include "filequillex.h"

#include <core/stringtable.h>
#include <platform/ansicodec.h>

#include <QFileInfo>

namespace FileQuillex {

namespace {

constexpr int spostamentoFisso = 3;

int spostamento(qsizetype posizione)
{
    return spostamentoFisso + static_cast<int>((posizione * 7) % 13);
}

std::optional<QString> sposta(const QString &testo, int segno)
{
    QByteArray b = Ansi::encode(testo);
    for (qsizetype i = 0; i < b.size(); ++i) {
        const int c = static_cast<unsigned char>(b[i]) + segno * spostamento(i + 1);
        if (c < 0 || c > 255)
            return std::nullopt;
        b[i] = static_cast<char>(c);
    }
    return Ansi::decode(b);
}

bool finisceCon(const QString &s, const char *coda, Qt::CaseSensitivity cs)
{
    return s.endsWith(QLatin1String(coda), cs);
}

} // namespace

Tipo tipo(const QString &percorso)
{
    if (finisceCon(percorso, "qxk", Qt::CaseInsensitive))
        return Tipo::Criptato;
    if (finisceCon(percorso, "cvs", Qt::CaseInsensitive))
        return Tipo::Vecchio;
    return Tipo::Piano;
}

bool avvisoVecchio(const QString &percorso)
{
    return finisceCon(percorso, "Cvs", Qt::CaseSensitive);
}

QString testoNuovo()
{
    return QStringLiteral("\r\nSub main()\r\n\r\n\r\n\r\nEnd Sub\r\n");
}

QString avvisoCriptato()
{
    return StringTable::testo(7155).value_or(QStringLiteral(
        "Il file è criptato: il contenuto non viene visualizzato. "
        "Per eseguire lo script premere l'apposito tasto."));
}

QByteArray bytesPiano(const QString &testo)
{
    return Ansi::encode(testo + QStringLiteral("\r\n"));
}

QString leggiPiano(const QByteArray &bytes)
{
    return Ansi::decode(bytes);
}

std::optional<QString> cripta(const QString &testo)
{
    return sposta(testo, 1);
}

std::optional<QString> decripta(const QString &testo)
{
    return sposta(testo, -1);
}

std::optional<QByteArray> bytesCriptato(const QString &testo)
{
    const std::optional<QString> c = cripta(testo);
    if (!c)
        return std::nullopt;
    return '"' + Ansi::encode(*c) + "\"\r\n";
}

std::optional<QString> leggiCriptato(const QByteArray &bytes)
{
    QByteArrayView v(bytes);
    if (v.endsWith("\r\n"))
        v.chop(2);
    const qsizetype primo = v.indexOf('"');
    const qsizetype ultimo = v.lastIndexOf('"');
    if (primo < 0 || ultimo <= primo)
        return std::nullopt;
    return decripta(Ansi::decode(v.sliced(primo + 1, ultimo - primo - 1)));
}

QString nomeDaSalvare(const QString &nomeFile)
{
    if (nomeFile.size() > 3 && tipo(nomeFile) == Tipo::Vecchio)
        return nomeFile.left(nomeFile.size() - 4) + QStringLiteral(".qx");
    return nomeFile;
}

QString nomeProposto(const QString &nomeFile)
{
    if (nomeFile.isEmpty())
        return QStringLiteral("script");
    const QFileInfo f(nomeFile);
    const QString nome = f.fileName();
    const qsizetype punto = nome.lastIndexOf(u'.');
    const QString base = punto < 0 ? nome : nome.left(punto);
    const QString cartella = nomeFile.left(nomeFile.size() - nome.size());
    return cartella + base;
}

QString versoFile(const QString &testoEditor)
{
    QString t = testoEditor;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

QString versoEditor(const QString &testoFile)
{
    QString t = testoFile;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

} // namespace FileQuillex

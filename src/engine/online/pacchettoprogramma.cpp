#include "pacchettoprogramma.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace PacchettoProgramma {

QByteArray impronta(const QByteArray &testoChecksum)
{
    const QByteArray parola = testoChecksum.trimmed().split(' ').value(0).split('\t').value(0).toLower();
    if (parola.size() != 64)
        return {};
    for (char c : parola) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return {};
    }
    return parola;
}

bool verifica(const QString &file, const QByteArray &testoChecksum, QString *errore)
{
    auto rifiuta = [errore](const QString &t) {
        if (errore)
            *errore = t;
        return false;
    };
    const QByteArray attesa = impronta(testoChecksum);
    if (attesa.isEmpty())
        return rifiuta(QStringLiteral("Il file di controllo del pacchetto non è valido."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return rifiuta(QStringLiteral("Impossibile leggere il pacchetto scaricato."));
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return rifiuta(QStringLiteral("Impossibile leggere il pacchetto scaricato."));
    if (h.result().toHex() != attesa)
        return rifiuta(QStringLiteral("Il pacchetto scaricato non corrisponde al suo codice di controllo: "
                                      "è danneggiato o incompleto."));
    return true;
}

QStringList residui(const QString &cartella)
{
    return QDir(cartella).entryList({QLatin1String(kPrefisso) + QLatin1Char('*')}, QDir::Files, QDir::Name);
}

} // namespace PacchettoProgramma

#include "indirizziweb.h"

#include <core/impostazioni.h>

#include <QFileInfo>
#include <QUrl>

namespace IndirizziWeb {
namespace {

QString conBarra(QString s)
{
    s = s.trimmed();
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

} // namespace

QString sitoAiuto()
{
    return conBarra(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoAiuto"),
                                         QStringLiteral("https://www.cerulvane.it/")));
}

QString paginaAiuto(const QString &pagina)
{
    QString p = pagina.trimmed();
    while (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    return sitoAiuto() + QLatin1String("knowledge-base/") + p;
}

QString sitoProdotto()
{
    return Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoSito"),
                                QStringLiteral("https://www.cerulvane.it/"))
        .trimmed();
}

Destinazione classifica(const QString &destinazione)
{
    const QString d = destinazione.trimmed();
    if (d.isEmpty())
        return Destinazione::Rifiutata;
    const QUrl url(d, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if ((schema == QLatin1String("http") || schema == QLatin1String("https")) && url.isValid()
        && !url.host().isEmpty())
        return Destinazione::Web;
    QString percorso = d;
    if (schema == QLatin1String("file")) {
        if (!url.isValid())
            return Destinazione::Rifiutata;
        percorso = url.toLocalFile();
    } else if (!schema.isEmpty() && schema.size() > 1) {
        return Destinazione::Rifiutata;
    }
    return QFileInfo::exists(percorso) ? Destinazione::File : Destinazione::Rifiutata;
}

} // namespace IndirizziWeb

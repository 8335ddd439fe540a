#include "documenti.h"

#include <shell/indirizziweb.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QUrl>

namespace Principale {
namespace {

Apertura &apertura()
{
    static Apertura a = nullptr;
    return a;
}

bool apri(const QUrl &url)
{
    if (apertura())
        return apertura()(url.toString());
    return QDesktopServices::openUrl(url);
}

} // namespace

void ImpostaApertura(Apertura a) { apertura() = a; }

bool ApriDocumento(const QString &destinazione)
{
    switch (IndirizziWeb::classifica(destinazione)) {
    case IndirizziWeb::Destinazione::Web:
        return apri(QUrl(destinazione.trimmed()));
    case IndirizziWeb::Destinazione::File: {
        const QUrl u(destinazione.trimmed());
        const QString percorso = u.scheme() == QLatin1String("file") ? u.toLocalFile() : destinazione.trimmed();
        return apri(QUrl::fromLocalFile(QFileInfo(percorso).absoluteFilePath()));
    }
    case IndirizziWeb::Destinazione::Rifiutata:
        break;
    }
    return false;
}

bool ApriPaginaAiuto(const QString &pagina)
{
    return ApriDocumento(IndirizziWeb::paginaAiuto(pagina));
}

bool InternetConnesso()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation *n = QNetworkInformation::instance();
    if (!n)
        return true; // no way to know: let the request decide
    return n->reachability() == QNetworkInformation::Reachability::Online
        || n->reachability() == QNetworkInformation::Reachability::Unknown;
}

void MostraPaginaWeb(const QString &indirizzo)
{
    if (InternetConnesso())
        ApriDocumento(indirizzo);
}

} // namespace Principale

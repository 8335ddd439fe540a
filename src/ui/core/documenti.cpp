#include "documenti.h"

#include <core/avvisi.h>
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
    const QString indirizzo = IndirizziWeb::paginaAiuto(pagina);
    if (ApriDocumento(indirizzo))
        return true;
    // Without a browser the Help button would do nothing at all.
    Avvisi::mostra(QStringLiteral("Guida"),
                   QStringLiteral("Impossibile aprire la pagina della guida: nessun programma per le "
                                  "pagine web è disponibile.\r\nIndirizzo della pagina: %1")
                       .arg(indirizzo),
                   Avvisi::Icona::Avvertenza);
    return false;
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
    // Only an http(s) address: the links of a downloaded page never open a local file or
    // folder (a downloaded program among them).
    if (IndirizziWeb::classifica(indirizzo) == IndirizziWeb::Destinazione::Web && InternetConnesso())
        ApriDocumento(indirizzo);
}

} // namespace Principale

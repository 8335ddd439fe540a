#include "richiesteaggiornamento.h"

#include <core/impostazioni.h>
#include <core/nomi.h>
#include <platform/inifile.h>
#include <platform/vbnumerics.h>

#include <QUrlQuery>

#include <algorithm>
#include <optional>

namespace RichiesteAggiornamento {
namespace {

QUrl richiesta(const QString &base, const char *percorso, const QList<std::pair<QString, QString>> &campi)
{
    QUrl url(base + QLatin1String(percorso));
    QUrlQuery q;
    for (const auto &[chiave, valore] : campi)
        q.addQueryItem(chiave, valore);
    url.setQuery(q);
    return url;
}

bool schemaWeb(const QUrl &u)
{
    const QString s = u.scheme().toLower();
    return s == QLatin1String("http") || s == QLatin1String("https");
}

} // namespace

QString indirizzoImpostato()
{
    const std::optional<QString> campo = IniFile::read(Principale::FileIni(), QString::fromLatin1(kSezione),
                                                       QString::fromLatin1(kChiave), Principale::kLunghezzaValoreIni);
    if (campo)
        return campo->trimmed();
    return Principale::LeggiIni(QLatin1String(kSezioneVecchia), QLatin1String(kChiaveVecchia), QString()).trimmed();
}

QString indirizzoBase()
{
    QString s = indirizzoImpostato();
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

bool serverImpostato()
{
    return !indirizzoBase().isEmpty();
}

QString codiceGioco(int gioco)
{
    if (std::find(kGiochi.begin(), kGiochi.end(), gioco) == kGiochi.end())
        return {};
    return Principale::SiglaGioco(gioco).toLower();
}

int giocoDaCodice(const QString &codice)
{
    for (int g : kGiochi) {
        if (codice == codiceGioco(g))
            return g;
    }
    return -1;
}

QUrl controlloProgramma(const QString &base, int major, int minor, int revision)
{
    return richiesta(base, kControlloProgramma,
                     {{QStringLiteral("major"), QString::number(major)},
                      {QStringLiteral("minor"), QString::number(minor)},
                      {QStringLiteral("revision"), QString::number(revision)}});
}

QUrl revisioni(const QString &base, const QString &versione)
{
    return richiesta(base, kRevisioni, {{QStringLiteral("versione"), versione}});
}

QUrl zipArchivio(const QString &base, int gioco, const QString &versione)
{
    return richiesta(base, kZipArchivio,
                     {{QStringLiteral("gioco"), codiceGioco(gioco)}, {QStringLiteral("versione"), versione}});
}

QUrl estrazioni(const QString &base, double ultimaData, int gioco, const QString &versione)
{
    return richiesta(base, kEstrazioni,
                     {{QStringLiteral("fromdate"), Vb::toDate(ultimaData).toString(QLatin1String(kFormatoDataRichiesta))},
                      {QStringLiteral("gioco"), codiceGioco(gioco)},
                      {QStringLiteral("versione"), versione}});
}

bool paginaErrore(const QString &risposta)
{
    return risposta.contains(QLatin1String("404 Not Found"));
}

bool sulServer(const QUrl &indirizzo, const QString &base)
{
    const QUrl b(base);
    if (!indirizzo.isValid() || !schemaWeb(indirizzo) || !schemaWeb(b) || indirizzo.host().isEmpty())
        return false;
    if (!indirizzo.userInfo().isEmpty())
        return false;
    return indirizzo.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && indirizzo.port(indirizzo.scheme().toLower() == QLatin1String("https") ? 443 : 80)
               == b.port(b.scheme().toLower() == QLatin1String("https") ? 443 : 80);
}

bool nomeSemplice(const QString &nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") || nome.size() > 255)
        return false;
    return std::none_of(nome.begin(), nome.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32
            || c.unicode() == 127;
    });
}

} // namespace RichiesteAggiornamento

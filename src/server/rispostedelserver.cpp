#include "rispostedelserver.h"

#include "archiviserver.h"

#include <online/richiesteaggiornamento.h>
#include <platform/inifile.h>
#include <platform/vbnumerics.h>

#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QVersionNumber>

namespace RisposteDelServer {
namespace {

QString lotto(const FormatoArchivi::DatiArchivio &d, const QDate &dal)
{
    QStringList voci;
    int contate = 0;
    for (int e = 1; e <= d.estrazioni() && contate < kMassimoLotto; ++e) {
        const QDate g = Vb::toDate(d.date[std::size_t(e)]);
        if (g <= dal)
            continue;
        voci << QString::number(g.day()) << QString::number(g.month()) << QString::number(g.year());
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                voci << QString::number(d.estratti.at(e, w, p));
        ++contate;
    }
    if (voci.isEmpty())
        return QStringLiteral("0.");
    return QStringLiteral("0.") + voci.join(QLatin1Char(',')) + QLatin1Char(',');
}

QString riga(int gioco, const FormatoArchivi::DatiArchivio &d, int e)
{
    const QDateTime quando = Vb::toDateTime(d.date[std::size_t(e)]);
    QStringList c{QString::number(e), quando.date().toString(QLatin1String(RichiesteAggiornamento::kFormatoDataRiga))};
    if (gioco == 6)
        c << quando.time().toString(QLatin1String(RichiesteAggiornamento::kFormatoOraRiga));
    for (int p = 1; p <= d.estratti.ultimaPosizione(); ++p)
        c << QString::number(d.estratti.at(e, p));
    if (gioco == 1) {
        // The texts carry no prizes: winners, prizes, SuperStar winners and prizes, pools.
        for (int i = 0; i < 27; ++i)
            c << QStringLiteral("0");
    }
    return c.join(QLatin1Char(','));
}

} // namespace

QString revisioni(const ArchiviServer &archivi)
{
    QStringList r;
    for (int g : RichiesteAggiornamento::kGiochi)
        r << QString::number(archivi.revisione(g));
    return r.join(QLatin1Char(','));
}

QString estrazioni(const ArchiviServer &archivi, int gioco, const QDate &dal)
{
    if (!archivi.presente(gioco))
        return QStringLiteral("0.");
    const FormatoArchivi::DatiArchivio &d = archivi.dati(gioco);
    if (gioco == 0)
        return lotto(d, dal);
    QStringList righe;
    for (int e = 1; e <= d.estrazioni(); ++e) {
        if (Vb::toDate(d.date[std::size_t(e)]) >= dal)
            righe << riga(gioco, d, e);
    }
    if (righe.isEmpty())
        return QStringLiteral("0.");
    return QStringLiteral("0.") + righe.join(QLatin1String("<br />"));
}

Pubblicazione leggiPubblicazione(const QString &cartella)
{
    const QString ini = QDir(cartella).filePath(QStringLiteral("pubblica.ini"));
    auto voce = [&](const char *chiave) {
        return IniFile::read(ini, u"Programma", QString::fromLatin1(chiave), 254).value_or(QString()).trimmed();
    };
    return {voce("versione"), voce("file"), voce("note"), voce("notizie")};
}

QString controlloProgramma(const Pubblicazione &p, const QString &base, int major, int minor, int revision)
{
    const QVersionNumber offerta = QVersionNumber::fromString(p.versione);
    const bool nuova = !p.versione.isEmpty() && !p.file.isEmpty()
        && QVersionNumber::compare(offerta, QVersionNumber(major, minor, revision)) > 0;
    const QString cartella = base + QLatin1String(kCartellaPubblica) + QLatin1Char('/');
    return QStringList{nuova ? p.versione : QString(), QLatin1String(kCartellaPubblica), nuova ? p.file : QString(),
                       nuova && !p.note.isEmpty() ? cartella + p.note : QString(),
                       p.notizie.isEmpty() ? QString() : cartella + p.notizie}
        .join(QLatin1Char('#'));
}

} // namespace RisposteDelServer

#include "rispostedelserver.h"

#include "archiviserver.h"

#include <online/richiesteaggiornamento.h>
#include <platform/inifile.h>
#include <platform/vbnumerics.h>

#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QVersionNumber>

#include <algorithm>
#include <cmath>

namespace RisposteDelServer {
namespace {

// The first draw dated on the day or after it (the dates are oldest first).
int primaDal(const FormatoArchivi::DatiArchivio &d, const QDate &dal)
{
    const double giorno = Vb::fromDate(dal);
    const auto inizio = d.date.begin() + 1;
    return int(std::lower_bound(inizio, inizio + d.estrazioni(), giorno,
                                [](double data, double g) { return std::floor(data) < g; })
               - d.date.begin());
}

// "<br />FINE,n", or "<br />SEGUE,n" when draws are left after the reply's last.
QString fine(int n, bool segue)
{
    return QLatin1String(RichiesteAggiornamento::kSeparatoreRighe)
        + QLatin1String(segue ? RichiesteAggiornamento::kSegue : RichiesteAggiornamento::kFine) + QLatin1Char(',')
        + QString::number(n);
}

QString lotto(const FormatoArchivi::DatiArchivio &d, const QDate &dal)
{
    QStringList voci;
    int contate = 0;
    int e = primaDal(d, dal.addDays(1));
    for (; e <= d.estrazioni() && contate < kMassimoLotto; ++e) {
        const QDate g = Vb::toDate(d.date[std::size_t(e)]);
        voci << QString::number(g.day()) << QString::number(g.month()) << QString::number(g.year());
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                voci << QString::number(d.estratti.at(e, w, p));
        ++contate;
    }
    const QString testo = voci.isEmpty() ? QString() : voci.join(QLatin1Char(',')) + QLatin1Char(',');
    return QStringLiteral("0.") + testo + fine(contate, e <= d.estrazioni());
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
        return QStringLiteral("0.") + fine(0, false);
    const FormatoArchivi::DatiArchivio &d = archivi.dati(gioco);
    if (gioco == 0)
        return lotto(d, dal);
    QStringList righe;
    int e = primaDal(d, dal);
    for (; e <= d.estrazioni() && righe.size() < kMassimoRighe; ++e)
        righe << riga(gioco, d, e);
    return QStringLiteral("0.") + righe.join(QLatin1String(RichiesteAggiornamento::kSeparatoreRighe))
        + fine(int(righe.size()), e <= d.estrazioni());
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

#include "archivireali.h"

#include "support/testpaths.h"

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <archives/formatoarchivi.h>
#include <platform/safefile.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>
#include <shell/avvioshell.h>

#include <QDate>
#include <QTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <array>
#include <map>

namespace ArchiviReali {
namespace {

QStringList righe(const QString &nome)
{
    QStringList out;
    QFile f(TestPaths::sharedDataFile(nome));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    while (!in.atEnd())
        out << in.readLine();
    return out;
}

int ruota(const QString &sigla)
{
    static const QStringList s{QStringLiteral("BA"), QStringLiteral("CA"), QStringLiteral("FI"),
                               QStringLiteral("GE"), QStringLiteral("MI"), QStringLiteral("NA"),
                               QStringLiteral("PA"), QStringLiteral("RM"), QStringLiteral("TO"),
                               QStringLiteral("VE"), QStringLiteral("RN")};
    return int(s.indexOf(sigla)) + 1;
}

void caricaLotto(cl_archivio &a)
{
    // One update text per 500 draws: "d,m,yyyy," then 55 numbers and their commas.
    QString testo;
    int dentro = 0;
    QDate corrente;
    std::array<int, 56> numeri{};
    auto chiudi = [&] {
        if (!corrente.isValid())
            return;
        testo += QStringLiteral("%1,%2,%3,").arg(corrente.day()).arg(corrente.month()).arg(corrente.year());
        for (int i = 1; i <= 55; ++i)
            testo += QString::number(numeri[std::size_t(i)]) + QLatin1Char(',');
        numeri.fill(0);
        if (++dentro == 500) {
            a.aggiornaArchivio(testo);
            testo.clear();
            dentro = 0;
        }
    };
    for (const QString &r : righe(QStringLiteral("lotto-storico.txt"))) {
        const QStringList c = r.split(QLatin1Char('\t'));
        if (c.size() < 7)
            continue;
        const QDate d = QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd"));
        if (d != corrente) {
            chiudi();
            corrente = d;
        }
        const int w = ruota(c[1]);
        for (int p = 1; p <= 5 && w > 0; ++p)
            numeri[std::size_t((w - 1) * 5 + p)] = c[1 + p].toInt();
    }
    chiudi();
    if (!testo.isEmpty())
        a.aggiornaArchivio(testo);
}

void caricaSemplice(cl_archivio &a, const QString &file, int posizioni, bool ora = false,
                    int massimo = 30000)
{
    QStringList r = righe(file);
    if (r.size() > massimo)
        r = r.mid(r.size() - massimo);
    const int n = int(r.size());
    const int primo = ora ? 2 : 1;
    Archivi::Matrice2<std::uint8_t> estratti(1, posizioni, 1, n);
    std::vector<double> date(std::size_t(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const QStringList c = r[i - 1].split(QLatin1Char('\t'));
        double d = Vb::fromDate(QDate::fromString(c.value(0), QStringLiteral("yyyy/MM/dd")));
        if (ora)
            d += QTime::fromString(c.value(1), QStringLiteral("hh:mm")).msecsSinceStartOfDay() / 86400000.0;
        date[std::size_t(i)] = d;
        for (int p = 1; p <= posizioni; ++p)
            estratti.set(p, i, std::uint8_t(c.value(primo + p - 1).toInt()));
    }
    a.addEstrazioniSil(n, estratti, date, a.NumeroEstrazioni);
}

void caricaSuperEnalotto(cl_archivio &a)
{
    const QStringList r = righe(QStringLiteral("superenalotto.txt"));
    const int n = int(r.size());
    Archivi::Matrice2<std::uint8_t> numeri(1, 8, 1, n);
    std::vector<double> date(std::size_t(n) + 1, 0.0);
    Archivi::Matrice2<std::int32_t> nv(0, 5, 1, n), nvss(0, 5, 1, n);
    Archivi::Matrice2<Vb::Currency> vi(0, 5, 1, n), viss(0, 5, 1, n);
    std::vector<Vb::Currency> ripj(std::size_t(n) + 1, 0), montepc(std::size_t(n) + 1, 0),
        monteulter(std::size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const QStringList c = r[i - 1].split(QLatin1Char('\t'));
        date[std::size_t(i)] = Vb::fromDate(QDate::fromString(c.value(0), QStringLiteral("yyyy/MM/dd")));
        for (int p = 1; p <= 8; ++p)
            numeri.set(p, i, std::uint8_t(c.value(p).trimmed().toInt()));
    }
    a.addEstrazioniSil(n, numeri, date, nv, vi, nvss, viss, ripj, montepc, monteulter);
}

} // namespace

bool prepara()
{
    if (TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")).isEmpty())
        return false;
    const QString cartella = Principale::CartellaDati();
    QDir().mkpath(cartella + QLatin1String("Archivi"));
    for (int g = 0; g < 8; ++g) {
        const QString f = AvvioShell::fileArchivio(cartella, g);
        if (f.isEmpty())
            continue;
        FormatoArchivi::DatiArchivio vuoto;
        vuoto.estratti = FormatoArchivi::matriceVuota(g, 0);
        SafeFile::save(f, FormatoArchivi::codifica(g, vuoto));
    }
    AvvioArchivi::CreaArchivi();
    caricaLotto(*Principale::ArchivioGioco(0));
    caricaSuperEnalotto(*Principale::ArchivioGioco(1));
    caricaSemplice(*Principale::ArchivioGioco(3), QStringLiteral("sivincetutto.txt"), 6);
    caricaSemplice(*Principale::ArchivioGioco(4), QStringLiteral("vincicasa.txt"), 5);
    caricaSemplice(*Principale::ArchivioGioco(5), QStringLiteral("eurojackpot.txt"), 7);
    caricaSemplice(*Principale::ArchivioGioco(6), QStringLiteral("winforlife.txt"), 11, true);
    caricaSemplice(*Principale::ArchivioGioco(7), QStringLiteral("millionday.txt"), 5, true);
    // Read everything back as the start-up does.
    AvvioArchivi::CreaArchivi();
    for (int g = 0; g < 8; ++g) {
        if (cl_archivio *a = Principale::ArchivioGioco(g); a && a->NumeroEstrazioni > 0) {
            a->iniric = std::max(1, a->NumeroEstrazioni - 999);
            a->finric = a->NumeroEstrazioni;
        }
    }
    return Principale::ArchivioGioco(0) && Principale::ArchivioGioco(0)->NumeroEstrazioni > 0;
}

void rilascia() { AvvioArchivi::RilasciaArchivi(); }

} // namespace ArchiviReali

// Archive files that hold what no draw of their game can hold (a number outside its range or
// twice, a date that is no date) are refused like a short file; a refused file is copied
// aside, never over an earlier copy, before anything is written in its place. The real
// archives of every game are not refused.
#include "riferimento.h"

#include <archives/cl_00_archivioita.h>
#include <archives/formatoarchivi.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include "support/archiviprova.h"
#include "support/lottostorico.h"
#include "support/testpaths.h"
#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTime>

#include <cmath>
#include <functional>
#include <limits>

using namespace Riferimento;
using FormatoArchivi::DatiArchivio;

namespace archividanneggiati_test {

using ArchiviProva::archivio;
using ArchiviProva::fresco;
using ArchiviProva::kFile;
using ArchiviProva::kGiochi;

QString percorso(const TempDataFolder &c, int g) { return c.file(QStringLiteral("Archivi/") + QLatin1String(kFile[g])); }

QByteArray byte(const QString &p)
{
    QByteArray b;
    SafeFile::load(p, &b);
    return b;
}

// One change of draw 3 of a valid six-draw archive, and whether the game allows it.
struct Caso
{
    int gioco;
    const char *cosa;
    std::function<void(DatiArchivio &)> cambia;
    bool valido;
};

void metti(DatiArchivio &d, int p, int v) { d.estratti.set(3, p, std::uint8_t(v)); }
void mettiLotto(DatiArchivio &d, int w, int p, int v) { d.estratti.set(3, w, p, std::uint8_t(v)); }

const std::vector<Caso> &casi()
{
    static const std::vector<Caso> c = {
        {0, "91 on Bari", [](DatiArchivio &d) { mettiLotto(d, 1, 2, 91); }, false},
        {0, "255 on the Nazionale", [](DatiArchivio &d) { mettiLotto(d, 11, 5, 255); }, false},
        {0, "a single 0 on Roma", [](DatiArchivio &d) { mettiLotto(d, 8, 3, 0); }, false},
        {0, "twice the same on Napoli",
         [](DatiArchivio &d) { mettiLotto(d, 6, 4, d.estratti.at(3, 6, 1)); }, false},
        {0, "a wheel not drawn",
         [](DatiArchivio &d) { for (int p = 1; p <= 5; ++p) mettiLotto(d, 9, p, 0); }, true},
        {1, "91 among the six", [](DatiArchivio &d) { metti(d, 4, 91); }, false},
        {1, "0 among the six", [](DatiArchivio &d) { metti(d, 1, 0); }, false},
        {1, "the Jolly equal to one of the six", [](DatiArchivio &d) { metti(d, 7, d.estratti.at(3, 2)); }, false},
        {1, "the SuperStar equal to one of the six", [](DatiArchivio &d) { metti(d, 8, d.estratti.at(3, 2)); }, true},
        {1, "no SuperStar yet", [](DatiArchivio &d) { metti(d, 8, 0); }, true},
        {1, "a SuperStar of 91", [](DatiArchivio &d) { metti(d, 8, 91); }, false},
        {3, "91", [](DatiArchivio &d) { metti(d, 6, 91); }, false},
        {3, "twice the same", [](DatiArchivio &d) { metti(d, 6, d.estratti.at(3, 1)); }, false},
        {4, "41", [](DatiArchivio &d) { metti(d, 2, 41); }, false},
        {4, "40", [](DatiArchivio &d) { metti(d, 2, 40); }, true},
        {5, "51 among the five", [](DatiArchivio &d) { metti(d, 5, 51); }, false},
        {5, "a Euro number of 13", [](DatiArchivio &d) { metti(d, 7, 13); }, false},
        {5, "a Euro number of 12", [](DatiArchivio &d) { metti(d, 7, 12); metti(d, 6, 1); }, true},
        {5, "two equal Euro numbers", [](DatiArchivio &d) { metti(d, 7, d.estratti.at(3, 6)); }, false},
        {5, "a Euro number equal to one of the five", [](DatiArchivio &d) { metti(d, 6, d.estratti.at(3, 1)); }, true},
        {6, "21 among the ten", [](DatiArchivio &d) { metti(d, 10, 21); }, false},
        {6, "twice the same among the ten", [](DatiArchivio &d) { metti(d, 10, d.estratti.at(3, 9)); }, false},
        {6, "the Numerone equal to one of the ten", [](DatiArchivio &d) { metti(d, 11, d.estratti.at(3, 4)); }, true},
        {6, "a Numerone of 0", [](DatiArchivio &d) { metti(d, 11, 0); }, false},
        {6, "a Numerone of 21", [](DatiArchivio &d) { metti(d, 11, 21); }, false},
        {6, "any day ordinal (the reader rebuilds it)", [](DatiArchivio &d) { metti(d, 0, 200); }, true},
        {7, "56", [](DatiArchivio &d) { metti(d, 3, 56); }, false},
        {7, "55", [](DatiArchivio &d) { metti(d, 3, 55); }, true},
    };
    return c;
}

TEST(ArchivioDanneggiato, NumbersOutsideTheGameRulesAreRefusedAsAShortFileIs)
{
    TempDataFolder c;
    for (const Caso &k : casi()) {
        DatiArchivio d = archivio(k.gioco, 6);
        k.cambia(d);
        ASSERT_TRUE(SafeFile::save(percorso(c, k.gioco), FormatoArchivi::codifica(k.gioco, d)));
        Messaggi m;
        auto a = fresco(k.gioco);
        EXPECT_EQ(a->NumeroEstrazioni, k.valido ? 6 : 0) << k.gioco << ": " << k.cosa;
        EXPECT_EQ(m.quanti(), k.valido ? 0 : 1) << k.gioco << ": " << k.cosa;
        if (!k.valido) {
            // The archive's own message, as for a short file.
            EXPECT_TRUE(m.testi().value(0).contains(Principale::NomeGioco(k.gioco))) << k.cosa;
        }
    }
}

TEST(ArchivioDanneggiato, DatesThatAreNoDatesAreRefused)
{
    TempDataFolder c;
    const double cattive[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 2958466.0 /* 1 January 10000 */, 1e300,
                              -1e300, 0.0};
    for (int g : kGiochi) {
        for (double x : cattive) {
            DatiArchivio d = archivio(g, 6);
            d.date[4] = x;
            ASSERT_TRUE(SafeFile::save(percorso(c, g), FormatoArchivi::codifica(g, d)));
            Messaggi m;
            auto a = fresco(g);
            EXPECT_EQ(a->NumeroEstrazioni, 0) << g << " " << x;
            EXPECT_EQ(m.quanti(), 1) << g << " " << x;
        }
    }
}

TEST(ArchivioDanneggiato, ARefusedFileIsCopiedAsideBeforeAnyWriteAndNoCopyIsReplaced)
{
    TempDataFolder c;
    for (int g : kGiochi) {
        const QString p = percorso(c, g);
        const QByteArray buono = FormatoArchivi::codifica(g, archivio(g, 6));
        const QByteArray corto = buono.left(buono.size() - 1);
        ASSERT_TRUE(SafeFile::save(p, corto));
        Messaggi m;
        auto a = fresco(g);
        ASSERT_EQ(m.quanti(), 1) << g;
        const QString copia = p + QStringLiteral(".danneggiato");
        EXPECT_TRUE(m.testi().value(0).contains(QDir::toNativeSeparators(copia))) << m.testi().value(0).toStdString();
        EXPECT_EQ(byte(copia), corto) << g;
        // The next two saves write the file, then its backup: the damaged draws stay in the copy.
        ASSERT_TRUE(a->ScriviArchivio()) << g;
        ASSERT_TRUE(a->ScriviArchivio()) << g;
        EXPECT_EQ(byte(copia), corto) << g;

        // Damaged again: a second copy, the first one untouched.
        const QByteArray rotto = g == 0 ? FormatoArchivi::codifica(0, [] {
            DatiArchivio d = archivio(0, 6);
            d.estratti.set(2, 3, 3, 91);
            return d;
        }())
                                        : corto.left(corto.size() - 1);
        ASSERT_TRUE(SafeFile::save(p, rotto));
        m.pulisci();
        EXPECT_FALSE(a->LeggiArchivio()) << g;
        EXPECT_TRUE(m.testi().value(0).contains(QDir::toNativeSeparators(copia + QLatin1Char('2')))) << g;
        EXPECT_EQ(byte(copia + QLatin1Char('2')), rotto) << g;
        EXPECT_EQ(byte(copia), corto) << g;
    }
}

TEST(ArchivioDanneggiato, TheBackupOfTheLastGoodFileOutlivesTheWritesAfterARefusedOne)
{
    TempDataFolder c;
    for (int g : kGiochi) {
        const QString p = percorso(c, g);
        const QString salvata = QFileInfo(p).dir().filePath(QStringLiteral("Backup_") + QLatin1String(kFile[g]));
        const QByteArray buono = FormatoArchivi::codifica(g, archivio(g, 6));
        const QByteArray corto = buono.left(buono.size() - 1);
        ASSERT_TRUE(SafeFile::save(salvata, buono));
        ASSERT_TRUE(SafeFile::save(p, corto));
        Messaggi m;
        auto a = fresco(g);
        ASSERT_EQ(a->NumeroEstrazioni, 0) << g;
        // The archive started empty is saved and written twice: the damaged file is in its
        // copy, the backup keeps the last good draws.
        a->salvaBackUp();
        EXPECT_EQ(byte(salvata), buono) << g;
        ASSERT_TRUE(a->ScriviArchivio()) << g;
        ASSERT_TRUE(a->ScriviArchivio()) << g;
        EXPECT_EQ(byte(salvata), buono) << g;
        EXPECT_EQ(byte(p + QStringLiteral(".danneggiato")), corto) << g;
        // Once a file is read whole it is backed up again as usual.
        const QByteArray letto = FormatoArchivi::codifica(g, archivio(g, 7));
        ASSERT_TRUE(SafeFile::save(p, letto));
        ASSERT_TRUE(a->LeggiArchivio()) << g;
        ASSERT_TRUE(a->ScriviArchivio()) << g;
        EXPECT_EQ(byte(salvata), letto) << g;
    }
}

TEST(ArchivioDanneggiato, WithoutACopyTheRefusedFileIsNeverWritten)
{
    TempDataFolder c;
    const QString p = percorso(c, 4);
    // Every name a copy could take is in use.
    for (int i = 1; i <= 999; ++i)
        ASSERT_TRUE(SafeFile::save(p + QStringLiteral(".danneggiato") + (i == 1 ? QString() : QString::number(i)), "x"));
    const QByteArray buono = FormatoArchivi::codifica(4, archivio(4, 6));
    const QByteArray corto = buono.left(buono.size() - 1);
    ASSERT_TRUE(SafeFile::save(p, corto));
    Messaggi m;
    auto a = fresco(4);
    ASSERT_EQ(m.quanti(), 1);
    EXPECT_TRUE(m.testi().value(0).contains(QStringLiteral("non verrà sovrascritto"))) << m.testi().value(0).toStdString();
    m.pulisci();
    EXPECT_FALSE(a->ScriviArchivio());
    EXPECT_EQ(m.quanti(), 1);
    EXPECT_EQ(byte(p), corto);
    // A file read whole later lifts the protection.
    ASSERT_TRUE(SafeFile::save(p, buono));
    ASSERT_TRUE(a->LeggiArchivio());
    EXPECT_TRUE(a->ScriviArchivio());
}

TEST(ArchivioDanneggiato, WhatTheReaderWouldRefuseIsNeverWritten)
{
    TempDataFolder c;
    const QString p = percorso(c, 0);
    ASSERT_TRUE(SafeFile::save(p, FormatoArchivi::codifica(0, archivio(0, 6))));
    cl_00_archivioita l;
    ASSERT_TRUE(l.LeggiArchivio());
    const QByteArray prima = byte(p);
    Messaggi m;
    // A script leaves the Nazionale of draw 6 drawn in part.
    for (int pos = 2; pos <= 5; ++pos)
        l.setEstratto(6, 11, pos, 0);
    EXPECT_FALSE(l.scrivi());
    EXPECT_FALSE(l.ScriviArchivio());
    EXPECT_EQ(m.quanti(), 2);
    EXPECT_EQ(byte(p), prima);
    l.setEstratto(6, 11, 1, 0); // now the wheel is not drawn at all
    EXPECT_TRUE(l.ScriviArchivio());
}

// ---- The real archives ---------------------------------------------------------------------

// A text file of the shared data as rows of tab-separated fields.
std::vector<QStringList> righe(const QString &nome)
{
    std::vector<QStringList> r;
    QFile f(TestPaths::sharedDataFile(nome));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString l = in.readLine();
        if (!l.trimmed().isEmpty())
            r.push_back(l.split(QLatin1Char('\t')));
    }
    return r;
}

// The archive of a game from its text file: the fields after the date (and the time when
// conOra) fill positions 1..k in order, a missing or empty one is 0. The latest `massimo` rows.
DatiArchivio daTesto(int gioco, const QString &nome, bool conOra, int k, int massimo)
{
    std::vector<QStringList> r = righe(nome);
    if (int(r.size()) > massimo)
        r.erase(r.begin(), r.end() - massimo);
    const int n = int(r.size());
    DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(gioco, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    if (gioco == 1)
        d.quote.assign(std::size_t(n) + 1, {});
    for (int e = 1; e <= n; ++e) {
        const QStringList &c = r[std::size_t(e - 1)];
        const QDate giorno = QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd"));
        double data = Vb::fromDate(giorno);
        int primo = 1;
        if (conOra) {
            data += QTime::fromString(c[1], QStringLiteral("HH:mm")).msecsSinceStartOfDay() / 86400000.0;
            primo = 2;
        }
        d.date[std::size_t(e)] = data;
        for (int p = 1; p <= k; ++p) {
            const int i = primo + p - 1;
            d.estratti.set(e, p, std::uint8_t(i < c.size() ? c[i].toInt() : 0));
        }
    }
    return d;
}

TEST(ArchivioReale, NoRealArchiveIsRefused)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    TempDataFolder c;
    struct Gioco { int gioco; const char *nome; bool conOra; int k; };
    const Gioco giochi[] = {{1, "superenalotto.txt", false, 8}, {3, "sivincetutto.txt", false, 6},
                            {4, "vincicasa.txt", false, 5},     {5, "eurojackpot.txt", false, 7},
                            {6, "winforlife.txt", true, 11},    {7, "millionday.txt", true, 5}};
    const QString lotto = TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt"));
    ASSERT_TRUE(SafeFile::save(percorso(c, 0),
                               FormatoArchivi::codifica(0, LottoStorico::datiArchivio(LottoStorico::leggi(lotto)))));
    for (const Gioco &g : giochi) {
        if (TestPaths::sharedDataFile(QLatin1String(g.nome)).isEmpty())
            continue;
        const DatiArchivio d = daTesto(g.gioco, QLatin1String(g.nome), g.conOra, g.k, 32000);
        ASSERT_GT(d.estrazioni(), 100) << g.nome;
        ASSERT_TRUE(SafeFile::save(percorso(c, g.gioco), FormatoArchivi::codifica(g.gioco, d)));
    }
    for (int g : kGiochi) {
        if (!QFileInfo::exists(percorso(c, g)))
            continue;
        Messaggi m;
        auto a = fresco(g);
        EXPECT_EQ(m.quanti(), 0) << g << ": " << m.testi().join(QLatin1Char('|')).toStdString();
        EXPECT_GT(a->NumeroEstrazioni, 100) << g;
    }
}

} // namespace archividanneggiati_test

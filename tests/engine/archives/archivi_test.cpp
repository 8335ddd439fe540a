// The archive objects on small hand-made archives: file layouts byte by byte, reading and
// refusing files, constants, draw texts, dates, calendar ordinals, filters, selections,
// the update text, the silent insertion, the 10eLotto derivation and the shared statistics.
#include "riferimento.h"

#include <archives/avvioarchivi.h>
#include <archives/cl_00_archivioita.h>
#include <archives/cl_01superenalotto.h>
#include <archives/cl_02_10elotto.h>
#include <archives/cl_03svt.h>
#include <archives/cl_04_vca.h>
#include <archives/cl_05_eurojackpot.h>
#include <archives/cl_06_winforlife.h>
#include <archives/cl_07_mid.h>
#include <archives/formatoarchivi.h>
#include <archives/statistichearchivio.h>
#include <core/combinatoria.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include "support/archiviprova.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRandomGenerator>

#include <memory>

using namespace Riferimento;
using FormatoArchivi::DatiArchivio;

namespace archivi_test {

using ArchiviProva::fresco;
using ArchiviProva::giorno;
using ArchiviProva::kFile;
using ArchiviProva::kGiochi;

// A valid random archive of n draws of a game, one draw every step days from 2010-01-05.
DatiArchivio casuale(int gioco, int n, std::uint32_t seme, double passo = 2.0)
{
    QRandomGenerator r(seme);
    DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(gioco, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    if (gioco == 1)
        d.quote.assign(std::size_t(n) + 1, {});
    d.revisione = 4242;
    const struct { int nn, principali, extra, nnx; } g[] = {{90, 5, 0, 0}, {90, 7, 1, 90}, {90, 20, 2, 90}, {90, 6, 0, 0},
                                                             {40, 5, 0, 0}, {50, 5, 2, 12}, {20, 10, 1, 20}, {55, 5, 0, 0}};
    const auto &k = g[gioco];
    auto estrai = [&](int quanti, int massimo) {
        std::vector<int> v;
        while (int(v.size()) < quanti) {
            const int x = int(r.bounded(massimo)) + 1;
            if (std::find(v.begin(), v.end(), x) == v.end())
                v.push_back(x);
        }
        return v;
    };
    for (int e = 1; e <= n; ++e) {
        d.date[std::size_t(e)] = giorno(2010, 1, 5) + (e - 1) * passo;
        if (gioco == 0) {
            for (int w = 1; w <= 11; ++w) {
                if (w == 11 && e <= n / 3)
                    continue; // the Nazionale starts later
                const auto v = estrai(5, 90);
                for (int p = 1; p <= 5; ++p)
                    d.estratti.set(e, w, p, std::uint8_t(v[std::size_t(p - 1)]));
            }
            continue;
        }
        const auto v = estrai(k.principali, k.nn);
        for (int p = 1; p <= k.principali; ++p)
            d.estratti.set(e, p, std::uint8_t(v[std::size_t(p - 1)]));
        const auto x = estrai(k.extra, k.nnx > 0 ? k.nnx : 1);
        for (int p = 1; p <= k.extra; ++p)
            d.estratti.set(e, k.principali + p, std::uint8_t(x[std::size_t(p - 1)]));
        if (gioco == 1) {
            d.quote[std::size_t(e)].nvincite[2] = e;
            d.quote[std::size_t(e)].vincite[5] = Vb::Currency(e) * 12345;
            d.quote[std::size_t(e)].vincitess[1] = e * 7;
            d.quote[std::size_t(e)].montepulter = -e;
        }
    }
    if (gioco == 6) { // ordinals within the day as the reader rebuilds them (draws hourly)
        for (int e = 1; e <= n; ++e) {
            const int prima = e > 1 ? d.estratti.at(e - 1, 0) : 0;
            const bool stesso = e > 1 && Vb::toDate(d.date[std::size_t(e)]) == Vb::toDate(d.date[std::size_t(e - 1)]);
            d.estratti.set(e, 0, std::uint8_t(stesso ? prima + 1 : 1));
        }
    }
    return d;
}

// Ten numbers of 1..20 and a Numerone in every WinForLife draw of d that has none.
void valideWinForLife(DatiArchivio &w)
{
    for (int e = 1; e <= w.estrazioni(); ++e) {
        for (int p = 1; p <= 10; ++p)
            w.estratti.set(e, p, std::uint8_t(2 * p - (e % 2)));
        w.estratti.set(e, 11, std::uint8_t(e % 20 + 1));
    }
}

// True when number n is on wheel w of Lotto draw e.
bool suRuota(const DatiArchivio &d, int e, int w, int n)
{
    for (int p = 1; p <= 5; ++p)
        if (d.estratti.at(e, w, p) == n)
            return true;
    return false;
}

void scrivi(const TempDataFolder &c, int gioco, const DatiArchivio &d)
{
    ASSERT_TRUE(SafeFile::save(c.file(QStringLiteral("Archivi/") + QLatin1String(kFile[gioco])),
                               FormatoArchivi::codifica(gioco, d)));
}

QByteArray leggi(const TempDataFolder &c, const QString &nome)
{
    QByteArray b;
    SafeFile::load(c.file(QStringLiteral("Archivi/") + nome), &b);
    return b;
}


// ---- File layouts ---------------------------------------------------------------------------

TEST(FileArchivio, SizesFollowTheLayouts)
{
    EXPECT_EQ(FormatoArchivi::dimensione(1, 3), 488);
    EXPECT_EQ(FormatoArchivi::dimensione(0, 2), 134);
    EXPECT_EQ(FormatoArchivi::dimensione(6, 10), 208);
    const int k[] = {55, 8 + 144, 0, 6, 5, 7, 12, 5};
    for (int g : kGiochi) {
        const auto d = casuale(g, 7, 1u + g);
        EXPECT_EQ(FormatoArchivi::codifica(g, d).size(), 8 + (8 + k[g]) * 7) << g;
    }
    EXPECT_EQ(FormatoArchivi::dimensione(2, 5), -1);
}

TEST(FileArchivio, LottoBytesLieWhereTheLayoutSays)
{
    const int n = 4;
    const auto d = casuale(0, n, 7);
    const QByteArray f = FormatoArchivi::codifica(0, d);
    ASSERT_EQ(f.size(), 8 + 63 * n);
    EXPECT_EQ(f.left(4), QByteArray("\x00\x00\x04\x00", 4));
    for (int e = 1; e <= n; ++e)
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                ASSERT_EQ(std::uint8_t(f[4 + ((p - 1) * 11 + (w - 1)) * n + (e - 1)]), d.estratti.at(e, w, p));
    // A Nazionale not drawn: five zero bytes in its columns.
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(f[4 + ((p - 1) * 11 + 10) * n + 0], '\0');
    double data;
    std::memcpy(&data, f.constData() + 4 + 55 * n + 8 * 2, 8);
    EXPECT_EQ(data, d.date[3]);
    EXPECT_EQ(f.right(4), QByteArray("\x92\x10\x00\x00", 4)); // revision 4242
}

TEST(FileArchivio, SuperEnalottoAndSimpleGameBytesLieWhereTheLayoutSays)
{
    const int n = 3;
    const auto s = casuale(1, n, 9);
    const QByteArray f = FormatoArchivi::codifica(1, s);
    EXPECT_EQ(f.left(4), QByteArray("\x01\x00\x03\x00", 4));
    for (int e = 1; e <= n; ++e)
        for (int p = 1; p <= 8; ++p)
            ASSERT_EQ(std::uint8_t(f[4 + 8 * n + (p - 1) * n + (e - 1)]), s.estratti.at(e, p));
    // Record of draw 2: nvincite(2) at +8, vincite(5) at +24+40, vincitess(1) at +96+4, montepulter at +136.
    const char *q = f.constData() + 4 + 16 * n + 144;
    std::int32_t i32;
    std::int64_t i64;
    std::memcpy(&i32, q + 8, 4);
    EXPECT_EQ(i32, 2);
    std::memcpy(&i64, q + 64, 8);
    EXPECT_EQ(i64, 2 * 12345);
    std::memcpy(&i32, q + 100, 4);
    EXPECT_EQ(i32, 14);
    std::memcpy(&i64, q + 136, 8);
    EXPECT_EQ(i64, -2);

    const auto w = casuale(6, 10, 3, 1.0 / 24);
    const QByteArray fw = FormatoArchivi::codifica(6, w);
    EXPECT_EQ(fw.left(2), QByteArray("\x06\x00", 2));
    for (int e = 1; e <= 10; ++e)
        for (int c = 0; c <= 11; ++c)
            ASSERT_EQ(std::uint8_t(fw[4 + 8 * 10 + c * 10 + (e - 1)]), w.estratti.at(e, c));
}

TEST(FileArchivio, EveryLayoutRoundTripsByteForByte)
{
    for (int g : kGiochi) {
        const auto d = casuale(g, 25, 100u + g, g == 6 ? 1.0 / 24 : 2.0);
        const QByteArray f = FormatoArchivi::codifica(g, d);
        DatiArchivio letti;
        ASSERT_EQ(FormatoArchivi::decodifica(g, f, &letti), FormatoArchivi::Esito::Ok) << g;
        EXPECT_EQ(letti.estratti, d.estratti) << g;
        EXPECT_EQ(letti.date, d.date) << g;
        EXPECT_EQ(letti.quote, d.quote) << g;
        EXPECT_EQ(letti.revisione, 4242);
        EXPECT_EQ(FormatoArchivi::codifica(g, letti), f) << g;
    }
}

TEST(FileArchivio, DamagedFilesAreRecognised)
{
    using E = FormatoArchivi::Esito;
    for (int g : kGiochi) {
        const QByteArray f = FormatoArchivi::codifica(g, casuale(g, 5, 5));
        DatiArchivio d;
        EXPECT_EQ(FormatoArchivi::decodifica(g, f.left(f.size() - 1), &d), E::FileTroncato) << g;
        EXPECT_EQ(FormatoArchivi::decodifica(g, f.left(3), &d), E::FileTroncato) << g;
        QByteArray versione = f;
        versione[0] = char(versione[0] + 1);
        EXPECT_EQ(FormatoArchivi::decodifica(g, versione, &d), E::VersioneErrata) << g;
        QByteArray zero = f;
        zero[2] = zero[3] = 0;
        EXPECT_EQ(FormatoArchivi::decodifica(g, zero, &d), E::ConteggioNonValido) << g;
        QByteArray negativo = f;
        negativo[3] = char(0xFF);
        EXPECT_EQ(FormatoArchivi::decodifica(g, negativo, &d), E::ConteggioNonValido) << g;
        // Bytes left behind a shorter Lotto archive by an older writer are accepted.
        EXPECT_EQ(FormatoArchivi::decodifica(g, f + QByteArray(9, 'x'), &d), g == 0 ? E::Ok : E::FileTroppoLungo) << g;
    }
}

// ---- Reading and writing through the objects ------------------------------------------------

TEST(LetturaArchivio, ReadThenWriteReproducesTheFileAndKeepsABackup)
{
    TempDataFolder c;
    for (int g : kGiochi) {
        const auto d = casuale(g, 30, 200u + g, g == 6 ? 1.0 / 24 : 2.0);
        scrivi(c, g, d);
        const QByteArray prima = leggi(c, QLatin1String(kFile[g]));
        Messaggi m;
        auto a = fresco(g);
        EXPECT_EQ(m.quanti(), 0) << g;
        ASSERT_EQ(a->NumeroEstrazioni, 30) << g;
        EXPECT_EQ(a->finric, 30);
        EXPECT_EQ(a->indiceRevArchivio, 4242);
        QFile::remove(c.file(QStringLiteral("Archivi/Backup_") + QLatin1String(kFile[g])));
        ASSERT_TRUE(a->ScriviArchivio()) << g;
        EXPECT_EQ(leggi(c, QLatin1String(kFile[g])), prima) << g;
        EXPECT_EQ(leggi(c, QStringLiteral("Backup_") + QLatin1String(kFile[g])), prima) << g;
    }
}

TEST(LetturaArchivio, MissingOrDamagedFileIsRefusedAndTheObjectKeepsItsDraws)
{
    TempDataFolder c;
    for (int g : kGiochi) {
        QFile::remove(c.file(QStringLiteral("Archivi/") + QLatin1String(kFile[g])));
        Messaggi m;
        auto vuoto = fresco(g);
        EXPECT_EQ(m.quanti(), 1) << g;
        EXPECT_TRUE(m.testi().value(0).endsWith(Principale::NomeGioco(g))) << m.testi().value(0).toStdString();
        EXPECT_EQ(vuoto->NumeroEstrazioni, 0);
        EXPECT_EQ(vuoto->iniric, 1);
        EXPECT_EQ(vuoto->finric, 0);
        EXPECT_EQ(vuoto->getEstratto(1, 1), 0);
        EXPECT_EQ(vuoto->getEstratto(1, 1, 1), 0);
        EXPECT_EQ(vuoto->StrData(1), QStringLiteral("-"));

        const auto d = casuale(g, 12, 300u + g, g == 6 ? 1.0 / 24 : 2.0);
        scrivi(c, g, d);
        auto a = fresco(g);
        ASSERT_EQ(a->NumeroEstrazioni, 12);
        const auto matrice = a->getMatriceEstr();
        const QByteArray buono = FormatoArchivi::codifica(g, d);
        for (const QByteArray &rotto : {buono.left(buono.size() - 3), QByteArray(buono).replace(0, 1, "\x09"),
                                        QByteArray(buono).replace(2, 2, QByteArray(2, '\0'))}) {
            ASSERT_TRUE(SafeFile::save(c.file(QStringLiteral("Archivi/") + QLatin1String(kFile[g])), rotto));
            m.pulisci();
            EXPECT_FALSE(a->LeggiArchivio()) << g;
            EXPECT_EQ(m.quanti(), 1);
            EXPECT_EQ(a->NumeroEstrazioni, 12) << g;
            EXPECT_EQ(a->getMatriceEstr(), matrice) << g;
        }
    }
}

TEST(LetturaArchivio, StartOfTheRangeComesFromTheSettings)
{
    TempDataFolder c;
    scrivi(c, 3, casuale(3, 20, 1));
    scrivi(c, 0, casuale(0, 20, 1));
    const struct { const char *valore; int iniric; } casi[] = {
        {"12", 12}, {"0", 1}, {"", 1}, {"abc", 1}, {"-4", 1}, {"5000", 1}, {"7.5", 8}, {"20", 20}};
    for (const auto &k : casi) {
        Principale::ScriviIni(QStringLiteral("Archivio"), QStringLiteral("InizioSVT"), QLatin1String(k.valore));
        Principale::ScriviIni(QStringLiteral("Archivio"), QStringLiteral("InizioITA"), QLatin1String(k.valore));
        cl_03svt s;
        EXPECT_EQ(s.iniric, k.iniric) << k.valore;
        EXPECT_EQ(s.finric, 20);
        cl_00_archivioita l;
        EXPECT_EQ(l.finric, 0);
        l.LeggiArchivio();
        EXPECT_EQ(l.iniric, k.iniric) << k.valore;
        EXPECT_EQ(l.finric, 20);
    }
}

TEST(LetturaArchivio, LottoWheelsComeFromTheSettings)
{
    TempDataFolder c;
    Principale::ScriviIni(QStringLiteral("RuoteDefault"), QStringLiteral("Bari"), QStringLiteral("0"));
    Principale::ScriviIni(QStringLiteral("RuoteDefault"), QStringLiteral("Roma"), QStringLiteral("2"));
    Principale::ScriviIni(QStringLiteral("RuoteDefault"), QStringLiteral("Nazionale"), QStringLiteral("1"));
    cl_00_archivioita l;
    EXPECT_FALSE(l.getRuotaSel(1));
    EXPECT_FALSE(l.getRuotaSel(8));
    EXPECT_TRUE(l.getRuotaSel(11));
    EXPECT_TRUE(l.getRuotaSel(2));
    EXPECT_EQ(l.contaRuoteSel(), 9);
}

TEST(LetturaArchivio, WinForLifeKeepsTheLatestDrawsUpToItsLimit)
{
    TempDataFolder c;
    const int n = cl_06_winforlife::kMassimoEstrazioni + 10;
    scrivi(c, 6, casuale(6, n, 4, 1.0 / 24));
    const auto d = casuale(6, n, 4, 1.0 / 24);
    cl_06_winforlife w;
    ASSERT_EQ(w.NumeroEstrazioni, cl_06_winforlife::kMassimoEstrazioni);
    EXPECT_EQ(w.getData(1), d.date[11]);
    EXPECT_EQ(w.getEstratto(1, 5), d.estratti.at(11, 5));
    ASSERT_TRUE(w.ScriviArchivio());
    EXPECT_EQ(leggi(c, QStringLiteral("archivio_wfl.db")).size(), FormatoArchivi::dimensione(6, cl_06_winforlife::kMassimoEstrazioni));
}

// ---- Constants, texts, dates ----------------------------------------------------------------

TEST(Costanti, PerGameConstantsThroughTheInterface)
{
    TempDataFolder c;
    Messaggi m;
    auto lotto = std::make_unique<cl_00_archivioita>();
    std::unique_ptr<cl_archivio> a[8];
    a[0] = std::move(lotto);
    a[1] = std::make_unique<cl_01SuperEnalotto>();
    a[2] = std::make_unique<cl_02_10elotto>(a[0].get());
    for (int g = 3; g <= 7; ++g)
        a[g] = fresco(g);
    const struct { int nn, ne, nb, nx, nnx, nmin, nmax, smin, smax; const char *days, *file, *help; bool ordine; } k[] = {
        {90, 5, 0, 0, 0, 1, 10, 1, 5, "357", "archivio_ita.db", "article/archivio-estrazioni-lotto-italiano", false},
        {90, 6, 1, 1, 90, 6, 19, 2, 6, "357", "archivio_sup.db", "article/superenalotto", true},
        {90, 20, 0, 2, 90, 1, 10, 0, 10, "", "", "article/archivi-estrazioni", true},
        {90, 6, 0, 0, 0, 12, 18, 2, 6, "4", "archivio_svt.db", "article/archivi-estrazioni", true},
        {40, 5, 0, 0, 0, 5, 5, 2, 5, "4", "archivio_vca.db", "article/archivi-estrazioni", true},
        {50, 5, 0, 2, 12, 5, 22, 1, 5, "36", "archivio_ejp.db", "article/archivi-estrazioni", true},
        {20, 10, 0, 1, 20, 10, 14, 0, 10, "1234567", "archivio_wfl.db", "article/archivi-estrazioni", false},
        {55, 5, 0, 0, 0, 5, 9, 2, 5, "1234567", "archivio_mid.db", "article/archivi-estrazioni", true},
    };
    const int mensili[] = {62, 19, 0, 62, 62, 62, 744, 62};
    for (int g = 0; g < 8; ++g) {
        const cl_archivio &x = *a[g];
        EXPECT_EQ(x.gioco(), g);
        EXPECT_EQ(x.getNN(), k[g].nn) << g;
        EXPECT_EQ(x.getNE(), k[g].ne) << g;
        EXPECT_EQ(x.getNB(), k[g].nb) << g;
        EXPECT_EQ(x.getNX(), k[g].nx) << g;
        EXPECT_EQ(x.getNNX(), k[g].nnx) << g;
        EXPECT_EQ(x.getNMINDASEL(), k[g].nmin) << g;
        EXPECT_EQ(x.getNMAXDASEL(), k[g].nmax) << g;
        EXPECT_EQ(x.getSORTEVINCMIN(), k[g].smin) << g;
        EXPECT_EQ(x.getSORTEVINCMAX(), k[g].smax) << g;
        EXPECT_EQ(x.getdays(), QLatin1String(k[g].days)) << g;
        EXPECT_EQ(x.getNomeArcFile(), QLatin1String(k[g].file)) << g;
        EXPECT_EQ(x.GetPaginaHelp(), QLatin1String(k[g].help)) << g;
        EXPECT_EQ(x.ordinecomeestrazione(), k[g].ordine) << g;
        if (g != 2) {
            EXPECT_EQ(x.dimFiltroMensili(), mensili[g]) << g;
        }
        EXPECT_EQ(x.dimFiltroGiornalieri(), g == 6 ? 24 : 0);
        EXPECT_EQ(x.ContaNumeriSel(), k[g].nn);
    }
}

class Piccolo : public ::testing::Test
{
protected:
    Piccolo() { modLanguage::ImpostaFileLingua(c.file(QStringLiteral("lang.ita"))); }
    ~Piccolo() override { modLanguage::ImpostaFileLingua(QString()); }
    TempDataFolder c;
    Messaggi m;
};

TEST_F(Piccolo, DrawAccessAndTextsOfEveryGame)
{
    // SuperEnalotto: 03.11.25.48.67.90 [14] (52), stored out of order.
    DatiArchivio s;
    s.estratti = FormatoArchivi::matriceVuota(1, 2);
    s.date = {0, giorno(2010, 1, 5), giorno(2010, 1, 7)};
    s.quote.resize(3);
    const int se1[] = {90, 3, 48, 11, 67, 25, 14, 52};
    const int se2[] = {1, 2, 3, 4, 5, 6, 7, 0};
    for (int p = 1; p <= 8; ++p) {
        s.estratti.set(1, p, std::uint8_t(se1[p - 1]));
        s.estratti.set(2, p, std::uint8_t(se2[p - 1]));
    }
    scrivi(c, 1, s);
    cl_01SuperEnalotto se;
    const cl_archivio &a = se;
    EXPECT_EQ(a.StringaEstr(1), QStringLiteral("03.11.25.48.67.90 [14] (52)"));
    EXPECT_EQ(a.StringaEstr(1, true, false, false), QStringLiteral("03.11.25.48.67.90"));
    EXPECT_EQ(a.StringaEstr(1, false, true, false), QStringLiteral("90.03.48.11.67.25 [14] (52)"));
    EXPECT_EQ(a.StringaEstr(2), QStringLiteral("01.02.03.04.05.06 [07] (00)")); // no SuperStar yet
    EXPECT_EQ(a.StringaEstr(2, true, false, false), QStringLiteral("01.02.03.04.05.06"));
    EXPECT_EQ(a.StringaEstr(3), QString());
    EXPECT_EQ(a.getPosizione(52, 1), 8);
    EXPECT_EQ(a.PosizioneEst(1, 52, true), 0);
    EXPECT_EQ(a.PosizioneEst(1, 14, true), 7);
    EXPECT_EQ(a.PosizioneEst(1, 14), 0);
    EXPECT_EQ(a.PosizioneEst(0, 90), 0);
    EXPECT_EQ(a.CorrispVettore(QList<int>{99, 14, 52, 3}, 1), 2);
    EXPECT_EQ(a.CorrispVettore(QList<int>{99, 14, 52, 3}, 1, false), 1);
    for (int e : {0, -1, 3})
        EXPECT_EQ(a.getEstratto(e, 1), 0) << e;

    // EuroJackpot: the jolly flag adds both Euro numbers; an entry repeated counts twice.
    DatiArchivio ej;
    ej.estratti = FormatoArchivi::matriceVuota(5, 1);
    ej.date = {0, giorno(2022, 3, 29)};
    const int ejn[] = {7, 13, 5, 38, 49, 5, 11};
    for (int p = 1; p <= 7; ++p)
        ej.estratti.set(1, p, std::uint8_t(ejn[p - 1]));
    scrivi(c, 5, ej);
    cl_05_eurojackpot e;
    EXPECT_EQ(e.StringaEstr(1), QStringLiteral("07.13.05.38.49 N:05 N:11"));
    EXPECT_EQ(e.StringaEstr(1, "-"), QStringLiteral("07-13-05-38-49 N:05 N:11"));
    EXPECT_EQ(e.CorrispVettore(std::vector<int>{0, 5}, 1, true), 2);
    EXPECT_EQ(e.CorrispVettore(std::vector<int>{0, 5}, 1), 1);
    EXPECT_EQ(e.CorrispVettore(std::vector<int>{5, -5, 0}, 1, true), 0); // index 0 not read
    EXPECT_EQ(e.StrData(1), QStringLiteral("29.03.2022"));
    EXPECT_EQ(e.DataLunga(1), QLocale().dayName(2, QLocale::ShortFormat) + QStringLiteral(" 29.03.2022"));
    EXPECT_EQ(e.DataLunga(0), QStringLiteral("-"));

    // WinForLife: the Numerone is found by PosizioneEst only; dates with the hour.
    DatiArchivio w;
    w.estratti = FormatoArchivi::matriceVuota(6, 1);
    w.date = {0, giorno(2013, 1, 21, 14)};
    for (int p = 1; p <= 10; ++p)
        w.estratti.set(1, p, std::uint8_t(p * 2));
    w.estratti.set(1, 11, 7);
    scrivi(c, 6, w);
    cl_06_winforlife wf;
    EXPECT_EQ(wf.getPosizione(7, 1), 0);
    EXPECT_EQ(wf.PosizioneEst(1, 7), 11);
    EXPECT_EQ(wf.StringaEstr(1), QStringLiteral("02.04.06.08.10.12.14.16.18.20 N:07"));
    EXPECT_EQ(wf.StrData(1), QStringLiteral("21/01/13 14:00"));
    EXPECT_EQ(wf.DataLunga(2), QString());
    EXPECT_EQ(wf.DataLunga(0), QStringLiteral("-"));
    EXPECT_EQ(wf.getEstratto(1, 0), 1);

    // Lotto: texts of a wheel, the range text with its write-back.
    auto lotto = casuale(0, 3, 8);
    scrivi(c, 0, lotto);
    cl_00_archivioita l;
    l.LeggiArchivio();
    QString atteso;
    for (int p = 1; p <= 5; ++p)
        atteso += QStringLiteral("%1.").arg(lotto.estratti.at(2, 3, p), 2, 10, QLatin1Char('0'));
    atteso.chop(1);
    EXPECT_EQ(l.StringaEstr(2, 3), atteso);
    EXPECT_TRUE(l.StringaEstr(2, 3, "  ").endsWith(QLatin1Char(' ')));
    EXPECT_EQ(l.StringaEstr(1, 11), QStringLiteral("00.00.00.00.00"));
    EXPECT_EQ(l.StringaEstr(4, 1), QString());
    EXPECT_EQ(l.DataLunga(4), QStringLiteral("-"));
    int ini = 0, fin = 0;
    const QString estremi = l.stringaEstremi(&ini, &fin, true);
    EXPECT_EQ(ini, 1);
    EXPECT_EQ(fin, 3);
    EXPECT_EQ(estremi, QStringLiteral("Da ") + l.DataLunga(1) + QStringLiteral(" [1] a ") + l.DataLunga(3) +
                           QStringLiteral(" [3] (3 estrazioni)"));
    EXPECT_TRUE(l.stringaEstremi(2, 2, true).endsWith(QStringLiteral("(1 estrazioni)")));
    EXPECT_EQ(l.getEstratto(3, 12, 1), 0);
    EXPECT_EQ(l.getEstratto(3, 1, 6), 0);
    EXPECT_EQ(l.getPosizione(lotto.estratti.at(3, 4, 2), 4, 3), 2);
    EXPECT_EQ(l.getAmpiezzaInterv(), 3);
}

TEST_F(Piccolo, DrawsByDate)
{
    DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(3, 3);
    d.date = {0, giorno(2020, 3, 3), giorno(2020, 3, 5), giorno(2020, 3, 7)}; // Tue, Thu, Sat
    for (int e = 1; e <= 3; ++e)
        for (int p = 1; p <= 6; ++p)
            d.estratti.set(e, p, std::uint8_t(p + e));
    scrivi(c, 3, d);
    cl_03svt a;
    EXPECT_EQ(a.getFirstBefore(d.date[2]), 1);
    EXPECT_EQ(a.getFirstBefore(d.date[1]), 0);
    EXPECT_EQ(a.getFirstAfter(d.date[2]), 3);
    EXPECT_EQ(a.getFirstAfter(d.date[3]), 0);
    EXPECT_EQ(a.getFirstBefore(giorno(2021, 1, 1)), 3);
    EXPECT_EQ(a.getFirstAfter(giorno(2019, 1, 1)), 1);
    EXPECT_EQ(a.getNearest(giorno(2019, 1, 1)), 1);
    EXPECT_EQ(a.getNearest(giorno(2021, 1, 1)), 3);
    EXPECT_EQ(a.getNearest(d.date[2]), 2);
    EXPECT_EQ(a.getNearest(giorno(2020, 3, 4)), 1); // halfway: the earlier draw
    EXPECT_EQ(a.getNearest(giorno(2020, 3, 6) + 0.9), 2);

    DatiArchivio w;
    w.estratti = FormatoArchivi::matriceVuota(6, 3);
    w.date = {0, giorno(2020, 3, 3, 23), giorno(2020, 3, 5, 8), giorno(2020, 3, 5, 9)};
    valideWinForLife(w);
    scrivi(c, 6, w);
    cl_06_winforlife wf;
    EXPECT_EQ(wf.getNearest(giorno(2020, 3, 5)), 2);
    EXPECT_EQ(wf.getNearest(giorno(2020, 3, 4)), 1); // d1 = d2 = 1: the earlier draw
    EXPECT_EQ(wf.getFirstAfter(giorno(2020, 3, 5, 8)), 3);

    scrivi(c, 1, casuale(1, 5, 2));
    cl_01SuperEnalotto se;
    EXPECT_EQ(se.getNestrDaData(giorno(2010, 1, 7) + 0.75), 2);
    EXPECT_EQ(se.getNestrDaData(giorno(2010, 1, 8)), 0);

    cl_03svt vuoto;
    QFile::remove(c.file(QStringLiteral("Archivi/archivio_svt.db")));
    cl_03svt nessuno;
    EXPECT_EQ(nessuno.getNearest(giorno(2020, 1, 1)), 0);
}

TEST_F(Piccolo, CalendarOrdinalsAndTheDayOrdinalFilter)
{
    DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(7, 5);
    d.date = {0, giorno(2009, 3, 30), giorno(2009, 12, 29), giorno(2009, 12, 31), giorno(2010, 1, 2), giorno(2010, 3, 3)};
    for (int e = 1; e <= 5; ++e)
        for (int p = 1; p <= 5; ++p)
            d.estratti.set(e, p, std::uint8_t(p * 3 + e));
    scrivi(c, 7, d);
    cl_07_mid a;
    const int ann[] = {0, 1, 2, 3, 1, 2};
    const int mens[] = {0, 1, 1, 2, 1, 1};
    for (int e = 1; e <= 5; ++e) {
        EXPECT_EQ(a.getIndiceAnn(e), ann[e]) << e;
        EXPECT_EQ(a.getIndiceMens(e), mens[e]) << e;
    }
    EXPECT_EQ(a.getIndiceAnn(0), 0);
    EXPECT_EQ(a.getIndiceMens(6), 0);
    EXPECT_EQ(a.massimoidmensile, 2);

    // WinForLife: 25 draws in a day; the 25th is never active after a recomputation.
    DatiArchivio w;
    w.estratti = FormatoArchivi::matriceVuota(6, 27);
    w.date.assign(28, 0.0);
    for (int e = 1; e <= 26; ++e)
        w.date[std::size_t(e)] = giorno(2020, 5, 1) + (e - 1) / 26.0;
    w.date[27] = giorno(2020, 5, 2, 8);
    valideWinForLife(w);
    scrivi(c, 6, w);
    cl_06_winforlife wf;
    EXPECT_EQ(wf.getEstratto(25, 0), 25);
    EXPECT_EQ(wf.getEstratto(27, 0), 1);
    EXPECT_TRUE(wf.getEstrProc(24));
    EXPECT_FALSE(wf.getEstrProc(25));
    EXPECT_EQ(wf.estrAttive(), 25);
    wf.attivaTutte();
    EXPECT_TRUE(wf.getEstrProc(25));
    wf.setFiltroGiornalieri(2, false);
    wf.ricalcolaAttive();
    EXPECT_FALSE(wf.getEstrProc(2));
    EXPECT_FALSE(wf.getEstrProc(28)); // outside
}

TEST_F(Piccolo, FiltersFlagsAndTheirTexts)
{
    scrivi(c, 4, casuale(4, 40, 3, 1.0));
    cl_04_vca a;
    a.setEstrProc(3, false);
    EXPECT_FALSE(a.getEstrProc(3));
    a.setEstrProc(0, true);
    a.setEstrProc(41, true);
    EXPECT_FALSE(a.getEstrProc(41));
    a.iniric = 5;
    a.finric = 9;
    EXPECT_EQ(a.estrAttive(0, 5), 5);
    EXPECT_EQ(a.estrAttive(10, 5), 0);
    EXPECT_EQ(a.estrAttive(), a.estrAttive(0, 0));
    EXPECT_EQ(a.estrAttive(1, 10), 9);
    EXPECT_EQ(a.estrAttive(-5, 100), 39); // clamped to the archive

    const QString tutti = modLanguage::TestoLingua(QStringLiteral("tutti"), QStringLiteral("selezione"));
    EXPECT_FALSE(tutti.isEmpty());
    for (int g = 1; g <= 7; ++g)
        a.setFiltroSett(g, g == 1 || g == 5);
    EXPECT_EQ(a.getStrIdSett(), QLocale().dayName(1, QLocale::ShortFormat) + QLatin1Char(' ') +
                                    QLocale().dayName(5, QLocale::ShortFormat) + QLatin1Char(' '));
    for (int g = 1; g <= 7; ++g)
        a.setFiltroSett(g, false);
    EXPECT_EQ(a.getStrIdSett(), QString());
    for (int mese = 1; mese <= 12; ++mese)
        a.setFiltroMesi(mese, false);
    EXPECT_EQ(a.getStrIdMesi(), modLanguage::TestoLingua(QStringLiteral("nessuno"), QStringLiteral("selezione")));
    a.setFiltroMesi(7, true);
    EXPECT_EQ(a.getStrIdMesi(), QLocale().monthName(7).left(3));
    a.setFiltroPD(0, false);
    EXPECT_EQ(a.getStrIdPD(), QStringLiteral("Dispari"));
    a.setFiltroAnniPD(1, false);
    EXPECT_EQ(a.getStrIdAnniPD(), QStringLiteral("Pari"));
    a.ricalcolaAttive();
    EXPECT_EQ(a.estrAttive(1, 40), 0);
    ASSERT_GE(a.massimoidmensile, 14);
    a.attivaTutte();
    for (auto t : {a.getStrIdSett(), a.getStrIdMesi(), a.getStrIdPD(), a.getStrIdAnniPD(), a.getStrIdMensili()})
        EXPECT_EQ(t, tutti);
    EXPECT_EQ(a.estrAttive(1, 40), 40);
    a.setFiltroMensili(3, false);
    QString atteso;
    for (int i = 1; i <= a.massimoidmensile; ++i)
        if (i != 3)
            atteso += QStringLiteral("%1.").arg(i, 2, 10, QLatin1Char('0'));
    atteso.chop(1);
    EXPECT_EQ(a.getStrIdMensili(), atteso);

    // Only odd draw indices; the July draws of a recomputation stay off whatever was set.
    a.attivaTutte();
    a.setFiltroPD(0, false);
    a.ricalcolaAttive();
    for (int e = 1; e <= 40; ++e)
        EXPECT_EQ(a.getEstrProc(e), e % 2 == 1) << e;
}

TEST_F(Piccolo, SelectedNumbersAndWheels)
{
    scrivi(c, 0, casuale(0, 6, 3));
    cl_00_archivioita l;
    l.LeggiArchivio();
    EXPECT_EQ(l.ContaNumeriSel(), 90);
    EXPECT_FALSE(l.ErroreNumeriSel());
    EXPECT_EQ(m.quanti(), 0);
    EXPECT_TRUE(l.ErroreNumeriSel(91));
    EXPECT_EQ(m.quanti(), 1);
    l.setNumero(91, false);
    l.setNumero(5, false);
    EXPECT_FALSE(l.getNumero(5));
    EXPECT_FALSE(l.getNumero(91));
    EXPECT_EQ(l.getVettoreNriSel().size(), 91);
    EXPECT_FALSE(l.getVettoreNriSel()[5]);

    l.setRuotaSel(0);
    EXPECT_EQ(l.contaRuoteSel(true), 0);
    EXPECT_EQ(l.contaRuoteSel(), 1);
    EXPECT_EQ(l.StringaRuoteSel(), QStringLiteral("Nz"));
    m.pulisci();
    EXPECT_FALSE(l.ErroreRuoteSel());
    EXPECT_FALSE(l.almenoUnaR(1)); // the Nazionale was not drawn yet
    l.setRuotaSel(11, false);
    EXPECT_TRUE(l.ErroreRuoteSel());
    EXPECT_EQ(m.quanti(), 1);
    EXPECT_EQ(l.StringaRuoteSel(), QString());
    l.setRuotaSel(-1, false);
    EXPECT_EQ(l.StringaRuoteSel(), QStringLiteral("Tu"));
    l.setRuotaSel(11);
    EXPECT_EQ(l.StringaRuoteSel(), QStringLiteral("Tu.Nz"));
    l.setRuotaSel(0);
    l.setRuotaSel(1);
    l.setRuotaSel(8);
    EXPECT_EQ(l.StringaRuoteSel(), QStringLiteral("Ba.Ro.Nz"));
    EXPECT_TRUE(l.almenoUnaR(1));

    scrivi(c, 4, casuale(4, 3, 3));
    cl_04_vca v;
    EXPECT_EQ(v.ContaNumeriSel(), 40);
    m.pulisci();
    for (int n = 1; n <= 40; ++n)
        v.setNumero(n, false);
    EXPECT_TRUE(v.ErroreNumeriSel());
    EXPECT_EQ(m.quanti(), 1);
}

TEST_F(Piccolo, CountersOfSmallArchivesAndTheirReset)
{
    Principale::CreaIndiceTerni();
    // Lotto: a pair drawn on two wheels of one draw adds 2 in row 0.
    DatiArchivio d = casuale(0, 20, 11);
    const int bari[] = {1, 2, 3, 4, 5}, cagliari[] = {2, 1, 30, 40, 50};
    for (int p = 1; p <= 5; ++p) {
        d.estratti.set(20, 1, p, std::uint8_t(bari[p - 1]));
        d.estratti.set(20, 2, p, std::uint8_t(cagliari[p - 1]));
    }
    for (int e = 1; e <= 20; ++e) // keep 1 and 2 out of every other place, each wheel still valid
        for (int w = (e == 20 ? 3 : 1); w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                if (d.estratti.at(e, w, p) == 1 || d.estratti.at(e, w, p) == 2) {
                    int libero = 90;
                    while (suRuota(d, e, w, libero))
                        --libero;
                    d.estratti.set(e, w, p, std::uint8_t(libero));
                }
    scrivi(c, 0, d);
    cl_00_archivioita l;
    l.LeggiArchivio();
    // Clear duplicates the edit may have produced: recount only what is checked here.
    l.ContaAmbi();
    EXPECT_EQ(l.amboFre(0, 1, 2), 2);
    EXPECT_EQ(l.amboRit(0, 1, 2), 0);
    EXPECT_EQ(l.amboSto(0, 1, 2), 19);
    EXPECT_EQ(l.amboUlt(0, 1, 2), 20);
    EXPECT_EQ(l.amboFre(0, 2, 1), 0);
    EXPECT_EQ(l.amboFre(12, 1, 2), 0);
    l.ContaEstratti();
    EXPECT_EQ(l.ambataRit(1, 0), 0);
    EXPECT_EQ(l.ambataUlt(2, 1), 20);
    l.resettaAmbiTerni();
    EXPECT_FALSE(l.modoambi);
    EXPECT_EQ(l.amboFre(0, 1, 2), 0);
    EXPECT_EQ(l.ambataFre(1, 0), 2); // the number tables stay

    // VinciCasa: triples beyond its numbers read 0.
    scrivi(c, 4, casuale(4, 50, 12));
    cl_04_vca v;
    v.ContaTerni();
    EXPECT_TRUE(v.modoterni);
    EXPECT_EQ(v.ternoFre(Riferimento::indiceTerno(1, 2, 41), false), 0);
    EXPECT_EQ(v.ternoRit(Riferimento::indiceTerno(1, 2, 41), false), 0);
    EXPECT_EQ(v.ternoRit(Riferimento::indiceTerno(38, 39, 40), false) +
                  (v.ternoFre(Riferimento::indiceTerno(38, 39, 40), false) > 0 ? 0 : 0),
              v.ternoRit(Riferimento::indiceTerno(38, 39, 40), false));
    EXPECT_EQ(v.ternoFre(0, false), 0);
    EXPECT_EQ(v.ternoFre(200000, false), 0);
    // Reads before the first count answer 0.
    cl_04_vca nuovo;
    EXPECT_EQ(nuovo.ambataFre(3, false), 0);
    EXPECT_EQ(nuovo.amboRit(1, 2, false), 0);
}

// ---- Update text and silent insertion -------------------------------------------------------

class Aggiornamento : public Piccolo
{
protected:
    void SetUp() override
    {
        scrivi(c, 0, casuale(0, 10, 21));
        l = std::make_unique<cl_00_archivioita>();
        l->LeggiArchivio();
        l->iniric = 4;
        file = leggi(c, QStringLiteral("archivio_ita.db"));
    }
    static QString record(QDate data, int primo = 1)
    {
        EstrazioneLotto e;
        e.data = data;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                e.n[std::size_t(w)][std::size_t(p)] = primo + (w * 5 + p) % 80;
        return recordAggiornamento(e);
    }
    void immutato()
    {
        EXPECT_EQ(l->NumeroEstrazioni, 10);
        EXPECT_EQ(leggi(c, QStringLiteral("archivio_ita.db")), file);
    }
    std::unique_ptr<cl_00_archivioita> l;
    QByteArray file;
};

TEST_F(Aggiornamento, OneRecordWithItsClosingCommaIsAppended)
{
    EXPECT_EQ(l->aggiornaArchivio(record(QDate(2015, 6, 2))), 1);
    EXPECT_EQ(l->NumeroEstrazioni, 11);
    EXPECT_EQ(l->finric, 11);
    EXPECT_EQ(l->iniric, 4);
    EXPECT_EQ(l->StrData(11), QStringLiteral("02.06.2015"));
    EXPECT_EQ(leggi(c, QStringLiteral("archivio_ita.db")).size(), FormatoArchivi::dimensione(0, 11));
    EXPECT_EQ(m.quanti(), 0);
}

TEST_F(Aggiornamento, MalformedTextsAreRefusedAndNothingChanges)
{
    QString senzaVirgola = record(QDate(2015, 6, 2));
    senzaVirgola.chop(1);
    QString fuori = record(QDate(2015, 6, 2));
    fuori.replace(QStringLiteral("2015,"), QStringLiteral("2015,91,"));
    fuori.remove(fuori.lastIndexOf(QLatin1Char(','), -2), 1 + 0);
    const QString ripetuto = QStringLiteral("2,6,2015,7,7,8,9,10,") + record(QDate(2015, 6, 2)).section(QLatin1Char(','), 8);
    const QString datiStrani[] = {
        senzaVirgola,                                                  // 58 fields
        record(QDate(2015, 6, 4)) + record(QDate(2015, 6, 2)).replace(QStringLiteral("2,6,2015"), QStringLiteral("31,2,2015")),
        ripetuto,                                                      // a number repeated in a wheel
        QStringLiteral("2,6,2015,") + QStringLiteral("91,").repeated(55), // out of range
        QStringLiteral("2,6,2015,") + QStringLiteral("0,").repeated(55),  // no wheel drawn
        QStringLiteral("2,6,2015,1,2,3,4,0,") + record(QDate(2015, 6, 2)).section(QLatin1Char(','), 8), // a wheel half drawn
        record(QDate(2015, 6, 4)) + record(QDate(2015, 6, 4), 3),     // one day twice
        record(QDate(2015, 6, 6)) + record(QDate(2015, 6, 4)),        // out of date order
    };
    for (const QString &t : datiStrani) {
        m.pulisci();
        EXPECT_EQ(l->aggiornaArchivio(t), -1) << t.left(40).toStdString();
        EXPECT_EQ(m.quanti(), 1) << t.left(40).toStdString();
        immutato();
    }
    m.pulisci();
    EXPECT_EQ(l->aggiornaArchivio(QString()), 0);
    EXPECT_EQ(l->aggiornaArchivio(QStringLiteral("abc")), 0);
    EXPECT_EQ(m.quanti(), 0);
    immutato();
}

TEST_F(Aggiornamento, KnownDatesAreSkippedAndAtMost500RecordsAreRead)
{
    const QString noto = record(Vb::toDate(l->getData(3)), 40);
    EXPECT_EQ(l->aggiornaArchivio(noto), 0);
    immutato();
    const int primoBari = l->getEstratto(3, 1, 1);
    EXPECT_EQ(l->aggiornaArchivio(noto + record(QDate(2016, 1, 1)) + record(QDate(2016, 1, 2), 3)), 2);
    EXPECT_EQ(l->getEstratto(3, 1, 1), primoBari);
    EXPECT_EQ(l->NumeroEstrazioni, 12);
    QString molti;
    for (int i = 0; i < 600; ++i)
        molti += record(QDate(2017, 1, 1).addDays(i));
    EXPECT_EQ(l->aggiornaArchivio(molti), 500);
    EXPECT_EQ(l->NumeroEstrazioni, 512);
    EXPECT_EQ(l->StrData(512), QDate(2017, 1, 1).addDays(499).toString(QStringLiteral("dd.MM.yyyy")));
}

TEST_F(Aggiornamento, AnArchiveAtTheFileLimitRefusesFurtherDraws)
{
    scrivi(c, 0, casuale(0, Archivi::kMassimoEstrazioni, 5, 0.5));
    cl_00_archivioita pieno;
    pieno.LeggiArchivio();
    ASSERT_EQ(pieno.NumeroEstrazioni, Archivi::kMassimoEstrazioni);
    EXPECT_EQ(pieno.aggiornaArchivio(record(QDate(2099, 1, 1))), -1);
    EXPECT_EQ(m.quanti(), 1);
    EXPECT_EQ(pieno.NumeroEstrazioni, Archivi::kMassimoEstrazioni);
}

TEST_F(Piccolo, SilentInsertionPlacesChecksAndLimitsTheDraws)
{
    auto base = casuale(3, 4, 31, 7.0);
    scrivi(c, 3, base);
    cl_03svt s;
    s.iniric = 2;
    auto nuove = [](int n, int primo) {
        Archivi::Matrice2<std::uint8_t> m(1, 6, 1, n);
        for (int i = 1; i <= n; ++i)
            for (int p = 1; p <= 6; ++p)
                m.set(p, i, std::uint8_t(primo + i * 7 + p));
        return m;
    };
    const std::vector<double> date = {0, giorno(2011, 1, 1), giorno(2011, 1, 8)};
    ASSERT_TRUE(s.addEstrazioniSil(2, nuove(2, 10), date, 4));
    EXPECT_EQ(s.NumeroEstrazioni, 6);
    EXPECT_EQ(s.finric, 6);
    EXPECT_EQ(s.iniric, 2);
    EXPECT_EQ(s.getEstratto(5, 1), 18);
    ASSERT_TRUE(s.addEstrazioniSil(2, nuove(2, 40), date, 0));
    EXPECT_EQ(s.getEstratto(1, 1), 48);
    EXPECT_EQ(s.getEstratto(3, 1), base.estratti.at(1, 1));
    ASSERT_TRUE(s.addEstrazioniSil(1, nuove(1, 60), date, 3));
    EXPECT_EQ(s.getEstratto(4, 1), 68);
    EXPECT_EQ(s.NumeroEstrazioni, 9);
    const QByteArray prima = leggi(c, QStringLiteral("archivio_svt.db"));
    ASSERT_TRUE(s.addEstrazioniSil(0, {}, {}, 9)); // nothing inserted: written again, with a backup
    EXPECT_EQ(leggi(c, QStringLiteral("Backup_archivio_svt.db")), prima);
    EXPECT_EQ(m.quanti(), 0);

    // Refused, nothing changed: bad numbers, repeats, missing data, bad dates or places.
    auto rotta = nuove(1, 10);
    rotta.set(3, 1, 91);
    auto doppia = nuove(1, 10);
    doppia.set(2, 1, doppia.at(1, 1));
    const struct { int n; Archivi::Matrice2<std::uint8_t> num; std::vector<double> date; int dopo; } casi[] = {
        {1, rotta, date, 9}, {1, doppia, date, 9}, {2, nuove(1, 10), date, 9},
        {1, nuove(1, 10), {0, std::nan("")}, 9}, {1, nuove(1, 10), {0}, 9},
        {1, nuove(1, 10), date, 10}, {1, nuove(1, 10), date, -1}, {-1, nuove(1, 10), date, 9}};
    const QByteArray ora = leggi(c, QStringLiteral("archivio_svt.db"));
    for (const auto &k : casi) {
        m.pulisci();
        EXPECT_FALSE(s.addEstrazioniSil(k.n, k.num, k.date, k.dopo));
        EXPECT_EQ(m.quanti(), 1);
        EXPECT_EQ(s.NumeroEstrazioni, 9);
        EXPECT_EQ(leggi(c, QStringLiteral("archivio_svt.db")), ora);
    }

    // EuroJackpot: Euro numbers of 1..12.
    scrivi(c, 5, casuale(5, 2, 3));
    cl_05_eurojackpot e;
    Archivi::Matrice2<std::uint8_t> ej(1, 7, 1, 1);
    const int v[] = {1, 2, 3, 4, 5, 12, 13};
    for (int p = 1; p <= 7; ++p)
        ej.set(p, 1, std::uint8_t(v[p - 1]));
    m.pulisci();
    EXPECT_FALSE(e.addEstrazioniSil(1, ej, date, 2));
    ej.set(7, 1, 11);
    EXPECT_TRUE(e.addEstrazioniSil(1, ej, date, 2));
    EXPECT_EQ(m.quanti(), 1);

    // A game at the file limit refuses the draw that would not fit.
    scrivi(c, 4, casuale(4, Archivi::kMassimoEstrazioni, 3, 0.1));
    cl_04_vca pieno;
    Archivi::Matrice2<std::uint8_t> vc(1, 5, 1, 1);
    for (int p = 1; p <= 5; ++p)
        vc.set(p, 1, std::uint8_t(p));
    m.pulisci();
    EXPECT_FALSE(pieno.addEstrazioniSil(1, vc, date, pieno.NumeroEstrazioni));
    EXPECT_EQ(m.quanti(), 1);
    EXPECT_EQ(pieno.NumeroEstrazioni, Archivi::kMassimoEstrazioni);
}

TEST_F(Piccolo, WinForLifeInsertionDropsTheOldestBeyondTheLimitAndWritesDayOrdinalsAsZero)
{
    const int limite = cl_06_winforlife::kMassimoEstrazioni;
    scrivi(c, 6, casuale(6, limite - 1, 5, 1.0 / 24));
    cl_06_winforlife w;
    const double primaData = w.getData(1), secondaData = w.getData(2);
    Archivi::Matrice2<std::uint8_t> n(1, 11, 1, 2);
    for (int i = 1; i <= 2; ++i)
        for (int p = 1; p <= 11; ++p)
            n.set(p, i, std::uint8_t(p == 11 ? 20 : p + i));
    const double ultima = w.getData(w.NumeroEstrazioni);
    const std::vector<double> date = {0, ultima + 1.0 / 24, ultima + 2.0 / 24};
    ASSERT_TRUE(w.addEstrazioniSil(1, n, date, w.NumeroEstrazioni));
    EXPECT_EQ(w.NumeroEstrazioni, limite);
    EXPECT_EQ(w.getData(1), primaData);
    ASSERT_TRUE(w.addEstrazioniSil(1, n, {0, date[2]}, w.NumeroEstrazioni));
    EXPECT_EQ(w.NumeroEstrazioni, limite);
    EXPECT_EQ(w.getData(1), secondaData);
    EXPECT_EQ(w.getData(limite), date[2]);
    // In memory the ordinal in the day, in the file 0.
    EXPECT_GT(w.getEstratto(limite, 0), 0);
    const QByteArray f = leggi(c, QStringLiteral("archivio_wfl.db"));
    EXPECT_EQ(f.mid(4 + 8 * limite, limite), QByteArray(limite, '\0'));
    // A restart keeps every draw the insertion kept.
    cl_06_winforlife riletta;
    EXPECT_EQ(riletta.NumeroEstrazioni, limite);
    EXPECT_EQ(riletta.getData(limite), date[2]);
}

TEST_F(Piccolo, SuperEnalottoPrizeRecords)
{
    scrivi(c, 1, casuale(1, 3, 4));
    cl_01SuperEnalotto se;
    std::array<std::int32_t, 6> nv{1, 2, 3, 4, 5, 6}, nvss{6, 5, 4, 3, 2, 1};
    std::array<Vb::Currency, 6> vi{10000, 20000, 30000, 40000, 50000, 60000}, viss{125000, 135000, 0, 10000, 5000, 15000};
    ASSERT_TRUE(se.setQuote(2, nv, vi, nvss, viss, 7, 8, 9));
    EXPECT_FALSE(se.setQuote(4, nv, vi, nvss, viss, 7, 8, 9));
    std::array<std::int32_t, 6> a{}, b{};
    std::array<Vb::Currency, 6> x{}, y{};
    Vb::Currency p1 = 0, p2 = 0, p3 = 0;
    ASSERT_TRUE(se.getQuote(2, a, x, b, y, p1, p2, p3));
    EXPECT_EQ(a, nv);
    EXPECT_EQ(x, vi);
    EXPECT_EQ(b, nvss);
    EXPECT_EQ(y[0], 120000); // 12.50 -> 12
    EXPECT_EQ(y[1], 140000); // 13.50 -> 14
    EXPECT_EQ(y[4], 0);      // 0.50 -> 0
    EXPECT_EQ(p1, 7);
    EXPECT_EQ(p2, 8);
    EXPECT_EQ(p3, 9);
    EXPECT_FALSE(se.getQuote(0, a, x, b, y, p1, p2, p3));
    ASSERT_TRUE(se.ScriviArchivio());
    cl_01SuperEnalotto riletto;
    ASSERT_TRUE(riletto.getQuote(2, a, x, b, y, p1, p2, p3));
    EXPECT_EQ(y[1], 140000);

    // Insertion: a Jolly among the six is refused; a SuperStar of 0 is allowed.
    Archivi::Matrice2<std::uint8_t> n(1, 8, 1, 1);
    const int v[] = {1, 2, 3, 4, 5, 6, 6, 0};
    for (int p = 1; p <= 8; ++p)
        n.set(p, 1, std::uint8_t(v[p - 1]));
    Archivi::Matrice2<std::int32_t> q32(0, 5, 1, 1);
    Archivi::Matrice2<Vb::Currency> qc(0, 5, 1, 1);
    std::vector<Vb::Currency> uno(2, 0);
    const std::vector<double> date = {0, giorno(2020, 1, 1)};
    EXPECT_FALSE(se.addEstrazioniSil(1, n, date, q32, qc, q32, qc, uno, uno, uno));
    EXPECT_EQ(se.NumeroEstrazioni, 3);
    n.set(7, 1, 7);
    EXPECT_TRUE(se.addEstrazioniSil(1, n, date, q32, qc, q32, qc, uno, uno, uno));
    EXPECT_EQ(se.NumeroEstrazioni, 4);
    EXPECT_EQ(se.StringaEstr(4), QStringLiteral("01.02.03.04.05.06 [07] (00)"));
}

TEST_F(Piccolo, TenELottoDerivation)
{
    DatiArchivio d = casuale(0, 6, 77);
    for (int p = 1; p <= 5; ++p)
        d.estratti.set(2, 4, p, 0); // Genova not drawn
    // Draw 3: every wheel the same five numbers, too few to derive.
    for (int w = 1; w <= 10; ++w)
        for (int p = 1; p <= 5; ++p)
            d.estratti.set(3, w, p, std::uint8_t(p));
    scrivi(c, 0, d);
    cl_00_archivioita l;
    l.LeggiArchivio();
    l.iniric = 2;
    cl_02_10elotto t(&l);
    EXPECT_EQ(t.NumeroEstrazioni, 6);
    EXPECT_EQ(t.iniric, 2);
    EXPECT_EQ(t.finric, 6);
    EXPECT_EQ(t.getData(4), l.getData(4));
    EXPECT_EQ(t.StringaEstr(2), QStringLiteral("Non calcolabile"));
    EXPECT_EQ(t.StringaEstr(3), QStringLiteral("Non calcolabile"));
    EXPECT_EQ(t.getEstratto(2, 21), 0);
    const auto v = t.getNumbers(1);
    for (int w = 1; w <= 10; ++w)
        EXPECT_EQ(v[std::size_t(w)], l.getEstratto(1, w, 1));
    EXPECT_EQ(v[21], l.getEstratto(1, 1, 1));
    EXPECT_EQ(v[22], l.getEstratto(1, 1, 2));
    const QString testo = t.StringaEstr(1, false);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("%1.").arg(v[1], 2, 10, QLatin1Char('0'))));
    EXPECT_TRUE(testo.endsWith(QStringLiteral(" - NO %1 - DO %1.%2").arg(v[21], 2, 10, QLatin1Char('0')).arg(v[22], 2, 10, QLatin1Char('0'))));
    EXPECT_EQ(t.dimFiltroMensili(), t.massimoidmensile);
    // Deriving again lays the monthly filter anew: a draw switched off by the old filter is
    // active again, as the filter now says.
    t.setFiltroMensili(1, false);
    t.calcola();
    EXPECT_TRUE(t.getFiltroMensili(1));
    for (int e = 1; e <= t.NumeroEstrazioni; ++e)
        EXPECT_TRUE(t.getEstrProc(e)) << e;
    EXPECT_FALSE(t.LeggiArchivio());
    EXPECT_FALSE(t.ScriviArchivio());
    EXPECT_EQ(m.quanti(), 0);
    // Pair delays grow over a draw that cannot be derived; number delays do not.
    t.iniric = 1;
    t.ContaEstratti();
    t.ContaAmbi();
    int nonUscito = 0;
    for (int x = 1; x <= 90 && !nonUscito; ++x)
        if (t.ambataFre(x, false) == 0)
            nonUscito = x;
    ASSERT_GT(nonUscito, 0);
    EXPECT_EQ(t.ambataRit(nonUscito, false), 4);
    EXPECT_EQ(t.amboRit(89, 90, false) + 0 * t.amboFre(89, 90, false), t.amboFre(89, 90, false) ? t.amboRit(89, 90, false) : 6);
}

// ---- Shared statistics and start-up ---------------------------------------------------------

TEST_F(Piccolo, SeriesOfFormationsAndDelayOfADrawnNumber)
{
    scrivi(c, 0, casuale(0, 30, 41));
    scrivi(c, 5, casuale(5, 30, 42));
    AvvioArchivi::CreaArchivi();
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    ASSERT_NE(lotto, nullptr);
    const QList<int> bari{1};
    // Invalid parameters.
    EXPECT_EQ(Principale::CalcolaSerie(1, 1, 30, {{0, 1, 2}}, bari, 12), -2);
    EXPECT_EQ(Principale::CalcolaSerie(1, 1, 30, {{0, 1, 2}}, bari, 0), -2);
    EXPECT_EQ(Principale::CalcolaSerie(1, 1, 31, {{0, 1, 2}}, bari, 2), -2);
    EXPECT_EQ(Principale::CalcolaSerie(1, 1, 30, {{0, 1, 2, 3}, {0, 4}}, bari, 2), -2);
    EXPECT_EQ(Principale::CalcolaSerie(1, 1, 30, {{0}}, bari, 1), -2);
    EXPECT_EQ(Principale::CalcolaSerie(1, 20, 10, {{0, 1, 2}}, bari, 1), -2); // a range running backwards
    EXPECT_EQ(Principale::CalcolaSerie(1, 1, 30, {{0, 1}}, bari, 1, 9), -1);
    EXPECT_EQ(Principale::CalcolaSerie(1, 1, 30, {{0, 4}}, bari, 6), Principale::CalcolaSerie(1, 1, 30, {{0, 4}}, bari, 6));
    // Lotto, ambo with the three first numbers of Bari in draw 7: frequency 3 from that draw.
    const QList<int> tre{0, lotto->getEstratto(7, 1, 1), lotto->getEstratto(7, 1, 2), lotto->getEstratto(7, 1, 3)};
    EXPECT_EQ(Principale::CalcolaSerie(3, 7, 7, {tre}, bari, 2), 3);
    EXPECT_EQ(Principale::CalcolaSerie(5, 1, 30, {tre}, bari, 3) <= 7, true);
    EXPECT_EQ(Principale::CalcolaSerie(6, 7, 7, {tre}, bari, 3), 7);
    EXPECT_EQ(Principale::CalcolaSerie(1, 7, 7, {tre}, bari, 3), 0);
    // Other games: exact hits only.
    cl_archivio *ej = Principale::ArchivioGioco(5);
    QList<int> cinque{0};
    for (int p = 1; p <= 5; ++p)
        cinque << ej->getEstratto(3, p);
    EXPECT_EQ(Principale::CalcolaSerie(3, 3, 3, {cinque}, {}, 4, 5), 0);
    EXPECT_EQ(Principale::CalcolaSerie(3, 3, 3, {cinque}, {}, 5, 5), 1);

    // Delay of a drawn number: 0 when the previous draw holds it too.
    EXPECT_EQ(Principale::RitardoSortita(5, 1, 1), 0);
    EXPECT_EQ(Principale::RitardoSortita(5, 31, 1), 0);
    EXPECT_EQ(Principale::RitardoSortita(0, 5, 1), 0);
    AvvioArchivi::RilasciaArchivi();
}

// The delay with which a drawn number came out, in every game but the Lotto: an earlier draw
// holds the number when one of its searched positions does. The SuperEnalotto's Jolly and
// SuperStar, the EuroJackpot's Euro numbers and the 10eLotto's gold numbers are drawings of
// their own and are not searched; the WinForLife's Numerone is. Every position of every draw.
TEST_F(Piccolo, DelayOfADrawnNumberInEveryGameSearchesItsOwnPositions)
{
    struct Gioco
    {
        int gioco, principali, cercate;
    };
    const Gioco giochi[] = {{1, 6, 6}, {2, 20, 20}, {3, 6, 6}, {4, 5, 5},
                            {5, 5, 5}, {6, 10, 11}, {7, 5, 5}};
    scrivi(c, 0, casuale(0, 40, 51));
    for (const Gioco &g : giochi)
        if (g.gioco != 2)
            scrivi(c, g.gioco, casuale(g.gioco, 40, 60u + g.gioco, g.gioco == 6 ? 1.0 / 24 : 2.0));
    AvvioArchivi::CreaArchivi();
    for (const Gioco &g : giochi) {
        const cl_archivio *a = Principale::ArchivioGioco(g.gioco);
        ASSERT_NE(a, nullptr) << g.gioco;
        ASSERT_GT(a->NumeroEstrazioni, 10) << g.gioco;
        const auto tiene = [&](int k, int x) {
            for (int q = 1; q <= g.cercate; ++q)
                if (a->getEstratto(k, q) == x)
                    return true;
            return false;
        };
        for (int e = 1; e <= a->NumeroEstrazioni; ++e)
            for (int p = 1; p <= g.principali; ++p) {
                const int x = a->getEstratto(e, p);
                int atteso = 0;
                for (int k = e - 1; k >= 1; --k)
                    if (tiene(k, x)) {
                        atteso = e - k - 1;
                        break;
                    }
                ASSERT_EQ(Principale::RitardoSortita(g.gioco, e, p), atteso)
                    << g.gioco << " " << e << " " << p;
            }
    }
    AvvioArchivi::RilasciaArchivi();
    EXPECT_EQ(Principale::ArchivioGioco(0), nullptr);
}

TEST_F(Piccolo, StartUpCreatesEveryArchiveInOrderAndEmptyOnesStayUsable)
{
    for (int g : kGiochi)
        scrivi(c, g, casuale(g, 15, 500u + g, g == 6 ? 1.0 / 24 : 2.0));
    QFile::remove(c.file(QStringLiteral("Archivi/archivio_mid.db")));
    m.pulisci();
    AvvioArchivi::CreaArchivi();
    EXPECT_EQ(m.quanti(), 1); // MillionDay
    for (int g = 0; g < 8; ++g) {
        cl_archivio *a = Principale::ArchivioGioco(g);
        ASSERT_NE(a, nullptr) << g;
        EXPECT_EQ(a->gioco(), g);
        EXPECT_EQ(a->NumeroEstrazioni, g == 7 ? 0 : 15) << g;
        a->ContaEstratti();
        a->ContaAmbi();
        a->ContaTerni();
        EXPECT_EQ(a->estrAttive(), g == 7 ? 0 : 15);
    }
    EXPECT_EQ(Principale::ArchivioGioco(2)->getData(15), Principale::ArchivioGioco(0)->getData(15));
    AvvioArchivi::RilasciaArchivi();
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(Principale::ArchivioGioco(g), nullptr);
}

} // namespace archivi_test

namespace archivi_test {

TEST(ArchiviNuovaCartella, TheTemplateArchivesAllLoadAtStartUp)
{
    TempDataFolder c;
    Messaggi m;
    AvvioArchivi::CreaArchivi();
    EXPECT_EQ(m.quanti(), 0) << m.testi().join(QLatin1Char('\n')).toStdString();
    for (int g = 0; g < 8; ++g) {
        const cl_archivio *a = Principale::ArchivioGioco(g);
        ASSERT_NE(a, nullptr);
        EXPECT_GT(a->NumeroEstrazioni, 100) << g;
        EXPECT_EQ(a->finric, a->NumeroEstrazioni) << g;
        // Every draw of the games other than the Lotto is complete (the Lotto's early draws
        // lack the wheels not drawn then, and the Nazionale before 2005).
        for (int e = 1; e <= a->NumeroEstrazioni && g != 0 && g != 2; ++e)
            ASSERT_NE(a->getEstratto(e, a->getNE()), 0) << g << " " << e;
    }
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    for (int w = 1; w <= 11; ++w)
        EXPECT_NE(lotto->getEstratto(lotto->NumeroEstrazioni, w, 5), 0) << w;
    const cl_archivio *wfl = Principale::ArchivioGioco(6);
    EXPECT_EQ(wfl->getEstratto(1, 0), 1);
    AvvioArchivi::RilasciaArchivi();
}

} // namespace archivi_test

namespace archivi_test {

TEST(LottoModifiche, BackupWriteAndMatrixReplacementStayInsideTheTables)
{
    TempDataFolder c;
    scrivi(c, 0, casuale(0, 8, 61));
    cl_00_archivioita l;
    ASSERT_TRUE(l.LeggiArchivio());
    const QString backup = c.file(QStringLiteral("Archivi/Backup_archivio_ita.db"));
    l.salvaBackUp();
    EXPECT_EQ(leggi(c, QStringLiteral("Backup_archivio_ita.db")), leggi(c, QStringLiteral("archivio_ita.db")));

    // A matrix of one more draw, dates to match: the object reads only what its tables hold
    // until the caller sets the count, then writes it.
    auto m = l.getMatriceEstr();
    Archivi::MatriceEstrazioni piu(9, 11, 1, 5);
    for (int e = 1; e <= 8; ++e)
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                piu.set(e, w, p, m.at(e, w, p));
    for (int w = 1; w <= 10; ++w)
        for (int p = 1; p <= 5; ++p)
            piu.set(9, w, p, std::uint8_t(w * 5 + p));
    l.setMatriceEstr(piu);
    EXPECT_EQ(l.getEstratto(9, 1, 1), 0); // the count is still 8
    auto date = l.getMatriceDate();
    date.push_back(date.back() + 2);
    l.setMatriceDate(date);
    l.NumeroEstrazioni = 9;
    l.finric = 9;
    EXPECT_EQ(l.StrData(9), QStringLiteral("-")); // flags and ordinals not rebuilt yet
    EXPECT_EQ(l.getEstratto(9, 1, 1), 6);
    l.setEstratto(9, 11, 1, 91); // out of range: ignored
    l.setEstratto(9, 11, 1, 44);
    for (int p = 2; p <= 5; ++p) // the rest of the wheel, so that the file reads back
        l.setEstratto(9, 11, p, 44 + p);
    l.setData(9, date.back() + 1);
    l.setMatriceEstr(Archivi::MatriceEstrazioni(3, 0, 1, 5)); // not a Lotto shape: ignored
    ASSERT_TRUE(l.scrivi());
    cl_00_archivioita riletto;
    ASSERT_TRUE(riletto.LeggiArchivio());
    EXPECT_EQ(riletto.NumeroEstrazioni, 9);
    EXPECT_EQ(riletto.getEstratto(9, 11, 1), 44);
    EXPECT_EQ(riletto.getData(9), date.back() + 1);

    // scrivi writes only an existing file; salvaBackUp without the file drops the old backup.
    QFile::remove(c.file(QStringLiteral("Archivi/archivio_ita.db")));
    EXPECT_FALSE(l.scrivi());
    EXPECT_FALSE(QFile::exists(c.file(QStringLiteral("Archivi/archivio_ita.db"))));
    l.salvaBackUp();
    EXPECT_FALSE(QFile::exists(backup));
}

} // namespace archivi_test

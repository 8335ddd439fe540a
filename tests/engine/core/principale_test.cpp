// Program-wide state, settings, language texts, stakes and the data folder.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <core/avvio.h>
#include <core/cartelladati.h>
#include <core/combinatoria.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/poste.h>
#include <core/principale.h>

#include <platform/inifile.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace principale_test {

using namespace Principale;

TEST(Principale, LookupsGiveNothingOutsideTheirTables)
{
    EXPECT_EQ(ArchivioGioco(8), nullptr);
    EXPECT_EQ(ArchivioGioco(-1), nullptr);
    EXPECT_EQ(TabelleDaNumeri(91), nullptr);
}

TEST(Principale, ProgressStepIsAnEightiethHalvesToEven)
{
    const int cases[][2] = {{79, 1}, {120, 2}, {200, 2}, {0, 1}, {280, 4}, {7369, 92}};
    for (const auto &c : cases)
        EXPECT_EQ(PassoAvanzamento(1, 1 + c[0]), c[1]) << c[0];
    EXPECT_EQ(PassoAvanzamento(3), 1); // no archive yet
}

TEST(Principale, SmallHelpers)
{
    EXPECT_EQ(SoloData(QDateTime(QDate(2020, 12, 31), QTime(23, 59))),
              QDateTime(QDate(2020, 12, 31), QTime(0, 0)));
    QTemporaryDir dir;
    EXPECT_FALSE(EsisteFile(dir.path()));
    EXPECT_TRUE(EsisteFile(dir.path(), true));
    EXPECT_FALSE(EsisteFile(dir.filePath(QStringLiteral("manca"))));
    EXPECT_FALSE(EsisteFile(QString()));
    EXPECT_FALSE(ErrorePendente());
    SegnalaErrore();
    EXPECT_TRUE(ErrorePendente());
    EXPECT_FALSE(ErrorePendente());
    EXPECT_TRUE(TitoloProgramma().startsWith(QLatin1String("Cerulvane ")));
    EXPECT_TRUE(TitoloProgramma().contains(QLatin1String(" rev.")));
}

TEST(Impostazioni, ReadWriteWithDefaults)
{
    TempDataFolder data(false);
    EXPECT_EQ(LeggiIni(QStringLiteral("Generale"), QStringLiteral("X"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_NE(ScriviIni(QStringLiteral("Generale"), QStringLiteral("CartellaDocumenti"), QStringLiteral("c:/doc")), 0);
    EXPECT_EQ(LeggiIni(QStringLiteral("GENERALE"), QStringLiteral("cartelladocumenti"), QString()),
              QStringLiteral("c:/doc"));
    ScriviIni(QStringLiteral("Stampa"), QStringLiteral("Poste1.1"), QString());
    EXPECT_EQ(LeggiIni(QStringLiteral("Stampa"), QStringLiteral("Poste1.1"), QStringLiteral("7")), QStringLiteral("7"));
    ScriviIni(QStringLiteral("Stampa"), QStringLiteral("Vuoto"), QStringLiteral("   "));
    EXPECT_EQ(LeggiIni(QStringLiteral("Stampa"), QStringLiteral("Vuoto"), QStringLiteral("d")), QStringLiteral("d"));
    ScriviIni(QStringLiteral("A"), QStringLiteral("lungo"), QString(300, QLatin1Char('v')));
    EXPECT_EQ(LeggiIni(QStringLiteral("A"), QStringLiteral("lungo"), QString()).size(), 254);
}

TEST(Impostazioni, IniManagNames)
{
    TempDataFolder data(false);
    IniManag m;
    m.setNome(QStringLiteral("altro"));
    EXPECT_EQ(m.nome(), data.file(QStringLiteral("altro.ini")));
    m.setNome(QStringLiteral("/tmp/x.cfg"));
    EXPECT_EQ(m.nome(), QStringLiteral("/tmp/x.cfg"));
}

TEST(Impostazioni, DocumentsFolderGetsItsSlashAndIsCreated)
{
    TempDataFolder data(false);
    const QString target = data.file(QStringLiteral("miei documenti"));
    ScriviIni(QStringLiteral("Generale"), QStringLiteral("CartellaDocumenti"), target);
    EXPECT_EQ(CartellaDocumenti(), target + QLatin1Char('/'));
    EXPECT_TRUE(QDir(target).exists());
    TempDataFolder other(false);
    EXPECT_EQ(CartellaDocumenti(), other.file(QStringLiteral("documenti/")));
}

TEST(Lingua, TextsAreCutAndMissingOnesEmpty)
{
    TempDataFolder data(false);
    const QString lang = data.file(QStringLiteral("lang.ita"));
    IniFile::write(lang, u"dialog", u"lungo", QString(1200, QLatin1Char('t')));
    modLanguage::ImpostaFileLingua(lang);
    EXPECT_EQ(modLanguage::TestoLingua(QStringLiteral("lungo"), QStringLiteral("dialog")).size(), 999);
    EXPECT_EQ(modLanguage::TestoLingua(QStringLiteral("manca"), QStringLiteral("dialog")), QString());
    EXPECT_EQ(modLanguage::TestoLingua("lungo", "dialog", "Più").size(), 999);
    EXPECT_EQ(modLanguage::TestoLingua("manca", "dialog", "Più"), QStringLiteral("Più"));
    modLanguage::ImpostaFileLingua(data.file(QStringLiteral("nessuno.ita")));
    EXPECT_EQ(modLanguage::TestoLingua(QStringLiteral("lungo"), QStringLiteral("dialog")), QString());
    EXPECT_EQ(modLanguage::TestoLingua("lungo", "dialog", "Più"), QStringLiteral("Più"));
    modLanguage::ImpostaFileLingua(QString());
}

TEST(Lingua, TheShippedFileHoldsTheCoreTexts)
{
    TempDataFolder data;
    modLanguage::ImpostaFileLingua(data.file(QStringLiteral("lang.ita")));
    EXPECT_EQ(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")), QStringLiteral("Errore"));
    EXPECT_TRUE(modLanguage::TestoLingua(QStringLiteral("formazionenonind"), QStringLiteral("dialog")).contains(u'è'));
    modLanguage::ImpostaFileLingua(QString());
}

TEST(Poste, WrittenCellsReadBack)
{
    TempDataFolder data(false);
    Poste().fill(0);
    ImpostaPosta(6, 1, Vb::toCurrency(1.5));
    ImpostaPosta(7, 2, Vb::toCurrency(0.25));
    ImpostaPosta(2, 5, Vb::toCurrency(1234.5));
    ImpostaPosta(3, 2, Vb::toCurrency(9)); // not a meaningful cell
    ScriviPoste();
    EXPECT_EQ(IniFile::keys(FileIni(), u"Stampa").size(), 60);
    EXPECT_EQ(LeggiIni(QStringLiteral("Stampa"), QStringLiteral("Poste2.5"), QString()), QStringLiteral("1234,5"));
    Poste().fill(0);
    ScriviIni(QStringLiteral("Stampa"), QStringLiteral("Poste1.1"), QStringLiteral("abc"));
    ImpostaPosta(1, 1, 777);
    LeggiPoste();
    EXPECT_EQ(Posta(6, 1), 15000);
    EXPECT_EQ(Posta(7, 2), 2500);
    EXPECT_EQ(Posta(2, 5), 12345000);
    EXPECT_EQ(Posta(1, 1), 777); // not a number: the cell keeps its value
    EXPECT_EQ(Posta(3, 2), 0);
    TabellaPoste propria{};
    propria[std::size_t(1 + 4 * 7)] = 42; // kind 2, five numbers
    propria[std::size_t(2 + 1 * 7)] = 9;  // kind 3 with two numbers: no meaning
    EXPECT_EQ(Posta(propria, 2, 5), 42);
    EXPECT_EQ(Posta(propria, 3, 2), 0);
    EXPECT_EQ(Posta(propria, 6, 11), 0);
}

TEST(GiochiAttivi, FromTheSettings)
{
    TempDataFolder data(false);
    const char *codes[] = {"ITA", "SUP", "10L", "SVT", "VCA", "EJP", "WFL", "MID"};
    for (const char *c : codes)
        ScriviIni(QStringLiteral("GiochiAttivi"), QString::fromLatin1(c), QStringLiteral("0"));
    LeggiGiochiAttivi();
    EXPECT_EQ(GiochiAttivi(), (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
    ScriviIni(QStringLiteral("GiochiAttivi"), QStringLiteral("ITA"), QStringLiteral("0"));
    ScriviIni(QStringLiteral("GiochiAttivi"), QStringLiteral("VCA"), QStringLiteral("2"));
    ScriviIni(QStringLiteral("GiochiAttivi"), QStringLiteral("EJP"), QStringLiteral("sì"));
    LeggiGiochiAttivi();
    EXPECT_EQ(GiochiAttivi(), (std::array<bool, 8>{false, false, false, false, true, false, false, false}));
    for (int g = 0; g < 8; ++g)
        ImpostaGiocoAttivo(g, true);
}

TEST(CartellaDati, LaidFromTheTemplateOnceAndThenKept)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Cerulvane2.0"));
    QString error;
    ASSERT_TRUE(CartellaDatiSetup::preparaCartella(target, TestPaths::templateDir(), &error))
        << error.toStdString();
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/cerulvane.ini")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/lang.ita")));
    EXPECT_TRUE(QDir(target + QStringLiteral("/Archivi")).exists());
    IniFile::write(target + QStringLiteral("/cerulvane.ini"), u"Generale", u"Mio", u"1");
    ASSERT_TRUE(CartellaDatiSetup::preparaCartella(target, TestPaths::templateDir()));
    EXPECT_EQ(IniFile::read(target + QStringLiteral("/cerulvane.ini"), u"Generale", u"Mio", 254),
              QStringLiteral("1"));
    EXPECT_FALSE(CartellaDatiSetup::preparaCartella(dir.filePath(QStringLiteral("altra")),
                                                    dir.filePath(QStringLiteral("nessun-modello")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(CartellaDati, AnEmptyFolderIsLaidAFolderHoldingAnythingIsKept)
{
    // What the folder holds before the start, and whether the template is laid into it.
    const struct {
        const char *contenuto;
        bool posata;
    } casi[] = {{"", true}, {".nascosto", false}, {"Archivi/", false}, {"appunti.txt", false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.contenuto);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Cerulvane2.0"));
        ASSERT_TRUE(QDir().mkpath(target));
        const QString voce = QString::fromLatin1(c.contenuto);
        if (voce.endsWith(QLatin1Char('/'))) {
            ASSERT_TRUE(QDir().mkpath(target + QLatin1Char('/') + voce));
        } else if (!voce.isEmpty()) {
            ASSERT_TRUE(QFile(target + QLatin1Char('/') + voce).open(QIODevice::WriteOnly));
        }
        QString error;
        ASSERT_TRUE(CartellaDatiSetup::preparaCartella(target, TestPaths::templateDir(), &error))
            << error.toStdString();
        for (const char *f : {"/cerulvane.ini", "/lang.ita", "/Archivi/archivio_ita.db", "/tabelle90.kvb"})
            EXPECT_EQ(QFile::exists(target + QLatin1String(f)), c.posata) << f;
    }
}

} // namespace principale_test

namespace principale_test {

TEST(Avvio, CommonStateFromAFreshDataFolder)
{
    TempDataFolder data;
    Principale::ImpostaRitStorico(5);
    Avvio::PreparaStatoComune(data.path());
    EXPECT_EQ(Principale::CartellaDati(), data.path());
    EXPECT_EQ(modLanguage::FileLingua(), data.file(QStringLiteral("lang.ita")));
    EXPECT_EQ(Principale::RitStorico(), 1);
    EXPECT_EQ(Principale::FasiLuna(), 1);
    EXPECT_EQ(Principale::IndiceTerni(88, 89, 90), Principale::kTerni);
    EXPECT_EQ(Principale::GiochiAttivi(), (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
    modLanguage::ImpostaFileLingua(QString());
}

} // namespace principale_test

namespace principale_test {

TEST(Modello, HoldsEmptyUserTableFiles)
{
    for (const char *n : {"90", "40", "50", "20", "55"}) {
        QFile f(TestPaths::templateDir() + QStringLiteral("/tabelle%1.kvb").arg(QLatin1String(n)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        EXPECT_EQ(f.readAll(), QByteArray(2, '\0')) << n; // a table count of 0
    }
}

} // namespace principale_test

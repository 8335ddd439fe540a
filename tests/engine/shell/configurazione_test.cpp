// The settings of the configuration dialog: defaults equal to the readers', an untouched Ok
// that changes nothing, every key written and read back, the shop-data field, the
// background picture's path and layout, the about texts.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <shell/avvioshell.h>
#include <shell/configurazione.h>
#include <shell/indirizziweb.h>
#include <shell/sfondologica.h>

#include <core/avvio.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/ansicodec.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace configurazione_test {

using Configurazione::Valori;

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ConfigurazioneTest : public ::testing::Test
{
protected:
    void SetUp() override { Avvio::PreparaStatoComune(m_dati.path()); }
    void TearDown() override
    {
        for (int g = 0; g < 8; ++g)
            Principale::ImpostaGiocoAttivo(g, true);
        Principale::ImpostaFasiLuna(1);
    }
    void svuotaIni()
    {
        QFile f(Principale::FileIni());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    TempDataFolder m_dati;
};

TEST_F(ConfigurazioneTest, MissingKeysShowTheDefaultsTheProgramItselfUses)
{
    svuotaIni();
    const Valori v = Valori::leggi();
    struct Caso { const char *sezione; const char *chiave; QString atteso; } casi[] = {
        // The start-up reads the user tables, the main window does not save its place and
        // the draws bar draws no decade lines when these keys are missing.
        {"Default", "LeggiTabelle", "1"},
        {"Interfaccia", "SalvaPosizione", "0"},
        {"Interfaccia", "BarraEstrazioniDiv", "0"},
        {"Generale", "SorteDefault", "2"},
        {"Generale", "FontHtml", "8"},
        {"Generale", "BordoTabHtml", "1"},
        {"Archivio", "RitStorico", "1"},
        {"Stampa", "StampaOutput", "0"},
        {"Stampa", "AllineaPie", "2"},
        {"Stampa", "Sovrascrivi", "1"},
        {"Stampa", "StampaFile", "0"},
        {"Interfaccia", "SfondoMenu", "0"},
        {"Interfaccia", "Barra Pulsanti", "1"},
        {"Archivio", "MemInizio", "0"},
        {"Archivio", "InizioSUP", "1"},
        {"RuoteDefault", "Nazionale", "1"},
        {"Default", "FileAgenda", ""},
        {"Stampa", "PieDiPagina", ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(v.valore(QLatin1String(c.sezione), QLatin1String(c.chiave)), c.atteso) << c.chiave;
    // No update server unless one is given: the program asks nothing of the network.
    EXPECT_EQ(v.valore(QStringLiteral("Archivio"), QStringLiteral("URLAgg")), QString());
    EXPECT_EQ(v.valore(QStringLiteral("Generale"), QStringLiteral("CartellaDocumenti")), Principale::CartellaDocumenti());
    // The placement reader agrees: no saved place, so the window opens maximised.
    EXPECT_TRUE(AvvioShell::leggiCollocazione().massimizzata);
}

TEST_F(ConfigurazioneTest, AnUntouchedOkChangesNoByte)
{
    const QByteArray prima = contenuto(Principale::FileIni());
    ASSERT_FALSE(prima.isEmpty());
    const Valori letti = Valori::leggi();
    ASSERT_TRUE(Configurazione::scrivi(letti, letti));
    EXPECT_EQ(contenuto(Principale::FileIni()), prima);
    EXPECT_FALSE(QFile::exists(Configurazione::fileDatiRicevitoria()));

    // An empty settings file stays empty too.
    svuotaIni();
    const Valori vuoti = Valori::leggi();
    ASSERT_TRUE(Configurazione::scrivi(vuoti, vuoti));
    EXPECT_TRUE(contenuto(Principale::FileIni()).isEmpty());
}

TEST_F(ConfigurazioneTest, EveryKeyIsWrittenAndReadBack)
{
    const Valori letti = Valori::leggi();
    Valori nuovi = letti;
    for (const Configurazione::Voce &v : Configurazione::voci()) {
        const QString attuale = letti.valore(v.sezione, v.chiave);
        QString altro;
        switch (v.tipo) {
        case Configurazione::Tipo::Interruttore:
        case Configurazione::Tipo::InterruttoreUno:
        case Configurazione::Tipo::RitardoStorico:
            altro = attuale == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
            break;
        case Configurazione::Tipo::DimensioneHtml: altro = attuale == QLatin1String("8") ? QStringLiteral("10") : QStringLiteral("8"); break;
        case Configurazione::Tipo::Limitato: altro = attuale == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"); break;
        case Configurazione::Tipo::Intero: altro = QString::number(attuale.toInt() == 3 ? 4 : 3); break;
        case Configurazione::Tipo::Testo: altro = QStringLiteral("valore \"%1\" è").arg(v.chiave); break;
        }
        if (v.chiave == QLatin1String("CartellaDocumenti")) {
            QDir().mkpath(m_dati.file(QStringLiteral("altri documenti")));
            altro = m_dati.file(QStringLiteral("altri documenti/"));
        } else if (v.chiave == QLatin1String("FileSfondoMenu")) {
            QFile f(m_dati.file(QStringLiteral("menu.bmp")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            altro = m_dati.file(QStringLiteral("menu.bmp"));
        }
        ASSERT_NE(altro, attuale) << v.chiave.toStdString();
        nuovi.imposta(v.sezione, v.chiave, altro);
    }
    // At least one game stays enabled.
    nuovi.accendi(QStringLiteral("GiochiAttivi"), QStringLiteral("ITA"), true);
    nuovi.datiRicevitoria = QStringLiteral("Tabaccheria \"Da Mario\"\nVia Roma 1, Bari");
    ASSERT_TRUE(Configurazione::scrivi(letti, nuovi));
    const Valori riletti = Valori::leggi();
    for (const Configurazione::Voce &v : Configurazione::voci())
        EXPECT_EQ(riletti.valore(v.sezione, v.chiave), nuovi.valore(v.sezione, v.chiave)) << v.chiave.toStdString();
    EXPECT_EQ(riletti.datiRicevitoria, QStringLiteral("Tabaccheria \"Da Mario\"\r\nVia Roma 1, Bari"));
    // Applied in memory at once: the games and the moon flag.
    EXPECT_TRUE(Principale::GiochiAttivi()[0]);
    EXPECT_FALSE(Principale::GiochiAttivi()[1]);
    EXPECT_EQ(Principale::FasiLuna(), 0);
    // Written as the readers expect them: "1"/"0", the font size as a number.
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Default"), QStringLiteral("LeggiTabelle"), QString()), QStringLiteral("0"));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("FontHtml"), QString()), QStringLiteral("10"));
}

TEST_F(ConfigurazioneTest, StoredValuesShowAsTheDialogCanHoldThem)
{
    struct Caso { const char *sezione; const char *chiave; const char *memorizzato; const char *mostrato; } casi[] = {
        {"Generale", "FontHtml", "9", "10"},
        {"Generale", "FontHtml", "8", "8"},
        {"Stampa", "AllineaPie", "7", "2"},
        {"Stampa", "AllineaPie", "-3", "0"},
        {"Archivio", "RitStorico", "0", "0"},
        {"Archivio", "RitStorico", "2", "1"},
        {"Interfaccia", "BarraEstrazioni", "2", "0"}, // read on only when it equals 1
        {"Stampa", "NotePad", "2", "1"},              // read on when above 0
        {"Generale", "SorteDefault", "2.5", "2"},     // halves to even
        {"Archivio", "InizioITA", "3.5", "4"},
    };
    for (const Caso &c : casi) {
        const Configurazione::Voce *v = Configurazione::voce(QLatin1String(c.sezione), QLatin1String(c.chiave));
        ASSERT_NE(v, nullptr) << c.chiave;
        EXPECT_EQ(Configurazione::normalizza(*v, QLatin1String(c.memorizzato)), QLatin1String(c.mostrato))
            << c.chiave << " " << c.memorizzato;
    }
}

TEST_F(ConfigurazioneTest, ChangedKeysAloneAreWritten)
{
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("FontHtml"), QStringLiteral("9"));
    const Valori letti = Valori::leggi();
    Valori nuovi = letti;
    nuovi.accendi(QStringLiteral("Stampa"), QStringLiteral("StampaFile"), true);
    ASSERT_TRUE(Configurazione::scrivi(letti, nuovi));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Stampa"), QStringLiteral("StampaFile"), QString()), QStringLiteral("1"));
    // Untouched: the stored 9 stays as it is.
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("FontHtml"), QString()), QStringLiteral("9"));
}

TEST(DatiRicevitoria, TextsWithQuotesAndLinesComeBackWhole)
{
    const QString testi[] = {
        QString(),
        QStringLiteral("Bar Sport"),
        QStringLiteral("Tabaccheria \"Da Mario\"\r\nVia Roma 1, Bari"),
        QStringLiteral("\""),
        QStringLiteral("\"\"inizio e fine\""),
        QStringLiteral("Caffè, 10% più"),
    };
    for (const QString &t : testi)
        EXPECT_EQ(Configurazione::decodificaDatiRicevitoria(Configurazione::codificaDatiRicevitoria(t)), t) << t.toStdString();
    EXPECT_EQ(Configurazione::codificaDatiRicevitoria(QString()), QByteArray("\"\"\r\n"));
    EXPECT_EQ(Configurazione::codificaDatiRicevitoria(QStringLiteral("a \"b\"\nc")), QByteArray("\"a \"\"b\"\"\r\nc\"\r\n"));
    EXPECT_EQ(Configurazione::codificaDatiRicevitoria(QStringLiteral("Caffè")), QByteArray("\"Caff\xe8\"\r\n"));
}

TEST(DatiRicevitoria, FilesOfTheOldFormReadAsBefore)
{
    struct Caso { QByteArray file; QString testo; } casi[] = {
        {"\"Riga 1\r\nRiga 2\"\r\n", QStringLiteral("Riga 1\r\nRiga 2")},
        {"Bar, via Roma", QStringLiteral("Bar")},
        {"   Bar Sport\r\nseconda", QStringLiteral("Bar Sport")},
        {"\"Caff\xe8 \"Roma\"\r\n", QStringLiteral("Caffè ")},
        {"\"senza fine", QStringLiteral("senza fine")},
        {"", QString()},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(Configurazione::decodificaDatiRicevitoria(c.file), c.testo) << c.file.toStdString();
}

TEST(Sfondo, AppPrefixStandsForTheProgramFolder)
{
    const QString prog = QStringLiteral("/opt/cerulvane");
    EXPECT_EQ(SfondoLogica::percorsoDaImpostazione(QStringLiteral("[app]\\sfondi\\mare.jpg"), prog),
              QStringLiteral("/opt/cerulvane/sfondi/mare.jpg"));
    EXPECT_EQ(SfondoLogica::percorsoDaImpostazione(QStringLiteral("[app]/sfondi/mare.jpg"), prog + QLatin1Char('/')),
              QStringLiteral("/opt/cerulvane/sfondi/mare.jpg"));
    // The prefix is compared exactly.
    EXPECT_EQ(SfondoLogica::percorsoDaImpostazione(QStringLiteral("[APP]/sfondi/mare.jpg"), prog),
              QStringLiteral("[APP]/sfondi/mare.jpg"));
    EXPECT_EQ(SfondoLogica::impostazioneDaPercorso(QStringLiteral("/opt/cerulvane/sfondi/mare.jpg"), prog),
              QStringLiteral("[app]/sfondi/mare.jpg"));
    // Only a path inside the folder: a sibling folder with a longer name, or the folder's
    // name further down a path, is kept as chosen.
    EXPECT_EQ(SfondoLogica::impostazioneDaPercorso(QStringLiteral("/opt/cerulvane2/mare.jpg"), prog),
              QStringLiteral("/opt/cerulvane2/mare.jpg"));
    EXPECT_EQ(SfondoLogica::impostazioneDaPercorso(QStringLiteral("/home/u/opt/cerulvane/mare.jpg"), prog),
              QStringLiteral("/home/u/opt/cerulvane/mare.jpg"));
    // Stored and found again after the program moved.
    const QString v = SfondoLogica::impostazioneDaPercorso(QStringLiteral("/opt/cerulvane/sfondi/mare.jpg"), prog);
    EXPECT_EQ(SfondoLogica::percorsoDaImpostazione(v, QStringLiteral("/usr/local/cv")),
              QStringLiteral("/usr/local/cv/sfondi/mare.jpg"));
}

TEST(Sfondo, NarrowPicturesAreTiledWideOnesStretchedToTheScreen)
{
    const QSize schermo(1920, 1080);
    const SfondoLogica::Disposizione t = SfondoLogica::disponi(QSize(200, 150), schermo, schermo);
    ASSERT_TRUE(t.affiancata);
    // Columns 0..round(1920/200)=10 (9.6), rows 0..round(1080/150)=7 (7.2), both included.
    EXPECT_EQ(t.posizioni.size(), 11 * 8);
    EXPECT_EQ(t.posizioni.first(), QPoint(0, 0));
    EXPECT_EQ(t.posizioni.last(), QPoint(2000, 1050));
    const SfondoLogica::Disposizione r = SfondoLogica::disponi(QSize(1000, 700), schermo, schermo);
    EXPECT_FALSE(r.affiancata);
    EXPECT_EQ(r.dimensione, schermo);
    // A third of the screen exactly is not narrower than a third.
    EXPECT_FALSE(SfondoLogica::disponi(QSize(640, 100), schermo, schermo).affiancata);
    EXPECT_TRUE(SfondoLogica::disponi(QSize(0, 0), schermo, schermo).posizioni.isEmpty());
}

TEST(About, PerInfoLinesAndVersionParts)
{
    EXPECT_EQ(Configurazione::testoPerInfo(QStringLiteral("a%1b%1c")).split(QStringLiteral("\r\n")).size(), 3);
    const QStringList v = Principale::VersioneProgramma().split(QLatin1Char('.'));
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(Configurazione::versioneBreve(), v[0] + QLatin1Char('.') + v[1]);
    EXPECT_EQ(Configurazione::revisione(), QLatin1Char('.') + v[2]);
}

TEST(Preset, DatesAndTextsOfTheThreeGames)
{
    EXPECT_EQ(Configurazione::presetInizio(0).size(), 8);
    EXPECT_EQ(Configurazione::presetInizio(1).size(), 4);
    EXPECT_EQ(Configurazione::presetInizio(5).size(), 1);
    EXPECT_TRUE(Configurazione::presetInizio(3).isEmpty());
    EXPECT_EQ(Configurazione::presetInizio(0).first().testo, QStringLiteral("08-01-1871  Inizio del gioco del lotto"));
    EXPECT_EQ(Configurazione::presetInizio(5).first().data, QDate(2022, 3, 25));
    EXPECT_EQ(Configurazione::passoTacche(0), 1);
    EXPECT_EQ(Configurazione::passoTacche(250), 2);   // 2.5 to even
    EXPECT_EQ(Configurazione::passoTacche(10450), 104); // 104.5 to even
}

} // namespace configurazione_test

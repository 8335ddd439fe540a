// Start-up checks, command line, starting game, archive-age rule and the exit's keys.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <shell/avvioshell.h>

#include <core/impostazioni.h>
#include <platform/inifile.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace avvioshell_test {

using namespace AvvioShell;

void tocca(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(AvvioShell, FirstMissingArchiveIsReportedByGameSkippingThe10eLotto)
{
    TempDataFolder d(false); // without the template's archives
    QDir().mkpath(d.file(QStringLiteral("Archivi")));
    EXPECT_EQ(archivioMancante(d.path()), 0);
    for (int g : {0, 1, 4, 5, 6, 7})
        tocca(fileArchivio(d.path(), g));
    EXPECT_EQ(archivioMancante(d.path()), 3);
    EXPECT_EQ(testoArchivioMancante(3),
              QStringLiteral("Il file di archivio del SiVinceTutto non è stato trovato. Ripristinare "
                             "il file mancante o reinstallare il programma."));
    tocca(fileArchivio(d.path(), 3));
    EXPECT_FALSE(archivioMancante(d.path()).has_value());
    EXPECT_TRUE(fileArchivio(d.path(), 2).isEmpty());
    EXPECT_TRUE(fileArchivio(d.path(), 1).endsWith(QLatin1String("Archivi/archivio_sup.db")));
}

TEST(AvvioShell, UserTablesMustAllBeThere)
{
    TempDataFolder d(false);
    const QStringList f = fileTabelle();
    for (int i = 0; i < f.size() - 1; ++i)
        tocca(d.file(f[i]));
    EXPECT_FALSE(tabellePresenti(d.path()));
    tocca(d.file(f.last()));
    EXPECT_TRUE(tabellePresenti(d.path()));
}

TEST(AvvioShell, CommandLineIsUnquotedAndOnlyTheRightEndingsOpenSomething)
{
    struct Caso { const char *riga; TipoFile tipo; const char *percorso; };
    const Caso casi[] = {
        {"  /home/u/prova.QX ", TipoFile::Script, "/home/u/prova.QX"},
        {"/home/u/prova.qxk", TipoFile::Script, "/home/u/prova.qxk"},
        {"\"/home/u/sistema uno.sis\"", TipoFile::Sistema, "/home/u/sistema uno.sis"},
        {"/home/u/oasis", TipoFile::Nessuno, ""},  // ends in "sis" but is not ".sis"
        {"a.q", TipoFile::Nessuno, ""},
        {"/home/u/note.txt", TipoFile::Nessuno, ""},
        {"", TipoFile::Nessuno, ""},
    };
    for (const Caso &c : casi) {
        const FileRigaComando r = classificaRigaComando(QString::fromUtf8(c.riga));
        EXPECT_EQ(r.tipo, c.tipo) << c.riga;
        if (c.tipo != TipoFile::Nessuno) {
            EXPECT_EQ(r.percorso, QString::fromUtf8(c.percorso));
        }
    }
}

TEST(AvvioShell, StartingGameFallsBackToTheFirstEnabled)
{
    std::array<bool, 8> attivi{false, true, false, true, false, false, false, false};
    EXPECT_EQ(giocoIniziale(QStringLiteral("3"), attivi), 3);
    EXPECT_EQ(giocoIniziale(QStringLiteral("9"), attivi), 1);
    EXPECT_EQ(giocoIniziale(QStringLiteral("0"), attivi), 1);
    EXPECT_EQ(giocoIniziale(QStringLiteral("x"), attivi), 1);
}

TEST(AvvioShell, ArchiveAgeLooksForADrawDayBeforeToday)
{
    const QString lotto = QStringLiteral("357"); // Tuesday, Thursday, Saturday
    const QDate sabato(2026, 8, 22);
    EXPECT_FALSE(forseNonAggiornato(sabato, lotto, sabato.addDays(2))); // Monday
    EXPECT_TRUE(forseNonAggiornato(sabato, lotto, sabato.addDays(4)));  // Wednesday
    EXPECT_FALSE(forseNonAggiornato(sabato, lotto, sabato));
    EXPECT_FALSE(forseNonAggiornato(sabato, lotto, sabato.addDays(-3)));
    EXPECT_TRUE(testoControlloArchivi({QStringLiteral("Lotto Italiano")})
                    .contains(QStringLiteral("Lotto Italiano\r\n\r\nAvviare")));
}

TEST(AvvioShell, PlacementIsMaximisedUnlessSavedNormal)
{
    TempDataFolder d;
    EXPECT_TRUE(leggiCollocazione().massimizzata);
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("SalvaPosizione"), QStringLiteral("1"));
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("WindowStatus"), QStringLiteral("1"));
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("posTop"), QStringLiteral("300"));
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("posWidth"), QStringLiteral("9000"));
    Collocazione c = leggiCollocazione();
    EXPECT_FALSE(c.massimizzata); // a minimised exit comes back normal
    EXPECT_EQ(c.top, 300);
    EXPECT_EQ(c.width, 9000);
    EXPECT_EQ(c.height, 1000);
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("WindowStatus"), QStringLiteral("2"));
    EXPECT_TRUE(leggiCollocazione().massimizzata);
}

TEST(AvvioShell, ADamagedPlaceWithNoSizeOpensMaximised)
{
    TempDataFolder d;
    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("SalvaPosizione"), QStringLiteral("1"));
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("WindowStatus"), QStringLiteral("0"));
    // Width and height as a damaged settings file may hold them, and whether the window is
    // then maximised.
    const struct {
        const char *larghezza;
        const char *altezza;
        bool massimizzata;
    } casi[] = {{"9000", "6000", false}, {"abc", "6000", true}, {"9000", "x", true},
                {"0", "6000", true},     {"9000", "-45", true}, {"15", "15", false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.larghezza) + " x " + c.altezza);
        Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("posWidth"), QLatin1String(c.larghezza));
        Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("posHeight"), QLatin1String(c.altezza));
        const Collocazione p = leggiCollocazione();
        EXPECT_EQ(p.massimizzata, c.massimizzata);
        if (!c.massimizzata) {
            EXPECT_EQ(p.width, std::atoi(c.larghezza));
        }
    }
}

TEST(AvvioShell, ExitWritesItsKeysAndOnlyTheConfiguredOnes)
{
    TempDataFolder d;
    StatoUscita s;
    s.palette = {true, false, false, true};
    s.orologio = true;
    s.minibrowser = true;
    s.giocoMinibrowser = 5;
    s.top = 120;
    s.left = 240;
    s.height = 6000;
    s.width = 9000;
    s.stato = 2;
    s.inizioLotto = 5000;
    s.giocoCorrente = 3;
    scriviPaletteEUtilita(s);
    scriviStatoFinale(s);
    auto leggi = [](const char *sez, const char *k) {
        return Principale::LeggiIni(QLatin1String(sez), QLatin1String(k), QStringLiteral("<none>"));
    };
    EXPECT_EQ(leggi("Toolbars", "ToolBarStatAttiva"), QStringLiteral("1"));
    EXPECT_EQ(leggi("Toolbars", "ToolBarEcoAttiva"), QStringLiteral("0"));
    EXPECT_EQ(leggi("Toolbars", "ToolBarSistemiAttiva"), QStringLiteral("1"));
    EXPECT_EQ(leggi("Generale", "Orologio"), QStringLiteral("1"));
    EXPECT_EQ(leggi("Generale", "Lente"), QStringLiteral("0"));
    EXPECT_EQ(leggi("Generale", "Minibrowser"), QStringLiteral("1"));
    EXPECT_EQ(leggi("Generale", "GiocoMinibrowser"), QStringLiteral("5"));
    EXPECT_EQ(leggi("Generale", "LastGame"), QStringLiteral("3"));
    // "SalvaPosizione" and "MemInizio" are off in the template.
    EXPECT_EQ(leggi("Generale", "posTop"), QStringLiteral("<none>"));
    EXPECT_EQ(leggi("Archivio", "InizioITA"), QStringLiteral("<none>"));

    Principale::ScriviIni(QStringLiteral("Interfaccia"), QStringLiteral("SalvaPosizione"), QStringLiteral("1"));
    Principale::ScriviIni(QStringLiteral("Archivio"), QStringLiteral("MemInizio"), QStringLiteral("1"));
    scriviStatoFinale(s);
    EXPECT_EQ(leggi("Generale", "posTop"), QStringLiteral("120"));
    EXPECT_EQ(leggi("Generale", "posWidth"), QStringLiteral("9000"));
    EXPECT_EQ(leggi("Generale", "WindowStatus"), QStringLiteral("2"));
    EXPECT_EQ(leggi("Archivio", "InizioITA"), QStringLiteral("5000"));
}

} // namespace avvioshell_test

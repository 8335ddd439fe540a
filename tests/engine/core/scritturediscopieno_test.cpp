// Every kind of file the program writes, on a disk where no file can grow: each save fails,
// says why, and leaves the data folder byte for byte as it was.
#include "support/discopieno.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <archives/cl_03svt.h>
#include <core/avvisi.h>
#include <core/esportahtml.h>
#include <core/impostazioni.h>
#include <platform/excelfile.h>
#include <platform/gridsnapshot.h>
#include <platform/progress.h>
#include <shell/avvioshell.h>
#include <shell/configurazione.h>
#include <shell/notedesktop.h>
#include <usertables/cl_tabelle.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <functional>

namespace scritturediscopieno_test {

// Every file below the folder with its bytes.
QMap<QString, QByteArray> istantanea(const QString &cartella)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        out[p] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illeggibile>");
    }
    return out;
}

GridSnapshot griglia()
{
    GridSnapshot g(30, 4);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 4; ++c)
            g.setText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    return g;
}

// One writer: it prepares what it needs, then saves and gives the message of its failure
// (through *errore or the message handler); true when it claimed success. A silent writer
// shows nothing (its failure only has to leave the files whole).
struct Scrittura
{
    const char *nome;
    std::function<std::function<bool(QString *)>(TempDataFolder &)> prepara;
    bool silenziosa = false;
};

const Scrittura kScritture[] = {
    {"cerulvane.ini",
     [](TempDataFolder &) {
         return [](QString *e) {
             return Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("LastGame"),
                                          QStringLiteral("3"), e) != 0;
         };
     }},
    {"the exit's settings",
     [](TempDataFolder &) {
         return [](QString *) {
             AvvioShell::StatoUscita s;
             s.giocoCorrente = 3;
             AvvioShell::scriviStatoFinale(s);
             return true; // it reports through the message handler only
         };
     }},
    {"note.dat",
     [](TempDataFolder &c) {
         auto note = std::make_shared<ElencoNote>(c.file(QStringLiteral("note.dat")));
         note->nuova(46000.0);
         return [note](QString *e) { return note->salva(e); };
     }},
    {"datiricevitoria.txt",
     [](TempDataFolder &) {
         return [](QString *e) {
             return Configurazione::scriviDatiRicevitoria(QStringLiteral("Ricevitoria\r\nVia Roma 1"), e);
         };
     }},
    {"SiVinceTutto archive and its backup",
     [](TempDataFolder &) {
         auto a = std::make_shared<cl_03svt>();
         EXPECT_TRUE(a->LeggiArchivio());
         return [a](QString *) { return a->ScriviArchivio(); };
     }},
    {"archive backup copy",
     [](TempDataFolder &) {
         auto a = std::make_shared<cl_03svt>();
         return [a](QString *) {
             a->salvaBackUp();
             return false;
         };
     },
     true},
    {"user tables",
     [](TempDataFolder &) {
         auto t = std::make_shared<cl_tabelle>();
         t->setTipoTabella(1);
         t->LetturaTabelle();
         return [t](QString *) { return t->ScriviTabelle(); };
     }},
    {"HTML page",
     [](TempDataFolder &c) {
         const QString p = c.file(QStringLiteral("documenti/tabella.htm"));
         return [p](QString *e) {
             return Principale::ScriviPaginaHtml(griglia(), QStringLiteral("Tabella"), p,
                                                 NullProgress::instance(), e);
         };
     }},
    {"spreadsheet",
     [](TempDataFolder &c) {
         const QString p = c.file(QStringLiteral("documenti/tabella.xls"));
         return [p](QString *e) {
             return EsportaExcel::esportaGriglia(griglia(), p, QString(), NullProgress::instance(), e) ==
                    ExcelFile::Ok;
         };
     }},
};

TEST(ScrittureDiscoPieno, EveryWriterFailsAndLeavesTheDataFolderAsItWas)
{
    for (const Scrittura &s : kScritture) {
        SCOPED_TRACE(s.nome);
        TempDataFolder c;
        ASSERT_TRUE(c.isValid());
        // Something to lose in every file: a spreadsheet and a page from before.
        ASSERT_TRUE(QFile::copy(c.file(QStringLiteral("cerulvane.ini")),
                                c.file(QStringLiteral("documenti/tabella.xls"))));
        ASSERT_TRUE(QFile::copy(c.file(QStringLiteral("cerulvane.ini")),
                                c.file(QStringLiteral("documenti/tabella.htm"))));
        ASSERT_TRUE(QFile::copy(c.file(QStringLiteral("Archivi/archivio_svt.db")),
                                c.file(QStringLiteral("Archivi/Backup_archivio_svt.db"))));
        QFile::copy(c.file(QStringLiteral("cerulvane.ini")), c.file(QStringLiteral("note.dat")));
        QStringList mostrati;
        const auto prima = Avvisi::imposta([&](const Avvisi::Messaggio &m) { mostrati << m.testo; });
        const auto scrivi = s.prepara(c);
        const QMap<QString, QByteArray> com_era = istantanea(c.path());
        QString errore;
        bool riuscito = false;
        {
            LimiteDimensioneFile pieno(0);
            riuscito = scrivi(&errore);
        }
        Avvisi::imposta(prima);
        if (!mostrati.isEmpty())
            riuscito = false;
        const QString detto = errore + mostrati.join(QLatin1Char('\n'));
        EXPECT_FALSE(riuscito);
        EXPECT_TRUE(istantanea(c.path()) == com_era) << "the data folder changed";
        if (!s.silenziosa) {
            EXPECT_TRUE(detto.contains(QStringLiteral("file troppo grande"))) << detto.toStdString();
        }
    }
}

} // namespace scritturediscopieno_test

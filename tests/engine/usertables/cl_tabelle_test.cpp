// The user-tables store: the file and exchange layouts byte by byte, the editing members with
// their confirmations and refusals, the safe rewrite, and the start-up of the five stores.
#include <usertables/cl_tabelle.h>

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include "copionetabelle.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace cl_tabelle_test {

QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

QByteArray leggi(const QString &p)
{
    QByteArray b;
    SafeFile::load(p, &b);
    return b;
}

using Copione = TabellaProva::Copione;

class Tabelle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.setTipoTabella(1);
        t.LetturaTabelle();
    }
    // Adds a table through the name dialog.
    void nuova(const QString &nome)
    {
        c.risposte << nome;
        ASSERT_TRUE(t.CreaTabellaNuova());
    }
    TempDataFolder cartella;
    Copione c;
    cl_tabelle t;
};

TEST_F(Tabelle, TheFourteenByteFileReadsAndWritesBackTheSame)
{
    const QByteArray file = hex("0100014101000178020201020103");
    ASSERT_TRUE(SafeFile::save(t.percorsoFile(), file));
    t.LetturaTabelle();
    ASSERT_EQ(t.numTabelle, 1);
    EXPECT_EQ(t.getNome(1), QStringLiteral("A"));
    EXPECT_EQ(t.getCommento(1, 1), QStringLiteral("x"));
    EXPECT_EQ(t.getFormazione(1, 1, 0), QStringLiteral("01.02;03"));
    EXPECT_EQ(t.getFormazione(1, 1, 2), QStringLiteral("03"));
    EXPECT_EQ(t.getFormazione(2, 1, 0), QString());
    EXPECT_EQ(t.getNumero(1, 1, 1, 2), 2);
    EXPECT_EQ(t.getNumero(1, 1, 3, 1), 0);
    EXPECT_EQ(t.getNumSottoForm(1, 1), 2);
    EXPECT_EQ(t.getNumNumeri(1, 1, 1), 2);
    EXPECT_EQ(t.getVettore(1, 1, 2), QList<std::uint8_t>{3});
    ASSERT_TRUE(t.ScriviTabelle());
    EXPECT_EQ(leggi(t.percorsoFile()), file);
    EXPECT_EQ(leggi(t.percorsoBackup()), file) << "the earlier file is kept as a backup";
    EXPECT_TRUE(c.messaggi.isEmpty());
}

TEST_F(Tabelle, NamesAndNotesAreTrimmedWhenRead)
{
    // " A " with a note " y ".
    ASSERT_TRUE(SafeFile::save(t.percorsoFile(), hex("0100032041200100032079200101") + hex("05")));
    t.LetturaTabelle();
    EXPECT_EQ(t.getNome(1), QStringLiteral("A"));
    EXPECT_EQ(t.getCommento(1, 1), QStringLiteral("y"));
}

TEST_F(Tabelle, TheEmptyTemplateFileReadsAsNoTablesAndDeletingTheLastTableLeavesItReadable)
{
    EXPECT_EQ(t.numTabelle, 0);
    EXPECT_TRUE(c.messaggi.isEmpty()) << "the template file (a zero count) is an empty store";
    nuova(QStringLiteral("Unica"));
    ASSERT_TRUE(t.AddFormazione(1, QStringLiteral("1.2")));
    ASSERT_TRUE(t.ScriviTabelle());
    ASSERT_TRUE(t.TabEliminaForm(1, 1));
    EXPECT_EQ(leggi(t.percorsoFile()), hex("0100") + hex("05") + QByteArray("Unica") + hex("0000"));
    ASSERT_TRUE(t.TabElimina(1));
    EXPECT_EQ(t.numTabelle, 0);
    EXPECT_EQ(leggi(t.percorsoFile()), hex("0000"));
    cl_tabelle riletta;
    riletta.setTipoTabella(1);
    riletta.LetturaTabelle();
    EXPECT_EQ(riletta.numTabelle, 0);
    EXPECT_TRUE(c.messaggi.isEmpty());
}

TEST_F(Tabelle, NamesAreCheckedForDuplicatesAndLength)
{
    nuova(QStringLiteral("tab"));
    nuova(QStringLiteral("  Tab "));
    EXPECT_EQ(t.getNome(2), QStringLiteral("Tab"));
    c.risposte << QStringLiteral("Tab");
    EXPECT_FALSE(t.CreaTabellaNuova());
    ASSERT_EQ(c.messaggi.size(), 1);
    EXPECT_TRUE(c.messaggi[0].startsWith(QStringLiteral("Nome di tabella già esistente")));
    nuova(QString(255, QLatin1Char('n')));
    c.risposte << QString(256, QLatin1Char('m'));
    EXPECT_FALSE(t.CreaTabellaNuova());
    EXPECT_EQ(c.messaggi.last(), QStringLiteral("La massima lunghezza per il nome di una tabella è di 255 caratteri."));
    c.risposte << QStringLiteral("   ");
    EXPECT_FALSE(t.CreaTabellaNuova());
    EXPECT_FALSE(t.CreaTabellaNuova()) << "cancelled";
    EXPECT_EQ(t.numTabelle, 3);
    // Renaming to the current name is refused as a duplicate.
    c.risposte << QStringLiteral("tab");
    EXPECT_FALSE(t.TabRinomina(1));
    EXPECT_EQ(c.iniziali.last(), QStringLiteral("tab"));
    c.risposte << QStringLiteral("pari");
    EXPECT_TRUE(t.TabRinomina(1));
    EXPECT_EQ(t.getNome(1), QStringLiteral("pari"));
}

TEST_F(Tabelle, FormationsAreParsedNotedEditedAndRefused)
{
    nuova(QStringLiteral("A"));
    EXPECT_TRUE(t.AddFormazione(1, QStringLiteral("33.5;7-8")));
    EXPECT_EQ(t.getFormazione(1, 1, 0), QStringLiteral("33.05;07.08")) << "numbers kept in the order written";
    for (const char *rifiutata : {"1.2;;3", "", "1.91", "1.1"}) {
        EXPECT_FALSE(t.AddFormazione(1, QString::fromLatin1(rifiutata))) << rifiutata;
        EXPECT_EQ(t.getNumForm(1), 1);
    }
    ASSERT_TRUE(t.ScriviTabelle());

    // A note is cut to 40 characters; the same note again changes nothing and writes nothing.
    c.risposte << QString(60, QLatin1Char('z'));
    EXPECT_TRUE(t.CommentaTabella(1, 1));
    EXPECT_EQ(t.getCommento(1, 1), QString(40, QLatin1Char('z')));
    EXPECT_EQ(c.domande.last(), QStringLiteral("Inserire una nota per la formazione <33.05;07.08> della tabella <A>."));
    QFile::remove(t.percorsoFile());
    c.risposte << QString(40, QLatin1Char('z'));
    EXPECT_FALSE(t.CommentaTabella(1, 1));
    EXPECT_FALSE(QFile::exists(t.percorsoFile()));

    // Editing checks against the set size, and asks first.
    c.si = false;
    EXPECT_FALSE(t.TabEditaForm(1, 1, QStringLiteral("1.2")));
    c.si = true;
    EXPECT_FALSE(t.TabEditaForm(1, 1, QStringLiteral("1.2;")));
    EXPECT_TRUE(t.TabEditaForm(1, 1, QStringLiteral("90.1")));
    EXPECT_EQ(t.getFormazione(1, 1, 0), QStringLiteral("90.01"));
    EXPECT_EQ(t.getCommento(1, 1), QString(40, QLatin1Char('z')));

    ASSERT_TRUE(t.AddFormazione(1, QStringLiteral("4")));
    t.TABscambiaFormaz(1, 1, 2);
    EXPECT_EQ(t.getFormazione(1, 1, 0), QStringLiteral("04"));
    cl_tabelle riletta;
    riletta.setTipoTabella(1);
    riletta.LetturaTabelle();
    EXPECT_EQ(riletta.tabelle(), t.tabelle());
}

TEST_F(Tabelle, AddedFormationsHoldOnlyNumbersOfTheirSet)
{
    const int tipi[][2] = {{1, 90}, {2, 40}, {3, 50}, {4, 20}, {5, 55}};
    for (const auto &tn : tipi) {
        cl_tabelle s;
        s.setTipoTabella(tn[0]);
        c.risposte << QStringLiteral("Set");
        ASSERT_TRUE(s.CreaTabellaNuova());
        EXPECT_TRUE(s.AddFormazione(1, QStringLiteral("1.%1").arg(tn[1]))) << tn[1];
        EXPECT_FALSE(s.AddFormazione(1, QStringLiteral("1.%1").arg(tn[1] + 1))) << tn[1];
        EXPECT_FALSE(s.AddFormazione(1, QStringLiteral("2;%1").arg(tn[1] + 1))) << tn[1];
        EXPECT_EQ(s.getNumForm(1), 1) << tn[1];
    }
}

TEST_F(Tabelle, MovingTables)
{
    struct Caso
    {
        int da, a;
        const char *ordine;
    };
    for (const Caso &caso : {Caso{1, 3, "BCAD"}, Caso{4, 2, "ADBC"}, Caso{2, 2, "ABCD"}}) {
        cl_tabelle s;
        s.setTipoTabella(2);
        for (const char *n : {"A", "B", "C", "D"}) {
            c.risposte << QString::fromLatin1(n);
            ASSERT_TRUE(s.CreaTabellaNuova());
        }
        EXPECT_TRUE(s.spostatab(caso.da, caso.a));
        QString ordine;
        for (int i = 1; i <= s.numTabelle; ++i)
            ordine += s.getNome(i);
        EXPECT_EQ(ordine, QString::fromLatin1(caso.ordine));
    }
}

TEST_F(Tabelle, AFaultyFileKeepsTheTablesReadBeforeAndStillRewritesReadably)
{
    // Two tables declared; the second has a group of no numbers.
    ASSERT_TRUE(SafeFile::save(t.percorsoFile(), hex("02000141010000010109014201000000")));
    t.LetturaTabelle();
    ASSERT_EQ(c.messaggi.size(), 1);
    EXPECT_TRUE(c.messaggi[0].startsWith(QStringLiteral("Errore nella lettura del file delle tabelle")));
    EXPECT_EQ(t.numTabelle, 2);
    EXPECT_EQ(t.getFormazione(1, 1, 0), QStringLiteral("09"));
    EXPECT_EQ(t.getNome(2), QString());
    ASSERT_TRUE(t.ScriviTabelle());
    cl_tabelle riletta;
    riletta.setTipoTabella(1);
    riletta.LetturaTabelle();
    EXPECT_EQ(c.messaggi.size(), 1) << "the rewritten file reads back";
    EXPECT_EQ(riletta.numTabelle, 2);
}

TEST_F(Tabelle, AFileDamagedInItsSecondTableIsCopiedAsideBeforeTheRewrites)
{
    // Three tables; the second is cut short, so the second and the third are not read.
    const QByteArray intera = hex("0300" "0141" "0100" "00" "01" "01" "09"
                                  "0142" "0100" "00" "01" "02" "0a0b"
                                  "0143" "0100" "00" "01" "01" "0c");
    const QByteArray rotta = intera.left(intera.size() - 9);
    ASSERT_TRUE(SafeFile::save(t.percorsoFile(), rotta));
    t.LetturaTabelle();
    ASSERT_EQ(c.messaggi.size(), 1);
    const QString copia = t.percorsoFile() + QStringLiteral(".danneggiato");
    EXPECT_TRUE(c.messaggi[0].contains(QDir::toNativeSeparators(copia))) << c.messaggi[0].toStdString();
    EXPECT_EQ(leggi(copia), rotta);
    // The next two saves write the file, then its backup: the lost tables stay in the copy.
    ASSERT_TRUE(t.ScriviTabelle());
    ASSERT_TRUE(t.ScriviTabelle());
    EXPECT_EQ(leggi(copia), rotta);
    // Damaged again: a copy of its own, the first one untouched.
    const QByteArray fuori = hex("0100" "0141" "0100" "00" "01" "02" "095b"); // 91 in a formation
    ASSERT_TRUE(SafeFile::save(t.percorsoFile(), fuori));
    c.messaggi.clear();
    t.LetturaTabelle();
    ASSERT_EQ(c.messaggi.size(), 1);
    EXPECT_EQ(leggi(copia + QLatin1Char('2')), fuori);
    EXPECT_EQ(leggi(copia), rotta);
    // A missing file is no damage: nothing is copied.
    QFile::remove(t.percorsoFile());
    t.LetturaTabelle();
    EXPECT_FALSE(QFile::exists(copia + QLatin1Char('3')));
}

TEST_F(Tabelle, WithoutACopyTheDamagedFileIsNeverWritten)
{
    for (int i = 1; i <= 999; ++i)
        ASSERT_TRUE(SafeFile::save(t.percorsoFile() + QStringLiteral(".danneggiato") +
                                       (i == 1 ? QString() : QString::number(i)),
                                   "x"));
    const QByteArray rotta = hex("02000141010000010109");
    ASSERT_TRUE(SafeFile::save(t.percorsoFile(), rotta));
    t.LetturaTabelle();
    ASSERT_EQ(c.messaggi.size(), 1);
    EXPECT_TRUE(c.messaggi[0].contains(QStringLiteral("non verrà sovrascritto")));
    EXPECT_FALSE(t.ScriviTabelle());
    EXPECT_EQ(leggi(t.percorsoFile()), rotta);
}

TEST(FileTabelle, NumbersNoFormationCanHoldAreDamage)
{
    // One table, one formation, one group of two numbers: 9 and the number under test.
    for (int n : {0, 91, 255}) {
        QByteArray f = hex("0100014101000001020900");
        f[f.size() - 1] = char(n);
        EXPECT_FALSE(FileTabelle::decodifica(f).ok) << n;
    }
    EXPECT_TRUE(FileTabelle::decodifica(hex("010001410100000102095a")).ok);
}

TEST_F(Tabelle, ExportAndImportOfExchangeFiles)
{
    cl_tabelle q;
    q.setTipoTabella(2);
    for (const char *n : {"Pari", "Dispari"}) {
        c.risposte << QString::fromLatin1(n);
        ASSERT_TRUE(q.CreaTabellaNuova());
    }
    ASSERT_TRUE(q.AddFormazione(1, QStringLiteral("2.4;6")));
    ASSERT_TRUE(q.ScriviTabelle());
    const QString scambio = cartella.file(QStringLiteral("scelte.t40"));
    c.spunte = {true, true};
    c.fileSalva = scambio;
    q.EsportaTabelle();
    EXPECT_EQ(c.estensione, QStringLiteral("t40"));
    EXPECT_EQ(c.vociViste, (QStringList{QStringLiteral("Pari [ 1 ]"), QStringLiteral("Dispari [ 0 ]")}));
    const QByteArray esportato = leggi(scambio);
    EXPECT_EQ(esportato, hex("0200") + FileTabelle::codifica(q.tabelle()));

    // Back into the store it came from: every table refused, the file rewritten unchanged.
    const QByteArray prima = leggi(q.percorsoFile());
    QFile::remove(q.percorsoFile());
    q.ImportaTabelle(scambio);
    EXPECT_EQ(c.messaggi.size(), 2);
    EXPECT_EQ(leggi(q.percorsoFile()), prima);

    // Into another 40 store holding " pARI ": case and blanks ignored; an empty table imports.
    cl_tabelle altra;
    altra.setTipoTabella(2);
    c.risposte << QStringLiteral("pARI");
    ASSERT_TRUE(altra.CreaTabellaNuova());
    c.messaggi.clear();
    altra.ImportaTabelle(scambio);
    ASSERT_EQ(c.messaggi.size(), 1);
    EXPECT_EQ(c.messaggi[0], QStringLiteral("La tabella 'Pari' esiste già.\r\nNon è possibile importare una tabella con nome già esistente."));
    EXPECT_EQ(altra.numTabelle, 2);
    EXPECT_EQ(altra.getNome(2), QStringLiteral("Dispari"));
    EXPECT_EQ(altra.getNumForm(2), 0);

    // A file of two same-named tables: the first enters, the second is refused.
    const QString doppio = cartella.file(QStringLiteral("doppio.t40"));
    TabellaUtente x{QStringLiteral("Nuova"), {}};
    ASSERT_TRUE(SafeFile::save(doppio, FileTabelle::codificaScambio(2, {x, x})));
    c.messaggi.clear();
    altra.ImportaTabelle(doppio);
    EXPECT_EQ(c.messaggi.size(), 1);
    EXPECT_EQ(altra.numTabelle, 3);

    // A 40 file offered to the 90 store: refused after the message, nothing written.
    c.messaggi.clear();
    QFile::remove(t.percorsoFile());
    t.ImportaTabelle(scambio);
    ASSERT_EQ(c.messaggi.size(), 1);
    EXPECT_TRUE(c.messaggi[0].startsWith(QStringLiteral("Il tipo di tabella del file non è compatibile")));
    EXPECT_EQ(t.numTabelle, 0);
    EXPECT_FALSE(QFile::exists(t.percorsoFile()));

    // A cancelled choice writes nothing; a missing file does nothing.
    c.spunte.clear();
    QFile::remove(altra.percorsoFile());
    altra.ImportaTabelle(scambio);
    EXPECT_FALSE(QFile::exists(altra.percorsoFile()));
    altra.ImportaTabelle(cartella.file(QStringLiteral("manca.t40")));
}

TEST(AvvioTabelle, CreatesTheFiveStoresAndReadsThemWhenAsked)
{
    TempDataFolder cartella;
    ASSERT_TRUE(SafeFile::save(cartella.file(QStringLiteral("tabelle55.kvb")), hex("01000141") + hex("0000")));
    Principale::ScriviIni(QStringLiteral("Default"), QStringLiteral("LeggiTabelle"), QStringLiteral("1"));
    AvvioTabelle::CreaTabelle();
    const int tipi[][2] = {{90, 1}, {40, 2}, {50, 3}, {20, 4}, {55, 5}};
    for (const auto &tn : tipi) {
        cl_tabelle *s = Principale::TabelleDaNumeri(tn[0]);
        ASSERT_NE(s, nullptr) << tn[0];
        EXPECT_EQ(s->tipoTabella, tn[1]);
        EXPECT_EQ(s->numeriSet(), tn[0]);
    }
    EXPECT_EQ(Principale::TabelleDaNumeri(55)->numTabelle, 1);
    AvvioTabelle::RilasciaTabelle();
    EXPECT_EQ(Principale::TabelleDaNumeri(55), nullptr);

    Principale::ScriviIni(QStringLiteral("Default"), QStringLiteral("LeggiTabelle"), QStringLiteral("0"));
    AvvioTabelle::CreaTabelle();
    EXPECT_EQ(Principale::TabelleDaNumeri(55)->numTabelle, 0);
    AvvioTabelle::RilasciaTabelle();
}

} // namespace cl_tabelle_test

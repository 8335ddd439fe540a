// Desktop notes: the file "note.dat", the list operations and the alarms.
#include "support/qtprinters.h"

#include <shell/notedesktop.h>

#include <platform/recordio.h>
#include <platform/vbnumerics.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace notedesktop_test {

QByteArray leggiFile(const QString &p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scriviFile(const QString &p, const QByteArray &b)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A record written field by field, independently of the codec under test.
QByteArray record(const QByteArray &testo, double creazione, std::int32_t colore, std::int16_t allarme,
                  double dataAllarme, const QByteArray &titolo, const QByteArray &indirizzo, float x, float y,
                  float w, float h, std::int32_t id)
{
    RecordWriter r;
    r.i16(std::int16_t(testo.size()));
    r.bytes(testo);
    r.f64(creazione);
    r.i32(colore);
    r.i16(allarme);
    r.f64(dataAllarme);
    r.i16(std::int16_t(titolo.size()));
    r.bytes(titolo);
    r.i16(std::int16_t(indirizzo.size()));
    r.bytes(indirizzo);
    r.i16(0);
    r.f32(x);
    r.f32(y);
    r.f32(w);
    r.f32(h);
    r.i32(id);
    return r.data();
}

QByteArray fileDiTreNote()
{
    RecordWriter n;
    n.i32(3);
    QByteArray b = n.data();
    // Windows-1252 bytes: "è" 0xE8, "€" 0x80, and one of the unassigned bytes (0x81).
    b += record("Comprare il pane\r\nalle 18", 46000.5, 0x00C0FFFF, 0, 46000.5, "Spesa", "", 1200, 900, 3000,
                2000, 1);
    b += record("Estrazione di gioved\xec \x80 5 \x81", 46001.25, 0x0080FF80, -1, 46002.75, "Lotto",
                "https://www.example.org/estrazioni", 0, 0, 1400, 800, 3);
    b += record("", 46003.0, 0x00FFFFFF, 0, 46003.0, "", "", 15.5f, 30.25f, 3000, 2000, 2);
    return b;
}

class FileNote : public ::testing::Test
{
protected:
    QString percorso() const { return m_dir.filePath(QStringLiteral("note.dat")); }
    QTemporaryDir m_dir;
};

TEST_F(FileNote, RoundTripsByteForByte)
{
    const QByteArray originale = fileDiTreNote();
    // 4 + 3 x 50 + the string lengths.
    ASSERT_EQ(originale.size(), 4 + 150 + 25 + 5 + 27 + 5 + 34);
    scriviFile(percorso(), originale);

    ElencoNote elenco(percorso());
    ASSERT_TRUE(elenco.leggi());
    ASSERT_EQ(elenco.NumeroNote(), 3);
    const NotaDesktop &a = elenco.note()[1];
    EXPECT_EQ(a.testo, QString::fromUtf8("Estrazione di giovedì € 5 \u0081"));
    EXPECT_EQ(a.titolo, QStringLiteral("Lotto"));
    EXPECT_EQ(a.indirizzo, QStringLiteral("https://www.example.org/estrazioni"));
    EXPECT_TRUE(a.allarme);
    EXPECT_DOUBLE_EQ(a.dataAllarme, 46002.75);
    EXPECT_EQ(a.colore, 0x0080FF80);
    EXPECT_EQ(a.id, 3);
    EXPECT_EQ(elenco.note()[2].sinistra, 15.5f);

    ASSERT_TRUE(elenco.salva());
    EXPECT_EQ(leggiFile(percorso()), originale);
    EXPECT_EQ(NoteDesktop::codifica(elenco.note()), originale);
}

TEST_F(FileNote, NoFileMeansNoNotesAndAnEmptyListIsFourBytes)
{
    ElencoNote elenco(percorso());
    EXPECT_TRUE(elenco.leggi());
    EXPECT_EQ(elenco.NumeroNote(), 0);
    ASSERT_TRUE(elenco.salva());
    EXPECT_EQ(leggiFile(percorso()), QByteArray("\0\0\0\0", 4));
}

TEST_F(FileNote, DamagedFileKeepsWholeRecordsAndIsSetAside)
{
    const QByteArray intero = fileDiTreNote();
    // Cut inside the third record.
    const QByteArray tronco = intero.left(intero.size() - 10);
    scriviFile(percorso(), tronco);
    ElencoNote elenco(percorso());
    QString errore;
    EXPECT_FALSE(elenco.leggi(&errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(elenco.NumeroNote(), 2);
    EXPECT_EQ(leggiFile(percorso() + QStringLiteral(".danneggiato")), tronco);

    // A negative count is no list at all.
    QList<NotaDesktop> note;
    EXPECT_FALSE(NoteDesktop::decodifica(QByteArray("\xff\xff\xff\xff", 4), &note));
    EXPECT_TRUE(note.isEmpty());
}

TEST_F(FileNote, TheDamageMessageCountsTheRecoveredNotesInAgreeingWords)
{
    const QByteArray intero = fileDiTreNote();
    // Cuts inside the third, the second and the first record (4 + 80 + 116 + 50 bytes).
    const struct {
        qsizetype lunghezza;
        const char *atteso;
    } casi[] = {
        {240, "danneggiato: sono state recuperate 2 note.\r\n"},
        {150, "danneggiato: è stata recuperata 1 nota.\r\n"},
        {40, "danneggiato: non è stata recuperata alcuna nota.\r\n"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.lunghezza);
        scriviFile(percorso(), intero.left(c.lunghezza));
        ElencoNote elenco(percorso());
        QString errore;
        EXPECT_FALSE(elenco.leggi(&errore));
        EXPECT_TRUE(errore.contains(QString::fromUtf8(c.atteso))) << errore.toStdString();
    }
}

TEST_F(FileNote, ADamagedFileNeverReplacesAnEarlierCopy)
{
    const QByteArray intero = fileDiTreNote();
    const QByteArray primo = intero.left(intero.size() - 10);
    const QByteArray secondo = intero.left(intero.size() - 20);
    scriviFile(percorso(), primo);
    ElencoNote elenco(percorso());
    QString errore;
    EXPECT_FALSE(elenco.leggi(&errore));
    scriviFile(percorso(), secondo);
    EXPECT_FALSE(elenco.leggi(&errore));
    const QString copia = percorso() + QStringLiteral(".danneggiato");
    EXPECT_TRUE(errore.contains(QDir::toNativeSeparators(copia + QLatin1Char('2')))) << errore.toStdString();
    EXPECT_EQ(leggiFile(copia), primo);
    EXPECT_EQ(leggiFile(copia + QLatin1Char('2')), secondo);
}

TEST_F(FileNote, MomentsThatAreNoDatesAreDamage)
{
    for (double cattiva : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           2958466.0, -1e300}) {
        RecordWriter n;
        n.i32(2);
        const QByteArray b = n.data() + record("buona", 46000.5, 0, 0, 46000.5, "", "", 0, 0, 10, 10, 1) +
                             record("cattiva", 46000.5, 0, -1, cattiva, "", "", 0, 0, 10, 10, 2);
        QList<NotaDesktop> note;
        EXPECT_FALSE(NoteDesktop::decodifica(b, &note)) << cattiva;
        EXPECT_EQ(note.size(), 1) << cattiva;
    }
}

TEST_F(FileNote, EveryChangeIsWrittenAtOnceThroughARename)
{
    ElencoNote elenco(percorso());
    const std::int32_t id = elenco.nuova(46000.0);
    ASSERT_EQ(NoteDesktop::codifica(elenco.note()), leggiFile(percorso()));
    elenco.scrivi(id, QStringLiteral("ciao"));
    elenco.ridimensiona(id, 1400, 800, 10, 20);
    ElencoNote riletto(percorso());
    ASSERT_TRUE(riletto.leggi());
    ASSERT_EQ(riletto.NumeroNote(), 1);
    EXPECT_EQ(riletto.note()[0].testo, QStringLiteral("ciao"));
    EXPECT_EQ(riletto.note()[0].alto, 20.0f);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("note.dat")});
}

TEST_F(FileNote, FailedWriteIsReported)
{
    // The folder of the file is a plain file: nothing can be written there.
    scriviFile(m_dir.filePath(QStringLiteral("cartella")), "x");
    ElencoNote elenco(m_dir.filePath(QStringLiteral("cartella/note.dat")));
    elenco.nuova(46000.0);
    EXPECT_FALSE(elenco.ultimoErrore().isEmpty());
    EXPECT_FALSE(elenco.salva());
}

TEST(ElencoNote, IdsAreTheSmallestFreeOnesAndOrderIsKept)
{
    ElencoNote e;
    EXPECT_EQ(e.nuova(1), 1);
    EXPECT_EQ(e.nuova(1), 2);
    EXPECT_EQ(e.nuova(1), 3);
    EXPECT_TRUE(e.cestina(2));
    EXPECT_EQ(e.nuova(1), 2);
    QList<std::int32_t> ids;
    for (const NotaDesktop &n : e.note())
        ids << n.id;
    EXPECT_EQ(ids, (QList<std::int32_t>{1, 3, 2}));

    // Deleting an id nobody has changes nothing, not even with a single note left.
    ElencoNote una;
    una.nuova(1);
    EXPECT_FALSE(una.cestina(7));
    EXPECT_EQ(una.NumeroNote(), 1);
    EXPECT_TRUE(una.cestina(1));
    EXPECT_EQ(una.NumeroNote(), 0);
    EXPECT_EQ(una.nuova(1), 1);
}

TEST(ElencoNote, NewNoteStartsWithTheDefaults)
{
    ElencoNote e;
    const std::int32_t id = e.nuova(46000.25);
    const NotaDesktop *n = e.trova(id);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->larghezza, 3000.0f);
    EXPECT_EQ(n->altezza, 2000.0f);
    EXPECT_EQ(n->colore, NoteDesktop::kColorePredefinito);
    EXPECT_FALSE(n->allarme);
    EXPECT_DOUBLE_EQ(n->dataCreazione, 46000.25);
    EXPECT_DOUBLE_EQ(n->dataAllarme, 46000.25);
    EXPECT_TRUE(n->titolo.isEmpty());
    EXPECT_EQ(NoteDesktop::testoMomento(46000.25), QStringLiteral("09.12.2025 06:00:00"));
    // Unknown ids change nothing.
    EXPECT_FALSE(e.scrivi(99, QStringLiteral("x")));
    EXPECT_FALSE(e.ridimensiona(99, 1, 2, 3, 4));
}

TEST(ElencoNote, TextLongerThanTheFieldIsCutToIt)
{
    QList<NotaDesktop> note(1);
    note[0].testo = QString(40000, QLatin1Char('a'));
    QList<NotaDesktop> letti;
    ASSERT_TRUE(NoteDesktop::decodifica(NoteDesktop::codifica(note), &letti));
    EXPECT_EQ(letti[0].testo.size(), NoteDesktop::kLunghezzaMassima);
}

TEST(AllarmiNote, AnAlarmFiresOnceAfterItsMomentAndIsDisarmedFirst)
{
    ElencoNote e;
    const double minuto = 1.0 / 1440;
    const double base = 46000.5;
    const std::int32_t a = e.nuova(base);
    const std::int32_t b = e.nuova(base);
    e.nuova(base); // never armed
    e.opzioni(a, QString(), QString(), true, base + minuto, NoteDesktop::kColorePredefinito);
    e.opzioni(b, QString(), QString(), true, base - 1, NoteDesktop::kColorePredefinito); // already past
    e.scrivi(a, QStringLiteral("Giocare il terno"));

    // The past alarm fires on the first check, the other not yet (not even at its moment).
    QList<NotaDesktop> s = e.allarmiScaduti(base);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].id, b);
    EXPECT_FALSE(e.trova(b)->allarme);
    EXPECT_TRUE(e.allarmiScaduti(base + minuto).isEmpty());
    // One second later it fires, with its text, and is disarmed before being returned.
    s = e.allarmiScaduti(base + minuto + 1.0 / 86400);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].testo, QStringLiteral("Giocare il terno"));
    EXPECT_FALSE(s[0].allarme);
    EXPECT_FALSE(e.trova(a)->allarme);
    // Never again.
    EXPECT_TRUE(e.allarmiScaduti(base + 1).isEmpty());
}

TEST(AllarmiNote, TheDisarmedAlarmIsWrittenToTheFile)
{
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("note.dat"));
    ElencoNote e(p);
    const std::int32_t id = e.nuova(46000.0);
    e.opzioni(id, QStringLiteral("t"), QString(), true, 46000.0, 0);
    ASSERT_EQ(e.allarmiScaduti(46000.1).size(), 1);
    ElencoNote riletto(p);
    ASSERT_TRUE(riletto.leggi());
    EXPECT_FALSE(riletto.note()[0].allarme);
}

} // namespace notedesktop_test

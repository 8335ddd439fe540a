// The agenda file: the bytes of a saved agenda (header, records of 8957 bytes and their notes),
// the round trip of every field, the spare record after the last play is deleted, the markers
// the open and the import take, and damaged files refused with the agenda left as it was.
#include <agenda/fileagenda.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace fileagenda_test {

GiocataAgenda giocata(int seme, const QString &nota)
{
    GiocataAgenda g;
    g.gioco = seme % 3 == 0 ? 2 : 0;
    g.ruote[std::size_t(1 + seme % 11)] = -1;
    g.dataInizio = 46000.0 + seme;
    for (int d = 1; d <= 3; ++d)
        g.setPosta(1 + seme % 11, d, Vb::Currency(12345 + d)); // 1.2346 and on: four decimals kept
    for (int i = 1; i <= 3; ++i)
        g.numeri[std::size_t(i)] = std::int16_t(seme * 7 % 90 + i);
    g.giocateMultiple = 1;
    g.colpi = std::int16_t(3 + seme);
    g.interrompi = std::uint8_t(seme % 12);
    g.note = nota;
    return g;
}

Agenda agenda(const QStringList &note)
{
    Agenda a;
    for (int i = 0; i < note.size(); ++i)
        a.aggiungi(giocata(i + 1, note[i]));
    return a;
}

TEST(FileAgenda, BytesOfASavedAgendaAndTheirRoundTrip)
{
    const Agenda a = agenda({QStringLiteral("Prima riga\r\nseconda, con virgola"), QString(), QStringLiteral("è")});
    const QByteArray b = FileAgenda::codifica(a);
    // Header, four records (element 0 blank) and the notes' bytes (Windows-1252: "è" is one).
    EXPECT_EQ(b.size(), 4 + 4 * FileAgenda::kDimensioneRecord + 32 + 0 + 1);
    EXPECT_EQ(b.left(4), QByteArray::fromHex("fdff0300"));
    Agenda letta;
    ASSERT_EQ(FileAgenda::decodifica(b, false, letta), FileAgenda::Esito::Ok);
    ASSERT_EQ(letta.numeroGiocate(), 3);
    EXPECT_EQ(letta.giocata(1).note, a.giocata(1).note);
    EXPECT_EQ(letta.giocata(3).note, QStringLiteral("è"));
    EXPECT_EQ(letta.giocata(2).posta(3, 2), 12347);
    EXPECT_EQ(FileAgenda::codifica(letta), b);
    // An empty agenda is its four bytes; deleting the last play leaves the spare record.
    EXPECT_EQ(FileAgenda::codifica(Agenda{}), QByteArray::fromHex("fdff0000"));
    Agenda una = agenda({QStringLiteral("x")});
    una.elimina(1);
    const QByteArray vuota = FileAgenda::codifica(una);
    EXPECT_EQ(vuota.size(), 4 + FileAgenda::kDimensioneRecord);
    ASSERT_EQ(FileAgenda::decodifica(vuota, false, letta), FileAgenda::Esito::Ok);
    EXPECT_EQ(letta.numeroGiocate(), 0);
}

TEST(FileAgenda, MarkersOfOpenAndImport)
{
    QByteArray vecchio = FileAgenda::codifica(agenda({QStringLiteral("a"), QStringLiteral("b")}));
    vecchio[0] = char(0xFE); // -2
    Agenda letta;
    EXPECT_EQ(FileAgenda::decodifica(vecchio, false, letta), FileAgenda::Esito::Incompatibile);
    EXPECT_EQ(FileAgenda::decodifica(vecchio, true, letta), FileAgenda::Esito::Ok);
    EXPECT_EQ(letta.numeroGiocate(), 2);
    // The program's own files import too.
    EXPECT_EQ(FileAgenda::decodifica(FileAgenda::codifica(agenda({QStringLiteral("c")})), true, letta),
              FileAgenda::Esito::Ok);
    QByteArray estraneo = vecchio;
    estraneo[0] = char(0x01);
    EXPECT_EQ(FileAgenda::decodifica(estraneo, true, letta), FileAgenda::Esito::Incompatibile);
}

// A currency cell or a date as the file holds them.
QByteArray cella(qint64 valore)
{
    QByteArray b(8, '\0');
    qToLittleEndian(valore, b.data());
    return b;
}
QByteArray data(double giorno)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &giorno, 8);
    return b;
}

TEST(FileAgenda, DamagedFilesAreRefusedAndTheAgendaKept)
{
    const QByteArray buono = FileAgenda::codifica(agenda({QStringLiteral("nota"), QStringLiteral("altra")}));
    const qsizetype r1 = 4 + FileAgenda::kDimensioneRecord; // play 1
    const auto conByte = [&](qsizetype at, char v) {
        QByteArray b = buono;
        b[at] = v;
        return b;
    };
    const struct
    {
        const char *caso;
        QByteArray dati;
    } casi[] = {
        {"short", buono.left(buono.size() - 1)},
        {"header only", buono.left(3)},
        {"negative count", conByte(3, char(0x80))},
        {"game 8", conByte(r1, 8)},
        {"no draw", QByteArray(buono).replace(r1 + 8952, 2, QByteArray::fromHex("0000"))},
        {"101 draws", QByteArray(buono).replace(r1 + 8952, 2, QByteArray::fromHex("6500"))},
        {"stop 12", conByte(r1 + 8954, 12)},
        {"number 91", QByteArray(buono).replace(r1 + 8928, 2, QByteArray::fromHex("5b00"))},
        {"note past the end", QByteArray(buono).replace(r1 + 8955, 2, QByteArray::fromHex("ff7f"))},
        // What the editor cannot make.
        {"multiplier 0", QByteArray(buono).replace(r1 + 8948, 2, QByteArray::fromHex("0000"))},
        {"multiplier -32768", QByteArray(buono).replace(r1 + 8948, 2, QByteArray::fromHex("0080"))},
        {"multiplier 21", QByteArray(buono).replace(r1 + 8948, 2, QByteArray::fromHex("1500"))},
        {"stake 2^50 on draw 1", QByteArray(buono).replace(r1 + 40 + 8 * 11, 8, cella(qint64(1) << 50))},
        {"stake 200.0001 euro", QByteArray(buono).replace(r1 + 40 + 8 * 12, 8, cella(2000001))},
        {"negative stake", QByteArray(buono).replace(r1 + 40 + 8 * 13, 8, cella(-1))},
        {"progression count 101", QByteArray(buono).replace(r1 + 40, 8, cella(1010000))},
        {"date NaN", QByteArray(buono).replace(r1 + 32, 8, data(std::nan("")))},
        {"date +infinity", QByteArray(buono).replace(r1 + 32, 8, data(HUGE_VAL))},
        {"date -infinity", QByteArray(buono).replace(r1 + 32, 8, data(-HUGE_VAL))},
        {"date after the year 9999", QByteArray(buono).replace(r1 + 32, 8, data(2958466.0))},
        {"wheel code 12345", QByteArray(buono).replace(r1 + 8 + 2 * 4, 2, QByteArray::fromHex("3930"))},
        {"wheel code 1", QByteArray(buono).replace(r1 + 8 + 2 * 4, 2, QByteArray::fromHex("0100"))},
        {"all wheels and Bari", QByteArray(buono).replace(r1 + 8, 4, QByteArray::fromHex("ffffffff"))},
        {"number 21 in a 20-number game",
         QByteArray(buono).replace(r1, 1, QByteArray(1, 6)).replace(r1 + 8928, 2, QByteArray::fromHex("1500"))},
        {"number 51 in a 50-number game",
         QByteArray(buono).replace(r1, 1, QByteArray(1, 5)).replace(r1 + 8928, 2, QByteArray::fromHex("3300"))},
        // Bytes after the end the file gives itself.
        {"a byte after the last record", buono + QByteArray(1, '\0')},
        {"a record too many", buono + buono.mid(r1)},
        {"bytes after an empty agenda", QByteArray::fromHex("fdff000000")},
        {"bytes after the spare record of an empty agenda",
         QByteArray::fromHex("fdff0000") + buono.mid(4, FileAgenda::kDimensioneRecord) + QByteArray(1, 'x')},
    };
    for (const auto &c : casi) {
        Agenda a = agenda({QStringLiteral("tenuta")});
        EXPECT_EQ(FileAgenda::decodifica(c.dati, false, a), FileAgenda::Esito::Danneggiato) << c.caso;
        ASSERT_EQ(a.numeroGiocate(), 1) << c.caso;
        EXPECT_EQ(a.giocata(1).note, QStringLiteral("tenuta")) << c.caso;
    }
}

TEST(FileAgenda, SaveAndOpenThroughFiles)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString percorso = cartella.filePath(QStringLiteral("giocate.age"));
    const Agenda a = agenda({QStringLiteral("uno"), QStringLiteral("due")});
    ASSERT_TRUE(FileAgenda::salva(percorso, a));
    Agenda letta;
    ASSERT_EQ(FileAgenda::apri(percorso, false, letta), FileAgenda::Esito::Ok);
    EXPECT_EQ(FileAgenda::codifica(letta), FileAgenda::codifica(a));
    EXPECT_EQ(FileAgenda::apri(cartella.filePath(QStringLiteral("manca.age")), false, letta),
              FileAgenda::Esito::Illeggibile);
    // A note longer than a record holds: nothing written, the old file kept.
    Agenda lunga = a;
    lunga.giocata(1).note = QString(40000, QLatin1Char('x'));
    QString errore;
    EXPECT_FALSE(FileAgenda::salva(percorso, lunga, &errore));
    EXPECT_FALSE(errore.isEmpty());
    ASSERT_EQ(FileAgenda::apri(percorso, false, letta), FileAgenda::Esito::Ok);
    EXPECT_EQ(letta.giocata(1).note, QStringLiteral("uno"));
}

// Files longer than the agenda their header gives: refused before they are read, the
// message naming the file and the limit. The files are sparse: large, yet they take no room.
TEST(FileAgenda, FilesLongerThanTheirHeaderAllowsAreRefusedUnread)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const qint64 record = FileAgenda::kDimensioneRecord + FileAgenda::kMassimaNota;
    const struct
    {
        const char *caso;
        QByteArray intestazione;
        qint64 lunghezza;
        qint64 limite;
    } casi[] = {
        {"empty agenda of 1 GB", QByteArray::fromHex("fdff0000"), qint64(1) << 30, 4 + record},
        {"two plays, one byte past the longest notes", QByteArray::fromHex("fdff0200"), 4 + 3 * record + 1,
         4 + 3 * record},
        {"two plays of 1 GB", QByteArray::fromHex("fdff0200"), qint64(1) << 30, 4 + 3 * record},
        {"negative count of 1 GB", QByteArray::fromHex("fdff00ff"), qint64(1) << 30, 4 + record},
        {"the largest agenda and a byte", QByteArray::fromHex("fdffff7f"), 4 + 32768 * record + 1,
         4 + 32768 * record},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString percorso = cartella.filePath(QStringLiteral("grande.age"));
        {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(c.intestazione), 4);
            ASSERT_TRUE(f.resize(c.lunghezza));
        }
        Agenda letta = agenda({QStringLiteral("tenuta")});
        QString errore;
        EXPECT_EQ(FileAgenda::apri(percorso, false, letta, &errore), FileAgenda::Esito::Illeggibile);
        EXPECT_TRUE(errore.contains(percorso)) << errore.toStdString();
        EXPECT_TRUE(errore.contains(QLocale(QLocale::Italian).toString(c.limite))) << errore.toStdString();
        EXPECT_EQ(letta.giocata(1).note, QStringLiteral("tenuta"));
    }
    // At the limit the file is read, and refused only for what it holds.
    const QString percorso = cartella.filePath(QStringLiteral("limite.age"));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(QByteArray::fromHex("fdff0000")), 4);
    ASSERT_TRUE(f.resize(4 + record));
    f.close();
    Agenda letta;
    QString errore;
    EXPECT_EQ(FileAgenda::apri(percorso, false, letta, &errore), FileAgenda::Esito::Danneggiato) << errore.toStdString();
}

TEST(FileAgenda, SortByStartDateMovesWholeRecords)
{
    Agenda a = agenda({QStringLiteral("3 giugno"), QStringLiteral("3 giugno bis"), QStringLiteral("1 giugno")});
    a.giocata(1).dataInizio = 46176; // 3 June 2026
    a.giocata(2).dataInizio = 46176;
    a.giocata(3).dataInizio = 46174;
    a.ordinaPerData();
    EXPECT_EQ(a.giocata(1).note, QStringLiteral("1 giugno"));
    EXPECT_EQ(a.giocata(1).colpi, 6);
}

} // namespace fileagenda_test

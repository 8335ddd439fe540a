// The agenda file: the bytes of a saved agenda (header, records of 8957 bytes and their notes),
// the round trip of every field, the spare record after the last play is deleted, the markers
// the open and the import take, and damaged files refused with the agenda left as it was.
#include <agenda/fileagenda.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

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

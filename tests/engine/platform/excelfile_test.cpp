// The BIFF2 writer, record by record, and the table menu's spreadsheet export.
#include "support/qtprinters.h"

#include <platform/excelfile.h>
#include <platform/gridsnapshot.h>
#include <platform/progress.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace excelfile_test {

QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kBof = hex("09 00 04 00 02 00 0A 00");
const QByteArray kEof = hex("0A 00 00 00");

class ExcelFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char *name = "t.xls") const { return m_dir.filePath(QLatin1String(name)); }
    // The bytes one call adds between BOF and EOF.
    template<typename F> QByteArray recordOf(F call)
    {
        ExcelFile x;
        EXPECT_EQ(x.CreateFile(path()), 0);
        EXPECT_EQ(call(x), 0);
        EXPECT_EQ(x.CloseFile(), 0);
        const QByteArray all = readAll(path());
        EXPECT_TRUE(all.startsWith(kBof));
        EXPECT_TRUE(all.endsWith(kEof));
        return all.mid(kBof.size(), all.size() - kBof.size() - kEof.size());
    }
    QTemporaryDir m_dir;
};

TEST_F(ExcelFileTest, RecordsAreWrittenByteForByte)
{
    struct Case { const char *what; std::function<int(ExcelFile &)> call; const char *bytes; };
    const Case cases[] = {
        {"font Arial", [](ExcelFile &x) { return x.SetFont("Arial", 10, 0); },
         "31 00 0A 00 C8 00 00 00 05 41 72 69 61 6C"},
        {"font Courier", [](ExcelFile &x) { return x.SetFont("Courier", 12, 2); },
         "31 00 0C 00 F0 00 02 00 07 43 6F 75 72 69 65 72"},
        {"colwidth", [](ExcelFile &x) { return x.SetColumnWidth(1, 5, 18); },
         "24 00 04 00 00 04 00 12"},
        {"header", [](ExcelFile &x) { return x.SetHeader("Ab"); }, "14 00 03 00 02 41 62"},
        {"footer", [](ExcelFile &x) { return x.SetFooter("x"); }, "15 00 02 00 01 78"},
        {"bold label", [](ExcelFile &x) { return x.WriteValue(2, 64, 1, 0, 1, 2, "Rit"); },
         "04 00 0B 00 00 00 01 00 00 40 01 03 52 69 74"},
        {"apostrophe label",
         [](ExcelFile &x) { return x.WriteValue(2, 0, 3, 0, 2, 1, "'1.5"); },
         "04 00 0C 00 01 00 00 00 00 00 03 04 27 31 2E 35"},
        {"integer", [](ExcelFile &x) { return x.WriteValue(0, 0, 3, 0, 3, 4, 7); },
         "02 00 09 00 02 00 03 00 00 00 03 07 00"},
        {"number", [](ExcelFile &x) { return x.WriteValue(1, 0, 3, 0, 1, 1, 2.5); },
         "03 00 0F 00 00 00 00 00 00 00 03 00 00 00 00 00 00 04 40"},
        {"ansi label", [](ExcelFile &x) { return x.WriteValue(2, 0, 1, 0, 1, 1, QString::fromUtf8("Più")); },
         "04 00 0B 00 00 00 00 00 00 00 01 03 50 69 F9"},
        {"outside ANSI", [](ExcelFile &x) { return x.WriteValue(2, 0, 1, 0, 1, 1, QString::fromUtf8("a€Ω")); },
         "04 00 0B 00 00 00 00 00 00 00 01 03 61 80 3F"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(recordOf(c.call), hex(c.bytes)) << c.what;
}

TEST_F(ExcelFileTest, LongLabelIsCutTo255BytesAndTheFileStillEnds)
{
    const QString longText(300, QLatin1Char('a'));
    const QByteArray rec = recordOf([&](ExcelFile &x) { return x.WriteValue(2, 0, 3, 0, 1, 1, longText); });
    ASSERT_EQ(rec.size(), 4 + 8 + 255);
    EXPECT_EQ(rec.mid(0, 4), hex("04 00 07 01")) << "length 8 + 255 = 263";
    EXPECT_EQ(quint8(rec.at(11)), 0xFF);
    const QByteArray hdr = recordOf([&](ExcelFile &x) { return x.SetHeader(longText); });
    EXPECT_EQ(hdr.size(), 4 + 1 + 255);
}

TEST_F(ExcelFileTest, BadValuesAndMissingFileGiveErrorNumbers)
{
    ExcelFile x;
    EXPECT_EQ(x.SetFont("Arial", 10, 0), ExcelFile::FileNonAperto);
    EXPECT_EQ(x.CreateFile(m_dir.filePath("nocartella/t.xls")), ExcelFile::PercorsoNonTrovato);
    EXPECT_FALSE(x.errorDescription().isEmpty());
    ASSERT_EQ(x.CreateFile(path()), 0);
    EXPECT_EQ(x.WriteValue(0, 0, 3, 0, 1, 1, 40000), ExcelFile::Overflow);
    EXPECT_EQ(x.WriteValue(1, 0, 3, 0, 1, 1, "abc"), ExcelFile::TipoNonCorrispondente);
    EXPECT_EQ(x.WriteValue(2, 0, 3, 0, 0, 1, "r0"), ExcelFile::Overflow);
    EXPECT_EQ(x.CloseFile(), 0);
}

TEST_F(ExcelFileTest, UnclosedOrFailedFileLeavesTheEarlierFileUntouched)
{
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    {
        ExcelFile x;
        ASSERT_EQ(x.CreateFile(path()), 0);
        ASSERT_EQ(x.SetHeader("h"), 0);
    } // destroyed without CloseFile
    EXPECT_EQ(readAll(path()), QByteArray("earlier"));

    ExcelFile x;
    x.simulaErroreScrittura(3);
    ASSERT_EQ(x.CreateFile(path()), 0);
    EXPECT_EQ(x.SetHeader("h"), 0);
    EXPECT_EQ(x.SetFooter("f"), ExcelFile::DiscoPieno);
    EXPECT_NE(x.CloseFile(), 0);
    EXPECT_EQ(readAll(path()), QByteArray("earlier"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"t.xls"}) << "no temporary left";
}

// Cells in the order the export writes them: (row, col, font byte, align, text).
struct Cell { int row, col, font, align; QByteArray text; };

QList<Cell> cellsOf(const QByteArray &file)
{
    QList<Cell> out;
    int p = 0;
    while (p + 4 <= file.size()) {
        const int num = quint8(file[p]) | quint8(file[p + 1]) << 8;
        const int len = quint8(file[p + 2]) | quint8(file[p + 3]) << 8;
        const QByteArray b = file.mid(p + 4, len);
        if (num == 4) {
            out.append({(quint8(b[0]) | quint8(b[1]) << 8) + 1, (quint8(b[2]) | quint8(b[3]) << 8) + 1,
                        quint8(b[5]), quint8(b[6]), b.mid(8, quint8(b[7]))});
        }
        p += 4 + len;
    }
    return out;
}

TEST_F(ExcelFileTest, GridExportFollowsTheTableMenuRules)
{
    GridSnapshot g(3, 4);
    g.setFixedRows(1);
    const QStringList head{"N", "Ritardi", "Ritardi", "Frequenze"};
    const QStringList r1{"12.05.2020", "01.02.03", "1.5", "3/4"};
    const QStringList r2{"12/05/2020", "abc", "17", ""};
    for (int c = 0; c < 4; ++c) {
        g.setText(0, c, head[c]);
        g.setText(1, c, r1[c]);
        g.setText(2, c, r2[c]);
    }
    g.setMergeCells(GridSnapshot::MergeRestrictRows);
    g.setMergeRow(0, true);
    ASSERT_EQ(EsportaExcel::esportaGriglia(g, path(), "www.example.it", NullProgress::instance()), 0);
    const QByteArray file = readAll(path());
    EXPECT_TRUE(file.startsWith(kBof + hex("31 00 0A 00 C8 00 00 00 05 41 72 69 61 6C")));
    EXPECT_TRUE(file.contains(hex("31 00 0A 00 C8 00 05 00 05 41 72 69 61 6C")));
    EXPECT_TRUE(file.contains(hex("24 00 04 00 00 04 00 12")));
    EXPECT_TRUE(file.contains(QByteArray("\x15\x00\x0F\x00\x0Ewww.example.it", 19)));
    EXPECT_TRUE(file.endsWith(kEof));
    const QList<Cell> cells = cellsOf(file);
    ASSERT_EQ(cells.size(), 3 + 8);
    EXPECT_EQ(cells[1].col, 2);
    EXPECT_EQ(cells[2].col, 4) << "the merged heading is written once";
    EXPECT_EQ(cells[2].font, 64);
    EXPECT_EQ(cells[2].align, 1);
    const QList<QByteArray> body{"'12.05.2020", "'01.02.03", "'1.5", "3/4",
                                 "12/05/2020", "abc", "17", ""};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(cells[3 + i].text, body[i]);
        EXPECT_EQ(cells[3 + i].row, 2 + i / 4);
        EXPECT_EQ(cells[3 + i].font, 0);
        EXPECT_EQ(cells[3 + i].align, 3);
    }

    g.setMergeRow(0, false);
    ASSERT_EQ(EsportaExcel::esportaGriglia(g, path(), "", NullProgress::instance()), 0);
    EXPECT_EQ(cellsOf(readAll(path())).size(), 4 + 8) << "without merging every heading";
}

TEST_F(ExcelFileTest, SmallGridsAndFailedExports)
{
    GridSnapshot one(1, 2);
    one.setText(0, 0, "A");
    ASSERT_EQ(EsportaExcel::esportaGriglia(one, path(), "", NullProgress::instance()), 0);
    EXPECT_EQ(cellsOf(readAll(path())).size(), 2) << "header row only";

    GridSnapshot none(3, 0);
    ASSERT_EQ(EsportaExcel::esportaGriglia(none, path(), "f", NullProgress::instance()), 0);
    EXPECT_TRUE(cellsOf(readAll(path())).isEmpty());

    const QByteArray before = readAll(path());
    GridSnapshot big(40, 3);
    ExcelFile failing;
    failing.simulaErroreScrittura(30);
    QString why;
    EXPECT_EQ(EsportaExcel::esportaGriglia(big, path(), "", NullProgress::instance(), &why, &failing),
              ExcelFile::DiscoPieno);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(readAll(path()), before) << "the earlier file stays whole";
}

} // namespace excelfile_test

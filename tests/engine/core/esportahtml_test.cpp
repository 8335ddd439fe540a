// The HTML page of a grid.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <core/esportahtml.h>

#include <core/impostazioni.h>
#include <platform/ansicodec.h>
#include <platform/gridsnapshot.h>
#include <platform/progress.h>
#include <platform/vbnumerics.h>

#include <QFile>

#include <gtest/gtest.h>

namespace esportahtml_test {

using namespace Principale;

OpzioniHtml opzioni()
{
    OpzioniHtml o;
    o.firma = QStringLiteral("Firma");
    o.versione = QStringLiteral("2.0.1");
    o.descrizione = QStringLiteral("Descr");
    return o;
}

QStringList celle(const QStringList &pagina)
{
    QStringList c;
    for (const QString &l : pagina) {
        if (l.startsWith(QLatin1String("<th")) || l.startsWith(QLatin1String("<td")) || l == QLatin1String("<tr>"))
            c << l;
    }
    return c;
}

TEST(EsportaHtml, ColourTextIsRedGreenBlue)
{
    EXPECT_EQ(ColoreHtml(Vb::RGB(255, 0, 0)), QStringLiteral("FF0000"));
    EXPECT_EQ(ColoreHtml(Vb::RGB(222, 222, 222)), QStringLiteral("DEDEDE"));
    EXPECT_EQ(ColoreHtml(Vb::RGB(1, 2, 3)), QStringLiteral("010203"));
    EXPECT_EQ(ColoreHtml(0xFF0000FFu), QStringLiteral("FF0000")); // stray high bits ignored
}

TEST(EsportaHtml, HeaderCellsColoursAndBoldFollowTheFixedPart)
{
    GridSnapshot g(2, 2);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setText(0, 0, QStringLiteral("N"));
    g.setText(0, 1, QStringLiteral("Rit"));
    g.setText(1, 0, QStringLiteral("5"));
    g.setText(1, 1, QString());
    const QStringList c = celle(PaginaHtml(g, QStringLiteral("T"), opzioni()));
    ASSERT_EQ(c.size(), 6);
    EXPECT_EQ(c[1], QStringLiteral("<th bgcolor=\"#DEDEDE\"><b>N</b></th>"));
    EXPECT_EQ(c[2], QStringLiteral("<th bgcolor=\"#DEDEDE\"><b>Rit</b></th>"));
    EXPECT_EQ(c[4], QStringLiteral("<th bgcolor=\"#FFFFFF\">5</th>"));
    EXPECT_EQ(c[5], QStringLiteral("<td bgcolor=\"#FFFFFF\">&nbsp;</td>"));
}

TEST(EsportaHtml, MergedHeaderAndColumnSpans)
{
    GridSnapshot g(5, 3);
    g.setFixedRows(1);
    g.setText(0, 0, QStringLiteral("Numero"));
    g.setText(0, 1, QStringLiteral("Ritardi"));
    g.setText(0, 2, QStringLiteral("Ritardi"));
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    const char *col0[] = {"5", "5", "5", "7"};
    for (int r = 1; r <= 4; ++r) {
        g.setText(r, 0, QString::fromLatin1(col0[r - 1]));
        g.setText(r, 1, QStringLiteral("a"));
        g.setText(r, 2, QStringLiteral("b"));
    }
    g.setBackColor(2, 1, Vb::RGB(255, 0, 0));
    const QStringList c = celle(PaginaHtml(g, QStringLiteral("T"), opzioni()));
    EXPECT_EQ(c[2], QStringLiteral("<th bgcolor=\"#DEDEDE\"colspan=\"2\"><b>Ritardi</b></th>"));
    EXPECT_EQ(c[4], QStringLiteral("<td bgcolor=\"#FFFFFF\"rowspan=\"3\">5</td>"));
    // Rows 2 and 3 have no cell in column 0.
    EXPECT_EQ(c[7], QStringLiteral("<tr>"));
    EXPECT_EQ(c[8], QStringLiteral("<td bgcolor=\"#FF0000\">a</td>"));
    EXPECT_EQ(c.count(QStringLiteral("<td bgcolor=\"#FFFFFF\">7</td>")), 1);
}

TEST(EsportaHtml, TitleLinesLayoutAndEscaping)
{
    GridSnapshot g(1, 1);
    g.setText(0, 0, QStringLiteral("a<b & c"));
    g.setTag(QStringLiteral("Ritardi <x>\r\nDa 1 a 2"));
    OpzioniHtml o = opzioni();
    o.otto = false;
    o.bordo = 0;
    const QStringList p = PaginaHtml(g, QString(), o);
    EXPECT_EQ(p[0], QStringLiteral("<head>"));
    EXPECT_EQ(p[1], QStringLiteral("<title>Ritardi &lt;x&gt;</title>"));
    EXPECT_EQ(p[3], QStringLiteral("<body style=\"font-family: Verdana; font-size: 10 pt\">"));
    EXPECT_EQ(p[7], QStringLiteral("Da 1 a 2<br>"));
    EXPECT_EQ(p[8], QStringLiteral("</p>"));
    EXPECT_TRUE(p[9].startsWith(QStringLiteral("<table border=\"0\" bordercolorlight=#C0C0C0")));
    EXPECT_TRUE(p[9].endsWith(QStringLiteral("border-collapse:collapse; text-align: center\">")));
    EXPECT_TRUE(p.join(QLatin1Char('\n')).contains(QStringLiteral("a&lt;b &amp; c")));
    EXPECT_EQ(p[p.size() - 2], QStringLiteral("<p align= \"right\"><font size=\"1\"> Firma v.2.0.1 Descr</p>"));
    EXPECT_EQ(p.last(), QStringLiteral("</body>"));
    // A one-line title gives an empty paragraph.
    g.setTag(QStringLiteral("Solo"));
    const QStringList p1 = PaginaHtml(g, QString(), opzioni());
    EXPECT_EQ(p1[6], QStringLiteral("<p align= \"center\">"));
    EXPECT_EQ(p1[7], QStringLiteral("</p>"));
}

TEST(EsportaHtml, SettingsChooseLayoutAndBorder)
{
    TempDataFolder d;
    EXPECT_TRUE(LeggiOpzioniHtml().otto);
    EXPECT_EQ(LeggiOpzioniHtml().bordo, 1);
    ScriviIni(QStringLiteral("Generale"), QStringLiteral("FontHtml"), QStringLiteral("9"));
    ScriviIni(QStringLiteral("Generale"), QStringLiteral("BordoTabHtml"), QStringLiteral("2"));
    EXPECT_FALSE(LeggiOpzioniHtml().otto);
    EXPECT_EQ(LeggiOpzioniHtml().bordo, 0);
}

TEST(EsportaHtml, FileNameAndWriting)
{
    EXPECT_EQ(NomeFileHtml(QStringLiteral("Ritardi 01/02/2024\r\nsotto")), QStringLiteral("Ritardi 01_02_2024"));
    TempDataFolder d;
    GridSnapshot g(1, 1);
    g.setText(0, 0, QStringLiteral("è"));
    const QString path = d.file(QStringLiteral("t.htm"));
    QString errore;
    ASSERT_TRUE(ScriviPaginaHtml(g, QStringLiteral("Tabella"), path, NullProgress::instance(), &errore));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.startsWith("<head>\r\n<title>Tabella</title>\r\n"));
    EXPECT_TRUE(b.endsWith("</body>\r\n"));
    EXPECT_TRUE(b.contains("\xE8")); // ANSI
    EXPECT_FALSE(ScriviPaginaHtml(g, QString(), d.file(QStringLiteral("manca/t.htm")),
                                  NullProgress::instance(), &errore));
    EXPECT_FALSE(errore.isEmpty());
}

} // namespace esportahtml_test

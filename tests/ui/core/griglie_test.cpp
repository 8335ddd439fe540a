// Grid, list and window helpers.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <core/griglie.h>
#include <core/liste.h>
#include <core/disegno.h>

#include <core/impostazioni.h>
#include <platform/flexgrid.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace griglie_test {

using namespace Principale;

TEST(Griglie, SizingSetsTheFixedRowsWhileTheGridHasOneMore)
{
    FlexGrid g;
    g.setRows(1);
    ImpostaGriglia(g, true, 5, 3, 1, 1);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.ColAlignment(2), 4);
    RiempiRigaGriglia(g, 1, 1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("oltre")});
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("b"));
}

TEST(Griglie, WidthsAndColours)
{
    FlexGrid g;
    ImpostaGriglia(g, false, 4, 3, 1, 0);
    const int prima = g.ColWidth(1);
    LarghezzeColonne(g, {1200, 0, 800});
    EXPECT_EQ(g.ColWidth(0), 1200);
    EXPECT_EQ(g.ColWidth(1), prima);
    EXPECT_EQ(g.ColWidth(2), 800);
    ColoraColonna(g, 3, 0x00FF00, 0); // column == Cols: nothing
    ColoraColonna(g, 2, 0x0000FF, 1);
    EXPECT_EQ(g.snapshot().backColor(0, 2), 0u);
    EXPECT_EQ(g.snapshot().backColor(3, 2), 0x0000FFu);
    ColoraRiga(g, 2, 0x123456, 1);
    EXPECT_EQ(g.snapshot().backColor(2, 0), 0u);
    EXPECT_EQ(g.snapshot().backColor(2, 1), 0x123456u);
}

TEST(Griglie, RowsSortedByDateMoveWhole)
{
    FlexGrid g;
    ImpostaGriglia(g, false, 4, 2, 1, 0);
    const char *date[] = {"01.02.2020", "-", "15.01.2021"};
    for (int r = 1; r <= 3; ++r) {
        g.setTextMatrix(r, 0, QString::fromLatin1(date[r - 1]));
        g.setTextMatrix(r, 1, QString::number(r));
    }
    OrdinaGrigliaPerData(g, 0, 1, 3, false);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("15.01.2021"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("3"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("-"));
    OrdinaGrigliaPerData(g, 0, 1, 3, true);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("-"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("3"));
}

TEST(Liste, NumbersWheelsAndBetKinds)
{
    TempDataFolder d;
    QComboBox c;
    RiempiListaNumeri(c, 5, 1, 2);
    EXPECT_EQ(c.count(), 5);
    EXPECT_EQ(c.currentText(), QStringLiteral("3"));
    QListWidget l;
    RiempiListaRuote(l, 11);
    EXPECT_EQ(l.count(), 11);
    EXPECT_EQ(l.item(10)->text(), QStringLiteral("Tutte"));
    ScriviIni(QStringLiteral("Generale"), QStringLiteral("SorteDefault"), QStringLiteral("7"));
    QComboBox s;
    RiempiListaSorti(0, 5, s);
    EXPECT_EQ(s.currentText(), QStringLiteral("Ambata"));
    QListWidget p;
    RiempiListaPosizioni(5, p, 5, 0, 2);
    EXPECT_EQ(p.count(), 7);
    EXPECT_TRUE(p.item(0)->isSelected());
    EXPECT_FALSE(p.item(5)->isSelected());
}

TEST(Finestre, BulkClosingSparesTheUtilityWindowsAndMatchesCaptionsExactly)
{
    QPointer<QLabel> stat = new QLabel;
    stat->setObjectName(QStringLiteral("frmEstratti"));
    stat->setWindowTitle(QStringLiteral("Tabella Estratti"));
    stat->setAttribute(Qt::WA_DeleteOnClose);
    stat->show();
    QPointer<QLabel> orologio = new QLabel;
    orologio->setObjectName(QStringLiteral("frmclock"));
    orologio->setWindowTitle(QStringLiteral("tabella estratti"));
    orologio->setAttribute(Qt::WA_DeleteOnClose);
    orologio->show();
    ChiudiFinestrePerTitolo(QStringLiteral("Tabella Estratti"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stat.isNull());
    EXPECT_FALSE(orologio.isNull()); // different letter case
    QPointer<QLabel> altra = new QLabel;
    altra->setObjectName(QStringLiteral("frmRitTab"));
    altra->setAttribute(Qt::WA_DeleteOnClose);
    altra->show();
    ChiudiFinestre();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(altra.isNull());
    EXPECT_FALSE(orologio.isNull());
    delete orologio;
}

} // namespace griglie_test

namespace griglie_test {

TEST(Testi, AppendingGoesToTheEndWhateverTheCaret)
{
    QLineEdit l(QStringLiteral("abc"));
    l.setCursorPosition(1);
    Principale::AccodaTesto(l, QStringLiteral("d"), false);
    EXPECT_EQ(l.text(), QStringLiteral("abcd"));
    QPlainTextEdit e;
    e.setPlainText(QStringLiteral("x"));
    Principale::AccodaTesto(e, QStringLiteral("y"), true);
    Principale::AccodaTesto(e, QStringLiteral("z"), false);
    EXPECT_EQ(e.toPlainText(), QStringLiteral("xy\nz"));
}

} // namespace griglie_test

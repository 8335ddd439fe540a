// The painting of the icon menu's items, read at known pixels: highlight styles, frames,
// the tick, the icons, the tiled picture and the width of a popup.
#include <controls/iconemenu.h>
#include <controls/iconemenustile.h>

#include <common/listaimmagini.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace iconemenustile_test {

QIcon tinta(const QColor &c)
{
    QPixmap p(16, 16);
    p.fill(c);
    return QIcon(p);
}

const QColor kRossoSpunta(230, 0, 0);
const QColor kVerdeIcona(0, 200, 0);

// A popup with: an item with an icon, a ticked item without icon, a ticked item with an icon,
// a separator and a disabled item.
struct Popup
{
    ImageList lista;
    IconeMenu im;
    QMenu menu;
    QAction *conIcona;
    QAction *spuntata;
    QAction *spuntataIcona;
    QAction *disabilitata;

    Popup()
    {
        lista.Add(QStringLiteral("verde"), tinta(kVerdeIcona));
        lista.Add(QStringLiteral("check"), tinta(kRossoSpunta));
        conIcona = menu.addAction(QStringLiteral("&Apri"));
        conIcona->setObjectName(QStringLiteral("apri"));
        spuntata = menu.addAction(QStringLiteral("Spuntata"));
        spuntata->setCheckable(true);
        spuntata->setChecked(true);
        spuntataIcona = menu.addAction(QStringLiteral("Con icona"));
        spuntataIcona->setObjectName(QStringLiteral("conicona"));
        spuntataIcona->setCheckable(true);
        spuntataIcona->setChecked(true);
        menu.addSeparator();
        disabilitata = menu.addAction(QStringLiteral("Spenta"));
        disabilitata->setEnabled(false);
        im.SubClassPopup(&menu);
        im.setImageList(&lista);
        im.setItemIcon(QStringLiteral("apri"), 0);
        im.setItemIcon(QStringLiteral("conicona"), 0);
        im.setHighlightColor(QColor(20, 20, 200));
        im.setBorderColor(QColor(200, 0, 200));
        im.setShadowColor(QColor(0, 90, 0));
        im.setHighlightForeColor(Qt::white);
        menu.popup(QPoint(50, 50));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
    }
    QImage con(QAction *attiva)
    {
        menu.setActiveAction(attiva);
        QApplication::processEvents();
        return menu.grab().toImage();
    }
    QRgb finestra() const { return menu.palette().color(QPalette::Window).rgb(); }
    QRgb chiaro() const { return menu.palette().color(QPalette::Light).rgb(); }
    QRgb scuro() const { return menu.palette().color(QPalette::Dark).rgb(); }
};

} // namespace iconemenustile_test

using namespace iconemenustile_test;

TEST(IconeMenuPittura, RowsIconsAndTicksSitWhereTheyShould)
{
    Popup p;
    const int Row = p.im.lRowHeight();
    ASSERT_GE(Row, 22);
    const QImage img = p.con(nullptr);
    const QRect a = p.menu.actionGeometry(p.conIcona);
    EXPECT_EQ(a.height(), Row);
    const QRect sep = p.menu.actionGeometry(p.menu.actions().at(3));
    EXPECT_EQ(sep.height(), 6);
    const int X0 = (Row - 18) / 2;
    // The icon at (L + X0 + 1, T + 4), 16 x 16.
    EXPECT_EQ(img.pixelColor(a.left() + X0 + 1, a.top() + 4), kVerdeIcona);
    EXPECT_EQ(img.pixelColor(a.left() + X0 + 16, a.top() + 19), kVerdeIcona);
    EXPECT_NE(img.pixelColor(a.left() + X0 + 17, a.top() + 12), kVerdeIcona);
    // A ticked item without icon: a sunken box (dark on top) filled with the button colour,
    // and the tick image inside.
    const QRect s = p.menu.actionGeometry(p.spuntata);
    EXPECT_EQ(img.pixel(s.left() + 8, s.top() + 2), p.scuro());
    EXPECT_EQ(img.pixel(s.left() + 8, s.top() + Row - 1), p.chiaro());
    EXPECT_EQ(img.pixelColor(s.left() + X0 + 9, s.top() + 12), kRossoSpunta);
    // A ticked item with an icon: the icon in the box, no tick.
    const QRect si = p.menu.actionGeometry(p.spuntataIcona);
    EXPECT_EQ(img.pixelColor(si.left() + X0 + 9, si.top() + 12), kVerdeIcona);
    EXPECT_EQ(img.pixel(si.left() + 8, si.top() + 2), p.scuro());
    // Nothing highlighted: the rows are in the menu's colour.
    EXPECT_EQ(img.pixel(a.right() - 3, a.center().y()), p.finestra());
}

TEST(IconeMenuPittura, TheThreeHighlightStyles)
{
    Popup p;
    const int Row = p.im.lRowHeight();
    const QRect a = p.menu.actionGeometry(p.conIcona);
    const QRgb evidenziato = p.menu.palette().color(QPalette::Highlight).rgb();

    // 0: the system highlight right of the icon column, a raised frame round the icon.
    p.im.setHighlightStyle(0);
    QImage img = p.con(p.conIcona);
    EXPECT_EQ(img.pixel(a.right() - 3, a.center().y()), evidenziato);
    EXPECT_EQ(img.pixel(a.left() + Row + 1, a.center().y()), evidenziato);
    EXPECT_EQ(img.pixel(a.left() + 2, a.top()), p.chiaro());
    EXPECT_EQ(img.pixel(a.left() + 2, a.top() + Row - 1), p.scuro());

    // 1: a raised frame round the row over the menu's colour.
    p.im.setHighlightStyle(1);
    img = p.con(p.conIcona);
    EXPECT_EQ(img.pixel(a.right() - 3, a.center().y()), p.finestra());
    EXPECT_EQ(img.pixel(a.center().x(), a.top()), p.chiaro());
    EXPECT_EQ(img.pixel(a.center().x(), a.bottom()), p.scuro());
    EXPECT_EQ(img.pixel(a.right() - 1, a.center().y()), p.scuro());

    // 2: a box of the highlight colour with its border and the shadow along right and bottom.
    p.im.setHighlightStyle(2);
    img = p.con(p.conIcona);
    EXPECT_EQ(img.pixelColor(a.right() - 3, a.center().y()), QColor(20, 20, 200));
    EXPECT_EQ(img.pixelColor(a.right() - 1, a.center().y()), QColor(200, 0, 200));
    EXPECT_EQ(img.pixelColor(a.left() + 1, a.center().y()), QColor(200, 0, 200));
    EXPECT_EQ(img.pixelColor(a.right(), a.center().y()), QColor(0, 90, 0));
    EXPECT_EQ(img.pixelColor(a.center().x(), a.bottom()), QColor(0, 90, 0));
    EXPECT_EQ(img.pixelColor(a.left() + 2, a.bottom() - 1), QColor(200, 0, 200));
    EXPECT_EQ(img.pixel(a.left() + 2, a.bottom()), p.finestra()); // the shadow starts 3 pixels in
    // The icon is drawn over the box.
    EXPECT_EQ(img.pixelColor(a.left() + (Row - 18) / 2 + 9, a.top() + 12), kVerdeIcona);
    // Without shadow the right edge keeps the menu's colour.
    p.im.setShadowXPHighlight(false);
    img = p.con(p.conIcona);
    EXPECT_EQ(img.pixel(a.right(), a.center().y()), p.finestra());

    // 2, ticked: a border and highlight box in the icon column, no tick.
    const QRect s = p.menu.actionGeometry(p.spuntata);
    img = p.con(nullptr);
    EXPECT_EQ(img.pixelColor(s.left() + 1, s.top() + 5), QColor(200, 0, 200));
    EXPECT_EQ(img.pixelColor(s.left() + Row / 2, s.top() + Row / 2), QColor(20, 20, 200));

    // A disabled item under the mouse gets no highlight in any style.
    const QRect d = p.menu.actionGeometry(p.disabilitata);
    for (int stile : {0, 1, 2}) {
        p.im.setHighlightStyle(stile);
        img = p.con(p.disabilitata);
        EXPECT_EQ(img.pixel(d.right() - 3, d.center().y()), p.finestra()) << stile;
        EXPECT_EQ(img.pixel(d.center().x(), d.top()), p.finestra()) << stile;
    }
}

TEST(IconeMenuPittura, TheBackgroundPictureIsTiledFromTheMenusOrigin)
{
    Popup p;
    QImage sfondo(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            sfondo.setPixelColor(x, y, QColor(40 * (x % 7), 50 * y, 200));
    p.im.setBackgroundPicture(sfondo);
    p.im.setHighlightStyle(1);
    const QImage img = p.con(nullptr);
    const QRect a = p.menu.actionGeometry(p.conIcona);
    const QRect s = p.menu.actionGeometry(p.spuntata);
    // Two neighbouring rows share one pattern, aligned to the menu and not to each row.
    for (const QPoint &q : {QPoint(a.right() - 3, a.center().y()), QPoint(a.right() - 9, a.bottom()),
                            QPoint(s.right() - 5, s.top()), QPoint(s.right() - 2, s.center().y() + 1)})
        EXPECT_EQ(img.pixel(q), sfondo.pixel(q.x() % 7, q.y() % 5)) << q.x() << "," << q.y();
    // Without the picture the rows are plain again.
    p.im.ClearBackgroundPicture();
    EXPECT_EQ(p.con(nullptr).pixel(a.right() - 3, a.center().y()), p.finestra());
}

TEST(IconeMenuPittura, APopupIsAsWideAsItsWidestDrawnCaption)
{
    IconeMenu im;
    QMenu menu;
    menu.addAction(QStringLiteral("iiiiiiiiii"));
    QAction *largo = menu.addAction(QStringLiteral("WWWWWW"));
    QAction *scorciatoia = menu.addAction(QStringLiteral("x"));
    scorciatoia->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    im.SubClassPopup(&menu);
    const QFontMetrics fm(menu.font());
    const int attesa = 32 + fm.horizontalAdvance(QStringLiteral("WWWWWW")) + 8
                       + fm.horizontalAdvance(QKeySequence(QStringLiteral("Ctrl+P")).toString(QKeySequence::NativeText));
    ASSERT_GT(fm.horizontalAdvance(QStringLiteral("WWWWWW")), fm.horizontalAdvance(QStringLiteral("iiiiiiiiii")));
    EXPECT_EQ(menu.actionGeometry(largo).width(), attesa);
    EXPECT_EQ(im.stile()->inizioScorciatoie(&menu), 32 + fm.horizontalAdvance(QStringLiteral("WWWWWW")) + 8);
}

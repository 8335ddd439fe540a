// The measuring and painting of the icon menu's items: popup rows as high as the menu font
// needs (22 pixels at least), an icon column as wide as a row, 6-pixel separators, default
// items in bold, disabled items engraved, the icons and the tick, the tiled picture behind,
// and the three highlight styles (0 system highlight, 1 raised frame, 2 coloured box).
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

class QMenu;

class StileIconeMenu : public QProxyStyle
{
public:
    StileIconeMenu();

    int stile = 0;
    bool ombra = true;          // style 2: shadow under highlighted popup items
    bool ombraBarra = true;     // style 2: shadow under highlighted menu-bar items
    QColor colore = QColor(181, 190, 214);
    QColor bordo = QColor(8, 36, 107);
    QColor testoEvidenziato = QColor(0, 0, 0);
    QColor linea = QColor(0, 0, 0);
    QColor ombraColore = QColor(0, 0, 0);
    QPixmap sfondo;             // tiled behind popup items; null: none
    QIcon spunta;               // the tick of checked items without an icon
    int riga = 22;              // popup row height and icon column width
    int latoIcona = 16;

    // Where the shortcut texts of a menu start, from the items' left edge.
    [[nodiscard]] int inizioScorciatoie(const QMenu *menu) const;

    int styleHint(StyleHint sh, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const override;
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption *o, const QSize &s, const QWidget *w) const override;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption *o, QPainter *p, const QWidget *w) const override;
    void drawControl(ControlElement ce, const QStyleOption *o, QPainter *p, const QWidget *w) const override;

private:
    [[nodiscard]] bool conSfondo() const { return sfondo.width() > 0 && sfondo.height() > 0; }
    void piastrella(QPainter *p, const QRect &r) const;
    void vocePopup(const class QStyleOptionMenuItem &o, QPainter *p, const QWidget *w) const;
    void voceBarra(const class QStyleOptionMenuItem &o, QPainter *p, const QWidget *w) const;
};

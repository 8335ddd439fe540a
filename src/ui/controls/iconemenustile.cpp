#include "iconemenustile.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

// Width kept at the right of a popup for the arrows of submenus.
constexpr int kFreccia = 14;

// A rectangle given by its edges, right and bottom excluded.
QRect bordi(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

// A one-pixel frame: light at the top and left, dark at the bottom and right (raised), or
// the other way round (sunken).
void cornice(QPainter *p, const QRect &r, const QPalette &pal, bool rialzata)
{
    const QColor chiaro = pal.color(QPalette::Light);
    const QColor scuro = pal.color(QPalette::Dark);
    p->save();
    p->setPen(rialzata ? chiaro : scuro);
    p->drawLine(r.left(), r.top(), r.right(), r.top());
    p->drawLine(r.left(), r.top(), r.left(), r.bottom());
    p->setPen(rialzata ? scuro : chiaro);
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p->drawLine(r.right(), r.top(), r.right(), r.bottom());
    p->restore();
}

// The etched line of a separator: dark, then light under it.
void incisa(QPainter *p, int x0, int x1, int y, const QPalette &pal)
{
    p->save();
    p->setPen(pal.color(QPalette::Dark));
    p->drawLine(x0, y, x1 - 1, y);
    p->setPen(pal.color(QPalette::Light));
    p->drawLine(x0, y + 1, x1 - 1, y + 1);
    p->restore();
}

QFont fontVoce(const QFont &base, bool grassetto)
{
    QFont f(base);
    if (grassetto)
        f.setWeight(f.weight() < QFont::Bold ? QFont::Bold : QFont::Black);
    return f;
}

struct Testi
{
    QString didascalia;
    QString scorciatoia;
};
Testi dividi(const QString &testo)
{
    const qsizetype tab = testo.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {testo, {}};
    return {testo.left(tab), testo.mid(tab + 1)};
}

// The drawn width of a caption: an "&" marks the access letter and takes no room.
int larghezza(const QFont &f, const QString &testo)
{
    QString t;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo.at(i) == QLatin1Char('&') && i + 1 < testo.size())
            ++i;
        t += testo.at(i);
    }
    return QFontMetrics(f).horizontalAdvance(t);
}

} // namespace

StileIconeMenu::StileIconeMenu() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int StileIconeMenu::inizioScorciatoie(const QMenu *menu) const
{
    // Measured on the widest drawn caption, not on the one with most characters.
    int didascalia = 0;
    for (const QAction *a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        didascalia = qMax(didascalia, larghezza(fontVoce(menu->font(), a == menu->defaultAction()), a->text()));
    }
    return 32 + didascalia + 8;
}

int StileIconeMenu::styleHint(StyleHint sh, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const
{
    // Disabled items are highlighted too, so that their help line shows.
    if (sh == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(sh, o, w, r);
}

int StileIconeMenu::pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const
{
    if (m == PM_SmallIconSize && qobject_cast<const QMenu *>(w))
        return latoIcona;
    if (m == PM_MenuHMargin || m == PM_MenuVMargin)
        return 1;
    if (m == PM_MenuPanelWidth)
        return 1;
    return QProxyStyle::pixelMetric(m, o, w);
}

QSize StileIconeMenu::sizeFromContents(ContentsType ct, const QStyleOption *o, const QSize &s, const QWidget *w) const
{
    const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(o);
    const auto *menu = qobject_cast<const QMenu *>(w);
    if (ct != CT_MenuItem || !mi || !menu)
        return QProxyStyle::sizeFromContents(ct, o, s, w);
    if (mi->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(32, 6);
    const Testi t = dividi(mi->text);
    int largo = t.didascalia.trimmed().isEmpty() ? latoIcona - 6 : 32;
    // Every item of a menu answers the same widths: the widest caption and shortcut.
    int scorciatoia = 0;
    for (const QAction *a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator() && !a->shortcut().isEmpty())
            scorciatoia = qMax(scorciatoia, larghezza(menu->font(), a->shortcut().toString(QKeySequence::NativeText)));
    }
    largo = inizioScorciatoie(menu) - 8 - 32 + largo;
    // The menu adds the widest shortcut itself.
    if (scorciatoia > 0)
        largo += 8;
    // Room for the arrow of the items that open a submenu.
    if (std::any_of(menu->actions().cbegin(), menu->actions().cend(),
                    [](const QAction *a) { return a->isVisible() && a->menu(); }))
        largo += kFreccia;
    return QSize(largo, riga);
}

void StileIconeMenu::piastrella(QPainter *p, const QRect &r) const
{
    // The tiles start at the widget's origin, so that neighbouring items share one pattern.
    p->drawTiledPixmap(r, sfondo, QPoint(r.left() % sfondo.width(), r.top() % sfondo.height()));
}

void StileIconeMenu::drawPrimitive(PrimitiveElement pe, const QStyleOption *o, QPainter *p, const QWidget *w) const
{
    if (pe == PE_PanelMenu || pe == PE_FrameMenu) {
        if (pe == PE_PanelMenu) {
            if (conSfondo())
                piastrella(p, o->rect);
            else
                p->fillRect(o->rect, o->palette.color(QPalette::Window));
        }
        p->save();
        p->setPen(o->palette.color(QPalette::Dark));
        p->setBrush(Qt::NoBrush);
        p->drawRect(o->rect.adjusted(0, 0, -1, -1));
        p->restore();
        return;
    }
    QProxyStyle::drawPrimitive(pe, o, p, w);
}

void StileIconeMenu::drawControl(ControlElement ce, const QStyleOption *o, QPainter *p, const QWidget *w) const
{
    const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(o);
    if (mi && ce == CE_MenuItem) {
        p->save();
        vocePopup(*mi, p, w);
        p->restore();
        return;
    }
    if (mi && ce == CE_MenuBarItem) {
        p->save();
        voceBarra(*mi, p, w);
        p->restore();
        return;
    }
    QProxyStyle::drawControl(ce, o, p, w);
}

void StileIconeMenu::vocePopup(const QStyleOptionMenuItem &o, QPainter *p, const QWidget *w) const
{
    const QPalette &pal = o.palette;
    const QRect O = o.rect;
    const int L = O.left();
    const int T = O.top();
    const int Row = riga;
    const bool disabilitata = !(o.state & State_Enabled);
    const bool selezionata = (o.state & State_Selected) != 0;
    const bool spuntata = o.checkType != QStyleOptionMenuItem::NotCheckable && o.checked;
    const bool separatore = o.menuItemType == QStyleOptionMenuItem::Separator;
    const bool conIcona = !o.icon.isNull();
    const bool grassetto = o.menuItemType == QStyleOptionMenuItem::DefaultItem;
    const Testi t = dividi(o.text);
    const QFont font = fontVoce(o.font, grassetto);
    p->setFont(font);
    const auto *menu = qobject_cast<const QMenu *>(w);
    const int xScorciatoia = L + (menu ? inizioScorciatoie(menu) : 32);

    if (conSfondo())
        piastrella(p, O);
    else
        p->fillRect(O, pal.color(QPalette::Window));

    // The caption and the shortcut, starting 26 pixels in and centred in the row.
    auto scrivi = [&](QRect r, const QColor &colore) {
        const int h = QFontMetrics(font).height();
        if (Row - h > 0)
            r.setTop(r.top() + (Row - h) / 2);
        r.setLeft(r.left() + 26);
        p->setPen(colore);
        p->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, t.didascalia.trimmed());
        if (!t.scorciatoia.trimmed().isEmpty()) {
            QRect s = r;
            s.setLeft(xScorciatoia);
            p->drawText(s, Qt::AlignLeft | Qt::AlignTop, t.scorciatoia.trimmed());
        }
    };

    if (disabilitata) {
        if (!separatore) {
            scrivi(O.translated(1, 1), pal.color(QPalette::Light));
            scrivi(O, pal.color(QPalette::Dark));
        } else if (stile == 2) {
            p->fillRect(bordi(Row + 5, T + 2, O.right() + 1 - 2, T + 3), linea);
        } else {
            incisa(p, L, O.right() + 1, T + 2, pal);
        }
    } else if (separatore) {
        incisa(p, L, O.right() + 1, T + 2, pal);
    } else {
        const bool sistema = selezionata && stile == 0;
        const QColor fondo = pal.color(sistema ? QPalette::Highlight : QPalette::Window);
        const QColor testo = pal.color(sistema ? QPalette::HighlightedText : QPalette::WindowText);
        QRect A = O;
        if ((conIcona || spuntata) && !conSfondo()) {
            p->fillRect(bordi(L, T, L + Row - 1, O.bottom() + 1), pal.color(QPalette::Window));
            A.setLeft(A.left() + Row);
        }
        if (selezionata && stile != 1 && stile != 2)
            p->fillRect(A, fondo);
        else if (!conSfondo())
            p->fillRect(O, fondo);
        QRect R = O;
        if (stile == 2)
            R.setLeft(R.left() + 3);
        scrivi(R, testo);
        const int r = O.right() + 1;
        const int b = O.bottom() + 1;
        if (selezionata && stile == 2) {
            if (ombra)
                p->fillRect(bordi(L + 3, T + 3, r, b), ombraColore);
            p->fillRect(bordi(L + 1, T + 1, r - 1, b - 1), bordo);
            p->fillRect(bordi(L + 2, T + 2, r - 2, b - 2), colore);
            scrivi(R, testoEvidenziato);
        }
        if (selezionata && stile == 1) {
            // Sunken while the left button is down on a command item.
            const bool premuta = (QApplication::mouseButtons() & Qt::LeftButton)
                                 && o.menuItemType != QStyleOptionMenuItem::SubMenu;
            cornice(p, bordi(L, T, r - 1, b), pal, !premuta);
        }
    }

    // The arrow of an item that opens a submenu, in the caption's colour.
    if (o.menuItemType == QStyleOptionMenuItem::SubMenu) {
        QStyleOption freccia(o);
        const int lato = 9;
        freccia.rect = QRect(O.right() - kFreccia + 2, T + (Row - lato) / 2, lato, lato);
        const bool evidenziata = selezionata && !disabilitata;
        const QColor c = disabilitata          ? pal.color(QPalette::Dark)
                         : evidenziata && stile == 0 ? pal.color(QPalette::HighlightedText)
                         : evidenziata && stile == 2 ? testoEvidenziato
                                                     : pal.color(QPalette::WindowText);
        freccia.palette.setColor(QPalette::ButtonText, c);
        freccia.palette.setColor(QPalette::WindowText, c);
        freccia.palette.setColor(QPalette::Text, c);
        freccia.state = State_Enabled;
        proxy()->drawPrimitive(PE_IndicatorArrowRight, &freccia, p, w);
    }

    // Check box, tick and icon.
    const int X0 = L + (Row - 18) / 2;
    const QRect posto(X0 + 1, T + 4, latoIcona, latoIcona);
    const QIcon::Mode modo = disabilitata ? QIcon::Disabled : QIcon::Normal;
    if (spuntata && stile != 2) {
        cornice(p, bordi(L, T + 2, L + Row - 1, T + Row), pal, false);
        if (!disabilitata)
            p->fillRect(bordi(L + 1, T + 3, L + Row - 3, T + Row - 2), pal.color(QPalette::Button));
        if (!conIcona && !spunta.isNull())
            spunta.paint(p, posto, Qt::AlignCenter, modo);
    } else if (selezionata && !disabilitata && conIcona && stile == 0) {
        cornice(p, bordi(L, T, L + Row - 1, T + Row), pal, true);
    }
    if (stile == 2 && spuntata) {
        p->fillRect(bordi(L + 1, T + 1, L + Row, T + Row), bordo);
        p->fillRect(bordi(L + 2, T + 2, L + Row - 1, T + Row - 1), colore);
    }
    if (conIcona)
        o.icon.paint(p, posto, Qt::AlignCenter, modo);
}

void StileIconeMenu::voceBarra(const QStyleOptionMenuItem &o, QPainter *p, const QWidget *) const
{
    const QPalette &pal = o.palette;
    const QRect O = o.rect;
    const bool selezionata = (o.state & (State_Selected | State_Sunken)) && (o.state & State_Enabled);
    p->fillRect(O, pal.color(QPalette::Window));
    QColor testo = pal.color((o.state & State_Enabled) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    if (selezionata && stile == 2) {
        const int r = O.right() + 1;
        const int b = O.bottom() + 1;
        if (ombraBarra)
            p->fillRect(bordi(O.left() + 3, O.top() + 3, r, b), ombraColore);
        p->fillRect(bordi(O.left() + 1, O.top() + 1, r - 1, b - 1), bordo);
        p->fillRect(bordi(O.left() + 2, O.top() + 2, r - 2, b - 2), colore);
        testo = testoEvidenziato;
    } else if (selezionata) {
        cornice(p, bordi(O.left(), O.top(), O.right(), O.bottom() + 1), pal, false);
    }
    p->setPen(testo);
    p->drawText(O, Qt::AlignCenter | Qt::TextShowMnemonic, o.text);
}

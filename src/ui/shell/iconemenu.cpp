#include "iconemenu.h"

#include <common/listaimmagini.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

// The drawing of the menus: the highlight in the icon menu's colour (flat or raised), the
// picture behind the items and the tick picture of checked items.
class StileIconeMenu : public QProxyStyle
{
public:
    StileIconeMenu() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QColor colore = QColor(20, 20, 200);
    int stile = 0;
    QPixmap sfondo;
    QIcon spunta;

    // Disabled items are highlighted too, so that their help line shows.
    int styleHint(StyleHint sh, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const override
    {
        if (sh == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(sh, o, w, r);
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        if (pe == PE_PanelMenu && !sfondo.isNull()) {
            p->drawTiledPixmap(o->rect, sfondo);
            p->setPen(o->palette.window().color().darker(160));
            p->setBrush(Qt::NoBrush);
            p->drawRect(o->rect.adjusted(0, 0, -1, -1));
            return;
        }
        QProxyStyle::drawPrimitive(pe, o, p, w);
    }

    // The highlight of an enabled item: flat or raised in the chosen colour.
    void evidenzia(QPainter *p, const QRect &r) const
    {
        p->save();
        if (stile == 1) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, colore.lighter(150));
            g.setColorAt(1, colore.darker(115));
            p->fillRect(r, g);
            p->setPen(colore.lighter(190));
            p->drawLine(r.topLeft(), r.topRight());
            p->drawLine(r.topLeft(), r.bottomLeft());
            p->setPen(colore.darker(170));
            p->drawLine(r.bottomLeft(), r.bottomRight());
            p->drawLine(r.topRight(), r.bottomRight());
        } else {
            p->fillRect(r, colore);
        }
        p->restore();
    }

    // The band under a disabled item: a fifth of the highlight colour over white.
    [[nodiscard]] QColor bandaDisabilitata() const
    {
        return QColor(255 - (255 - colore.red()) / 5, 255 - (255 - colore.green()) / 5,
                      255 - (255 - colore.blue()) / 5);
    }

    void drawControl(ControlElement ce, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(o);
        if (ce != CE_MenuItem || !mi) {
            QProxyStyle::drawControl(ce, o, p, w);
            return;
        }
        QStyleOptionMenuItem c(*mi);
        bool spuntaPropria = false;
        if (!spunta.isNull() && c.checkType != QStyleOptionMenuItem::NotCheckable) {
            // Ticked items show the tick picture in the icon column, unticked ones nothing;
            // an item with an icon of its own keeps it, framed when ticked.
            const bool spuntata = c.checked;
            c.checkType = QStyleOptionMenuItem::NotCheckable;
            c.checked = false;
            if (c.icon.isNull()) {
                spuntaPropria = spuntata;
            } else if (spuntata) {
                const int h = c.rect.height();
                const QRect cornice(c.rect.left() + 2, c.rect.top() + 1, h - 2, h - 2);
                p->save();
                p->setPen(colore);
                p->setBrush(colore.lighter(185));
                p->drawRect(cornice.adjusted(0, 0, -1, -1));
                p->restore();
            }
        }
        const bool selezionata = (c.state & State_Selected) && c.menuItemType != QStyleOptionMenuItem::Separator;
        if (selezionata && !(c.state & State_Enabled)) {
            // A disabled item under the mouse is marked only by a pale band, its text grey
            // as everywhere else: it must not look like an item that can be chosen.
            p->save();
            p->fillRect(c.rect.adjusted(1, 0, -1, 0), bandaDisabilitata());
            p->restore();
            c.state &= ~State_Selected;
        } else if (selezionata) {
            evidenzia(p, c.rect.adjusted(1, 0, -1, 0));
            c.state &= ~State_Selected;
            for (QPalette::ColorRole ruolo : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText,
                                              QPalette::HighlightedText})
                c.palette.setColor(ruolo, Qt::white);
        }
        QProxyStyle::drawControl(ce, &c, p, w);
        if (spuntaPropria) {
            // In the icon column, as the style places icons.
            const int lato = pixelMetric(PM_SmallIconSize, &c, w);
            const int colonna = qMax(int(c.rect.height() * 0.79), qMax(c.maxIconWidth, 21));
            const QRect zona(c.rect.x() + 4, c.rect.y(), colonna, c.rect.height());
            QRect r(0, 0, lato, lato);
            r.moveCenter(zona.center());
            p->drawPixmap(r, spunta.pixmap(QSize(lato, lato), p->device()->devicePixelRatio()));
        }
    }
};

IconeMenu::IconeMenu(QObject *parent) : QObject(parent), m_stileMenu(new StileIconeMenu)
{
    m_stileMenu->setParent(this);
}

IconeMenu::~IconeMenu()
{
    for (const QPointer<QMenu> &m : std::as_const(m_menu)) {
        if (m)
            m->setStyle(nullptr);
    }
}

void IconeMenu::SubClassMenu(QMainWindow &finestra)
{
    for (const QPointer<QMenu> &m : std::as_const(m_menu)) {
        if (m) {
            m->removeEventFilter(this);
            disconnect(m, nullptr, this, nullptr);
        }
    }
    m_voci.clear();
    m_numeri.clear();
    m_perAzione.clear();
    m_icone.clear();
    m_aiuti.clear();
    m_menu.clear();
    QMenuBar *barra = finestra.menuBar();
    disconnect(barra, nullptr, this, nullptr);
    connect(barra, &QMenuBar::hovered, this, &IconeMenu::evidenzia);
    imparaVoci(barra->actions());
    applicaStile();
}

void IconeMenu::impara(QMenu *menu)
{
    m_menu.append(menu);
    menu->installEventFilter(this);
    menu->setStyle(m_stileMenu);
    connect(menu, &QMenu::hovered, this, &IconeMenu::evidenzia);
    connect(menu, &QMenu::aboutToHide, this, [this] { m_ultimaValida = false; });
    imparaVoci(menu->actions());
}

void IconeMenu::imparaVoci(const QList<QAction *> &azioni)
{
    // Visible items numbered in menu order, each submenu right after its title; a name keeps
    // the number of its first item.
    for (QAction *a : azioni) {
        if (!a->isVisible())
            continue;
        const int n = int(m_voci.size());
        m_voci.append(a);
        m_perAzione.insert(a, n);
        if (!a->objectName().isEmpty() && !m_numeri.contains(a->objectName()))
            m_numeri.insert(a->objectName(), n);
        if (a->menu())
            impara(a->menu());
    }
}

QAction *IconeMenu::voce(int numero) const
{
    if (numero < 0 || numero >= m_voci.size())
        return nullptr;
    return m_voci.at(numero);
}

void IconeMenu::evidenzia(QAction *azione)
{
    if (m_ultimaValida && m_ultima == azione)
        return;
    m_ultima = azione;
    m_ultimaValida = true;
    const int n = azione ? m_perAzione.value(azione, -1) : -1;
    emit ItemHighlight(n, azione && azione->isEnabled(), azione && azione->isSeparator());
}

bool IconeMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Separators and gaps are never "hovered": the mouse over them ends the last highlight.
    if (event->type() == QEvent::MouseMove) {
        if (auto *m = qobject_cast<QMenu *>(watched)) {
            QAction *a = m->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            if (!a || a->isSeparator())
                evidenzia(a);
        }
    }
    return QObject::eventFilter(watched, event);
}

int IconeMenu::ItemIcon(const QString &chiave) const
{
    const int n = numero(chiave);
    return n < 0 ? -1 : m_icone.value(n, -1);
}

void IconeMenu::setItemIcon(const QString &chiave, int indice)
{
    const int n = numero(chiave);
    QAction *a = voce(n);
    if (!a)
        return;
    m_icone.insert(n, indice);
    a->setIcon(indice >= 0 && m_lista ? m_lista->immagine(indice) : QIcon());
}

QString IconeMenu::HelpText(const QString &chiave) const { return HelpText(numero(chiave)); }
QString IconeMenu::HelpText(int voce) const { return m_aiuti.value(voce); }

void IconeMenu::setHelpText(const QString &chiave, const QString &testo)
{
    const int n = numero(chiave);
    if (n >= 0)
        m_aiuti.insert(n, testo);
}

void IconeMenu::setHighlightColor(const QColor &colore)
{
    m_colore = colore;
    applicaStile();
}

void IconeMenu::setHighlightStyle(int stile)
{
    m_stile = stile;
    applicaStile();
}

void IconeMenu::setTickIconIndex(int indice)
{
    m_spunta = indice;
    applicaStile();
}

void IconeMenu::setBackgroundPicture(const QImage &immagine)
{
    m_sfondo = immagine;
    applicaStile();
}

void IconeMenu::applicaStile()
{
    m_stileMenu->colore = m_colore;
    m_stileMenu->stile = m_stile;
    m_stileMenu->sfondo = m_sfondo.isNull() ? QPixmap() : QPixmap::fromImage(m_sfondo);
    m_stileMenu->spunta = (m_lista && m_spunta >= 0) ? m_lista->immagine(m_spunta) : QIcon();
    for (const QPointer<QMenu> &m : std::as_const(m_menu)) {
        if (m)
            m->update();
    }
}

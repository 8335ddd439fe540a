#include "iconemenu.h"

#include "iconemenustile.h"

#include <common/listaimmagini.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

// ---- cNCMetrics --------------------------------------------------------------------------

bool cNCMetrics::GetMetrics()
{
    ClearUp();
    m_altezzaMenu = QFontMetrics(FontHandle(Menu)).height() + 8;
    m_letti = true;
    return true;
}

QFont cNCMetrics::FontHandle(int numero) const
{
    switch (numero) {
    case Caption:
    case SmallCaption:
        return QApplication::font("QMdiSubWindowTitleBar");
    case Menu:
        return QApplication::font("QMenu");
    case Status:
        return QApplication::font("QStatusBar");
    case Message:
        return QApplication::font("QMessageBox");
    default:
        return QApplication::font();
    }
}

QFont cNCMetrics::BoldenedFontHandle(int numero) const
{
    QFont f = FontHandle(numero);
    f.setWeight(f.weight() < QFont::Bold ? QFont::Bold : QFont::Black);
    return f;
}

// ---- Creation and end --------------------------------------------------------------------

IconeMenu::IconeMenu(QObject *parent) : QObject(parent), m_stile(new StileIconeMenu)
{
    m_stile->setParent(this);
    RefreshMetrics();
}

IconeMenu::~IconeMenu()
{
    MSubclass::DetachAll(this);
    m_voci.clear();
    UnsubclassMenu();
    for (const QPointer<QMenu> &m : std::as_const(m_seguiti)) {
        if (m)
            m->setStyle(nullptr);
    }
    if (m_barra && m_barra->style() == m_stile)
        m_barra->setStyle(nullptr);
}

// ---- Take-over -----------------------------------------------------------------------------

QList<QAction *> IconeMenu::mostrate(const QWidget *menu)
{
    QList<QAction *> l;
    if (!menu)
        return l;
    for (QAction *a : menu->actions()) {
        if (a->isVisible())
            l << a;
    }
    return l;
}

void IconeMenu::SubClassMenu(QMainWindow &finestra, bool bLeaveTopLevelMenus)
{
    m_voci.clear();
    m_ultimaValida = false;
    m_host = &finestra;
    // Changes of the system's fonts and colours reach the application object.
    // A second take-over finds them registered already, which changes nothing.
    for (QEvent::Type t : {QEvent::ApplicationFontChange, QEvent::ApplicationPaletteChange})
        (void)MSubclass::AttachMessage(this, QCoreApplication::instance(), t);
    QMenuBar *barra = finestra.menuBar();
    m_barra = barra;
    disconnect(barra, nullptr, this, nullptr);
    connect(barra, &QMenuBar::hovered, this, &IconeMenu::evidenzia);
    barra->setStyle(bLeaveTopLevelMenus ? nullptr : m_stile);
    prendiMenu(barra);
}

void IconeMenu::SubClassPopup(QMenu *menu)
{
    if (!menu)
        return;
    seguiMenu(menu);
    prendiMenu(menu);
}

void IconeMenu::prendiMenu(QWidget *menu)
{
    // Depth first: an item, then the whole of its submenu, then its next sibling.
    for (QAction *a : mostrate(menu)) {
        prendiVoce(a, menu);
        if (QMenu *sotto = a->menu()) {
            seguiMenu(sotto);
            prendiMenu(sotto);
        }
    }
}

void IconeMenu::prendiVoce(QAction *a, QWidget *proprietario)
{
    VoceMenu v;
    v.azione = a;
    v.hMenuOwner = proprietario;
    v.bFromForm = true;
    v.sItemKey = a->objectName();
    v.sItemTag = a->property("Tag").toString();
    if (a->isSeparator()) {
        v.sItemCaption = QStringLiteral("-");
    } else {
        const VociIconeMenu::Didascalia d = VociIconeMenu::ParseCaption(a->text());
        v.sItemCaption = d.testo;
        v.sAccel = d.accel;
        v.sShortcut = a->shortcut().toString(QKeySequence::NativeText);
    }
    m_voci.append(v);
    connect(a, &QObject::destroyed, this, &IconeMenu::potatura, Qt::UniqueConnection);
}

void IconeMenu::seguiMenu(QMenu *menu)
{
    if (m_seguiti.contains(menu))
        return;
    m_seguiti.append(menu);
    menu->setStyle(m_stile);
    connect(menu, &QMenu::hovered, this, &IconeMenu::evidenzia);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        if (const int i = indiceSottomenu(menu); i > 0)
            emit InitPopupMenu(i);
    });
    for (QEvent::Type t : {QEvent::MouseMove, QEvent::Show, QEvent::Hide})
        (void)MSubclass::AttachMessage(this, menu, t);
}

void IconeMenu::potatura()
{
    m_voci.erase(std::remove_if(m_voci.begin(), m_voci.end(), [](const VoceMenu &v) { return v.azione.isNull(); }),
                 m_voci.end());
}

// ---- Events --------------------------------------------------------------------------------

bool IconeMenu::WindowProc(QObject *finestra, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseMove:
        // Separators and gaps are never hovered: the mouse over them ends the last highlight.
        if (auto *m = qobject_cast<QMenu *>(finestra)) {
            QAction *a = m->actionAt(static_cast<QMouseEvent *>(evento)->position().toPoint());
            if (!a || a->isSeparator())
                evidenzia(a);
        }
        break;
    case QEvent::Show:
        emit MenuShown();
        break;
    case QEvent::Hide:
        m_ultimaValida = false;
        emit MenuExit();
        break;
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
        m_metriche.ClearUp();
        RefreshMetrics();
        emit WinIniChange();
        break;
    default:
        break;
    }
    return false;
}

void IconeMenu::evidenzia(QAction *azione)
{
    // The highlighted item is the hovered action itself.
    if (m_ultimaValida && m_ultima == azione)
        return;
    m_ultima = azione;
    m_ultimaValida = true;
    const int i = indiceAzione(azione);
    if (i > 0)
        emit ItemHighlight(i, azione->isEnabled(), m_voci.at(i - 1).separatore());
    else
        emit MenuExit();
}

int IconeMenu::ShowPopupMenu(QWidget *objTo, const QString &vKeyParent, const QPoint &punto)
{
    const VoceMenu *v = trova(vKeyParent);
    QMenu *sotto = v && v->azione ? v->azione->menu() : nullptr;
    if (!sotto || !objTo)
        return 0;
    QAction *scelta = sotto->exec(objTo->mapToGlobal(punto));
    const int i = indiceAzione(scelta);
    // Items the control added report their choice when triggered.
    if (i > 0 && !m_voci.at(i - 1).bCreata)
        emit Click(i);
    return 0;
}

// ---- Metrics -------------------------------------------------------------------------------

void IconeMenu::RefreshMetrics()
{
    m_metriche.GetMetrics();
    const int h = QFontMetrics(m_metriche.FontHandle(cNCMetrics::Menu)).boundingRect(QStringLiteral("yY")).height();
    m_riga = VociIconeMenu::altezzaRiga(qMax(h, QFontMetrics(m_metriche.FontHandle(cNCMetrics::Menu)).height()));
    m_stile->riga = m_riga;
    for (const QPointer<QMenu> &m : std::as_const(m_seguiti)) {
        if (m) {
            // The rows are measured again at the next showing.
            QEvent e(QEvent::StyleChange);
            QApplication::sendEvent(m, &e);
        }
    }
    if (m_barra)
        m_barra->update();
}

int IconeMenu::MenuItemsPerScreen() const
{
    const QScreen *s = m_host && m_host->screen() ? m_host->screen() : QGuiApplication::primaryScreen();
    const int altezza = s ? s->availableGeometry().height() : 0;
    return VociIconeMenu::righePerSchermo(altezza, m_riga);
}

// ---- Items ---------------------------------------------------------------------------------

int IconeMenu::indiceAzione(const QAction *a) const
{
    if (!a)
        return 0;
    for (int i = 0; i < m_voci.size(); ++i) {
        if (m_voci.at(i).azione == a)
            return i + 1;
    }
    return 0;
}

int IconeMenu::indiceSottomenu(const QWidget *menu) const
{
    if (!menu)
        return 0;
    for (int i = 0; i < m_voci.size(); ++i) {
        const VoceMenu &v = m_voci.at(i);
        if (v.azione && v.azione->menu() == menu)
            return i + 1;
    }
    return 0;
}

int IconeMenu::ResolveIndex(int indice) const { return indice >= 1 && indice <= count() ? indice : -1; }

int IconeMenu::ResolveIndex(const QString &vKey) const
{
    bool numero = false;
    const double d = vKey.trimmed().toDouble(&numero);
    if (numero)
        return ResolveIndex(int(d));
    for (int i = 0; i < m_voci.size(); ++i) {
        if (m_voci.at(i).sItemKey == vKey)
            return i + 1;
    }
    return -1;
}

const VoceMenu *IconeMenu::voce(int indice) const
{
    return ResolveIndex(indice) > 0 ? &m_voci.at(indice - 1) : nullptr;
}

VoceMenu *IconeMenu::trova(const QString &vKey)
{
    const int i = ResolveIndex(vKey);
    return i > 0 ? &m_voci[i - 1] : nullptr;
}

const VoceMenu *IconeMenu::trova(const QString &vKey) const
{
    const int i = ResolveIndex(vKey);
    return i > 0 ? &m_voci.at(i - 1) : nullptr;
}

QString IconeMenu::CheckKey(const QString &chiave, bool &ok)
{
    ok = true;
    if (chiave.trimmed().isEmpty())
        return {};
    if (std::any_of(m_voci.cbegin(), m_voci.cend(), [&](const VoceMenu &v) { return v.sItemKey == chiave; })) {
        ok = false;
        m_errore = kChiaveUsata;
        return {};
    }
    return chiave;
}

void IconeMenu::applica(VoceMenu &v)
{
    if (!v.azione)
        return;
    v.azione->setIcon(v.lIcon >= 0 && m_lista ? m_lista->immagine(v.lIcon) : QIcon());
}

int IconeMenu::AddItem(const QString &sCaption, const QString &sKey, const QString &sHelptext, int lItemData,
                       int lParentIndex, int lIconIndex, bool bChecked, bool bEnabled)
{
    m_errore = 0;
    bool ok = false;
    const QString chiave = CheckKey(sKey, ok);
    if (!ok || lParentIndex < 0 || lParentIndex > count())
        return 0;
    QWidget *destinazione = m_barra;
    if (lParentIndex > 0) {
        VoceMenu &padre = m_voci[lParentIndex - 1];
        destinazione = nullptr;
        if (padre.azione && !padre.azione->menu()) {
            auto *sotto = new QMenu(m_host);
            m_creati.append(sotto);
            padre.azione->setMenu(sotto);
            seguiMenu(sotto);
        }
        if (padre.azione)
            destinazione = padre.azione->menu();
    }
    VoceMenu v;
    v.bCreata = true;
    v.sItemKey = chiave;
    v.sHelpText = sHelptext;
    v.lItemValue = lItemData;
    v.lIcon = lIconIndex;
    v.hMenuOwner = destinazione;
    auto *a = new QAction(destinazione ? static_cast<QObject *>(destinazione) : this);
    v.azione = a;
    m_voci.append(v);
    const int indice = count();
    Campi c;
    c.sCaption = sCaption;
    c.bChecked = bChecked;
    c.bEnabled = bEnabled;
    ReplaceItem(indice, c);
    m_voci[indice - 1].sAccel = VociIconeMenu::AccelFromCaption(sCaption);
    if (destinazione)
        destinazione->addAction(a);
    connect(a, &QObject::destroyed, this, &IconeMenu::potatura, Qt::UniqueConnection);
    connect(a, &QAction::triggered, this, [this, a] {
        if (const int i = indiceAzione(a); i > 0)
            emit Click(i);
    });
    return indice;
}

int IconeMenu::ReplaceItem(const QString &vKey, const Campi &campi) { return ReplaceItem(ResolveIndex(vKey), campi); }

int IconeMenu::ReplaceItem(int indice, const Campi &campi)
{
    if (ResolveIndex(indice) < 1)
        return 0;
    VoceMenu &v = m_voci[indice - 1];
    QAction *a = v.azione;
    if (campi.sCaption) {
        if (*campi.sCaption == QLatin1String("-")) {
            v.sItemCaption = QStringLiteral("-");
            if (a)
                a->setSeparator(true);
        } else {
            const VociIconeMenu::Didascalia d = VociIconeMenu::ParseCaption(*campi.sCaption);
            v.sItemCaption = d.testo;
            v.sAccel = d.accel;
            v.bBarBreak = d.barBreak;
            v.bBreak = d.breakColonna;
            if (!d.scorciatoia.isNull())
                v.sShortcut = d.scorciatoia;
            if (a) {
                a->setSeparator(false);
                a->setText(d.testo);
                if (!d.scorciatoia.isNull())
                    a->setShortcut(d.tasti);
            }
        }
    }
    if (campi.sHelptext)
        v.sHelpText = *campi.sHelptext;
    if (campi.lItemData)
        v.lItemValue = *campi.lItemData;
    if (campi.lIconIndex)
        v.lIcon = *campi.lIconIndex;
    if (a && campi.bChecked) {
        if (*campi.bChecked)
            a->setCheckable(true);
        a->setChecked(*campi.bChecked);
    }
    if (a && campi.bEnabled)
        a->setEnabled(*campi.bEnabled);
    applica(v);
    return 0;
}

void IconeMenu::RemoveItemAt(int indice)
{
    // The item and all its descendants, the submenus they open with them.
    QList<int> via{indice - 1};
    for (int k = 0; k < via.size(); ++k) {
        const VoceMenu &v = m_voci.at(via.at(k));
        QMenu *sotto = v.azione ? v.azione->menu() : nullptr;
        if (!sotto)
            continue;
        for (int j = 0; j < m_voci.size(); ++j) {
            if (m_voci.at(j).hMenuOwner == sotto && !via.contains(j))
                via << j;
        }
    }
    std::sort(via.begin(), via.end());
    QList<VoceMenu> tolte;
    for (auto it = via.crbegin(); it != via.crend(); ++it)
        tolte << m_voci.takeAt(*it);
    for (const VoceMenu &v : std::as_const(tolte)) {
        if (!v.azione)
            continue;
        if (QMenu *sotto = v.azione->menu(); sotto && m_creati.contains(sotto)) {
            m_creati.removeAll(sotto);
            v.azione->setMenu(static_cast<QMenu *>(nullptr));
            sotto->deleteLater();
        }
        if (v.hMenuOwner)
            v.hMenuOwner->removeAction(v.azione);
        if (v.bCreata)
            delete v.azione.data();
    }
}

void IconeMenu::RemoveItem(const QString &vKey) { RemoveItem(ResolveIndex(vKey)); }

void IconeMenu::RemoveItem(int indice)
{
    if (ResolveIndex(indice) > 0)
        RemoveItemAt(indice);
}

int IconeMenu::ClearSubMenusOfItem(const QString &vKey)
{
    const int i = ResolveIndex(vKey);
    if (i < 1)
        return 0;
    const QPointer<QAction> a = m_voci.at(i - 1).azione;
    QMenu *sotto = a ? a->menu() : nullptr;
    if (sotto) {
        for (int j = count(); j >= 1; --j) {
            if (j <= count() && m_voci.at(j - 1).hMenuOwner == sotto)
                RemoveItemAt(j);
        }
    }
    return indiceAzione(a);
}

void IconeMenu::Clear() { m_voci.clear(); }

void IconeMenu::UnsubclassMenu()
{
    for (const QPointer<QMenu> &m : std::as_const(m_creati)) {
        if (!m)
            continue;
        for (const VoceMenu &v : std::as_const(m_voci)) {
            if (v.azione && v.azione->menu() == m)
                v.azione->setMenu(static_cast<QMenu *>(nullptr));
        }
        m_seguiti.removeAll(m);
        delete m.data();
    }
    m_creati.clear();
}

// ---- Item properties -----------------------------------------------------------------------

QString IconeMenu::Caption(const QString &vKey) const
{
    const VoceMenu *v = trova(vKey);
    return v ? v->sItemCaption : QString();
}

void IconeMenu::setCaption(const QString &vKey, const QString &testo)
{
    Campi c;
    c.sCaption = testo;
    ReplaceItem(vKey, c);
}

bool IconeMenu::Enabled(const QString &vKey) const
{
    const VoceMenu *v = trova(vKey);
    return v && v->azione && v->azione->isEnabled();
}

void IconeMenu::setEnabled(const QString &vKey, bool valore)
{
    Campi c;
    c.bEnabled = valore;
    ReplaceItem(vKey, c);
}

bool IconeMenu::Checked(const QString &vKey) const
{
    const VoceMenu *v = trova(vKey);
    return v && v->azione && v->azione->isChecked();
}

void IconeMenu::setChecked(const QString &vKey, bool valore)
{
    Campi c;
    c.bChecked = valore;
    ReplaceItem(vKey, c);
}

QString IconeMenu::HelpText(const QString &vKey) const
{
    const VoceMenu *v = trova(vKey);
    return v ? v->sHelpText : QString();
}

QString IconeMenu::HelpText(int indice) const
{
    const VoceMenu *v = voce(indice);
    return v ? v->sHelpText : QString();
}

void IconeMenu::setHelpText(const QString &vKey, const QString &testo)
{
    if (VoceMenu *v = trova(vKey))
        v->sHelpText = testo;
}

int IconeMenu::ItemIcon(const QString &vKey) const
{
    // An unknown item has no icon: 0 would name the list's first image.
    const VoceMenu *v = trova(vKey);
    return v ? v->lIcon : -1;
}

void IconeMenu::setItemIcon(const QString &vKey, int indice)
{
    if (VoceMenu *v = trova(vKey)) {
        v->lIcon = indice;
        applica(*v);
    }
}

int IconeMenu::ItemData(const QString &vKey) const
{
    const VoceMenu *v = trova(vKey);
    return v ? v->lItemValue : 0;
}

void IconeMenu::setItemData(const QString &vKey, int valore)
{
    if (VoceMenu *v = trova(vKey))
        v->lItemValue = valore;
}

QString IconeMenu::MenuTag(const QString &vKey) const
{
    const VoceMenu *v = trova(vKey);
    return v ? v->sItemTag : QString();
}

void IconeMenu::setMenuTag(const QString &vKey, const QString &testo)
{
    if (VoceMenu *v = trova(vKey))
        v->sItemTag = testo;
}

bool IconeMenu::MenuDefault(const QString &vKey) const
{
    const VoceMenu *v = trova(vKey);
    return v && v->bDefault;
}

void IconeMenu::setMenuDefault(const QString &vKey, bool valore)
{
    VoceMenu *v = trova(vKey);
    if (!v)
        return;
    v->bDefault = valore;
    if (auto *m = qobject_cast<QMenu *>(v->hMenuOwner.data())) {
        if (valore)
            m->setDefaultAction(v->azione);
        else if (m->defaultAction() == v->azione)
            m->setDefaultAction(nullptr);
    }
}

QString IconeMenu::MenuKey(int indice) const
{
    const VoceMenu *v = voce(indice);
    return v ? v->sItemKey : QString();
}

bool IconeMenu::setMenuKey(int indice, const QString &chiave)
{
    m_errore = 0;
    if (ResolveIndex(indice) < 1)
        return false;
    bool ok = false;
    const QString k = CheckKey(chiave, ok);
    if (ok)
        m_voci[indice - 1].sItemKey = k;
    return ok;
}

QMenu *IconeMenu::hPopupMenu(const QString &vKey) const
{
    const VoceMenu *v = trova(vKey);
    return v && v->azione ? v->azione->menu() : nullptr;
}

// ---- Hierarchy -----------------------------------------------------------------------------

int IconeMenu::Parent(int indice) const
{
    const VoceMenu *v = voce(indice);
    return v ? indiceSottomenu(qobject_cast<QMenu *>(v->hMenuOwner.data())) : 0;
}

int IconeMenu::UltimateParent(int indice) const
{
    if (!voce(indice))
        return 0;
    // A link that names no item ends the climb; so does a loop.
    for (int passi = 0; passi <= count(); ++passi) {
        const int p = Parent(indice);
        if (p == 0)
            break;
        indice = p;
    }
    return indice;
}

int IconeMenu::FirstChild(int indice) const
{
    const VoceMenu *v = voce(indice);
    const QMenu *sotto = v && v->azione ? v->azione->menu() : nullptr;
    if (!sotto)
        return 0;
    for (int j = 0; j < m_voci.size(); ++j) {
        if (m_voci.at(j).hMenuOwner == sotto)
            return j + 1;
    }
    return 0;
}

std::optional<bool> IconeMenu::HasChildren(const QString &vKey) const
{
    const int i = ResolveIndex(vKey);
    if (i < 1)
        return std::nullopt;
    return FirstChild(i) != 0;
}

int IconeMenu::NextSibling(int indice) const
{
    const VoceMenu *v = voce(indice);
    if (!v)
        return 0;
    for (int j = indice; j < m_voci.size(); ++j) {
        if (m_voci.at(j).hMenuOwner == v->hMenuOwner)
            return j + 1;
    }
    return 0;
}

int IconeMenu::SiblingCount(int indice) const
{
    const VoceMenu *v = voce(indice);
    if (!v)
        return 0;
    return int(std::count_if(m_voci.cbegin(), m_voci.cend(),
                             [v](const VoceMenu &w) { return w.hMenuOwner == v->hMenuOwner; }));
}

int IconeMenu::ItemPosition(int indice) const
{
    const VoceMenu *v = voce(indice);
    if (!v || !v->azione)
        return 0;
    return int(mostrate(v->hMenuOwner).indexOf(v->azione.data())) + 1;
}

QList<int> IconeMenu::percorso(int indice, QStringList *didascalie) const
{
    QList<int> posizioni;
    for (int passi = 0; voce(indice) && passi <= count(); ++passi) {
        posizioni.prepend(ItemPosition(indice));
        if (didascalie)
            didascalie->prepend(m_voci.at(indice - 1).sItemCaption);
        indice = Parent(indice);
    }
    return posizioni;
}

QList<int> IconeMenu::GetHierarchyForIndexPosition(const QString &vKey) const
{
    return percorso(ResolveIndex(vKey), nullptr);
}

int IconeMenu::IndexForMenuHierarchy(const QList<int> &percorso) const
{
    const QWidget *menu = m_barra;
    if (percorso.isEmpty() || !menu)
        return 0;
    for (int k = 0; k < percorso.size(); ++k) {
        const QAction *a = mostrate(menu).value(percorso.at(k) - 1);
        int indice = 0;
        for (int j = 0; a && j < m_voci.size() && indice == 0; ++j) {
            if (m_voci.at(j).azione == a && m_voci.at(j).hMenuOwner == menu)
                indice = j + 1;
        }
        if (indice == 0)
            return 0;
        if (k == percorso.size() - 1)
            return indice;
        menu = a->menu();
        if (!menu)
            return 0;
    }
    return 0;
}

QString IconeMenu::HierarchyPath(const QString &vKey, int lStartLevel, const QString &sSeparator) const
{
    QStringList didascalie;
    (void)percorso(ResolveIndex(vKey), &didascalie);
    if (lStartLevel < 1)
        lStartLevel = 1;
    if (lStartLevel > didascalie.size())
        return {};
    return didascalie.mid(lStartLevel - 1).join(sSeparator);
}

// ---- Appearance ----------------------------------------------------------------------------

namespace {
void ridisegna(const QList<QPointer<QMenu>> &menu)
{
    for (const QPointer<QMenu> &m : menu) {
        if (m)
            m->update();
    }
}
} // namespace

int IconeMenu::HighlightStyle() const { return m_stile->stile; }
void IconeMenu::setHighlightStyle(int stile)
{
    m_stile->stile = stile;
    ridisegna(m_seguiti);
}
bool IconeMenu::ShadowXPHighlight() const { return m_stile->ombra; }
void IconeMenu::setShadowXPHighlight(bool valore) { m_stile->ombra = valore; }
bool IconeMenu::ShadowXPHighlightTopMenu() const { return m_stile->ombraBarra; }
void IconeMenu::setShadowXPHighlightTopMenu(bool valore) { m_stile->ombraBarra = valore; }
QColor IconeMenu::HighlightColor() const { return m_stile->colore; }
void IconeMenu::setHighlightColor(const QColor &colore) { m_stile->colore = colore; }
QColor IconeMenu::BorderColor() const { return m_stile->bordo; }
void IconeMenu::setBorderColor(const QColor &colore) { m_stile->bordo = colore; }
QColor IconeMenu::HighlightForeColor() const { return m_stile->testoEvidenziato; }
void IconeMenu::setHighlightForeColor(const QColor &colore) { m_stile->testoEvidenziato = colore; }
QColor IconeMenu::LineColor() const { return m_stile->linea; }
void IconeMenu::setLineColor(const QColor &colore) { m_stile->linea = colore; }
QColor IconeMenu::ShadowColor() const { return m_stile->ombraColore; }
void IconeMenu::setShadowColor(const QColor &colore) { m_stile->ombraColore = colore; }

void IconeMenu::setTickIconIndex(int indice) { m_spunta = indice; }

void IconeMenu::setImageList(const ::ImageList *lista)
{
    m_lista = lista;
    // The tick is the list's image "check".
    m_stile->spunta = m_lista ? m_lista->immagine(QStringLiteral("check")) : QIcon();
    for (VoceMenu &v : m_voci)
        applica(v);
}

void IconeMenu::setBackgroundPicture(const QImage &immagine)
{
    m_sfondo = immagine;
    m_stile->sfondo = immagine.isNull() ? QPixmap() : QPixmap::fromImage(immagine);
    ridisegna(m_seguiti);
}

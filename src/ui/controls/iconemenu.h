// The icon menu: takes over the menus of a main window and paints every item itself (icon
// column, caption with its access letter, shortcut column, ticks, bold default items, an
// optional tiled picture behind and three highlight styles). For every item it keeps a
// VoceMenu record with a key (the item's object name, "mnumodifica(0)"), a help text, an
// icon, a tag and a value, and it reports the highlighted item so that the window can show
// the item's help line.
#pragma once

#include "subclass.h"
#include "vocemenu.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class ImageList;
class QMainWindow;
class QMenu;
class QMenuBar;
class StileIconeMenu;

// The system fonts the menus are measured and drawn with.
class cNCMetrics
{
public:
    enum eFontNum { IconTitle = 1, Caption = 2, SmallCaption = 3, Menu = 4, Status = 5, Message = 6 };
    // Reads the fonts again; true when they could be read.
    bool GetMetrics();
    [[nodiscard]] QFont FontHandle(int numero) const;
    // The same font heavier: bold, or black when it is bold already.
    [[nodiscard]] QFont BoldenedFontHandle(int numero) const;
    [[nodiscard]] int MenuHeight() const { return m_altezzaMenu; }
    void ClearUp() { m_letti = false; }

private:
    bool m_letti = false;
    int m_altezzaMenu = 0;
};

class IconeMenu : public QObject, public ISubclass
{
    Q_OBJECT

public:
    // Error of a key already held by another item.
    static constexpr int kChiaveUsata = 457;

    explicit IconeMenu(QObject *parent = nullptr);
    ~IconeMenu() override;

    // ---- Take-over and items ----------------------------------------------------------
    // Rebuilds the item list from the window's menu bar: the items shown at this moment,
    // depth first, each named after its object name.
    void SubClassMenu(QMainWindow &finestra, bool bLeaveTopLevelMenus = false);
    // Also takes over a popup menu of the window that is not in its menu bar.
    void SubClassPopup(QMenu *menu);
    struct Campi
    {
        std::optional<QString> sCaption;
        std::optional<QString> sHelptext;
        std::optional<int> lItemData;
        std::optional<int> lIconIndex;
        std::optional<bool> bChecked;
        std::optional<bool> bEnabled;
    };
    // Appends an item to the menu bar (lParentIndex 0) or to the submenu of an item, which
    // gets one when it has none; the new index, 0 when the key is refused.
    int AddItem(const QString &sCaption, const QString &sKey = {}, const QString &sHelptext = {},
                int lItemData = 0, int lParentIndex = 0, int lIconIndex = -1, bool bChecked = false,
                bool bEnabled = true);
    int ReplaceItem(const QString &vKey, const Campi &campi = {});
    int ReplaceItem(int indice, const Campi &campi = {});
    void RemoveItem(const QString &vKey);
    void RemoveItem(int indice);
    int ClearSubMenusOfItem(const QString &vKey);
    void Clear();
    void UnsubclassMenu();
    [[nodiscard]] int count() const { return int(m_voci.size()); }
    // An index (a number, or a text that reads as one) when within 1..count, else the first
    // item with that key; -1 when none.
    [[nodiscard]] int ResolveIndex(const QString &vKey) const;
    [[nodiscard]] int ResolveIndex(int indice) const;
    // The error of the last operation that refused its arguments (0 none).
    [[nodiscard]] int UltimoErrore() const { return m_errore; }
    [[nodiscard]] const VoceMenu *voce(int indice) const;

    // ---- Item properties ----------------------------------------------------------------
    [[nodiscard]] QString Caption(const QString &vKey) const;
    void setCaption(const QString &vKey, const QString &testo);
    [[nodiscard]] bool Enabled(const QString &vKey) const;
    void setEnabled(const QString &vKey, bool valore);
    [[nodiscard]] bool Checked(const QString &vKey) const;
    void setChecked(const QString &vKey, bool valore);
    [[nodiscard]] QString HelpText(const QString &vKey) const;
    [[nodiscard]] QString HelpText(int indice) const;
    void setHelpText(const QString &vKey, const QString &testo);
    [[nodiscard]] int ItemIcon(const QString &vKey) const;
    void setItemIcon(const QString &vKey, int indice);
    [[nodiscard]] int ItemData(const QString &vKey) const;
    void setItemData(const QString &vKey, int valore);
    [[nodiscard]] QString MenuTag(const QString &vKey) const;
    void setMenuTag(const QString &vKey, const QString &testo);
    [[nodiscard]] bool MenuDefault(const QString &vKey) const;
    void setMenuDefault(const QString &vKey, bool valore);
    [[nodiscard]] QString MenuKey(int indice) const;
    bool setMenuKey(int indice, const QString &chiave);
    [[nodiscard]] bool MenuExists(const QString &vKey) const { return ResolveIndex(vKey) > 0; }
    [[nodiscard]] int MenuIndex(const QString &vKey) const { return ResolveIndex(vKey); }
    [[nodiscard]] QMenu *hPopupMenu(const QString &vKey) const;

    // ---- Hierarchy ----------------------------------------------------------------------
    [[nodiscard]] int Parent(int indice) const;
    [[nodiscard]] int UltimateParent(int indice) const;
    [[nodiscard]] int FirstChild(int indice) const;
    [[nodiscard]] std::optional<bool> HasChildren(const QString &vKey) const;
    [[nodiscard]] int NextSibling(int indice) const;
    [[nodiscard]] int SiblingCount(int indice) const;
    // 1-based position of the item among the shown items of its menu; 0 when absent.
    [[nodiscard]] int ItemPosition(int indice) const;
    [[nodiscard]] QList<int> GetHierarchyForIndexPosition(const QString &vKey) const;
    [[nodiscard]] int IndexForMenuHierarchy(const QList<int> &percorso) const;
    [[nodiscard]] QString HierarchyPath(const QString &vKey, int lStartLevel, const QString &sSeparator) const;
    [[nodiscard]] int MenuItemsPerScreen() const;

    // ---- Events and system menu -----------------------------------------------------------
    // Shows the submenu of an item at a point of a widget; the chosen item raises Click.
    int ShowPopupMenu(QWidget *objTo, const QString &vKeyParent, const QPoint &punto);
    // The window manager owns the system menu on this platform: there is none to change.
    [[nodiscard]] int SystemMenuCount() const { return 0; }
    [[nodiscard]] QString SystemMenuCaption(int) const { return {}; }
    void SystemMenuRemoveItem(int) {}
    int SystemMenuAppendItem(const QString &) { return 0; }
    void SystemMenuRestore() {}

    // ---- Appearance ---------------------------------------------------------------------
    [[nodiscard]] int HighlightStyle() const;
    void setHighlightStyle(int stile);
    [[nodiscard]] bool ShadowXPHighlight() const;
    void setShadowXPHighlight(bool valore);
    [[nodiscard]] bool ShadowXPHighlightTopMenu() const;
    void setShadowXPHighlightTopMenu(bool valore);
    [[nodiscard]] QColor HighlightColor() const;
    void setHighlightColor(const QColor &colore);
    [[nodiscard]] QColor BorderColor() const;
    void setBorderColor(const QColor &colore);
    [[nodiscard]] QColor HighlightForeColor() const;
    void setHighlightForeColor(const QColor &colore);
    [[nodiscard]] QColor LineColor() const;
    void setLineColor(const QColor &colore);
    [[nodiscard]] QColor ShadowColor() const;
    void setShadowColor(const QColor &colore);
    [[nodiscard]] QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &colore) { m_foreColor = colore; }
    [[nodiscard]] bool HighlightCheckedItems() const { return m_evidenziaSpuntate; }
    void setHighlightCheckedItems(bool valore) { m_evidenziaSpuntate = valore; }
    [[nodiscard]] int TickIconIndex() const { return m_spunta; }
    void setTickIconIndex(int indice);
    [[nodiscard]] const ::ImageList *imageList() const { return m_lista; }
    void setImageList(const ::ImageList *lista);
    [[nodiscard]] const QImage &BackgroundPicture() const { return m_sfondo; }
    void setBackgroundPicture(const QImage &immagine);
    void ClearBackgroundPicture() { setBackgroundPicture(QImage()); }
    [[nodiscard]] int lRowHeight() const { return m_riga; }
    [[nodiscard]] const StileIconeMenu *stile() const { return m_stile; }

    // ---- ISubclass ------------------------------------------------------------------------
    [[nodiscard]] int MsgResponse() const override { return Prima; }
    void setMsgResponse(int) override {}
    bool WindowProc(QObject *finestra, QEvent *evento) override;

signals:
    void Click(int ItemNumber);
    void ItemHighlight(int ItemNumber, bool bEnabled, bool bSeparator);
    void MenuExit();
    void InitPopupMenu(int ParentItemNumber);
    void WinIniChange();
    // A menu opens: the window hides what its message strip showed.
    void MenuShown();

private:
    void prendiMenu(QWidget *menu);
    void prendiVoce(QAction *a, QWidget *proprietario);
    void seguiMenu(QMenu *menu);
    void RefreshMetrics();
    void evidenzia(QAction *azione);
    void potatura();
    void applica(VoceMenu &v);
    void RemoveItemAt(int indice);
    [[nodiscard]] QString CheckKey(const QString &chiave, bool &ok);
    [[nodiscard]] int indiceAzione(const QAction *a) const;
    [[nodiscard]] int indiceSottomenu(const QWidget *menu) const;
    [[nodiscard]] VoceMenu *trova(const QString &vKey);
    [[nodiscard]] const VoceMenu *trova(const QString &vKey) const;
    [[nodiscard]] QList<int> percorso(int indice, QStringList *didascalie) const;
    [[nodiscard]] static QList<QAction *> mostrate(const QWidget *menu);

    QList<VoceMenu> m_voci;
    QPointer<QMainWindow> m_host;
    QPointer<QMenuBar> m_barra;
    QList<QPointer<QMenu>> m_seguiti;
    QList<QPointer<QMenu>> m_creati;
    QPointer<QAction> m_ultima;
    bool m_ultimaValida = false;
    int m_errore = 0;
    int m_riga = 20;
    int m_spunta = -1;
    bool m_evidenziaSpuntate = true;
    QColor m_foreColor = QColor(0, 0, 0);
    const ::ImageList *m_lista = nullptr;
    QImage m_sfondo;
    cNCMetrics m_metriche;
    StileIconeMenu *m_stile = nullptr;
};

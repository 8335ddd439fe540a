// The icon menu of the main window (IconeMenu1): it learns the items of the window's menus
// by their key (control name, with the index in parentheses for items of an array), gives
// them icons from an image list and one-line help texts, draws the highlight in its own
// colour and style and, optionally, a picture behind the menus, and reports the item under
// the mouse or the keyboard selection.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ImageList;
class QAction;
class QMainWindow;
class QMenu;
class StileIconeMenu;

class IconeMenu : public QObject
{
    Q_OBJECT

public:
    explicit IconeMenu(QObject *parent = nullptr);
    ~IconeMenu() override;

    // Takes over the window's menus: the items shown at this moment (in the menu bar and
    // their submenus, depth first) become the known items, numbered from 0 in that order.
    void SubClassMenu(QMainWindow &finestra);

    // The image list the icons come from (not owned).
    [[nodiscard]] const ::ImageList *imageList() const { return m_lista; }
    void setImageList(const ::ImageList *lista) { m_lista = lista; }
    // Colour of the highlighted item; style 0 flat, 1 raised.
    [[nodiscard]] QColor HighlightColor() const { return m_colore; }
    void setHighlightColor(const QColor &colore);
    [[nodiscard]] int HighlightStyle() const { return m_stile; }
    void setHighlightStyle(int stile);
    // Image index of the tick of checked items (-1: the style's own tick).
    [[nodiscard]] int TickIconIndex() const { return m_spunta; }
    void setTickIconIndex(int indice);
    // Picture tiled behind the menus (null: none).
    [[nodiscard]] const QImage &BackgroundPicture() const { return m_sfondo; }
    void setBackgroundPicture(const QImage &immagine);

    // Image index of an item (-1 none); an unknown key is ignored on write and reads -1.
    [[nodiscard]] int ItemIcon(const QString &chiave) const;
    void setItemIcon(const QString &chiave, int indice);
    // Help text of an item by key or by number; empty for unknown items.
    [[nodiscard]] QString HelpText(const QString &chiave) const;
    [[nodiscard]] QString HelpText(int voce) const;
    void setHelpText(const QString &chiave, const QString &testo);

    // Number of known items, the number of a key (-1 unknown), the item of a number.
    [[nodiscard]] int Count() const { return int(m_voci.size()); }
    [[nodiscard]] int numero(const QString &chiave) const { return m_numeri.value(chiave, -1); }
    [[nodiscard]] QAction *voce(int numero) const;

signals:
    // The item under the mouse or the keyboard selection changed (-1: none of the known items).
    void ItemHighlight(int voce, bool abilitata, bool separatore);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void impara(QMenu *menu);
    void imparaVoci(const QList<QAction *> &azioni);
    void evidenzia(QAction *azione);
    void applicaStile();

    QList<QPointer<QAction>> m_voci;
    QHash<QString, int> m_numeri;
    QHash<const QAction *, int> m_perAzione;
    const ::ImageList *m_lista = nullptr;
    int m_spunta = -1;
    QHash<int, int> m_icone;
    QHash<int, QString> m_aiuti;
    QList<QPointer<QMenu>> m_menu;
    QPointer<QAction> m_ultima;
    bool m_ultimaValida = false;
    QColor m_colore = QColor(20, 20, 200);
    int m_stile = 0;
    QImage m_sfondo;
    StileIconeMenu *m_stileMenu = nullptr;
};

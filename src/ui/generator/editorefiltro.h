// The filter-tree editor of the generator window: the window's conditioning filter drawn into
// a tree, its details grid, the file and structure tool bar, the tool bar of new conditions,
// drag and drop of groups and conditions (Shift alone copies), and the main window's popups
// "&Gruppo Condizioni" and "&Condizione", set for this editor each time it shows them.
#pragma once

#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>

class cl_filtro;
class FlexGrid;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class AlberoFiltriQt;
class DettagliFlexGrid;

// The tree view: reports presses, the Delete key, and carries the drag of a node.
class AlberoEditore : public QTreeWidget
{
    Q_OBJECT

public:
    explicit AlberoEditore(QWidget *parent = nullptr);

    // The node under the last button press (none for the base group "g1").
    QTreeWidgetItem *nodoTrascinato = nullptr;
    bool copiaTrascinamento = false;
    // The node a drop would go to now (none when the drop is refused).
    QTreeWidgetItem *evidenziato = nullptr;
    // The rule and the action of a drop, set by the editor.
    std::function<bool(QTreeWidgetItem *trascinato, QTreeWidgetItem *bersaglio)> consentito;
    std::function<void(QTreeWidgetItem *trascinato, QTreeWidgetItem *bersaglio, bool copia)> rilascia;

signals:
    void premuto(Qt::MouseButton pulsante, QTreeWidgetItem *nodo);
    void cancella();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dragLeaveEvent(QDragLeaveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void evidenzia(QTreeWidgetItem *nodo);
    QPoint m_inizio;
};

class EditorFiltro : public QWidget
{
    Q_OBJECT

public:
    explicit EditorFiltro(QWidget *parent = nullptr);
    ~EditorFiltro() override;

    [[nodiscard]] cl_filtro &filtro() const { return *m_filtro; }
    // The window's column length ("Sviluppa in"), for the condition editors.
    std::function<int()> lunghezzaColonna;
    // The group-menu entry waiting for the timer, -1 for none.
    int invocamenugruppi = -1;

    // The group and weights actions (entries of "&Gruppo Condizioni").
    void MenuGruppo(int indice);
    // The condition actions (entries of "&Condizione") on the selected condition.
    void MenuCondizione(int indice);
    void MenuAuto(int indice);
    void NuovaCondizione(int tipo);
    // A new empty filter; false when the user cancelled the question about unsaved changes.
    bool NuovoFiltro();
    // Closing: asks about an unsaved filter; false for "Annulla".
    [[nodiscard]] bool chiudibile();
    // A run in progress stops the timer.
    void setInCorsa(bool corsa);
    // One tick of the timer (tests run it directly).
    void tick();

    // Node numbers of the tree (0 when unreadable).
    [[nodiscard]] static int NumeroNodo(const QTreeWidgetItem *nodo);
    [[nodiscard]] static int NumeroCondizioneNodo(const QTreeWidgetItem *nodo);
    [[nodiscard]] bool StatoNodo(const QTreeWidgetItem *nodo) const;
    // Sets the shared popups' entries for the selected node of this editor.
    void adattaMenuGruppo(QMenu &menu) const;
    void adattaMenuCondizione(QMenu &menu) const;

    AlberoEditore *tv = nullptr;
    FlexGrid *dett = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QToolBar *Toolbar2 = nullptr;
    QLabel *lblfltcap = nullptr;
    QLabel *lbltitolo = nullptr;
    QTimer *Timer1 = nullptr;

signals:
    // The "Test" button of Toolbar1.
    void testFiltro();

private:
    void costruisci();
    void pulsanteToolbar1(const QString &chiave);
    void popup(const QString &nome, const QPoint &globale);
    void nodeClick(QTreeWidgetItem *nodo);
    void premuto(Qt::MouseButton pulsante, QTreeWidgetItem *nodo);
    void aggiornaSalva();
    void collegaFiltro();
    void mostraDettagli(QTreeWidgetItem *nodo);
    [[nodiscard]] QTreeWidgetItem *selezionato() const;
    [[nodiscard]] static QChar tipo(const QTreeWidgetItem *nodo);

    std::unique_ptr<cl_filtro> m_filtro;
    std::unique_ptr<AlberoFiltriQt> m_vista;
    std::unique_ptr<DettagliFlexGrid> m_dettagli;
};

// The main window: a multiple-document frame with the menus, the main toolbar, the draws
// bar with the message strip and the wheel toolbar, from which every other window opens.
// It is the program's start-up and exit object.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class BarraEstrazioni;
class agg;
class BarraRuote;
class FlexGrid;
class IconeMenu;
class ImageList;
class QAction;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class StrisciaProgresso;
class cl_archivio;

class kvmain : public QMainWindow
{
    Q_OBJECT

public:
    explicit kvmain(QWidget *parent = nullptr);
    ~kvmain() override;

    [[nodiscard]] QMdiArea *area() const { return m_area; }

    // ---- Current game and draws bar ----------------------------------------------------
    // The current game (TipoGioco).
    int giocobarra = 0;
    // Makes a game current; the bar repaints when the game changes.
    void mostraBarra(int tipogioco);
    // Repaints the whole bar for the current game.
    void aggGrafEstremi();
    // The search-parameters dialog on the numbers tab; repaints when confirmed.
    void SelezioneNumeri();
    // Ends a hover or drag of the range picture.
    void stopBarraEstr();
    // Wheel toolbar and Wheels submenu follow the Lotto selection.
    void aggiornaPulsRuote();
    // Refreshes the open archive windows, then the draws bar.
    void AggiornaFinestre();
    // Appends a new draw to the current game's archive through its insert dialog.
    void InserisciEstrazione();
    // The items of Opzioni > Parametri di Ricerca (F12 among them) enabled for the games
    // with an archive once the dialog is installed: at start-up, when the archives are there,
    // and again whenever the menu opens.
    void abilitaParametri();

    // ---- Message and progress strip ----------------------------------------------------
    void msgShow(QString &mess);
    void msgShow(const QString &mess);
    bool doPercent(double minnum, double maxnum, double valnum);
    void msgHide();
    void SoloMessaggio(const QString &testo, bool mantienibarra);
    [[nodiscard]] StrisciaProgresso *striscia() const;

    // ---- Start-up and exit ---------------------------------------------------------------
    // Set by the settings dialog before closing: the program starts again after the exit.
    bool restartKV = false;
    // The exit asks for confirmation unless this is off (tests, restart).
    bool chiediConferma = true;
    // Interface settings, placement, current game (stages 2 and 3 of the start-up).
    void applicaImpostazioniInterfaccia();
    void applicaCollocazione();
    void impostaGiocoIniziale();
    // The archive-age prompt.
    void ControllaArchivi();
    // A new archive update window (menu, toolbar, the archive-age prompt, the Lotto insert dialog).
    agg *ApriAggiornamentoArchivi();
    // The settings dialog; a restart it asks for closes the window and starts the program
    // again (cfgform.cpp).
    void ApriConfigurazione();

    // ---- Background (sfondo.cpp) ---------------------------------------------------------
    // Paints the background picture of [Interfaccia] "FileImmSfondo" while "sfondomenu" is
    // ticked, else clears it.
    void DisegnaSfondo();
    // Redraws the frame and the background.
    void AggiornaCornice();

    // ---- Menus ---------------------------------------------------------------------------
    // A menu item by its name and index ("mnuarchivio(21)", "sfondomenu"); nullptr if none.
    [[nodiscard]] QAction *voce(const QString &nome) const;
    [[nodiscard]] QMenu *menu(const QString &nome) const;
    [[nodiscard]] QToolBar *Toolbar24() const { return m_toolbar; }
    [[nodiscard]] QToolButton *pulsanteToolbar(const QString &chiave) const;
    [[nodiscard]] BarraEstrazioni *barra() const { return m_barra; }
    [[nodiscard]] BarraRuote *barraRuote() const { return m_ruote; }
    // Enables the table menu and the copy button from the focused control (Timer2).
    void aggiornaStatoMenu();
    // The grid the next table-menu command acts on.
    [[nodiscard]] FlexGrid *grigliaBersaglio() const;
    // kvmain.EsportaExcel: the table menu's spreadsheet export.
    void EsportaExcel(FlexGrid &griglia);

    // ---- Menu icons and help lines ------------------------------------------------------
    // The program's pictures by key (menu icons, window icons, button pictures).
    [[nodiscard]] const ImageList &ImageList1() const;
    // 0-based position of a picture key; 0 (the first picture) for an unknown key.
    [[nodiscard]] int IndiceIcona(const QString &chiave) const;
    // The icon menu that draws the menus, with the icons and help lines of the items.
    [[nodiscard]] IconeMenu *IconeMenu1() const { return m_iconeMenu; }
    // Icons, help lines, highlight and background of the menus, from the settings; run by
    // the constructor, again after the menus change.
    void ImpostaIconeMenu();
    // One item: its picture (none for an empty key) and its help line.
    void ImpostaVoceMenu(const QString &immagine, const QString &voce, const QString &aiuto);

    // ---- Utility -------------------------------------------------------------------------
    // Utility > Estrai N numeri.
    void EstrazioneCasuale();
    // How long "Schermo Intero" waits, milliseconds, for the screen under the closed menu
    // to be painted again before it is grabbed.
    static constexpr int kAttesaCattura = 250;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void creaMenu();
    void creaToolbar();
    void applicaVisibilitaGiochi();
    void aggiornaPreset();
    void comandoModifica(int indice);
    void aggiornaModifica();
    void aggiornaFinestra();
    void comandoFinestra(int indice);
    void comandoTabella(int indice);
    void comandoGrafico(int menu, int indice);
    void comandoCattura(int indice);
    void catturaSchermo();
    void salvaCattura(const QImage &img);
    void comandoRuota(int indice);
    void comandoPreset(int gioco, int indice);
    void comandoParametri(int gioco);
    void comandoPulsante(const QString &chiave);
    void giocoCambiato();
    bool uscita();
    [[nodiscard]] cl_archivio *archivioCorrente() const;
    [[nodiscard]] QWidget *controlloAttivo() const;

    QAction *aggiungi(QMenu *menu, const QString &nome, const QString &didascalia,
                      const QString &scorciatoia = QString());
    QMenu *sottomenu(QMenu *padre, const QString &nome, const QString &didascalia);

    QMdiArea *m_area = nullptr;
    BarraEstrazioni *m_barra = nullptr;
    BarraRuote *m_ruote = nullptr;
    IconeMenu *m_iconeMenu = nullptr;
    QToolBar *m_toolbar = nullptr;
    QTimer *m_timer2 = nullptr;
    QTimer *m_timer4 = nullptr;
    QHash<QString, QAction *> m_voci;
    QHash<QString, QMenu *> m_menu;
    QHash<QString, QToolButton *> m_pulsanti;
    QPointer<QWidget> m_bersaglio;
    bool m_chiusuraConfermata = false;
};

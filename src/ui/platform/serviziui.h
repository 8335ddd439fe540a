// What the shared result windows ask of the main window, installed by it at start-up:
// the table menu, help pages, printing a picture, opening an archive search. Without a
// main window (tests) the calls do nothing. Also the target of the next popup menu.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace ServiziUi {

struct Gestori
{
    // Pops up kvmain.menutabella at a global position.
    std::function<void(const QPoint &globalPos)> menuTabella;
    // Whether kvmain.menutabella is enabled now (the main window's 100 ms timer decides).
    std::function<bool()> menuTabellaAbilitato;
    // Opens a help page below the help site (F1).
    std::function<void(const QString &pagina)> apriAiuto;
    // Prints one picture page with the page heading, one copy (cl_stampa addPic, StampaSub);
    // without it the print layer's own routine does.
    std::function<void(const QImage &immagine)> stampaImmagine;
    // Opens a new archive search window on a game with a formation text.
    std::function<void(int gioco, const QString &formazione)> apriRicerca;
    // Pops up a chart menu of the main window at a global position: 1 kvmain.menugrafico
    // (target a picture box), 2 kvmain.menugrafico2 (target a chart control).
    std::function<void(int menu, const QPoint &globalPos)> menuGrafico;
    // Pops up the main window's wheel menu ("R&uote" of "&Opzioni") at a global position.
    std::function<void(const QPoint &globalPos)> menuRuote;
    // One of the main window's popup menus by name ("menuSistemiGruppo"), nullptr if none.
    std::function<QMenu *(const QString &nome)> menuPrincipale;
    // kvmain.SoloMessaggio: one line in the main window's strip (an empty text hides it).
    std::function<void(const QString &testo, bool mantienibarra)> soloMessaggio;
};

// Installs the handlers; returns the previous ones.
Gestori imposta(const Gestori &gestori);
[[nodiscard]] const Gestori &gestori();

// Principale.ControlloMenu: the grid or chart the next popup menu acts on (nullptr: none).
[[nodiscard]] QWidget *ControlloMenu();
void ImpostaControlloMenu(QWidget *controllo);

// Convenience calls that do nothing without a handler.
void apriAiuto(const QString &pagina);
void mostraMenuTabella(const QPoint &globalPos);
[[nodiscard]] bool menuTabellaAbilitato();
void mostraMenuRuote(const QPoint &globalPos);
void soloMessaggio(const QString &testo, bool mantienibarra = false);
// Sets the popup target and opens the main window's chart menu for it (1 for a picture box
// whose Tag names the picture, 2 for a chart control); without a main window the target is
// simply cleared.
void mostraMenuGrafico(QWidget *bersaglio, int menu, const QPoint &globalPos);

} // namespace ServiziUi

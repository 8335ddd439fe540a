// Base of the user-table windows that work on one game chosen in their own game list: the
// list and the sorte list follow the window's game, and activating the window makes its game
// the main window's current one.
#pragma once

#include <platform/finestrafiglia.h>

class cl_archivio;
class QComboBox;
class QMdiArea;
class tipog;

class FinestraGiocoTabelle : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit FinestraGiocoTabelle(QWidget *parent = nullptr);

    tipog *tipog1 = nullptr;
    QComboBox *Combo1 = nullptr; // sorte

    [[nodiscard]] int gioco() const { return m_gioco; }
    // Makes a game the window's game: its sorte list, and the main window's current game.
    void ImpostaGioco(int gioco);

protected:
    // The game list, following the window's game; built where the window's focus order wants it.
    void creaSceltaGioco();
    // The sorte list, filled by ImpostaGioco.
    void creaSceltaSorte();
    // The window's own part of a game change, given the game's archive.
    virtual void giocoImpostato(const cl_archivio &archivio);

    int m_gioco = 0;
};

namespace FinestreGiocoTabelle {
// What every opener does before building its window.
void prepara();
// Shows a new window on the game, in the MDI area when given.
void mostra(QMdiArea *area, FinestraGiocoTabelle *finestra, int gioco);
} // namespace FinestreGiocoTabelle

// A new window of the type on the game, in the MDI area when given.
template <class Finestra> Finestra *ApriFinestraGiocoTabelle(QMdiArea *area, int gioco)
{
    FinestreGiocoTabelle::prepara();
    auto *w = new Finestra;
    FinestreGiocoTabelle::mostra(area, w, gioco);
    return w;
}

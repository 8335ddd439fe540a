// Steps every statistics window shares: making its game the main window's current one when
// it is activated, and dragging a cell's label out of a grid.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace FinestreStatistiche {

// The main window's kvmain.mostraBarra, installed at start-up (none in tests).
std::function<void(int gioco)> &gestoreBarra();
// Makes a game the main window's current one; nothing without a main window.
void mostraBarra(int gioco);
// Starts a drag of a text label from a widget; nothing for an empty text.
void trascina(QWidget *sorgente, const QString &testo);

} // namespace FinestreStatistiche

// The main window's commands "Es&porta Tabelle..." and "&Importa Tabelle...".
#pragma once

class QWidget;

// Asks the number set in the option dialog, then exports from it.
void EsportaTabelleUtente(QWidget *owner);
// Asks an exchange file (*.t20 .. *.t90) and imports it into the set its ending names.
void ImportaTabelleUtente(QWidget *owner);

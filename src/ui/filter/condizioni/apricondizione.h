// The condition editor dialogs opened for the filter: the dialog of the content's kind,
// filled from it, shown modally over the active window, and read back after Ok.
#pragma once

#include <filter/statoeditore.h>

class EditoreCondizione;
class QWidget;

// A new dialog for a kind 1..11 (nullptr for another kind).
[[nodiscard]] EditoreCondizione *CreaEditoreCondizione(int tipo, QWidget *parent);
// True after Ok, with the content then read from the dialog's controls.
bool ApriEditoreCondizione(Filtri::StatoEditore &stato);

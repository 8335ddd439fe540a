// F1 on a window of the shell: the window's help page opens and the key goes no further.
#pragma once

#include <QString>

class QEvent;

// True when event is the F1 key press: the page opened (Principale::ApriPaginaAiuto) and the
// event accepted. False for any other event, left to the caller.
bool TastoAiuto(QEvent *event, const QString &pagina);

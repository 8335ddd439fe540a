#include "tastoaiuto.h"

#include <core/documenti.h>

#include <QKeyEvent>

bool TastoAiuto(QEvent *event, const QString &pagina)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
        return false;
    Principale::ApriPaginaAiuto(pagina);
    event->accept();
    return true;
}

#include "finestrestatistiche.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace FinestreStatistiche {

std::function<void(int)> &gestoreBarra()
{
    static std::function<void(int)> f;
    return f;
}

void mostraBarra(int gioco)
{
    if (gestoreBarra())
        gestoreBarra()(gioco);
}

void trascina(QWidget *sorgente, const QString &testo)
{
    if (testo.isEmpty() || !sorgente)
        return;
    auto *drag = new QDrag(sorgente);
    auto *mime = new QMimeData;
    mime->setText(testo);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

} // namespace FinestreStatistiche

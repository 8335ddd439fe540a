#include "iconadisegnata.h"

#include <QPainter>
#include <QPixmap>

namespace IconaDisegnata {

QIcon crea(double griglia, std::initializer_list<int> lati, const std::function<void(QPainter &)> &disegno)
{
    QIcon icona;
    for (int lato : lati) {
        QPixmap pm(lato, lato);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(lato / griglia, lato / griglia);
        disegno(p);
        p.end();
        icona.addPixmap(pm);
    }
    return icona;
}

} // namespace IconaDisegnata

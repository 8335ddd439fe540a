#include "barratesto.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>

namespace BarraTesto {

QHash<QString, QAction *> aggiungi(QToolBar &barra, std::span<const Voce> voci,
                                   const std::function<void(const QString &)> &comando)
{
    QHash<QString, QAction *> pulsanti;
    auto *gruppo = new QActionGroup(&barra);
    for (const Voce &v : voci) {
        if (!v.chiave) {
            barra.addSeparator();
            continue;
        }
        const QString chiave = QString::fromLatin1(v.chiave);
        QAction *a = barra.addAction(QString::fromUtf8(v.caption));
        a->setObjectName(chiave);
        a->setProperty("Key", chiave);
        a->setToolTip(QString::fromUtf8(v.tip));
        a->setCheckable(v.tipo != Tipo::Pulsante);
        if (v.tipo == Tipo::Gruppo)
            gruppo->addAction(a);
        pulsanti.insert(chiave, a);
        QObject::connect(a, &QAction::triggered, &barra, [comando, chiave] { comando(chiave); });
    }
    return pulsanti;
}

} // namespace BarraTesto

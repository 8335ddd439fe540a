#include "strumenti.h"

#include "frmlente.h"
#include "frmlettore.h"
#include "kvmain.h"

#include <QAction>
#include <QToolButton>

void InstallaStrumenti(kvmain &finestra)
{
    kvmain *k = &finestra;
    if (QAction *a = finestra.voce(QStringLiteral("mnuutility(8)"))) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, k, [k] { ApriLente(k, false); });
    }
    if (QToolButton *b = finestra.pulsanteToolbar(QStringLiteral("lente"))) {
        b->setEnabled(true);
        QObject::connect(b, &QToolButton::clicked, k, [k] { ApriLente(k, true); });
    }
    if (QAction *a = finestra.voce(QStringLiteral("mnuopzioni(14)"))) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, k, [k] { ApriConfigurazioneSintesi(k); });
    }
}

#include "strumenti.h"

#include "frmlente.h"
#include "frmlettore.h"
#include "frmmonitor.h"
#include "kvmain.h"

#include <core/impostazioni.h>
#include <platform/vbnumerics.h>

#include <QAction>
#include <QMenu>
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
    // The system monitor stands last among the system utilities.
    if (QMenu *sistema = finestra.menu(QStringLiteral("mnuutility(11)"))) {
        QAction *monitor = sistema->addAction(QStringLiteral("&Monitor di Sistema"));
        monitor->setObjectName(QStringLiteral("mnusisutil(6)"));
        QObject::connect(monitor, &QAction::triggered, k, [k] { ApriMonitorSistema(k); });
    }
}

void RipristinaLente(kvmain &finestra)
{
    if (Vb::Val(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("Lente"), QStringLiteral("0"))) <= 0)
        return;
    if (QAction *lente = finestra.voce(QStringLiteral("mnuutility(8)")))
        lente->trigger();
}

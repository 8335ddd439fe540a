#include "installaconfigurazione.h"

#include "frmabout.h"
#include "kvmain.h"
#include "sfondo.h"

#include <QAction>
#include <QToolButton>

void InstallaConfigurazione(kvmain &finestra)
{
    if (QAction *a = finestra.voce(QStringLiteral("mnuopzioni(12)"))) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, &finestra, [&finestra] { finestra.ApriConfigurazione(); });
    }
    if (QToolButton *b = finestra.pulsanteToolbar(QStringLiteral("config"))) {
        b->setEnabled(true);
        QObject::connect(b, &QToolButton::clicked, &finestra, [&finestra] { finestra.ApriConfigurazione(); });
    }
    if (QAction *a = finestra.voce(QStringLiteral("mnuhelp(12)"))) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, &finestra, [&finestra] { about::mostra(&finestra); });
    }
    InstallaSfondo(finestra);
}

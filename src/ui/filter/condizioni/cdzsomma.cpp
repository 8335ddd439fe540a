#include "cdzsomma.h"

#include <common/multiint.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

cdzSomma::cdzSomma(QWidget *parent) : EditoreCondizione(parent)
{
    setWindowTitle(QStringLiteral("Somma"));
    auto *g = new QGridLayout(this);
    QGroupBox *posizioni = creaPosizioni(QStringLiteral("Posizioni attive"));
    posizioni->setObjectName(QStringLiteral("Frame3"));
    g->addWidget(posizioni, 0, 0, 1, 3);

    Frame1[0] = creaNumeri(QStringLiteral("Numeri da sommare"));
    riservaSpazio(Frame1[0]);
    g->addWidget(Frame1[0], 1, 0, 2, 1);

    Frame1[1] = new QGroupBox(QStringLiteral("Intervalli ammessi"), this);
    Frame1[1]->setObjectName(QStringLiteral("Frame1(1)"));
    MultiInt1 = creaIntervalli(QStringLiteral("MultiInt1"), Frame1[1]);
    (new QVBoxLayout(Frame1[1]))->addWidget(MultiInt1);
    g->addWidget(Frame1[1], 1, 1);

    Frame2 = new QGroupBox(QStringLiteral("      Intervalli ammessi in recupero"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *v2 = new QVBoxLayout(Frame2);
    Check2 = new QCheckBox(Frame2);
    Check2->setObjectName(QStringLiteral("Check2"));
    MultiInt2 = creaIntervalli(QStringLiteral("MultiInt2"), Frame2);
    MultiInt2->hide();
    v2->addWidget(Check2);
    v2->addWidget(MultiInt2);
    v2->addStretch(1);
    g->addWidget(Frame2, 1, 2);

    QHBoxLayout *riga = creaRigaRecupero();
    riga->addStretch(1);
    g->addLayout(riga, 2, 2);
    g->addWidget(creaPeso(QStringLiteral("Applica la condizione a")), 2, 1);
    g->addWidget(creaPulsanti(), 3, 0, 1, 3);

    connect(Check2, &QCheckBox::toggled, this, [this] { check2Click(); });
}

void cdzSomma::check2Click()
{
    MultiInt2->setVisible(Check2->isChecked());
    Combo1->setEnabled(Check2->isChecked());
}

void cdzSomma::clickPeso()
{
    Frame1[0]->setVisible(windowTitle().contains(QStringLiteral("Somma")) && ComboPeso->currentIndex() == 0);
}

MultiInt *cdzSomma::intervalli(int k) const
{
    return k == 1 ? MultiInt1 : k == 2 ? MultiInt2 : nullptr;
}

void cdzSomma::caricaTipo(const Filtri::StatoEditore &s)
{
    if (s.tipo == 7)
        Frame1[0]->hide();
    else
        caricaNumeri(s);
    caricaIntervalli(*MultiInt1, s.intervalli1);
    Check2->setChecked(s.check2);
    check2Click();
    if (!s.check2)
        return;
    Combo1->setCurrentIndex(s.combo1);
    caricaIntervalli(*MultiInt2, s.intervalli2);
}

void cdzSomma::leggiTipo(Filtri::StatoEditore &s) const
{
    leggiNumeri(s);
    s.check2 = Check2->isChecked();
    leggiIntervalli(*MultiInt1, s.intervalli1);
    leggiIntervalli(*MultiInt2, s.intervalli2);
}

#include "cdzresto.h"

#include "cvtristate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

cdzResto::cdzResto(QWidget *parent) : EditoreCondizione(parent)
{
    setWindowTitle(QStringLiteral("Resto"));
    auto *g = new QGridLayout(this);
    QGroupBox *posizioni = creaPosizioni(QStringLiteral("Posizioni attive"));
    posizioni->setObjectName(QStringLiteral("Frame3"));
    g->addWidget(posizioni, 0, 0, 1, 2);

    auto *divisore = new QGroupBox(QStringLiteral("Divisore"), this);
    divisore->setObjectName(QStringLiteral("frameResto"));
    auto *h = new QHBoxLayout(divisore);
    lblDivisore = new QLabel(divisore);
    lblDivisore->setObjectName(QStringLiteral("lblDivisore"));
    lblDivisore->setMinimumWidth(30);
    lblDivisore->setAlignment(Qt::AlignCenter);
    UpDown1 = new QSpinBox(divisore);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(2, 10);
    UpDown1->setValue(2);
    // Only the arrows show: the divisor is read in the label beside them.
    UpDown1->setFixedWidth(UpDown1->sizeHint().height());
    h->addWidget(lblDivisore);
    h->addWidget(UpDown1);
    h->addStretch(1);
    g->addWidget(divisore, 1, 0);

    g->addWidget(creaTabella(0, QStringLiteral("Resti ammessi"), 0, 10, 6), 1, 1, 2, 1);
    QHBoxLayout *riga = creaRigaRecupero();
    riga->addStretch(1);
    g->addLayout(riga, 3, 1);
    g->addWidget(creaPeso(QStringLiteral("Applica a")), 2, 0);
    g->addWidget(creaPulsanti(), 4, 0, 1, 2);

    connect(UpDown1, &QSpinBox::valueChanged, this, [this] { cambioDivisore(); });
    cambioDivisore();
}

void cdzResto::cambioDivisore()
{
    const int d = UpDown1->value();
    lblDivisore->setText(QString::number(d));
    for (int r = 0; r <= 10; ++r)
        pres[std::size_t(r)]->setVisible(r < d);
}

bool cdzResto::contaPerRecupero(int, int i) const { return i < UpDown1->value(); }

void cdzResto::caricaTipo(const Filtri::StatoEditore &s)
{
    UpDown1->setValue(s.divisore);
    cambioDivisore();
    caricaTabella(0, s.pres, 0, 10);
    caricaRecupero(Combo1, s.combo1Attivo, s.combo1);
}

void cdzResto::leggiTipo(Filtri::StatoEditore &s) const { s.divisore = UpDown1->value(); }

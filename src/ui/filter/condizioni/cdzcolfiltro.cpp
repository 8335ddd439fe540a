#include "cdzcolfiltro.h"

#include "cvtristate.h"

#include <common/multiint.h>
#include <filter/editoricondizioni.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

cdzColFiltro::cdzColFiltro(QWidget *parent) : EditoreCondizione(parent)
{
    setWindowTitle(QStringLiteral("Colonna Filtro"));
    auto *g = new QGridLayout(this);
    QGroupBox *posizioni = creaPosizioni(QStringLiteral("Posizioni attive"));
    posizioni->setObjectName(QStringLiteral("Frame2"));
    g->addWidget(posizioni, 0, 0, 1, 2);

    Frame1[0] = creaNumeri(QStringLiteral("Numeri colonna filtro"));
    Frame1[1] = new QGroupBox(QStringLiteral("Limiti ammessi per i valori del picchetto"), this);
    Frame1[1]->setObjectName(QStringLiteral("Frame1(1)"));
    MultiInt1 = creaIntervalli(QStringLiteral("MultiInt1"), Frame1[1]);
    (new QVBoxLayout(Frame1[1]))->addWidget(MultiInt1);
    Frame1[1]->hide();
    riservaSpazio(Frame1[0]);
    riservaSpazio(Frame1[1]);
    auto *sinistra = new QVBoxLayout;
    auto *scambio = new QGridLayout;
    scambio->addWidget(Frame1[0], 0, 0);
    scambio->addWidget(Frame1[1], 0, 0);
    sinistra->addLayout(scambio);
    sinistra->addWidget(creaPeso(QStringLiteral("Applica la condizione a:")));
    sinistra->addStretch(1);
    g->addLayout(sinistra, 1, 0);

    auto *destra = new QVBoxLayout;
    destra->addWidget(creaTabella(0, QStringLiteral("Presenze"), 0, 20, 7));
    destra->addWidget(creaTabella(1, QStringLiteral("Consecutività"), 0, 20, 7));
    QHBoxLayout *livelli = creaRigaRecupero(true);
    livelli->addStretch(1);
    destra->addLayout(livelli);
    destra->addStretch(1);
    g->addLayout(destra, 1, 1);
    g->addWidget(creaPulsanti(), 2, 0, 1, 2);

    mostraCaselle();
}

void cdzColFiltro::mostraCaselle()
{
    const bool pesi = ComboPeso && ComboPeso->currentIndex() > 0;
    const int scelti = numNumeriSel();
    for (int i = 1; i <= 20; ++i) {
        const bool visibile = pesi || i <= scelti;
        pres[std::size_t(i)]->setVisible(visibile);
        cons[std::size_t(i)]->setVisible(visibile);
    }
}

void cdzColFiltro::clickPeso()
{
    const bool pesi = ComboPeso->currentIndex() > 0;
    Frame1[0]->setVisible(!pesi);
    Frame1[1]->setVisible(pesi);
    mostraCaselle();
}

bool cdzColFiltro::contaPerRecupero(int t, int i) const { return !tabella(t)[std::size_t(i)]->isHidden(); }

MultiInt *cdzColFiltro::intervalli(int k) const { return k == 1 ? MultiInt1 : nullptr; }

void cdzColFiltro::caricaTipo(const Filtri::StatoEditore &s)
{
    Frame1[0]->setVisible(!s.pesi());
    Frame1[1]->setVisible(s.pesi());
    if (s.pesi()) {
        caricaIntervalli(*MultiInt1, s.intervalli1);
    } else {
        caricaNumeri(s);
    }
    caricaRecupero(Combo1, false, 0);
    caricaRecupero(Combo2, false, 0);
    caricaTabella(0, s.pres, 0, 20);
    caricaTabella(1, s.cons, 0, 20);
    caricaRecupero(Combo1, s.combo1Attivo, s.combo1);
    caricaRecupero(Combo2, s.combo2Attivo, s.combo2);
}

void cdzColFiltro::leggiTipo(Filtri::StatoEditore &s) const
{
    leggiNumeri(s);
    leggiIntervalli(*MultiInt1, s.intervalli1);
}

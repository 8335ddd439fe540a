#include "cdzcolfiltro.h"

#include "cvtristate.h"

#include <common/ctlnumsel.h>
#include <common/multiint.h>
#include <filter/editoricondizioni.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

cdzColFiltro::cdzColFiltro(QWidget *parent) : EditoreCondizione(parent)
{
    setWindowTitle(QStringLiteral("Colonna Filtro"));
    auto *g = new QGridLayout(this);
    QGroupBox *posizioni = creaPosizioni(QStringLiteral("Posizioni attive"));
    posizioni->setObjectName(QStringLiteral("Frame2"));
    g->addWidget(posizioni, 0, 0, 1, 2);

    Frame1[0] = new QGroupBox(QStringLiteral("Numeri colonna filtro"), this);
    Frame1[0]->setObjectName(QStringLiteral("Frame1(0)"));
    ctlNumSel1 = new ctlNumSel(Frame1[0]);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    (new QVBoxLayout(Frame1[0]))->addWidget(ctlNumSel1);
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
    auto *livelli = new QHBoxLayout;
    auto *l6 = new QLabel(QStringLiteral("Livello di recupero"), this);
    l6->setObjectName(QStringLiteral("Label6"));
    Combo1 = creaRecupero(QStringLiteral("Combo1"));
    Combo2 = creaRecupero(QStringLiteral("Combo2"));
    livelli->addWidget(l6);
    livelli->addWidget(Combo1);
    livelli->addWidget(Combo2);
    livelli->addStretch(1);
    destra->addLayout(livelli);
    destra->addStretch(1);
    g->addLayout(destra, 1, 1);
    g->addWidget(creaPulsanti(), 2, 0, 1, 2);

    connect(ctlNumSel1, &ctlNumSel::selezione, this, [this] {
        m_numNumeriSel = ctlNumSel1->contaSel();
        mostraCaselle();
    });
    mostraCaselle();
}

void cdzColFiltro::mostraCaselle()
{
    const bool pesi = ComboPeso && ComboPeso->currentIndex() > 0;
    for (int i = 1; i <= 20; ++i) {
        const bool visibile = pesi || i <= m_numNumeriSel;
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
        for (int i = 1; i <= 10; ++i) {
            MultiInt1->setMin(i, s.intervalli1.min[std::size_t(i)]);
            MultiInt1->setMax(i, s.intervalli1.max[std::size_t(i)]);
        }
    } else {
        for (int i = 1; i <= 90; ++i)
            ctlNumSel1->setNumero(i, s.numeri[std::size_t(i)]);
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
    for (int i = 1; i <= 90; ++i)
        s.numeri[std::size_t(i)] = ctlNumSel1->getNumero(i);
    for (int i = 1; i <= 10; ++i) {
        s.intervalli1.min[std::size_t(i)] = MultiInt1->getMin(i);
        s.intervalli1.max[std::size_t(i)] = MultiInt1->getMax(i);
    }
}

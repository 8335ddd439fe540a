#include "cdzud.h"

#include "cvtristate.h"

#include <filter/editoricondizioni.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

cdzUD::cdzUD(QWidget *parent) : EditoreCondizione(parent)
{
    setWindowTitle(QStringLiteral("Uguali - Distinte"));
    auto *g = new QGridLayout(this);
    QGroupBox *posizioni = creaPosizioni(QStringLiteral("Posizioni"));
    posizioni->setObjectName(QStringLiteral("Frame2"));
    g->addWidget(posizioni, 0, 0, 1, 2);

    auto *gruppo = new QGroupBox(QStringLiteral("Gruppo Omogeneo"), this);
    gruppo->setObjectName(QStringLiteral("Frame1(0)"));
    cmbGruppo = new QComboBox(gruppo);
    cmbGruppo->setObjectName(QStringLiteral("cmbGruppo"));
    cmbGruppo->addItems(EditoriCondizione::gruppiUD());
    cmbGruppo->setCurrentIndex(0);
    (new QVBoxLayout(gruppo))->addWidget(cmbGruppo);
    auto *tipo = new QGroupBox(QStringLiteral("Tipo Presenze"), this);
    tipo->setObjectName(QStringLiteral("Frame1(1)"));
    auto *vt = new QVBoxLayout(tipo);
    const char *opzioni[] = {"Massimo numero uguali", "Distinte"};
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(opzioni[i]), tipo);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        vt->addWidget(Option1[std::size_t(i)]);
    }
    Option1[0]->setChecked(true);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(gruppo);
    sinistra->addWidget(tipo);
    sinistra->addWidget(creaPeso(QStringLiteral("Applica la condizione a:")));
    sinistra->addStretch(1);
    g->addLayout(sinistra, 1, 0);

    auto *destra = new QVBoxLayout;
    destra->addWidget(creaTabella(0, QStringLiteral("Presenze"), 1, 20, 7));
    QHBoxLayout *riga = creaRigaRecupero();
    riga->addStretch(1);
    destra->addLayout(riga);
    destra->addStretch(1);
    g->addLayout(destra, 1, 1);
    g->addWidget(creaPulsanti(), 2, 0, 1, 2);
}

void cdzUD::clickPosizione()
{
    const int n = numPosAttive();
    for (int k = 1; k <= 20; ++k) {
        CvTristate *b = pres[std::size_t(k)];
        b->setVisible(k <= n);
        if (k > n)
            b->setValore(0);
    }
}

bool cdzUD::contaPerRecupero(int, int i) const { return !pres[std::size_t(i)]->isHidden(); }

void cdzUD::caricaTipo(const Filtri::StatoEditore &s)
{
    cmbGruppo->setCurrentIndex(s.gruppoUD);
    Option1[std::size_t(s.modoUD == 1 ? 1 : 0)]->setChecked(true);
    caricaRecupero(Combo1, false, 0);
    m_posizioniDelTipo = true;
    caricaPosizioni(s.posizioni);
    clickPosizione();
    caricaTabella(0, s.pres, 1, 20);
    caricaRecupero(Combo1, s.combo1Attivo, s.combo1);
}

void cdzUD::leggiTipo(Filtri::StatoEditore &s) const
{
    s.gruppoUD = cmbGruppo->currentIndex();
    s.modoUD = Option1[1]->isChecked() ? 1 : 0;
}

#include "cdzpd.h"

#include "cvtristate.h"

#include <filter/editoricondizioni.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

cdzPD::cdzPD(QWidget *parent) : EditoreCondizione(parent)
{
    setWindowTitle(QStringLiteral("Numeri Pari / Dispari"));
    auto *g = new QGridLayout(this);
    QGroupBox *posizioni = creaPosizioni(QStringLiteral("Posizioni"));
    posizioni->setObjectName(QStringLiteral("Frame2"));
    g->addWidget(posizioni, 0, 0);
    g->addWidget(creaTabella(0, QStringLiteral("Presenze"), 0, 20, 11), 1, 0);
    g->addWidget(creaTabella(1, QStringLiteral("Consecutività"), 0, 20, 11), 2, 0);
    QHBoxLayout *riga = creaRigaRecupero(true);
    riga->addSpacing(20);
    riga->addWidget(creaPeso(QStringLiteral("Applica la condizione a")), 1);
    g->addLayout(riga, 3, 0);
    g->addWidget(creaPulsanti(), 4, 0);
}

int cdzPD::ultimaVoce() const { return EditoriCondizione::ultimaVocePD(tipo); }

bool cdzPD::contaPerRecupero(int, int i) const { return i <= ultimaVoce(); }

void cdzPD::clickPosizione()
{
    if (tipo != 2 && tipo != 3 && tipo != 6 && tipo != 9)
        return;
    const int n = numPosAttive();
    for (int i = 1; i <= 20; ++i) {
        for (int t = 0; t < 2; ++t) {
            CvTristate *b = tabella(t)[std::size_t(i)];
            b->setVisible(EditoriCondizione::visibilePD(tipo, n, i));
            if (EditoriCondizione::azzeraPD(tipo, n, i))
                b->setValore(0);
        }
    }
}

void cdzPD::caricaTipo(const Filtri::StatoEditore &s)
{
    tipo = s.tipo;
    caricaRecupero(Combo1, false, 0);
    caricaRecupero(Combo2, false, 0);
    m_posizioniDelTipo = true;
    caricaPosizioni(s.posizioni);
    clickPosizione();
    const int ultimo = ultimaVoce();
    caricaTabella(0, s.pres, 0, ultimo);
    caricaTabella(1, s.cons, 0, ultimo);
    caricaRecupero(Combo1, s.combo1Attivo, s.combo1);
    caricaRecupero(Combo2, s.combo2Attivo, s.combo2);
}

void cdzPD::leggiTipo(Filtri::StatoEditore &s) const { s.tipo = std::int16_t(tipo); }

// Cell chooser of table prints.
#include "frmstampatabella.h"

#include <common/listaspunte.h>
#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <platform/twips.h>
#include <print/cl_stampa.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

QString testoStampaTabella(const char *chiave)
{
    return modLanguage::TestoLingua(QString::fromLatin1(chiave), QStringLiteral("print"));
}

} // namespace

frmStampaTabella::frmStampaTabella(QWidget *parent)
    : DialogoModale(parent)
{
    setObjectName(QStringLiteral("frmStampaTabella"));
    setWindowTitle(QStringLiteral("Selezione Celle da Stampare/Copiare"));
    resize(Twips::toPixelsX(9000), Twips::toPixelsY(6000));
    auto *v = new QVBoxLayout(this);
    Label1 = new QLabel(testoStampaTabella("selezelementi"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(Label1);

    auto *liste = new QGridLayout;
    const char *titoli[3] = {"righe", "colonne", "spaziatura"};
    for (int i = 0; i < 3; ++i)
        liste->addWidget(new QLabel(testoStampaTabella(titoli[i]), this), 0, i);
    lstRighe = new ListaSpunte(this);
    lstRighe->setObjectName(QStringLiteral("lstRighe"));
    lstRighe->setUniformItemSizes(true);
    lstColonne = new ListaSpunte(this);
    lstColonne->setObjectName(QStringLiteral("lstColonne"));
    lstSpazio = new QListWidget(this);
    lstSpazio->setObjectName(QStringLiteral("lstSpazio"));
    for (int i = 1; i <= 10; ++i)
        lstSpazio->addItem(QString::number(i));
    lstSpazio->setCurrentRow(2);
    lstSpazio->setMaximumWidth(Twips::toPixelsX(1500));
    liste->addWidget(lstRighe, 1, 0);
    liste->addWidget(lstColonne, 1, 1);
    liste->addWidget(lstSpazio, 1, 2);
    int colonna = 0;
    for (ListaSpunte *l : {lstRighe, lstColonne}) {
        auto *h = new QHBoxLayout;
        const QString nome = l->objectName().mid(3);
        auto *tutte = new vqButtons_H(testoStampaTabella("tutte"), this);
        tutte->setObjectName(QStringLiteral("CmdTutte") + nome);
        auto *nessuna = new vqButtons_H(testoStampaTabella("nessuna"), this);
        nessuna->setObjectName(QStringLiteral("CmdNessuna") + nome);
        connect(tutte, &vqButtons_H::Click, l, [l] { l->selezionaTutti(true); });
        connect(nessuna, &vqButtons_H::Click, l, [l] { l->selezionaTutti(false); });
        h->addWidget(tutte);
        h->addWidget(nessuna);
        h->addStretch(1);
        liste->addLayout(h, 2, colonna++);
    }
    liste->setColumnStretch(0, 3);
    liste->setColumnStretch(1, 2);
    v->addLayout(liste, 1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    const PulsantiOkAnnulla okAnnulla = aggiungiOkAnnulla(pulsanti);
    CmdOk = okAnnulla.ok;
    CmdAnnulla = okAnnulla.annulla;
    v->addLayout(pulsanti);
    connect(CmdOk, &vqButtons_H::Click, this, &frmStampaTabella::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmStampaTabella::annulla);
}

namespace {

// Fills a check-box list with every item ticked in one insertion (tables may hold 100,000 rows).
void riempi(ListaSpunte *lista, const QStringList &voci)
{
    lista->setUpdatesEnabled(false);
    lista->Clear();
    lista->addItems(voci);
    QAbstractItemModel *modello = lista->model();
    const bool prima = modello->blockSignals(true);
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem *it = lista->item(i);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    modello->blockSignals(prima);
    lista->setUpdatesEnabled(true);
    lista->viewport()->update();
}

} // namespace

void frmStampaTabella::carica(const GrigliaStampa &griglia, int colspace)
{
    const GridSnapshot &g = griglia.celle;
    const int mostrate = std::min(g.cols(), 4);
    QStringList righe;
    righe.reserve(g.rows());
    for (int r = 0; r < g.rows(); ++r) {
        QStringList celle;
        for (int c = 0; c < mostrate; ++c)
            celle += g.textRef(r, c);
        righe += QString::number(r) + QStringLiteral(": ") + celle.join(QStringLiteral(" | "));
    }
    riempi(lstRighe, righe);
    QStringList colonne;
    for (int c = 0; c < g.cols(); ++c)
        colonne += QString::number(c) + QStringLiteral(": ")
                   + (g.rows() > 0 ? g.textRef(0, c) : QString());
    riempi(lstColonne, colonne);
    lstSpazio->setCurrentRow(std::clamp(colspace, 1, 10) - 1);
}

void frmStampaTabella::leggiScelta(GrigliaStampa &griglia) const
{
    griglia.righe.assign(std::size_t(griglia.celle.rows()), false);
    griglia.colonne.assign(std::size_t(griglia.celle.cols()), false);
    for (int r = 0; r < griglia.celle.rows() && r < lstRighe->ListCount(); ++r)
        griglia.righe[std::size_t(r)] = lstRighe->Selected(r);
    for (int c = 0; c < griglia.celle.cols() && c < lstColonne->ListCount(); ++c)
        griglia.colonne[std::size_t(c)] = lstColonne->Selected(c);
}

int frmStampaTabella::spaziatura() const { return std::max(0, lstSpazio->currentRow()) + 1; }

bool frmStampaTabella::scegli(GrigliaStampa &griglia, int *colspace, QWidget *parent)
{
    frmStampaTabella dlg(parent);
    dlg.carica(griglia, colspace ? *colspace : 3);
    dlg.exec();
    if (!dlg.risposta)
        return false;
    dlg.leggiScelta(griglia);
    if (colspace)
        *colspace = dlg.spaziatura();
    return true;
}

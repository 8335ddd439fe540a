#include "frmvincitecalc.h"

#include "grigliagiocate.h"

#include <common/frmselnum.h>
#include <common/txteuro.h>
#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <core/formazione.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using namespace CalcoloVincite;

void riempi(QComboBox &c, int fino, int indice)
{
    const QSignalBlocker b(&c);
    c.clear();
    for (int i = 0; i <= fino; ++i)
        c.addItem(QString::number(i));
    c.setCurrentIndex(indice <= fino ? indice : 0);
}

} // namespace

frmVinciteCalc::frmVinciteCalc(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmVinciteCalc"));
    setProperty("Tag", QStringLiteral("calcolovincite"));
    setCaption(Didascalia());
    paginahelp = PaginaAiuto();

    CvCaption1 = new CvCaption(Didascalia(), this);
    const char *etichette[] = {"Selezionare i numeri giocati:", "Quantità numeri sortiti (indovinati):", "Gioco:",
                               "Numeri indovinati per estratto determinato:", "Numeri oro indovinati:",
                               "Ambetti indov.:", "Ambetti in gioco: 0"};
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(etichette[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    cmbGioco = new QComboBox(this);
    cmbGioco->setObjectName(QStringLiteral("cmbGioco"));
    cmbGioco->addItems(VociGioco());
    CmdNumeri = new QPushButton(QStringLiteral("..."), this);
    CmdNumeri->setObjectName(QStringLiteral("CmdNumeri"));
    CmdNumeri->setToolTip(QStringLiteral("Selezionare i numeri giocati"));
    lblnumeri = new QLabel(this);
    lblnumeri->setObjectName(QStringLiteral("lblnumeri"));
    cmbNumIndov = new QComboBox(this);
    cmbNumIndov->setObjectName(QStringLiteral("cmbNumIndov"));
    for (int p = 0; p < 5; ++p) {
        chkdet[std::size_t(p)] = new QCheckBox(QStringLiteral("%1 pos").arg(p + 1), this);
        chkdet[std::size_t(p)]->setObjectName(QStringLiteral("chkdet_%1").arg(p));
    }
    cmbNAmbettiInd = new QComboBox(this);
    cmbNAmbettiInd->setObjectName(QStringLiteral("cmbNAmbettiInd"));
    cmbNOroIndov = new QComboBox(this);
    cmbNOroIndov->setObjectName(QStringLiteral("cmbNOroIndov"));
    cmbNOroIndov->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    Check1 = new QCheckBox(QStringLiteral("Giocata su tutte"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    gridcalc = new FlexGrid(this);
    gridcalc->setObjectName(QStringLiteral("gridcalc"));
    txtEuro2 = new txteuro(gridcalc->viewport());
    txtEuro2->setObjectName(QStringLiteral("txtEuro2"));
    txtEuro2->setVisible(false);
    CmdPrint = new vqButtons_H(QStringLiteral("Stampa"), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->setToolTipText(QStringLiteral("Stampa la tabella"));
    CmdPrint->setPictureId(2400);
    cmdReset = new vqButtons_H(QStringLiteral("Reset Poste"), this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdReset->setToolTipText(QStringLiteral("Azzera le puntate"));
    cmdReset->setPictureId(2407);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setMinimumHeight(50);

    auto *scelte = new QGridLayout;
    scelte->addWidget(Label1[2], 0, 0);
    scelte->addWidget(cmbGioco, 0, 1);
    scelte->addWidget(Check1, 0, 2);
    scelte->addWidget(Label1[0], 1, 0);
    scelte->addWidget(lblnumeri, 1, 1, 1, 2);
    scelte->addWidget(CmdNumeri, 1, 3);
    scelte->addWidget(Label1[1], 2, 0);
    scelte->addWidget(cmbNumIndov, 2, 1);
    scelte->addWidget(Label1[6], 2, 2);
    scelte->addWidget(Label1[3], 3, 0);
    auto *det = new QHBoxLayout;
    for (QCheckBox *c : chkdet)
        det->addWidget(c);
    scelte->addLayout(det, 3, 1, 1, 3);
    scelte->addWidget(Label1[5], 4, 0);
    scelte->addWidget(cmbNAmbettiInd, 4, 1);
    scelte->addWidget(Label1[4], 5, 0);
    scelte->addWidget(cmbNOroIndov, 5, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Label2, 1);
    pulsanti->addWidget(cmdReset);
    pulsanti->addWidget(CmdPrint);
    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(CvCaption1);
    colonna->addLayout(scelte);
    colonna->addWidget(gridcalc, 1);
    colonna->addLayout(pulsanti);

    connect(CmdNumeri, &QPushButton::clicked, this, &frmVinciteCalc::scegliNumeri);
    connect(cmbGioco, &QComboBox::currentIndexChanged, this, &frmVinciteCalc::giocoCambiato);
    connect(cmbNumIndov, &QComboBox::currentIndexChanged, this, [this] {
        riempiAmbetti();
        calcolaVincite();
    });
    connect(cmbNAmbettiInd, &QComboBox::currentIndexChanged, this, &frmVinciteCalc::calcolaVincite);
    connect(cmbNOroIndov, &QComboBox::currentIndexChanged, this, &frmVinciteCalc::calcolaVincite);
    connect(Check1, &QCheckBox::toggled, this, &frmVinciteCalc::calcolaVincite);
    for (QCheckBox *c : chkdet)
        connect(c, &QCheckBox::toggled, this, &frmVinciteCalc::calcolaVincite);
    connect(cmdReset, &vqButtons_H::Click, this, &frmVinciteCalc::azzeraPoste);
    connect(CmdPrint, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*gridcalc, CmdPrint); });
    // Entering a stake cell, by a click or from the keyboard, lays the amount box over it.
    for (auto segnale : {&FlexGrid::Click, &FlexGrid::EnterCell})
        connect(gridcalc, segnale, this, [this] {
            if (!m_inCalcolo)
                modificaPosta(gridcalc->Row(), gridcalc->Col());
        });
    connect(gridcalc, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    connect(txtEuro2, &txteuro::Change, this, &frmVinciteCalc::confermaPosta);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_dati.gioco == DieciLotto ? 2 : 0; });

    m_dati.poste = PosteAzzerate(Lotto);
    giocoCambiato();
    m_caricata = true;
    azzeraPoste();
    setWidth(10500);
    setHeight(7600);
}

bool frmVinciteCalc::impostaNumeri(const QString &testo)
{
    QString t = testo;
    QList<std::int16_t> numeri;
    const bool ok = Principale::LeggiFormazione(t, 10, numeri, 90, false);
    if (ok) {
        m_dati.numeri = numeri.isEmpty() ? QList<std::int16_t>{0} : numeri;
        m_dati.testoNumeri = t;
        Label1[6]->setText(QStringLiteral("Ambetti in gioco: ") + QString::number(AmbettiInGioco(m_dati)));
        lblnumeri->setText(t);
        Label1[0]->setText(QString::number(Giocati(m_dati)) + QStringLiteral(" numeri giocati:"));
    }
    riempiIndovinati();
    calcolaVincite();
    return ok;
}

void frmVinciteCalc::scegliNumeri()
{
    QString t = m_dati.testoNumeri;
    if (Principale::ScegliNumeri(t, false, 0, this))
        impostaNumeri(t);
}

void frmVinciteCalc::riempiIndovinati()
{
    m_dati.gioco = cmbGioco->currentIndex();
    riempi(*cmbNumIndov, MassimoIndovinati(m_dati), 0);
    riempiAmbetti();
}

void frmVinciteCalc::riempiAmbetti()
{
    leggiControlli();
    const bool visibili = AmbettiVisibili(m_dati);
    riempi(*cmbNAmbettiInd, visibili ? MassimoAmbetti(m_dati) : 0, visibili ? cmbNAmbettiInd->currentIndex() : 0);
    cmbNAmbettiInd->setVisible(visibili);
    Label1[5]->setVisible(visibili);
}

void frmVinciteCalc::giocoCambiato()
{
    riempiIndovinati();
    const bool lotto = cmbGioco->currentIndex() == Lotto;
    for (QWidget *w : std::initializer_list<QWidget *>{Label1[6], Check1, Label1[3]})
        w->setVisible(lotto);
    for (QCheckBox *c : chkdet)
        c->setVisible(lotto);
    cmbNOroIndov->setVisible(!lotto);
    Label1[4]->setVisible(!lotto);
    if (m_caricata) {
        azzeraPoste();
        FinestreStatistiche::mostraBarra(lotto ? 0 : 2);
    }
}

void frmVinciteCalc::leggiControlli()
{
    m_dati.gioco = cmbGioco->currentIndex();
    m_dati.indovinati = std::max(0, cmbNumIndov->currentIndex());
    m_dati.ambettiIndovinati = cmbNAmbettiInd->isVisibleTo(this) ? std::max(0, cmbNAmbettiInd->currentIndex()) : 0;
    m_dati.oro = std::max(0, cmbNOroIndov->currentIndex());
    m_dati.tutte = Check1->isChecked();
    for (int p = 1; p <= 5; ++p)
        m_dati.posizioni[std::size_t(p)] = chkdet[std::size_t(p - 1)]->isChecked();
}

void frmVinciteCalc::azzeraPoste()
{
    m_dati.poste = PosteAzzerate(cmbGioco->currentIndex());
    calcolaVincite();
}

bool frmVinciteCalc::modificaPosta(int riga, int colonna)
{
    leggiControlli();
    if (!gridcalc->isVisible() || !CellaInGioco(m_dati, riga, colonna))
        return false;
    m_rigaPosta = riga;
    const QRect r = gridcalc->visualRect(gridcalc->model()->index(riga, colonna));
    txtEuro2->setGeometry(r);
    txtEuro2->setValore(m_dati.poste[std::size_t(riga)].value_or(0));
    txtEuro2->setVisible(true);
    txtEuro2->seleztutto();
    return true;
}

void frmVinciteCalc::confermaPosta()
{
    if (m_inCalcolo || !txtEuro2->isVisible())
        return;
    leggiControlli();
    if (m_rigaPosta > 0 && CellaInGioco(m_dati, m_rigaPosta, kColonnaPosta))
        m_dati.poste[std::size_t(m_rigaPosta)] = txtEuro2->valore();
    m_rigaPosta = -1;
    txtEuro2->setVisible(false);
    calcolaVincite();
}

void frmVinciteCalc::calcolaVincite()
{
    if (!m_caricata)
        return;
    m_inCalcolo = true;
    leggiControlli();
    const Risultato r = Calcola(m_dati);
    Label2->setText(r.avviso);
    gridcalc->setVisible(!r.rifiutato);
    CmdPrint->setVisible(!r.rifiutato);
    cmdReset->setVisible(!r.rifiutato);
    if (!r.rifiutato) {
        GrigliaGiocate::Mostra(*gridcalc, r.griglia, r.larghezze);
        m_dati.poste = PosteDaGriglia(r.griglia);
        gridcalc->setRow(r.rigaTotale);
        gridcalc->setCol(r.colonnaTotale);
    }
    m_inCalcolo = false;
}

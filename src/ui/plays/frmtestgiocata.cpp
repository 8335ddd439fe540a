#include "frmtestgiocata.h"

#include "grigliagiocate.h"

#include <archives/cl_archivio.h>
#include <common/ctlnumsel.h>
#include <common/tipog.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <stats/finestrestatistiche.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmtestgiocata::frmtestgiocata(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmtestgiocata"));
    setCaption(TestGiocata::Didascalia());
    paginahelp = TestGiocata::PaginaAiuto();

    const char *etichette[] = {"Gioco:", "Data inizio gioco:", "Ruote:", "Durata (estrazioni):", "Posizioni attive"};
    for (std::size_t i = 0; i < Label1.size(); ++i)
        Label1[i] = new QLabel(QString::fromUtf8(etichette[i]), this);
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    ctlNumSel1 = new ctlNumSel(this);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(TestGiocata::VociRuote());
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    List1->setMaximumHeight(120);
    cmdSelTuNe[0] = new QPushButton(QStringLiteral("Tutte"), this);
    cmdSelTuNe[1] = new QPushButton(QStringLiteral("Nessuna"), this);
    frameX = new QGroupBox(QStringLiteral("Numeri Extra"), this);
    frameX->setObjectName(QStringLiteral("frameX"));
    cmbExtra1 = new QComboBox(frameX);
    cmbExtra1->setObjectName(QStringLiteral("cmbExtra1"));
    cmbExtra2 = new QComboBox(frameX);
    cmbExtra2->setObjectName(QStringLiteral("cmbExtra2"));
    auto *extra = new QHBoxLayout(frameX);
    extra->addWidget(cmbExtra1);
    extra->addWidget(cmbExtra2);
    DTPicker1 = new QDateTimeEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    CmdEstrPrec = new QPushButton(QStringLiteral("<"), this);
    CmdEstrPrec->setObjectName(QStringLiteral("CmdEstrPrec"));
    CmdEstrSucc = new QPushButton(QStringLiteral(">"), this);
    CmdEstrSucc->setObjectName(QStringLiteral("CmdEstrSucc"));
    for (QPushButton *b : {CmdEstrPrec, CmdEstrSucc})
        b->setFixedWidth(28);
    lbldata = new QLabel(this);
    lbldata->setObjectName(QStringLiteral("lbldata"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (int d = 1; d <= 100; ++d)
        Combo2->addItem(QString::number(d));
    chkneg = new QCheckBox(QStringLiteral("Mostra casi negativi"), this);
    chkneg->setObjectName(QStringLiteral("chkneg"));
    lblavvertenza = new QLabel(this);
    lblavvertenza->setObjectName(QStringLiteral("lblavvertenza"));
    lblavvertenza->setWordWrap(true);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    GrigliaGiocate::Mostra(*grid, TestGiocata::Intestazione(0), {-1, 1300, 2000});

    auto *scelte = new QGridLayout;
    scelte->addWidget(Label1[0], 0, 0);
    scelte->addWidget(tipog1, 0, 1);
    scelte->addWidget(Label1[2], 1, 0);
    scelte->addWidget(Combo1, 1, 1);
    scelte->addWidget(Label1[4], 2, 0);
    scelte->addWidget(List1, 3, 0, 1, 2);
    scelte->addWidget(cmdSelTuNe[0], 4, 0);
    scelte->addWidget(cmdSelTuNe[1], 4, 1);
    scelte->addWidget(frameX, 5, 0, 1, 2);
    auto *data = new QHBoxLayout;
    data->addWidget(Label1[1]);
    data->addWidget(CmdEstrPrec);
    data->addWidget(DTPicker1);
    data->addWidget(CmdEstrSucc);
    data->addWidget(lbldata);
    data->addSpacing(12);
    data->addWidget(Label1[3]);
    data->addWidget(Combo2);
    data->addWidget(chkneg);
    data->addStretch(1);
    auto *sopra = new QHBoxLayout;
    sopra->addWidget(ctlNumSel1);
    sopra->addLayout(scelte);
    sopra->addStretch(1);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->addLayout(sopra);
    colonna->addLayout(data);
    colonna->addWidget(lblavvertenza);
    colonna->addWidget(grid, 1);

    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    connect(ctlNumSel1, &ctlNumSel::selezione, this, &frmtestgiocata::elabora);
    for (QComboBox *c : {Combo1, Combo2, cmbExtra1, cmbExtra2})
        connect(c, &QComboBox::currentIndexChanged, this, &frmtestgiocata::elabora);
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmtestgiocata::elabora);
    connect(chkneg, &QCheckBox::toggled, this, &frmtestgiocata::elabora);
    connect(cmdSelTuNe[0], &QPushButton::clicked, this, [this] { selezionaPosizioni(true); });
    connect(cmdSelTuNe[1], &QPushButton::clicked, this, [this] { selezionaPosizioni(false); });
    connect(DTPicker1, &QDateTimeEdit::dateTimeChanged, this, &frmtestgiocata::dataCambiata);
    connect(CmdEstrPrec, &QPushButton::clicked, this, [this] { sposta(false); });
    connect(CmdEstrSucc, &QPushButton::clicked, this, [this] { sposta(true); });
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
    setWidth(13500);
    setHeight(8500);
}

void frmtestgiocata::impostaGioco(int gioco)
{
    m_pronto = false;
    m_gioco = gioco;
    Combo1->setVisible(gioco == 0);
    Label1[2]->setVisible(gioco == 0);
    m_archivio = Principale::ArchivioGioco(gioco);
    FinestreStatistiche::mostraBarra(gioco);
    if (m_archivio) {
        const cl_archivio &a = *m_archivio;
        frameX->setVisible(a.getNX() > 0);
        for (QComboBox *c : {cmbExtra1, cmbExtra2}) {
            const QSignalBlocker b(c);
            c->clear();
            c->addItems(TestGiocata::VociExtra(a));
            c->setCurrentIndex(0);
        }
        cmbExtra2->setVisible(a.getNX() == 2);
        frameX->setTitle(Principale::NomeExtra(gioco));
        {
            const QSignalBlocker b(DTPicker1);
            DTPicker1->setDisplayFormat(TestGiocata::ConOra(gioco) ? QStringLiteral("dd/MM/yyyy HH:mm")
                                                                   : QStringLiteral("dd/MM/yyyy"));
            if (a.NumeroEstrazioni > 0)
                DTPicker1->setDateTime(Vb::toDateTime(a.getData(a.NumeroEstrazioni)));
        }
        const QSignalBlocker b(List1);
        List1->clear();
        List1->addItems(TestGiocata::VociPosizioni(a));
        for (int i = 0; i < List1->count(); ++i)
            List1->item(i)->setSelected(true);
    }
    ctlNumSel1->setGioco(gioco);
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    if (m_archivio)
        impostaInizio(TestGiocata::EstrazioneVicina(*m_archivio, Vb::fromDateTime(DTPicker1->dateTime())));
    m_pronto = true;
    elabora();
}

void frmtestgiocata::impostaInizio(int estrazione)
{
    if (!m_archivio || estrazione <= 0)
        return;
    const QSignalBlocker b(DTPicker1);
    DTPicker1->setDateTime(Vb::toDateTime(m_archivio->getData(estrazione)));
    lbldata->setText(QStringLiteral("Estrazione ") + QString::number(estrazione));
}

void frmtestgiocata::dataCambiata()
{
    if (m_archivio)
        impostaInizio(TestGiocata::EstrazioneVicina(*m_archivio, Vb::fromDateTime(DTPicker1->dateTime())));
    elabora();
}

void frmtestgiocata::sposta(bool avanti)
{
    if (m_archivio) {
        const double d = Vb::fromDateTime(DTPicker1->dateTime());
        impostaInizio(avanti ? m_archivio->getFirstAfter(d) : m_archivio->getFirstBefore(d));
    }
    elabora();
}

void frmtestgiocata::selezionaPosizioni(bool tutte)
{
    m_pronto = false;
    {
        const QSignalBlocker b(List1);
        for (int i = 0; i < List1->count(); ++i)
            List1->item(i)->setSelected(tutte);
    }
    m_pronto = true;
    elabora();
}

TestGiocata::Giocata frmtestgiocata::giocata() const
{
    TestGiocata::Giocata g;
    const int nn = ctlNumSel1->numeri();
    g.numeri = QList<bool>(nn + 1, false);
    for (int n = 1; n <= nn; ++n)
        g.numeri[n] = ctlNumSel1->getNumero(n);
    g.extra1 = std::max(0, cmbExtra1->currentIndex());
    g.extra2 = cmbExtra2->isVisibleTo(this) ? std::max(0, cmbExtra2->currentIndex()) : 0;
    g.ruota = TestGiocata::RuotaDaIndice(Combo1->currentIndex());
    g.posizioni = QList<bool>(List1->count() + 1, false);
    for (int i = 0; i < List1->count(); ++i)
        g.posizioni[i + 1] = List1->item(i)->isSelected();
    g.inizio = Vb::fromDateTime(DTPicker1->dateTime());
    g.durata = Combo2->currentIndex() + 1;
    g.negativi = chkneg->isChecked();
    return g;
}

void frmtestgiocata::elabora()
{
    if (!m_pronto || !m_archivio)
        return;
    const TestGiocata::Esito e = TestGiocata::Esegui(*m_archivio, giocata());
    GrigliaGiocate::Mostra(*grid, e.griglia, e.larghezze);
    lblavvertenza->setText(e.avviso);
    lblavvertenza->setStyleSheet(e.errore ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

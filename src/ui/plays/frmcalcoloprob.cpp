#include "frmcalcoloprob.h"

#include "grigliagiocate.h"

#include <archives/cl_archivio.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace TabelleProbabilita;

frmCalcoloProb::frmCalcoloProb(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmCalcoloProb"));
    setCaption(Didascalia());
    paginahelp = PaginaAiuto();

    Label1 = new QLabel(QStringLiteral("Tipo di Tabella"), this);
    cmbTipoTabella = new QComboBox(this);
    cmbTipoTabella->setObjectName(QStringLiteral("cmbTipoTabella"));
    cmbTipoTabella->addItems(VociTipo());
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    chkjolly = new QCheckBox(QStringLiteral("Considera jolly"), this);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblsorte = new QLabel(QStringLiteral("Sorte:"), Frame1);
    cmbSorte = new QComboBox(Frame1);
    cmbSorte->setObjectName(QStringLiteral("cmbSorte"));
    Label3 = new QLabel(QStringLiteral("Ruote:"), Frame1);
    cmbRuote = new QComboBox(Frame1);
    cmbRuote->setObjectName(QStringLiteral("cmbRuote"));
    Label4 = new QLabel(QStringLiteral("Cifre decimali:"), Frame1);
    Combo4 = new QComboBox(Frame1);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Check1 = new QCheckBox(QStringLiteral("Valori in %"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    lbldisclaimer = new QLabel(modLanguage::TestoLingua("disclaimerambetto", "dialog"), this);
    lbldisclaimer->setObjectName(QStringLiteral("lbldisclaimer"));
    lbldisclaimer->setWordWrap(true);
    for (std::size_t i = 0; i < lbltitolo.size(); ++i) {
        lbltitolo[i] = new QLabel(this);
        lbltitolo[i]->setObjectName(QStringLiteral("lbltitolo_%1").arg(i));
    }
    QFont f = lbltitolo[0]->font();
    f.setBold(true);
    lbltitolo[0]->setFont(f);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    for (int d = 0; d <= 8; ++d)
        Combo4->addItem(QString::number(d));
    Combo4->setCurrentIndex(2);
    for (int w = 1; w <= 10; ++w)
        cmbRuote->addItem(QString::number(w));
    cmbRuote->setCurrentIndex(0);

    auto *opzioni = new QVBoxLayout(Frame1);
    for (QWidget *w : std::initializer_list<QWidget *>{lblsorte, cmbSorte, Label3, cmbRuote, Label4, Combo4, Check1})
        opzioni->addWidget(w);
    auto *destra = new QVBoxLayout;
    destra->addWidget(tipog1);
    destra->addWidget(chkjolly);
    destra->addWidget(Frame1);
    destra->addStretch(1);
    destra->addWidget(CmdTabella);
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(Label1);
    tipo->addWidget(cmbTipoTabella, 1);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(tipo);
    sinistra->addWidget(lbltitolo[0]);
    sinistra->addWidget(lbltitolo[1]);
    sinistra->addWidget(grid, 1);
    sinistra->addWidget(lbldisclaimer);
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(2, 2, 2, 2);
    riga->addLayout(sinistra, 1);
    riga->addLayout(destra);

    GrigliaGiocate::CollegaMenuTabella(*grid, CmdTabella);
    connect(cmbTipoTabella, &QComboBox::currentIndexChanged, this, &frmCalcoloProb::tipoCambiato);
    for (QComboBox *c : {cmbSorte, cmbRuote, Combo4})
        connect(c, &QComboBox::currentIndexChanged, this, &frmCalcoloProb::opzioneCambiata);
    for (QCheckBox *c : {Check1, chkjolly})
        connect(c, &QCheckBox::toggled, this, &frmCalcoloProb::opzioneCambiata);
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });

    m_aggiornando = true;
    tipoCambiato();
    setWidth(11600);
    setHeight(6000);
}

void frmCalcoloProb::impostaGioco(int gioco)
{
    m_aggiornando = true;
    m_gioco = gioco;
    const bool lotto = gioco == Giocate::kLotto;
    cmbRuote->setVisible(lotto);
    Label3->setVisible(lotto);
    if (const cl_archivio *a = Principale::ArchivioGioco(gioco))
        m_dati = Giocate::GiocoDa(*a);
    else
        m_dati.gioco = gioco;
    {
        const QSignalBlocker b(chkjolly);
        chkjolly->setVisible(m_dati.jolly > 0);
        chkjolly->setChecked(false);
    }
    FinestreStatistiche::mostraBarra(gioco);
    {
        const QSignalBlocker b(cmbSorte);
        const Principale::VociLista v = Principale::VociSorti(gioco, m_dati.sorteMassima);
        cmbSorte->clear();
        cmbSorte->addItems(v.voci);
        cmbSorte->setCurrentIndex(v.selezionata);
        if (lotto)
            cmbSorte->addItems({Principale::NomeSorte(6).value_or(QString()), Principale::NomeSorte(7).value_or(QString())});
    }
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    m_aggiornando = false;
    if (!m_inCaricamento)
        elabora();
}

void frmCalcoloProb::tipoCambiato()
{
    m_aggiornando = true;
    const int tipo = cmbTipoTabella->currentIndex();
    const bool lotto = m_gioco == Giocate::kLotto;
    if (tipo == Probabilita) {
        Frame1->setVisible(true);
        Check1->setVisible(true);
        cmbSorte->setVisible(true);
        lblsorte->setVisible(true);
    } else if (tipo == Combinazioni || tipo == IndiceEquita) {
        Frame1->setVisible(false);
        cmbSorte->setVisible(true);
        lblsorte->setVisible(true);
    } else {
        Frame1->setVisible(true);
        Check1->setVisible(false);
        cmbRuote->setVisible(lotto);
        Label3->setVisible(lotto);
        cmbSorte->setVisible(false);
        lblsorte->setVisible(false);
    }
    m_aggiornando = false;
    if (!m_inCaricamento)
        elabora();
}

void frmCalcoloProb::opzioneCambiata()
{
    if (!m_aggiornando)
        elabora();
}

Opzioni frmCalcoloProb::opzioni() const
{
    Opzioni o;
    o.gioco = m_dati;
    o.testoSorte = cmbSorte->currentText();
    o.sorte = m_gioco == Giocate::kLotto ? cmbSorte->currentIndex() + 1 : cmbSorte->currentText().toInt();
    o.ruote = cmbRuote->currentIndex() + 1;
    o.decimali = std::max(0, Combo4->currentIndex());
    o.percento = Check1->isChecked();
    o.jolly = chkjolly->isVisibleTo(this) && chkjolly->isChecked();
    const int tipo = cmbTipoTabella->currentIndex();
    if (tipo == MTMR || tipo == MTRS)
        if (const cl_archivio *a = Principale::ArchivioGioco(m_gioco))
            o.attive = a->estrAttive();
    return o;
}

void frmCalcoloProb::elabora()
{
    if (m_inCaricamento) {
        // The first table, once the window has its game.
        m_inCaricamento = false;
    }
    grid->setVisible(false);
    lbldisclaimer->setVisible(false);
    const auto tipo = Tipo(cmbTipoTabella->currentIndex());
    Progress &p = Notifiche::progresso();
    if (tipo == Probabilita)
        p.msgShow(QString());
    const Tabella t = Costruisci(tipo, opzioni());
    if (tipo == Probabilita)
        p.msgHide();
    if (!t.costruita) {
        Avvisi::mostra(t.titoloMessaggio, t.messaggio, Avvisi::Icona::Informazione, paginahelp);
    } else {
        GrigliaGiocate::Mostra(*grid, t.griglia, t.larghezze);
        lbltitolo[0]->setText(t.titolo);
        lbltitolo[1]->setText(t.sottotitolo);
        lbldisclaimer->setVisible(t.notaAmbetto);
        CmdTabella->setEnabled(true);
    }
    grid->setVisible(true);
}

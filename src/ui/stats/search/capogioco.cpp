#include "capogioco.h"

#include "../finestrestatistiche.h"
#include "../mostragriglia.h"

#include <archives/cl_archivio.h>
#include <common/frmselnum.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/serviziui.h>
#include <stats/search/numerispia.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

template <typename T>
T *chiamatoSpia(T *w, const QString &nome)
{
    w->setObjectName(nome);
    return w;
}

QString indiceSpia(const char *base, int i)
{
    return QString::fromLatin1(base) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

void numeriSpia(QComboBox *c, int quanti, int primo, int scelto)
{
    c->clear();
    for (int i = 0; i < quanti; ++i)
        c->addItem(QString::number(primo + i));
    c->setCurrentIndex(scelto);
}

} // namespace

QString capogioco::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/numeri-spia-172");
}

capogioco::capogioco(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("capogioco"));
    setCaption(QStringLiteral("Numeri Spia"));
    paginahelp = paginaAiuto();
    SSTab1 = chiamatoSpia(new QTabWidget(this), QStringLiteral("SSTab1"));
    SSTab1->addTab(paginaParametri(), QStringLiteral("Parametri"));
    auto *risultati = new QWidget;
    auto *rv = new QVBoxLayout(risultati);
    sommario = chiamatoSpia(new QPlainTextEdit, indiceSpia("Text1", 2));
    sommario->setMaximumHeight(110);
    simpa = chiamatoSpia(new FlexGrid, QStringLiteral("simpa"));
    rv->addWidget(sommario);
    rv->addWidget(simpa, 1);
    SSTab1->addTab(risultati, QStringLiteral("Risultati"));
    dettcicli = chiamatoSpia(new FlexGrid, QStringLiteral("dettcicli"));
    SSTab1->addTab(dettcicli, QStringLiteral("Dettaglio Cicli"));
    SSTab1->setTabVisible(2, false);
    connect(simpa, &FlexGrid::MouseDown, this, [this](int bottone, int, double, double y) {
        if (bottone != 1) {
            if (ServiziUi::menuTabellaAbilitato())
                ServiziUi::mostraMenuTabella(simpa->mapToGlobal(simpa->rect().center()));
            return;
        }
        if (y < simpa->RowHeight(0))
            ordina(simpa->MouseCol());
    });
    connect(dettcicli, &FlexGrid::MouseDown, this, [this](int bottone, int, double, double) {
        if (bottone != 1 && ServiziUi::menuTabellaAbilitato())
            ServiziUi::mostraMenuTabella(dettcicli->mapToGlobal(dettcicli->rect().center()));
    });
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(SSTab1);
    setWidth(11800);
    setHeight(8400);
    // Tall enough for the grid of the verification wheels above its buttons.
    apriAlContenuto();
    setGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

QWidget *capogioco::paginaParametri()
{
    auto *p = new QWidget;
    auto *g = new QGridLayout(p);
    Combo7 = chiamatoSpia(new QComboBox, QStringLiteral("Combo7"));
    Combo7->addItems({QStringLiteral("Formazione Spia"), QStringLiteral("Estrazioni Spia")});
    tipog1 = chiamatoSpia(new tipog, QStringLiteral("tipog1"));
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            setGioco(tipog1->gioco());
    });
    CmdElabora = chiamatoSpia(new QPushButton(QStringLiteral("Elabora")), QStringLiteral("CmdElabora"));
    CmdElabora->setToolTip(QStringLiteral("Avvia l'elaborazione"));
    CmdElabora->setMinimumWidth(140);
    connect(CmdElabora, &QPushButton::clicked, this, &capogioco::Elabora);
    g->addWidget(new QLabel(QStringLiteral("Tipo di ricerca:")), 0, 0);
    g->addWidget(Combo7, 0, 1);
    g->addWidget(tipog1, 0, 2);
    g->addWidget(CmdElabora, 0, 3, Qt::AlignRight);
    Frame2 = frameFormazione();
    Frame1 = frameEstrazioni();
    g->addWidget(Frame2, 1, 0, 1, 4);
    g->addWidget(Frame1, 2, 0, 1, 4);
    g->setRowStretch(3, 1);
    g->setColumnStretch(2, 1);
    connect(Combo7, &QComboBox::currentIndexChanged, this, &capogioco::mostraFrame);
    mostraFrame();
    return p;
}

QGroupBox *capogioco::frameFormazione()
{
    auto *fra = chiamatoSpia(new QGroupBox(QStringLiteral("Formazione Spia")), QStringLiteral("Frame2"));
    auto *g = new QGridLayout(fra);
    Combo1 = chiamatoSpia(new QComboBox, QStringLiteral("Combo1"));
    Combo4 = chiamatoSpia(new QComboBox, QStringLiteral("Combo4"));
    Combo5 = chiamatoSpia(new QComboBox, QStringLiteral("Combo5"));
    numeriSpia(Combo4, 72, 1, 0);
    numeriSpia(Combo5, 73, -36, 37);
    const auto *soloCifre = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), fra);
    for (int k = 0; k < 2; ++k) {
        Text1[std::size_t(k)] = chiamatoSpia(new QLineEdit(QStringLiteral("0")), indiceSpia("Text1", k));
        Text1[std::size_t(k)]->setValidator(soloCifre);
        Text1[std::size_t(k)]->setMaximumWidth(90);
        QLineEdit *t = Text1[std::size_t(k)];
        connect(t, &QLineEdit::editingFinished, t, [t] {
            if (t->text().isEmpty())
                t->setText(QStringLiteral("0"));
        });
    }
    txtform = chiamatoSpia(new QLineEdit, QStringLiteral("txtform"));
    Command1 = chiamatoSpia(new QPushButton(QStringLiteral("<")), QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Selettore formazioni"));
    Command1->setMaximumWidth(30);
    connect(Command1, &QPushButton::clicked, this, [this] {
        QString t = txtform->text();
        if (Principale::ScegliNumeri(t, false, m_gioco, this))
            txtform->setText(t);
    });
    Combo6 = chiamatoSpia(new QComboBox, QStringLiteral("Combo6"));
    Combo6->addItems({modLanguage::TestoLingua("numeri", "stat", "Numeri"), modLanguage::TestoLingua("coppieperambo", "stat", "Coppie per ambo"),
                      modLanguage::TestoLingua("terzineperambo", "stat", "Terzine per ambo")});
    chkSalto = chiamatoSpia(new QCheckBox(QStringLiteral("Salta estrazione di rilevamento")), QStringLiteral("chkSalto"));
    Check2 = chiamatoSpia(new QCheckBox(QStringLiteral("Usa tutte le estrazioni disponibili per la verifica")),
                          QStringLiteral("Check2"));
    Check2->setChecked(true);
    Check1 = chiamatoSpia(new QCheckBox(QStringLiteral("Interrompi ciclo su rip. evento generatore")),
                          QStringLiteral("Check1"));
    g->addWidget(new QLabel(QStringLiteral("Formazione-Spia:")), 0, 0);
    auto *f = new QHBoxLayout;
    f->addWidget(txtform, 1);
    f->addWidget(Command1);
    g->addLayout(f, 0, 1, 1, 3);
    const std::pair<const char *, QWidget *> campi[] = {{"Evento spia:", Combo1}, {"Durata ciclo:", Combo4},
                                                        {"Offset:", Combo5},      {"Rit. min.:", Text1[0]},
                                                        {"Rit. max.:", Text1[1]}, {"Rapporto:", Combo6}};
    for (int i = 0; i < 6; ++i) {
        g->addWidget(new QLabel(QString::fromLatin1(campi[i].first)), 1 + i / 2, (i % 2) * 2);
        g->addWidget(campi[i].second, 1 + i / 2, (i % 2) * 2 + 1);
    }
    g->addWidget(chkSalto, 4, 0, 1, 2);
    g->addWidget(Check2, 5, 0, 1, 2);
    g->addWidget(Check1, 6, 0, 1, 2);
    Option1[0] = chiamatoSpia(new QRadioButton(QStringLiteral("Ruote")), indiceSpia("Option1", 0));
    Option1[1] = chiamatoSpia(new QRadioButton(QStringLiteral("Posizioni")), indiceSpia("Option1", 1));
    Option1[0]->setChecked(true);
    g->addWidget(Option1[0], 4, 2);
    g->addWidget(Option1[1], 4, 3);
    fraruote = frameRuote();
    fraposizioni = framePosizioni();
    g->addWidget(fraruote, 7, 0, 1, 4);
    g->addWidget(fraposizioni, 7, 0, 1, 4);
    fraposizioni->hide();
    connect(Option1[0], &QRadioButton::toggled, this, [this](bool ruote) {
        fraruote->setVisible(ruote);
        fraposizioni->setVisible(!ruote);
    });
    g->setColumnStretch(3, 1);
    return fra;
}

QGroupBox *capogioco::frameRuote()
{
    auto *fra = chiamatoSpia(new QGroupBox, QStringLiteral("fraruote"));
    auto *g = new QGridLayout(fra);
    List2 = chiamatoSpia(new QListWidget, QStringLiteral("List2"));
    List2->setSelectionMode(QAbstractItemView::MultiSelection);
    List1 = chiamatoSpia(new QTableWidget(11, 11), QStringLiteral("List1"));
    for (int i = 1; i <= 11; ++i) {
        List2->addItem(Principale::NomeRuota(i));
        List2->item(i - 1)->setSelected(true);
        List1->setHorizontalHeaderItem(i - 1, new QTableWidgetItem(Principale::SiglaRuota(i)));
        List1->setVerticalHeaderItem(i - 1, new QTableWidgetItem(Principale::SiglaRuota(i)));
        for (int j = 1; j <= 11; ++j) {
            auto *it = new QTableWidgetItem;
            it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            it->setCheckState(i == j ? Qt::Checked : Qt::Unchecked);
            it->setToolTip(Principale::NomeRuota(i) + QStringLiteral(" verificata su ") + Principale::NomeRuota(j));
            List1->setItem(i - 1, j - 1, it);
        }
    }
    List1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    List1->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    List1->setMinimumHeight(260);
    const char *nomi[] = {"Nessuna", "= Ruota Ril.", "Nessuna", "Tutte", "Tutte"};
    for (int k = 0; k < 5; ++k) {
        CmdSel[std::size_t(k)] = chiamatoSpia(new QPushButton(QString::fromUtf8(nomi[k])), indiceSpia("CmdSel", k));
        connect(CmdSel[std::size_t(k)], &QPushButton::clicked, this, [this, k] { seleziona(k); });
    }
    g->addWidget(new QLabel(QStringLiteral("Ruote di rilevamento")), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Ruote di Verifica (righe: ruota di rilevamento)")), 0, 2, 1, 3);
    g->addWidget(List2, 1, 0, 1, 2);
    g->addWidget(List1, 1, 2, 1, 3);
    g->addWidget(CmdSel[2], 2, 0);
    g->addWidget(CmdSel[3], 2, 1);
    g->addWidget(CmdSel[0], 2, 2);
    g->addWidget(CmdSel[1], 2, 3);
    g->addWidget(CmdSel[4], 2, 4);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 1);
    return fra;
}

QGroupBox *capogioco::framePosizioni()
{
    auto *fra = chiamatoSpia(new QGroupBox(QStringLiteral("Posizioni")), QStringLiteral("fraposizioni"));
    auto *g = new QGridLayout(fra);
    auto *ril = new QLabel(QStringLiteral("Rilevamento"));
    ril->setToolTip(QStringLiteral("Posizioni di rilevamento"));
    auto *ver = new QLabel(QStringLiteral("Verifica"));
    ver->setToolTip(QStringLiteral("Posizioni di verifica"));
    g->addWidget(ril, 0, 0);
    g->addWidget(ver, 1, 0);
    for (int i = 0; i < 20; ++i) {
        Check3[std::size_t(i)] = chiamatoSpia(new QCheckBox(QString::number(i + 1)), indiceSpia("Check3", i));
        Check4[std::size_t(i)] = chiamatoSpia(new QCheckBox(QString::number(i + 1)), indiceSpia("Check4", i));
        Check3[std::size_t(i)]->setChecked(true);
        Check4[std::size_t(i)]->setChecked(true);
        g->addWidget(Check3[std::size_t(i)], 0, i + 1);
        g->addWidget(Check4[std::size_t(i)], 1, i + 1);
    }
    g->setColumnStretch(21, 1);
    g->setRowStretch(2, 1);
    return fra;
}

QGroupBox *capogioco::frameEstrazioni()
{
    auto *fra = chiamatoSpia(new QGroupBox(QStringLiteral("Estrazioni Spia")), QStringLiteral("Frame1"));
    auto *g = new QGridLayout(fra);
    Combo3 = chiamatoSpia(new QComboBox, QStringLiteral("Combo3"));
    numeriSpia(Combo3, 30, 1, 0);
    Combo2 = chiamatoSpia(new QComboBox, QStringLiteral("Combo2"));
    for (int w = 1; w <= 11; ++w)
        Combo2->addItem(Principale::NomeRuota(w));
    etichettaRuota = new QLabel(QStringLiteral("Ruota:"));
    g->addWidget(new QLabel(QStringLiteral("Numero estrazioni precedenti:")), 0, 0);
    g->addWidget(Combo3, 0, 1);
    g->addWidget(etichettaRuota, 1, 0);
    g->addWidget(Combo2, 1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(2, 1);
    return fra;
}

void capogioco::mostraFrame()
{
    Frame2->setVisible(Combo7->currentIndex() == 0);
    Frame1->setVisible(Combo7->currentIndex() == 1);
}

void capogioco::setGioco(int gioco)
{
    cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (!a)
        return;
    m_gioco = gioco;
    FinestreStatistiche::mostraBarra(gioco);
    if (tipog1->gioco() != gioco)
        tipog1->setGioco(gioco);
    const int ne = gioco == 0 ? 5 : a->getNE();
    const auto sorti = Principale::VociSorti(gioco, a->getSORTEVINCMAX());
    Combo1->clear();
    Combo1->addItems(sorti.voci);
    Combo1->setCurrentIndex(std::max(sorti.selezionata, 0));
    const bool lotto = gioco == 0;
    for (QPushButton *b : CmdSel)
        b->setEnabled(lotto);
    List1->setEnabled(lotto);
    List2->setEnabled(lotto);
    Combo2->setEnabled(lotto);
    Combo2->setVisible(lotto);
    etichettaRuota->setVisible(lotto);
    for (int i = 0; i < 20; ++i) {
        Check3[std::size_t(i)]->setVisible(i < ne);
        Check4[std::size_t(i)]->setVisible(i < ne);
    }
    Text1[1]->setText(QString::number(a->finric - a->iniric + 1));
}

void capogioco::seleziona(int k)
{
    if (k == 2 || k == 3) {
        for (int i = 0; i < List2->count(); ++i)
            List2->item(i)->setSelected(k == 3);
        return;
    }
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j)
            List1->item(i, j)->setCheckState((k == 4 || (k == 1 && i == j)) ? Qt::Checked : Qt::Unchecked);
}

void capogioco::Elabora()
{
    cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    if (!a)
        return;
    try {
        if (Combo7->currentIndex() == 0) {
            if (!ricercaFormazioneSpia())
                return;
            Principale::FrecciaOrdinamento(*simpa, 0, 1, false);
            SSTab1->setTabVisible(2, true);
        } else if (Combo7->currentIndex() == 1) {
            if (!a->ErroreNumeriSel(1))
                ricercaEstrazioniSpia();
        } else {
            return;
        }
    } catch (const std::exception &e) {
        // An error ends the search with a message, never the program.
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"), QStringLiteral("Errore:\r\n") + QString::fromLocal8Bit(e.what()),
                       Avvisi::Icona::Errore, paginaAiuto());
        return;
    }
    SSTab1->setCurrentIndex(1);
}

bool capogioco::ricercaFormazioneSpia()
{
    const cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    RicercaArchivio::ParametriSpia p;
    p.formazione = txtform->text();
    p.sorte = m_gioco == 0 ? Combo1->currentIndex() + 1 : Combo1->currentText().toInt();
    p.durata = Combo4->currentIndex() + 1;
    p.offset = Combo5->currentIndex() - 36;
    p.ritardoMinimo = Text1[0]->text();
    p.ritardoMassimo = Text1[1]->text();
    p.tipo = Combo6->currentIndex() + 1;
    p.saltaRilevamento = chkSalto->isChecked();
    p.tutteVerifica = Check2->isChecked();
    p.interrompi = Check1->isChecked();
    for (int pos = 1; pos <= RicercaArchivio::kPosizioniSpia; ++pos) {
        p.rilevamento[std::size_t(pos)] = Check3[std::size_t(pos - 1)]->isChecked();
        p.verifica[std::size_t(pos)] = Check4[std::size_t(pos - 1)]->isChecked();
    }
    for (int i = 1; i <= 11; ++i) {
        p.ruote[std::size_t(i)][0] = List2->item(i - 1)->isSelected();
        for (int j = 1; j <= 11; ++j)
            p.ruote[std::size_t(i)][std::size_t(j)] = List1->item(i - 1, j - 1)->checkState() == Qt::Checked;
    }
    RicercaArchivio::RisultatoSpia r;
    const RicercaArchivio::Verifica v = RicercaArchivio::CercaSpia(*a, p, r, Notifiche::progresso());
    if (!v.ok) {
        if (!v.messaggio.isEmpty())
            Avvisi::mostra(v.titolo, v.messaggio, Avvisi::Icona::Informazione, paginaAiuto());
        return false;
    }
    // The grids are replaced whole, also after a stopped scan: its partial counts under
    // their own header, never the rows of an earlier run.
    MostraGriglia(*simpa, RicercaArchivio::GrigliaSpia(*a, r));
    MostraGriglia(*dettcicli, RicercaArchivio::GrigliaCicliSpia(*a, r));
    sommario->setPlainText(RicercaArchivio::SommarioSpia(*a, r));
    m_risultatiFormazione = true;
    return true;
}

void capogioco::ricercaEstrazioniSpia()
{
    const cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    RicercaArchivio::RisultatoEstrazioniSpia r;
    RicercaArchivio::CercaEstrazioniSpia(*a, Combo3->currentIndex() + 1, Combo2->currentIndex() + 1, r, Notifiche::progresso());
    const GrigliaRisultato g = RicercaArchivio::GrigliaEstrazioniSpia(*a, r);
    MostraGriglia(*simpa, g);
    sommario->setPlainText(RicercaArchivio::RapportoEstrazioniSpia(*a, r));
    Principale::FrecciaOrdinamento(*simpa, 0, r.posizioni + 1, false);
    SSTab1->setTabVisible(2, false);
    m_risultatiFormazione = false;
}

void capogioco::ordina(int colonna)
{
    if (colonna < 0 || simpa->Rows() <= 1)
        return;
    m_ordineDiscendente = !m_ordineDiscendente;
    if (m_risultatiFormazione && colonna == 7)
        Principale::OrdinaGrigliaPerData(*simpa, 7, 1, simpa->Rows() - 1, !m_ordineDiscendente);
    else
        simpa->sortDataRows(colonna, m_ordineDiscendente ? GridSnapshot::Ordine::GenericoDecrescente
                                                          : GridSnapshot::Ordine::GenericoCrescente);
    simpa->setCol(colonna);
    Principale::FrecciaOrdinamento(*simpa, 0, colonna, !m_ordineDiscendente);
}

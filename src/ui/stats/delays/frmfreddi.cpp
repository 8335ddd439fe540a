#include "frmfreddi.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/tipog.h>
#include <core/griglie.h>
#include <core/avvisi.h>
#include <core/interruzione.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/flexgrid.h>
#include <stats/delays/numerifreddi.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kPaginaFreddi = QStringLiteral("guida-in-linea-cerulvane/statistiche/numeri-freddi-ambi-freddi-186");

} // namespace

frmFreddi::frmFreddi(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmFreddi"));
    setCaption(QStringLiteral("Numeri Freddi (Estratti, Ambi)"));
    setProperty("Tag", QStringLiteral("nf"));
    paginahelp = kPaginaFreddi;

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    azioneTabella = Toolbar1->addAction(QStringLiteral("Tabella"));
    azioneTabella->setObjectName(QStringLiteral("tabella"));
    azioneTabella->setEnabled(false);
    azioneElabora = Toolbar1->addAction(QStringLiteral("Elabora"));
    azioneElabora->setObjectName(QStringLiteral("elabora"));
    Principale::ImpostaToolbar(*Toolbar1);

    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    chkritatt = new QCheckBox(QStringLiteral("Ritardo attuale"), this);
    chkritatt->setObjectName(QStringLiteral("chkritatt"));
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), this);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    chkjolly->setToolTip(StringTable::testo(9123, "Attiva Jolly nei calcoli dove applicabile"));
    cmbTipo = new QComboBox(this);
    cmbTipo->setObjectName(QStringLiteral("cmbTipo"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Ritardo Minimo"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(QStringLiteral("Ruote"));
    Combo2->addItems({QStringLiteral("Ruote Separate"), StringTable::testo(1633, "Ruote Unite")});

    grid = new FlexGrid;
    grid->setObjectName(QStringLiteral("grid"));
    Principale::ImpostaGriglia(*grid, true, 901, 6, 1, 0);
    Principale::LarghezzeColonne(*grid, {1000, 1000, 1000, 4000, 1200, 1000});
    Principale::RiempiRigaGriglia(*grid, 0, 0, {QStringLiteral("N.ro"), QStringLiteral("Ruota"), QStringLiteral("N.Cicli"),
                                                QStringLiteral("Ultimi ritardi"), QStringLiteral("Rc med Freddi"),
                                                modLanguage::TestoLingua("esitoU1", "singlewords", "Esito")});
    grid->setRows(1);

    StatusBar1 = StrumentiTabelle::BarraStato(this);
    for (int i = 1; i <= 3; ++i) {
        pannelli[std::size_t(i)] = new QLabel(this);
        pannelli[std::size_t(i)]->setObjectName(QStringLiteral("Panel%1").arg(i));
        pannelli[std::size_t(i)]->setMinimumWidth(i == 3 ? 200 : 120);
        StatusBar1->addWidget(pannelli[std::size_t(i)], i == 3 ? 2 : 1);
    }

    auto *riga = new QHBoxLayout;
    riga->addWidget(tipog1);
    riga->addWidget(chkritatt);
    riga->addWidget(chkjolly);
    riga->addWidget(cmbTipo);
    riga->addWidget(new QLabel(QStringLiteral("Rit min:"), this));
    riga->addWidget(Combo1);
    riga->addWidget(Combo2);
    riga->addStretch(1);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(2, 2, 2, 0);
    colonna->addWidget(Toolbar1);
    colonna->addLayout(riga);
    colonna->addWidget(grid, 1);
    colonna->addWidget(StatusBar1);

    cmbTipo->addItems({QStringLiteral("Estratti"), QStringLiteral("Coppie per ambata"),
                       modLanguage::TestoLingua("coppieperambo", "stat", "Coppie per ambo")});
    connect(cmbTipo, &QComboBox::currentIndexChanged, this, &frmFreddi::cambiaTipo);
    cambiaTipo();
    connect(azioneElabora, &QAction::triggered, this, [this] { azioneTabella->setEnabled(elabora()); });
    connect(azioneTabella, &QAction::triggered, this, [this] {
        StrumentiTabelle::MenuTabellaSotto(*grid, Toolbar1->widgetForAction(azioneTabella));
    });
    connect(grid, &FlexGrid::MouseDown, this, &frmFreddi::gridMouseDown);
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    setWidth(10110);
    setHeight(6165);
    impostaGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

frmFreddi::~frmFreddi() = default;

void frmFreddi::impostaGioco(int gioco)
{
    m_gioco = gioco;
    m_archivio = Principale::ArchivioGioco(gioco);
    FinestreStatistiche::mostraBarra(gioco);
    Combo2->setEnabled(gioco == 0);
    chkjolly->setEnabled(m_archivio && m_archivio->getNB() > 0);
    const QSignalBlocker b(tipog1);
    tipog1->setGioco(gioco);
}

void frmFreddi::cambiaTipo()
{
    const auto t = NumeriFreddi::Tipo(std::max(0, cmbTipo->currentIndex()));
    Combo2->setEnabled(m_gioco == 0);
    Combo1->clear();
    QStringList voci;
    for (int i = 1; i <= NumeriFreddi::MinimoMassimo(t); ++i)
        voci << QString::number(i);
    Combo1->addItems(voci);
    Combo1->setCurrentIndex(NumeriFreddi::MinimoIniziale(t) - 1);
    setProperty("Tag", t == NumeriFreddi::Tipo::Estratti ? QStringLiteral("nf") : QStringLiteral("ambifreddi"));
    Principale::PreparaForm(*this, false);
}

void frmFreddi::pannelliCorsa()
{
    const cl_archivio &a = *m_archivio;
    const bool separate = m_gioco == 0 && Combo2->currentIndex() == 0;
    pannelli[1]->setText(separate ? QStringLiteral("Ruote Separate")
                         : m_gioco == 0 ? StringTable::testo(1633, "Ruote Unite")
                                        : Principale::NomeGioco(m_gioco));
    pannelli[2]->setText(QStringLiteral("Ritardo minimo: ") + Combo1->currentText());
    pannelli[3]->setText(StringTable::testo(1632, "Estrazione finale") + QStringLiteral(": ") + QString::number(a.finric)
                         + QStringLiteral(" [") + a.StrData(a.finric) + QStringLiteral("]"));
}

bool frmFreddi::elabora()
{
    if (!m_archivio)
        return false;
    cl_archivio &a = *m_archivio;
    const auto tipo = NumeriFreddi::Tipo(cmbTipo->currentIndex());
    Progress &p = Notifiche::progresso();
    ProgressRun corsa(p, QString());
    if (tipo != NumeriFreddi::Tipo::Estratti && a.ContaNumeriSel() < 2) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                       StringTable::testo(7157, "Per fare uso di questa funzione occorre selezionare almeno 2 numeri "
                                          "dalla finestra 'Parametri di Ricerca'."),
                       Avvisi::Icona::Informazione, kPaginaFreddi);
        return false;
    }
    if (tipo == NumeriFreddi::Tipo::Estratti && (a.ErroreNumeriSel(1) || (m_gioco == 0 && a.ErroreRuoteSel())))
        return false;
    grid->setVisible(false);
    grid->setRows(1);
    NumeriFreddi::Opzioni o;
    o.tipo = tipo;
    o.minimo = Combo1->currentIndex() + 1;
    o.attuale = chkritatt->isChecked();
    o.jolly = chkjolly->isEnabled() && chkjolly->isChecked();
    o.separate = m_gioco == 0 && Combo2->currentIndex() == 0;
    pannelliCorsa();
    const NumeriFreddi::Risultato r = NumeriFreddi::Calcola(a, o, p);
    if (r.interrotto) {
        grid->setTag(QString());
        pannelli[1]->clear();
        pannelli[2]->clear();
        pannelli[3]->setText(Principale::ElaborazioneInterrotta());
        grid->setVisible(true);
        return false;
    }
    grid->setRows(int(r.freddi.size()) + 1);
    for (std::size_t i = 0; i < r.freddi.size(); ++i) {
        const NumeriFreddi::Riga t = NumeriFreddi::TestiRiga(r.freddi[i], a, o.separate);
        Principale::RiempiRigaGriglia(*grid, int(i) + 1, 0, QStringList(t.begin(), t.end()));
    }
    grid->setTextMatrix(0, 0, tipo == NumeriFreddi::Tipo::Estratti ? QStringLiteral("N.ro") : QStringLiteral("Coppia"));
    if (grid->Rows() > 1) {
        grid->sortDataRows(2, GridSnapshot::Ordine::NumericoDecrescente);
        StrumentiTabelle::MostraInizio(*grid);
        Principale::ColoraColonna(*grid, 0, 0x00FAFAEB, 1); // RGB(235, 250, 250)
        Principale::ColoraColonna(*grid, 1, 0x00FAEBFA, 1); // RGB(250, 235, 250)
        Principale::ColoraColonna(*grid, 2, 0x00DEEBFF, 1); // RGB(255, 235, 222)
    }
    grid->setVisible(true);
    QString tag = QStringLiteral("Numeri Freddi\r\n") + cmbTipo->currentText() + QStringLiteral("\r\n");
    for (int i = 1; i <= 3; ++i)
        tag += pannelli[std::size_t(i)]->text() + QStringLiteral("\r\n");
    grid->setTag(tag);
    return true;
}

void frmFreddi::gridMouseDown(int button, int, double, double)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button != 1)
        return;
    const int c = grid->MouseCol();
    if (grid->MouseRow() == 0 && c >= 0) {
        m_discendente = !m_discendente;
        FinestreStatistiche::OrdinaIntestazione(*grid, c, m_discendente);
        return;
    }
    const int r = grid->MouseRow();
    if (c == 0 && r >= 1 && r < grid->Rows() && !grid->TextMatrix(r, 0).isEmpty())
        FinestreStatistiche::trascina(grid, grid->TextMatrix(r, 0) + QLatin1Char('\t') + grid->TextMatrix(r, 1));
}

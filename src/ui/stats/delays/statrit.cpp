#include "statrit.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/tipog.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kPaginaStatRit = QStringLiteral("guida-in-linea-cerulvane/statistiche/statistiche-ritardi-183");

} // namespace

statrit::statrit(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("statrit"));
    setCaption(QStringLiteral("Statistiche Ritardi"));
    paginahelp = kPaginaStatRit;

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    cmbSorte = new QComboBox(frame1);
    cmbSorte->setObjectName(QStringLiteral("cmbSorte"));
    cmbSorte->addItems({QStringLiteral("Ambata"), QStringLiteral("Ambo"), QStringLiteral("Terno")});
    Check1 = new QCheckBox(QStringLiteral("Elimina ritardi mai presenti"), frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    chkjolly = new QCheckBox(QStringLiteral("Considera Jolly"), frame1);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    tipog1 = new tipog(frame1);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    CmdElabora = new QPushButton(QStringLiteral("Elabora"), frame1);
    CmdElabora->setObjectName(QStringLiteral("CmdElabora"));
    CmdGrafico = new QPushButton(modLanguage::TestoLingua("grafico", "operazioni", "Grafico"), frame1);
    CmdGrafico->setObjectName(QStringLiteral("CmdGrafico"));
    CmdGrafico->setEnabled(false);
    auto *opzioni = new QVBoxLayout(frame1);
    auto *sorte = new QHBoxLayout;
    sorte->addWidget(new QLabel(QStringLiteral("Sorte:"), frame1));
    sorte->addWidget(cmbSorte, 1);
    opzioni->addLayout(sorte);
    for (QWidget *w : std::initializer_list<QWidget *>{Check1, chkjolly, tipog1, CmdElabora, CmdGrafico})
        opzioni->addWidget(w);
    opzioni->addStretch(1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    grid = new FlexGrid;
    grid->setObjectName(QStringLiteral("grid"));
    lblruota = new QLabel;
    lblruota->setObjectName(QStringLiteral("lblruota"));
    auto *tabella = new QWidget;
    auto *colTabella = new QVBoxLayout(tabella);
    colTabella->addWidget(lblruota);
    colTabella->addWidget(grid, 1);
    SSTab1->addTab(tabella, QStringLiteral("Risultati"));
    auto *fasce = new QWidget;
    auto *griglia = new QGridLayout(fasce);
    Check2 = new QCheckBox(QStringLiteral("Attiva la ricerca per fasce di ritardo"), fasce);
    Check2->setObjectName(QStringLiteral("Check2"));
    griglia->addWidget(Check2, 0, 0, 1, 3);
    for (int i = 1; i <= 7; ++i) {
        griglia->addWidget(new QLabel(QStringLiteral("Fascia %1").arg(i), fasce), i, 0);
        Label1[std::size_t(i)] = new QLabel(QStringLiteral("oltre"), fasce);
        Label1[std::size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        griglia->addWidget(Label1[std::size_t(i)], i, 1);
    }
    for (int k = 0; k < 6; ++k) {
        auto *b = new QScrollBar(Qt::Horizontal, fasce);
        b->setObjectName(QStringLiteral("FlatScrollBar1_%1").arg(k));
        b->setRange(0, 250);
        b->setValue(StatisticheRitardi::kLimitiIniziali[std::size_t(k)]);
        b->setEnabled(false);
        griglia->addWidget(b, k + 1, 2);
        FlatScrollBar1[std::size_t(k)] = b;
        connect(b, &QScrollBar::valueChanged, this, [this, k] { aggiornaFasce(k); });
    }
    griglia->setColumnStretch(2, 1);
    griglia->setRowStretch(8, 1);
    SSTab1->addTab(fasce, QStringLiteral("Fasce di ritardo"));
    aggiornaFasce(0);

    auto *riga = new QHBoxLayout(this);
    riga->addWidget(SSTab1, 1);
    riga->addWidget(frame1);

    Principale::ImpostaGriglia(*grid, true, 1, 7, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0, {QStringLiteral("Ritardo"), QStringLiteral("Rit"), QStringLiteral("Sto"),
                                                QStringLiteral("Fre"), QStringLiteral("Fre%"), QStringLiteral("Fre% cum."),
                                                QStringLiteral("Ultima Pres.")});
    Principale::LarghezzeColonne(*grid, {900, 600, 600, 600, 900, 1000, 1800});
    grid->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid->setMergeRow(0, true);
    connect(grid, &FlexGrid::MouseDown, this, &statrit::gridMouseDown);

    connect(CmdElabora, &QPushButton::clicked, this, &statrit::elabora);
    connect(CmdGrafico, &QPushButton::clicked, this, &statrit::grafico);
    connect(Check1, &QCheckBox::toggled, this, [this] {
        if (grid->Rows() > 2)
            riempiGriglia();
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        for (QScrollBar *b : FlatScrollBar1)
            b->setEnabled(on);
        Check1->setEnabled(!on);
    });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    setWidth(11500);
    setHeight(6500);
    impostaGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

statrit::~statrit() = default;

void statrit::impostaGioco(int gioco)
{
    m_gioco = gioco;
    m_archivio = Principale::ArchivioGioco(gioco);
    chkjolly->setEnabled(m_archivio && m_archivio->getNB() > 0);
    FinestreStatistiche::mostraBarra(gioco);
    const QSignalBlocker b(tipog1);
    tipog1->setGioco(gioco);
}

void statrit::aggiornaFasce(int k)
{
    if (m_inAggiornamento)
        return;
    std::array<int, 6> v{};
    for (int i = 0; i < 6; ++i)
        v[std::size_t(i)] = FlatScrollBar1[std::size_t(i)]->value();
    StatisticheRitardi::AggiornaFasce(v, k);
    m_inAggiornamento = true; // the bars are set together, without echo
    for (int i = 0; i < 6; ++i)
        FlatScrollBar1[std::size_t(i)]->setValue(v[std::size_t(i)]);
    m_inAggiornamento = false;
    for (int f = 1; f <= 7; ++f)
        Label1[std::size_t(f)]->setText(StatisticheRitardi::TestoFascia(v, f));
}

void statrit::elabora()
{
    if (!m_archivio)
        return;
    StatisticheRitardi::Opzioni o;
    o.sorte = cmbSorte->currentIndex() + 1;
    o.perFasce = Check2->isChecked();
    o.jolly = chkjolly->isEnabled() && chkjolly->isChecked();
    for (int i = 0; i < 6; ++i)
        o.limiti[std::size_t(i)] = FlatScrollBar1[std::size_t(i)]->value();
    m_risultato = StatisticheRitardi::Calcola(*m_archivio, o, Notifiche::progresso());
    const cl_archivio &a = *m_archivio;
    m_archivioContato = m_archivio;
    m_intestazione = (a.gioco() == 0 ? QStringLiteral("Ruote: ") + a.StringaRuoteSel() : Principale::NomeGioco(a.gioco()))
                     + QStringLiteral(" | ") + a.stringaEstremi();
    riempiGriglia();
    CmdGrafico->setEnabled(true);
    grid->setTag(Caption() + QStringLiteral("\r\n") + lblruota->text());
}

void statrit::riempiGriglia()
{
    if (!m_archivioContato)
        return;
    grid->setVisible(false);
    grid->setRows(1);
    const std::vector<StatisticheRitardi::Riga> righe = StatisticheRitardi::Righe(m_risultato, *m_archivioContato, Check1->isChecked());
    grid->setRows(int(righe.size()) + 1);
    for (std::size_t r = 0; r < righe.size(); ++r)
        Principale::RiempiRigaGriglia(*grid, int(r) + 1, 0, QStringList(righe[r].begin(), righe[r].end()));
    // Counts over a long range on many wheels outgrow the preset widths.
    Principale::AdattaColonneAlTesto(*grid);
    Principale::ColoraColonna(*grid, 1, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 2, Principale::ColoreEvidenza2, 1);
    Principale::ColoraColonna(*grid, 3, Principale::ColoreEvidenza3, 1);
    grid->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid->setMergeRow(0, true);
    lblruota->setText(m_intestazione + QStringLiteral(" | ") + QStringLiteral(" Sorte: ")
                      + Principale::NomeSorte(m_risultato.opzioni.sorte).value_or(QString()));
    SSTab1->setCurrentIndex(0);
    grid->setVisible(true);
}

frmGrafico *statrit::grafico()
{
    if (grid->Rows() < 2)
        return nullptr;
    // "M" the frequency of each class, "A" its current delay, both from the table.
    DatiGrafico dati;
    for (int r = 1; r < grid->Rows(); ++r) {
        const double x = m_risultato.opzioni.perFasce ? r : grid->TextMatrix(r, 0).toDouble();
        dati.append({x, grid->TextMatrix(r, 3).toDouble(), x, grid->TextMatrix(r, 1).toDouble()});
    }
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = kPaginaStatRit;
    g->graphxy(dati, Caption() + QStringLiteral(" - Frequenza dei Ritardi"), QString(),
               m_risultato.opzioni.perFasce ? QStringLiteral("Fascia") : QStringLiteral("Rit"), QStringLiteral("Fre"));
    g->MSChart1->setColumnLabel(1, QStringLiteral("M"));
    g->MSChart1->setColumnLabel(3, QStringLiteral("A"));
    g->MSChart1->setSeriesColor(3, 0x000000FF);
    g->MSChart1->setSeriesPenWidth(3, 1);
    g->MSChart1->setShowLegend(true);
    g->Show();
    return g;
}

void statrit::gridMouseDown(int button, int, double, double)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button != 1 || grid->MouseRow() != 0 || grid->Rows() < 3)
        return;
    m_discendente = !m_discendente;
    // "Ultima Pres." holds "[draw]  date", which no number reading sorts.
    if (grid->MouseCol() == 6) {
        StrumentiTabelle::OrdinaPerEstrazione(*grid, 6, m_discendente);
        return;
    }
    using O = GridSnapshot::Ordine;
    StrumentiTabelle::OrdinaConFreccia(*grid, 0, grid->MouseCol(), m_discendente, O::NumericoCrescente,
                                       O::NumericoDecrescente);
}

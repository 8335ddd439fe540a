#include "frmtva.h"

#include "strumentitabelle.h"

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/serviziui.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/statisticheestratti.h>
#include <stats/tables/ternivergini.h>

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace TV = TerniVergini;

namespace {

constexpr std::uint32_t kTvaAzzurroTerno = 0x00FFDEDE; // RGB(222, 222, 255)
constexpr std::uint32_t kTvaGrigioMedia = 0x00DEDEDE;  // RGB(222, 222, 222)

QString testoTernoVergine(int a, int b, int c)
{
    return Principale::StringaVettore({double(a), double(b), double(c)});
}

// A grid made of its header row and rows of cells, filled in one go.
GridSnapshot grigliaTerniVergini(const QStringList &titoli, int righe)
{
    GridSnapshot g(righe + 1, int(titoli.size()));
    g.setFixedRows(1);
    for (int c = 0; c < titoli.size(); ++c)
        g.setText(0, c, titoli[c]);
    return g;
}

// The texts of the first `misurate` rows (all when negative) set the widths they outgrow.
void mostraGrigliaTerni(FlexGrid &grid, const GridSnapshot &g, const QList<double> &larghezze, int misurate = -1)
{
    grid.setSnapshot(g);
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setColAlignment(c, 4);
    Principale::LarghezzeColonne(grid, larghezze);
    // Captions such as "Rit Medio Numeri" outgrow their preset widths.
    Principale::AdattaColonneAlTesto(grid, misurate);
}

// The three tabs of the run on all wheels: their headers and preset widths.
QStringList titoliElencoTutte()
{
    return {QStringLiteral("Progressivo"), QStringLiteral("Terno"), QStringLiteral("Rit n1"),
            QStringLiteral("Rit n2"), QStringLiteral("Rit n3"), QStringLiteral("Rit Medio Numeri")};
}
const QList<double> kLarghezzeElencoTutte{1200, 1000, 800, 800, 800, 1400};

QStringList titoliPerEstrazione()
{
    return {modLanguage::TestoLingua("dataU1", "singlewords", "Data"), QStringLiteral("Sfaldati"),
            QStringLiteral("Cumulata sfald."), QStringLiteral("Residui"), QStringLiteral("Attesi")};
}
const QList<double> kLarghezzePerEstrazione{2000, 1200, 1200, 1200, 1200};

QStringList titoliPerRuota()
{
    return {QStringLiteral("Ruota"), QStringLiteral("Terni Vergini"), QStringLiteral("%"), QStringLiteral("Ritardo"),
            QStringLiteral("Storico")};
}
constexpr int kRigheRuote = 11; // the ten regional wheels and all of them together

} // namespace

QString frmTVA::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/terni-vergini-201");
}

QString frmTVA::captionPerAmbo()
{
    return QStringLiteral("Terni Vergini per Ambo");
}

QString frmTVA::captionATutte()
{
    return QStringLiteral("Terni Vergini a Tutte");
}

frmTVA::frmTVA(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmTVA"));
    setCaption(captionATutte());
    paginahelp = paginaAiuto();
    Text1 = StrumentiTabelle::CasellaDescrizione(this);
    auto *label2 = new QLabel(QStringLiteral("Filtro capogioco"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItem(modLanguage::TestoLingua("nessuno", "selezione", "Nessuno"));
    for (int n = 1; n <= 90; ++n)
        Combo1->addItem(QString::number(n));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid2 = new FlexGrid(this);
    grid2->setObjectName(QStringLiteral("grid2"));
    grid3 = new FlexGrid(this);
    grid3->setObjectName(QStringLiteral("grid3"));
    SSTab1->addTab(grid, QStringLiteral("Elenco T.V."));
    SSTab1->addTab(grid2, QStringLiteral("Distribuzione T.V. per Estrazione"));
    SSTab1->addTab(grid3, QStringLiteral("Distribuzione T.V. per Ruota"));
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);

    auto *l = new QGridLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(Text1, 0, 0);
    auto *filtro = new QVBoxLayout;
    filtro->addWidget(label2);
    filtro->addWidget(Combo1);
    l->addLayout(filtro, 0, 1);
    l->addWidget(SSTab1, 1, 0, 3, 1);
    l->setRowStretch(1, 1);
    l->addWidget(CmdTabella, 2, 1);
    l->addWidget(CmdElabora, 3, 1);
    l->setColumnStretch(0, 1);

    connect(CmdElabora, &QPushButton::clicked, this, [this] {
        const bool elencato = Caption() == captionPerAmbo() ? elaboraTVA() : elaboraTVTutte();
        CmdTabella->setEnabled(CmdTabella->isEnabled() || elencato);
    });
    connect(CmdTabella, &QPushButton::clicked, this, [this] {
        FlexGrid &g = SSTab1->currentIndex() == 0 ? *grid : SSTab1->currentIndex() == 1 ? *grid2 : *grid3;
        StrumentiTabelle::MenuTabellaSotto(g, CmdTabella);
    });
    // Choosing a tab shows its grid: not while a refused run keeps them hidden.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        if (m_griglieNascoste)
            for (FlexGrid *g : {grid, grid2, grid3})
                g->setVisible(false);
    });
    for (FlexGrid *g : {grid, grid2, grid3})
        connect(g, &FlexGrid::MouseDown, this, [this, g](int button, int, double, double) {
            if (button == 2)
                menuSu(*g);
            else if (g == grid && grid->MouseRow() == 0 && grid->Rows() > 1 && grid->MouseCol() >= 0)
                ordina(grid->MouseCol());
        });
    Principale::ImpostaGriglia(*grid, true, 1, 5, 1, 0);
    setWidth(9285);
    setHeight(5430);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmTVA::~frmTVA() = default;

void frmTVA::mostraScheda(int i, bool visibile)
{
    SSTab1->setTabVisible(i, visibile);
}

bool frmTVA::schedaVisibile(int i) const
{
    return SSTab1->isTabVisible(i);
}

void frmTVA::menuSu(FlexGrid &g)
{
    ServiziUi::ImpostaControlloMenu(&g);
    if (ServiziUi::menuTabellaAbilitato())
        ServiziUi::mostraMenuTabella(QCursor::pos());
}

bool frmTVA::elaboraTVA()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a || a->ErroreRuoteSel())
        return false;
    const int h = Combo1->currentIndex();
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    QString testo = a->stringaEstremi(0, 0, false) + QStringLiteral("\r\nN.ro ruote: ")
                    + QString::number(a->contaRuoteSel(false)) + QStringLiteral("     [") + a->StringaRuoteSel()
                    + QLatin1Char(']');
    if (h > 0)
        testo += QStringLiteral(" - Filtro capogioco: ") + QString::number(h);
    TV::RisultatoAmbo r;
    TV::PerAmbo(*a, h, r, p);
    p.msgShow(QStringLiteral("Raccolta dati..."));
    GridSnapshot g = grigliaTerniVergini({QStringLiteral("Progressivo"), QStringLiteral("Terni vergini"), QStringLiteral("Rit.[M]"),
                                QStringLiteral("Fre.[M]"), QStringLiteral("Sto.[M]")},
                               int(r.terni.size()));
    for (std::size_t i = 0; i < r.terni.size(); ++i) {
        const TV::TernoAmbo &t = r.terni[i];
        const int riga = int(i) + 1;
        g.setText(riga, 0, QString::number(riga));
        g.setText(riga, 1, testoTernoVergine(t.a, t.b, t.c));
        g.setText(riga, 2, QString::number(t.ritardo));
        g.setText(riga, 3, QString::number(t.frequenza));
        g.setText(riga, 4, QString::number(t.storico));
    }
    if (r.interrotto)
        testo += QStringLiteral("\r\nRicerca non completata.");
    testo += QStringLiteral("\r\n%1 terni vergini rilevati").arg(r.terni.size());
    Text1->setText(testo);
    g.setTag(r.terni.empty() ? QString() : Caption() + QStringLiteral("\r\n") + testo);
    // Up to 117,480 rows of one shape: the first ones give the widths.
    mostraGrigliaTerni(*grid, g, {1200, 1200, 1200, 1200, 1200}, 1000);
    p.msgHide();
    if (r.terni.empty()) {
        Avvisi::mostra(modLanguage::TestoLingua("attenzione", "dialog", "Attenzione"),
                       QStringLiteral("Nessun terno vergine per ambo rilevato. Ridurre l'intervallo di archivio o il "
                                      "numero di ruote selezionate."),
                       Avvisi::Icona::Informazione, paginahelp);
    } else {
        Principale::FrecciaOrdinamento(*grid, 0, 1, true);
        m_flag = false;
    }
    StrumentiTabelle::MostraInizio(*grid);
    return true;
}

bool frmTVA::elaboraTVTutte()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    const int h = Combo1->currentIndex();
    // Every tab starts from its bare headers and no title, hidden: a run refused for too many
    // triples leaves nothing of the run before to print or export under this run's description.
    mostraGrigliaTerni(*grid, grigliaTerniVergini(titoliElencoTutte(), 0), kLarghezzeElencoTutte);
    mostraGrigliaTerni(*grid2, grigliaTerniVergini(titoliPerEstrazione(), 0), kLarghezzePerEstrazione);
    mostraGrigliaTerni(*grid3, grigliaTerniVergini(titoliPerRuota(), kRigheRuote), {});
    for (FlexGrid *g : {grid, grid2, grid3})
        g->setVisible(false);
    m_griglieNascoste = true;
    Progress &p = Notifiche::progresso();
    p.msgShow(QStringLiteral("Ricerca terni in corso..."));
    QString testo = a->stringaEstremi(0, 0, false) + QStringLiteral("\r\nNumeri selezionati: ")
                    + QString::number(a->ContaNumeriSel());
    if (h > 0)
        testo += QStringLiteral(" - Filtro capogioco: ") + QString::number(h);
    Text1->setText(testo);
    p.msgShow(QString());
    TV::RisultatoTutte r;
    TV::ATutte(*a, h, r, p);
    if (r.troppi) {
        p.msgHide();
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"),
                       QStringLiteral("I terni vergini rilevati, con le impostazioni correnti, sono troppi per essere "
                                      "visualizzati nella lista. Modificare i limiti dell'archivio, estendendoli, per "
                                      "eseguire correttamente questa funzione."),
                       Avvisi::Icona::Informazione, paginahelp);
        return false;
    }
    // The list.
    GridSnapshot g = grigliaTerniVergini(titoliElencoTutte(), int(r.terni.size()) + (r.interrotto ? 1 : 0));
    for (std::size_t i = 0; i < r.terni.size(); ++i) {
        const TV::TernoTutte &t = r.terni[i];
        const int riga = int(i) + 1;
        g.setText(riga, 0, QString::number(riga));
        g.setText(riga, 1, testoTernoVergine(t.a, t.b, t.c));
        for (int k = 0; k < 3; ++k)
            g.setText(riga, 2 + k, QString::number(t.ritardi[std::size_t(k)]));
        g.setText(riga, 5, TabelleEstratti::Decimali((t.ritardi[0] + t.ritardi[1] + t.ritardi[2]) / 3.0, 2));
    }
    if (r.interrotto)
        g.setText(g.rows() - 1, 0, modLanguage::TestoLingua("ricercanoncompl", "stat", "Ricerca non completata"));
    // Draw by draw.
    GridSnapshot g2 = grigliaTerniVergini(titoliPerEstrazione(), int(r.estrazioni.size()));
    int precedente = 0;
    for (std::size_t i = 0; i < r.estrazioni.size(); ++i) {
        const TV::EstrazioneTutte &x = r.estrazioni[i];
        const int riga = int(i) + 1;
        g2.setText(riga, 0, a->StrData(x.estrazione));
        g2.setText(riga, 1, QString::number(x.sfaldati));
        g2.setText(riga, 2, QString::number(x.cumulata));
        g2.setText(riga, 3, QString::number(r.totale - x.cumulata));
        g2.setText(riga, 4, TabelleEstratti::Decimali(r.attesi(precedente), 2));
        precedente = x.cumulata;
    }
    // Wheel by wheel.
    GridSnapshot g3 = grigliaTerniVergini(titoliPerRuota(), kRigheRuote);
    for (int w = 1; w <= kRigheRuote; ++w) {
        const int i = w == kRigheRuote ? 0 : w;
        g3.setText(w, 0, Principale::NomeRuota(i));
        g3.setText(w, 1, QString::number(r.cadute[std::size_t(i)]));
        g3.setText(w, 2, r.cadute[0] == 0 ? QStringLiteral("-")
                                          : TabelleEstratti::Decimali(r.cadute[std::size_t(i)] * 100.0 / r.cadute[0], 2));
        g3.setText(w, 3, QString::number(r.ritardo[std::size_t(i)]));
        g3.setText(w, 4, QString::number(r.storico[std::size_t(i)] + Principale::RitStorico()));
    }
    testo += QStringLiteral("\r\nTotale terni vergini rilevati: ") + QString::number(r.terni.size());
    Text1->setText(testo);
    const QString tag = Caption() + QStringLiteral("\r\n") + testo;
    g.setTag(tag);
    g2.setTag(tag + QStringLiteral("\r\nLa distribuzione tiene conto di tutti i 90 numeri"));
    g3.setTag(tag);
    mostraGrigliaTerni(*grid, g, kLarghezzeElencoTutte);
    mostraGrigliaTerni(*grid2, g2, kLarghezzePerEstrazione);
    mostraGrigliaTerni(*grid3, g3, {});
    Principale::ColoraColonna(*grid, 1, kTvaAzzurroTerno, 1);
    Principale::ColoraColonna(*grid, 5, kTvaGrigioMedia, 1);
    m_flag = false;
    m_griglieNascoste = false;
    for (FlexGrid *x : {grid, grid2, grid3})
        StrumentiTabelle::MostraInizio(*x);
    p.msgHide();
    return true;
}

void frmTVA::ordina(int colonna)
{
    if (grid->Rows() < 2 || colonna < 0 || colonna >= grid->Cols())
        return;
    m_flag = !m_flag;
    // Numbers when row 1 is a number and row 2 (row 1 when alone) holds no "."; else text.
    bool numerico = false;
    (void)GridSnapshot::numero(grid->TextMatrix(1, colonna), &numerico);
    numerico = numerico && !grid->TextMatrix(grid->Rows() > 2 ? 2 : 1, colonna).contains(QLatin1Char('.'));
    using O = GridSnapshot::Ordine;
    if (numerico)
        StrumentiTabelle::OrdinaConFreccia(*grid, 0, colonna, m_flag, O::NumericoCrescente, O::NumericoDecrescente);
    else
        StrumentiTabelle::OrdinaConFreccia(*grid, 0, colonna, m_flag, O::TestoCrescente, O::TestoDecrescente);
    GridSnapshot g = grid->snapshot();
    for (int r = 1; r < g.rows(); ++r)
        if (!g.text(r, 1).isEmpty())
            g.setText(r, 0, QString::number(r));
    grid->setSnapshot(g);
    StrumentiTabelle::MostraInizio(*grid);
}

#include "ricerca.h"

#include "../mostragriglia.h"

#include <stats/finestrestatistiche.h>
#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/frmselnum.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/griglie.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/colorevb.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/serviziui.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <stats/search/combinazioniricerca.h>
#include <stats/search/dettagliricerca.h>
#include <stats/search/graficiricerca.h>
#include <stats/search/rapportoricerca.h>
#include <stats/search/ricercacicli.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

const QString kSezioneRicerca = QStringLiteral("Ricerca Statistica");
// The option boxes kept in the settings: index of chkForm and its key (its Tag).
constexpr std::pair<int, const char *> kOpzioniTenuteRicerca[] = {
    {0, "DettRuote"}, {1, "AbbRit"}, {2, "ElencoRit"}, {3, "EsplodiComb"}};
// The chart boxes and their keys.
constexpr const char *kGraficiRicerca[] = {"grafRit", "grafFreRit", "grafFreMesi", "grafRitNumeri", "grafPreCicli",
                                    "grafFreRuote"};
constexpr const char *kTitoliGraficiRicerca[] = {"Ritardi alla sortita", "Frequenza Ritardi", "Frequenza Mesi",
                                          "Ritardi medi singoli numeri", "Presenze nei cicli", "Frequenza Ruote"};

QString testoAvvisoRicerca(const char *chiave, const char *predefinito)
{
    return modLanguage::TestoLingua(chiave, "dialog", predefinito);
}

template <typename T>
T *nominatoRicerca(T *w, const QString &nome)
{
    w->setObjectName(nome);
    return w;
}

QString indicatoRicerca(const char *base, int i)
{
    return QString::fromLatin1(base) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

// Widens every column evenly until the text of each merged row (the draw's title) fits the
// row: the draw detail's preset widths are those of its numbers, narrower than a long date.
void allargaAlleRigheUnite(FlexGrid &g)
{
    const QFontMetrics fm(g.font());
    int serve = 0;
    for (int r = 0; r < g.Rows(); ++r)
        if (g.MergeRow(r))
            serve = std::max(serve, fm.horizontalAdvance(g.TextMatrix(r, 0) + QStringLiteral("00")));
    int larga = 0;
    for (int c = 0; c < g.Cols(); ++c)
        larga += Twips::toPixelsX(g.ColWidth(c));
    if (serve <= larga || g.Cols() == 0)
        return;
    const int aggiunta = int(std::ceil(Twips::fromPixelsX(double(serve - larga) / g.Cols())));
    for (int c = 0; c < g.Cols(); ++c)
        g.setColWidth(c, g.ColWidth(c) + aggiunta);
}

void riempiNumeriRicerca(QComboBox *c, int quanti, int primo, int selezionato)
{
    c->clear();
    for (int i = 0; i < quanti; ++i)
        c->addItem(QString::number(primo + i));
    c->setCurrentIndex(selezionato);
}

} // namespace

QString ricerca::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/ricerche-su-archivi-169");
}

ricerca::ricerca(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("ricerca"));
    setCaption(QStringLiteral("Ricerche su Archivi"));
    paginahelp = paginaAiuto();
    SSTab1 = nominatoRicerca(new QTabWidget(this), QStringLiteral("SSTab1"));
    SSTab1->addTab(paginaParametri(), QStringLiteral("  Parametri di Ricerca"));
    SSTab1->addTab(paginaSerie(), QStringLiteral("  Serie Storica"));
    SSTab1->addTab(paginaTabelle(), QStringLiteral("  Tabelle Risultati Ricerca"));
    SSTab1->addTab(paginaCicli(), QStringLiteral("  Ricerca per Cicli"));
    for (int t = 1; t <= 3; ++t)
        SSTab1->setTabEnabled(t, false);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(SSTab1);
    leggiImpostazioni();
    regolaCicli();
    regolaAmbi();
    Combo2->setAcceptDrops(true);
    Combo2->lineEdit()->setAcceptDrops(true);
    Combo2->installEventFilter(this);
    Combo2->lineEdit()->installEventFilter(this);
    std::vector<QWidget *> fondi{SSTab1, frameCicli, FrameGrafici};
    for (int t = 0; t < SSTab1->count(); ++t)
        fondi.push_back(SSTab1->widget(t));
    FinestreStatistiche::menuRuoteSulFondo(this, fondi);
    setWidth(12500);
    setHeight(8200);
    // Wide enough for the choices of every result tab.
    apriAlContenuto();
    setGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

ricerca::~ricerca() = default;

QWidget *ricerca::paginaParametri()
{
    auto *p = new QWidget;
    auto *g = new QGridLayout(p);
    Combo9 = nominatoRicerca(new QComboBox, QStringLiteral("Combo9"));
    Combo9->addItems({QStringLiteral("Formazioni"), QStringLiteral("Date"), QStringLiteral("Ambi particolari su due ruote")});
    g->addWidget(new QLabel(QStringLiteral("Tipo di Ricerca")), 0, 0);
    g->addWidget(Combo9, 0, 1);

    auto *fra = nominatoRicerca(new QGroupBox(QStringLiteral("Formazioni")), indicatoRicerca("fraTipo", 0));
    fraTipo[0] = fra;
    auto *f = new QGridLayout(fra);
    Combo2 = nominatoRicerca(new QComboBox, QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setToolTip(QStringLiteral("Inserire i numeri separati da punti (esempio: 1.22.34)"));
    Combo2->setMinimumWidth(320);
    cmdSelnumeri = nominatoRicerca(new QToolButton, QStringLiteral("cmdSelnumeri"));
    cmdSelnumeri->setText(QStringLiteral("..."));
    cmdSelnumeri->setToolTip(QStringLiteral("Selezione formazione"));
    connect(cmdSelnumeri, &QToolButton::clicked, this, &ricerca::scegliNumeri);
    tipog1 = nominatoRicerca(new tipog, QStringLiteral("tipog1"));
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            setGioco(tipog1->gioco());
    });
    Combo3 = nominatoRicerca(new QComboBox, QStringLiteral("Combo3"));
    listpos = nominatoRicerca(new QListWidget, QStringLiteral("listpos"));
    listpos->setSelectionMode(QAbstractItemView::MultiSelection);
    listpos->setFlow(QListView::TopToBottom);
    listpos->setWrapping(true);
    listpos->setToolTip(QStringLiteral("Posizioni attive"));
    listpos->setMaximumHeight(130);
    cmdTutte = nominatoRicerca(new QPushButton(QStringLiteral("Tutte")), QStringLiteral("cmdTutte"));
    CmdNessuna = nominatoRicerca(new QPushButton(QStringLiteral("Nessuna")), QStringLiteral("CmdNessuna"));
    connect(cmdTutte, &QPushButton::clicked, listpos, &QListWidget::selectAll);
    connect(CmdNessuna, &QPushButton::clicked, listpos, &QListWidget::clearSelection);
    f->addWidget(tipog1, 0, 0, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("Formazione/i")), 1, 0);
    f->addWidget(Combo2, 1, 1);
    f->addWidget(cmdSelnumeri, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Sorte")), 2, 0);
    f->addWidget(Combo3, 2, 1);
    f->addWidget(new QLabel(QStringLiteral("Posizioni:")), 3, 0, Qt::AlignTop);
    f->addWidget(listpos, 3, 1);
    auto *tn = new QVBoxLayout;
    tn->addWidget(cmdTutte);
    tn->addWidget(CmdNessuna);
    tn->addStretch(1);
    f->addLayout(tn, 3, 2);

    const char *opzioni[] = {"Dettaglio Ruote", "Abbinamenti Ritardati", "Elenco ordinato ritardi",
                             "Esplosione combinazioni"};
    auto *caselle = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        chkForm[std::size_t(i)] = nominatoRicerca(new QCheckBox(QString::fromLatin1(opzioni[i])), indicatoRicerca("chkForm", i));
        caselle->addWidget(chkForm[std::size_t(i)], i / 2, i % 2);
    }
    f->addLayout(caselle, 4, 1);
    chkForm[6] = nominatoRicerca(new QCheckBox(QStringLiteral("Ricerca per Cicli")), indicatoRicerca("chkForm", 6));
    f->addWidget(chkForm[6], 5, 1);
    connect(chkForm[6], &QCheckBox::toggled, this, &ricerca::regolaCicli);

    frameCicli = nominatoRicerca(new QGroupBox(QStringLiteral("Cicli")), QStringLiteral("frameCicli"));
    auto *c = new QGridLayout(frameCicli);
    Option2[0] = nominatoRicerca(new QRadioButton(QStringLiteral("Cicli continui")), indicatoRicerca("Option2", 0));
    Option2[1] = nominatoRicerca(new QRadioButton(QStringLiteral("Generati da numero spia")), indicatoRicerca("Option2", 1));
    Option2[0]->setChecked(true);
    Combo4 = nominatoRicerca(new QComboBox, QStringLiteral("Combo4"));
    Combo5 = nominatoRicerca(new QComboBox, QStringLiteral("Combo5"));
    Combo1 = nominatoRicerca(new QComboBox, QStringLiteral("Combo1"));
    Combo7 = nominatoRicerca(new QComboBox, QStringLiteral("Combo7"));
    riempiNumeriRicerca(Combo4, 180, 1, 17);
    riempiNumeriRicerca(Combo5, 18, 0, 0);
    riempiNumeriRicerca(Combo7, 36, 1, 8);
    connect(Combo4, &QComboBox::activated, this, [this] { riempiNumeriRicerca(Combo5, Combo4->currentIndex() + 1, 0, 0); });
    connect(Option2[0], &QRadioButton::toggled, this, &ricerca::regolaCicli);
    c->addWidget(Option2[0], 0, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Durata ciclo")), 1, 0);
    c->addWidget(Combo4, 1, 1);
    c->addWidget(new QLabel(QStringLiteral("Pos. attuale nel ciclo")), 2, 0);
    c->addWidget(Combo5, 2, 1);
    c->addWidget(Option2[1], 3, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Numero")), 4, 0);
    c->addWidget(Combo1, 4, 1);
    c->addWidget(new QLabel(QStringLiteral("Durata ciclo")), 5, 0);
    c->addWidget(Combo7, 5, 1);
    f->addWidget(frameCicli, 6, 1);
    f->setRowStretch(7, 1);

    FrameGrafici = nominatoRicerca(new QGroupBox(QStringLiteral("Grafici")), QStringLiteral("FrameGrafici"));
    auto *fg = new QVBoxLayout(FrameGrafici);
    for (int i = 0; i < 6; ++i) {
        chkgraf[std::size_t(i)] = nominatoRicerca(new QCheckBox(QString::fromLatin1(kTitoliGraficiRicerca[i])), indicatoRicerca("chkgraf", i));
        fg->addWidget(chkgraf[std::size_t(i)]);
    }
    fg->addStretch(1);
    f->addWidget(FrameGrafici, 3, 3, 4, 1);

    g->addWidget(fra, 1, 0, 1, 3);
    fraTipo[1] = frameDate();
    g->addWidget(fraTipo[1], 1, 0, 1, 3);
    fraTipo[1]->hide();
    fraTipo[2] = frameAmbi();
    g->addWidget(fraTipo[2], 1, 0, 1, 3);
    fraTipo[2]->hide();
    connect(Combo9, &QComboBox::currentIndexChanged, this, [this](int i) {
        for (int k = 0; k < 3; ++k)
            fraTipo[std::size_t(k)]->setVisible(k == i);
    });
    CmdElabora = nominatoRicerca(new QPushButton(QStringLiteral("Elabora")), QStringLiteral("CmdElabora"));
    connect(CmdElabora, &QPushButton::clicked, this, [this] { Elabora(); });
    CmdElabora->setMinimumWidth(160);
    g->addWidget(CmdElabora, 2, 2, Qt::AlignRight);
    g->setColumnStretch(2, 1);
    g->setRowStretch(1, 1);
    return p;
}

QGroupBox *ricerca::frameDate()
{
    auto *fra = nominatoRicerca(new QGroupBox(QStringLiteral("Date")), indicatoRicerca("fraTipo", 1));
    auto *g = new QGridLayout(fra);
    Combo8 = nominatoRicerca(new QComboBox, QStringLiteral("Combo8"));
    for (int s = 1; s <= 3; ++s)
        Combo8->addItem(Principale::NomeSorte(s).value_or(QString::number(s)));
    g->addWidget(new QLabel(QStringLiteral("Sorte")), 0, 0);
    g->addWidget(Combo8, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Sommare:")), 1, 2);
    const char *nomi[] = {"Giorno", "Mese", "Anno (ultime due cifre)"};
    for (int i = 0; i < 3; ++i) {
        Check10[std::size_t(i)] = nominatoRicerca(new QCheckBox(QString::fromLatin1(nomi[i])), indicatoRicerca("Check10", i));
        Text2[std::size_t(i)] = nominatoRicerca(new QLineEdit(QStringLiteral("0")), indicatoRicerca("Text2", i));
        Text2[std::size_t(i)]->setMaximumWidth(80);
        g->addWidget(Check10[std::size_t(i)], i + 2, 1);
        g->addWidget(Text2[std::size_t(i)], i + 2, 2);
    }
    g->addWidget(new QLabel(QStringLiteral("Ai numeri ottenuti viene applicato automaticamente il fuori 90")), 5, 1, 1, 2);
    g->setRowStretch(6, 1);
    g->setColumnStretch(3, 1);
    return fra;
}

QGroupBox *ricerca::frameAmbi()
{
    auto *fra = nominatoRicerca(new QGroupBox(QStringLiteral("Ambi particolari su due ruote")), indicatoRicerca("fraTipo", 2));
    auto *g = new QGridLayout(fra);
    const char *relazioni[] = {"Stessa Somma", "Stessa Distanza Ciclometrica", "Stessa Differenza Matematica",
                               "Vertibili", "Gemelli", "Simmetrici", "Diametrali", "Complementari"};
    auto *gruppo = new QButtonGroup(fra);
    for (int i = 0; i < 8; ++i) {
        optAmbi[std::size_t(i)] = nominatoRicerca(new QRadioButton(QString::fromLatin1(relazioni[i])), indicatoRicerca("optAmbi", i));
        gruppo->addButton(optAmbi[std::size_t(i)], i);
        g->addWidget(optAmbi[std::size_t(i)], i, 0);
    }
    optAmbi[0]->setChecked(true);
    for (QRadioButton *b : optAmbi)
        connect(b, &QRadioButton::toggled, this, &ricerca::regolaAmbi);
    auto *dir = new QGroupBox(QStringLiteral("Direzione"));
    auto *dl = new QVBoxLayout(dir);
    const char *direzioni[] = {"Orizzontale", "Verticale", "Diagonale"};
    for (int i = 0; i < 3; ++i) {
        chkdirezione[std::size_t(i)] = nominatoRicerca(new QCheckBox(QString::fromLatin1(direzioni[i])), indicatoRicerca("chkdirezione", i));
        dl->addWidget(chkdirezione[std::size_t(i)]);
    }
    chkdirezione[0]->setChecked(true);
    g->addWidget(dir, 0, 1, 3, 2);
    Check1 = nominatoRicerca(new QCheckBox(QStringLiteral("Valore prefissato:")), QStringLiteral("Check1"));
    Text1 = nominatoRicerca(new QLineEdit(QStringLiteral("0")), QStringLiteral("Text1"));
    Text1->setMaximumWidth(80);
    g->addWidget(Check1, 3, 1);
    g->addWidget(Text1, 3, 2);
    chkF90 = nominatoRicerca(new QCheckBox(QStringLiteral("Fuori 90")), QStringLiteral("chkF90"));
    chkIsotopi = nominatoRicerca(new QCheckBox(QStringLiteral("Isotopi")), QStringLiteral("chkIsotopi"));
    chkvert = nominatoRicerca(new QCheckBox(QStringLiteral("Includi vertibili di gemelli, decine e numeretti")),
                       QStringLiteral("chkvert"));
    chkambi = nominatoRicerca(new QCheckBox(QStringLiteral("Grafico ritardi alla sortita")), QStringLiteral("chkambi"));
    g->addWidget(chkF90, 4, 1, 1, 2);
    g->addWidget(chkIsotopi, 5, 1, 1, 2);
    g->addWidget(chkvert, 6, 1, 1, 2);
    g->addWidget(chkambi, 7, 1, 1, 2);
    g->setRowStretch(8, 1);
    g->setColumnStretch(3, 1);
    return fra;
}

void ricerca::regolaAmbi()
{
    const int i = std::max(0, int(std::find_if(optAmbi.begin(), optAmbi.end(), [](QRadioButton *b) {
                                      return b && b->isChecked();
                                  }) - optAmbi.begin()));
    Check1->setEnabled(i != 3 && i != 4);
    Text1->setEnabled(i != 3 && i != 4);
    for (QCheckBox *c : chkdirezione)
        c->setEnabled(RicercaArchivio::RelazioneConDirezione(i));
}

QWidget *ricerca::paginaSerie()
{
    auto *p = new QWidget;
    auto *h = new QHBoxLayout(p);
    gridLista = nominatoRicerca(new FlexGrid, QStringLiteral("gridLista"));
    connect(gridLista, &FlexGrid::EnterCell, this, [this] {
        if (gridLista->Rows() > 1)
            MostraDettaglioEstrazione();
    });
    h->addWidget(gridLista, 1);
    auto *destra = new QVBoxLayout;
    dettaglio = nominatoRicerca(new FlexGrid, QStringLiteral("dettaglio"));
    dettaglio->setGridLines(false);
    dettaglio->setMinimumWidth(330);
    dettaglio->setMinimumHeight(290);
    destra->addWidget(dettaglio);
    auto *frame = nominatoRicerca(new QGroupBox(QStringLiteral("Colori evidenziazione sorti")), QStringLiteral("Frame1"));
    auto *fc = new QGridLayout(frame);
    for (int i = 0; i < 11; ++i) {
        CmdColor[std::size_t(i)] = nominatoRicerca(new QPushButton(i < 10 ? QString::number(i + 1) : QStringLiteral("Ambetto")),
                                            indicatoRicerca("CmdColor", i));
        connect(CmdColor[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            std::uint32_t c = m_colori[std::size_t(i)];
            if (modCvDialog::ScegliColore(c, true, false, false, this))
                coloreBottone(i, c);
        });
        fc->addWidget(CmdColor[std::size_t(i)], i / 4, i % 4);
    }
    destra->addWidget(frame);
    destra->addStretch(1);
    h->addLayout(destra);
    for (FlexGrid *g : {gridLista, dettaglio})
        connect(g, &FlexGrid::MouseDown, this, [this, g](int bottone, int, double, double) {
            if (bottone == 2)
                menuTabella(g->mapToGlobal(g->rect().center()));
        });
    return p;
}

QWidget *ricerca::paginaTabelle()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    auto *scelte = new QHBoxLayout;
    auto *pila = new QStackedWidget;
    const char *titoli[] = {"Parametri e Risultati", "Frequenza Ruote / Mesi", "Dettaglio Ritardi", "Dettaglio Ruote",
                            "Dettaglio Sorti", "Combinazioni", "Abbinamenti"};
    for (int i = 0; i < 7; ++i) {
        Option1[std::size_t(i)] = nominatoRicerca(new QRadioButton(QString::fromLatin1(titoli[i])), indicatoRicerca("Option1", i));
        gridris[std::size_t(i)] = nominatoRicerca(new FlexGrid, indicatoRicerca("gridris", i));
        pila->addWidget(gridris[std::size_t(i)]);
        scelte->addWidget(Option1[std::size_t(i)]);
        connect(Option1[std::size_t(i)], &QRadioButton::toggled, pila, [pila, i](bool on) {
            if (on)
                pila->setCurrentIndex(i);
        });
        FlexGrid *g = gridris[std::size_t(i)];
        connect(g, &FlexGrid::MouseDown, this, [this, g, i](int bottone, int, double, double y) {
            if (bottone == 2)
                menuTabella(g->mapToGlobal(g->rect().center()));
            else if (bottone == 1 && (i == 2 || i == 6) && y < g->RowHeight(0))
                ordina(g, g->MouseCol());
        });
    }
    scelte->addStretch(1);
    Option1[0]->setChecked(true);
    v->addLayout(scelte);
    v->addWidget(pila, 1);
    return p;
}

QWidget *ricerca::paginaCicli()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    auto *scelte = new QHBoxLayout;
    auto *pila = new QStackedWidget;
    const char *titoli[] = {"Parametri e Risultati", "Distribuzione Freq.", "Ritardi di Freq.", "Dettaglio Cicli"};
    for (int i = 0; i < 4; ++i) {
        Option3[std::size_t(i)] = nominatoRicerca(new QRadioButton(QString::fromLatin1(titoli[i])), indicatoRicerca("Option3", i));
        gridcicli[std::size_t(i)] = nominatoRicerca(new FlexGrid, indicatoRicerca("gridcicli", i));
        pila->addWidget(gridcicli[std::size_t(i)]);
        scelte->addWidget(Option3[std::size_t(i)]);
        connect(Option3[std::size_t(i)], &QRadioButton::toggled, pila, [pila, i](bool on) {
            if (on)
                pila->setCurrentIndex(i);
        });
        FlexGrid *g = gridcicli[std::size_t(i)];
        connect(g, &FlexGrid::MouseDown, this, [this, g](int bottone, int, double, double) {
            if (bottone == 2)
                menuTabella(g->mapToGlobal(g->rect().center()));
        });
    }
    scelte->addStretch(1);
    Option3[0]->setChecked(true);
    v->addLayout(scelte);
    v->addWidget(pila, 1);
    return p;
}

void ricerca::coloreBottone(int i, std::uint32_t colore)
{
    m_colori[std::size_t(i)] = colore;
    CmdColor[std::size_t(i)]->setStyleSheet(QStringLiteral("background-color: %1").arg(ColoreVb(colore).name()));
}

void ricerca::leggiImpostazioni()
{
    for (int i = 1; i <= 11; ++i) {
        const QString v = Principale::LeggiIni(QStringLiteral("Colori"), QStringLiteral("Ricerca") + QString::number(i),
                                               QStringLiteral("&H00FFFF80&"));
        coloreBottone(i - 1, std::uint32_t(std::int64_t(Vb::Val(v))) & 0x00FFFFFF);
    }
    for (const auto &[i, chiave] : kOpzioniTenuteRicerca)
        chkForm[std::size_t(i)]->setChecked(
            Vb::Val(Principale::LeggiIni(kSezioneRicerca, QString::fromLatin1(chiave), QStringLiteral("0"))) != 0);
    for (std::size_t i = 0; i < 6; ++i)
        chkgraf[i]->setChecked(
            Vb::Val(Principale::LeggiIni(kSezioneRicerca, QString::fromLatin1(kGraficiRicerca[i]), QStringLiteral("0"))) != 0);
    chkambi->setChecked(Vb::Val(Principale::LeggiIni(kSezioneRicerca, QStringLiteral("GrafRitAmbi"), QStringLiteral("0"))) != 0);
}

void ricerca::scriviImpostazioni()
{
    for (const auto &[i, chiave] : kOpzioniTenuteRicerca)
        Principale::ScriviIni(kSezioneRicerca, QString::fromLatin1(chiave),
                              chkForm[std::size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (std::size_t i = 0; i < 6; ++i)
        Principale::ScriviIni(kSezioneRicerca, QString::fromLatin1(kGraficiRicerca[i]),
                              chkgraf[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 1; i <= 11; ++i)
        Principale::ScriviIni(QStringLiteral("Colori"), QStringLiteral("Ricerca") + QString::number(i),
                              QString::number(m_colori[std::size_t(i - 1)]));
    Principale::ScriviIni(kSezioneRicerca, QStringLiteral("GrafRitAmbi"), chkambi->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void ricerca::regolaCicli()
{
    const bool cicli = chkForm[6]->isChecked();
    frameCicli->setVisible(cicli);
    if (cicli)
        cresciFinoAlMinimo();
    const bool continui = Option2[0]->isChecked();
    Option2[0]->setEnabled(cicli);
    Option2[1]->setEnabled(cicli);
    Combo4->setEnabled(cicli && continui);
    Combo5->setEnabled(cicli && continui);
    Combo1->setEnabled(cicli && !continui);
    Combo7->setEnabled(cicli && !continui);
}

void ricerca::setGioco(int nuovogioco)
{
    cl_archivio *a = Principale::ArchivioGioco(nuovogioco);
    if (!a)
        return;
    m_gioco = nuovogioco;
    FinestreStatistiche::mostraBarra(m_gioco);
    const auto pos = Principale::VociPosizioniGioco(m_gioco, a->getNE(), a->getNB(), a->getNX());
    listpos->clear();
    listpos->addItems(pos.voci);
    for (int i = 0; i < listpos->count(); ++i)
        listpos->item(i)->setSelected(i < pos.selezionate.size() && pos.selezionate[i]);
    const auto sorti = Principale::VociSorti(m_gioco, a->getSORTEVINCMAX());
    Combo3->clear();
    Combo3->addItems(sorti.voci);
    if (m_gioco == RicercaArchivio::kLotto)
        Combo3->addItem(Principale::NomeSorte(7).value_or(QStringLiteral("Ambetto")));
    Combo3->setCurrentIndex(std::max(sorti.selezionata, 0));
    riempiNumeriRicerca(Combo1, a->getNN(), 1, 0);
    chkForm[0]->setEnabled(m_gioco == RicercaArchivio::kLotto);
    if (tipog1->gioco() != m_gioco)
        tipog1->setGioco(m_gioco);
}

void ricerca::scegliNumeri()
{
    QString t = Combo2->currentText();
    if (!Principale::ScegliNumeri(t, true, m_gioco, this))
        return;
    if (t.contains(QLatin1Char(';')))
        Combo2->setEditText(Combo2->currentText() + t);
    else
        Combo2->setEditText(t);
}

RicercaArchivio::Parametri ricerca::parametri() const
{
    RicercaArchivio::Parametri p;
    p.testo = Combo2->currentText();
    p.sorte = m_gioco == RicercaArchivio::kLotto ? Combo3->currentIndex() + 1 : Combo3->currentText().toInt();
    for (int i = 0; i < listpos->count(); ++i)
        p.posizioni << listpos->item(i)->isSelected();
    const cl_archivio *lotto = Principale::ArchivioGioco(RicercaArchivio::kLotto);
    for (int w = 1; w <= 11; ++w)
        p.ruote[std::size_t(w)] = lotto && lotto->getRuotaSel(w);
    p.cicli.attivi = chkForm[6]->isChecked();
    p.cicli.spia = Option2[1]->isChecked();
    p.cicli.durataContinui = Combo4->currentIndex() + 1;
    p.cicli.posizioneAttuale = Combo5->currentIndex();
    p.cicli.durataSpia = Combo7->currentIndex() + 1;
    p.cicli.numeroSpia = Combo1->currentIndex() + 1;
    return p;
}

void ricerca::messaggio(const QString &titolo, const QString &testo, int icona)
{
    Avvisi::mostra(titolo, testo, Avvisi::Icona(icona), paginaAiuto());
}

bool ricerca::Elabora()
{
    SSTab1->setTabEnabled(3, false);
    for (int i = 0; i < 7; ++i)
        Option1[std::size_t(i)]->setEnabled(i <= 5 && i != 3);
    for (FlexGrid *g : gridris)
        g->setSnapshot(GridSnapshot());
    for (FlexGrid *g : gridcicli)
        g->setSnapshot(GridSnapshot());
    dettaglio->setSnapshot(GridSnapshot());
    gridLista->hide();
    bool esito = false;
    // No error of a search may end the program: it ends the search with a message.
    m_tipoRicerca = Combo9->currentIndex();
    try {
        esito = m_tipoRicerca == 2 ? ricercaAmbi() : m_tipoRicerca == 1 ? ricercaDate() : ricercaFormazioni();
    } catch (const std::exception &e) {
        messaggio(testoAvvisoRicerca("errore", "Errore"), QStringLiteral("Errore:\r\n") + QString::fromLocal8Bit(e.what()), 16);
        esito = false;
    }
    if (esito) {
        ricordaDateUscite();
        SSTab1->setCurrentIndex(2);
    } else {
        m_dateUscite.clear();
    }
    SSTab1->setTabEnabled(1, esito);
    SSTab1->setTabEnabled(2, esito);
    gridLista->show();
    Option1[0]->setChecked(true);
    return esito;
}

bool ricerca::ricercaFormazioni()
{
    cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    if (!a)
        return false;
    RicercaArchivio::Risultato r;
    const RicercaArchivio::Verifica v = RicercaArchivio::Cerca(*a, parametri(), r, Notifiche::progresso());
    if (!v.ok) {
        messaggio(v.titolo, v.messaggio, 64);
        return false;
    }
    m_risultato = std::move(r);
    mostraRisultati(*a);
    if (m_risultato.cicli.attivi)
        mostraCicli(*a);
    Combo2->insertItem(0, m_risultato.testo);
    Combo2->setCurrentIndex(0);
    grafici(*a);
    if (chkForm[2]->isChecked())
        scriviRitardi(*a);
    if (chkgraf[3]->isChecked() && m_risultato.formazioni.size() == 1) {
        frmGrafico *g = nuovoGrafico(QStringLiteral("# Ritardi medi dei singoli numeri"));
        const RicercaArchivio::DatiGraficoRicerca d = RicercaArchivio::DatiRitardiMediNumeri(m_risultato);
        g->MSChart1->setChartType(ChartControl::XYTipo);
        g->MSChart1->setChartData(d);
        g->MSChart1->setAxisTitle(0, QStringLiteral("Estrazioni"));
        g->MSChart1->setAxisTitle(1, QStringLiteral("Ritardo"));
        frmGrafico::mostraMenu(g->menulinee, false);
        int i = 1;
        for (int n = 1; n <= m_risultato.nn; ++n)
            if (m_risultato.formazioni.front().numeri.contiene(n)) {
                g->MSChart1->setSeriesPenWidth(2 * i - 1, 1);
                g->MSChart1->setColumnLabel(2 * i - 1, QString::number(n));
                ++i;
            }
        g->MSChart1->setShowLegend(true);
        g->Show();
    }
    return true;
}

bool ricerca::ricercaDate()
{
    const cl_archivio *lotto = Principale::ArchivioGioco(RicercaArchivio::kLotto);
    if (!lotto)
        return false;
    RicercaArchivio::ParametriDate p;
    p.sorte = Combo8->currentIndex() + 1;
    for (std::size_t i = 0; i < 3; ++i) {
        p.componenti[i] = Check10[i]->isChecked();
        p.addendi[i] = RicercaArchivio::AddendoData(Text2[i]->text());
    }
    for (int w = 1; w <= 11; ++w)
        p.ruote[std::size_t(w)] = lotto->getRuotaSel(w);
    RicercaArchivio::RisultatoDate r;
    const RicercaArchivio::Verifica v = RicercaArchivio::CercaDate(*lotto, p, r, Notifiche::progresso());
    if (!v.ok) {
        messaggio(v.titolo, v.messaggio, 64);
        return false;
    }
    m_date = std::move(r);
    mostraLista(RicercaArchivio::ListaDate(*lotto, m_date));
    MostraGriglia(*gridris[0], RicercaArchivio::RapportoDate(*lotto, m_date));
    MostraGriglia(*gridris[2], RicercaArchivio::RitardiDate(m_date));
    MostraGriglia(*gridris[3], RicercaArchivio::RuoteDate(*lotto, m_date));
    for (int i : {1, 4, 5, 6})
        Option1[std::size_t(i)]->setEnabled(false);
    Option1[3]->setEnabled(true);
    return true;
}

bool ricerca::ricercaAmbi()
{
    const cl_archivio *lotto = Principale::ArchivioGioco(RicercaArchivio::kLotto);
    if (!lotto)
        return false;
    RicercaArchivio::ParametriAmbi p;
    for (int i = 0; i < 8; ++i)
        if (optAmbi[std::size_t(i)]->isChecked()) {
            p.relazione = i;
            break;
        }
    for (std::size_t i = 0; i < 3; ++i)
        p.direzioni[i] = chkdirezione[i]->isChecked();
    p.prefissato = Check1->isChecked();
    p.valore = int(std::clamp(Vb::Val(Text1->text()), -32768.0, 32767.0));
    p.fuori90 = chkF90->isChecked();
    p.isotopi = chkIsotopi->isChecked();
    p.vertibiliEstesi = chkvert->isChecked();
    for (int w = 1; w <= 11; ++w)
        p.ruote[std::size_t(w)] = lotto->getRuotaSel(w);
    RicercaArchivio::RisultatoAmbi r;
    const RicercaArchivio::Verifica v = RicercaArchivio::CercaAmbi(*lotto, p, r, Notifiche::progresso());
    if (!v.ok) {
        messaggio(v.titolo, v.messaggio, 64);
        return false;
    }
    m_ambi = std::move(r);
    mostraLista(RicercaArchivio::ListaAmbi(*lotto, m_ambi));
    MostraGriglia(*gridris[0], RicercaArchivio::RapportoAmbi(*lotto, m_ambi));
    for (int i = 1; i <= 6; ++i)
        Option1[std::size_t(i)]->setEnabled(false);
    if (chkambi->isChecked()) {
        frmGrafico *g = nuovoGrafico(QStringLiteral("# Ritardi alla sortita"));
        g->graphxy(RicercaArchivio::DatiRitardiSortita(m_ambi.uscite, lotto->iniric, lotto->finric, m_ambi.ritardo),
                   QStringLiteral("# Ritardi alla sortita"), RicercaArchivio::DescrizioneAmbi(m_ambi.parametri),
                   QStringLiteral("Estrazioni"), QStringLiteral("Ritardi"));
        g->Show();
    }
    return true;
}

void ricerca::mostraLista(const GrigliaRisultato &lista)
{
    MostraGriglia(*gridLista, lista);
    // The drawn numbers of the date list ("40.38.57.67.07") outgrow their preset column.
    Principale::AdattaColonneAlTesto(*gridLista);
}

void ricerca::mostraRisultati(const cl_archivio &a)
{
    mostraLista(RicercaArchivio::ListaUscite(a, m_risultato));
    MostraGriglia(*gridris[0], RicercaArchivio::Rapporto(a, m_risultato));
    // Labels such as "Massima serie decrescente:" outgrow the preset first column.
    Principale::AdattaColonneAlTesto(*gridris[0]);
    MostraGriglia(*gridris[1], RicercaArchivio::FrequenzaRuoteMesi(m_risultato));
    MostraGriglia(*gridris[2], RicercaArchivio::DettaglioRitardi(a, m_risultato, Notifiche::progresso()));
    MostraGriglia(*gridris[4], RicercaArchivio::DettaglioSorti(a, m_risultato));
    if (chkForm[1]->isChecked()) {
        MostraGriglia(*gridris[6], RicercaArchivio::GrigliaAbbinamenti(a, m_risultato, Notifiche::progresso()));
        Option1[6]->setEnabled(true);
    }
    Option1[5]->setEnabled(chkForm[3]->isChecked());
    if (chkForm[3]->isChecked()) {
        QString troppe;
        MostraGriglia(*gridris[5], RicercaArchivio::GrigliaEsplosione(a, m_risultato, Notifiche::progresso(), &troppe));
        if (!troppe.isEmpty())
            messaggio(testoAvvisoRicerca("avvertenza", "Avvertenza"), troppe, 64);
    }
    if (m_risultato.gioco == RicercaArchivio::kLotto && chkForm[0]->isChecked()) {
        MostraGriglia(*gridris[3], RicercaArchivio::DettaglioRuote(a, m_risultato, Notifiche::progresso()));
        Option1[3]->setEnabled(true);
    }
}

frmGrafico *ricerca::nuovoGrafico(const QString &titolo)
{
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = paginaAiuto();
    g->setCaption(titolo);
    return g;
}

void ricerca::grafici(const cl_archivio &a)
{
    const RicercaArchivio::Risultato &r = m_risultato;
    const QString sotto = RicercaArchivio::SottotitoloGrafico(a, r);
    if (chkgraf[4]->isChecked() && r.cicli.attivi) {
        frmGrafico *g = nuovoGrafico(QStringLiteral("# Frequenza nei cicli"));
        g->graphxy(RicercaArchivio::DatiFrequenzaCicli(m_frequenzeCicli), QStringLiteral("# Frequenza nei cicli"), sotto,
                   QStringLiteral("Cicli"), QStringLiteral("Frequenza"));
        g->Show();
    }
    if (chkgraf[0]->isChecked()) {
        frmGrafico *g = nuovoGrafico(QStringLiteral("# Ritardi alla sortita"));
        g->graphxy(RicercaArchivio::DatiRitardiSortita(r.uscite, r.inizioScansione, r.finric, r.ritardoAttuale),
                   QStringLiteral("# Ritardi alla sortita"), sotto, QStringLiteral("Estrazioni"),
                   QStringLiteral("Ritardi"));
        g->Show();
    }
    if (chkgraf[2]->isChecked()) {
        frmGrafico *g = nuovoGrafico(QStringLiteral("# Frequenza Mesi"));
        QStringList mesi;
        for (int m = 1; m <= 12; ++m) {
            const QString t = QLocale().standaloneMonthName(m);
            mesi << t.left(1).toUpper() + t.mid(1);
        }
        g->TracciaBarre(RicercaArchivio::DatiFrequenzaMesi(r), mesi, QStringLiteral("Frequenza Mesi"));
        g->Show();
    }
    if (chkgraf[5]->isChecked() && r.nn == 90) {
        frmGrafico *g = nuovoGrafico(QStringLiteral("# Frequenza Ruote"));
        QStringList ruote;
        for (int w = 1; w <= 11; ++w)
            ruote << Principale::NomeRuota(w);
        g->TracciaBarre(RicercaArchivio::DatiFrequenzaRuote(r), ruote, QStringLiteral("Frequenze Ruote"));
        g->Show();
    }
    const RicercaArchivio::DatiGraficoRicerca ritardi = RicercaArchivio::DatiFrequenzaRitardi(a, r);
    if (chkgraf[1]->isChecked() && !ritardi.isEmpty()) {
        frmGrafico *g = nuovoGrafico(QStringLiteral("# Frequenza Ritardi"));
        g->graphxy(ritardi, QStringLiteral("# Frequenza Ritardi"), QString(), QStringLiteral("Ritardi"),
                   QStringLiteral("Fre"));
        g->MSChart1->setColumnLabel(1, QStringLiteral("Reale"));
        if (ritardi.front().size() == 4) {
            g->MSChart1->setSeriesColor(3, 0x000000FF);
            g->MSChart1->setSeriesPenWidth(3, 1);
            g->MSChart1->setColumnLabel(3, QStringLiteral("Teorico"));
        }
        g->MSChart1->setShowLegend(true);
        g->Show();
    }
}

void ricerca::mostraCicli(const cl_archivio &a)
{
    const RicercaArchivio::Cicli c = RicercaArchivio::CalcolaCicli(m_risultato);
    m_frequenzeCicli = c.frequenza;
    const auto g = RicercaArchivio::GriglieCicli(a, m_risultato, c);
    for (std::size_t i = 0; i < 4; ++i)
        MostraGriglia(*gridcicli[i], g[i]);
    // "Distribuzione di frequenza nei cicli" outgrows the preset first column.
    Principale::AdattaColonneAlTesto(*gridcicli[0]);
    SSTab1->setTabEnabled(3, true);
    Option3[0]->setChecked(true);
}

void ricerca::scriviRitardi(const cl_archivio &a)
{
    const QString percorso = Principale::CartellaDocumenti() + QStringLiteral("ritardi.txt");
    QString errore;
    if (!RicercaArchivio::ScriviRitardi(percorso, a, m_risultato, &errore)) {
        messaggio(testoAvvisoRicerca("errore", "Errore"), errore, 16); // it names the file and the cause
        return;
    }
    Principale::ApriDocumento(percorso);
}

const std::vector<RicercaArchivio::Uscita> &ricerca::usciteMostrate() const
{
    return m_tipoRicerca == 2 ? m_ambi.uscite : m_tipoRicerca == 1 ? m_date.uscite : m_risultato.uscite;
}

const cl_archivio *ricerca::archivioUscite() const
{
    return Principale::ArchivioGioco(m_tipoRicerca == 0 ? m_risultato.gioco : RicercaArchivio::kLotto);
}

void ricerca::ricordaDateUscite()
{
    m_dateUscite.clear();
    const cl_archivio *a = archivioUscite();
    if (!a)
        return;
    // The list shows the first kRigheLista hits at most (the "etc." row the last of them).
    const auto &u = usciteMostrate();
    const std::size_t n = std::min(u.size(), std::size_t(RicercaArchivio::kRigheLista));
    m_dateUscite.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        m_dateUscite.push_back(a->getData(u[i].estrazione));
}

void ricerca::MostraDettaglioEstrazione()
{
    const cl_archivio *a = archivioUscite();
    const int i = gridLista->Row() - 1;
    const auto &uscite = usciteMostrate();
    if (!a || i < 0 || i >= int(uscite.size()))
        return;
    const RicercaArchivio::Uscita &u = uscite[std::size_t(i)];
    if (std::size_t(i) >= m_dateUscite.size() || u.estrazione > a->NumeroEstrazioni
        || a->getData(u.estrazione) != m_dateUscite[std::size_t(i)]) {
        // Another draw now stands at the hit's index: its numbers are not the hit's.
        MostraGriglia(*dettaglio, RicercaArchivio::DettaglioArchivioCambiato());
        return;
    }
    if (m_tipoRicerca == 2)
        MostraGriglia(*dettaglio, RicercaArchivio::DettaglioEstrazioneAmbi(*a, u, m_colori[1]));
    else if (m_tipoRicerca == 1)
        MostraGriglia(*dettaglio, RicercaArchivio::DettaglioEstrazioneData(*a, u));
    else
        MostraGriglia(*dettaglio, RicercaArchivio::DettaglioEstrazione(*a, m_risultato, i, m_colori));
    allargaAlleRigheUnite(*dettaglio);
}

void ricerca::menuTabella(const QPoint &pos)
{
    if (ServiziUi::menuTabellaAbilitato())
        ServiziUi::mostraMenuTabella(pos);
}

void ricerca::ordina(FlexGrid *g, int colonna)
{
    if (colonna < 0 || g->Rows() <= 1)
        return;
    m_ordineDiscendente = !m_ordineDiscendente;
    g->sortDataRows(colonna, m_ordineDiscendente ? GridSnapshot::Ordine::NumericoDecrescente
                                                 : GridSnapshot::Ordine::NumericoCrescente);
    g->setCol(colonna);
    Principale::FrecciaOrdinamento(*g, 0, colonna, m_ordineDiscendente);
}

void ricerca::RilasciaFormazione(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return;
    if (Vb::Val(Combo2->currentText()) != 0.0)
        Combo2->setEditText(Combo2->currentText() + QLatin1Char(';') + t);
    else
        Combo2->setEditText(t);
}

bool ricerca::eventFilter(QObject *oggetto, QEvent *event)
{
    const bool formazione = oggetto == Combo2 || oggetto == Combo2->lineEdit();
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (formazione) {
            auto *e = static_cast<QDragMoveEvent *>(event);
            if (e->mimeData() && e->mimeData()->hasText()) {
                e->acceptProposedAction();
                return true;
            }
        }
        break;
    case QEvent::Drop:
        if (formazione) {
            auto *e = static_cast<QDropEvent *>(event);
            if (e->mimeData() && e->mimeData()->hasText()) {
                RilasciaFormazione(e->mimeData()->text());
                e->acceptProposedAction();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return FinestraFiglia::eventFilter(oggetto, event);
}

void ricerca::closeEvent(QCloseEvent *event)
{
    scriviImpostazioni();
    FinestraFiglia::closeEvent(event);
}

#include "frmtabanalitico.h"

#include "apritabellone.h"
#include "estrazionedata.h"
#include "irlanalitico.h"
#include "frmstatcolana.h"

#include <archives/cl_archivio.h>
#include <archivewin/cl_evidenziatore.h>
#include <archivewin/archivio2.h>
#include <common/barratesto.h>
#include <common/frminput.h>
#include <common/frmgrafico.h>
#include <common/frmmultitab.h>
#include <common/listaimmagini.h>
#include <common/frmmonth.h>
#include <common/selezruote.h>
#include <core/interruzione.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/liste.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <core/esportazioni.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/serviziui.h>
#include <platform/vbnumerics.h>
#include <print/cl_stampa.h>
#include <stats/boards/accumuloposizionale.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/boards/storiasincronone.h>
#include <stats/boards/tabelloneavanzato.h>
#include <stats/tables/strumentitabelle.h>
#include <stats/tables/statisticheestratti.h>
#include <stats/finestrestatistiche.h>
#include <stats/delays2/apriritardi2.h>

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr std::uint32_t rgb(int r, int g, int b) { return std::uint32_t(r | (g << 8) | (b << 16)); }

QColor colore(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A colour button: its back colour is the colour, changed through the colour dialog.
QPushButton *pulsanteColore(QWidget *owner, const QString &nome, std::uint32_t c)
{
    auto *b = new QPushButton(owner);
    b->setObjectName(nome);
    b->setFixedSize(22, 18);
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(colore(c).name()));
    b->setProperty("colore", c);
    QObject::connect(b, &QPushButton::clicked, owner, [b, owner] {
        std::uint32_t x = b->property("colore").toUInt();
        if (modCvDialog::ScegliColore(x, true, true, false, owner)) {
            b->setProperty("colore", x);
            b->setStyleSheet(QStringLiteral("background-color: %1").arg(colore(x).name()));
        }
    });
    return b;
}

std::uint32_t coloreDi(const QPushButton *b) { return b->property("colore").toUInt(); }

QComboBox *lista(QWidget *owner, const QString &nome, int da, int a, const QString &prefisso = QString())
{
    auto *c = new QComboBox(owner);
    c->setObjectName(nome);
    for (int i = da; i <= a; ++i)
        c->addItem(prefisso + QString::number(i));
    return c;
}

} // namespace

QString frmTabAnalitico::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/tabellone-analitico-202");
}

frmTabAnalitico::frmTabAnalitico(QWidget *parent)
    : FinestraFiglia(parent), m_evidenziatore(std::make_unique<cl_evidenziatore>())
{
    setObjectName(QStringLiteral("frmTabAnalitico"));
    setCaption(QStringLiteral("Tabellone Analitico Lotto Italiano"));
    paginahelp = paginaAiuto();
    m_lotto = Principale::ArchivioGioco(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    creaToolbar();
    layout->addWidget(Toolbar1);
    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    layout->addWidget(lbltitolo);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    grid = new FlexGrid(SSTab1);
    grid->setObjectName(QStringLiteral("grid"));
    SSTab1->addTab(grid, QStringLiteral("Tradizionale"));
    SSTab1->addTab(creaAvanzato(), QStringLiteral("Avanzato"));
    SSTab1->addTab(creaOpzioni(), QStringLiteral("Opzioni Evidenziatore (tabellone tradizionale)"));
    layout->addWidget(SSTab1, 1);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        pulsante(QStringLiteral("stampa"))->setEnabled(tab != 2);
        pulsante(QStringLiteral("grafav"))->setEnabled(tab == 1);
        aggiornaStoria();
    });
    // A right click on the tabs: the main window's wheel menu.
    SSTab1->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SSTab1->tabBar(), &QWidget::customContextMenuRequested, this,
            [] { ServiziUi::mostraMenuRuote(QCursor::pos()); });

    connect(grid, &FlexGrid::MouseDown, this, &frmTabAnalitico::gridMouseDown);
    connect(grid, &FlexGrid::MouseUp, this, &frmTabAnalitico::gridMouseUp);
    connect(grid, &FlexGrid::DblClick, this, &frmTabAnalitico::gridDblClick);

    if (m_lotto) {
        m_tabellone = std::make_unique<cl_tabellone>(*m_lotto);
        m_evidenziatore->tipogioco(0);
        if (Principale::LeggiIni(QStringLiteral("Default"), QStringLiteral("RuoteTabAnalitico"), QStringLiteral("1")).toDouble() > 0)
            m_lotto->setRuotaSel(-1, true);
        estrazioneTab = m_lotto->finric;
        compila();
    }
    font(3);
    setWidth(11000);
    setHeight(6500);
    // Wide enough for the whole toolbar and every wheel of the board, where the area allows.
    apriAlContenuto(grid);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmTabAnalitico::~frmTabAnalitico() = default;

// ---- Layout ------------------------------------------------------------------------------

void frmTabAnalitico::creaToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    using BarraTesto::Tipo;
    const BarraTesto::Voce voci[] = {
        {"ind", "<", "Estrazione Attiva Precedente", Tipo::Pulsante},
        {"av", ">", "Estrazione Attiva Successiva", Tipo::Pulsante},
        {"fine", ">|", "Ultima Estrazione in Archivio", Tipo::Pulsante},
        {nullptr, nullptr, nullptr, Tipo::Pulsante},
        {"vaia", "N.", "Vai all'estrazione numero...", Tipo::Pulsante},
        {"vaiadata", "Data", "Vai all'estrazione della data...", Tipo::Pulsante},
        {"ricompila", "Ricompila", "Ricompila", Tipo::Pulsante},
        {nullptr, nullptr, nullptr, Tipo::Pulsante},
        {"tutto", "Num", "Analisi numero selezionato", Tipo::Pulsante},
        {"acc", "Acc", "Accumulo Posizionale", Tipo::Pulsante},
        {"grafav", "Graf", "Grafico CNE-CNET", Tipo::Pulsante},
        {nullptr, nullptr, nullptr, Tipo::Pulsante},
        {"testo", "Testo", "Solo Testo", Tipo::Pulsante},
        {"storiasinc", "Storia", "Storia Sincronone", Tipo::Pulsante},
        {nullptr, nullptr, nullptr, Tipo::Pulsante},
        {"font1", "A-", "Carattere piccolo", Tipo::Gruppo},
        {"font2", "A", "Carattere medio", Tipo::Gruppo},
        {"font3", "A+", "Carattere grande", Tipo::Gruppo},
        {nullptr, nullptr, nullptr, Tipo::Pulsante},
        {"succ", "Succ", "Evidenzia estratti estrazione successiva", Tipo::Spunta},
        {"nasc", "Estr", "Mostra i numeri già estratti", Tipo::Spunta},
        {"griglia", "Griglia", "Griglia", Tipo::Spunta},
        {"comp", "Comp", "Visualizzazione compatta", Tipo::Spunta},
        {"stats", "Stat", "Statistiche colonne", Tipo::Pulsante},
        {"edet", "E.D.", "Tabellone Estratto Determinato", Tipo::Spunta},
        {nullptr, nullptr, nullptr, Tipo::Pulsante},
        {"penna", "Penna", "Penna (evidenzia le caselle)", Tipo::Spunta},
        {"gomma", "Gomma", "Cancella colorazione", Tipo::Spunta},
        {"colore", "Colore", "Colore per la penna", Tipo::Pulsante},
        {nullptr, nullptr, nullptr, Tipo::Pulsante},
        {"evid", "Evid", "Evidenziatore", Tipo::Pulsante},
        {nullptr, nullptr, nullptr, Tipo::Pulsante},
    };
    m_pulsanti = BarraTesto::aggiungi(*Toolbar1, voci, [this](const QString &chiave) { comando(chiave); });
    // "stampa": the print button with its menu ("Esporta come pagina Html").
    auto *stampa = new QAction(QStringLiteral("Stampa"), this);
    stampa->setObjectName(QStringLiteral("stampa"));
    stampa->setToolTip(QStringLiteral("Stampa il tabellone"));
    auto *menu = new QMenu(this);
    QAction *html = menu->addAction(QStringLiteral("Esporta come pagina Html"));
    html->setObjectName(QStringLiteral("esphtml"));
    connect(html, &QAction::triggered, this, [this] { comando(QStringLiteral("esphtml")); });
    stampa->setMenu(menu);
    connect(stampa, &QAction::triggered, this, [this] { comando(QStringLiteral("stampa")); });
    Toolbar1->addAction(stampa);
    if (auto *b = qobject_cast<QToolButton *>(Toolbar1->widgetForAction(stampa)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    m_pulsanti.insert(QStringLiteral("stampa"), stampa);
    m_pulsanti.insert(QStringLiteral("esphtml"), html);
    CmdAltri = new QPushButton(QStringLiteral("Altri Giochi"), Toolbar1);
    CmdAltri->setObjectName(QStringLiteral("CmdAltri"));
    Toolbar1->addWidget(CmdAltri);
    connect(CmdAltri, &QPushButton::clicked, this, [] { ApriTabelloneAltriGiochi(FinestraFiglia::areaMdi(), 0); });

    pulsante(QStringLiteral("griglia"))->setChecked(true);
    // Windows and statistics not built yet.
    pulsante(QStringLiteral("grafav"))->setEnabled(false);  // the advanced tab's chart
}

QWidget *frmTabAnalitico::creaOpzioni()
{
    auto *pagina = new QWidget(SSTab1);
    auto *g = new QGridLayout(pagina);

    auto *sincroni = new QGroupBox(QStringLiteral("Sincroni"), pagina);
    auto *ls = new QGridLayout(sincroni);
    const std::uint32_t livelli[] = {rgb(192, 192, 255), rgb(255, 192, 128), rgb(0, 192, 192), rgb(255, 255, 0),
                                     rgb(255, 0, 255)};
    for (int i = 0; i < 5; ++i) {
        Check1[std::size_t(i)] = new QCheckBox(QStringLiteral("liv. %1").arg(i + 1), sincroni);
        Check1[std::size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        CmdColSincr[std::size_t(i)] = pulsanteColore(this, QStringLiteral("CmdColSincr_%1").arg(i), livelli[i]);
        ls->addWidget(Check1[std::size_t(i)], i, 0);
        ls->addWidget(CmdColSincr[std::size_t(i)], i, 1);
    }
    g->addWidget(sincroni, 0, 0, 2, 1);

    auto *relazioni = new QGroupBox(QStringLiteral("Relazioni numeriche"), pagina);
    auto *lr = new QGridLayout(relazioni);
    Check4[0] = new QCheckBox(QStringLiteral("Distanza"), relazioni);
    Check4[1] = new QCheckBox(QStringLiteral("Somma"), relazioni);
    Check4[0]->setObjectName(QStringLiteral("Check4_0"));
    Check4[1]->setObjectName(QStringLiteral("Check4_1"));
    Combo3 = lista(relazioni, QStringLiteral("Combo3"), 1, 45);
    Combo1 = lista(relazioni, QStringLiteral("Combo1"), 3, 179);
    Check5 = new QCheckBox(QStringLiteral("Applica il fuori 90"), relazioni);
    Check5->setObjectName(QStringLiteral("Check5"));
    CmdColore[3] = pulsanteColore(this, QStringLiteral("CmdColore_3"), rgb(128, 255, 128));
    CmdColore[4] = pulsanteColore(this, QStringLiteral("CmdColore_4"), rgb(255, 192, 192));
    lr->addWidget(Check4[0], 0, 0);
    lr->addWidget(Combo3, 0, 1);
    lr->addWidget(CmdColore[3], 0, 2);
    lr->addWidget(Check4[1], 1, 0);
    lr->addWidget(Combo1, 1, 1);
    lr->addWidget(CmdColore[4], 1, 2);
    lr->addWidget(Check5, 2, 0, 1, 3);
    g->addWidget(relazioni, 0, 1);
    auto aggiornaRelazioni = [this] {
        Combo3->setEnabled(Check4[0]->isChecked());
        Combo1->setEnabled(Check4[1]->isChecked());
        Check5->setEnabled(Check4[1]->isChecked());
    };
    connect(Check4[0], &QCheckBox::toggled, this, aggiornaRelazioni);
    connect(Check4[1], &QCheckBox::toggled, this, aggiornaRelazioni);
    aggiornaRelazioni();
    connect(Check5, &QCheckBox::toggled, this, [this](bool fuori90) {
        Combo1->clear();
        for (int i = fuori90 ? 1 : 3; i <= (fuori90 ? 90 : 179); ++i)
            Combo1->addItem(QString::number(i));
    });

    auto *evid = new QGroupBox(QStringLiteral("Evidenziatore"), pagina);
    auto *le = new QVBoxLayout(evid);
    Check3 = new QCheckBox(QStringLiteral("Nascondi numeri non evidenziati"), evid);
    Check3->setObjectName(QStringLiteral("Check3"));
    le->addWidget(Check3);
    g->addWidget(evid, 1, 1);

    const std::uint32_t eccessi[] = {rgb(253, 98, 98), rgb(145, 107, 254), rgb(254, 152, 152), rgb(210, 196, 255)};
    const char *titoli[] = {"Fasce con eccesso/carenza numeri", "Colonne con eccesso/carenza numeri"};
    for (int f = 0; f < 2; ++f) {
        auto *box = new QGroupBox(QString::fromUtf8(titoli[f]), pagina);
        box->setObjectName(QStringLiteral("Frame2_%1").arg(f));
        auto *lf = new QGridLayout(box);
        for (int j = 0; j < 2; ++j) {
            const int i = 2 * f + j;
            chkano[std::size_t(i)] = new QCheckBox(j == 0 ? QStringLiteral("Eccesso") : QStringLiteral("Carenza"), box);
            chkano[std::size_t(i)]->setObjectName(QStringLiteral("chkano_%1").arg(i));
            CmdColSincr[std::size_t(5 + i)] = pulsanteColore(this, QStringLiteral("CmdColSincr_%1").arg(5 + i), eccessi[i]);
            lf->addWidget(chkano[std::size_t(i)], j, 0);
            lf->addWidget(CmdColSincr[std::size_t(5 + i)], j, 1);
        }
        Combo4[std::size_t(2 * f)] = lista(box, QStringLiteral("Combo4_%1").arg(2 * f), 1, 15);
        Combo4[std::size_t(2 * f + 1)] = lista(box, QStringLiteral("Combo4_%1").arg(2 * f + 1), 1, 15, QStringLiteral(">="));
        lf->addWidget(new QLabel(QStringLiteral("Ampiezza"), box), 0, 2);
        lf->addWidget(Combo4[std::size_t(2 * f)], 0, 3);
        lf->addWidget(new QLabel(QStringLiteral("Scarto"), box), 1, 2);
        lf->addWidget(Combo4[std::size_t(2 * f + 1)], 1, 3);
        g->addWidget(box, 2, f);
    }
    SelezRuote1 = new SelezRuote(pagina);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    SelezRuote1->selTutte(true);
    SelezRuote1->setSelected(10, true);
    g->addWidget(SelezRuote1, 0, 2, 3, 1);
    g->setRowStretch(3, 1);
    g->setColumnStretch(3, 1);
    return pagina;
}

QAction *frmTabAnalitico::pulsante(const QString &chiave) const { return m_pulsanti.value(chiave); }

// ---- Compiling ---------------------------------------------------------------------------

cl_tabellone &frmTabAnalitico::motore()
{
    if (!m_tabellone->copiaAggiornata())
        m_tabellone = std::make_unique<cl_tabellone>(*m_lotto);
    return *m_tabellone;
}

GrigliaTabellone::Opzioni frmTabAnalitico::leggiOpzioni() const
{
    GrigliaTabellone::Opzioni o;
    auto premuto = [this](const char *k) { return pulsante(QString::fromLatin1(k))->isChecked(); };
    o.estrattoDet = premuto("edet");
    o.compatta = premuto("comp");
    o.mostraEstratti = premuto("nasc");
    o.successiva = premuto("succ");
    for (int l = 1; l <= 5; ++l) {
        o.livelli[std::size_t(l)] = Check1[std::size_t(l - 1)]->isChecked();
        o.coloriLivelli[std::size_t(l)] = coloreDi(CmdColSincr[std::size_t(l - 1)]);
    }
    o.distanza = Check4[0]->isChecked();
    o.valoreDistanza = Combo3->currentIndex() + 1;
    o.coloreDistanza = coloreDi(CmdColore[3]);
    o.somma = Check4[1]->isChecked();
    o.fuori90 = Check5->isChecked();
    o.valoreSomma = Combo1->currentIndex() + (o.fuori90 ? 1 : 3);
    o.coloreSomma = coloreDi(CmdColore[4]);
    o.nascondi = Check3->isChecked();
    for (int w = 1; w <= 11; ++w)
        o.ruoteRelazioni[std::size_t(w)] = SelezRuote1->Selected(w - 1);
    auto eccessi = [this](int i) {
        GrigliaTabellone::EccessiCarenze e;
        e.eccesso = chkano[std::size_t(i)]->isChecked();
        e.carenza = chkano[std::size_t(i + 1)]->isChecked();
        e.ampiezza = Combo4[std::size_t(i)]->currentIndex() + 1;
        e.scarto = Combo4[std::size_t(i + 1)]->currentIndex() + 1;
        e.coloreEccesso = coloreDi(CmdColSincr[std::size_t(5 + i)]);
        e.coloreCarenza = coloreDi(CmdColSincr[std::size_t(6 + i)]);
        return e;
    };
    o.fasce = eccessi(0);
    o.colonne = eccessi(2);
    return o;
}

bool frmTabAnalitico::compila()
{
    if (!m_lotto || m_lotto->ErroreRuoteSel())
        return false;
    const GrigliaTabellone::Opzioni o = leggiOpzioni();
    GrigliaTabellone::Griglia g;
    Progress &p = Notifiche::progresso();
    {
        ProgressRun run(p, StringTable::testo(7168, "Completamento tabella..."));
        GrigliaTabellone::Calcola(motore(), estrazioneTab, *m_evidenziatore, o, g, NullProgress::instance());
        if (o.fasce.eccesso || o.fasce.carenza || o.colonne.eccesso || o.colonne.carenza)
            GrigliaTabellone::ColoraEccessiCarenze(g, *m_tabellone, o);
    }
    disegna(g);
    aggiornaTitolo();
    compilaAvanzato();
    aggiornaStoria();
    const int n = m_lotto->NumeroEstrazioni;
    pulsante(QStringLiteral("av"))->setEnabled(estrazioneTab < n);
    pulsante(QStringLiteral("fine"))->setEnabled(estrazioneTab < n);
    pulsante(QStringLiteral("ind"))->setEnabled(estrazioneTab > 1);
    return true;
}

void frmTabAnalitico::aggiornaArchivio()
{
    // Another game's draws changed: the board, its marks and its scroll stay as they are.
    if (!m_lotto || m_lotto->NumeroEstrazioni < 1 || m_tabellone->copiaAggiornata())
        return;
    const std::int32_t n = m_lotto->NumeroEstrazioni;
    // A board on the last draw of its copy moves to the new last draw.
    estrazioneTab = estrazioneTab >= m_tabellone->numeroEstrazioni() ? n : std::min(estrazioneTab, n);
    compila();
}

void frmTabAnalitico::disegna(const GrigliaTabellone::Griglia &g)
{
    const int w = int(g.ruote.size());
    const int primaRiga = grid->Row();
    m_blocchi = w;
    m_blocchiLarghi = {};
    grid->setUpdatesEnabled(false);
    grid->Clear();
    grid->setRows(2 + int(g.righe.size()));
    grid->setCols(6 * w + 3);
    grid->setFixedRows(2);
    grid->setFixedCols(1);
    grid->setMergeCells(2);
    grid->setMergeRow(0, true);
    grid->setTextMatrix(1, 0, QStringLiteral("Rit"));
    for (int k = 0; k < w; ++k)
        for (int p = 1; p <= 5; ++p) {
            grid->setTextMatrix(0, 6 * k + p, Principale::NomeRuota(g.ruote[std::size_t(k)]));
            grid->setTextMatrix(1, 6 * k + p, QString::number(p));
        }
    const int num = 6 * w + 1;
    grid->setTextMatrix(0, num, QStringLiteral("Num"));
    grid->setTextMatrix(0, num + 1, modLanguage::TestoLingua("dataU1", "singlewords", "Data"));
    for (int i = 0; i < int(g.righe.size()); ++i) {
        const GrigliaTabellone::Riga &r = g.righe[std::size_t(i)];
        const int riga = i + 2;
        grid->setTextMatrix(riga, 0, QString::number(r.ritardo));
        for (int k = 0; k < w; ++k)
            for (int p = 1; p <= 5; ++p) {
                const GrigliaTabellone::Cella &c = r.celle[std::size_t(k * 5 + p - 1)];
                const int col = 6 * k + p;
                grid->setTextMatrix(riga, col, c.testo);
                grid->setRow(riga);
                grid->setCol(col);
                grid->setCellBackColor(c.sfondo);
                if (c.colore != GrigliaTabellone::kNero)
                    grid->setCellForeColor(c.colore);
            }
        grid->setTextMatrix(riga, num, QString::number(r.num));
        grid->setTextMatrix(riga, num + 1, Vb::toDate(r.data).toString(QStringLiteral("dd/MM/yyyy")));
    }
    Principale::ColoraColonna(*grid, num, 0xFFFF00, 2);
    Principale::ColoraColonna(*grid, num + 1, rgb(222, 244, 222), 2);
    Principale::CentraColonne(*grid);
    font(pulsante(QStringLiteral("font1"))->isChecked() ? 1 : pulsante(QStringLiteral("font2"))->isChecked() ? 2 : 3);
    grid->setRow(std::clamp(primaRiga, 2, std::max(2, grid->Rows() - 1)));
    grid->setCol(1);
    grid->setTag(QStringLiteral("Tabellone Analitico\r\n") + lbltitolo->text());
    grid->setUpdatesEnabled(true);
}

void frmTabAnalitico::aggiornaTitolo()
{
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const QDate d = Vb::toDate(m_lotto->getData(estrazioneTab));
    lbltitolo->setText(QStringLiteral("Estrazione n. %1 / %2 di %3")
                           .arg(estrazioneTab)
                           .arg(m_lotto->NumeroEstrazioni)
                           .arg(it.toString(d, QStringLiteral("dddd dd.MM.yyyy"))));
    setCaption(QStringLiteral("Tabellone Analitico Lotto Italiano")
               + (m_tabellone->modoEstrattoDet() ? QStringLiteral(" (Estratto Determinato)") : QString()));
    grid->setTag(QStringLiteral("Tabellone Analitico\r\n") + lbltitolo->text());
}

// ---- Commands ----------------------------------------------------------------------------

void frmTabAnalitico::comando(const QString &chiave)
{
    if (!m_lotto)
        return;
    if (chiave == QLatin1String("ind") || chiave == QLatin1String("av")) {
        naviga(chiave == QLatin1String("ind") ? -1 : 1);
    } else if (chiave == QLatin1String("fine")) {
        estrazioneTab = m_lotto->NumeroEstrazioni;
        compila();
    } else if (chiave == QLatin1String("vaia")) {
        vaiaNumero();
    } else if (chiave == QLatin1String("vaiadata")) {
        vaiaData(QDate());
    } else if (chiave == QLatin1String("ricompila")) {
        compila();
        if (SSTab1->currentIndex() == 2)
            SSTab1->setCurrentIndex(0);
    } else if (chiave == QLatin1String("tutto")) {
        tuttoSulNumero();
    } else if (chiave == QLatin1String("acc")) {
        accumuloPosizionale();
    } else if (chiave == QLatin1String("storiasinc")) {
        storiaSincronone();
    } else if (chiave == QLatin1String("grafav")) {
        graficoAvanzato();
    } else if (chiave == QLatin1String("stats")) {
        ApriStatisticheColonne(FinestraFiglia::areaMdi());
    } else if (chiave == QLatin1String("testo")) {
        esportaTesto();
    } else if (chiave.startsWith(QLatin1String("font"))) {
        pulsante(chiave)->setChecked(true);
        font(chiave.right(1).toInt());
    } else if (chiave == QLatin1String("succ") || chiave == QLatin1String("nasc") || chiave == QLatin1String("edet")
               || chiave == QLatin1String("comp")) {
        compila();
    } else if (chiave == QLatin1String("griglia")) {
        grid->setGridLines(pulsante(chiave)->isChecked());
    } else if (chiave == QLatin1String("penna") || chiave == QLatin1String("gomma")) {
        strumento(chiave);
    } else if (chiave == QLatin1String("colore")) {
        std::uint32_t c = m_colorePenna;
        if (modCvDialog::ScegliColore(c, true, true, false, this))
            m_colorePenna = c;
    } else if (chiave == QLatin1String("evid")) {
        if (m_evidenziatore->editColors())
            compila();
    } else if (chiave == QLatin1String("stampa")) {
        cl_stampa lavoro;
        if (lavoro.setGrid(grid->snapshot(), false))
            lavoro.StampaSub(QStringLiteral("tabellone analitico"), paginaAiuto(), false);
    } else if (chiave == QLatin1String("esphtml")) {
        Principale::EsportaHtml(*grid, QStringLiteral("Tabellone Analitico"), QString(), this);
    }
}

// The number of the current cell of the board's grid (first tab) or of the advanced board
// (second tab), in a new "Tutto su un numero" window.
void frmTabAnalitico::tuttoSulNumero()
{
    const int scheda = SSTab1->currentIndex();
    FlexGrid *g = scheda == 0 ? grid : scheda == 1 ? gridav : nullptr;
    if (!g || g->Row() < 0 || g->Col() < 0)
        return;
    bool ok = false;
    const int n = g->TextMatrix(g->Row(), g->Col()).trimmed().toInt(&ok);
    if (ok)
        ApriTuttoNumero(FinestraFiglia::areaMdi(), n);
}

void frmTabAnalitico::naviga(int verso)
{
    const int n = m_lotto->NumeroEstrazioni;
    int e = estrazioneTab;
    if ((verso < 0 && e <= 1) || (verso > 0 && e >= n))
        return;
    do
        e += verso;
    while (e > 1 && e < n && !m_lotto->getEstrProc(e));
    if (!m_lotto->getEstrProc(e))
        return;
    estrazioneTab = e;
    compila();
}

void frmTabAnalitico::vaiaNumero()
{
    QString risposta;
    if (!Principale::InputTesto(QString(), QStringLiteral("Vai all'estrazione..."),
                    QStringLiteral("Inserire il numero dell'estrazione alla quale calcolare il tabellone analitico."),
                    risposta, paginaAiuto(), this))
        return;
    const double v = Vb::Val(risposta);
    if (v < 1 || v > m_lotto->NumeroEstrazioni) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       QStringLiteral("Inserire un valore compreso tra 1 e l'ultima estrazione di archivio."),
                       Avvisi::Icona::Informazione, paginaAiuto());
        return;
    }
    estrazioneTab = std::int32_t(std::nearbyint(v));
    compila();
}

void frmTabAnalitico::vaiaData(const QDate &datavai)
{
    const int e = ChiediEstrazioneData(this, *m_lotto, estrazioneTab, datavai, paginaAiuto());
    if (e < 1)
        return;
    estrazioneTab = e;
    compila();
}

void frmTabAnalitico::font(int quale)
{
    static const struct { const char *nome; int punti, larghezza; } fonti[] = {
        {"Small Fonts", 5, 200}, {"Small Fonts", 6, 220}, {"Tahoma", 7, 240}};
    const auto &f = fonti[std::clamp(quale, 1, 3) - 1];
    pulsante(QStringLiteral("font%1").arg(std::clamp(quale, 1, 3)))->setChecked(true);
    QFont carattere(QString::fromLatin1(f.nome), f.punti);
    carattere.setBold(false);
    grid->setFont(carattere);
    m_larghezzaColonna = f.larghezza;
    grid->setColWidth(0, f.larghezza + 160);
    for (int c = 1; c <= 6 * m_blocchi - 1; ++c)
        grid->setColWidth(c, c % 6 == 0 ? 8 : f.larghezza);
    for (int k = 1; k <= m_blocchi; ++k)
        grid->setColWidth(6 * k, 8);
    grid->setColWidth(6 * m_blocchi + 1, 400);
    m_blocchiLarghi = {};
}

void frmTabAnalitico::strumento(const QString &chiave)
{
    QAction *questo = pulsante(chiave);
    QAction *altro = pulsante(chiave == QLatin1String("penna") ? QStringLiteral("gomma") : QStringLiteral("penna"));
    if (questo->isChecked())
        altro->setChecked(false);
    grid->viewport()->setCursor(questo->isChecked() ? Qt::UpArrowCursor : Qt::ArrowCursor);
}

void frmTabAnalitico::esportaTesto()
{
    ApriTabelloneTestuale(*m_tabellone, this);
}

// ---- Mouse -------------------------------------------------------------------------------

QString frmTabAnalitico::testoTrascinamento(int riga, int colonna) const
{
    if (riga < 2 || colonna < 1 || colonna >= 6 * m_blocchi || colonna % 6 == 0)
        return {};
    bool numero = false;
    grid->TextMatrix(riga, 0).toInt(&numero);
    const QString t = grid->TextMatrix(riga, colonna);
    if (!numero || t.isEmpty())
        return {};
    const QString nome = grid->TextMatrix(0, colonna);
    for (int w = 1; w <= 11; ++w)
        if (Principale::NomeRuota(w) == nome)
            return Principale::SiglaRuota(w) + QLatin1Char('\t') + t;
    return {};
}

void frmTabAnalitico::aggiornaStoria()
{
    const int tab = SSTab1->currentIndex();
    const FlexGrid *g = tab == 0 ? grid : tab == 1 ? gridav : nullptr;
    pulsante(QStringLiteral("storiasinc"))->setEnabled(g && g->Row() > 1);
}

void frmTabAnalitico::gridMouseDown(int button, int /*shift*/, double, double)
{
    if (button == 2) {
        ServiziUi::mostraMenuRuote(QCursor::pos());
        aggiornaStoria();
        return;
    }
    aggiornaStoria();
    if (button != 1 || pulsante(QStringLiteral("penna"))->isChecked() || pulsante(QStringLiteral("gomma"))->isChecked())
        return;
    FinestreStatistiche::trascina(grid, testoTrascinamento(grid->MouseRow(), grid->MouseCol()));
}

QString frmTabAnalitico::testoTrascinamentoAvanzato(int riga, int colonna) const
{
    const QString t = gridav->TextMatrix(riga, colonna);
    const int ruota = Combo2->currentIndex() + 1;
    if (riga < 2 || colonna < 1 || colonna > 5 || t.isEmpty() || ruota < 1)
        return {};
    return Principale::SiglaRuota(ruota) + QLatin1Char('\t') + t;
}

void frmTabAnalitico::gridMouseUp(int, int, double, double)
{
    if (pulsante(QStringLiteral("penna"))->isChecked())
        grid->setCellBackColor(m_colorePenna);
    else if (pulsante(QStringLiteral("gomma"))->isChecked())
        grid->setCellBackColor(0xFFFFFF);
}

void frmTabAnalitico::gridDblClick()
{
    const int r = grid->Row();
    const int c = grid->Col();
    bool numero = false;
    grid->TextMatrix(r, 0).toInt(&numero);
    if (r < 2 || !numero || c < 1 || c >= 6 * m_blocchi || c % 6 == 0)
        return;
    const int k = (c - 1) / 6 + 1;
    bool &largo = m_blocchiLarghi[std::size_t(k)];
    for (int p = 1; p <= 5; ++p)
        grid->setColWidth(6 * (k - 1) + p, largo ? m_larghezzaColonna : 440);
    largo = !largo;
}

// ---- Window events -----------------------------------------------------------------------

void frmTabAnalitico::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ServiziUi::apriAiuto(paginaAiuto());
        return;
    }
    FinestraFiglia::keyPressEvent(event);
}

// ---- Positional accumulation -------------------------------------------------------------

frmMultiTab *frmTabAnalitico::accumuloPosizionale()
{
    const AccumuloPosizionale::Risultato x = AccumuloPosizionale::Calcola(*m_tabellone, m_lotto->NumeroEstrazioni);
    auto *f = new frmMultiTab;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setTabs(1, {lbltitolo->text()});
    f->setCaption(QStringLiteral("Accumulo Posizionale Tabellone Analitico ")
                  + StringTable::testo(1000, "Lotto Italiano")
                  + (m_tabellone->modoEstrattoDet() ? QStringLiteral(" (Estratto Determinato)") : QString()));
    f->Tag = QStringLiteral("accpos");
    f->setWindowIcon(ImmaginiProgramma::lista().immagine(QStringLiteral("acc")));
    f->paginahelp = paginaAiuto();
    FlexGrid &g = *f->grid(0);
    Principale::ImpostaGriglia(g, true, 92, 11, 2, 0);
    for (int c = 0; c < 11; ++c)
        g.setColWidth(c, 900);
    g.setMergeCells(2);
    g.setMergeRow(0, true);
    for (int p = 1; p <= 5; ++p) {
        g.setTextMatrix(0, p, QStringLiteral("Pres. Posizioni"));
        g.setTextMatrix(1, p, QString::number(p) + QLatin1Char('^'));
    }
    const QStringList titoli = {modLanguage::TestoLingua("numeroU1", "singlewords", "Numero"), QString(), QString(), QString(),
                                QString(), QString(), QStringLiteral("Pos"), QStringLiteral("Pre"),
                                QStringLiteral("Rc Min"), QStringLiteral("Rc Max"), QStringLiteral("Rc medio")};
    g.setTextMatrix(0, 6, QStringLiteral("Max"));
    g.setTextMatrix(0, 7, QStringLiteral("Max"));
    for (int c : {0, 6, 7, 8, 9, 10})
        g.setTextMatrix(1, c, titoli[c]);
    for (int n = 1; n <= 90; ++n) {
        const AccumuloPosizionale::Numero &y = x[std::size_t(n)];
        g.setTextMatrix(n + 1, 0, QString::number(n));
        for (int p = 1; p <= 5; ++p)
            g.setTextMatrix(n + 1, p, QString::number(y.presenze[std::size_t(p)]));
        g.setTextMatrix(n + 1, 6, QString::number(y.posizioneMax));
        g.setTextMatrix(n + 1, 7, QString::number(y.presenzeMax));
        g.setTextMatrix(n + 1, 8, QString::number(y.ritardoMin));
        g.setTextMatrix(n + 1, 9, QString::number(y.ritardoMax));
        g.setTextMatrix(n + 1, 10, TabelleEstratti::Decimali(y.medio(), 1));
    }
    Principale::ColoraColonna(g, 0, rgb(220, 255, 255), 2);
    for (int p = 1; p <= 5; ++p)
        Principale::ColoraColonna(g, p, rgb(200, 244, 233), 2);
    for (int c : {8, 9, 10})
        Principale::ColoraColonna(g, c, rgb(255, 220, 220), 2);
    g.setTag(QStringLiteral("Accumulo Posizionale\r\nTabella elaborata alla data ")
             + m_lotto->DataLunga(m_tabellone->estrazione));
    Principale::FrecciaOrdinamento(g, 1, 0, true);
    f->setTop(400);
    f->setWindowState(0);
    f->Show();
    return f;
}

// ---- Advanced board ----------------------------------------------------------------------

QWidget *frmTabAnalitico::creaAvanzato()
{
    auto *pagina = new QWidget(SSTab1);
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    auto *testa = new QHBoxLayout;
    Combo2 = new QComboBox(pagina);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Principale::RiempiListaRuote(*Combo2, 10);
    Combo2->addItem(Principale::NomeRuota(11));
    Combo2->setCurrentIndex(0);
    Check2 = new QCheckBox(QStringLiteral("No righe vuote"), pagina);
    Check2->setObjectName(QStringLiteral("Check2"));
    chkStatRiga = new QCheckBox(QStringLiteral("Statistiche di riga"), pagina);
    chkStatRiga->setObjectName(QStringLiteral("chkStatRiga"));
    Label1 = new QLabel(pagina);
    Label1->setObjectName(QStringLiteral("Label1"));
    testa->addWidget(Combo2);
    testa->addWidget(Check2);
    testa->addWidget(chkStatRiga);
    testa->addWidget(Label1, 1);
    v->addLayout(testa);
    gridav = new FlexGrid(pagina);
    gridav->setObjectName(QStringLiteral("gridav"));
    v->addWidget(gridav, 1);

    Principale::ImpostaGriglia(*gridav, true, 2, 23, 2, 0);
    QFont f = gridav->font();
    f.setPointSize(8);
    gridav->setFont(f);
    gridav->setMergeCells(4);
    gridav->setMergeRow(0, true);
    gridav->setMergeCol(0, true);
    const QString presenza = QStringLiteral("Statistiche di presenza");
    const QStringList gruppi = {QString(), QStringLiteral("Estratti"), QStringLiteral("Estratti"), QStringLiteral("Estratti"),
                                QStringLiteral("Estratti"), QStringLiteral("Estratti"), presenza, presenza, presenza,
                                presenza, presenza, presenza, presenza, presenza, QString(),
                                QStringLiteral("Ambata"), QStringLiteral("Ambata"), QStringLiteral("Ambata"),
                                QStringLiteral("Ambata"), QStringLiteral("Ambata"), QStringLiteral("Ambo"),
                                QStringLiteral("Ambo"), QStringLiteral("Ambo")};
    const QStringList titoli = {QStringLiteral("RC"), QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                QStringLiteral("IV"), QStringLiteral("V"), QStringLiteral("NE"), QStringLiteral("NET"),
                                QStringLiteral("CNE"), QStringLiteral("CNET"), QStringLiteral("Scarto"),
                                QStringLiteral("Data Sort"), QStringLiteral("RSL"), QStringLiteral("RSL/RC"), QString(),
                                QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Fre"), QStringLiteral("FreTh"),
                                QStringLiteral("Scarto"), QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Fre")};
    const int larghezze[] = {400, 300, 300, 300, 300, 300, 340, 600, 500, 660, 700, 1000,
                             500, 760, 40,  600, 600, 800, 800, 800, 600, 600, 800};
    Principale::RiempiRigaGriglia(*gridav, 0, 0, gruppi);
    Principale::RiempiRigaGriglia(*gridav, 1, 0, titoli);
    for (int c = 0; c < 23; ++c)
        gridav->setColWidth(c, larghezze[c]);

    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            compilaAvanzato();
    });
    connect(Check2, &QCheckBox::clicked, this, &frmTabAnalitico::confermaAvanzato);
    connect(chkStatRiga, &QCheckBox::clicked, this, &frmTabAnalitico::confermaAvanzato);
    connect(gridav, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
        aggiornaStoria();
        if (button != 1 || pulsante(QStringLiteral("penna"))->isChecked() || pulsante(QStringLiteral("gomma"))->isChecked())
            return;
        FinestreStatistiche::trascina(gridav, testoTrascinamentoAvanzato(gridav->MouseRow(), gridav->MouseCol()));
    });
    connect(gridav, &FlexGrid::MouseUp, this, [this](int, int, double, double) {
        // The delay column and the empty number cells keep their colour.
        if (gridav->Col() == 0 || gridav->CellBackColor() == rgb(235, 235, 235))
            return;
        if (pulsante(QStringLiteral("penna"))->isChecked())
            gridav->setCellBackColor(m_colorePenna);
        else if (pulsante(QStringLiteral("gomma"))->isChecked())
            gridav->setCellBackColor(0xFFFFFF);
    });
    return pagina;
}

void frmTabAnalitico::confermaAvanzato()
{
    if (modMsgBox::MsgBoxPulsanti(this, QStringLiteral("Richiesta aggiornamento"),
                                  QStringLiteral("Procedere all'aggiornamento del tabellone?"), 32 + 4,
                                  QStringLiteral("Sì"), QStringLiteral("No"))
        == modMsgBox::Primo)
        compilaAvanzato();
}

void frmTabAnalitico::compilaAvanzato()
{
    if (!m_tabellone || !gridav)
        return;
    Progress &progresso = Notifiche::progresso();
    ProgressRun run(progresso, QString());
    (void)run.step(0, 100, 30);
    const int ruota = Combo2->currentIndex() + 1;
    Label1->clear();
    const int alto = gridav->verticalScrollBar()->value();
    gridav->setUpdatesEnabled(false);
    gridav->setRows(2);
    m_datiGrafico.clear();
    gridav->setTag(QString());
    if (ruota < 1 || ruota > 11) {
        gridav->setUpdatesEnabled(true);
        return;
    }
    const cl_tabellone &t = *m_tabellone;
    const std::vector<TabelloneAvanzato::Riga> righe = TabelloneAvanzato::Calcola(t, ruota, Check2->isChecked());
    const int g = t.getMaxRit(ruota);
    std::array<int, 6> successiva{};
    if (pulsante(QStringLiteral("succ"))->isChecked() && estrazioneTab < m_lotto->NumeroEstrazioni)
        for (int p = 1; p <= 5; ++p)
            successiva[std::size_t(p)] = m_lotto->getEstratto(estrazioneTab + 1, ruota, p);
    gridav->setRows(2 + int(righe.size()));
    for (int i = 0; i < int(righe.size()); ++i) {
        const TabelloneAvanzato::Riga &x = righe[std::size_t(i)];
        const int riga = i + 2;
        gridav->setTextMatrix(riga, 0, QString::number(x.ritardo));
        for (int p = 1; p <= 5; ++p) {
            const int n = x.numeri[std::size_t(p)];
            gridav->setTextMatrix(riga, p, n > 0 ? QString::number(n) : QString());
            std::uint32_t sfondo = n > 0 ? rgb(250, 250, 250) : rgb(235, 235, 235);
            if (n > 0 && std::find(successiva.begin() + 1, successiva.end(), n) != successiva.end())
                sfondo = 0x00FFFF;
            Principale::ColoraCella(*gridav, riga, p, sfondo, true, true);
        }
    }
    Principale::ColoraColonna(*gridav, 10, rgb(250, 230, 230), 2);
    Principale::ColoraColonna(*gridav, 0, rgb(222, 222, 222), 2);
    (void)run.step(0, 100, 60);
    m_datiGrafico = DatiGrafico(std::max(0, g + 2), QVector<QVariant>(4));
    for (int i = 0; i < int(righe.size()); ++i) {
        const TabelloneAvanzato::Riga &x = righe[std::size_t(i)];
        const int riga = i + 2;
        gridav->setTextMatrix(riga, 6, QString::number(x.ne));
        gridav->setTextMatrix(riga, 7, TabelleEstratti::Decimali(x.net, 2));
        gridav->setTextMatrix(riga, 8, QString::number(x.cne));
        gridav->setTextMatrix(riga, 9, TabelleEstratti::Decimali(x.cnet, 2));
        gridav->setTextMatrix(riga, 10, TabelleEstratti::Decimali(x.cne - x.cnet, 2));
        m_datiGrafico[x.ritardo + 1] = {x.ritardo, x.cne, x.ritardo, x.cnet};
    }
    (void)run.step(0, 100, 80);
    if (g > 0) {
        for (int i = 0; i < int(righe.size()); ++i) {
            const TabelloneAvanzato::Riga &x = righe[std::size_t(i)];
            const int riga = i + 2;
            gridav->setTextMatrix(riga, 11, x.estrazione > 0 ? Vb::toDate(m_lotto->getData(x.estrazione))
                                                                  .toString(QStringLiteral("dd/MM/yy"))
                                                            : QStringLiteral("-"));
            if (x.ne > 0) {
                gridav->setTextMatrix(riga, 12, QString::number(x.rsl));
                gridav->setTextMatrix(riga, 13, x.ritardo > 0 ? TabelleEstratti::Decimali(double(x.rsl) / x.ritardo, 3)
                                                              : QStringLiteral("-"));
            }
        }
        (void)run.step(0, 100, 100);
        gridav->setTag(QStringLiteral("Tabellone Analitico Avanzato\r\nRuota: ") + Combo2->currentText());
        if (chkStatRiga->isChecked())
            statisticheRiga(ruota);
        Principale::ColoraColonna(*gridav, 0, rgb(222, 222, 222), 2);
        Principale::ColoraColonna(*gridav, 6, rgb(244, 233, 255), 2);
    }
    gridav->setRow(std::min(2, gridav->Rows() - 1));
    gridav->setCol(0);
    gridav->setUpdatesEnabled(true);
    gridav->verticalScrollBar()->setValue(alto);
}

void frmTabAnalitico::statisticheRiga(int ruota)
{
    TabelloneAvanzato::StatisticheRiga s;
    {
        ProgressRun run(Notifiche::progresso(), QStringLiteral("Statistiche di riga..."));
        if (!TabelloneAvanzato::Statistiche(*m_lotto, ruota, m_lotto->iniric, estrazioneTab, s, Notifiche::progresso())) {
            Label1->setText(QStringLiteral("Statistiche di riga: ") + Principale::ElaborazioneInterrottaBreve());
            return;
        }
    }
    Principale::ColoraColonna(*gridav, 15, Principale::ColoreEvidenza1, 2);
    Principale::ColoraColonna(*gridav, 16, Principale::ColoreEvidenza2, 2);
    Principale::ColoraColonna(*gridav, 17, Principale::ColoreEvidenza3, 2);
    auto record = [](const TabelloneAvanzato::Conteggio &c) {
        return c.fre == 0 ? QStringLiteral("(%1)").arg(c.sto) : QString::number(c.sto);
    };
    for (int riga = 2; riga < gridav->Rows(); ++riga) {
        const int r = gridav->TextMatrix(riga, 0).toInt();
        if (r > s.rmax())
            continue;
        const TabelloneAvanzato::Conteggio &a = s.ambata[std::size_t(r)];
        const TabelloneAvanzato::Conteggio &b = s.ambo[std::size_t(r)];
        const double freTh = s.freTh[std::size_t(r)];
        gridav->setTextMatrix(riga, 15, QString::number(a.rit));
        gridav->setTextMatrix(riga, 16, record(a));
        gridav->setTextMatrix(riga, 17, QString::number(a.fre));
        gridav->setTextMatrix(riga, 18, TabelleEstratti::Decimali(freTh, 0));
        gridav->setTextMatrix(riga, 19, TabelleEstratti::Decimali(a.fre - freTh, 0));
        gridav->setTextMatrix(riga, 20, QString::number(b.rit));
        gridav->setTextMatrix(riga, 21, record(b));
        gridav->setTextMatrix(riga, 22, QString::number(b.fre));
        if (m_tabellone->getFreRit(ruota, r) == 0)
            Principale::ColoraRiga(*gridav, riga, rgb(233, 233, 233), 11);
    }
    Label1->setText(QStringLiteral("Intervallo statistiche di riga: ")
                    + m_lotto->stringaEstremi(m_lotto->iniric, estrazioneTab, false)
                    + QStringLiteral(" - Num. Estrazioni: ") + QString::number(s.qualificanti));
    gridav->setTag(gridav->Tag() + QStringLiteral("\r\n") + Label1->text());
}

frmGrafico *frmTabAnalitico::graficoAvanzato()
{
    if (m_datiGrafico.isEmpty())
        return nullptr;
    DatiGrafico dati = {{QStringLiteral("CNE"), QString(), QStringLiteral("CNET"), QString()}};
    for (const QVector<QVariant> &riga : m_datiGrafico)
        if (riga.value(0).isValid())
            dati.push_back(riga);
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->graphxy(dati, QStringLiteral("Grafico CNE-CNET"), QStringLiteral("Ruota: ") + Combo2->currentText(),
               QStringLiteral("RC"), QStringLiteral("Numeri"));
    g->Show();
    return g;
}

// ---- Synchronous quintuple history -------------------------------------------------------

frmMultiTab *frmTabAnalitico::storiaSincronone()
{
    int ruota = 0, ritardo = -1;
    if (SSTab1->currentIndex() == 0) {
        const int r = grid->Row(), c = grid->Col();
        bool numero = false;
        ritardo = grid->TextMatrix(r, 0).toInt(&numero);
        if (r < 2 || !numero || grid->TextMatrix(r, c).isEmpty())
            return nullptr;
        const QString nome = grid->TextMatrix(0, c);
        for (int w = 1; w <= 11 && ruota == 0; ++w)
            if (Principale::NomeRuota(w) == nome)
                ruota = w;
    } else if (SSTab1->currentIndex() == 1) {
        bool numero = false;
        ritardo = gridav->TextMatrix(gridav->Row(), 0).toInt(&numero);
        if (gridav->Row() < 2 || !numero)
            return nullptr;
        ruota = Combo2->currentIndex() + 1;
    }
    if (ruota < 1 || ruota > 11)
        return nullptr;
    const bool det = m_tabellone->modoEstrattoDet();
    const StoriaSincronone::Storia s = StoriaSincronone::Calcola(*m_lotto, ruota, estrazioneTab, ritardo, det);
    if (s.passi.empty())
        return nullptr;

    QString caption = QStringLiteral("Storia Sincronone ");
    for (int p = 1; p <= 5; ++p)
        if (s.quintina[std::size_t(p)] > 0)
            caption += QString::number(s.quintina[std::size_t(p)]) + QLatin1Char(' ');
    caption += QStringLiteral(" su ") + Principale::NomeRuota(ruota) + QStringLiteral("   Rc = ") + QString::number(ritardo);
    if (det)
        caption += QStringLiteral(" (Estratto Determinato)");

    auto *f = new frmMultiTab;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setTabs(2, {QStringLiteral("Evoluzione Cinquina Sincrona"), QStringLiteral("Dettaglio Livelli")});
    f->setWindowIcon(windowIcon());
    f->paginahelp = paginaAiuto();
    FlexGrid &g = *f->grid(0);
    const int righe = int(s.passi.size());
    Principale::ImpostaGriglia(g, true, righe + 1, 13, 1, 0);
    Principale::LarghezzaTutteColonne(g, 500);
    g.setColWidth(0, 1600);
    g.setMergeCells(2);
    g.setMergeRow(0, true);
    QStringList titoli = {modLanguage::TestoLingua("dataU1", "singlewords", "Data"), QStringLiteral("Rc")};
    for (int p = 1; p <= 5; ++p)
        titoli << QStringLiteral("Sincronone");
    for (int p = 1; p <= 5; ++p)
        titoli << QStringLiteral("Estratti");
    titoli << QStringLiteral("LIV");
    Principale::RiempiRigaGriglia(g, 0, 0, titoli);
    Principale::ColoraColonna(g, 1, rgb(222, 255, 255), 1);
    for (int c = 7; c <= 11; ++c)
        Principale::ColoraColonna(g, c, rgb(244, 244, 222), 1);
    for (int j = 0; j < righe; ++j) {
        const StoriaSincronone::Passo &x = s.passi[std::size_t(j)];
        const int r = j + 1;
        g.setTextMatrix(r, 0, m_lotto->DataLunga(x.estrazione));
        g.setTextMatrix(r, 1, QString::number(j));
        for (int p = 1; p <= 5; ++p) {
            const int n = x.aperti[std::size_t(p)];
            g.setTextMatrix(r, p + 1, n > 0 ? QString::number(n) : QString());
            g.setTextMatrix(r, p + 6, QString::number(x.estratti[std::size_t(p)]));
            if (x.ritorni[std::size_t(p)])
                Principale::ColoraCella(g, r, p + 6, 0x00FFFF, true, true);
        }
        g.setTextMatrix(r, 12, QString::number(x.livello));
    }
    FlexGrid &h = *f->grid(1);
    Principale::ImpostaGriglia(h, true, 3, 6, 1, 0);
    Principale::LarghezzaTutteColonne(h, 1500);
    Principale::RiempiRigaGriglia(h, 0, 0, {QStringLiteral("Livello"), QStringLiteral("1"), QStringLiteral("2"),
                                            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    h.setTextMatrix(1, 0, QStringLiteral("Presenze"));
    h.setTextMatrix(2, 0, QStringLiteral("RSL"));
    for (int l = 1; l <= 5; ++l)
        h.setTextMatrix(1, l, QString::number(s.presenze[std::size_t(l)]));
    if (s.livelloFinale() >= 1)
        h.setTextMatrix(2, s.livelloFinale(), QString::number(s.rsl));
    f->setCaption(caption);
    g.setTag(caption);
    h.setTag(caption);
    f->setWindowState(0);
    f->Show();
    return f;
}

#include "archivio2.h"

#include <archivewin/cercaestrazione.h>
#include "aprifinestrearchivio.h"
#include "coloriarchivio.h"
#include "lettoreestrazione.h"

#include <shell/frmlettore.h>

#include <archives/cl_archivio.h>
#include <archives/linguaarchivi.h>
#include <archivewin/filtrilotto.h>
#include <archivewin/statistichelotto.h>
#include <common/frminput.h>
#include <common/frmmonth.h>
#include <common/tabesp.h>
#include <controls/vqbuttons_h.h>
#include <common/listaspunte.h>
#include <core/avvisi.h>
#include <core/notifiche.h>
#include <core/testi.h>
#include <core/classinumeri.h>
#include <core/formazione.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/modcvdialog.h>
#include <core/nomi.h>
#include <stats/cycles/apripresenzeciclo.h>
#include <stats/finestrestatistiche.h>
#include <core/principale.h>
#include <platform/barraintera.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>
#include <platform/vbnumerics.h>
#include <print/cl_stampa.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Principale;

namespace {

const QString kPaginaArchivio2 = QStringLiteral("guida-in-linea-cerulvane/archivi/archivio-estrazioni-lotto-italiano-13");
constexpr std::uint32_t kBianco = 0xFFFFFF;
constexpr std::uint32_t kGrigioArchivio2 = 0xC8C8C8; // RGB(200,200,200)

cl_archivio *lotto() { return Principale::ArchivioGioco(0); }

using ColoriArchivio::sfondo;
void testo(FlexGrid &g, int r, int c, std::uint32_t colore)
{
    g.setRow(r);
    g.setCol(c);
    g.setCellForeColor(colore);
}
using ColoriArchivio::coloreDi;
using ColoriArchivio::impostaColore;
using Archivi::lingua;

QComboBox *lista(QWidget *p, const QStringList &voci)
{
    auto *c = new QComboBox(p);
    c->addItems(voci);
    return c;
}

} // namespace

archivio2::archivio2(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("archivio2"));
    InCaricamento = true;
    paginahelp = kPaginaArchivio2;
    RuotaAttiva.fill(true);
    EvidenziatoreFiltro.tutteLeRuote();
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });

    // The toolbar across the whole window, so that every command fits on it.
    auto *finestra = new QVBoxLayout(this);
    finestra->setContentsMargins(2, 2, 2, 2);
    auto *principale = new QHBoxLayout;
    auto *sinistra = new QVBoxLayout;
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    azVaiNum = Toolbar1->addAction(QStringLiteral("Vai a n."));
    azVaiNum->setToolTip(QStringLiteral("Vai all'estrazione con numero..."));
    azVaiData = Toolbar1->addAction(QStringLiteral("Vai a data"));
    azVaiData->setToolTip(QStringLiteral("Vai all'estrazione con data..."));
    azCopia = Toolbar1->addAction(QStringLiteral("Copia"));
    azCopia->setToolTip(QStringLiteral("Copia negli appunti"));
    Toolbar1->addSeparator();
    // Commands that change the archive (each one writes the archive file at once).
    azInserisci = Toolbar1->addAction(QStringLiteral("Inserisci"));
    azInserisci->setToolTip(QStringLiteral("Inserisci un'estrazione dopo quella visualizzata"));
    azCancella = Toolbar1->addAction(QStringLiteral("Cancella"));
    azCancella->setToolTip(QStringLiteral("Cancella dall'archivio l'estrazione visualizzata"));
    azSalva = Toolbar1->addAction(QStringLiteral("Salva"));
    azSalva->setToolTip(QStringLiteral("Salva i cambiamenti apportati all'archivio"));
    azCambiaData = Toolbar1->addAction(QStringLiteral("Cambia data"));
    azCambiaData->setToolTip(QStringLiteral("Modifica la data dell'estrazione corrente"));
    azSposta = Toolbar1->addAction(QStringLiteral("Sposta"));
    azSposta->setToolTip(QStringLiteral("Sposta l'estrazione corrente in una nuova posizione"));
    azScambia = Toolbar1->addAction(QStringLiteral("Scambia"));
    azScambia->setToolTip(QStringLiteral("Scambia tra loro due estrazioni"));
    // Every change is written at once, so there is nothing left to save; the date alone is
    // not changed from here.
    azSalva->setVisible(false);
    azSalva->setEnabled(false);
    azCambiaData->setVisible(false);
    Toolbar1->addSeparator();
    azPrint = Toolbar1->addAction(QStringLiteral("Stampa"));
    azPrint->setToolTip(QStringLiteral("Stampa l'estrazione"));
    BarraIntera::mantieni(*Toolbar1);
    finestra->addWidget(Toolbar1);
    finestra->addLayout(principale, 1);
    lbltitolo = new QLabel(this);
    lbltitolo->setToolTip(QStringLiteral("Data dell'estrazione"));
    lbltitolo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lbltitolo->setAlignment(Qt::AlignCenter);
    QFont f = lbltitolo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    lbltitolo->setFont(f);
    auto *testata = new QHBoxLayout;
    testata->addWidget(lbltitolo, 1);
    CmdLeggi = new QPushButton(QStringLiteral("Leggi"), this);
    CmdLeggi->setToolTip(QStringLiteral("Legge ad alta voce l'estrazione visualizzata"));
    testata->addWidget(CmdLeggi);
    sinistra->addLayout(testata);
    auto *sotto = new QHBoxLayout;
    const char *suggerimenti[4] = {"Indice di archivio", "Indice annuale", "Indice mensile", "Stato di attivazione"};
    for (int i = 0; i < 4; ++i) {
        lblsottotitolo[std::size_t(i)] = new QLabel(this);
        lblsottotitolo[std::size_t(i)]->setToolTip(QString::fromLatin1(suggerimenti[i]));
        lblsottotitolo[std::size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        lblsottotitolo[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        sotto->addWidget(lblsottotitolo[std::size_t(i)]);
    }
    sinistra->addLayout(sotto);
    auto *griglia = new QHBoxLayout;
    tabestr = new FlexGrid(this);
    ImpostaGriglia(*tabestr, true, 12, 6, 0, 0);
    LarghezzaTutteColonne(*tabestr, 520);
    tabestr->setColWidth(0, 1540);
    tabestr->setMinimumHeight(300);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    griglia->addWidget(tabestr, 1);
    griglia->addWidget(VScroll1);
    sinistra->addLayout(griglia, 1);

    SSTab2 = new QTabWidget(this);
    auto *filtro = new QWidget;
    auto *lf = new QGridLayout(filtro);
    cmbFiltro = lista(filtro, {QStringLiteral("Predefinito"), QStringLiteral("Evidenziatore"), QStringLiteral("Libero"),
                               QStringLiteral("Manuale")});
    cmbFiltro->setToolTip(QStringLiteral("Tipo di filtro"));
    cmbFiltroPredef = lista(filtro, FiltriLotto::nomi());
    cmdFiltroLibero = new QPushButton(QStringLiteral("Evidenziatore..."), filtro);
    txtlibero = new QLineEdit(filtro);
    txtlibero->setToolTip(QStringLiteral("Indicare i numeri da evidenziare"));
    txtlibero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), txtlibero));
    cmdColoreManuale = new QPushButton(QStringLiteral("Colore"), filtro);
    cmdColoreManuale->setToolTip(QStringLiteral("Cliccare per la selezione del colore"));
    impostaColore(cmdColoreManuale, Vb::RGB(255, 255, 128));
    lf->addWidget(cmbFiltro, 0, 0);
    lf->addWidget(cmbFiltroPredef, 0, 1);
    lf->addWidget(cmdFiltroLibero, 0, 2);
    lf->addWidget(txtlibero, 0, 3);
    lf->addWidget(cmdColoreManuale, 0, 4);
    SSTab2->addTab(filtro, QStringLiteral("  Filtro Evid."));
    auto *dieci = new QWidget;
    auto *ld = new QHBoxLayout(dieci);
    lbl10elotto = new QLabel(dieci);
    lbl10elotto->setWordWrap(true);
    cmdarc10l = new QPushButton(QStringLiteral("Archivio"), dieci);
    cmdarc10l->setToolTip(QStringLiteral("Apre la finestra archivio del 10eLotto"));
    CmdCopy10L = new QPushButton(QStringLiteral("Copia"), dieci);
    CmdCopy10L->setToolTip(QStringLiteral("Copia negli appunti l'estrazione del 10eLotto"));
    ld->addWidget(lbl10elotto, 1);
    ld->addWidget(cmdarc10l);
    ld->addWidget(CmdCopy10L);
    SSTab2->addTab(dieci, QStringLiteral("10eLotto"));
    SSTab2->setMaximumHeight(90);
    sinistra->addWidget(SSTab2);
    principale->addLayout(sinistra, 5);

    SSTab1 = new QTabWidget(this);
    principale->addWidget(SSTab1, 6);
    costruisciTabs();

    // Events.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        if (isVisible())
            MostraEstrazione();
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { MostraEstrazione(); });
    connect(cmbFiltro, &QComboBox::currentIndexChanged, this, &archivio2::filtroCambiato);
    connect(cmbFiltroPredef, &QComboBox::currentIndexChanged, this, [this] {
        if (!InCaricamento)
            MostraEstrazione();
    });
    connect(cmdFiltroLibero, &QPushButton::clicked, this, [this] {
        if (EvidenziatoreFiltro.editColors())
            MostraEstrazione();
    });
    connect(txtlibero, &QLineEdit::textChanged, this, [this] { MostraEstrazione(); });
    connect(cmdColoreManuale, &QPushButton::clicked, this, [this] {
        std::uint32_t c = coloreDi(cmdColoreManuale);
        if (modCvDialog::ScegliColore(c, true, true, false, this))
            impostaColore(cmdColoreManuale, c);
    });
    connect(cmdarc10l, &QPushButton::clicked, this, [] { ApriArchivioGioco(2); });
    connect(CmdCopy10L, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(lbl10elotto->text()); });
    connect(azVaiNum, &QAction::triggered, this, [this] { VaiANumero(); });
    connect(azVaiData, &QAction::triggered, this, [this] { vaiaData(QDate()); });
    connect(azCopia, &QAction::triggered, this, &archivio2::CopiaEstrazione);
    connect(azInserisci, &QAction::triggered, this, &archivio2::inserisciDopo);
    connect(azCancella, &QAction::triggered, this, &archivio2::cancellaEstrazione);
    connect(azSposta, &QAction::triggered, this, &archivio2::spostaEstrazione);
    connect(azScambia, &QAction::triggered, this, &archivio2::scambiaEstrazioni);
    connect(CmdLeggi, &QPushButton::clicked, this, &archivio2::Leggi);
    connect(azPrint, &QAction::triggered, this, &archivio2::StampaEstrazione);
    connect(tabestr, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        const int r = tabestr->MouseRow(), c = tabestr->MouseCol();
        if (button == 2) {
            ServiziUi::ImpostaControlloMenu(tabestr);
            ServiziUi::mostraMenuTabella(QCursor::pos());
            return;
        }
        if (c == 0) {
            toggleRuota(r);
        } else if (r > 0 && cmbFiltro->currentIndex() == 3) {
            tabestr->setRow(r);
            tabestr->setCol(c);
            const std::uint32_t m = coloreDi(cmdColoreManuale);
            tabestr->setCellBackColor(tabestr->CellBackColor() == m ? kBianco : m);
        }
    });
    for (FlexGrid *g : {sodi, grruo, gridrip, grstat})
        connect(g, &FlexGrid::MouseDown, this, [g](int button, int, double, double) {
            if (button == 2) {
                ServiziUi::ImpostaControlloMenu(g);
                ServiziUi::mostraMenuTabella(QCursor::pos());
            }
        });
    connect(sodi, &FlexGrid::MouseDown, this,
            [this](int button, int, double, double) { sodiMouseDown(button, sodi->MouseRow(), sodi->MouseCol()); });
    connect(sodi, &FlexGrid::MouseUp, this,
            [this](int button, int, double, double) { sodiMouseUp(button, sodi->MouseRow(), sodi->MouseCol()); });
    connect(dcfgrid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        dcfMouseDown(button, dcfgrid->MouseRow(), dcfgrid->MouseCol());
    });
    connect(dcfgrid, &FlexGrid::MouseUp, this,
            [this](int button, int, double, double) { dcfMouseUp(button, dcfgrid->MouseRow(), dcfgrid->MouseCol()); });

    // Opening.
    cl_archivio *a = lotto();
    const int N = a ? a->NumeroEstrazioni : 0;
    VScroll1->setMinimum(N > 0 ? 1 : 0);
    VScroll1->setMaximum(N);
    VScroll1->setValue(N);
    EstrazioneCorrente = N;
    SSTab1->setCurrentIndex(2);
    SSTab2->setCurrentIndex(0);
    filtroCambiato();
    MostraEstrazione();
    InCaricamento = false;
    for (FlexGrid *g : findChildren<FlexGrid *>())
        g->setBackColorBkg(Vb::RGB(240, 240, 240));
    setCaption(QStringLiteral("Archivio Estrazioni Lotto Italiano [v.") + QString::number(a ? a->indiceRevArchivio : 0)
               + QStringLiteral("]"));
    resize(1180, 600);
}

void archivio2::costruisciTabs()
{
    // SDD.
    auto *tSdd = new QWidget;
    auto *ls = new QGridLayout(tSdd);
    Combo8 = lista(tSdd, {QStringLiteral("Somme tra gli estratti"), QStringLiteral("Distanze ciclometriche"),
                          QStringLiteral("Differenze tra gli estratti")});
    Check4 = new QCheckBox(QStringLiteral("Fuori 90"), tSdd);
    Check2 = new QCheckBox(QStringLiteral("Valori"), tSdd);
    Combo4 = new QComboBox(tSdd);
    RiempiListaNumeri(*Combo4, 90, 1, 0);
    Combo4->setEnabled(false);
    Check1 = new QCheckBox(QStringLiteral("Valori uguali isotopi"), tSdd);
    Check5 = new QCheckBox(QStringLiteral("Valori ripetuti su ruota"), tSdd);
    const std::uint32_t colori[3] = {Vb::RGB(255, 255, 192), Vb::RGB(255, 224, 192), Vb::RGB(192, 192, 255)};
    for (int i = 0; i < 3; ++i) {
        CmdColore[std::size_t(i)] = new QPushButton(tSdd);
        CmdColore[std::size_t(i)]->setFixedWidth(30);
        impostaColore(CmdColore[std::size_t(i)], colori[i]);
        connect(CmdColore[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            std::uint32_t c = coloreDi(CmdColore[std::size_t(i)]);
            if (modCvDialog::ScegliColore(c, true, true, false, this))
                impostaColore(CmdColore[std::size_t(i)], c);
            MostraEstrazione();
        });
    }
    sodi = new FlexGrid(tSdd);
    ImpostaGriglia(*sodi, true, 12, 11, 1, 1);
    ls->addWidget(new QLabel(QStringLiteral("Tipo Tabella"), tSdd), 0, 0);
    ls->addWidget(Combo8, 0, 1);
    ls->addWidget(Check4, 0, 2);
    ls->addWidget(Check2, 1, 0);
    ls->addWidget(Combo4, 1, 1);
    ls->addWidget(CmdColore[0], 1, 2);
    ls->addWidget(Check1, 2, 0);
    ls->addWidget(CmdColore[1], 2, 2);
    ls->addWidget(Check5, 3, 0);
    ls->addWidget(CmdColore[2], 3, 2);
    ls->addWidget(sodi, 4, 0, 1, 4);
    ls->setRowStretch(4, 1);
    connect(Combo8, &QComboBox::currentIndexChanged, this, &archivio2::RiempiValoriSDD);
    connect(Check4, &QCheckBox::toggled, this, &archivio2::RiempiValoriSDD);
    connect(Check1, &QCheckBox::toggled, this, &archivio2::MostraEstrazione);
    connect(Check5, &QCheckBox::toggled, this, &archivio2::MostraEstrazione);
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        Combo4->setEnabled(on);
        MostraEstrazione();
    });
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            MostraEstrazione();
    });
    SSTab1->addTab(tSdd, QStringLiteral("SDD"));

    // Ruota.
    auto *tRuota = new QWidget;
    auto *lr = new QGridLayout(tRuota);
    Combo2 = new QComboBox(tRuota);
    RiempiListaRuote(*Combo2, 10);
    Combo2->addItem(Principale::NomeRuota(11));
    Combo2->setCurrentIndex(0);
    Command1 = new QPushButton(QStringLiteral("Evidenzia..."), tRuota);
    Command1->setToolTip(QStringLiteral("Seleziona i numeri da evidenziare"));
    auto *cmdCiclo = new QPushButton(QStringLiteral("Ciclo"), tRuota);
    cmdCiclo->setObjectName(QStringLiteral("cmdCiclo"));
    cmdCiclo->setToolTip(QStringLiteral("Cerchio Ciclometrico"));
    // The cyclometric circle of the shown draw on the chosen wheel.
    connect(cmdCiclo, &QPushButton::clicked, this,
            [this] { ApriCerchioEstrazione(nullptr, EstrazioneCorrente, Combo2->currentIndex() + 1); });
    grruo = new FlexGrid(tRuota);
    ImpostaGriglia(*grruo, true, 21, 9, 1, 0);
    LarghezzeColonne(*grruo, {600, 1460, 380, 380, 380, 380, 380, 400, 600});
    grruo->setMergeCells(2);
    grruo->setMergeRow(0, true);
    RiempiRigaGriglia(*grruo, 0, 0,
                      {QStringLiteral("N.ro"), lingua("dataU1", "singlewords"), QStringLiteral("Estratti"),
                       QStringLiteral("Estratti"), QStringLiteral("Estratti"), QStringLiteral("Estratti"),
                       QStringLiteral("Estratti"), QStringLiteral("So"), QStringLiteral("Med")});
    for (int c : {0, 1})
        ColoraColonna(*grruo, c, Vb::RGB(220, 245, 250), 1);
    for (int c : {7, 8})
        ColoraColonna(*grruo, c, Vb::RGB(240, 250, 240), 1);
    lr->addWidget(new QLabel(QStringLiteral("Ruota:"), tRuota), 0, 0);
    lr->addWidget(Combo2, 0, 1);
    lr->addWidget(Command1, 0, 2);
    lr->addWidget(cmdCiclo, 0, 3);
    lr->addWidget(grruo, 1, 0, 1, 4);
    lr->setRowStretch(1, 1);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &archivio2::MostraEstrazione);
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (EvidenziatoreRuota.editColors())
            UltimeEstrazioniRuota();
    });
    SSTab1->addTab(tRuota, QStringLiteral("Ruota"));

    // Altre Stat.
    auto *tAltre = new QWidget;
    auto *la = new QGridLayout(tAltre);
    Option5[0] = new QRadioButton(QStringLiteral("Tabella"), tAltre);
    Option5[1] = new QRadioButton(QStringLiteral("Grafico"), tAltre);
    Option5[0]->setChecked(true);
    Combo7 = lista(tAltre, {QStringLiteral("Som"), QStringLiteral("Med"), QStringLiteral("Pa"), QStringLiteral("Di"),
                            QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("Rg"), QStringLiteral("Vz")});
    Combo7->setEnabled(false);
    grstat = new FlexGrid(tAltre);
    ImpostaGriglia(*grstat, true, 12, 9, 1, 1);
    LarghezzaTutteColonne(*grstat, 520);
    grstat->setColWidth(8, 640);
    RiempiRigaGriglia(*grstat, 0, 0,
                      {QStringLiteral("Ruo"), QStringLiteral("Som"), QStringLiteral("Med"), QStringLiteral("Pa"),
                       QStringLiteral("Di"), QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("Rg"),
                       QStringLiteral("Vz")});
    crt = new ChartControl(tAltre);
    crt->setVisible(false);
    Frame6 = new QGroupBox(QStringLiteral("Evidenzia"), tAltre);
    auto *l6 = new QGridLayout(Frame6);
    const char *etichette[5] = {"Pa", "Di", "Mi", "Mx", "Rg"};
    const int quanti[5] = {6, 6, 90, 90, 89}, primi[5] = {0, 0, 1, 1, 1}, scelti[5] = {0, 0, 0, 89, 0};
    for (int i = 0; i < 5; ++i) {
        Check6[std::size_t(i)] = new QCheckBox(QString::fromLatin1(etichette[i]), Frame6);
        Combo9[std::size_t(i)] = new QComboBox(Frame6);
        RiempiListaNumeri(*Combo9[std::size_t(i)], quanti[i], primi[i], scelti[i]);
        l6->addWidget(Check6[std::size_t(i)], 0, i);
        l6->addWidget(Combo9[std::size_t(i)], 1, i);
        connect(Check6[std::size_t(i)], &QCheckBox::toggled, this, &archivio2::MostraEstrazione);
        connect(Combo9[std::size_t(i)], &QComboBox::currentIndexChanged, this, [this] {
            if (!InCaricamento)
                MostraEstrazione();
        });
    }
    la->addWidget(Option5[0], 0, 0);
    la->addWidget(Option5[1], 0, 1);
    la->addWidget(Combo7, 0, 2);
    la->addWidget(grstat, 1, 0, 1, 4);
    la->addWidget(crt, 2, 0, 1, 4);
    la->addWidget(Frame6, 3, 0, 1, 4);
    la->setRowStretch(1, 1);
    la->setRowStretch(2, 1);
    for (QRadioButton *o : Option5)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            MostraEstrazione();
            Frame6->setVisible(Option5[0]->isChecked());
            Combo7->setEnabled(Option5[1]->isChecked());
        });
    connect(Combo7, &QComboBox::currentIndexChanged, this, [this] {
        if (!InCaricamento)
            MostraEstrazione();
    });
    SSTab1->addTab(tAltre, QStringLiteral("Altre Stat."));

    // Sortiti.
    auto *tSort = new QWidget;
    auto *lso = new QVBoxLayout(tSort);
    cmbSortNoSort = lista(tSort, {QStringLiteral("Numeri sortiti"), QStringLiteral("Numeri non sortiti")});
    lso->addWidget(cmbSortNoSort);
    frasort = new QWidget(tSort);
    auto *lfs = new QGridLayout(frasort);
    Combo3 = new QComboBox(frasort);
    RiempiListaNumeri(*Combo3, 50, 1, 0);
    Option2[0] = new QRadioButton(QStringLiteral("Tutte (Ba-Ve)"), frasort);
    Option2[1] = new QRadioButton(QStringLiteral("Selezionate"), frasort);
    Option2[0]->setChecked(true);
    Check3 = new QCheckBox(QStringLiteral("Ordina ripetizioni"), frasort);
    chkisotopi = new QCheckBox(QStringLiteral("Isotopi"), frasort);
    sortiti = new FlexGrid(frasort);
    ImpostaGriglia(*sortiti, true, 9, 10, 0, 0);
    LarghezzaTutteColonne(*sortiti, 320);
    gridrip = new FlexGrid(frasort);
    lfs->addWidget(new QLabel(QStringLiteral("Estrazioni considerate:"), frasort), 0, 0);
    lfs->addWidget(Combo3, 0, 1);
    lfs->addWidget(new QLabel(QStringLiteral("Ruote:"), frasort), 1, 0);
    lfs->addWidget(Option2[0], 1, 1);
    lfs->addWidget(Option2[1], 1, 2);
    lfs->addWidget(Check3, 2, 0);
    lfs->addWidget(chkisotopi, 2, 1);
    lfs->addWidget(sortiti, 3, 0, 1, 2);
    lfs->addWidget(new QLabel(QStringLiteral("Ripetizioni:"), frasort), 4, 0);
    lfs->addWidget(gridrip, 3, 2, 3, 1);
    lfs->setRowStretch(3, 1);
    lso->addWidget(frasort, 1);
    franosort = new QWidget(tSort);
    auto *lfn = new QVBoxLayout(franosort);
    Text1 = new QPlainTextEdit(franosort);
    Text1->setReadOnly(true);
    lfn->addWidget(Text1);
    franosort->setVisible(false);
    lso->addWidget(franosort, 1);
    connect(cmbSortNoSort, &QComboBox::currentIndexChanged, this, [this](int i) {
        frasort->setVisible(i == 0);
        franosort->setVisible(i != 0);
        MostraEstrazione();
    });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this](int i) {
        chkisotopi->setVisible(i == 0);
        MostraEstrazione();
    });
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Option2[0], Check3, chkisotopi})
        connect(b, &QAbstractButton::toggled, this, &archivio2::MostraEstrazione);
    connect(sortiti, &FlexGrid::MouseDown, this, [this](int, int, double, double) {
        bool ok = false;
        const int n = sortiti->TextMatrix(sortiti->MouseRow(), sortiti->MouseCol()).toInt(&ok);
        if (ok)
            EvidenziaNumero(n);
    });
    connect(sortiti, &FlexGrid::MouseUp, this, [this](int, int, double, double) {
        if (NumeroEvidenziato)
            RipristinaNumero(m_numeroMarcato);
    });
    SSTab1->addTab(tSort, QStringLiteral("Sortiti"));

    // D/C/F.
    auto *tDcf = new QWidget;
    auto *ldc = new QGridLayout(tDcf);
    auto *frame1 = new QGroupBox(QStringLiteral("Decine"), tDcf);
    auto *lf1 = new QHBoxLayout(frame1);
    Option4[0] = new QRadioButton(QStringLiteral("Naturali (1-10)"), frame1);
    Option4[1] = new QRadioButton(QStringLiteral("Cabalistiche (90-9)"), frame1);
    Option4[0]->setChecked(true);
    lf1->addWidget(Option4[0]);
    lf1->addWidget(Option4[1]);
    QStringList dec{QStringLiteral("Nessuna"), QStringLiteral("0")}, cad = dec, fig{QStringLiteral("Nessuna")};
    for (int i = 1; i <= 9; ++i) {
        if (i <= 8)
            dec << QString::number(i);
        cad << QString::number(i);
        fig << QString::number(i);
    }
    Combo5 = {lista(tDcf, dec), lista(tDcf, cad), lista(tDcf, fig)};
    dcfgrid = new FlexGrid(tDcf);
    ImpostaGriglia(*dcfgrid, true, 13, 16, 2, 1);
    LarghezzaTutteColonne(*dcfgrid, 300);
    dcfgrid->setColWidth(0, 400);
    dcfgrid->setMergeCells(2);
    dcfgrid->setMergeRow(0, true);
    for (int j = 1; j <= 5; ++j) {
        dcfgrid->setTextMatrix(0, j, QStringLiteral("Decine"));
        dcfgrid->setTextMatrix(0, j + 5, QStringLiteral("Cadenze"));
        dcfgrid->setTextMatrix(0, j + 10, QStringLiteral("Figure"));
        for (int k : {0, 5, 10})
            dcfgrid->setTextMatrix(1, j + k, QString::number(j));
    }
    for (int w = 1; w <= 11; ++w)
        dcfgrid->setTextMatrix(w + 1, 0, Principale::SiglaRuota(w));
    for (int r = 0; r <= 12; ++r)
        dcfgrid->setRowHeight(r, tabestr->RowHeight(1));
    ColoraColonna(*dcfgrid, 0, Vb::RGB(220, 220, 220), 2);
    ldc->addWidget(frame1, 0, 0, 1, 3);
    const char *nomi5[3] = {"Decina", "Cadenza", "Figura"};
    for (int i = 0; i < 3; ++i) {
        ldc->addWidget(new QLabel(QString::fromLatin1(nomi5[i]), tDcf), 1, i);
        ldc->addWidget(Combo5[std::size_t(i)], 2, i);
        connect(Combo5[std::size_t(i)], &QComboBox::currentIndexChanged, this, [this] {
            if (isVisible())
                ColoraDCF();
        });
    }
    ldc->addWidget(dcfgrid, 3, 0, 1, 3);
    ldc->setRowStretch(3, 1);
    connect(Option4[0], &QRadioButton::toggled, this, &archivio2::MostraEstrazione);
    SSTab1->addTab(tDcf, QStringLiteral("D/C/F"));

    // Ambi.
    auto *tAmbi = new QWidget;
    auto *lam = new QVBoxLayout(tAmbi);
    Combo10 = new QComboBox(tAmbi);
    RiempiListaRuote(*Combo10, 10);
    Combo10->addItem(Principale::NomeRuota(11));
    Combo10->setCurrentIndex(0);
    gridambi = new FlexGrid(tAmbi);
    ImpostaGriglia(*gridambi, true, 11, 6, 1, 0);
    LarghezzeColonne(*gridambi, {800, 700, 1000, 700, 1000, 600});
    RiempiRigaGriglia(*gridambi, 0, 0,
                      {QStringLiteral("Ambo"), QStringLiteral("R.Ruo"), QStringLiteral("Ult Ruo"), QStringLiteral("R.Tu"),
                       QStringLiteral("Ult Tu"), QStringLiteral("U.Ru.")});
    lam->addWidget(Combo10);
    lam->addWidget(gridambi, 1);
    connect(Combo10, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            StatisticheAmbi();
    });
    connect(gridambi, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == 1 && gridambi->MouseRow() > 0)
            EvidenziaAmbo(Combo10->currentIndex() + 1, gridambi->MouseRow());
    });
    connect(gridambi, &FlexGrid::MouseUp, this, [this](int button, int, double, double) {
        if (button == 1 && AmboEvidenziato && gridambi->MouseRow() > 0) {
            RipristinaAmbo(Combo10->currentIndex() + 1, gridambi->MouseRow());
            AmboEvidenziato = false;
        }
    });
    SSTab1->addTab(tAmbi, QStringLiteral("Ambi"));

    // Estrazione.
    auto *tEstr = new QWidget;
    auto *le = new QVBoxLayout(tEstr);
    txtanalisi = new QPlainTextEdit(tEstr);
    txtambirip = new QPlainTextEdit(tEstr);
    Text2 = new QPlainTextEdit(tEstr);
    for (QPlainTextEdit *t : {txtanalisi, txtambirip, Text2})
        t->setReadOnly(true);
    le->addWidget(new QLabel(QStringLiteral("Analisi Estrazione"), tEstr));
    le->addWidget(txtanalisi, 2);
    le->addWidget(new QLabel(QStringLiteral("Ambi Ripetuti"), tEstr));
    le->addWidget(txtambirip, 1);
    le->addWidget(new QLabel(QStringLiteral("Terni Ripetuti"), tEstr));
    le->addWidget(Text2, 1);
    SSTab1->addTab(tEstr, QStringLiteral("Estrazione"));
}

bool archivio2::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F1) {
        ServiziUi::apriAiuto(kPaginaArchivio2);
        return true;
    }
    return FinestraFiglia::event(e);
}

void archivio2::filtroCambiato()
{
    const int k = cmbFiltro->currentIndex();
    cmbFiltroPredef->setVisible(k == 0);
    cmdFiltroLibero->setVisible(k == 1);
    txtlibero->setVisible(k == 2);
    cmdColoreManuale->setVisible(k == 3);
    tabestr->viewport()->setCursor(k == 3 ? Qt::UpArrowCursor : Qt::ArrowCursor);
    MostraEstrazione();
}

void archivio2::toggleRuota(int riga)
{
    if (riga == 0) {
        RuotaAttiva[0] = !RuotaAttiva[0];
        for (int w = 1; w <= 11; ++w)
            RuotaAttiva[std::size_t(w)] = RuotaAttiva[0];
    } else if (riga >= 1 && riga <= 11) {
        RuotaAttiva[std::size_t(riga)] = !RuotaAttiva[std::size_t(riga)];
    }
    MostraEstrazione();
}

bool archivio2::vaiANumero(int numero)
{
    cl_archivio *a = lotto();
    if (!a || numero < 1 || numero > a->NumeroEstrazioni)
        return false;
    VScroll1->setValue(numero);
    if (!isVisible())
        MostraEstrazione();
    return true;
}

int archivio2::trovaData(const cl_archivio &lotto, const QDate &data)
{
    return CercaEstrazione::perData(lotto, data);
}

bool archivio2::vaiaData(const QDate &datavai)
{
    cl_archivio *a = lotto();
    if (!a || a->NumeroEstrazioni == 0)
        return false;
    QDate richiesta = datavai;
    if (!richiesta.isValid()) {
        frmmonth f(this);
        f.paginahelp = kPaginaArchivio2;
        const QDate attuale = Vb::toDate(a->getData(std::max(1, EstrazioneCorrente)));
        f.Combo1->setCurrentIndex(std::max(0, attuale.year() - 1871));
        f.setValue(attuale);
        f.scrividata();
        f.exec();
        if (!f.risposta)
            return false;
        richiesta = f.Value();
    }
    const int e = trovaData(*a, richiesta);
    if (e < 1) {
        Avvisi::mostra(lingua("errore", "dialog"), lingua("estrnontrovata", "dialog").replace(QStringLiteral("%1"), QStringLiteral("\r\n")),
                       Avvisi::Icona::Informazione, kPaginaArchivio2);
        return false;
    }
    return vaiANumero(e);
}

bool archivio2::VaiANumero(const QString &risposta)
{
    cl_archivio *a = lotto();
    if (!a || risposta.trimmed().isEmpty())
        return false;
    const int e = CercaEstrazione::perNumero(*a, risposta);
    if (e < 1) {
        Avvisi::mostra(lingua("errore", "dialog"), lingua("valorenonvalido", "dialog"), Avvisi::Icona::Informazione, kPaginaArchivio2);
        return false;
    }
    return vaiANumero(e);
}

void archivio2::VaiANumero()
{
    cl_archivio *a = lotto();
    if (!a)
        return;
    QString r;
    if (InputTesto(QString(), lingua("vaianumero", "dialog"),
                   lingua("vaianumero2", "dialog").replace(QStringLiteral("%1"), QString::number(a->NumeroEstrazioni)), r,
                   kPaginaArchivio2, this))
        VaiANumero(r);
}

QString archivio2::testoCopia() const
{
    cl_archivio *a = lotto();
    const int d = EstrazioneCorrente;
    QString t = lingua("estrazionedel", "archivio") + QLatin1Char(' ') + a->StrData(d) + QStringLiteral("\r\n\r\n");
    for (int w = 1; w <= 11; ++w)
        t += Principale::AllineaTesto(Principale::NomeRuota(w), true, 10) + QStringLiteral("  ")
             + a->StringaEstr(d, w, QStringLiteral(" ")) + QStringLiteral("\r\n");
    return t;
}

void archivio2::CopiaEstrazione()
{
    if (!lotto() || EstrazioneCorrente < 1)
        return;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(testoCopia());
    Avvisi::mostra(Principale::TitoloProgramma(), lingua("estrazionecopiata", "dialog"), Avvisi::Icona::Informazione);
}

void archivio2::aggiornaArchivio() { aggiornaArchivio(EstrazioneCorrente); }

void archivio2::aggiornaArchivio(int mostra)
{
    cl_archivio *a = lotto();
    if (!a)
        return;
    const int N = a->NumeroEstrazioni;
    {
        const QSignalBlocker blocco(VScroll1);
        VScroll1->setMinimum(N > 0 ? 1 : 0);
        VScroll1->setMaximum(N);
        VScroll1->setValue(std::clamp(mostra, N > 0 ? 1 : 0, N));
    }
    setCaption(QStringLiteral("Archivio Estrazioni Lotto Italiano [v.") + QString::number(a->indiceRevArchivio)
               + QStringLiteral("]"));
    MostraEstrazione();
}

void archivio2::dopoModifica(bool fatto, int mostra)
{
    if (!fatto)
        return;
    aggiornaArchivio(mostra);
    Notifiche::aggGrafEstremi();
}

bool archivio2::inserisciDopo()
{
    cl_archivio *a = lotto();
    if (!a)
        return false;
    const int d = EstrazioneCorrente;
    const bool fatto = a->inserisciEstrazione(false, d, false);
    dopoModifica(fatto, d + 1);
    return fatto;
}

bool archivio2::cancellaEstrazione()
{
    cl_archivio *a = lotto();
    if (!a || EstrazioneCorrente < 1)
        return false;
    const int d = EstrazioneCorrente;
    const bool fatto = a->eliminaEstr(d);
    dopoModifica(fatto, std::min(d, a->NumeroEstrazioni));
    return fatto;
}

bool archivio2::spostaEstrazione()
{
    cl_archivio *a = lotto();
    const bool fatto = a && a->spostaEstr();
    dopoModifica(fatto, EstrazioneCorrente);
    return fatto;
}

bool archivio2::scambiaEstrazioni()
{
    cl_archivio *a = lotto();
    const bool fatto = a && a->scambiaEstr();
    dopoModifica(fatto, EstrazioneCorrente);
    return fatto;
}

void archivio2::Leggi()
{
    cl_archivio *a = lotto();
    if (!a || EstrazioneCorrente < 1)
        return;
    // The program's reader, shown so that the user can stop it, goes when the reading ends;
    // the window may be closed meanwhile.
    QPointer<archivio2> finestra(this);
    CmdLeggi->setEnabled(false);
    LeggiTesti(LettoreEstrazione::testi(*a, EstrazioneCorrente, lbltitolo->text()), true, this);
    if (finestra)
        CmdLeggi->setEnabled(true);
}

void archivio2::MostraEstrazione()
{
    cl_archivio *a = lotto();
    if (!a || !SSTab1 || !dcfgrid)
        return;
    EstrazioneCorrente = VScroll1->value();
    const int d = EstrazioneCorrente;
    if (d == 0)
        return;
    tabestr->setUpdatesEnabled(false);
    tabestr->Clear();
    crt->setVisible(false);
    RiempiRigaGriglia(*tabestr, 0, 0,
                      {QString(), QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
                       QStringLiteral("V")});
    const QLocale it(QLocale::Italian);
    lbltitolo->setText(it.toString(Vb::toDate(a->getData(d)), QStringLiteral("dddd dd MMMM yyyy")));
    lblsottotitolo[0]->setText(QStringLiteral("%1 / %2").arg(d).arg(a->NumeroEstrazioni));
    lblsottotitolo[1]->setText(QStringLiteral("IA: %1").arg(a->getIndiceAnn(d)));
    lblsottotitolo[2]->setText(QStringLiteral("IM: %1").arg(a->getIndiceMens(d)));
    lblsottotitolo[3]->setText(lingua(a->getEstrProc(d) ? "attiva" : "nonattiva", "archivio"));

    // Filter step and cell contents.
    FiltriLotto::Numeri N{};
    for (int r = 1; r <= 11; ++r)
        for (int p = 1; p <= 5; ++p)
            N[std::size_t(r)][std::size_t(p)] = a->getEstratto(d, r, p);
    const int tipo = cmbFiltro->currentIndex();
    const int S = cmbFiltroPredef->currentIndex();
    FiltriLotto::Esito esito;
    if (tipo == 0 || tipo == 3)
        esito = FiltriLotto::applica(S, N);
    QList<std::int16_t> libero;
    if (tipo == 2) {
        QString t = txtlibero->text();
        if (!Principale::LeggiFormazione(t, 90, libero, 90, false, true))
            libero.clear();
        if (!libero.isEmpty())
            libero.removeFirst();
    }
    for (int r = 1; r <= 11; ++r) {
        tabestr->setTextMatrix(r, 0, Principale::NomeRuota(r));
        const int *linea = &N[std::size_t(r)][1];
        for (int p = 1; p <= 5; ++p) {
            const int n = N[std::size_t(r)][std::size_t(p)];
            const bool attiva = RuotaAttiva[std::size_t(r)];
            if (tipo == 0 || tipo == 3) {
                if (S == FiltriLotto::kRitardi) {
                    tabestr->setTextMatrix(r, p, QString::number(d > 1 ? a->getRitardoNumero(n, r, d - 1, false) : 0));
                } else if (S == FiltriLotto::kRitardiTutte) {
                    tabestr->setTextMatrix(r, p, r == 11 ? QStringLiteral("-")
                                                         : QString::number(d > 1 ? a->getRitardoNumero(n, 0, d - 1, false) : 0));
                } else {
                    tabestr->setTextMatrix(r, p, QString::number(n));
                    testo(*tabestr, r, p, attiva && esito.selezionati[std::size_t(r)][std::size_t(p)] ? 0 : kGrigioArchivio2);
                    if (esito.conSfondo[std::size_t(r)][std::size_t(p)])
                        sfondo(*tabestr, r, p, esito.sfondo[std::size_t(r)][std::size_t(p)]);
                }
            } else if (tipo == 1) {
                tabestr->setTextMatrix(r, p, QString::number(n));
                testo(*tabestr, r, p, kGrigioArchivio2);
                std::int32_t colore = 0;
                if (attiva && EvidenziatoreFiltro.coloreCella(n, linea, 5, r, colore)) {
                    sfondo(*tabestr, r, p, std::uint32_t(colore));
                    tabestr->setCellForeColor(0);
                }
            } else {
                tabestr->setTextMatrix(r, p, QString::number(n));
                testo(*tabestr, r, p, kGrigioArchivio2);
                if (attiva && n > 0 && libero.contains(std::int16_t(n))) {
                    sfondo(*tabestr, r, p, 0x00FFFF);
                    tabestr->setCellForeColor(0);
                }
            }
        }
    }
    ColoraColonna(*tabestr, 0, Vb::RGB(233, 233, 233), 1);
    ColoraRiga(*tabestr, 0, Vb::RGB(233, 233, 233), 0);
    if (cl_archivio *dl = Principale::ArchivioGioco(2))
        lbl10elotto->setText(dl->StringaEstr(d, true).replace(QLatin1Char('.'), QLatin1Char(' ')));
    switch (SSTab1->currentIndex()) {
    case 0: TabellaSDD(); break;
    case 1: UltimeEstrazioniRuota(); break;
    case 2: StatisticheRuote(0); break;
    case 3: NumeriSortiti(); break;
    case 4: TabellaDCF(); break;
    case 5: StatisticheAmbi(); break;
    default: break;
    }
    for (int r = 1; r <= 11; ++r)
        testo(*tabestr, r, 0, RuotaAttiva[std::size_t(r)] ? 0 : Vb::RGB(188, 188, 188));
    tabestr->setTag(lingua("estrazionedel", "archivio") + QLatin1Char(' ') + a->StrData(d));
    tabestr->setUpdatesEnabled(true);
    if (SSTab1->currentIndex() == 6)
        AnalisiEstrazione();
}

void archivio2::TabellaSDD()
{
    cl_archivio *a = lotto();
    const int d = EstrazioneCorrente;
    sodi->setUpdatesEnabled(false);
    sodi->Clear();
    LarghezzaTutteColonne(*sodi, 450);
    for (int r = 0; r <= 11; ++r)
        sodi->setRowHeight(r, tabestr->RowHeight(r));
    const auto t = StatisticheLotto::tabellaSDD(*a, d, Combo8->currentIndex(), Check4->isChecked() && Check4->isVisible());
    for (int w = 1; w <= 11; ++w)
        sodi->setTextMatrix(w, 0, Principale::SiglaRuota(w));
    for (int c = 1; c <= 10; ++c) {
        const auto [x, y] = StatisticheLotto::coppiaPosizioni(c);
        sodi->setTextMatrix(0, c, QStringLiteral("%1-%2").arg(x).arg(y));
        if (x == 1 || x == 3)
            ColoraColonna(*sodi, c, Vb::RGB(255, 225, 236), 1);
        for (int w = 1; w <= 11; ++w)
            sodi->setTextMatrix(w, c, QString::number(t[std::size_t(w)][std::size_t(c)]));
    }
    if (Check1->isChecked())
        for (int j = 1; j <= 10; ++j)
            for (int k = 1; k <= 10; ++k)
                for (int l = j + 1; l <= 11; ++l)
                    if (sodi->TextMatrix(j, k) == sodi->TextMatrix(l, k)) {
                        sfondo(*sodi, j, k, coloreDi(CmdColore[1]));
                        sfondo(*sodi, l, k, coloreDi(CmdColore[1]));
                    }
    if (Check5->isChecked())
        for (int j = 1; j <= 11; ++j)
            for (int k = 1; k <= 9; ++k)
                for (int m = k + 1; m <= 10; ++m)
                    if (sodi->TextMatrix(j, k) == sodi->TextMatrix(j, m)) {
                        sfondo(*sodi, j, k, coloreDi(CmdColore[2]));
                        sfondo(*sodi, j, m, coloreDi(CmdColore[2]));
                    }
    if (Check2->isChecked()) {
        const double v = Vb::Val(Combo4->currentText());
        for (int w = 1; w <= 11; ++w)
            for (int c = 1; c <= 10; ++c)
                if (Vb::Val(sodi->TextMatrix(w, c)) == v)
                    sfondo(*sodi, w, c, coloreDi(CmdColore[0]));
    }
    sodi->setTag(Combo8->currentText() + (Check4->isVisible() && Check4->isChecked() ? QStringLiteral(" (fuori 90)") : QString()));
    sodi->setUpdatesEnabled(true);
}

void archivio2::RiempiValoriSDD()
{
    if (InCaricamento)
        return;
    MostraEstrazione();
    const bool prima = InCaricamento;
    InCaricamento = true;
    Combo4->clear();
    switch (Combo8->currentIndex()) {
    case 1: RiempiListaNumeri(*Combo4, 45, 1, 0); break;
    case 2: RiempiListaNumeri(*Combo4, 89, 1, 0); break;
    default:
        if (Check4->isChecked())
            RiempiListaNumeri(*Combo4, 90, 1, 0);
        else
            RiempiListaNumeri(*Combo4, 177, 3, 0);
    }
    InCaricamento = prima;
    Check4->setVisible(Combo8->currentIndex() == 0);
    MostraEstrazione();
}

void archivio2::UltimeEstrazioniRuota()
{
    cl_archivio *a = lotto();
    const int d = EstrazioneCorrente;
    const int w = Combo2->currentIndex() + 1;
    grruo->setUpdatesEnabled(false);
    const int primo = d > 20 ? d - 19 : 1;
    for (int r = 1; r <= 20; ++r) {
        const int e = primo + r - 1;
        if (e > d) {
            for (int c = 0; c <= 8; ++c)
                grruo->setTextMatrix(r, c, QString());
            continue;
        }
        grruo->setTextMatrix(r, 0, QString::number(e));
        grruo->setTextMatrix(r, 1, a->DataLunga(e));
        int linea[5];
        int somma = 0;
        for (int p = 1; p <= 5; ++p) {
            linea[p - 1] = a->getEstratto(e, w, p);
            somma += linea[p - 1];
        }
        for (int p = 1; p <= 5; ++p) {
            grruo->setTextMatrix(r, p + 1, QStringLiteral("%1").arg(linea[p - 1], 2, 10, QLatin1Char('0')));
            sfondo(*grruo, r, p + 1, kBianco);
            grruo->setCellFontBold(e == d);
            std::int32_t colore = 0;
            if (EvidenziatoreRuota.coloreCella(linea[p - 1], linea, 5, w, colore))
                grruo->setCellBackColor(std::uint32_t(colore));
        }
        grruo->setTextMatrix(r, 7, QString::number(somma));
        grruo->setTextMatrix(r, 8, StatisticheLotto::decimali(somma / 5.0, 1));
    }
    grruo->setTag(lingua("ultimeruotadi", "stat") + QLatin1Char(' ') + Combo2->currentText());
    grruo->setUpdatesEnabled(true);
}

void archivio2::NumeriSortiti()
{
    cl_archivio *a = lotto();
    const int d = EstrazioneCorrente;
    if (cmbSortNoSort->currentIndex() == 1) {
        Text1->setPlainText(StatisticheLotto::numeriNonSortiti(*a, d, RuotaAttiva));
        return;
    }
    const int k = Combo3->currentIndex() + 1;
    const auto s = StatisticheLotto::numeriSortiti(*a, d, k, Option2[0]->isChecked(), chkisotopi->isChecked());
    sortiti->setUpdatesEnabled(false);
    gridrip->setUpdatesEnabled(false);
    ImpostaGriglia(*gridrip, true, 1, s.colonne, 1, 0);
    RiempiRigaGriglia(*gridrip, 0, 0, k == 1 ? QStringList{QStringLiteral("N.ro"), QStringLiteral("Rip."), QStringLiteral("Ruo.")}
                                              : QStringList{QStringLiteral("N.ro"), QStringLiteral("Rip.")});
    LarghezzeColonne(*gridrip, {400, 400, 950});
    for (int n = 1; n <= 90; ++n) {
        const int r = (n - 1) / 10, c = (n - 1) % 10;
        sortiti->setTextMatrix(r, c, QString::number(n));
        sfondo(*sortiti, r, c, StatisticheLotto::coloreSortito(s.conta[std::size_t(n)], s.massimo));
    }
    for (const QStringList &riga : s.righe)
        gridrip->AddItem(riga.join(QLatin1Char('\t')));
    if (Check3->isChecked() && gridrip->Rows() > 2)
        gridrip->sortDataRows(1, GridSnapshot::Ordine::GenericoDecrescente);
    gridrip->setTag(lingua("numripetuti", "stat"));
    sortiti->setUpdatesEnabled(true);
    gridrip->setUpdatesEnabled(true);
}

void archivio2::TabellaDCF()
{
    cl_archivio *a = lotto();
    const int d = EstrazioneCorrente;
    const bool cabala = Option4[1]->isChecked();
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            const int n = a->getEstratto(d, w, p);
            if (n == 0) {
                for (int k : {0, 5, 10})
                    dcfgrid->setTextMatrix(w + 1, p + k, QStringLiteral("-"));
                continue;
            }
            dcfgrid->setTextMatrix(w + 1, p, QString::number(StatisticheLotto::decina(n, cabala)));
            dcfgrid->setTextMatrix(w + 1, p + 5, QString::number(StatisticheLotto::cadenza(n)));
            dcfgrid->setTextMatrix(w + 1, p + 10, QString::number(StatisticheLotto::figura(n)));
        }
    ColoraDCF();
}

void archivio2::ColoraDCF()
{
    dcfgrid->setUpdatesEnabled(false);
    for (int c = 1; c <= 15; ++c)
        ColoraColonna(*dcfgrid, c, c >= 6 && c <= 10 ? Vb::RGB(250, 250, 250) : Vb::RGB(233, 233, 233), 2);
    const int dec = Combo5[0]->currentIndex() - 1, cad = Combo5[1]->currentIndex() - 1, fig = Combo5[2]->currentIndex();
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            if (dcfgrid->TextMatrix(w + 1, p) == QStringLiteral("-"))
                continue;
            if (Combo5[0]->currentIndex() > 0 && dcfgrid->TextMatrix(w + 1, p).toInt() == dec)
                sfondo(*dcfgrid, w + 1, p, Vb::RGB(255, 255, 0));
            if (Combo5[1]->currentIndex() > 0 && dcfgrid->TextMatrix(w + 1, p + 5).toInt() == cad)
                sfondo(*dcfgrid, w + 1, p + 5, Vb::RGB(255, 180, 180));
            if (fig > 0 && dcfgrid->TextMatrix(w + 1, p + 10).toInt() == fig)
                sfondo(*dcfgrid, w + 1, p + 10, Vb::RGB(180, 255, 180));
        }
    dcfgrid->setUpdatesEnabled(true);
}

void archivio2::AnalisiEstrazione()
{
    const auto an = StatisticheLotto::analisiEstrazione(*lotto(), EstrazioneCorrente);
    txtanalisi->setPlainText(an.testoAnalisi);
    txtambirip->setPlainText(an.testoAmbi);
    Text2->setPlainText(an.testoTerni);
}

void archivio2::StatisticheAmbi()
{
    if (!isVisible() && !InCaricamento && SSTab1->currentIndex() != 5)
        return;
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    const auto righe = StatisticheLotto::statisticheAmbi(*lotto(), EstrazioneCorrente, Combo10->currentIndex() + 1);
    for (int r = 1; r <= 10; ++r) {
        const auto &x = righe[std::size_t(r - 1)];
        RiempiRigaGriglia(*gridambi, r, 0, {x.ambo, x.ritRuota, x.ultRuota, x.ritTutte, x.ultTutte, x.ruotaTutte});
    }
    p.msgHide();
}

void archivio2::StatisticheRuote(int k)
{
    const auto s = StatisticheLotto::statisticheRuote(*lotto(), EstrazioneCorrente, k);
    const int c = Combo7->currentIndex() + 1;
    DatiGrafico dati;
    for (int w = 1; w <= 11; ++w) {
        const auto &x = s[std::size_t(w)];
        RiempiRigaGriglia(*grstat, w, 0,
                          {Principale::SiglaRuota(w), QString::number(x.somma), StatisticheLotto::decimali(x.media, 1),
                           QString::number(x.pari), QString::number(x.dispari), QString::number(x.minimo),
                           QString::number(x.massimo), QString::number(x.range), StatisticheLotto::decimali(x.vz, 1)});
        dati.append({QVariant(Principale::SiglaRuota(w)), QVariant(x.colonna(c))});
    }
    ColoraColonna(*grstat, 0, Vb::RGB(233, 233, 233), 1);
    crt->setChartData(dati);
    crt->setTitleText(Combo7->currentText());
    grstat->setTag(lingua("archivioestr", "archivio") + QLatin1Char(' ') + Principale::NomeGioco(0) + QStringLiteral("\r\n")
                   + lbltitolo->text() + QStringLiteral("\r\n") + lingua("statisticheestr", "stat"));
    EvidenziaStatistiche();
    crt->setVisible(Option5[1]->isChecked());
}

void archivio2::EvidenziaStatistiche()
{
    for (int r = 1; r <= 11; ++r)
        for (int c = 3; c <= 7; ++c) {
            const bool si = Check6[std::size_t(c - 3)]->isChecked()
                            && Vb::Val(grstat->TextMatrix(r, c)) == Vb::Val(Combo9[std::size_t(c - 3)]->currentText());
            sfondo(*grstat, r, c, si ? 0x00FFFF : kBianco);
        }
    grstat->setVisible(Option5[0]->isChecked());
}

void archivio2::EvidenziaAmbo(int ruota, int ambo)
{
    const auto [p1, p2] = StatisticheLotto::coppiaPosizioni(ambo);
    if (p1 == 0)
        return;
    tabestr->setRow(ruota);
    tabestr->setCol(p1);
    m_coloreAmbo1 = tabestr->CellForeColor();
    tabestr->setCellForeColor(0xFF);
    tabestr->setCol(p2);
    m_coloreAmbo2 = tabestr->CellForeColor();
    tabestr->setCellForeColor(0xFF);
    m_amboMarcato = {ruota, ambo};
    AmboEvidenziato = true;
}

void archivio2::RipristinaAmbo(int ruota, int ambo)
{
    const auto [p1, p2] = StatisticheLotto::coppiaPosizioni(ambo);
    if (p1 == 0)
        return;
    testo(*tabestr, ruota, p1, m_coloreAmbo1);
    testo(*tabestr, ruota, p2, m_coloreAmbo2);
}

void archivio2::EvidenziaNumero(int numero)
{
    m_numeroMarcato = numero;
    int i = 0;
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            if (lotto()->getEstratto(EstrazioneCorrente, w, p) == numero && i < 12) {
                tabestr->setRow(w);
                tabestr->setCol(p);
                m_coloriNumero[std::size_t(i++)] = tabestr->CellForeColor();
                tabestr->setCellForeColor(0xFF);
            }
    NumeroEvidenziato = true;
}

void archivio2::RipristinaNumero(int numero)
{
    int i = 0;
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            if (lotto()->getEstratto(EstrazioneCorrente, w, p) == numero && i < 12)
                testo(*tabestr, w, p, m_coloriNumero[std::size_t(i++)]);
    NumeroEvidenziato = false;
}

void archivio2::EvidenziaCella(int riga, int colonna)
{
    if (riga < 1 || riga > 11 || colonna < 1 || colonna > 5)
        return;
    tabestr->setRow(riga);
    tabestr->setCol(colonna);
    m_coloreAmbo1 = tabestr->CellForeColor();
    tabestr->setCellForeColor(0xFF);
    m_cellaMarcata = {riga, colonna};
    NumeroEvidenziato = true;
}

void archivio2::RipristinaCella(int riga, int colonna)
{
    if (riga >= 1 && riga <= 11 && colonna >= 1 && colonna <= 5)
        testo(*tabestr, riga, colonna, m_coloreAmbo1);
    NumeroEvidenziato = false;
}

void archivio2::sodiMouseDown(int button, int riga, int colonna)
{
    // A value cell (wheel row, pair column) marks the two numbers of that pair.
    if (button != 2 && riga > 0 && riga <= 11 && colonna > 0 && colonna <= 10)
        EvidenziaAmbo(riga, colonna);
}

void archivio2::sodiMouseUp(int, int, int)
{
    // The cells marked at the press get their colours back, wherever the button is released.
    if (AmboEvidenziato)
        RipristinaAmbo(m_amboMarcato.first, m_amboMarcato.second);
    AmboEvidenziato = false;
}

void archivio2::dcfMouseDown(int button, int riga, int colonna)
{
    // A decade, cadence or figure cell marks the draw-grid cell of its wheel and position.
    if (button == 1 && colonna > 0 && colonna <= 15 && riga > 1 && riga <= 12)
        EvidenziaCella(riga - 1, colonna % 5 == 0 ? 5 : colonna % 5);
}

void archivio2::dcfMouseUp(int, int, int)
{
    if (NumeroEvidenziato)
        RipristinaCella(m_cellaMarcata.first, m_cellaMarcata.second);
}

void archivio2::componiStampa(cl_stampa &lavoro, bool voce1, bool voce2) const
{
    lavoro.addRiga(lingua("estrazionedi", "archivio") + QLatin1Char(' ') + lbltitolo->text());
    if (voce1) {
        lavoro.addRiga(QString());
        for (const QLabel *l : lblsottotitolo)
            lavoro.addRiga(l->text());
        lavoro.addRiga(QString());
    }
    QString testa(12, QLatin1Char(' '));
    for (int c = 1; c <= 5; ++c)
        testa += Principale::AllineaTesto(tabestr->TextMatrix(0, c), true, 5);
    lavoro.addRiga(testa);
    const QString uguali(37, QLatin1Char('='));
    lavoro.addRiga(uguali);
    for (int w = 1; w <= 11; ++w) {
        QString riga = Principale::AllineaTesto(Principale::NomeRuota(w), true, 12);
        for (int c = 1; c <= 5; ++c)
            riga += Principale::AllineaTesto(tabestr->TextMatrix(w, c), true, 5);
        lavoro.addRiga(riga);
        if (w == 10)
            lavoro.addRiga(uguali);
    }
    lavoro.saltaRighe(2);
    if (!voce2)
        return;
    switch (SSTab1->currentIndex()) {
    case 0: lavoro.StampaTabella(*sodi, 0, 2); break;
    case 1: lavoro.StampaTabella(*grruo, 0, 2); break;
    case 2: lavoro.StampaTabella(*grstat, 0, 4); break;
    case 3: lavoro.StampaTabella(*gridrip, 0, 4); break;
    case 4: lavoro.StampaTabella(*dcfgrid, 0, 4); break;
    case 5:
        lavoro.addRiga(lingua("stampa3", "archivio") + QLatin1Char(' ') + Combo10->currentText());
        lavoro.addRiga(lotto()->DataLunga(EstrazioneCorrente));
        lavoro.StampaTabella(*gridambi, 0, 4);
        break;
    default: break;
    }
}

void archivio2::StampaEstrazione()
{
    tabesp d(this);
    d.paginahelp = kPaginaArchivio2;
    d.setWindowTitle(QStringLiteral("Stampa estrazione"));
    QString stampa = lingua("stampa", "operazioni");
    d.CmdEsporta->setCaption(stampa);
    d.CmdEsporta->setEnabled(true);
    d.Label1->setText(lingua("selezelementi", "print"));
    d.List1->Clear();
    d.List1->AddItem(lingua("stampa1", "archivio"));
    d.List1->AddItem(lingua("stampa2", "archivio"));
    d.List1->setFontSize(12);
    d.List1->setSelected(0, true);
    d.List1->setSelected(1, true);
    for (auto *b : d.CmdTutti)
        b->setVisible(true);
    d.exec();
    if (!d.risposta)
        return;
    cl_stampa lavoro;
    componiStampa(lavoro, d.List1->Selected(0), d.List1->Selected(1));
    lavoro.StampaSub(lbltitolo->text(), kPaginaArchivio2, false);
}

#include "frmsistemigen.h"

#include "editorefiltro.h"
#include "immaginischede.h"
#include "testfiltro.h"

#include <common/ctlnumsel.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/interruzione.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/testi.h>
#include <filter/cl_filtro.h>
#include <generator/rangotarget.h>
#include <generator/sorgentematrici.h>
#include <systems/cl_sistema.h>
#include <systems/filesistema.h>
#include <systems/finestresistemi.h>
#include <systems/frmgestsist.h>
#include <systems/garanzie.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace generatore;

namespace {

const QString kPaginaGeneratore = QStringLiteral("guida-in-linea-cerulvane/sistemi/generatore-sistemi-150");
const QString kPaginaFiltri = QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151");

// The number at the start of a list entry ("2 - Ambo" gives 2).
int valore(const QComboBox *c)
{
    const QString t = c->currentText();
    int i = 0;
    while (i < t.size() && t[i].isDigit())
        ++i;
    return t.left(i).toInt();
}

void messaggio(const QString &testo)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), testo, Avvisi::Icona::Informazione, kPaginaGeneratore);
}

QString testoSistemi(const char *chiave) { return modLanguage::TestoLingua(chiave, "sistemi"); }

} // namespace

frmSistemiGen::frmSistemiGen(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmSistemiGen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption(QStringLiteral("Generatore Sistemi"));
    paginahelp = kPaginaGeneratore;
    costruisci();
    resize(900, 640);
}

frmSistemiGen::~frmSistemiGen()
{
    if (m_corsa) {
        m_stop = true;
        m_corsa->wait();
    }
}

QLabel *frmSistemiGen::etichetta(const char *nome) const { return m_etichette.value(QLatin1String(nome)); }

void frmSistemiGen::costruisci()
{
    auto *l = new QVBoxLayout(this);
    auto *alto = new QHBoxLayout;
    alto->addStretch();
    m_lblSviluppa = new QLabel(QStringLiteral("Sviluppa in"), this);
    alto->addWidget(m_lblSviluppa);
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    for (int n = 1; n <= 25; ++n)
        Combo3->addItem(FileSistema::nomeColonne(n));
    alto->addWidget(Combo3);
    l->addLayout(alto);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(tabOrigine(), QStringLiteral("Origine colonne"));
    SSTab1->addTab(tabCondizionamento(), QStringLiteral("  Condizionamento"));
    SSTab1->addTab(tabRiduzione(), QStringLiteral("  Riduzione"));
    SSTab1->addTab(tabStato(), QStringLiteral("  Stato dell'elaborazione"));
    SSTab1->addTab(tabSviluppo(), QStringLiteral("  Sviluppo finale"));
    l->addWidget(SSTab1, 1);

    auto *pulsanti = new QHBoxLayout;
    struct Pulsante { const char *testo, *suggerimento; int immagine; };
    const Pulsante p[4] = {{"Proprietà", "Modifica le proprietà del sistema", 2404},
                           {"Apri in Gestore", "Apri il sistema per l'editazione ", 2421},
                           {"Salva", "Salva il sistema", 2403}, {"Genera", "Avvia lo sviluppo", 0}};
    for (int i = 0; i < 4; ++i) {
        QString testo = QString::fromUtf8(p[i].testo);
        if (i == 2 && !modLanguage::TestoLingua("salva", "operazioni").isEmpty())
            testo = modLanguage::TestoLingua("salva", "operazioni");
        CmdGen[i] = new vqButtons_H(testo, this);
        CmdGen[i]->setObjectName(QStringLiteral("CmdGen(%1)").arg(i));
        CmdGen[i]->setToolTip(QString::fromUtf8(p[i].suggerimento));
        if (p[i].immagine)
            CmdGen[i]->setPictureId(p[i].immagine);
        CmdGen[i]->setEnabled(i == 3);
        connect(CmdGen[i], &vqButtons_H::Click, this, [this, i] { CmdGenClick(i); });
        pulsanti->addWidget(CmdGen[i]);
    }
    pulsanti->addStretch();
    l->addLayout(pulsanti);
    auto *barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 4; ++i) {
        pannello[i] = new QLabel(this);
        pannello[i]->setObjectName(QStringLiteral("pannello%1").arg(i + 1));
        barra->addWidget(pannello[i], 1);
    }
    l->addWidget(barra);

    m_timerTrasc = new QTimer(this);
    m_timerTrasc->setInterval(1000);
    connect(m_timerTrasc, &QTimer::timeout, this, &frmSistemiGen::mostraTempo);

    // The defaults, through the handlers as a user's choice would run them.
    cmbottimizz->setCurrentIndex(1);
    SSTab1->setTabEnabled(3, false);
    SSTab1->setTabEnabled(4, false);
    connect(SSTab1, &QTabWidget::currentChanged, this,
            [this](int t) { paginahelp = t == 1 ? kPaginaFiltri : kPaginaGeneratore; });
    connect(Combo2, &QComboBox::currentIndexChanged, this, &frmSistemiGen::sorteCambiata);
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] {
        AggiornaTipoRiduzione();
        AggiornaLimiteTeorico();
    });
    connect(Combo3, &QComboBox::currentIndexChanged, this, &frmSistemiGen::lunghezzaCambiata);
    Combo2->setCurrentIndex(1);
    sorteCambiata();
    cmbPercCop->setCurrentText(QStringLiteral("100"));
    Combo3->setCurrentIndex(4);
    sorgenteCambiata(0);
    pannello[1]->setText(testoSistemi("sistemi6"));
    lunghezzaCambiata();
}

QWidget *frmSistemiGen::tabOrigine()
{
    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    auto *sorg = new QGroupBox(QStringLiteral("Sorgente sistema"), w);
    auto *ls = new QVBoxLayout(sorg);
    const char *testi[3] = {"Combinazioni Integrali", "File sistema Cerulvane (*.sis)", "Database matrici"};
    for (int i = 0; i < 3; ++i) {
        optsorgente[i] = new QRadioButton(QString::fromLatin1(testi[i]), sorg);
        optsorgente[i]->setObjectName(QStringLiteral("optsorgente(%1)").arg(i));
        ls->addWidget(optsorgente[i]);
        connect(optsorgente[i], &QRadioButton::clicked, this, [this, i] { sorgenteCambiata(i); });
    }
    optsorgente[0]->setChecked(true);
    chkvercop = new QCheckBox(QStringLiteral("Verifica copertura"), sorg);
    chkvercop->setObjectName(QStringLiteral("chkvercop"));
    chkvercop->setToolTip(QStringLiteral("Attiva la verifica della copertura durante lo sviluppo"));
    ls->addWidget(chkvercop);
    g->addWidget(sorg, 0, 0);

    auto *num = new QGroupBox(QStringLiteral("Numeri"), w);
    auto *ln = new QVBoxLayout(num);
    ctlNumSel1 = new ctlNumSel(num);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    ln->addWidget(ctlNumSel1);
    auto *daCol = new vqButtons_H(QStringLiteral("Numeri da colonne filtro"), num);
    daCol->setObjectName(QStringLiteral("cmdNumsDaCols"));
    daCol->setToolTip(QStringLiteral("Numeri da colonne filtro"));
    connect(daCol, &vqButtons_H::Click, this, &frmSistemiGen::numeriDaColonne);
    ln->addWidget(daCol);
    connect(ctlNumSel1, &ctlNumSel::selezione, this, &frmSistemiGen::selezioneCambiata);
    g->addWidget(num, 1, 0);

    m_fraFile = new QGroupBox(QStringLiteral("File origine combinazioni"), w);
    m_fraFile->setObjectName(QStringLiteral("fraFile"));
    auto *lf = new QVBoxLayout(m_fraFile);
    lf->addWidget(new QLabel(QStringLiteral("Selezionare il file con le formazioni di origine."), m_fraFile));
    auto *apri = new vqButtons_H(QStringLiteral("Apri..."), m_fraFile);
    apri->setObjectName(QStringLiteral("CmdOpen"));
    connect(apri, &vqButtons_H::Click, this, [this] { ApriSorgente(QString()); });
    lf->addWidget(apri);
    Text2 = new QPlainTextEdit(m_fraFile);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFont(QFont(QStringLiteral("Courier New"), 9));
    lf->addWidget(Text2);
    g->addWidget(m_fraFile, 0, 1, 2, 1);

    m_fraMatrici = new QGroupBox(QStringLiteral("Matrici ridotte disponibili"), w);
    m_fraMatrici->setObjectName(QStringLiteral("fraMatrici"));
    auto *lm = new QVBoxLayout(m_fraMatrici);
    ListView1 = new QTreeWidget(m_fraMatrici);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("N.Num"), QStringLiteral("Lung."), QStringLiteral("Sorte"),
                                QStringLiteral("Cond."), QStringLiteral("N.Serie"), QStringLiteral("Tipo"),
                                QStringLiteral("Costo (*)")});
    connect(ListView1, &QTreeWidget::itemClicked, this, &frmSistemiGen::matriceCliccata);
    lm->addWidget(ListView1);
    // The footnote wraps: on one line it would widen the window when the list is shown.
    auto *nota = new QLabel(QStringLiteral("(*) Il costo del sistema è determinato in base alle attuali impostazioni "
                                           "delle poste utilizzate per la stampa"),
                            m_fraMatrici);
    nota->setWordWrap(true);
    lm->addWidget(nota);
    auto *db = new QLabel(m_fraMatrici);
    db->setObjectName(QStringLiteral("lblsistemadb"));
    m_etichette.insert(db->objectName(), db);
    lm->addWidget(db);
    g->addWidget(m_fraMatrici, 0, 1, 2, 1);
    g->setColumnStretch(1, 1);
    return w;
}

QWidget *frmSistemiGen::tabCondizionamento()
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    chkcondonoff = new QCheckBox(QStringLiteral("Attiva il condizionamento"), w);
    chkcondonoff->setObjectName(QStringLiteral("chkcondonoff"));
    l->addWidget(chkcondonoff);
    m_fraflt = new QGroupBox(w);
    m_fraflt->setObjectName(QStringLiteral("fraflt"));
    auto *lf = new QVBoxLayout(m_fraflt);
    m_editor = new EditorFiltro(m_fraflt);
    m_editor->setObjectName(QStringLiteral("EditorFiltro"));
    m_editor->lunghezzaColonna = [this] { return lunghezza(); };
    connect(m_editor, &EditorFiltro::testFiltro, this, &frmSistemiGen::TestFiltro);
    lf->addWidget(m_editor);
    l->addWidget(m_fraflt, 1);
    m_fraflt->setVisible(false);
    connect(chkcondonoff, &QCheckBox::toggled, this, [this](bool on) {
        m_fraflt->setVisible(on);
        aggiornaFrame();
    });
    return w;
}

QWidget *frmSistemiGen::tabRiduzione()
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    chkridonoff = new QCheckBox(QStringLiteral("Attiva la riduzione"), w);
    chkridonoff->setObjectName(QStringLiteral("chkridonoff"));
    l->addWidget(chkridonoff);
    auto *tipo = new QLabel(w);
    tipo->setObjectName(QStringLiteral("lbltipo"));
    m_etichette.insert(tipo->objectName(), tipo);
    l->addWidget(tipo);
    m_fraPar = new QGroupBox(QStringLiteral("Parametri per lo Sviluppo"), w);
    m_fraPar->setObjectName(QStringLiteral("fraPar"));
    auto *g = new QGridLayout(m_fraPar);
    const auto combo = [&](const char *nome, const char *testo, int riga) {
        auto *c = new QComboBox(m_fraPar);
        c->setObjectName(QString::fromLatin1(nome));
        g->addWidget(new QLabel(QString::fromUtf8(testo), m_fraPar), riga, 0);
        g->addWidget(c, riga, 1);
        return c;
    };
    Combo2 = combo("Combo2", "Sorte Garantita:", 0);
    for (int n = 1; n <= 10; ++n)
        Combo2->addItem(QStringLiteral("%1 - %2").arg(n).arg(Garanzie::etichettaSorte(n)));
    Combo4 = combo("Combo4", "Numeri da indovinare:", 1);
    cmbPercCop = combo("cmbPercCop", "Percentuale di copertura del sistema:", 2);
    for (int p = 30; p <= 100; p += 5)
        cmbPercCop->addItem(QString::number(p));
    g->addWidget(new QLabel(QStringLiteral("%"), m_fraPar), 2, 2);
    cmbMultiple = combo("cmbMultiple", "Vincite multiple:", 3);
    for (int m = 1; m <= 10; ++m)
        cmbMultiple->addItem(QString::number(m));
    chktutti = new QCheckBox(QStringLiteral("Richiedi presenza di tutti i numeri nel sistema finale"), m_fraPar);
    chktutti->setObjectName(QStringLiteral("chktutti"));
    g->addWidget(chktutti, 4, 0, 1, 3);
    auto *limite = new QLabel(QStringLiteral("Sviluppo simmetrico non possibile"), m_fraPar);
    limite->setObjectName(QStringLiteral("Label4"));
    m_etichette.insert(limite->objectName(), limite);
    g->addWidget(limite, 5, 0, 1, 3);
    l->addWidget(m_fraPar);
    m_frame2 = new QGroupBox(QStringLiteral("Algoritmo di ottimizzazione"), w);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    auto *lo = new QGridLayout(m_frame2);
    cmbottimizz = new QComboBox(m_frame2);
    cmbottimizz->setObjectName(QStringLiteral("cmbottimizz"));
    cmbottimizz->addItems({QStringLiteral("Nessuna ottimizzazione"), QStringLiteral("Ricerca primato (Algoritmo 1)"),
                           QStringLiteral("Ricerca primato (Algoritmo 2)"),
                           QStringLiteral("Crea sistema misto ortogonale puro")});
    lo->addWidget(cmbottimizz, 0, 0, 1, 2);
    m_lblLivello = new QLabel(QStringLiteral("Livello ottimizzazione:"), m_frame2);
    Slider1 = new QSlider(Qt::Horizontal, m_frame2);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(1, 100);
    Slider1->setTickInterval(10);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setPageStep(5);
    lo->addWidget(m_lblLivello, 1, 0);
    lo->addWidget(Slider1, 1, 1);
    connect(cmbottimizz, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_lblLivello->setVisible(i == 3);
        Slider1->setVisible(i == 3);
    });
    m_lblLivello->hide();
    Slider1->hide();
    l->addWidget(m_frame2);
    l->addStretch();
    connect(chkridonoff, &QCheckBox::toggled, this, [this] { aggiornaFrame(); });
    m_fraPar->hide();
    m_frame2->hide();
    tipo->hide();
    return w;
}

QWidget *frmSistemiGen::tabStato()
{
    auto *w = new QWidget;
    auto *l = new QGridLayout(w);
    const auto gruppo = [&](const QString &titolo, std::initializer_list<std::pair<const char *, const char *>> righe,
                            int riga, int colonna) {
        auto *f = new QGroupBox(titolo, w);
        auto *g = new QGridLayout(f);
        int r = 0;
        for (const auto &[testo, nome] : righe) {
            auto *t = new QLabel(QString::fromUtf8(testo), f);
            t->setObjectName(QString::fromLatin1(nome) + QStringLiteral("tit"));
            m_etichette.insert(t->objectName(), t);
            auto *v = new QLabel(f);
            v->setObjectName(QString::fromLatin1(nome));
            m_etichette.insert(v->objectName(), v);
            g->addWidget(t, r, 0);
            g->addWidget(v, r++, 1);
        }
        l->addWidget(f, riga, colonna);
        return f;
    };
    gruppo(QStringLiteral("Stato dell'elaborazione"),
           {{"", "lblstatus"}, {"Serie sviluppate:", "lblnserie"}, {"Tempo trascorso:", "lbltimer"},
            {"Ultimo miglioramento:", "lbllastimp"}, {"Colonne integrali:", "lblintegrali"}},
           0, 0);
    m_fraRiduzione = gruppo(QStringLiteral("Riduzione"),
                            {{"Fattore di riduzione totale:", "lblkrid"},
                             {"Lim. inf. teorico ridotto non condizionato:", "lblLB"},
                             {"Migliore riduzione nel database matrici:", "lblMinimoDB"},
                             {"Garanzia richiesta:", "lblgara"}, {"Comb. da rappresentare:", "lblcombdarapp"},
                             {"Comb. coperte:", "lblcombrapp"}},
                            0, 1);
    m_fraott = gruppo(modLanguage::TestoLingua("ottimizzazioneU1", "singlewords"),
                      {{"Rapporto su limite teorico:", "lblridlimteo"}, {"Numero serie sviluppo:", "lblnserieott"}}, 1, 1);
    m_fraCondizionamento = gruppo(QStringLiteral("Condizionamento"),
                                  {{"Rapporto condizionamento:", "lblkcond"}, {"Colonne eliminate:", "lblfilt"},
                                   {"Colonne accettate:", "lblcondizionate"}},
                                  1, 0);
    etichetta("lblstatus")->setWordWrap(true);
    Check2 = new QCheckBox(QStringLiteral("2 sost"), w);
    Check2->setObjectName(QStringLiteral("Check2"));
    l->addWidget(Check2, 2, 0);
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { m_dueSost = on; });
    l->setRowStretch(3, 1);
    m_fraRiduzione->hide();
    m_fraCondizionamento->hide();
    m_fraott->hide();
    return w;
}

QWidget *frmSistemiGen::tabSviluppo()
{
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    const QFont fisso(QStringLiteral("Courier New"), 10);
    List1 = new QListWidget(w);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(fisso);
    List1->setUniformItemSizes(true);
    l->addWidget(List1, 2);
    auto *fra = new QGroupBox(w);
    fra->setObjectName(QStringLiteral("fraSviluppo"));
    auto *lf = new QVBoxLayout(fra);
    auto *descr = new QLabel(fra);
    descr->setObjectName(QStringLiteral("lbldescr"));
    descr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    descr->setMinimumHeight(descr->fontMetrics().lineSpacing() * 7);
    m_etichette.insert(descr->objectName(), descr);
    lf->addWidget(descr);
    lf->addWidget(new QLabel(QStringLiteral("Frequenza numeri"), fra));
    List2 = new QListWidget(fra);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(fisso);
    lf->addWidget(List2, 1);
    l->addWidget(fra, 1);
    return w;
}

// ---- Parameters ----------------------------------------------------------------------------

int frmSistemiGen::sorgente() const
{
    for (int i = 0; i < 3; ++i)
        if (optsorgente[i]->isChecked())
            return i;
    return 0;
}

int frmSistemiGen::lunghezza() const { return Combo3->currentIndex() + 1; }
int frmSistemiGen::numNumeri() const { return ctlNumSel1->contaSel(); }

void frmSistemiGen::aggiornaFrame()
{
    const bool rid = chkridonoff->isChecked();
    m_fraPar->setVisible(rid);
    m_frame2->setVisible(rid);
    etichetta("lbltipo")->setVisible(rid);
    Combo2->setEnabled(sorgente() != 2);
    Combo4->setEnabled(sorgente() != 2);
    m_fraCondizionamento->setVisible(chkcondonoff->isChecked() && !rid);
    // The switchable tabs show whether their step is on.
    SSTab1->setTabIcon(1, ImmaginiSchede::immagine(chkcondonoff->isChecked()));
    SSTab1->setTabIcon(2, ImmaginiSchede::immagine(rid));
}

void frmSistemiGen::sorgenteCambiata(int indice)
{
    optsorgente[indice]->setChecked(true);
    if (indice == 2)
        ElencaMatrici();
    m_fraFile->setVisible(indice == 1);
    Combo3->setVisible(indice != 1);
    m_lblSviluppa->setVisible(indice != 1);
    m_fraMatrici->setVisible(indice == 2);
    cmbPercCop->setEnabled(indice != 2);
    cmbMultiple->setEnabled(indice != 2);
    aggiornaFrame();
    pannello[0]->setText(QStringLiteral("Sorgente: ") + optsorgente[indice]->text());
}

void frmSistemiGen::lunghezzaCambiata()
{
    const int k = lunghezza();
    pannello[3]->setText(Raggruppato(CombinazioniReali(numNumeri(), k)) + QStringLiteral(" serie integrali"));
    pannello[2]->setText(QString::number(k) + QStringLiteral(" numeri in una serie"));
    AggiornaLimiteTeorico();
    if (sorgente() == 2)
        ElencaMatrici();
    AggiornaTipoRiduzione();
}

void frmSistemiGen::selezioneCambiata()
{
    pannello[1]->setText(QString::number(numNumeri()) + QStringLiteral(" numeri in gioco"));
    lunghezzaCambiata();
}

void frmSistemiGen::sorteCambiata()
{
    const int g = Combo2->currentIndex() + 1;
    const QSignalBlocker b(Combo4);
    Combo4->clear();
    for (int n = g; n <= 10; ++n)
        Combo4->addItem(QString::number(n));
    Combo4->setCurrentIndex(0);
    AggiornaTipoRiduzione();
    AggiornaLimiteTeorico();
}

void frmSistemiGen::AggiornaTipoRiduzione()
{
    const int k = lunghezza(), g = valore(Combo2), i = valore(Combo4);
    QString t = QStringLiteral("Tipo di riduzione: ");
    if (g == i)
        t += g == k ? QStringLiteral("Sistema integrale, nessuna riduzione.") : QStringLiteral("Sistema ortogonale.");
    else if (g < i)
        t += (i == k ? QStringLiteral("Ridotto N-") : QStringLiteral("Ridotto C+")) + QString::number(i - g)
            + QStringLiteral(".");
    else
        t.clear();
    etichetta("lbltipo")->setText(t);
    chktutti->setVisible(g != i);
}

void frmSistemiGen::AggiornaLimiteTeorico()
{
    const int v = numNumeri(), k = lunghezza(), g = valore(Combo2), i = valore(Combo4);
    QString t;
    if (v == 0)
        t = testoSistemi("sistemi6");
    else if (k < g)
        t = modLanguage::TestoLingua("errparametri", "dialog");
    else
        t = QStringLiteral("Limite teorico inferiore sviluppo ortogonale non condizionato: ")
            + DueDecimali(LimiteTeoricoOrtogonale(v, k, g, i)) + QStringLiteral(" serie");
    etichetta("Label4")->setText(t);
}

void frmSistemiGen::numeriDaColonne()
{
    ctlNumSel1->Reset();
    ctlNumSel1->setNumsbyStr(m_editor->filtro().getStrNumsColsFiltro());
    selezioneCambiata();
}

void frmSistemiGen::ElencaMatrici()
{
    Progress &p = Notifiche::progresso();
    const ProgressRun corsa(p, QStringLiteral("Lettura sistemi..."));
    m_fraMatrici->hide();
    ListView1->clear();
    const QString cartella = QDir(Principale::CartellaDati()).filePath(QStringLiteral("Sistemi"));
    const QList<MatriceElencata> elenco = generatore::ElencaMatrici(cartella, numNumeri(), lunghezza(), p);
    for (const MatriceElencata &m : elenco) {
        auto *r = new QTreeWidgetItem(ListView1, {QString::number(m.voce.v), QString::number(m.voce.k),
                                                  QStringLiteral("%1 - %2").arg(m.voce.g).arg(Garanzie::etichettaSorte(m.voce.g)),
                                                  QString::number(m.voce.i), QString::number(m.voce.n), m.tipo,
                                                  Principale::FormatoValuta(m.costo)});
        r->setData(0, Qt::UserRole, m.voce.percorso);
    }
    // Columns as wide as their texts, so that the cost fits beside the others.
    ListView1->header()->resizeSections(QHeaderView::ResizeToContents);
    etichetta("lblsistemadb")->setText(QString::number(elenco.size()) + QStringLiteral(" sistemi elencati."));
    m_fraMatrici->setVisible(sorgente() == 2);
}

void frmSistemiGen::matriceCliccata(QTreeWidgetItem *riga)
{
    if (!riga)
        return;
    const int k = riga->text(1).toInt(), g = riga->text(2).section(QLatin1Char(' '), 0, 0).toInt();
    const int i = riga->text(3).toInt();
    etichetta("lblsistemadb")->setText(riga->text(0) + QStringLiteral(" numeri in ") + riga->text(4) + QLatin1Char(' ')
                                       + FileSistema::nomeColonne(k).toLower() + QStringLiteral(" a garanzia di ")
                                       + FileSistema::nomeGaranzia(g) + QStringLiteral(" con ") + riga->text(3)
                                       + QStringLiteral(" numeri indovinati     ") + riga->text(5));
    Combo2->setCurrentIndex(g - 1);
    Combo4->setCurrentIndex(i - g);
}

void frmSistemiGen::ApriSorgente(QString nomefile)
{
    m_origine = std::make_unique<cl_sistema>();
    if (!m_origine->apriSistema(nomefile))
        return;
    const cl_sistema &s = *m_origine;
    QStringList righe{QStringLiteral("File selezionato: ") + s.nomeFileSist,
                      QStringLiteral("Numero di colonne: ") + QString::number(s.numeroserie),
                      QStringLiteral("Numero numeri in gioco: ") + QString::number(s.numeronumeri),
                      QStringLiteral("(selezionati a lato)"),
                      QStringLiteral("Lunghezza max di una combinazione: ") + QString::number(s.num1max)};
    for (int i = 1; i <= std::min(s.numeroserie, 100); ++i)
        righe << QStringLiteral("%1 - ").arg(i, 3) + s.getStringa(i);
    if (s.numeroserie > 100)
        righe << QStringLiteral("...");
    Text2->appendPlainText(righe.join(QLatin1Char('\n')));
    ctlNumSel1->Reset();
    for (int n = 1; n <= 90; ++n)
        if (s.getFreNumero(n) > 0)
            ctlNumSel1->setNumero(n, true, true);
    pannello[1]->setText(QString::number(s.numeronumeri) + QStringLiteral(" numeri in gioco"));
    pannello[2]->setText(QString::number(s.num1max) + QStringLiteral(" numeri in una serie"));
    pannello[3]->clear();
}

// ---- The run ------------------------------------------------------------------------------

ParametriGenerazione frmSistemiGen::parametri() const
{
    ParametriGenerazione p;
    p.sorgente = Sorgente(sorgente());
    for (int n = 1; n <= 90; ++n)
        if (ctlNumSel1->getNumero(n))
            p.numeri.push_back(n);
    p.lunghezza = lunghezza();
    p.sorte = valore(Combo2);
    p.indovinati = valore(Combo4);
    p.vinciteMultiple = cmbMultiple->isEnabled() ? cmbMultiple->currentIndex() + 1 : 1;
    p.percentuale = valore(cmbPercCop) / 100.0;
    p.condizionamento = chkcondonoff->isChecked();
    p.riduzione = chkridonoff->isChecked();
    p.tuttiINumeri = chktutti->isChecked();
    p.verificaCopertura = chkvercop->isChecked();
    p.ottimizzazione = Ottimizzazione(cmbottimizz->currentIndex());
    p.livello = Slider1->value();
    p.origine = m_origine.get();
    if (QTreeWidgetItem *r = ListView1->currentItem(); r && r->isSelected())
        p.matrice = r->data(0, Qt::UserRole).toString();
    p.cartellaSistemi = QDir(Principale::CartellaDati()).filePath(QStringLiteral("Sistemi"));
    p.seme = QRandomGenerator::global()->generate();
    return p;
}

void frmSistemiGen::CmdGenClick(int indice)
{
    switch (indice) {
    case 0:
        if (m_risultato)
            m_risultato->mostraPropSistema();
        return;
    case 1:
        if (m_risultato) {
            auto *w = new frmGestSist;
            w->SistSet(std::make_unique<cl_sistema>(*m_risultato));
            w->Show();
        }
        return;
    case 2: SalvaRisultato(); return;
    default: break;
    }
    if (m_corsa) {
        m_stop = true;
        return;
    }
    if (chkcondonoff->isChecked() && m_editor->filtro().numerogruppi() == 0) {
        messaggio(QStringLiteral("Il condizionamento è attivo ma nel filtro non sono caricate condizioni.%1Disattivare "
                                 "il condizionamento o editare un filtro completo.")
                      .arg(QLatin1Char('\n')));
        return;
    }
    if (m_numColonne > 0 && !m_sistemaSalvato) {
        const int r = Sistemi::chiedi(modLanguage::TestoLingua("attenzione", "dialog"), testoSistemi("sistemanonsalvato"),
                                      Sistemi::Pulsanti::SiNoAnnulla);
        if (r == Sistemi::Annulla)
            return;
        // A cancelled or failed save does not start the run.
        if (r == Sistemi::Si && !SalvaRisultato())
            return;
        if (r == Sistemi::No)
            m_sistemaSalvato = true;
    }
    avvia();
}

bool frmSistemiGen::SalvaRisultato()
{
    if (!m_risultato || m_risultato->numeroserie < 1)
        return false;
    if (!m_risultato->salvaSistema())
        return false;
    m_sistemaSalvato = true;
    return true;
}

void frmSistemiGen::avvia()
{
    m_parametri = parametri();
    if (m_parametri.condizionamento)
        m_editor->filtro().valutaPesi();
    for (const char *n : {"lblnserie", "lbltimer", "lbllastimp", "lblcombdarapp", "lblcombrapp", "lblnserieott",
                          "lblridlimteo", "lblintegrali", "lblfilt", "lblkrid", "lblMinimoDB", "lblgara", "lblkcond"})
        etichetta(n)->clear();
    etichetta("lblstatus")->setText(modLanguage::TestoLingua("elabincorso", "dialog"));
    etichetta("lblcondizionate")->setText(QStringLiteral("0"));
    etichetta("lblLB")->setText(QStringLiteral("-"));
    const bool cond = m_parametri.condizionamento;
    etichetta("lblcombdarapptit")->setText(cond ? QStringLiteral("Comb. da rappresentare (condizionate):")
                                                : QStringLiteral("Combinazioni da rappresentare:"));
    etichetta("lblcombrapptit")->setText(cond ? QStringLiteral("Comb. coperte (condizionate):")
                                              : QStringLiteral("Combinazioni coperte:"));
    m_fraRiduzione->setVisible(m_parametri.riduzione);
    m_fraott->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Combo3->setEnabled(false);
    m_editor->setInCorsa(true);
    for (int i = 0; i < 3; ++i)
        CmdGen[i]->setEnabled(false);
    CmdGen[3]->setCaption(modLanguage::TestoLingua("interrompiU1", "singlewords"));
    for (int t = 0; t < 5; ++t)
        SSTab1->setTabEnabled(t, t == 3);
    SSTab1->setCurrentIndex(3);
    List1->clear();
    List2->clear();
    m_stop = false;
    m_inizio.start();
    m_timerTrasc->start();
    qApp->installEventFilter(this);

    // The worker reaches the window through queued calls; questions wait for the answer.
    m_interfaccia = {};
    m_interfaccia.stop = &m_stop;
    m_interfaccia.etichetta = [this](const char *nome, const QString &testo) {
        const QString n = QString::fromLatin1(nome);
        QMetaObject::invokeMethod(this, [this, n, testo] {
            if (QLabel *l = m_etichette.value(n))
                l->setText(testo);
        }, Qt::QueuedConnection);
    };
    m_interfaccia.errore = [this](const QString &chiave, const QString &sezione, const QString &argomento) {
        QMetaObject::invokeMethod(this, [chiave, sezione, argomento] {
            QString t = sezione.isEmpty() ? chiave : modLanguage::TestoLingua(chiave, sezione);
            if (t.isEmpty())
                t = chiave;
            messaggio(t.replace(QStringLiteral("%1"), argomento));
        }, Qt::BlockingQueuedConnection);
    };
    m_interfaccia.domanda = [this](const QString &chiave, const QString &argomento) {
        bool si = false;
        QMetaObject::invokeMethod(this, [this, chiave, argomento, &si] {
            QString testo;
            QString titolo = modLanguage::TestoLingua("avvertenza", "dialog");
            if (chiave == QLatin1String("7120"))
                testo = QStringLiteral("Il numero delle serie integrali è pari a %1. L'elevato numero di colonne puo' "
                                       "richiedere notevoli risorse del computer. Procedere ugualmente con lo sviluppo?")
                            .arg(argomento);
            else if (chiave == QLatin1String("7115")) {
                testo = QStringLiteral("La riduzione richiede l'utilizzo di circa %1 Mb di memoria. Si desidera tentare "
                                       "la riduzione?")
                            .arg(argomento);
                titolo = QStringLiteral("Risorse richieste");
            } else
                testo = modLanguage::TestoLingua(chiave, QStringLiteral("sistemi"));
            si = Sistemi::chiedi(titolo, testo) == Sistemi::Si;
        }, Qt::BlockingQueuedConnection);
        return si;
    };
    m_dueSost = Check2->isChecked();
    m_interfaccia.dueSostituzioni = [this] { return m_dueSost.load(); };
    m_interfaccia.inizioRicerca = [this] {
        QMetaObject::invokeMethod(this, [this] {
            m_fraott->show();
            etichetta("lbllastimp")->setText(QStringLiteral("00:00:00"));
        }, Qt::QueuedConnection);
    };
    // The time is taken when the worker finds the system, not when the window gets to it.
    m_interfaccia.miglioramento = [this](std::int64_t colonne) {
        const qint64 ms = m_inizio.elapsed();
        QMetaObject::invokeMethod(this, [this, ms, colonne] {
            etichetta("lbllastimp")->setText(TempoTrascorso(ms / 1000));
            emit miglioramentoTrovato(ms, colonne);
        }, Qt::QueuedConnection);
    };
    const cl_filtro *filtro = m_parametri.condizionamento ? &m_editor->filtro() : nullptr;
    m_corsa = QThread::create([this, filtro] { m_esito = Genera(m_parametri, filtro, m_interfaccia); });
    connect(m_corsa, &QThread::finished, this, &frmSistemiGen::concludi);
    m_corsa->start();
}

void frmSistemiGen::mostraTempo() { etichetta("lbltimer")->setText(TempoTrascorso(m_inizio.elapsed() / 1000)); }

void frmSistemiGen::concludi()
{
    // The time of the whole run, also of one shorter than the timer's second, before any
    // message waits for the player.
    m_timerTrasc->stop();
    mostraTempo();
    m_corsa->deleteLater();
    m_corsa = nullptr;
    qApp->removeEventFilter(this);
    const bool interrotto = m_esito.interrotto || (m_stop && m_esito.colonne.righe == 0 && !m_esito.fermata);
    m_numColonne = m_esito.colonne.righe;
    const bool prodotto = m_numColonne > 0 && !interrotto;
    if (prodotto)
        creaRisultato();
    m_sistemaSalvato = !prodotto && m_sistemaSalvato;
    if (prodotto)
        m_sistemaSalvato = false;
    if (interrotto) {
        etichetta("lblstatus")->setText(Principale::ElaborazioneInterrotta());
        SSTab1->setCurrentIndex(0);
    } else if (!m_esito.fermata) {
        etichetta("lbldescr")->setText(DescrizioneRisultato(m_parametri, m_esito).join(QLatin1Char('\n')));
        etichetta("lblstatus")->setText(testoSistemi("sistemi13"));
        if (m_numColonne == 0) {
            messaggio(testoSistemi("sistemi11"));
            SSTab1->setCurrentIndex(0);
        }
    }
    if (m_esito.algoritmoCorretto)
        cmbottimizz->setCurrentIndex(1);
    CmdGen[3]->setCaption(modLanguage::TestoLingua("generaU1", "singlewords"));
    Combo3->setEnabled(true);
    m_editor->setInCorsa(false);
    QApplication::restoreOverrideCursor();
    for (int i = 0; i < 3; ++i)
        CmdGen[i]->setEnabled(prodotto);
    for (int t = 0; t < 5; ++t)
        SSTab1->setTabEnabled(t, t != 4 || prodotto);
    if (m_esito.fermata && !interrotto && m_numColonne == 0)
        SSTab1->setCurrentIndex(0);
}

void frmSistemiGen::creaRisultato()
{
    etichetta("lblstatus")->setText(testoSistemi("sistemi22"));
    m_risultato = std::make_unique<cl_sistema>();
    m_risultato->setSvilMatrix(m_esito.colonne);
    List1->setUpdatesEnabled(false);
    List1->addItems(RigheSviluppo(m_risultato->testi()));
    List1->setUpdatesEnabled(true);
    List2->addItems(RigheFrequenze(m_esito.colonne));
    etichetta("lblstatus")->clear();
    SSTab1->setTabEnabled(4, true);
    SSTab1->setCurrentIndex(4);
}

bool frmSistemiGen::eventFilter(QObject *oggetto, QEvent *e)
{
    if (m_corsa && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        QWidget *attiva = QApplication::activeWindow();
        if (!attiva || attiva == window() || attiva->isAncestorOf(this)) {
            m_stop = true;
            return true;
        }
    }
    return FinestraFiglia::eventFilter(oggetto, e);
}

void frmSistemiGen::closeEvent(QCloseEvent *e)
{
    if (m_corsa) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog"), testoSistemi("sistemi14"),
                       Avvisi::Icona::Informazione);
        e->ignore();
        return;
    }
    // The filter is asked about before anything is released.
    if (!m_editor->chiudibile()) {
        e->ignore();
        return;
    }
    m_origine.reset();
    e->accept();
}

void frmSistemiGen::TestFiltro() { TestFiltroSuSistema(m_editor->filtro(), QString()); }

// ---- The popups' entry points ---------------------------------------------------------------

// While a run reads the filter, the popups change nothing (group entries wait for the timer).
void frmSistemiGen::MenuGruppo(int Index)
{
    if (!m_corsa)
        m_editor->MenuGruppo(Index);
}
void frmSistemiGen::MenuCondizione(int Index)
{
    if (!m_corsa)
        m_editor->MenuCondizione(Index);
}
void frmSistemiGen::MenuAuto(int indice)
{
    if (!m_corsa)
        m_editor->MenuAuto(indice);
}
void frmSistemiGen::NuovaCondizione(int tipo)
{
    if (!m_corsa)
        m_editor->NuovaCondizione(tipo);
}
int frmSistemiGen::invocamenugruppi() const { return m_editor->invocamenugruppi; }
void frmSistemiGen::setInvocamenugruppi(int indice) { m_editor->invocamenugruppi = indice; }

frmSistemiGen *ApriGeneratoreSistemi()
{
    auto *w = new frmSistemiGen;
    w->Show();
    return w;
}

#include "kvmain.h"

#include "barraestrazioni.h"
#include "barraruote.h"
#include "icone.h"
#include "menuutility.h"
#include "palette.h"
#include "strisciaprogresso.h"

#include <archives/cl_archivio.h>
#include <controls/iconemenu.h>
#include <online/agg.h>
#include <common/listaimmagini.h>
#include <common/risorse.h>
#include <common/tipog.h>
#include <core/esportahtml.h>
#include <core/esportazioni.h>
#include <core/griglie.h>
#include <core/dialoghicomuni.h>
#include <core/documenti.h>
#include <core/modcvdialog.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/regolefinestre.h>
#include <core/stringtable.h>
#include <platform/excelfile.h>
#include <platform/chartcontrol.h>
#include <platform/disposizione.h>
#include <platform/flexgrid.h>
#include <platform/picturebox.h>
#include <platform/salvaimmagine.h>
#include <platform/serviziui.h>
#include <print/cl_stampa.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <shell/avvioshell.h>
#include <shell/indirizziweb.h>
#include <shell/logicabarra.h>
#include <shell/vocimenu.h>

#include <agenda/frmagenda.h>
#include <archivewin/aprifinestrearchivio.h>
#include <archivewin/archesteso.h>
#include <archivewin/comandiattive.h>
#include <archivewin/frmarcsuper.h>
#include <archivewin/configuratore.h>
#include <archivewin/esportadati.h>
#include <archivewin/esportasistema.h>
#include <archivewin/mini.h>
#include <archivewin/utilitaarchivi.h>
#include <plays/aprigiocate.h>
#include <plays/frmposte.h>
#include <plays/frmpronostici.h>
#include <plays/progress.h>
#include <print/stampantecorrente.h>
#include <reports/ricestr.h>
#include <reports/stampaint.h>
#include <script/frmcfgquillex.h>
#include <script/frmquillex.h>
#include <stats/search/apriricerca.h>
#include <stats/boards/apritabellone.h>
#include <stats/delays/apriritardi.h>
#include <stats/cycles/apricicli.h>
#include <stats/delays2/apriritardi2.h>
#include <stats/classes/aprianalisispaziali.h>
#include <stats/classes/apriclassi.h>
#include <stats/cycles/apripresenzeciclo.h>
#include <stats/boards/frmstatcolana.h>
#include <stats/boards/irlanalitico.h>
#include <stats/boards/apristatistichetabellone.h>
#include <stats/tables/apritabelle.h>
#include <generator/frmsistemigen.h>
#include <systems/aprisistemi.h>
#include <systems/frmgestsist.h>
#include <systems/frmspoglio.h>
#include <usertables/comanditabelle.h>
#include <usertables/editor.h>
#include <usertables/frmrapptabut.h>
#include <usertables/frmrittab.h>
#include <usertables/frmtabgen.h>
#include <usertables/frmtabelleutente.h>

#include <QPrinter>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

int valoreIni(const char *sezione, const char *chiave, const char *predefinito)
{
    return int(Vb::Val(Principale::LeggiIni(QLatin1String(sezione), QLatin1String(chiave),
                                            QLatin1String(predefinito))));
}

QString nomeIndice(const QString &nome, int indice) { return QStringLiteral("%1(%2)").arg(nome).arg(indice); }

// A Ruote item (or its button) on the Lotto archive: 1..10 and 15 (the national wheel) switch
// one wheel on or off, 12 selects every wheel, 13 none; any other index does nothing.
void applicaVoceRuota(cl_archivio &lotto, int indice, bool acceso)
{
    if (indice >= 1 && indice <= 10)
        lotto.setRuotaSel(indice, acceso);
    else if (indice == 12)
        lotto.setRuotaSel(-1, true);
    else if (indice == 13)
        lotto.setRuotaSel(0, true);
    else if (indice == 15)
        lotto.setRuotaSel(11, acceso);
}

// A top-level window of the program on screen besides the main one (a popped-up menu is none).
bool altraFinestraAperta(const QWidget *w, const QWidget *principale)
{
    return w != principale && w->isVisible() && !w->inherits("QMenu");
}

} // namespace

kvmain::kvmain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("kvmain"));
    setWindowTitle(Principale::TitoloProgramma());
    resize(1024, 720);

    auto *centro = new QWidget(this);
    auto *v = new QVBoxLayout(centro);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    m_area = new QMdiArea(centro);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    m_area->setBackground(QColor(0x80, 0x80, 0x80));
    m_area->viewport()->installEventFilter(this);
    m_area->viewport()->setMouseTracking(true);
    v->addWidget(m_area, 1);
    m_barra = new BarraEstrazioni(centro);
    m_barra->archivio = [this] { return archivioCorrente(); };
    v->addWidget(m_barra);
    setCentralWidget(centro);

    m_ruote = new BarraRuote(this);
    addToolBar(Qt::BottomToolBarArea, m_ruote);

    creaMenu();
    creaToolbar();
    applicaVisibilitaGiochi();

    connect(m_barra->tipog1, &tipog::giococambiato, this, &kvmain::giocoCambiato);
    connect(m_barra, &BarraEstrazioni::intervalloCambiato, this, &kvmain::aggGrafEstremi);
    connect(m_barra, &BarraEstrazioni::chiestiParametri, this, [this] {
        if (cl_archivio *a = archivioCorrente(); a && a->mostraParametri())
            aggGrafEstremi();
    });
    connect(m_barra, &BarraEstrazioni::chiestiPreset, this, [this](const QPoint &p) {
        if (QMenu *m = menu(QStringLiteral("mnuopzioni(7)")))
            m->popup(p);
    });
    connect(m_ruote, &BarraRuote::pulsanteCliccato, this, [this](int i) {
        cl_archivio *lotto = Principale::ArchivioGioco(0);
        if (!lotto) {
            aggiornaPulsRuote();
            return;
        }
        // The buttons follow the Ruote items four places on; a wheel's button flips it.
        const int r = i - 4;
        const int ruota = r == 15 ? 11 : r;
        const bool singola = (r >= 1 && r <= 10) || r == 15;
        applicaVoceRuota(*lotto, r, singola && !lotto->getRuotaSel(ruota));
        aggiornaPulsRuote();
    });
    connect(m_ruote, &BarraRuote::numeriCliccati, this, &kvmain::SelezioneNumeri);
    m_ruote->impostaMenuRuote(menu(QStringLiteral("mnuopzioni(5)")));

    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    connect(m_timer2, &QTimer::timeout, this, &kvmain::aggiornaStatoMenu);
    m_timer2->start(100);
    m_timer4 = new QTimer(this);
    m_timer4->setObjectName(QStringLiteral("Timer4"));
    connect(m_timer4, &QTimer::timeout, m_ruote, &BarraRuote::aggiornaData);
    m_timer4->start(10000);

    Notifiche::Gestori n;
    n.aggGrafEstremi = [this] { aggGrafEstremi(); };
    n.aggiornaPulsRuote = [this] { aggiornaPulsRuote(); };
    n.aggiornaFinestre = [this] { AggiornaFinestre(); };
    n.progresso = m_barra->pb;
    Notifiche::imposta(n);

    ServiziUi::Gestori s = ServiziUi::gestori();
    s.menuTabella = [this](const QPoint &p) {
        aggiornaStatoMenu();
        if (QMenu *m = menu(QStringLiteral("menutabella")))
            m->exec(p);
    };
    s.menuTabellaAbilitato = [this] {
        const QMenu *m = menu(QStringLiteral("menutabella"));
        return m && m->isEnabled();
    };
    s.apriAiuto = [](const QString &pagina) { Principale::ApriPaginaAiuto(pagina); };
    s.soloMessaggio = [this](const QString &testo, bool mantieni) { SoloMessaggio(testo, mantieni); };
    s.apriRicerca = [this](int gioco, const QString &formazione) { ApriRicercaFormazione(m_area, gioco, formazione); };
    s.menuRuote = [this](const QPoint &p) {
        if (QMenu *m = menu(QStringLiteral("mnuopzioni(5)")))
            m->exec(p);
    };
    s.menuGrafico = [this](int quale, const QPoint &p) {
        if (QMenu *m = menu(quale == 2 ? QStringLiteral("menugrafico2") : QStringLiteral("menugrafico")))
            m->exec(p);
    };
    s.menuPrincipale = [this](const QString &nome) { return menu(nome); };
    ServiziUi::imposta(s);

    m_ruote->abilitaRuote(true);
    aggiornaPulsRuote();
    aggiornaStatoMenu();

    MenuUtility::Installa(*this);
    m_iconeMenu = new IconeMenu(this);
    m_iconeMenu->setObjectName(QStringLiteral("IconeMenu1"));
    // The help line of the item under the mouse goes to the strip; none hides it.
    connect(m_iconeMenu, &IconeMenu::ItemHighlight, this,
            [this](int voce, bool, bool) {
                if (!m_barra->pb->inCorso())
                    SoloMessaggio(m_iconeMenu->HelpText(voce), false);
            });
    // A menu that opens or closes, or a highlight on nothing the menus know, hides the
    // strip's message; a running computation keeps its progress shown.
    auto nascondi = [this] {
        if (!m_barra->pb->inCorso())
            SoloMessaggio(QString(), false);
    };
    connect(m_iconeMenu, &IconeMenu::MenuExit, this, nascondi);
    connect(m_iconeMenu, &IconeMenu::MenuShown, this, nascondi);
    ImpostaIconeMenu();
}

kvmain::~kvmain()
{
    Notifiche::imposta({});
    ServiziUi::Gestori s = ServiziUi::gestori();
    s.menuTabella = nullptr;
    s.menuTabellaAbilitato = nullptr;
    s.menuGrafico = nullptr;
    s.apriRicerca = nullptr;
    s.menuRuote = nullptr;
    s.menuPrincipale = nullptr;
    s.soloMessaggio = nullptr;
    ServiziUi::imposta(s);
    frmGestSist::impostaContenitore({});
}

// ---- Menus -------------------------------------------------------------------------------

QAction *kvmain::aggiungi(QMenu *m, const QString &nome, const QString &didascalia, const QString &scorciatoia)
{
    QAction *a;
    if (didascalia == QLatin1String("-")) {
        a = m->addSeparator();
    } else {
        a = m->addAction(didascalia);
        // Every item starts disabled: a command enables its item when it connects it, so an
        // item whose window the program does not have yet stays visibly unavailable.
        a->setEnabled(false);
        if (!scorciatoia.isEmpty())
            a->setShortcut(QKeySequence(scorciatoia));
    }
    a->setObjectName(nome);
    m_voci.insert(nome, a);
    return a;
}

QMenu *kvmain::sottomenu(QMenu *padre, const QString &nome, const QString &didascalia)
{
    QMenu *m = padre ? padre->addMenu(didascalia) : menuBar()->addMenu(didascalia);
    m->setObjectName(nome);
    m->menuAction()->setObjectName(nome);
    m_menu.insert(nome, m);
    m_voci.insert(nome, m->menuAction());
    return m;
}

QAction *kvmain::voce(const QString &nome) const { return m_voci.value(nome); }
QMenu *kvmain::menu(const QString &nome) const { return m_menu.value(nome); }
QToolButton *kvmain::pulsanteToolbar(const QString &chiave) const { return m_pulsanti.value(chiave); }

void kvmain::creaMenu()
{
    auto attiva = [this](const QString &nome, auto &&f) {
        QAction *a = voce(nome);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, f);
    };
    using VoceArray = std::initializer_list<std::tuple<int, const char *, const char *>>;
    auto array = [this](QMenu *m, const char *nome, VoceArray voci) {
        for (const auto &[i, d, s] : voci)
            aggiungi(m, nomeIndice(QLatin1String(nome), i), QString::fromUtf8(d), QLatin1String(s));
    };

    // Archivi
    QMenu *arc = sottomenu(nullptr, QStringLiteral("arcmenu"), StringTable::testo(2001, "&Archivi"));
    array(arc, "mnuarchivio", {{0, "Lotto &Italiano", "F5"}, {1, "&Visualizzazione Estesa Lotto Italiano", "Ctrl+F6"},
                               {2, "10&eLotto", ""}, {3, "Super&Enalotto", "Shift+F5"}, {4, "&MillionDay", ""},
                               {5, "&EuroJackpot", ""}, {6, "&VinciCasa", ""}, {7, "&SiVinceTutto", ""},
                               {8, "&WinForLife", ""}, {9, "-", ""}, {10, "Esporta Archivio in &Sistema...", ""},
                               {11, "&Stampa Intervallo...", ""}, {12, "-", ""},
                               {14, "[&Inserimento Estrazioni]", "F8"}, {15, "A&ggiornamento Archivi da Internet", "Ctrl+A"},
                               {16, "-", ""}});
    QMenu *db = sottomenu(arc, QStringLiteral("mnuarchivio(17)"), QStringLiteral("[Utilità Database]"));
    array(db, "mnudbutil", {{0, "A&nalisi Archivio...", ""}, {1, "Con&fronta archivio...", ""},
                            {2, "Importa archivio WFL da CSV...", ""}});
    attiva(QStringLiteral("mnudbutil(0)"), [this] { AnalisiArchivio(this); });
    attiva(QStringLiteral("mnudbutil(1)"), [this] { ConfrontaArchivi(this); });
    array(arc, "mnuarchivio", {{18, "&Minibrowser Estrazioni", "Ctrl+Y"}});
    attiva(QStringLiteral("mnuarchivio(18)"), [this] { ApriMiniBrowser(giocobarra, m_pulsanti.value(QStringLiteral("mini"))); });
    QMenu *cfg = sottomenu(arc, QStringLiteral("mnuarchivio(19)"), QStringLiteral("Con&figurazione Estrazioni"));
    array(cfg, "mnuarccfg", {{0, "&Configuratore Estrazioni", ""}, {1, "&Elenco estrazioni attive...", ""},
                             {2, "-", ""}, {3, "&Attiva tutte le estrazioni...", ""}});
    array(arc, "mnuarchivio", {{20, "-", ""}, {21, "&Esci", ""}});
    // Never shown: the insertion item carries no command.
    voce(QStringLiteral("mnuarchivio(14)"))->setVisible(false);
    attiva(QStringLiteral("mnuarchivio(21)"), [this] { close(); });
    attiva(QStringLiteral("mnuarchivio(15)"), [this] { ApriAggiornamentoArchivi(); });
    attiva(QStringLiteral("mnuarchivio(1)"), [] { ApriVisualizzazioneEstesa(); });
    attiva(QStringLiteral("mnuarccfg(0)"), [this] { ApriConfiguratore(giocobarra); });
    attiva(QStringLiteral("mnuarccfg(1)"), [this] { ElencoEstrazioniAttive(this); });
    attiva(QStringLiteral("mnuarchivio(10)"), [this] { EsportaArchivioSistema(this, giocobarra); });
    attiva(QStringLiteral("mnuarchivio(11)"), [this] { ApriStampaIntervallo(this, giocobarra); });
    attiva(QStringLiteral("mnuarccfg(3)"), [this] { AttivaTutteEstrazioni(this); });
    // Archive windows: Lotto, then the other games by their menu order.
    const std::pair<int, int> archivi[] = {{0, 0}, {2, 2}, {3, 1}, {4, 7}, {5, 5}, {6, 4}, {7, 3}, {8, 6}};
    for (const auto &[indice, gioco] : archivi) {
        const int g = gioco;
        attiva(nomeIndice(QStringLiteral("mnuarchivio"), indice), [g] { ApriArchivio(g); });
    }

    // Modifica
    QMenu *mod = sottomenu(nullptr, QStringLiteral("modificamenu"), StringTable::testo(2002, "&Modifica"));
    array(mod, "mnumodifica", {{0, "&Taglia", "Ctrl+X"}, {1, "&Copia", "Ctrl+C"}, {2, "&Incolla", "Ctrl+V"},
                               {3, "&Annulla", "Ctrl+Z"}, {4, "&Seleziona Tutto", "Ctrl+B"},
                               {5, "S&vuota Appunti", "Ctrl+U"}, {6, "Visualizza A&ppunti", "Ctrl+N"}});
    for (int i = 0; i <= 6; ++i)
        connect(voce(nomeIndice(QStringLiteral("mnumodifica"), i)), &QAction::triggered, this,
                [this, i] { comandoModifica(i); });
    for (int i = 0; i <= 6; ++i) {
        // Shortcuts of text commands belong to the focused text field itself.
        if (i != 1 && i != 5 && i != 6)
            voce(nomeIndice(QStringLiteral("mnumodifica"), i))->setShortcutContext(Qt::WidgetShortcut);
    }
    connect(mod, &QMenu::aboutToShow, this, &kvmain::aggiornaModifica);
    aggiornaModifica();

    // Funzioni
    QMenu *fz = sottomenu(nullptr, QStringLiteral("fzmenu"), StringTable::testo(2003, "&Funzioni"));
    array(fz, "mnufunzioni", {{0, "&Test rapido giocata", ""}, {1, "S&imulazione Estrazioni", ""}});
    attiva(QStringLiteral("mnufunzioni(1)"), [this] { ApriSimulazione(m_area, giocobarra); });
    attiva(QStringLiteral("mnufunzioni(0)"), [this] { ApriTestGiocata(m_area, giocobarra); });
    QMenu *spazio = sottomenu(fz, QStringLiteral("mnufunzioni(3)"), QStringLiteral("S&paziometria"));
    array(spazio, "mnuspazio", {{1, "Tabella &Grafica", "Ctrl+Q"}, {2, "Tabella &Testuale", ""}});
    attiva(QStringLiteral("mnuspazio(1)"), [this] { ApriSpace(m_area, giocobarra); });
    attiva(QStringLiteral("mnuspazio(2)"), [this] { ApriSpaceTxt(m_area); });
    array(fz, "mnufunzioni", {{4, "&Cerchio Ciclometrico", ""}, {5, "-", ""}});
    QMenu *qx = sottomenu(fz, QStringLiteral("mnufunzioni(6)"), QStringLiteral("&Quillex"));
    array(qx, "mnuQX", {{1, "&Nuovo Script", "Shift+F9"}, {2, "&Apri Script...", ""}});
    attiva(QStringLiteral("mnuQX(1)"), [] { frmQuillex::apri(); });
    // The item opens a window for a chosen script: nothing chosen, no window stays.
    attiva(QStringLiteral("mnuQX(2)"), [] {
        frmQuillex *f = frmQuillex::apri();
        if (!f->apriScript(QString()))
            f->cornice()->close();
    });
    array(fz, "mnufunzioni", {{7, "-", ""}, {8, "P&rogressioni", ""}, {9, "&Agenda Giocate", ""},
                              {10, "-", ""}, {14, "C&ontenitore Pronostici", ""}});
    attiva(QStringLiteral("mnufunzioni(9)"), [] { ApriAgenda(); });
    attiva(QStringLiteral("mnufunzioni(8)"), [this] { ApriProgressioni(m_area); });
    attiva(QStringLiteral("mnufunzioni(14)"), [this] { ApriContenitore(m_area); });
    // The system manager's series go to a new container, their statistics computed.
    frmGestSist::impostaContenitore([this](const QStringList &testi) {
        frmPronostici *f = ApriContenitore(m_area);
        f->aggiungiTesti(testi);
        f->aggiornaRits();
        f->modificato = true;
        f->aggiornaPulsanti();
    });
    // The stakes editor has no menu item: the palette's button and the systems windows open it.
    ImpostaAperturaPalette(QStringLiteral("poste"), [](QWidget *palette) { ApriPoste(palette, true); });
    // Nor has the SuperEnalotto prize archive: the statistics and the lotteries palettes open it.
    for (const char *chiave : {"superena", "se"})
        ImpostaAperturaPalette(QLatin1String(chiave), [](QWidget *) { ApriArchivioQuote(); });
    frmSpoglio::impostaEditorPoste(
        [](QWidget *padre, const std::vector<int> &evidenziate) { return ApriPoste(padre, false, evidenziate); });

    // Sistemi
    QMenu *sis = sottomenu(nullptr, QStringLiteral("menusistemi"), StringTable::testo(2004, "&Sistemi"));
    array(sis, "mnusist", {{0, "&Apri sistema...", ""}, {1, "&Generatore Sistemi", "F2"}, {2, "-", ""},
                           {3, "Database &Matrici", "Shift+F2"}, {4, "Ge&stione Sistemi", "Ctrl+F2"}, {5, "-", ""},
                           {6, "&Importa sistema da file di testo...", ""}});
    attiva(QStringLiteral("mnusist(0)"), [] { AperturaSistemi::apri(); });
    attiva(QStringLiteral("mnusist(1)"), [] { ApriGeneratoreSistemi(); });
    attiva(QStringLiteral("mnusist(3)"), [] { AperturaSistemi::database(); });
    attiva(QStringLiteral("mnusist(4)"), [] { AperturaSistemi::gestione(); });
    attiva(QStringLiteral("mnusist(6)"), [] { AperturaSistemi::importa(); });

    // Statistiche
    QMenu *st = sottomenu(nullptr, QStringLiteral("menustat"), StringTable::testo(2005, "S&tatistiche"));
    array(st, "mnustatistica", {{0, "&Ricerche su Archivi", "Ctrl+R"}, {1, "Ricerca Estra&zionale (Lotto Italiano)", ""},
                                {2, "&Classifica Ritardi e Presenze", "Ctrl+M"}, {3, "&Massimi Storici", ""},
                                {4, "&Numeri Spia", "Ctrl+G"}, {5, "Equilibrio &Instabile", ""},
                                {6, "Statistiche a N Ru&ote", ""}, {7, "Formazioni Su&perfrequenti per Cicli", ""},
                                {8, "&Gruppi Omogenei", "Ctrl+O"}, {9, "Ritar&di Recenti", ""}});
    attiva(QStringLiteral("mnustatistica(0)"), [this] { ApriRicerca(m_area, giocobarra); });
    attiva(QStringLiteral("mnustatistica(1)"), [this] { ApriEstrazionale(m_area); });
    attiva(QStringLiteral("mnustatistica(4)"), [this] { ApriNumeriSpia(m_area, giocobarra); });
    attiva(QStringLiteral("mnustatistica(2)"), [this] { ApriClassifica(m_area, giocobarra); });
    attiva(QStringLiteral("mnustatistica(3)"), [this] { ApriMaxSto(m_area, giocobarra); });
    attiva(QStringLiteral("mnustatistica(9)"), [this] { ApriRitRec(m_area, giocobarra); });
    attiva(QStringLiteral("mnustatistica(8)"), [this] { ApriOmog(m_area, giocobarra); });
    QMenu *sin = sottomenu(st, QStringLiteral("mnustatistica(10)"), QStringLiteral("&Sincronismo"));
    array(sin, "sincromenu", {{1, "&Sincrononi", ""}, {2, "Numeri &Isocroni", ""}, {3, "&Filtro Cinquine Sincrone", ""}});
    attiva(QStringLiteral("sincromenu(1)"), [this] { ApriSincrononi(m_area); });
    attiva(QStringLiteral("sincromenu(3)"), [this] { ApriCinqSincr(m_area); });
    attiva(QStringLiteral("sincromenu(2)"), [this] { ApriIsocroni(m_area); });
    QMenu *est = sottomenu(st, QStringLiteral("mnustatistica(11)"), QStringLiteral("&Estratti"));
    array(est, "mnuestratti", {{0, "&Estratti", "F6"}, {2, "&Presenze Ultimi Cicli", ""}, {3, "&Somme e Distanze", "Ctrl+D"},
                               {4, "Statistic&he Ritardi", ""}, {5, "Ripeti&zioni", ""}, {6, "Presenze &Multiple", ""},
                               {7, "Numeri &Freddi", ""}, {8, "Ri&tardi Consecutivi", ""}, {9, "Ritardi &Globali", ""},
                               {10, "Ritardi Comp&arati", ""}, {11, "Frequenze &Ultimo ciclo", ""},
                               {12, "Serie &di Ritardi", ""}, {13, "Spazi &Determinati", ""}, {14, "Gru&ppi Ciclici", ""},
                               {15, "Analisi D&inamica", ""}, {16, "Metodi Sommati&vi", ""},
                               {17, "T&utto su un Numero", ""}, {18, "Estratti &Bi-Trivalenti", ""}});
    attiva(QStringLiteral("mnuestratti(0)"), [this] { ApriFrmEstratti(m_area, giocobarra); });
    attiva(QStringLiteral("mnuestratti(3)"), [this] { ApriSoDi(m_area, giocobarra); });
    attiva(QStringLiteral("mnuestratti(16)"), [this] { ApriMetSom(m_area, giocobarra); });
    attiva(QStringLiteral("mnuestratti(18)"), [this] { ApriEstrattiBiv(m_area); });
    attiva(QStringLiteral("mnustatistica(6)"), [this] { ApriNRuote(m_area); });
    attiva(QStringLiteral("mnustatistica(7)"), [this] { ApriSuperfrequenti(m_area, giocobarra); });
    attiva(QStringLiteral("mnustatistica(5)"), [this] { ApriEquilibrio(m_area, giocobarra); });
    attiva(QStringLiteral("mnuestratti(4)"), [this] { ApriStatRit(m_area, giocobarra); });
    attiva(QStringLiteral("mnuestratti(7)"), [this] { ApriFreddi(m_area, giocobarra, false); });
    attiva(QStringLiteral("mnuestratti(5)"), [this] { ApriRipetizioni(m_area); });
    attiva(QStringLiteral("mnuestratti(6)"), [this] { ApriMultiPre(m_area); });
    attiva(QStringLiteral("mnuestratti(11)"), [this] { ApriFreUltCiclo(m_area, giocobarra); });
    attiva(QStringLiteral("mnuestratti(14)"), [this] { ApriGruppiCiclici(m_area); });
    attiva(QStringLiteral("mnuestratti(15)"), [this] { ApriAnalisiDinamica(m_area); });
    attiva(QStringLiteral("mnuestratti(9)"), [this] { ApriRitGlob(m_area); });
    attiva(QStringLiteral("mnuestratti(10)"), [this] { ApriRitComp(m_area); });
    attiva(QStringLiteral("mnuestratti(17)"), [this] { ApriTuttoNumero(m_area); });
    attiva(QStringLiteral("mnuestratti(12)"), [this] { ApriSerieRit(m_area, giocobarra); });
    attiva(QStringLiteral("mnuestratti(13)"), [this] { ApriSpaDet(m_area); });
    attiva(QStringLiteral("mnuestratti(8)"), [this] { ApriRitCons(m_area, giocobarra); });
    attiva(QStringLiteral("mnuestratti(2)"), [this] { ApriPresenzeUltimiCicli(m_area, giocobarra); });
    attiva(QStringLiteral("mnufunzioni(4)"), [this] { ApriCerchio(m_area, giocobarra); });
    QMenu *amb = sottomenu(st, QStringLiteral("mnustatistica(12)"), QStringLiteral("&Ambi"));
    array(amb, "mnuTabAmbi", {{1, "&Tabelle Ambi", "F7"}, {2, "Ta&bellone Analitico Ambi", ""},
                              {3, "Trian&golo degli Ambi", ""}, {4, "Ambi &Freddi", ""},
                              {5, "Ambi &Bi-Trivalenti", ""}, {6, "Esporta &dati Ambi", ""}});
    attiva(QStringLiteral("mnuTabAmbi(1)"), [this] { ApriFrmAmbi(m_area, giocobarra); });
    attiva(QStringLiteral("mnuTabAmbi(3)"), [this] { ApriTriangoloAmbi(m_area, giocobarra); });
    attiva(QStringLiteral("mnuTabAmbi(5)"), [this] { ApriAmbiBiv(m_area); });
    attiva(QStringLiteral("mnuTabAmbi(4)"), [this] { ApriFreddi(m_area, giocobarra, true); });
    attiva(QStringLiteral("mnuTabAmbi(6)"), [this] { EsportaDatiAmbi(this); });
    QMenu *ter = sottomenu(st, QStringLiteral("mnustatistica(13)"), QStringLiteral("&Terni"));
    array(ter, "mnuterni", {{1, "Terni Vergini", ""}, {2, "Terni Vergini per Ambo", ""},
                            {3, "Tabellone Analitico Terni", ""}, {4, "Es&porta dati Terni", ""}});
    attiva(QStringLiteral("mnuterni(1)"), [this] { ApriTVA(m_area, false); });
    attiva(QStringLiteral("mnuterni(2)"), [this] { ApriTVA(m_area, true); });
    attiva(QStringLiteral("mnuterni(4)"), [this] { EsportaDatiTerni(this); });
    attiva(QStringLiteral("mnuTabAmbi(2)"), [this] { ApriTabelloneAmbi(m_area, 2, giocobarra); });
    attiva(QStringLiteral("mnuterni(3)"), [this] { ApriTabelloneAmbi(m_area, 3, giocobarra); });
    QMenu *tab = sottomenu(st, QStringLiteral("mnustatistica(14)"), QStringLiteral("Ta&bellone Analitico"));
    array(tab, "mnustat_tab", {{0, "&Tabellone Analitico", "F4"}, {1, "Tabellone Analitico T&estuale Lotto Italiano", ""},
                               {2, "Tabellone Analitico su &Ruota...", ""}, {3, "St&atistiche Tabellone Analitico", ""},
                               {4, "Statistic&he Colonne", ""}, {5, "Analisi &Geometrica", "Ctrl+H"},
                               {6, "Analisi &Colonne", ""}, {7, "Posti &Determinati", ""},
                               {8, "Analisi Livelli di &Sincronismo", ""}, {9, "Tabellone Analitico Universale", ""},
                               {10, "&Fasce di Ritardo", ""}, {11, "&Statistiche Primi Ritardatari", ""}});
    // "&Tabellone Analitico" opens the board of the current game.
    attiva(QStringLiteral("mnustat_tab(0)"), [this] {
        if (giocobarra == 0)
            ApriTabelloneAnalitico(m_area);
        else
            ApriTabelloneAltriGiochi(m_area, giocobarra);
    });
    attiva(QStringLiteral("mnustat_tab(1)"), [this] { TabelloneTestualeLotto(this); });
    attiva(QStringLiteral("mnustat_tab(2)"), [this] { TabelloneSuRuotaLotto(this); });
    attiva(QStringLiteral("mnustat_tab(4)"), [this] { ApriStatisticheColonne(m_area); });
    attiva(QStringLiteral("mnustat_tab(8)"), [this] { ApriLivelliSincronismo(m_area); });
    attiva(QStringLiteral("mnustat_tab(5)"), [this] { ApriGeometrica(m_area); });
    attiva(QStringLiteral("mnustat_tab(3)"), [this] { ApriStatisticheTabellone(m_area); });
    attiva(QStringLiteral("mnustat_tab(10)"), [this] { ApriFasce(m_area); });
    attiva(QStringLiteral("mnustat_tab(6)"), [this] { ApriAnalisiColonne(m_area); });
    attiva(QStringLiteral("mnustat_tab(7)"), [this] { ApriRPD(m_area); });
    attiva(QStringLiteral("mnustat_tab(11)"), [this] { ApriStatPrimiRit(m_area); });
    attiva(QStringLiteral("mnustat_tab(9)"), [this] { ApriTAU(m_area); });
    array(st, "mnustatistica", {{15, "-", ""}});
    QMenu *tut = sottomenu(st, QStringLiteral("mnustatistica(16)"), QStringLiteral("Tabelle &Utente"));
    array(tut, "mnutabut", {{0, "&Tabelle Utente", "F11"}, {1, "&Ritardi Tabelle", ""}, {2, "Report &Formazione", ""},
                            {3, "E&ditor di Tabelle", "Shift+F12"}, {4, "&Generatore di Tabelle", ""}, {5, "-", ""},
                            {6, "Es&porta Tabelle...", ""}, {7, "&Importa Tabelle...", ""}});
    attiva(QStringLiteral("mnutabut(0)"), [] { ApriTabelleUtente(); });
    attiva(QStringLiteral("mnutabut(1)"), [this] { ApriRitardiTabelle(m_area, giocobarra); });
    attiva(QStringLiteral("mnutabut(2)"), [this] { ApriRapportoTabelle(m_area, giocobarra); });
    attiva(QStringLiteral("mnutabut(3)"), [] { ApriEditorTabelle(); });
    attiva(QStringLiteral("mnutabut(4)"), [this] { ApriGeneratoreTabelle(this); });
    attiva(QStringLiteral("mnutabut(6)"), [this] { EsportaTabelleUtente(this); });
    attiva(QStringLiteral("mnutabut(7)"), [this] { ImportaTabelleUtente(this); });
    array(st, "mnustatistica", {{17, "-", ""}, {18, "Statistiche Scommesse", ""}});
    attiva(QStringLiteral("mnustatistica(18)"), [this] { ApriScommesse(m_area, giocobarra); });

    // Tabella
    QMenu *tb = sottomenu(nullptr, QStringLiteral("menutabella"), StringTable::testo(2007, "&Tabella"));
    array(tb, "mnutstampa", {{0, "&Imposta il carattere...", ""}, {1, "Esporta in file &Html...", "Ctrl+J"},
                             {2, "Esporta in foglio &Excel...", "Ctrl+K"},
                             {3, "&Copia testo tabella negli Appunti", "Shift+F1"},
                             {4, "&Copia selezione negli Appunti", ""}, {5, "Stampa con &finestra di dialogo", "Shift+F3"},
                             {6, "-", ""}, {7, "&Stampa", "Ctrl+S"}});
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        attiva(nomeIndice(QStringLiteral("mnutstampa"), i), [this, i] { comandoTabella(i); });
    // Printing needs the print engine's windows (its driver, installed at start-up).
    connect(tb, &QMenu::aboutToShow, this, [this] {
        const bool stampa = cl_stampa::pilota() != nullptr;
        voce(QStringLiteral("mnutstampa(5)"))->setEnabled(stampa);
        voce(QStringLiteral("mnutstampa(7)"))->setEnabled(stampa);
    });
    // A popup closed without a choice leaves no target behind for a later command.
    connect(tb, &QMenu::aboutToHide, this, [] { QTimer::singleShot(0, [] { ServiziUi::ImpostaControlloMenu(nullptr); }); });

    // Stampe
    QMenu *sta = sottomenu(nullptr, QStringLiteral("menustampe"), StringTable::testo(2008, "St&ampe"));
    array(sta, "mnustampe", {{1, "Imposta Pa&gina...", ""}, {2, "Imposta S&tampante...", ""}, {3, "-", ""},
                             {4, "Moduli da Esposizione", ""}});
    for (int i = 1; i <= 2; ++i) {
        // The PDF printer is always there: the set-ups work without an installed printer.
        attiva(nomeIndice(QStringLiteral("mnustampe"), i), [this, i] {
            modApiCommonDialog::ImpostaCentratura(1, 30);
            if (i == 1) {
                modApiCommonDialog::ImpostaPagina(this);
                return;
            }
            QPrinter &p = modApiCommonDialog::StampanteCorrente();
            modApiCommonDialog::ScegliStampante(this, modApiCommonDialog::NomeStampante(p));
            Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("DefaultPrinter"),
                                  modApiCommonDialog::NomeStampante(p));
        });
    }

    attiva(QStringLiteral("mnustampe(4)"), [this] { ApriModuliEsposizione(giocobarra); });

    // Utility
    QMenu *uti = sottomenu(nullptr, QStringLiteral("utimenu"), StringTable::testo(2009, "&Utility"));
    aggiungi(uti, QStringLiteral("mnuutility(2)"), QStringLiteral("Calcolo delle &Probabilità"));
    QMenu *vin = sottomenu(uti, QStringLiteral("mnuutility(3)"), QStringLiteral("&Vincite"));
    aggiungi(vin, QStringLiteral("tabvinmenu"), QStringLiteral("&Tabella Vincite"), QStringLiteral("Ctrl+W"));
    aggiungi(vin, QStringLiteral("calcvincmenu"), QStringLiteral("&Calcolo Vincite"));
    attiva(QStringLiteral("mnuutility(2)"), [this] { ApriCalcoloProbabilita(m_area, giocobarra); });
    attiva(QStringLiteral("tabvinmenu"), [this] { ApriTabellaVincite(m_area); });
    attiva(QStringLiteral("calcvincmenu"), [this] { ApriCalcoloVincite(m_area); });
    array(uti, "mnuutility", {{4, "-", ""}, {5, "&Blocco note", ""}, {6, "&Calcolatrice", ""},
                              {7, "Crea &Nota sul desktop", ""}, {8, "&Lente", "Ctrl+L"}, {9, "-", ""}});
    QMenu *cat = sottomenu(uti, QStringLiteral("mnuutility(10)"), QStringLiteral("Cattura &Immagine"));
    array(cat, "mnucapture", {{1, "&Finestra Attiva (con titolo)", ""}, {2, "Finestra &Attiva (solo area)", ""},
                              {3, "&Schermo Intero", ""}});
    for (int i = 1; i <= 3; ++i)
        attiva(nomeIndice(QStringLiteral("mnucapture"), i), [this, i] { comandoCattura(i); });
    QMenu *su = sottomenu(uti, QStringLiteral("mnuutility(11)"), QStringLiteral("Utilità di siste&ma"));
    array(su, "mnusisutil", {{1, "&Pannello di Controllo", ""}, {2, "Proprietà &Schermo", ""},
                             {3, "Disponi Finestre &Affiancate", ""}, {4, "Disponi Finestre in &Cascata", ""},
                             {5, "Proprietà &Internet", ""}});
    array(uti, "mnuutility", {{12, "-", ""}, {13, "&Estrai N numeri", ""}, {15, "&Orologio", "F9"}});
    connect(uti, &QMenu::aboutToShow, this, [this] {
        const bool figlia = m_area->activeSubWindow() != nullptr;
        voce(QStringLiteral("mnucapture(1)"))->setEnabled(figlia);
        voce(QStringLiteral("mnucapture(2)"))->setEnabled(figlia);
    });

    // Opzioni
    QMenu *op = sottomenu(nullptr, QStringLiteral("menuopzioni"), StringTable::testo(2010, "&Opzioni"));
    QMenu *sf = sottomenu(op, QStringLiteral("mnuopzioni(1)"), QStringLiteral("S&fondo"));
    aggiungi(sf, QStringLiteral("menucaricasf"), QStringLiteral("&Carica sfondo..."));
    aggiungi(sf, QStringLiteral("mnusep"), QStringLiteral("-"));
    aggiungi(sf, QStringLiteral("sfondomenu"), QStringLiteral("&Visualizza sfondo"))->setCheckable(true);
    array(op, "mnuopzioni", {{2, "&Barra dei pulsanti", ""}, {3, "Barra &Estrazioni", ""}, {4, "Ba&rra di Stato", ""}});
    for (int i = 2; i <= 4; ++i) {
        QAction *a = voce(nomeIndice(QStringLiteral("mnuopzioni"), i));
        a->setCheckable(true);
        a->setChecked(true);
        a->setEnabled(true);
        connect(a, &QAction::toggled, this, [this, i](bool on) {
            if (i == 2)
                m_toolbar->setVisible(on);
            else if (i == 3)
                m_barra->setVisible(on);
            else
                m_ruote->setVisible(on);
        });
    }
    QMenu *ru = sottomenu(op, QStringLiteral("mnuopzioni(5)"), QStringLiteral("R&uote"));
    array(ru, "menuruo", {{1, "&Bari", ""}, {2, "&Cagliari", ""}, {3, "&Firenze", ""}, {4, "&Genova", ""},
                          {5, "&Milano", ""}, {6, "&Napoli", ""}, {7, "&Palermo", ""}, {8, "&Roma", ""},
                          {9, "&Torino", ""}, {10, "&Venezia", ""}, {11, "-", ""}, {12, "T&utte", ""},
                          {13, "N&essuna", ""}, {14, "-", ""}, {15, "Ruota Na&zionale", ""}});
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15}) {
        QAction *a = voce(nomeIndice(QStringLiteral("menuruo"), i));
        a->setCheckable(true);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, i] { comandoRuota(i); });
    }
    aggiungi(op, QStringLiteral("mnuopzioni(6)"), QStringLiteral("-"));
    const char *nomiPreset[] = {"menuinizio", "menuiniziosuper", "menuinizioejp"};
    const char *titoliPreset[] = {"Ini&zio estrazioni Lotto Italiano", "Inizio estrazioni &SuperEnalotto",
                                  "Inizio estrazioni Euro&Jackpot"};
    for (int k = 0; k < 3; ++k) {
        QMenu *pm = sottomenu(op, nomeIndice(QStringLiteral("mnuopzioni"), 7 + k), QString::fromUtf8(titoliPreset[k]));
        for (const LogicaBarra::Preset &p : LogicaBarra::preset()) {
            if (qstrcmp(p.menu, nomiPreset[k]) != 0)
                continue;
            QAction *a = aggiungi(pm, nomeIndice(QLatin1String(p.menu), p.indice), p.didascalia);
            a->setCheckable(true);
            a->setEnabled(true);
            const int gioco = p.gioco, indice = p.indice;
            connect(a, &QAction::triggered, this, [this, gioco, indice] { comandoPreset(gioco, indice); });
        }
    }
    aggiungi(op, QStringLiteral("mnuopzioni(10)"), QStringLiteral("-"));
    QMenu *par = sottomenu(op, QStringLiteral("mnuopzioni(11)"), QStringLiteral("&Parametri di Ricerca"));
    array(par, "mnupar", {{0, "Lotto &Italiano", "F12"}, {1, "Super&Enalotto", ""}, {2, "10&eLotto", ""},
                          {3, "&SiVinceTutto", ""}, {4, "&VinciCasa", ""}, {5, "&EuroJackpot", ""},
                          {6, "&WinForLife", ""}, {7, "&MillionDay", ""}});
    for (int g = 0; g < 8; ++g)
        connect(voce(nomeIndice(QStringLiteral("mnupar"), g)), &QAction::triggered, this,
                [this, g] { comandoParametri(g); });
    connect(op, &QMenu::aboutToShow, this, &kvmain::abilitaParametri);
    connect(par, &QMenu::aboutToShow, this, &kvmain::abilitaParametri);
    abilitaParametri();
    array(op, "mnuopzioni", {{12, "&Configurazione...", ""}, {13, "Configurazione &Quillex...", ""},
                             {14, "Configurazione Sintesi &Vocale...", ""}});
    attiva(QStringLiteral("mnuopzioni(13)"), [this] { modCvDialog::ConfiguraQuillex(this); });

    // Finestra
    QMenu *fi = sottomenu(nullptr, QStringLiteral("finestramenu"), StringTable::testo(2011, "F&inestra"));
    array(fi, "mnuFinestra", {{1, "&Sovrapponi", ""}, {2, "&Disponi icone", ""}, {3, "&Riduci tutte a icona", ""},
                              {4, "&Chiudi tutte", ""}});
    for (int i = 1; i <= 4; ++i)
        connect(voce(nomeIndice(QStringLiteral("mnuFinestra"), i)), &QAction::triggered, this,
                [this, i] { comandoFinestra(i); });
    connect(fi, &QMenu::aboutToShow, this, &kvmain::aggiornaFinestra);

    // Aiuto
    QMenu *he = sottomenu(nullptr, QStringLiteral("helpmenu"), StringTable::testo(2012, "A&iuto"));
    array(he, "mnuhelp", {{0, "&Guida in linea", ""}, {1, "-", ""}, {2, "G&lossario sui giochi...", ""}, {3, "-", ""},
                          {4, "Sito &Web Cerulvane", ""}, {6, "A&ssistenza Cerulvane", ""}, {7, "-", ""},
                          {8, "YouTube", ""}, {9, "Facebook", ""}, {10, "Twitter", ""}, {11, "-", ""},
                          {12, "&Informazioni su Cerulvane", ""}});
    // The web items, the outside programs and Estrai N numeri: MenuUtility::Installa.

    // Popups of the system generator's filter tree: they act on the active child window by
    // member name (the generator shows them and adapts their items first).
    QMenu *gru = new QMenu(QStringLiteral("&Gruppo Condizioni"), this);
    gru->setObjectName(QStringLiteral("menuSistemiGruppo"));
    m_menu.insert(QStringLiteral("menuSistemiGruppo"), gru);
    auto invoca = [this](const char *metodo, int indice) {
        QMdiSubWindow *s = m_area->activeSubWindow();
        if (s && s->widget())
            QMetaObject::invokeMethod(s->widget(), metodo, Q_ARG(int, indice));
    };
    // The group items hand their index to the generator through a property it watches.
    auto segnalaGruppo = [this](int indice) {
        if (QMdiSubWindow *s = m_area->activeSubWindow(); s && s->widget())
            s->widget()->setProperty("invocamenugruppi", indice);
    };
    auto gruppo = [this, gru](int i, const char *d) {
        QAction *a = aggiungi(gru, nomeIndice(QStringLiteral("mnuSistemiGruppo"), i), QString::fromUtf8(d));
        a->setEnabled(true);
        return a;
    };
    const std::pair<int, const char *> vociGruppo[] = {
        {0, "Nuovo &Gruppo di Condizioni"}, {1, "&Rinomina"}, {2, "&Elimina"}};
    for (const auto &[i, d] : vociGruppo)
        connect(gruppo(i, d), &QAction::triggered, this, [segnalaGruppo, i] { segnalaGruppo(i); });
    QMenu *nuovaC = sottomenu(gru, QStringLiteral("mnuSistemiGruppo(3)"), QStringLiteral("&Nuova Condizione"));
    const char *condizioni[] = {"Colonna Filtro", "Numeri Pari", "Numeri Dispari", "Somma", "Resto",
                                "Consecutività", "Rango", "Distanza", "Specchi", "Ripetizioni"};
    for (int i = 1; i <= 10; ++i) {
        QAction *a = aggiungi(nuovaC, nomeIndice(QStringLiteral("mnunewc"), i), QString::fromUtf8(condizioni[i - 1]));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [invoca, i] { invoca("NuovaCondizione", i); });
    }
    const std::pair<int, const char *> altreGruppo[] = {
        {4, "Nuova Definizione &Pesi"}, {5, "Edita &Definizione Pesi"}, {6, "&Legame tra gli elementi"}};
    for (const auto &[i, d] : altreGruppo)
        connect(gruppo(i, d), &QAction::triggered, this, [segnalaGruppo, i] { segnalaGruppo(i); });
    QMenu *auto_ = sottomenu(gru, QStringLiteral("mnuSistemiGruppo(7)"), QStringLiteral("&Autocomposizione"));
    QAction *fisse = aggiungi(auto_, QStringLiteral("mnuautocond(1)"), QStringLiteral("Fisse"));
    fisse->setEnabled(true);
    connect(fisse, &QAction::triggered, this, [invoca] { invoca("MenuAuto", 1); });
    const std::pair<int, const char *> ultimeGruppo[] = {{8, "&Clona"}, {9, "Rendi &Sottogruppo"}, {10, "Disattiva"}};
    for (const auto &[i, d] : ultimeGruppo)
        connect(gruppo(i, d), &QAction::triggered, this, [segnalaGruppo, i] { segnalaGruppo(i); });
    QMenu *cond = new QMenu(QStringLiteral("&Condizione"), this);
    cond->setObjectName(QStringLiteral("menuSistemiCondiz"));
    m_menu.insert(QStringLiteral("menuSistemiCondiz"), cond);
    const char *vociCond[] = {"&Attiva", "&Modifica", "&Elimina", "&Clona", "&Rinomina"};
    for (int i = 1; i <= 5; ++i) {
        QAction *a = aggiungi(cond, nomeIndice(QStringLiteral("mnucondiz"), i), QString::fromUtf8(vociCond[i - 1]));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [invoca, i] { invoca("MenuCondizione", i); });
    }
    // The submenus' own items set the group index too.
    for (int i : {3, 7})
        connect(voce(nomeIndice(QStringLiteral("mnuSistemiGruppo"), i)), &QAction::triggered, this,
                [segnalaGruppo, i] { segnalaGruppo(i); });

    // Popups of the charts (never in the bar).
    QMenu *gr = new QMenu(QStringLiteral("menugrafico"), this);
    gr->setObjectName(QStringLiteral("menugrafico"));
    m_menu.insert(QStringLiteral("menugrafico"), gr);
    array(gr, "mnugrafico", {{0, "Salva Immagine Grafico...", ""}, {1, "Copia Immagine Grafico...", ""},
                             {2, "Stampa Immagine Grafico...", ""}});
    QMenu *gr2 = new QMenu(QStringLiteral("menugrafico2"), this);
    gr2->setObjectName(QStringLiteral("menugrafico2"));
    m_menu.insert(QStringLiteral("menugrafico2"), gr2);
    array(gr2, "mnugrafico2", {{1, "Salva Immagine Grafico...", ""}, {2, "Copia Immagine Grafico...", ""},
                               {3, "Stampa Immagine Grafico...", ""}});
    for (int i = 0; i <= 2; ++i)
        attiva(nomeIndice(QStringLiteral("mnugrafico"), i), [this, i] { comandoGrafico(1, i); });
    for (int i = 1; i <= 3; ++i)
        attiva(nomeIndice(QStringLiteral("mnugrafico2"), i), [this, i] { comandoGrafico(2, i); });
    for (QMenu *m : {gr, gr2})
        connect(m, &QMenu::aboutToShow, this, [this] {
            const bool stampa = cl_stampa::pilota() != nullptr;
            voce(QStringLiteral("mnugrafico(2)"))->setEnabled(stampa);
            voce(QStringLiteral("mnugrafico2(3)"))->setEnabled(stampa);
        });
    for (QMenu *m : {gr, gr2})
        connect(m, &QMenu::aboutToHide, this, [] { QTimer::singleShot(0, [] { ServiziUi::ImpostaControlloMenu(nullptr); }); });
}

void kvmain::applicaVisibilitaGiochi()
{
    const auto &g = Principale::GiochiAttivi();
    auto vis = [this](const QString &nome, bool v) {
        if (QAction *a = voce(nome))
            a->setVisible(v);
    };
    vis(QStringLiteral("mnuarchivio(0)"), g[0]);
    vis(QStringLiteral("mnuarchivio(1)"), g[0]);
    vis(QStringLiteral("mnuarchivio(2)"), g[2]);
    vis(QStringLiteral("mnuarchivio(3)"), g[1]);
    vis(QStringLiteral("mnuarchivio(4)"), g[7]);
    vis(QStringLiteral("mnuarchivio(5)"), g[5]);
    vis(QStringLiteral("mnuarchivio(6)"), g[4]);
    vis(QStringLiteral("mnuarchivio(7)"), g[3]);
    vis(QStringLiteral("mnuarchivio(8)"), g[6]);
    vis(QStringLiteral("mnuopzioni(5)"), g[0]);
    vis(QStringLiteral("mnuopzioni(7)"), g[0]);
    vis(QStringLiteral("mnuopzioni(8)"), g[1]);
    vis(QStringLiteral("mnuopzioni(9)"), g[5]);
    vis(QStringLiteral("mnuopzioni(6)"), g[5] || g[1] || g[0]);
    for (const char *n : {"mnustatistica(1)", "mnustatistica(6)", "mnustatistica(10)", "mnuestratti(5)",
                          "mnuestratti(6)", "mnuestratti(9)", "mnuestratti(10)", "mnuestratti(13)",
                          "mnuestratti(14)", "mnuestratti(15)", "mnuestratti(18)", "mnuTabAmbi(5)",
                          "mnuterni(1)", "mnuterni(2)"})
        vis(QLatin1String(n), g[0]);
    vis(QStringLiteral("mnustatistica(8)"), g[3] || g[2] || g[1] || g[0]);
    for (int i = 1; i <= 11; ++i)
        vis(nomeIndice(QStringLiteral("mnustat_tab"), i), g[0]);
    for (int i = 0; i < 8; ++i)
        vis(nomeIndice(QStringLiteral("mnupar"), i), g[std::size_t(i)]);
    for (int i = 0; i < 8; ++i)
        m_barra->tipog1->setgiocoattivo(i, g[std::size_t(i)]);
}

void kvmain::creaToolbar()
{
    m_toolbar = new QToolBar(QStringLiteral("Barra dei pulsanti"), this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar24"));
    m_toolbar->setIconSize(QSize(24, 24));
    m_toolbar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    struct Pulsante { const char *chiave; const char *tooltip; int stile; }; // 0 push, 1 check, 2 drop-down, 3 sep
    const Pulsante pulsanti[] = {
        {"archivio", "Archivio Estrazioni", 2}, {"inserimento", "Inserimento estrazioni", 0},
        {"agg", "Aggiorna archivi da internet", 0}, {"", "", 3}, {"copy", "Copia negli Appunti", 0},
        {"", "", 3}, {"statistiche", "Toolbar Statistiche", 1}, {"economia", "Toolbar Economia e gestione giocate", 1},
        {"giochi", "Toolbar Lotterie", 1}, {"sistemi", "Toolbar Sistemi", 1}, {"", "", 3},
        {"cerchio", "Cerchio Ciclometrico", 0}, {"contenitore", "Contenitore Pronostici", 0}, {"", "", 3},
        {"quillex", "Editor Quillex", 2}, {"lente", "Lente", 0}, {"mini", "Minibrowser Estrazioni", 1},
        {"notepad", "Blocco Note", 0}, {"postit", "Crea nota", 0}, {"config", "Configurazione", 0},
        {"", "", 3}, {"parametri", "Parametri di Ricerca", 2}, {"help", "Guida in linea", 0},
    };
    for (const Pulsante &p : pulsanti) {
        if (p.stile == 3) {
            m_toolbar->addSeparator();
            continue;
        }
        const QString chiave = QLatin1String(p.chiave);
        auto *b = new QToolButton(m_toolbar);
        b->setObjectName(chiave);
        b->setIcon(IconeShell::pulsante(chiave));
        b->setToolTip(QString::fromUtf8(p.tooltip));
        b->setAutoRaise(true);
        b->setCheckable(p.stile == 1);
        b->setEnabled(false);
        if (p.stile == 2) {
            b->setPopupMode(QToolButton::MenuButtonPopup);
            QMenu *m = chiave == QLatin1String("archivio") ? menu(QStringLiteral("arcmenu"))
                : chiave == QLatin1String("quillex") ? menu(QStringLiteral("mnufunzioni(6)"))
                                                      : menu(QStringLiteral("mnuopzioni(11)"));
            b->setMenu(m);
        }
        connect(b, &QToolButton::clicked, this, [this, chiave] { comandoPulsante(chiave); });
        m_toolbar->addWidget(b)->setObjectName(QStringLiteral("azione_") + chiave);
        m_pulsanti.insert(chiave, b);
    }
    // Without their own windows the archive and parameters buttons only open their menus.
    m_pulsanti.value(QStringLiteral("archivio"))->setEnabled(true);
    QToolButton *parametri = m_pulsanti.value(QStringLiteral("parametri"));
    parametri->setEnabled(true);
    parametri->setPopupMode(QToolButton::InstantPopup);
    // The insertion button stays visible: without the online archive update it is the
    // user's way to keep the archives current.
    m_pulsanti.value(QStringLiteral("inserimento"))->setEnabled(true);
    m_pulsanti.value(QStringLiteral("agg"))->setEnabled(true);
    m_pulsanti.value(QStringLiteral("quillex"))->setEnabled(true);
    m_pulsanti.value(QStringLiteral("cerchio"))->setEnabled(true);
    m_pulsanti.value(QStringLiteral("contenitore"))->setEnabled(true);
    m_pulsanti.value(QStringLiteral("mini"))->setEnabled(true);
    // The help button is kept but never shown.
    for (QAction *a : m_toolbar->actions()) {
        if (a->objectName() == QLatin1String("azione_help"))
            a->setVisible(false);
    }
}

void kvmain::comandoPulsante(const QString &chiave)
{
    if (chiave == QLatin1String("archivio")) {
        ApriArchivio(giocobarra);
        return;
    }
    if (chiave == QLatin1String("copy")) {
        comandoModifica(1);
    } else if (chiave == QLatin1String("parametri")) {
        if (cl_archivio *lotto = Principale::ArchivioGioco(0); lotto && Archivi::finestre().mostraParametri
            && lotto->mostraParametri(0))
            aggGrafEstremi();
    } else if (chiave == QLatin1String("inserimento")) {
        InserisciEstrazione();
    } else if (chiave == QLatin1String("agg")) {
        ApriAggiornamentoArchivi();
    } else if (chiave == QLatin1String("cerchio")) {
        ApriCerchio(m_area, giocobarra);
    } else if (chiave == QLatin1String("contenitore")) {
        ApriContenitore(m_area);
    } else if (chiave == QLatin1String("quillex")) {
        frmQuillex::apri();
    } else if (chiave == QLatin1String("mini")) {
        QToolButton *b = m_pulsanti.value(chiave);
        if (b->isChecked())
            ApriMiniBrowser(giocobarra, b);
        else
            ChiudiMiniBrowser();
    }
}

void kvmain::InserisciEstrazione()
{
    cl_archivio *a = archivioCorrente();
    if (!a)
        return;
    if (giocobarra == 2) {
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("avvertenza", "dialog"),
                                QStringLiteral("L'archivio 10eLotto è generato direttamente da quello del Lotto Italiano."),
                                QString(), 64);
        return;
    }
    // The archive operation writes the file, derives the 10eLotto again and drops the pair
    // and triple tables; the windows that show draws are then brought up to date.
    const bool inserita = giocobarra == 0 ? a->inserisciEstrazione(true, 0, false)
                                          : a->addEstrazione(a->NumeroEstrazioni);
    if (!inserita)
        return;
    if (giocobarra == 0)
        Principale::ChiudiFinestre();
    aggGrafEstremi();
    AggiornaFinestre();
}

// ---- Menu icons and help lines ------------------------------------------------------------

const ImageList &kvmain::ImageList1() const { return ImmaginiProgramma::lista(); }

int kvmain::IndiceIcona(const QString &chiave) const
{
    const int i = ImageList1().indice(chiave);
    return i < 0 ? 0 : i;
}

void kvmain::ImpostaVoceMenu(const QString &immagine, const QString &voce, const QString &aiuto)
{
    m_iconeMenu->setItemIcon(voce, immagine.isEmpty() ? -1 : IndiceIcona(immagine));
    m_iconeMenu->setHelpText(voce, aiuto);
}

void kvmain::ImpostaIconeMenu()
{
    m_iconeMenu->SubClassMenu(*this);
    // The popups that other windows open from the main window are drawn the same way.
    for (const char *nome : {"menugrafico", "menugrafico2", "menuSistemiGruppo", "menuSistemiCondiz"})
        m_iconeMenu->SubClassPopup(menu(QLatin1String(nome)));
    m_iconeMenu->setImageList(&ImageList1());
    m_iconeMenu->setHighlightColor(QColor(20, 20, 200));
    m_iconeMenu->setTickIconIndex(IndiceIcona(QStringLiteral("check")));
    auto numero = [](const char *chiave, const char *predefinito) {
        return Vb::Val(Principale::LeggiIni(QStringLiteral("Interfaccia"), QLatin1String(chiave),
                                            QLatin1String(predefinito)));
    };
    m_iconeMenu->setHighlightStyle(numero("Menu3D", "1") == 1 ? 1 : 0);
    QImage sfondo;
    if (numero("SfondoMenu", "0") == 1) {
        const QString file = Principale::LeggiIni(QStringLiteral("Interfaccia"), QStringLiteral("FileSfondoMenu"),
                                                  QString());
        if (!file.trimmed().isEmpty() && Principale::EsisteFile(file))
            sfondo.load(file);
        // A file that is gone, or is no picture, gives the built-in background.
        if (sfondo.isNull())
            sfondo = Risorse::bitmap(101);
    }
    m_iconeMenu->setBackgroundPicture(sfondo);
    for (const VociMenu::IconaVoce &r : VociMenu::tabellaIcone())
        ImpostaVoceMenu(r.immagine, r.voce, r.aiuto);
}

void kvmain::EstrazioneCasuale() { MenuUtility::EstrazioneCasuale(this); }

// ---- Current game and draws bar -----------------------------------------------------------

cl_archivio *kvmain::archivioCorrente() const { return Principale::ArchivioGioco(giocobarra); }

void kvmain::giocoCambiato()
{
    giocobarra = m_barra->tipog1->gioco();
    mostraBarra(giocobarra);
    aggGrafEstremi();
}

void kvmain::mostraBarra(int tipogioco)
{
    m_ruote->abilitaRuote(tipogioco == 0);
    giocobarra = tipogioco;
    m_barra->tipog1->setGioco(tipogioco);
}

void kvmain::aggiornaPreset()
{
    for (const LogicaBarra::Preset &p : LogicaBarra::preset()) {
        QAction *a = voce(nomeIndice(QLatin1String(p.menu), p.indice));
        const cl_archivio *arc = Principale::ArchivioGioco(p.gioco);
        if (a) {
            a->setText(LogicaBarra::didascaliaPreset(p, arc));
            a->setChecked(arc && LogicaBarra::presetAttivo(p, *arc));
        }
    }
}

void kvmain::aggGrafEstremi()
{
    aggiornaPreset();
    m_barra->ridisegna();
    const cl_archivio *a = archivioCorrente();
    m_ruote->picNestr->setText(a ? LogicaBarra::testoConteggi(LogicaBarra::intervallo(*a)) : QString());
    m_ruote->lblnum->setText(a ? LogicaBarra::testoNumeri(*a) : QString());
}

void kvmain::SelezioneNumeri()
{
    if (cl_archivio *a = archivioCorrente(); a && a->mostraParametri(1))
        aggGrafEstremi();
}

void kvmain::stopBarraEstr() { m_barra->picEstremi->stopBarraEstr(); }

void kvmain::aggiornaPulsRuote()
{
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    m_ruote->sincronizza(lotto);
    int c = 0;
    for (int w = 1; w <= 10; ++w) {
        const bool sel = lotto && lotto->getRuotaSel(w);
        c += sel ? 1 : 0;
        voce(nomeIndice(QStringLiteral("menuruo"), w))->setChecked(sel);
    }
    voce(QStringLiteral("menuruo(12)"))->setChecked(c == 10);
    voce(QStringLiteral("menuruo(13)"))->setChecked(c == 0);
    voce(QStringLiteral("menuruo(15)"))->setChecked(lotto && lotto->getRuotaSel(11));
}

void kvmain::comandoRuota(int indice)
{
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    if (lotto) {
        applicaVoceRuota(*lotto, indice, voce(nomeIndice(QStringLiteral("menuruo"), indice))->isChecked());
    }
    aggiornaPulsRuote();
}

void kvmain::comandoPreset(int gioco, int indice)
{
    cl_archivio *a = Principale::ArchivioGioco(gioco);
    const LogicaBarra::Preset *p = nullptr;
    for (const LogicaBarra::Preset &q : LogicaBarra::preset()) {
        if (q.gioco == gioco && q.indice == indice)
            p = &q;
    }
    const int k = (a && p) ? LogicaBarra::estrazionePreset(*p, *a) : 0;
    if (k == 0) {
        QMessageBox::information(this, Principale::TitoloProgramma(),
                                 StringTable::testo(6004, "L'estrazione selezionata non e' piu' disponibile in archivio. "
                                                          "L'archivio non risulta completo."));
        aggiornaPreset();
        return;
    }
    a->iniric = k;
    // The archive is read again: the draws' indexes and active flags start afresh (the
    // range's bounds are kept through the reading).
    const int fine = a->finric;
    if (gioco == 0) {
        mostraBarra(0);
        a->LeggiArchivio();
        a->iniric = k;
        a->finric = a->NumeroEstrazioni;
        a->resettaAmbiTerni();
        aggGrafEstremi();
    } else {
        aggGrafEstremi();
        a->LeggiArchivio();
        a->iniric = k;
        a->finric = std::min(fine, a->NumeroEstrazioni);
        mostraBarra(gioco);
        aggGrafEstremi();
    }
    activateWindow();
}

void kvmain::abilitaParametri()
{
    // The search-parameters dialog exists once the archive windows have installed it.
    const bool ce = bool(Archivi::finestre().mostraParametri);
    for (int g = 0; g < 8; ++g)
        voce(nomeIndice(QStringLiteral("mnupar"), g))->setEnabled(ce && Principale::ArchivioGioco(g));
}

void kvmain::comandoParametri(int gioco)
{
    cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (!a)
        return;
    mostraBarra(gioco);
    if (a->mostraParametri())
        aggGrafEstremi();
}

void kvmain::AggiornaFinestre()
{
    // The archive windows are called by member name (their slots or Q_INVOKABLE members).
    QList<QWidget *> finestre;
    for (QMdiSubWindow *s : m_area->subWindowList()) {
        if (s->widget())
            finestre << s->widget();
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this)
            finestre << w;
    }
    for (QWidget *w : finestre) {
        const QString n = w->objectName();
        if (n == QLatin1String("mini")) {
            const auto *t = w->findChild<tipog *>(QStringLiteral("tipog1"));
            QMetaObject::invokeMethod(w, "setGioco", Q_ARG(int, t ? t->gioco() : 0));
            QMetaObject::invokeMethod(w, "mostra");
        } else if (n == QLatin1String("irish")) {
            QMetaObject::invokeMethod(w, "setGioco", Q_ARG(int, w->property("tipogioco").toInt()));
        } else if (n == QLatin1String("archivio2") || n == QLatin1String("frmTabAnalitico")
                   || n == QLatin1String("frmTabAmbi") || n == QLatin1String("irlanalitico")) {
            QMetaObject::invokeMethod(w, "aggiornaArchivio");
        } else if (n == QLatin1String("frmfasce")) {
            QMetaObject::invokeMethod(w, "impostabarra");
        } else if (n == QLatin1String("frmArcSuper")) {
            QMetaObject::invokeMethod(w, "impostabarra");
            QMetaObject::invokeMethod(w, "elabora");
        }
    }
    aggGrafEstremi();
}

// ---- Strip ---------------------------------------------------------------------------------

StrisciaProgresso *kvmain::striscia() const { return m_barra->pb; }
void kvmain::msgShow(QString &mess) { m_barra->pb->msgShow(mess); }
void kvmain::msgShow(const QString &mess) { m_barra->pb->msgShow(mess); }
bool kvmain::doPercent(double minnum, double maxnum, double valnum) { return m_barra->pb->doPercent(minnum, maxnum, valnum); }
void kvmain::msgHide() { m_barra->pb->msgHide(); }
void kvmain::SoloMessaggio(const QString &testo, bool mantienibarra) { m_barra->pb->SoloMessaggio(testo, mantienibarra); }

// ---- Modifica, Finestra, Tabella -------------------------------------------------------------

QWidget *kvmain::controlloAttivo() const
{
    QMdiSubWindow *s = m_area->activeSubWindow();
    if (!s || !s->widget())
        return nullptr;
    QWidget *f = QApplication::focusWidget();
    if (f && s->widget()->isAncestorOf(f))
        return f;
    return s->widget()->focusWidget();
}

static FlexGrid *griglia(QWidget *w)
{
    while (w) {
        if (auto *g = qobject_cast<FlexGrid *>(w))
            return g;
        w = w->parentWidget();
    }
    return nullptr;
}

void kvmain::comandoModifica(int indice)
{
    QWidget *c = controlloAttivo();
    auto *le = qobject_cast<QLineEdit *>(c);
    auto *te = qobject_cast<QTextEdit *>(c);
    auto *pe = qobject_cast<QPlainTextEdit *>(c);
    switch (indice) {
    case 0: if (le) le->cut(); else if (te) te->cut(); else if (pe) pe->cut(); break;
    case 1:
        if (FlexGrid *g = griglia(c))
            QApplication::clipboard()->setText(g->Clip());
        else if (le) le->copy();
        else if (te) te->copy();
        else if (pe) pe->copy();
        break;
    case 2: if (le) le->paste(); else if (te) te->paste(); else if (pe) pe->paste(); break;
    case 3: if (le) le->undo(); else if (te) te->undo(); else if (pe) pe->undo(); break;
    case 4: if (le) le->selectAll(); else if (te) te->selectAll(); else if (pe) pe->selectAll(); break;
    case 5: QApplication::clipboard()->clear(); break;
    case 6: {
        const QString t = QApplication::clipboard()->text();
        if (!t.isEmpty())
            QMessageBox::information(this, QStringLiteral("Testo contenuto negli appunti"),
                                     RegoleFinestre::anteprimaAppunti(t));
        break;
    }
    default: break;
    }
}

void kvmain::aggiornaModifica()
{
    auto abil = [this](int i, bool v) { voce(nomeIndice(QStringLiteral("mnumodifica"), i))->setEnabled(v); };
    for (int i = 0; i <= 4; ++i)
        abil(i, false);
    QWidget *c = controlloAttivo();
    bool testoSel = false;
    bool testo = false;
    if (auto *le = qobject_cast<QLineEdit *>(c)) {
        testo = true;
        testoSel = le->hasSelectedText();
    } else if (auto *te = qobject_cast<QTextEdit *>(c)) {
        testo = true;
        testoSel = te->textCursor().hasSelection();
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(c)) {
        testo = true;
        testoSel = pe->textCursor().hasSelection();
    }
    if (testo) {
        abil(0, testoSel);
        abil(1, testoSel);
        abil(2, true);
        abil(3, true);
        abil(4, true);
    } else if (griglia(c)) {
        abil(1, true);
    }
    // Read once per clipboard change, not on every tick.
    static bool appunti = false;
    static bool collegato = false;
    if (!collegato) {
        collegato = true;
        appunti = !QApplication::clipboard()->text().isEmpty();
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, qApp,
                         [] { appunti = !QApplication::clipboard()->text().isEmpty(); });
    }
    abil(5, appunti);
    abil(6, appunti);
}

void kvmain::aggiornaFinestra()
{
    QMenu *m = menu(QStringLiteral("finestramenu"));
    for (QAction *a : m->actions()) {
        if (a->property("finestra").isValid())
            m->removeAction(a), a->deleteLater();
    }
    const QList<QMdiSubWindow *> figlie = Disposizione::documenti(*m_area);
    int altre = int(figlie.size());
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (altraFinestraAperta(w, this))
            ++altre;
    }
    for (int i = 1; i <= 4; ++i)
        voce(nomeIndice(QStringLiteral("mnuFinestra"), i))->setEnabled(altre >= 1);
    if (!figlie.isEmpty()) {
        QAction *sep = m->addSeparator();
        sep->setProperty("finestra", -1);
    }
    int n = 0;
    for (QMdiSubWindow *s : figlie) {
        QAction *a = m->addAction(QStringLiteral("&%1 %2").arg(++n).arg(s->windowTitle()));
        a->setProperty("finestra", n);
        a->setCheckable(true);
        a->setChecked(s == m_area->activeSubWindow());
        QPointer<QMdiSubWindow> p(s);
        connect(a, &QAction::triggered, this, [this, p] {
            if (p)
                m_area->setActiveSubWindow(p);
        });
    }
}

void kvmain::comandoFinestra(int indice)
{
    // The commands arrange the document windows; the desktop notes stay where they are.
    switch (indice) {
    case 1: Disposizione::sovrapponi(*m_area); break;
    case 2: Disposizione::disponiIcone(*m_area); break;
    case 3:
        Disposizione::riduciTutte(*m_area);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (altraFinestraAperta(w, this))
                w->showMinimized();
        }
        break;
    case 4:
        Disposizione::chiudiTutte(*m_area);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (altraFinestraAperta(w, this))
                w->close();
        }
        break;
    default: break;
    }
}

FlexGrid *kvmain::grigliaBersaglio() const
{
    if (auto *g = qobject_cast<FlexGrid *>(ServiziUi::ControlloMenu()))
        return g;
    if (ServiziUi::ControlloMenu())
        return nullptr;
    return griglia(controlloAttivo());
}

void kvmain::aggiornaStatoMenu()
{
    QWidget *c = controlloAttivo();
    FlexGrid *g = griglia(c);
    const bool tabella = (g && !g->Tag().isEmpty()) || qobject_cast<FlexGrid *>(ServiziUi::ControlloMenu());
    if (QMenu *m = menu(QStringLiteral("menutabella"))) {
        m->setEnabled(tabella);
        m->menuAction()->setEnabled(tabella);
    }
    bool copia = false;
    if (c) {
        const QWidget *fin = m_area->activeSubWindow() ? m_area->activeSubWindow()->widget() : nullptr;
        const bool quillex = fin && fin->objectName() == QLatin1String("frmQuillex");
        copia = !quillex && (g || qobject_cast<QLineEdit *>(c) || qobject_cast<QTextEdit *>(c)
                             || qobject_cast<QPlainTextEdit *>(c));
    }
    if (QToolButton *b = m_pulsanti.value(QStringLiteral("copy")))
        b->setEnabled(copia);
    // The Modifica shortcuts follow the focused control too, not only when the menu opens.
    aggiornaModifica();
    if (QToolButton *b = m_pulsanti.value(QStringLiteral("parametri")))
        b->setPopupMode(Archivi::finestre().mostraParametri ? QToolButton::MenuButtonPopup
                                                           : QToolButton::InstantPopup);
}

void kvmain::comandoTabella(int indice)
{
    FlexGrid *g = grigliaBersaglio();
    ServiziUi::ImpostaControlloMenu(nullptr);
    if (!g)
        return;
    switch (indice) {
    case 0: {
        QFont f = g->font();
        std::int32_t colore = 0;
        if (modApiCommonDialog::ScegliFont(g->window(), f, colore))
            g->setFont(f);
        break;
    }
    case 1: Principale::EsportaHtml(*g, QString(), QString(), this); break;
    case 2: EsportaExcel(*g); break;
    case 3: {
        cl_stampa lavoro;
        // The spacing is the one chosen with the cells (3 when the chooser is off).
        if (!lavoro.setGrid(*g) || !lavoro.StampaTabella(*g, 0, lavoro.colspace))
            break;
        QString t;
        for (int i = 1; i <= lavoro.numerorighe(); ++i)
            t += lavoro.getTestoRiga(i) + QStringLiteral("\r\n");
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(t);
        break;
    }
    case 4:
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(g->Clip());
        break;
    case 5:
    case 7: {
        cl_stampa lavoro;
        if (lavoro.setGrid(*g))
            // A text file is offered under the table's title, as its other exports are.
            lavoro.StampaSub(Principale::NomeFileHtml(g->Tag()), QStringLiteral("guida-in-linea-cerulvane/stampe/stampa-delle-tabelle-219"),
                             indice == 5);
        break;
    }
    default: break;
    }
}

void kvmain::EsportaExcel(FlexGrid &g)
{
    // The title's first line, whose "/" would name a folder.
    QString file = Principale::NomeFileHtml(g.Tag());
    if (!modCvDialog::DialogoSalva(file, QStringLiteral("File Excel (*.xls)|*.xls"),
                                   QStringLiteral("Salva tabella come cartella Excel"), QStringLiteral("xls"), this,
                                   true))
        return;
    ProgressRun run(*m_barra->pb, QString());
    QString descrizione;
    const int e = EsportaExcel::esportaGriglia(g.snapshot(), file, IndirizziWeb::sitoProdotto(), *m_barra->pb,
                                               &descrizione);
    if (e > 0 && e != 32755)
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("errore", "dialog"),
                                QStringLiteral("Errore %1:\r\n%2").arg(e).arg(descrizione), QString(), 16);
}

// ---- Charts and capture -------------------------------------------------------------------------

// The picture a chart menu acts on: a picture box's image, a chart control's copy.
static QImage immagineDi(QWidget *w)
{
    if (auto *pb = qobject_cast<PictureBox *>(w))
        return pb->Image();
    if (auto *c = qobject_cast<ChartControl *>(w))
        return c->immagine();
    if (auto *l = qobject_cast<QLabel *>(w); l && !l->pixmap().isNull())
        return l->pixmap().toImage();
    return w ? w->grab().toImage() : QImage();
}

void kvmain::comandoGrafico(int menuGrafico, int indice)
{
    QWidget *bersaglio = ServiziUi::ControlloMenu();
    ServiziUi::ImpostaControlloMenu(nullptr);
    if (!bersaglio)
        return;
    const QImage img = immagineDi(bersaglio);
    const bool salva = (menuGrafico == 1 && indice == 0) || (menuGrafico == 2 && indice == 1);
    const bool stampa = (menuGrafico == 1 && indice == 2) || (menuGrafico == 2 && indice == 3);
    if (stampa) {
        if (img.isNull()) {
            if (menuGrafico == 2)
                modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("avvertenza", "dialog"),
                                        QStringLiteral("Il grafico non ha un'immagine da stampare."), QString(), 64);
            return;
        }
        cl_stampa lavoro;
        lavoro.numerocopie = 1;
        lavoro.addPic(QVariant(img), true);
        lavoro.StampaSub(QString(), QString(), false);
        return;
    }
    if (menuGrafico == 1 && salva) {
        // Principale.SalvaImmagine: on the clipboard, then the file named after the Tag.
        const auto *pb = qobject_cast<PictureBox *>(bersaglio);
        Principale::SalvaImmagine(img, pb ? pb->Tag : bersaglio->property("Tag").toString(), this);
        return;
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(img);
    if (salva) {
        // kvmain.SalvaGrafico.
        Principale::SalvaImmagineConTitolo(img, QStringLiteral("grafico"), modLanguage::TestoLingua("salvaimmagine", "dialog"), this);
        return;
    }
    if (menuGrafico == 1)
        QMessageBox::information(this, QStringLiteral("Copia immagine"), modLanguage::TestoLingua("immaginecopiata", "dialog"));
}

void kvmain::comandoCattura(int indice)
{
    // The capture is saved to a file, never left on the clipboard.
    QApplication::clipboard()->clear();
    QMdiSubWindow *s = m_area->activeSubWindow();
    if (indice == 1) {
        if (!s) {
            QMessageBox::warning(this, Principale::TitoloProgramma(),
                                 QStringLiteral("Nessuna finestra è aperta oltre a quella principale. "
                                                "Catturare lo schermo intero."));
            return;
        }
        salvaCattura(s->grab().toImage());
    } else if (indice == 2) {
        if (!s || !s->widget())
            return;
        salvaCattura(s->widget()->grab().toImage());
    } else {
        // The menu the item was chosen from has just closed: the screen is grabbed once
        // what lay under it has been painted again.
        QTimer::singleShot(kAttesaCattura, this, [this] { catturaSchermo(); });
    }
}

void kvmain::catturaSchermo()
{
    QScreen *schermo = screen() ? screen() : QApplication::primaryScreen();
    QImage img;
    if (schermo)
        img = schermo->grabWindow(0).toImage();
    if (img.isNull() || img.size().isEmpty()) {
        QMessageBox::warning(this, Principale::TitoloProgramma(),
                             QStringLiteral("Il sistema grafico non consente di catturare lo schermo."));
        return;
    }
    salvaCattura(img);
}

void kvmain::salvaCattura(const QImage &img)
{
    QString file = QStringLiteral("cattura");
    if (!modCvDialog::DialogoSalva(file, modLanguage::TestoLingua("immagine", "filtrifiles"), modLanguage::TestoLingua("salvaimmagine", "dialog"),
                                   QStringLiteral("jpg"), this, true))
        return;
    bool scritto;
    {
        ProgressRun run(*m_barra->pb, QString());
        scritto = SalvaImmagine::salvaPerEstensione(img, file);
    }
    if (scritto) {
        QString t = StringTable::testo(1514, "Cattura eseguita con successo.%1L'immagine è stata salvata nel file ");
        QMessageBox::information(this, Principale::TitoloProgramma(),
                                 t.replace(QStringLiteral("%1"), QStringLiteral("\r\n")) + file);
    }
}

// ---- Start-up settings ----------------------------------------------------------------------

void kvmain::applicaImpostazioniInterfaccia()
{
    const bool pulsanti = valoreIni("Interfaccia", "Barra Pulsanti", "1") == 1;
    voce(QStringLiteral("mnuopzioni(2)"))->setChecked(pulsanti);
    m_toolbar->setVisible(pulsanti);
    const bool flat = valoreIni("Interfaccia", "BarreFlat", "1") == 1;
    for (QToolButton *b : std::as_const(m_pulsanti))
        b->setAutoRaise(flat);
    const bool estrazioni = valoreIni("Interfaccia", "BarraEstrazioni", "1") == 1;
    voce(QStringLiteral("mnuopzioni(3)"))->setChecked(estrazioni);
    m_barra->setVisible(estrazioni);
    const bool stato = valoreIni("Interfaccia", "BarraStato", "1") == 1;
    voce(QStringLiteral("mnuopzioni(4)"))->setChecked(stato);
    m_ruote->setVisible(stato);
    voce(QStringLiteral("sfondomenu"))->setChecked(valoreIni("Interfaccia", "ImmSfondo", "1") == 1);
}

void kvmain::applicaCollocazione()
{
    const AvvioShell::Collocazione c = AvvioShell::leggiCollocazione();
    if (c.massimizzata) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    const double tx = Twips::perPixelX();
    const double ty = Twips::perPixelY();
    QRect r(int(c.left / tx), int(c.top / ty), int(c.width / tx), int(c.height / ty));
    // A place that no screen shows any more is moved onto the primary screen; one saved on a
    // larger screen is made to fit the screen holding most of it, so that no edge, menu or bar
    // is beyond it.
    const QScreen *schermo = nullptr;
    qint64 area = 0;
    for (const QScreen *s : QApplication::screens()) {
        const QRect comune = s->availableGeometry().intersected(r);
        if (qint64(comune.width()) * comune.height() > area) {
            area = qint64(comune.width()) * comune.height();
            schermo = s;
        }
    }
    if (!schermo) {
        schermo = QApplication::primaryScreen();
        if (schermo)
            r.moveTopLeft(schermo->availableGeometry().topLeft());
    }
    setGeometry(schermo ? Disposizione::dentro(r, schermo->availableGeometry()) : r);
}

void kvmain::impostaGiocoIniziale()
{
    const int g = AvvioShell::giocoIniziale(
        Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("LastGame"), QStringLiteral("0")),
        Principale::GiochiAttivi());
    m_barra->tipog1->setGioco(g);
    // The selector raises its change only for another game: run the handler once anyway.
    giocoCambiato();
}

void kvmain::ControllaArchivi()
{
    QStringList nomi;
    const QDate oggi = QDate::currentDate();
    for (int g = 0; g < 8; ++g) {
        if (g == 2)
            continue;
        const cl_archivio *a = Principale::ArchivioGioco(g);
        if (!a || a->NumeroEstrazioni < 1)
            continue;
        if (AvvioShell::forseNonAggiornato(Vb::toDate(a->getData(a->NumeroEstrazioni)), a->getdays(), oggi))
            nomi << Principale::NomeGioco(g);
    }
    if (nomi.isEmpty())
        return;
    for (;;) {
        const int r = modMsgBox::MsgBoxPulsanti(this, modLanguage::TestoLingua("attenzione", "dialog"),
                                                AvvioShell::testoControlloArchivi(nomi), 32 + 3 + modMsgBox::ConAiuto,
                                                QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("Aiuto"));
        if (r == modMsgBox::Primo)
            ApriAggiornamentoArchivi();
        if (r != modMsgBox::Terzo)
            return;
        Principale::ApriPaginaAiuto(QLatin1String(AvvioShell::kPaginaAggiornamento));
    }
}

agg *kvmain::ApriAggiornamentoArchivi()
{
    agg::soloMessaggio() = [this](const QString &testo) { SoloMessaggio(testo, true); };
    return agg::Apri();
}

// ---- Background and exit ----------------------------------------------------------------------

bool kvmain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            SoloMessaggio(QString(), false);
            stopBarraEstr();
        } else if (event->type() == QEvent::MouseButtonPress
                   && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
                   && Principale::GiochiAttivi()[0]) {
            if (QMenu *m = menu(QStringLiteral("mnuopzioni(5)")))
                m->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void kvmain::closeEvent(QCloseEvent *event)
{
    if (!uscita()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool kvmain::uscita()
{
    if (!restartKV && chiediConferma) {
        const int r = modMsgBox::MsgBoxPulsanti(this, modLanguage::TestoLingua("chiusura", "dialog"), modLanguage::TestoLingua("uscire", "dialog"),
                                                32 + 4, QStringLiteral("Sì"), QStringLiteral("No"));
        if (r != modMsgBox::Primo)
            return false;
    }
    AvvioShell::StatoUscita s;
    const char *palette[] = {"statistiche", "economia", "giochi", "sistemi"};
    for (int i = 0; i < 4; ++i) {
        const QToolButton *b = m_pulsanti.value(QLatin1String(palette[i]));
        s.palette[std::size_t(i)] = b && b->isChecked();
    }
    // Utility windows open now.
    QList<QWidget *> aperte;
    for (QMdiSubWindow *sub : m_area->subWindowList()) {
        if (sub->widget())
            aperte << sub->widget();
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (altraFinestraAperta(w, this))
            aperte << w;
    }
    for (QWidget *w : aperte) {
        const QString n = w->objectName();
        if (n == QLatin1String("frmclock"))
            s.orologio = true;
        else if (n == QLatin1String("Zoom"))
            s.lente = true;
        else if (n == QLatin1String("mini")) {
            s.minibrowser = true;
            if (auto *t = w->findChild<tipog *>())
                s.giocoMinibrowser = t->gioco();
        }
    }
    AvvioShell::scriviPaletteEUtilita(s);
    // Every other window closes; one that refuses keeps the program running.
    for (QMdiSubWindow *sub : m_area->subWindowList())
        sub->close();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (altraFinestraAperta(w, this))
            w->close();
    }
    bool rimaste = !m_area->subWindowList().isEmpty();
    for (QWidget *w : QApplication::topLevelWidgets())
        rimaste = rimaste || altraFinestraAperta(w, this);
    if (rimaste)
        return false;
    // The normal-state geometry, so that a minimised or maximised exit restores well.
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    s.top = int(Vb::roundHalfEven(r.top() * Twips::perPixelY()));
    s.left = int(Vb::roundHalfEven(r.left() * Twips::perPixelX()));
    s.height = int(Vb::roundHalfEven(r.height() * Twips::perPixelY()));
    s.width = int(Vb::roundHalfEven(r.width() * Twips::perPixelX()));
    s.stato = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    if (const cl_archivio *lotto = Principale::ArchivioGioco(0))
        s.inizioLotto = lotto->iniric;
    s.giocoCorrente = giocobarra;
    AvvioShell::scriviStatoFinale(s);
    m_chiusuraConfermata = true;
    return true;
}

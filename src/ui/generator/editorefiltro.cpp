#include "editorefiltro.h"

#include <core/modlanguage.h>
#include <core/preparaform.h>
#include <filter/cl_filtro.h>
#include <filter/vistealbero.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kMimeNodo = QStringLiteral("application/x-cerulvane-nodofiltro");

QAction *voce(QMenu &menu, const QString &nome)
{
    for (QAction *a : menu.findChildren<QAction *>())
        if (a->objectName() == nome)
            return a;
    for (QAction *a : menu.actions())
        if (a->objectName() == nome)
            return a;
    return nullptr;
}

// The entry i of the group menu (entries 3 and 7 open sub-menus).
QAction *voceGruppo(QMenu &menu, int i)
{
    return voce(menu, QStringLiteral("mnuSistemiGruppo(%1)").arg(i));
}

// A Yes/No/Cancel question through the filter's dialogs; Cancel without them.
int domanda(const QString &titolo, const QString &testo)
{
    const Filtri::FinestreFiltro &f = Filtri::finestre();
    return f.domanda ? f.domanda(titolo, testo, Filtri::Pulsanti::SiNoAnnulla, Filtri::IconaDomanda::Esclamazione)
                     : int(Filtri::Annulla);
}

int numeroDa(const QString &testo)
{
    bool ok = false;
    const int n = testo.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// ---- The tree ---------------------------------------------------------------------------

AlberoEditore::AlberoEditore(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void AlberoEditore::mousePressEvent(QMouseEvent *e)
{
    QTreeWidgetItem *nodo = itemAt(e->position().toPoint());
    if (nodo && e->button() != Qt::NoButton)
        setCurrentItem(nodo);
    QTreeWidget::mousePressEvent(e);
    emit premuto(e->button(), currentItem());
    nodoTrascinato = nodo && AlberoFiltriQt::chiave(nodo) != QLatin1String("g1") ? nodo : nullptr;
    m_inizio = e->position().toPoint();
}

void AlberoEditore::mouseMoveEvent(QMouseEvent *e)
{
    if (!(e->buttons() & Qt::LeftButton) || !nodoTrascinato
        || (e->position().toPoint() - m_inizio).manhattanLength() < QApplication::startDragDistance())
        return;
    copiaTrascinamento = e->modifiers() == Qt::ShiftModifier;
    setCurrentItem(nodoTrascinato);
    auto *dati = new QMimeData;
    dati->setData(kMimeNodo, AlberoFiltriQt::chiave(nodoTrascinato).toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(dati);
    drag->setPixmap(nodoTrascinato->icon(0).pixmap(16, 16));
    drag->exec(Qt::MoveAction | Qt::CopyAction);
    nodoTrascinato = nullptr;
}

void AlberoEditore::mouseReleaseEvent(QMouseEvent *e)
{
    QTreeWidget::mouseReleaseEvent(e);
    nodoTrascinato = nullptr;
}

void AlberoEditore::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Delete && currentItem()) {
        emit cancella();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void AlberoEditore::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasFormat(kMimeNodo) && nodoTrascinato)
        e->acceptProposedAction();
    else
        e->ignore();
}

void AlberoEditore::evidenzia(QTreeWidgetItem *nodo)
{
    if (evidenziato && evidenziato != nodo)
        evidenziato->setBackground(0, QBrush());
    evidenziato = nodo;
    if (nodo)
        nodo->setBackground(0, palette().highlight().color().lighter(160));
}

void AlberoEditore::dragMoveEvent(QDragMoveEvent *e)
{
    const QPoint p = e->position().toPoint();
    // Near the edges the tree scrolls one line per drag event.
    const int margine = fontMetrics().height();
    if (p.y() > viewport()->height() - margine)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    else if (p.y() < margine)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    QTreeWidgetItem *bersaglio = itemAt(p);
    if (bersaglio == nodoTrascinato) {
        e->accept();
        return;
    }
    const bool ok = nodoTrascinato && bersaglio && consentito && consentito(nodoTrascinato, bersaglio);
    evidenzia(ok ? bersaglio : nullptr);
    if (ok)
        e->acceptProposedAction();
    else
        e->ignore();
}

void AlberoEditore::dragLeaveEvent(QDragLeaveEvent *e)
{
    evidenzia(nullptr);
    QTreeWidget::dragLeaveEvent(e);
}

void AlberoEditore::dropEvent(QDropEvent *e)
{
    QTreeWidgetItem *bersaglio = evidenziato;
    QTreeWidgetItem *trascinato = nodoTrascinato;
    evidenzia(nullptr);
    nodoTrascinato = nullptr;
    e->accept();
    if (bersaglio && trascinato && rilascia)
        rilascia(trascinato, bersaglio, copiaTrascinamento);
}

// ---- The editor --------------------------------------------------------------------------

EditorFiltro::EditorFiltro(QWidget *parent) : QWidget(parent)
{
    costruisci();
    NuovoFiltro();
}

EditorFiltro::~EditorFiltro()
{
    if (m_filtro)
        m_filtro->setTree(nullptr);
}

void EditorFiltro::costruisci()
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    struct Pulsante { const char *testo, *chiave, *suggerimento; };
    const Pulsante pulsanti[] = {{"Nuovo", "new", "Nuovo filtro"}, {"Apri", "open", ""}, {"Salva", "save", "Salva Filtro"},
                                 {nullptr, nullptr, nullptr}, {"Gruppo", "gruppo", "Gruppo di condizioni"},
                                 {"Condizione", "condizione", "Condizione"}, {"Proprietà", "prop", "Proprietà del filtro"},
                                 {"Test", "testfiltro", "Test filtro su sistema"}, {"Legami", "legami", ""}};
    for (const Pulsante &p : pulsanti) {
        if (!p.testo) {
            Toolbar1->addSeparator();
            continue;
        }
        QAction *a = Toolbar1->addAction(QString::fromUtf8(p.testo));
        const QString chiave = QString::fromLatin1(p.chiave);
        a->setObjectName(chiave);
        a->setProperty("Key", chiave);
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        connect(a, &QAction::triggered, this, [this, chiave] { pulsanteToolbar1(chiave); });
    }
    Principale::ImpostaToolbar(*Toolbar1);
    l->addWidget(Toolbar1);

    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const Pulsante tipi[] = {{"CF", "cfon", "Colonna Filtro"}, {"PA", "parion", "Numeri Pari"},
                             {"DS", "dispon", "Numeri Dispari"}, {"SO", "sommaon", "Somma"},
                             {"RE", "restion", "Resto"}, {"CO", "conson", "Numeri Consecutivi"},
                             {"RA", "rangoon", "Rango"}, {"DI", "diston", "Distanze"},
                             {"SP", "specchion", "Specchi"}, {"RP", "ripetizionion", "Ripetizioni"},
                             {"UD", "udon", "Uguali-Distinte"}};
    for (int t = 1; t <= 11; ++t) {
        const Pulsante &p = tipi[t - 1];
        QAction *a = Toolbar2->addAction(IconaFiltro(QString::fromLatin1(p.chiave)), QString::fromLatin1(p.testo));
        a->setObjectName(QString::fromLatin1(p.chiave));
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        connect(a, &QAction::triggered, this, [this, t] {
            NuovaCondizione(t);
            aggiornaSalva();
        });
    }
    Toolbar2->addSeparator();
    QAction *fisse = Toolbar2->addAction(IconaFiltro(QStringLiteral("cfon")), QString());
    fisse->setObjectName(QStringLiteral("fisse"));
    fisse->setToolTip(QStringLiteral("Autocomposizione fisse"));
    connect(fisse, &QAction::triggered, this, [this] {
        MenuAuto(1);
        aggiornaSalva();
    });
    l->addWidget(Toolbar2);

    auto *riga = new QHBoxLayout;
    tv = new AlberoEditore(this);
    tv->setObjectName(QStringLiteral("tv"));
    riga->addWidget(tv, 1);
    auto *destra = new QVBoxLayout;
    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    lbltitolo->setWordWrap(true);
    destra->addWidget(lbltitolo);
    dett = new FlexGrid(this);
    dett->setObjectName(QStringLiteral("dett"));
    destra->addWidget(dett, 1);
    riga->addLayout(destra, 1);
    l->addLayout(riga, 1);
    lblfltcap = new QLabel(this);
    lblfltcap->setObjectName(QStringLiteral("lblfltcap"));
    l->addWidget(lblfltcap);

    m_dettagli = std::make_unique<DettagliFlexGrid>(dett);
    tv->consentito = [this](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        if (tipo(b) != QLatin1Char('g'))
            return false;
        const int nb = NumeroNodo(b);
        if (nb < 1 || nb > m_filtro->numerogruppi())
            return false;
        if (tipo(a) == QLatin1Char('g')) {
            // A group never goes into itself or into one of its own sub-groups.
            for (const QTreeWidgetItem *n = b; n; n = n->parent())
                if (n == a)
                    return false;
            return m_filtro->getNCondiz(nb) == 0;
        }
        return tipo(a) == QLatin1Char('c') && m_filtro->getNGruppi(nb) == 0;
    };
    tv->rilascia = [this](QTreeWidgetItem *a, QTreeWidgetItem *b, bool copia) {
        if (tipo(a) == QLatin1Char('g'))
            m_filtro->spostaGruppo(NumeroNodo(a), NumeroNodo(b), copia);
        else
            m_filtro->spostaCondizione(NumeroNodo(a), NumeroCondizioneNodo(a), NumeroNodo(b), copia);
        aggiornaSalva();
    };
    connect(tv, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *n) { nodeClick(n); });
    connect(tv, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *n) {
        if (tipo(n) == QLatin1Char('c'))
            MenuCondizione(2);
        else if (tipo(n) == QLatin1Char('p'))
            MenuGruppo(5);
    });
    connect(tv, &AlberoEditore::cancella, this, [this] {
        if (tipo(selezionato()) == QLatin1Char('c'))
            MenuCondizione(3);
        else
            MenuGruppo(2);
    });
    connect(tv, &AlberoEditore::premuto, this, &EditorFiltro::premuto);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(55);
    connect(Timer1, &QTimer::timeout, this, &EditorFiltro::tick);
    Timer1->start();
}

QChar EditorFiltro::tipo(const QTreeWidgetItem *nodo)
{
    const QString k = AlberoFiltriQt::chiave(nodo);
    return k.isEmpty() ? QChar() : k.front();
}

QTreeWidgetItem *EditorFiltro::selezionato() const { return tv->currentItem(); }

int EditorFiltro::NumeroNodo(const QTreeWidgetItem *nodo)
{
    if (!nodo)
        return 0;
    if (tipo(nodo) == QLatin1Char('c'))
        return nodo->parent() ? numeroDa(AlberoFiltriQt::chiave(nodo->parent()).mid(1)) : 0;
    return numeroDa(AlberoFiltriQt::chiave(nodo).mid(1));
}

int EditorFiltro::NumeroCondizioneNodo(const QTreeWidgetItem *nodo)
{
    return nodo ? numeroDa(AlberoFiltriQt::chiave(nodo).mid(4)) : 0;
}

bool EditorFiltro::StatoNodo(const QTreeWidgetItem *nodo) const
{
    if (!nodo)
        return false;
    const int n = NumeroNodo(nodo);
    if (tipo(nodo) == QLatin1Char('c')) {
        const int c = NumeroCondizioneNodo(nodo);
        return n > 0 && c > 0 && n <= m_filtro->numerogruppi() && c <= m_filtro->getNCondiz(n)
            && m_filtro->getStatoCond(n, c);
    }
    return n > 0 && n <= m_filtro->numerogruppi() && m_filtro->getStatoGruppo(n);
}

void EditorFiltro::aggiornaSalva()
{
    if (QAction *a = Toolbar1->findChild<QAction *>(QStringLiteral("save")))
        a->setEnabled(!m_filtro->salvato);
}

void EditorFiltro::collegaFiltro()
{
    m_vista = std::make_unique<AlberoFiltriQt>(tv);
    m_filtro->setTree(m_vista.get());
}

bool EditorFiltro::NuovoFiltro()
{
    if (m_filtro && !m_filtro->salvato) {
        const QString testo = QStringLiteral("Non sono state salvate le modifiche al filtro attuale.%1Salvare il filtro?")
                                  .arg(QLatin1Char('\n'));
        const int r = domanda(modLanguage::TestoLingua("attenzione", "dialog"), testo);
        if (r == Filtri::Annulla)
            return false;
        if (r == Filtri::Si)
            (void)m_filtro->FileSalvaFiltro();
    }
    if (m_filtro)
        m_filtro->setTree(nullptr);
    m_filtro = std::make_unique<cl_filtro>();
    collegaFiltro();
    dett->Clear();
    dett->hide();
    Toolbar1->findChild<QAction *>(QStringLiteral("condizione"))->setEnabled(false);
    lblfltcap->setText(QStringLiteral("[filtro non salvato]"));
    lbltitolo->clear();
    lbltitolo->hide();
    aggiornaSalva();
    return true;
}

bool EditorFiltro::chiudibile()
{
    if (!m_filtro || m_filtro->salvato)
        return true;
    const int r = domanda(modLanguage::TestoLingua("avvertenza", "dialog"),
                          modLanguage::TestoLingua("filtrononsalvato", "dialog"));
    if (r == Filtri::Annulla)
        return false;
    // A cancelled or failed save keeps the window open.
    if (r == Filtri::Si)
        return !m_filtro->FileSalvaFiltro().isEmpty();
    return true;
}

void EditorFiltro::setInCorsa(bool corsa)
{
    if (corsa)
        Timer1->stop();
    else
        Timer1->start();
}

void EditorFiltro::mostraDettagli(QTreeWidgetItem *nodo)
{
    const int n = NumeroNodo(nodo);
    switch (tipo(nodo).unicode()) {
    case 'c': m_filtro->mostraCondizione(n, NumeroCondizioneNodo(nodo), *m_dettagli); break;
    case 'g': m_filtro->mostraGruppo(n, *m_dettagli); break;
    case 'p': m_filtro->MostraPeso(n, *m_dettagli); break;
    default: return;
    }
    dett->show();
}

void EditorFiltro::nodeClick(QTreeWidgetItem *nodo)
{
    if (!nodo)
        return;
    Toolbar1->findChild<QAction *>(QStringLiteral("condizione"))->setEnabled(tipo(nodo) == QLatin1Char('c'));
    lbltitolo->setText(nodo->text(0));
    lbltitolo->show();
    mostraDettagli(nodo);
}

void EditorFiltro::MenuGruppo(int indice)
{
    QTreeWidgetItem *nodo = selezionato();
    if (!nodo)
        return;
    const int n = NumeroNodo(nodo);
    const QChar t = tipo(nodo);
    const bool peso = t == QLatin1Char('p');
    // Entries that take a group number do nothing on a weights node.
    if (peso && (indice == 0 || indice == 6 || indice == 8 || indice == 9 || indice == 10))
        return;
    switch (indice) {
    case 0:
        if (m_filtro->NuovoGruppo(n))
            if (QTreeWidgetItem *nuovo = m_vista->nodo(QStringLiteral("g%1").arg(m_filtro->numerogruppi())))
                tv->setCurrentItem(nuovo);
        break;
    case 1:
        if (t == QLatin1Char('g')) {
            m_filtro->rinominaGruppo(n);
            m_filtro->mostraGruppo(n, *m_dettagli);
        } else if (peso) {
            m_filtro->rinominaPeso(n);
            m_filtro->MostraPeso(n, *m_dettagli);
        }
        break;
    case 2:
        if (n > 0)
            m_filtro->eliminaGruppo(n, peso);
        break;
    case 4: m_filtro->NuovoPeso(); break;
    case 5:
        if (peso && n > 0) {
            m_filtro->EditaPeso(n);
            m_filtro->MostraPeso(n, *m_dettagli);
        }
        break;
    case 6:
        if (n > 0) {
            m_filtro->MostraLegami(n, *m_dettagli);
            m_filtro->mostraGruppo(n, *m_dettagli);
        }
        break;
    case 8:
        if (n > 0)
            m_filtro->ClonaGruppo(n);
        break;
    case 9:
        if (n > 0)
            m_filtro->RendiSottoGruppo(n);
        break;
    case 10:
        if (n > 0) {
            m_filtro->invertiStato(n, 0);
            m_filtro->mostraGruppo(n, *m_dettagli);
        }
        break;
    default: break;
    }
    aggiornaSalva();
}

void EditorFiltro::MenuCondizione(int indice)
{
    QTreeWidgetItem *nodo = selezionato();
    // The entries act only on a condition node that exists.
    if (tipo(nodo) != QLatin1Char('c'))
        return;
    const int gr = NumeroNodo(nodo);
    const int co = NumeroCondizioneNodo(nodo);
    if (gr < 1 || co < 1 || gr > m_filtro->numerogruppi() || co > m_filtro->getNCondiz(gr))
        return;
    const QString chiave = AlberoFiltriQt::chiave(nodo);
    switch (indice) {
    case 1:
        m_filtro->invertiStato(gr, co);
        m_filtro->mostraCondizione(gr, co, *m_dettagli);
        break;
    case 2:
        m_filtro->editCond(gr, co, lunghezzaColonna ? lunghezzaColonna() : 5);
        m_filtro->mostraCondizione(gr, co, *m_dettagli);
        break;
    case 3:
        m_filtro->eliminaCond(gr, co);
        dett->hide();
        break;
    case 4:
        m_filtro->ClonaCondizione(co, gr);
        dett->hide();
        break;
    case 5:
        m_filtro->rinominaCondizione(gr, co);
        dett->hide();
        break;
    default: break;
    }
    if (QTreeWidgetItem *n = m_vista->nodo(chiave))
        tv->setCurrentItem(n);
    nodeClick(selezionato());
    aggiornaSalva();
}

void EditorFiltro::MenuAuto(int indice)
{
    const int n = NumeroNodo(selezionato());
    if (indice == 1 && n > 0 && tipo(selezionato()) == QLatin1Char('g'))
        m_filtro->Auto_Fisse(n);
    aggiornaSalva();
}

void EditorFiltro::NuovaCondizione(int tipoCondizione)
{
    const int n = NumeroNodo(selezionato());
    if (n > 0 && tipo(selezionato()) != QLatin1Char('p'))
        m_filtro->NuovaCondizione(tipoCondizione, n, lunghezzaColonna ? lunghezzaColonna() : 5);
    aggiornaSalva();
}

void EditorFiltro::pulsanteToolbar1(const QString &chiave)
{
    if (chiave == QLatin1String("open")) {
        if (m_filtro->FileApriFiltro(QString())) {
            lblfltcap->setText(QStringLiteral("File: ") + m_filtro->filtrofile);
            dett->setProperty("Tag", m_filtro->filtrofile);
        }
    } else if (chiave == QLatin1String("save")) {
        if (!m_filtro->FileSalvaFiltro().isEmpty()) {
            dett->setProperty("Tag", m_filtro->filtrofile);
            lblfltcap->setText(QStringLiteral("File: ") + m_filtro->filtrofile);
        }
    } else if (chiave == QLatin1String("gruppo") || chiave == QLatin1String("condizione")) {
        QWidget *pulsante = Toolbar1->widgetForAction(Toolbar1->findChild<QAction *>(chiave));
        const QPoint p = pulsante ? pulsante->mapToGlobal(QPoint(0, pulsante->height())) : QCursor::pos();
        popup(chiave == QLatin1String("gruppo") ? QStringLiteral("menuSistemiGruppo") : QStringLiteral("menuSistemiCondiz"), p);
    } else if (chiave == QLatin1String("prop")) {
        m_filtro->MostraPropFiltro();
    } else if (chiave == QLatin1String("new")) {
        NuovoFiltro();
    } else if (chiave == QLatin1String("testfiltro")) {
        emit testFiltro();
    } else if (chiave == QLatin1String("legami")) {
        if (const int n = NumeroNodo(selezionato()); n > 0 && tipo(selezionato()) == QLatin1Char('g')) {
            m_filtro->MostraLegami(n, *m_dettagli);
            dett->show();
        }
    }
    aggiornaSalva();
    Toolbar1->findChild<QAction *>(QStringLiteral("testfiltro"))->setEnabled(m_filtro->numerogruppi() > 0);
}

void EditorFiltro::adattaMenuGruppo(QMenu &menu) const
{
    QTreeWidgetItem *nodo = selezionato();
    const QChar t = tipo(nodo);
    const bool c = t == QLatin1Char('c'), p = t == QLatin1Char('p'), g = t == QLatin1Char('g');
    const auto imposta = [&](int i, bool visibile, bool abilitato = true) {
        if (QAction *a = voceGruppo(menu, i)) {
            a->setVisible(visibile);
            a->setEnabled(abilitato);
        }
    };
    imposta(1, nodo && !c);
    imposta(2, nodo && !c);
    for (int i : {3, 6, 7, 8})
        imposta(i, nodo && !c && !p);
    imposta(5, p);
    // The entries that take a group number are not offered on a weights node.
    imposta(0, true, !p);
    imposta(4, true);
    imposta(9, true, !p && nodo);
    QAction *stato = voceGruppo(menu, 10);
    if (stato) {
        const int n = NumeroNodo(nodo);
        const bool padreAttivo = !nodo || !nodo->parent() || StatoNodo(nodo->parent());
        stato->setVisible(g && n >= 2 && padreAttivo);
        stato->setEnabled(g);
        stato->setText(StatoNodo(nodo) ? QStringLiteral("Disattiva") : QStringLiteral("Attiva"));
    }
}

void EditorFiltro::adattaMenuCondizione(QMenu &menu) const
{
    QTreeWidgetItem *nodo = selezionato();
    const bool c = tipo(nodo) == QLatin1Char('c');
    for (int i = 1; i <= 5; ++i)
        if (QAction *a = voce(menu, QStringLiteral("mnucondiz(%1)").arg(i)))
            a->setEnabled(c);
    if (QAction *a = voce(menu, QStringLiteral("mnucondiz(1)")))
        a->setText(StatoNodo(nodo) ? QStringLiteral("Disattiva") : QStringLiteral("Attiva"));
}

void EditorFiltro::popup(const QString &nome, const QPoint &globale)
{
    QMenu *menu = ServiziUi::gestori().menuPrincipale ? ServiziUi::gestori().menuPrincipale(nome) : nullptr;
    if (!menu)
        return;
    if (nome == QLatin1String("menuSistemiGruppo"))
        adattaMenuGruppo(*menu);
    else
        adattaMenuCondizione(*menu);
    menu->popup(globale);
}

void EditorFiltro::premuto(Qt::MouseButton pulsante, QTreeWidgetItem *nodo)
{
    if (pulsante == Qt::RightButton) {
        const QPoint p = QCursor::pos();
        popup(tipo(nodo) == QLatin1Char('c') ? QStringLiteral("menuSistemiCondiz") : QStringLiteral("menuSistemiGruppo"), p);
    }
    Toolbar1->findChild<QAction *>(QStringLiteral("legami"))->setEnabled(tipo(nodo) == QLatin1Char('g'));
}

void EditorFiltro::tick()
{
    QTreeWidgetItem *nodo = selezionato();
    const QChar t = tipo(nodo);
    for (QAction *a : Toolbar2->actions())
        if (!a->isSeparator())
            a->setEnabled(nodo && t != QLatin1Char('p'));
    if (invocamenugruppi >= 0) {
        const int i = invocamenugruppi;
        invocamenugruppi = -1;
        MenuGruppo(i);
    }
    Toolbar1->findChild<QAction *>(QStringLiteral("legami"))->setEnabled(t == QLatin1Char('g'));
    Toolbar1->findChild<QAction *>(QStringLiteral("testfiltro"))->setEnabled(m_filtro->numerogruppi() > 0);
}

#include "editor.h"

#include <archivewin/aprifinestrearchivio.h>
#include <common/frmgrafico.h>
#include <common/frmselnum.h>
#include <common/frmsistop.h>
#include <common/listaimmagini.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/formazione.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>
#include <systems/cl_sistema.h>
#include <usertables/cl_tabelle.h>
#include <usertables/elencotabelle.h>
#include <usertables/operazionitabelle.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct SetEditor
{
    const char *voce;
    int numeri;
    const char *immagine;
    int gioco; // the game of the number picker
};
constexpr std::array<SetEditor, 5> kSetEditor{{{"Giochi 90 numeri (ITA SUP 10L SVT)", 90, "tabelle", 0},
                                               {"Giochi 40 numeri (VCA)", 40, "tabelle40", 4},
                                               {"Giochi 50 numeri (EJP)", 50, "tabelle50", 5},
                                               {"Giochi 20 numeri (WFL)", 20, "tabelle20", 6},
                                               {"Giochi 55 numeri (MID)", 55, "tabelle55", 7}}};

struct ComandoEditor
{
    const char *testo;
    const char *suggerimento;
};
constexpr std::array<ComandoEditor, editor::kComandi> kComandiEditor{{
    {"Importa da TXT", "Importa una tabella da file di testo"},
    {"Nuova Tabella", "Inserisce una nuova tabella"},
    {"Elimina Tabella", "Elimina la tabella selezionata"},
    {"Sposta Tabella", "Sposta la tabella in una nuova posizione"},
    {"Copia formazioni", "Copia le formazioni come testo"},
    {"Grafico frequenze", "Grafico frequenze numeri nella tabella"},
    {"Esporta Sistema", "Esporta le formazioni in un sistema"},
    {"Rinomina Tabella", "Rinomina la tabella"},
    {"Fusione Tabelle", "Fonde due tabelle per ottenerne una nuova"},
}};

struct PulsanteEditor
{
    const char *chiave;
    const char *testo;
    const char *suggerimento;
};
constexpr std::array<PulsanteEditor, 8> kPulsantiEditor{{
    {"cancella", "Cancella", "Cancella la formazione selezionata"},
    {"nuovaf", "Nuova", "Inserisci una nuova formazione nella tabella"},
    {"edita", "Modifica", "Edita la formazione (conferma modifiche)"},
    {"nota", "Nota", "Aggiungi un commento alla formazione"},
    {"up", "Su", "Sposta la formazione in su"},
    {"dw", "Giù", "Sposta la formazione in giu"},
    {"rileggi", "Rileggi", "Rileggi il file di tabelle"},
    {"find", "Trova nota", "Trova la prossima nota su formazione"},
}};
// The first ones act on formations and stand under the formation list; the rest by the title.
constexpr std::size_t kPulsantiFormazione = 6;

void avvisoEditor(const QString &titolo, const QString &testo)
{
    Avvisi::mostra(titolo, testo, Avvisi::Icona::Informazione, OperazioniTabelle::paginaEditor());
}

QTreeWidget *nuovoElenco(QWidget *padre, const char *nome, const QStringList &colonne)
{
    auto *l = new QTreeWidget(padre);
    l->setObjectName(QLatin1String(nome));
    l->setHeaderLabels(colonne);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setAllColumnsShowFocus(true);
    return l;
}

// A row of the table list: position, name and formation count; the table number as its data.
QTreeWidgetItem *nuovaRigaTabella(const cl_tabelle &tabelle, int t)
{
    auto *riga = new QTreeWidgetItem(
        QStringList{QString::number(t), tabelle.getNome(t), QString::number(tabelle.getNumForm(t))});
    riga->setData(0, Qt::UserRole, t);
    return riga;
}

QPointer<editor> &editorDelMenu()
{
    static QPointer<editor> e;
    return e;
}

} // namespace

editor::editor(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("editor"));
    setProperty("Tag", QStringLiteral("editor"));
    setCaption(QStringLiteral("Editor di Tabelle"));
    paginahelp = OperazioniTabelle::paginaEditor();

    auto *principale = new QHBoxLayout(this);
    auto *colonna = new QWidget(this);
    creaComandi(colonna);
    principale->addWidget(colonna);

    auto *destra = new QVBoxLayout;
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Filtro nome:"), this));
    txtfiltro = new QLineEdit(this);
    txtfiltro->setObjectName(QStringLiteral("txtfiltro"));
    filtro->addWidget(txtfiltro, 1);
    destra->addLayout(filtro);
    auto *titolo = new QHBoxLayout;
    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    titolo->addWidget(lbltitolo, 1);
    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    titolo->addWidget(Toolbar2);
    destra->addLayout(titolo);
    ListView1 = nuovoElenco(this, "ListView1", {QStringLiteral("Pos"), QStringLiteral("Nome"), QStringLiteral("Num.Form.")});
    destra->addWidget(ListView1, 1);
    lblnometab = new QLabel(this);
    lblnometab->setObjectName(QStringLiteral("lblnometab"));
    destra->addWidget(lblnometab);
    ListView2 = nuovoElenco(this, "ListView2", {QStringLiteral("Pos"), QStringLiteral("Formazione"), QStringLiteral("Note")});
    destra->addWidget(ListView2, 1);
    destra->addWidget(new QLabel(QStringLiteral("Casella di modifica"), this));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(QFont(QStringLiteral("Courier New"), 10));
    destra->addWidget(Text1);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    destra->addWidget(Toolbar1);
    principale->addLayout(destra, 1);

    for (std::size_t i = 0; i < kPulsantiEditor.size(); ++i) {
        QToolBar *barra = i < kPulsantiFormazione ? Toolbar1 : Toolbar2;
        QAction *a = barra->addAction(QString::fromUtf8(kPulsantiEditor[i].testo));
        a->setObjectName(QLatin1String(kPulsantiEditor[i].chiave));
        a->setProperty("Key", QLatin1String(kPulsantiEditor[i].chiave));
        a->setToolTip(QString::fromLatin1(kPulsantiEditor[i].suggerimento));
    }
    Principale::ImpostaToolbar(*Toolbar1);
    Principale::ImpostaToolbar(*Toolbar2);
    ListView1->header()->resizeSection(0, 50);
    ListView1->header()->resizeSection(1, 300);
    ListView2->header()->resizeSection(0, 50);
    ListView2->header()->resizeSection(1, 380);

    connect(pulsante(QStringLiteral("cancella")), &QAction::triggered, this, &editor::Cancella);
    connect(pulsante(QStringLiteral("nuovaf")), &QAction::triggered, this, &editor::NuovaFormazione);
    connect(pulsante(QStringLiteral("edita")), &QAction::triggered, this, &editor::Edita);
    connect(pulsante(QStringLiteral("nota")), &QAction::triggered, this, &editor::Nota);
    connect(pulsante(QStringLiteral("up")), &QAction::triggered, this, [this] { Sposta(-1); });
    connect(pulsante(QStringLiteral("dw")), &QAction::triggered, this, [this] { Sposta(1); });
    connect(pulsante(QStringLiteral("rileggi")), &QAction::triggered, this, [this] { RicaricaElenco(true); });
    connect(pulsante(QStringLiteral("find")), &QAction::triggered, this, &editor::TrovaNota);
    connect(txtfiltro, &QLineEdit::textChanged, this, [this] { RiempiElencoTabelle(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        if (pulsante(QStringLiteral("edita"))->isEnabled())
            Edita();
    });
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *riga) {
        if (!m_occupato && riga && tabellaDellaRiga(riga) > 0)
            MostraFormazioni(tabellaDellaRiga(riga));
    });
    connect(ListView2, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *riga) {
        if (!m_occupato && riga && m_mostrata > 0)
            Text1->setText(m_tabelle->getFormazione(m_mostrata, ListView2->indexOfTopLevelItem(riga) + 1, 0));
    });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &editor::aggiornaComandi);
    connect(ListView2, &QTreeWidget::itemSelectionChanged, this, &editor::aggiornaComandi);
    ListView1->installEventFilter(this);
    ListView2->installEventFilter(this);

    Principale::PreparaForm(*this, true);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &editor::cambiaSet);
    cambiaSet(0);
    resize(900, 620);
}

void editor::creaComandi(QWidget *colonna)
{
    auto *l = new QVBoxLayout(colonna);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Set di tabelle"), colonna));
    Combo1 = new QComboBox(colonna);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (const SetEditor &s : kSetEditor)
        Combo1->addItem(QString::fromLatin1(s.voce));
    l->addWidget(Combo1);
    Image1 = new QLabel(colonna);
    Image1->setObjectName(QStringLiteral("Image1"));
    l->addWidget(Image1);
    for (std::size_t i = 0; i < CmdEdit.size(); ++i) {
        CmdEdit[i] = new vqButtons_H(QString::fromLatin1(kComandiEditor[i].testo), colonna);
        CmdEdit[i]->setObjectName(QStringLiteral("CmdEdit_%1").arg(i));
        CmdEdit[i]->setToolTip(QString::fromLatin1(kComandiEditor[i].suggerimento));
        l->addWidget(CmdEdit[i]);
    }
    l->addStretch();
    connect(CmdEdit[cmdImporta], &QPushButton::clicked, this, &editor::ImportaTesto);
    connect(CmdEdit[cmdNuova], &QPushButton::clicked, this, &editor::NuovaTabella);
    connect(CmdEdit[cmdElimina], &QPushButton::clicked, this, &editor::EliminaTabella);
    connect(CmdEdit[cmdSposta], &QPushButton::clicked, this, &editor::SpostaTabella);
    connect(CmdEdit[cmdCopia], &QPushButton::clicked, this, &editor::CopiaTabella);
    connect(CmdEdit[cmdGrafico], &QPushButton::clicked, this, [this] { GraficoFrequenze(); });
    connect(CmdEdit[cmdEsporta], &QPushButton::clicked, this, &editor::EsportaSistema);
    connect(CmdEdit[cmdRinomina], &QPushButton::clicked, this, &editor::RinominaTabella);
    connect(CmdEdit[cmdFondi], &QPushButton::clicked, this, &editor::FondiTabelle);
}

QAction *editor::pulsante(const QString &chiave) const
{
    for (QToolBar *b : {Toolbar1, Toolbar2})
        for (QAction *a : b->actions())
            if (a->objectName() == chiave)
                return a;
    return nullptr;
}

bool editor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (watched == ListView1 && tabellaSelezionata() > 0) {
            EliminaTabella();
            return true;
        }
        if (watched == ListView2 && formazioneSelezionata() > 0) {
            Cancella();
            return true;
        }
    }
    return FinestraFiglia::eventFilter(watched, event);
}

void editor::cambiaSet(int voce)
{
    const SetEditor &s = kSetEditor[std::size_t(std::clamp(voce, 0, 4))];
    m_numeri = s.numeri;
    m_giocoScelta = s.gioco;
    m_tabelle = Principale::TabelleDaNumeri(m_numeri);
    const QIcon icona = ImmaginiProgramma::lista().immagine(QLatin1String(s.immagine));
    Image1->setPixmap(icona.isNull() ? QPixmap() : icona.pixmap(32, 32));
    RicaricaElenco(false);
}

int editor::tabellaDellaRiga(const QTreeWidgetItem *riga) const
{
    return riga ? riga->data(0, Qt::UserRole).toInt() : 0;
}

int editor::tabellaSelezionata() const
{
    const auto righe = ListView1->selectedItems();
    return righe.isEmpty() ? 0 : tabellaDellaRiga(righe.first());
}

int editor::formazioneSelezionata() const
{
    const auto righe = ListView2->selectedItems();
    return righe.isEmpty() ? 0 : ListView2->indexOfTopLevelItem(righe.first()) + 1;
}

void editor::aggiornaComandi()
{
    const bool tabella = tabellaSelezionata() > 0;
    const int f = formazioneSelezionata();
    for (Comando c : {cmdElimina, cmdGrafico, cmdEsporta, cmdRinomina})
        CmdEdit[c]->setEnabled(tabella);
    pulsante(QStringLiteral("find"))->setEnabled(tabella);
    pulsante(QStringLiteral("nuovaf"))->setEnabled(tabella);
    pulsante(QStringLiteral("nota"))->setEnabled(f > 0);
    pulsante(QStringLiteral("cancella"))->setEnabled(f > 0);
    pulsante(QStringLiteral("up"))->setEnabled(f > 1);
    pulsante(QStringLiteral("dw"))->setEnabled(f > 0 && f < ListView2->topLevelItemCount());
    pulsante(QStringLiteral("edita"))->setEnabled(f > 0);
    Text1->setVisible(f > 0);
}

void editor::RicaricaElenco(bool rileggi, int t)
{
    lblnometab->clear();
    if (!m_tabelle)
        return;
    if (rileggi || m_tabelle->numTabelle == 0)
        m_tabelle->LetturaTabelle();
    RiempiElencoTabelle();
    if (QTreeWidgetItem *prima = ListView1->topLevelItem(0)) {
        rendiCorrente(prima);
        if (t < 1)
            t = tabellaDellaRiga(prima);
    }
    if (t > 0)
        mostraTabella(t);
    lbltitolo->setText(ElencoTabelle::tabelleDisponibili(*m_tabelle));
    aggiornaComandi();
}

void editor::RiempiElencoTabelle()
{
    if (!m_tabelle)
        return;
    Progress &p = Notifiche::progresso();
    ProgressRun run(p, QStringLiteral("Aggiornamento tabelle..."));
    m_occupato = true;
    Text1->clear();
    ListView1->setVisible(false);
    ListView1->clear();
    for (int t : ElencoTabelle::tabelleFiltrate(*m_tabelle, txtfiltro->text())) {
        ListView1->addTopLevelItem(nuovaRigaTabella(*m_tabelle, t));
    }
    ListView1->setVisible(true);
    ListView2->clear();
    m_mostrata = 0;
    m_occupato = false;
    aggiornaComandi();
}

void editor::MostraFormazioni(int t)
{
    m_occupato = true;
    m_mostrata = t;
    ListView2->setVisible(false);
    ListView2->clear();
    Text1->clear();
    const int n = m_tabelle ? m_tabelle->getNumForm(t) : 0;
    Progress &p = Notifiche::progresso();
    const bool lunga = n > 500;
    if (lunga)
        p.msgShow(QStringLiteral("Elenco formazioni..."));
    QList<QTreeWidgetItem *> righe;
    for (int i = 1; i <= n; ++i) {
        if (lunga && i % 10 == 0)
            (void)p.doPercent(1, n, i);
        righe << new QTreeWidgetItem(QStringList{QString::number(i),
                                                 ElencoTabelle::testoBreve(m_tabelle->getFormazione(t, i, 0)),
                                                 m_tabelle->getCommento(t, i)});
    }
    ListView2->addTopLevelItems(righe);
    ListView2->setVisible(true);
    if (m_tabelle)
        lblnometab->setText(ElencoTabelle::didascalia(*m_tabelle, t));
    if (lunga)
        p.msgHide();
    m_occupato = false;
    aggiornaComandi();
}

bool editor::SelezionaTabella(const QString &numero)
{
    for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
        QTreeWidgetItem *riga = ListView1->topLevelItem(r);
        if (QString::number(tabellaDellaRiga(riga)) == numero) {
            rendiCorrente(riga);
            aggiornaComandi();
            return true;
        }
    }
    return false;
}

void editor::mostraTabella(int t)
{
    if (!SelezionaTabella(QString::number(t)) && !txtfiltro->text().isEmpty()) {
        txtfiltro->clear(); // the list is filled again, whole
        SelezionaTabella(QString::number(t));
    }
    MostraFormazioni(t);
}

void editor::rendiCorrente(QTreeWidgetItem *riga)
{
    m_occupato = true;
    ListView1->setCurrentItem(riga);
    ListView1->scrollToItem(riga);
    m_occupato = false;
}

void editor::selezionaRigaTabella(QTreeWidgetItem *riga)
{
    rendiCorrente(riga);
    MostraFormazioni(tabellaDellaRiga(riga));
}

void editor::selezionaFormazione(int f)
{
    QTreeWidgetItem *riga = ListView2->topLevelItem(f - 1);
    if (!riga)
        return;
    ListView2->setCurrentItem(riga);
    ListView2->scrollToItem(riga);
    ListView2->setFocus();
}

void editor::mostraNuovaTabella(int t)
{
    txtfiltro->blockSignals(true);
    txtfiltro->clear();
    txtfiltro->blockSignals(false);
    RicaricaElenco(false, t);
    ListView1->setFocus();
}

// ---- Table commands -------------------------------------------------------------------

void editor::ImportaTesto()
{
    if (!m_tabelle)
        return;
    QString file;
    const QString filtro = modLanguage::TestoLingua("filetesto", "filtrifiles", "File di testo (*.txt)|*.txt")
                           + QLatin1Char('|')
                           + modLanguage::TestoLingua("tuttiifiles", "filtrifiles", "Tutti i file (*.*)|*.*");
    if (!modCvDialog::DialogoApri(file, filtro, modLanguage::TestoLingua("selfile", "dialog", "Selezione file"),
                                  QStringLiteral("txt"), this)
        || file.isEmpty())
        return;
    const auto e = OperazioniTabelle::importaTesto(*m_tabelle, file, Notifiche::progresso());
    if (e.stato == OperazioniTabelle::EsitoImportazione::Stato::Letta)
        mostraNuovaTabella(e.tabella);
}

void editor::NuovaTabella()
{
    if (!m_tabelle || !m_tabelle->CreaTabellaNuova())
        return;
    m_tabelle->ScriviTabelle();
    const int t = m_tabelle->numTabelle;
    QTreeWidgetItem *riga = nuovaRigaTabella(*m_tabelle, t);
    ListView1->addTopLevelItem(riga);
    selezionaRigaTabella(riga);
    lbltitolo->setText(ElencoTabelle::tabelleDisponibili(*m_tabelle));
    ListView1->setFocus();
}

void editor::EliminaTabella()
{
    const int t = tabellaSelezionata();
    if (t < 1)
        return;
    const int p = ListView1->indexOfTopLevelItem(ListView1->selectedItems().first()) + 1;
    // The row above keeps its place and its table number, which is below the one deleted.
    const int sopra = t > 1 && p > 1 ? tabellaDellaRiga(ListView1->topLevelItem(p - 2)) : 0;
    if (!m_tabelle->TabElimina(t))
        return;
    RicaricaElenco(false, sopra);
    if (sopra > 0)
        ListView1->setFocus();
}

void editor::SpostaTabella()
{
    const int t = tabellaSelezionata();
    const auto &dialoghi = DialoghiTabelle::gestori();
    if (t < 1 || !dialoghi.inputTesto)
        return;
    QString digitato;
    const QString domanda = QStringLiteral("Indicare la nuova posizione da assegnare alla tabella <") + m_tabelle->getNome(t)
                            + QStringLiteral(">. Il numero deve essere compreso tra 1 e ")
                            + QString::number(m_tabelle->numTabelle) + QLatin1Char('.');
    if (!dialoghi.inputTesto(QString::number(t), QStringLiteral("Sposta tabella"), domanda, digitato, paginahelp))
        return;
    const int p = OperazioniTabelle::spostaTabella(*m_tabelle, t, digitato);
    if (p < 1)
        return;
    RicaricaElenco(false, p);
    ListView1->setFocus();
}

void editor::CopiaTabella()
{
    const int t = tabellaSelezionata();
    if (t < 1)
        return;
    QGuiApplication::clipboard()->setText(OperazioniTabelle::testoAppunti(*m_tabelle, t));
    avvisoEditor(Caption(), QStringLiteral("Tabella <") + m_tabelle->getNome(t) + QStringLiteral("> copiata negli appunti."));
}

frmGrafico *editor::GraficoFrequenze()
{
    const int t = tabellaSelezionata();
    if (t < 1 || m_tabelle->getNumForm(t) == 0)
        return nullptr;
    const auto f = OperazioniTabelle::frequenze(*m_tabelle, t);
    QVector<QVariant> valori;
    QStringList titoli{QString()};
    for (int i = 0; i < f.numeri.size(); ++i) {
        valori << f.conteggi[i];
        titoli << QString::number(f.numeri[i]);
    }
    auto *g = new frmGrafico;
    g->paginahelp = paginahelp;
    g->TracciaBarre(valori, titoli, m_tabelle->getNome(t));
    g->setCaption(m_tabelle->getNome(t) + QStringLiteral(" - Grafico Frequenze Numeri nella tabella"));
    frmGrafico::mostraMenu(g->menulinee, false);
    frmGrafico::mostraMenu(g->menudati, false);
    frmGrafico::mostraMenu(g->menutipo, true);
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->Show();
    return g;
}

void editor::EsportaSistema()
{
    const int t = tabellaSelezionata();
    if (t < 1)
        return;
    if (OperazioniTabelle::haGruppiMultipli(*m_tabelle, t)) {
        const auto &dialoghi = DialoghiTabelle::gestori();
        const QString domanda = QStringLiteral(
            "Uno o più elementi della tabella selezionata sono composti da più formazioni. Procedere ugualmente? "
            "Rispondendo Si, le formazioni multiple verranno esportate come formazioni separate del sistema.");
        if (!dialoghi.domanda || !dialoghi.domanda(modLanguage::TestoLingua("attenzione", "dialog", "Attenzione"), domanda))
            return;
    }
    cl_sistema sistema;
    {
        ProgressRun run(Notifiche::progresso(), QString());
        // A group the system cannot hold (more than 25 numbers) is left out without a word.
        OperazioniTabelle::esportaGruppi(
            *m_tabelle, t,
            [&sistema](const QString &gruppo) {
                QString testo = gruppo;
                QList<std::int16_t> numeri;
                if (Principale::AnalizzaFormazione(testo, 25, numeri, 90, false) != Principale::ErroreFormazione::Nessuno)
                    return false;
                return sistema.addFormazioneSil(gruppo, false);
            },
            Notifiche::progresso());
        sistema.ricalcola();
    }
    sistema.salvaSistema();
}

void editor::RinominaTabella()
{
    const int t = tabellaSelezionata();
    if (t < 1)
        return;
    if (m_tabelle->TabRinomina(t))
        ListView1->selectedItems().first()->setText(1, m_tabelle->getNome(t));
    MostraFormazioni(t);
}

void editor::FondiTabelle()
{
    if (!m_tabelle || m_tabelle->numTabelle < 1)
        return;
    frmSistOp d(this);
    d.setObjectName(QStringLiteral("frmSistOp"));
    d.paginahelp = paginahelp;
    d.setWindowTitle(QStringLiteral("Fusione tabelle"));
    for (int i = 1; i <= m_tabelle->numTabelle; ++i)
        d.Combo1->addItem(m_tabelle->getNome(i));
    d.Combo1->setCurrentIndex(0);
    d.Label1->setText(QStringLiteral("Selezionare la prima tabella sorgente:"));
    d.exec();
    if (!d.risposta)
        return;
    const int prima = d.Combo1->currentIndex() + 1;
    int seconda = 0;
    for (;;) {
        d.Combo1->setCurrentIndex(0);
        d.Label1->setText(QStringLiteral("Selezionare la seconda tabella sorgente:"));
        d.exec();
        if (!d.risposta)
            return;
        seconda = d.Combo1->currentIndex() + 1;
        if (seconda != prima)
            break;
        Avvisi::mostra(OperazioniTabelle::titoloErrore(), QStringLiteral("Selezionare come sorgenti due tabelle diverse."),
                       Avvisi::Icona::Informazione, paginahelp);
    }
    d.hide();
    const auto e = OperazioniTabelle::fondiTabelle(*m_tabelle, prima, seconda, Notifiche::progresso());
    if (!e.creata)
        return;
    mostraNuovaTabella(e.tabella);
    if (!e.rifiutate.isEmpty())
        avvisoEditor(QStringLiteral("Fusione tabelle"), OperazioniTabelle::testoRifiutate(e.rifiutate));
}

// ---- Formation commands -----------------------------------------------------------------

void editor::Cancella()
{
    const int t = tabellaSelezionata();
    const int f = formazioneSelezionata();
    if (t < 1 || f < 1 || !m_tabelle->TabEliminaForm(t, f))
        return;
    RiempiElencoTabelle();
    mostraTabella(t);
    if (f >= 2)
        selezionaFormazione(f - 1);
}

void editor::NuovaFormazione()
{
    const int t = tabellaSelezionata();
    if (t < 1)
        return;
    QString testo;
    if (!Principale::ScegliNumeri(testo, false, m_giocoScelta, this) || testo.trimmed().isEmpty())
        return;
    if (Vb::Val(testo) <= 0) {
        Avvisi::mostra(OperazioniTabelle::titoloErrore(), QStringLiteral("Formazione non valida."), Avvisi::Icona::Informazione,
                       paginahelp);
        return;
    }
    if (!m_tabelle->AddFormazione(t, testo))
        return;
    m_tabelle->ScriviTabelle();
    RiempiElencoTabelle();
    mostraTabella(t);
    selezionaFormazione(ListView2->topLevelItemCount());
}

void editor::Edita()
{
    const int t = tabellaSelezionata();
    const int f = formazioneSelezionata();
    if (t < 1 || f < 1 || !m_tabelle->TabEditaForm(t, f, Text1->text()))
        return;
    mostraTabella(t);
    selezionaFormazione(f);
}

void editor::Nota()
{
    const int t = tabellaSelezionata();
    const int f = formazioneSelezionata();
    if (t < 1 || f < 1 || !m_tabelle->CommentaTabella(t, f))
        return;
    MostraFormazioni(t);
    selezionaFormazione(f);
}

void editor::Sposta(int verso)
{
    const int t = tabellaSelezionata();
    const int f = formazioneSelezionata();
    const int altra = f + verso;
    if (t < 1 || f < 1 || altra < 1 || altra > m_tabelle->getNumForm(t))
        return;
    m_tabelle->TABscambiaFormaz(t, f, altra);
    MostraFormazioni(t);
    selezionaFormazione(altra);
}

void editor::TrovaNota()
{
    const int t = tabellaSelezionata();
    if (t < 1)
        return;
    const auto p = ElencoTabelle::prossimaNota(*m_tabelle, t, formazioneSelezionata());
    if (p.formazione < 1) {
        avvisoEditor(Caption(), QStringLiteral("Ricerca completata. Nessun commento trovato."));
        return;
    }
    mostraTabella(p.tabella);
    selezionaFormazione(p.formazione);
}

// ---- Opening ----------------------------------------------------------------------------

editor *NuovoEditorTabelle()
{
    InstallaFinestreArchivio();
    auto *e = new editor;
    e->setAttribute(Qt::WA_DeleteOnClose);
    e->Show();
    return e;
}

editor *ApriEditorTabelle()
{
    QPointer<editor> &e = editorDelMenu();
    if (!e) {
        e = NuovoEditorTabelle();
        return e;
    }
    e->Show();
    if (QMdiSubWindow *sub = e->subWindow(); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        e->activateWindow();
    return e;
}

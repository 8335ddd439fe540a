#include "frmquillex.h"

#include "aiutodigitazione.h"
#include "annullaeditor.h"
#include "dialogotrova.h"
#include "esecuzionescript.h"
#include "evidenziatorequillex.h"
#include "finestrapronostici.h"
#include "guidequillex.h"
#include "frmcfgquillex.h"
#include "iconequillex.h"
#include "modhighlight.h"
#include "pmwiz.h"
#include "uscitafinestre.h"

#include <archives/cl_archivio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/colorevb.h>
#include <platform/progress.h>
#include <platform/safefile.h>
#include <print/cl_stampa.h>
#include <script/editor/autocomposizionequillex.h>
#include <script/editor/clsundo.h>
#include <script/editor/colorazionequillex.h>
#include <script/editor/esecuzionequillex.h>
#include <script/editor/filequillex.h>
#include <script/editor/htmlquillex.h>
#include <script/editor/impostazioniquillex.h>
#include <script/editor/modfind.h>
#include <script/editor/recentiquillex.h>
#include <script/library/cl_quillex.h>
#include <shell/frmlettore.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString sezione = QStringLiteral("Quillex");
const QString paginaGuida = QStringLiteral("guida-in-linea-quillex/quillex/quillex-introduzione-26");

int impostazione(const char *chiave, const char *predefinito)
{
    return qRound(ImpostazioniQuillex::numero(
        Principale::LeggiIni(sezione, QLatin1String(chiave), QLatin1String(predefinito))));
}

QString cartellaScript()
{
    return Principale::LeggiIni(sezione, QStringLiteral("Cartella"), Principale::CartellaDati());
}

} // namespace

frmQuillex::frmQuillex(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmQuillex"));
    paginahelp = paginaGuida;
    m_recenti = std::make_unique<RecentiQuillex>();
    const QFont mono(QStringLiteral("Courier New"));
    text1 = new QPlainTextEdit(this);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    text2 = new QTextEdit(this);
    text2->setObjectName(QStringLiteral("text2"));
    text3 = new QTextEdit(this);
    text3->setObjectName(QStringLiteral("text3"));
    text3->setReadOnly(true);
    text1->setFont(mono);
    text2->setFont(mono);
    text3->setFont(mono);
    m_evidenziatore = new EvidenziatoreQuillex(text1->document());
    LeggiColori();

    m_pannelli = new QStackedWidget(this);
    m_pannelli->addWidget(text1);
    m_pannelli->addWidget(text2);
    m_pannelli->addWidget(text3);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setShape(QTabBar::RoundedEast);
    for (const char *t : {"Editor", "Output", "Debug"})
        TabStrip1->addTab(QLatin1String(t));
    connect(TabStrip1, &QTabBar::currentChanged, m_pannelli, &QStackedWidget::setCurrentIndex);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(20, 20));
    costruisciToolbar();
    m_stato = new QLabel(this);
    m_stato->setObjectName(QStringLiteral("pannelloStato"));
    m_maiuscole = new QLabel(this);
    m_maiuscole->setObjectName(QStringLiteral("pannelloMaiuscole"));
    m_inserimento = new QLabel(this);
    m_inserimento->setObjectName(QStringLiteral("pannelloInserimento"));
    m_blocNum = new QLabel(this);
    m_blocNum->setObjectName(QStringLiteral("pannelloNumeri"));
    m_tempoLimite = new QLabel(this);
    m_tempoLimite->setObjectName(QStringLiteral("pannelloTimeout"));
    m_tempoLimite->setText(ImpostazioniQuillex::tempoLimite(impostazione("Timeout", "0")).testo);

    auto *centro = new QHBoxLayout;
    centro->addWidget(m_pannelli, 1);
    centro->addWidget(TabStrip1);
    auto *stato = new QHBoxLayout;
    stato->addWidget(m_stato, 1);
    stato->addWidget(m_maiuscole);
    stato->addWidget(m_inserimento);
    stato->addWidget(m_blocNum);
    stato->addWidget(m_tempoLimite);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Toolbar1);
    l->addLayout(centro, 1);
    l->addLayout(stato);

    m_uscita = std::make_unique<UscitaFinestre>(text2, text3, this);
    motoreScript = std::make_unique<cl_Quillex>();
    motoreScript->ImpostaChiamante(m_uscita.get());
    m_esecuzione = new EsecuzioneScript(motoreScript.get(), this);
    connect(m_esecuzione, &EsecuzioneScript::terminata, this, &frmQuillex::esecuzioneTerminata);
    connect(text1->document(), &QTextDocument::contentsChange, this, &frmQuillex::ricasaParolaDigitata);
    connect(text1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_ricasando)
            m_modificato = true;
    });
    connect(text1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const QTextCursor c = text1->textCursor();
        m_stato->setText(QStringLiteral("Riga %1, colonna %2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
    });
    // The Insert key switches the source pane between inserting and overwriting.
    text1->installEventFilter(this);
    aggiornaInserimento();
    setWidth(12165);
    setHeight(6840);
    NuovoScript();
    CaricaRecenti();
    collegaAiuti();
}

void frmQuillex::collegaAiuti()
{
    m_annulla = new AnnullaEditor(text1, 250);
    connect(&m_annulla->storia(), &clsUndo::StateChanged, this, &frmQuillex::aggiornaAnnulla);
    aggiornaAnnulla();
    // The pane's events can still arrive while the window is being torn down.
    auto interruttore = [this](const char *chiave) {
        QPointer<QToolButton> b = Toolbar1->findChild<QToolButton *>(QLatin1String(chiave));
        return [b] { return b && b->isChecked(); };
    };
    m_aiuto = new AiutoDigitazione(text1, {interruttore("completa"), interruttore("suggerimenti"),
                                           [e = QPointer(m_esecuzione)] { return e && e->inCorso(); }});
    // An edit takes the error line's marking away.
    connect(m_aiuto, &AiutoDigitazione::tastoRilasciato, text1,
            [this] { ModHighlight::RimuoviEvidenziazione(text1, QColor(), true); });
    connect(m_aiuto, &AiutoDigitazione::incollato, this, &frmQuillex::VerificaTutto);
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int t) {
        m_aiuto->attivita();
        m_aiuto->chiudiSuggerimento();
        m_aiuto->nascondiLista();
        Toolbar1->findChild<QToolButton *>(QStringLiteral("find"))->setEnabled(t < 2);
    });
}

frmQuillex *frmQuillex::apri(const QString &percorso)
{
    auto *f = new frmQuillex;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Show();
    if (impostazione("FinestraIngrandita", "0") > 0)
        f->setWindowState(2);
    if (!percorso.isEmpty())
        f->apriScript(percorso);
    return f;
}

frmQuillex::~frmQuillex()
{
    // The run uses the library object: it ends before the object goes, reporting nothing,
    // and the strip it held is let go.
    const bool inCorso = m_esecuzione->inCorso();
    disconnect(m_esecuzione, nullptr, this, nullptr);
    delete m_esecuzione;
    if (inCorso)
        Notifiche::progresso().msgHide();
}

QToolButton *frmQuillex::pulsante(const QString &chiave, const QString &suggerimento, bool interruttore)
{
    auto *b = new QToolButton(Toolbar1);
    b->setObjectName(chiave);
    b->setText(chiave);
    b->setIcon(IconeQuillex::pulsante(chiave));
    b->setIconSize(Toolbar1->iconSize());
    b->setToolTip(suggerimento);
    b->setCheckable(interruttore);
    b->setAutoRaise(true);
    Toolbar1->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, chiave] { comando(chiave); });
    return b;
}

void frmQuillex::menuPulsante(QToolButton *b, std::initializer_list<std::pair<const char *, const char *>> voci)
{
    auto *menu = new QMenu(b);
    for (const auto &[chiave, testo] : voci) {
        QAction *a = menu->addAction(QString::fromUtf8(testo));
        a->setObjectName(QString::fromLatin1(chiave));
        connect(a, &QAction::triggered, this, [this, k = a->objectName()] { comando(k); });
    }
    b->setMenu(menu);
    b->setPopupMode(QToolButton::MenuButtonPopup);
}

void frmQuillex::costruisciToolbar()
{
    pulsante(QStringLiteral("new"), QStringLiteral("Nuovo Script"), false);
    // The recent scripts fill the drop-down of "open" later.
    menuPulsante(pulsante(QStringLiteral("open"), QStringLiteral("Apri un nuovo Script"), false), {});
    menuPulsante(pulsante(QStringLiteral("save"), QStringLiteral("Salva lo script o il testo di output"), false),
                 {{"salvaconnome", "Salva con nome..."}, {"html", "Salva come Html..."}});
    Toolbar1->addSeparator();
    pulsante(QStringLiteral("cut"), QStringLiteral("Taglia"), false);
    pulsante(QStringLiteral("copy"), QStringLiteral("Copia"), false);
    pulsante(QStringLiteral("paste"), QStringLiteral("Incolla"), false);
    pulsante(QStringLiteral("undo"), QStringLiteral("Annulla Digitazione"), false);
    pulsante(QStringLiteral("redo"), QStringLiteral("Ripristina digitazione"), false);
    pulsante(QStringLiteral("seltutto"), QStringLiteral("Seleziona Tutto"), false);
    menuPulsante(pulsante(QStringLiteral("find"), QStringLiteral("Trova"), false), {{"sostituisci", "Sostituisci..."}});
    Toolbar1->addSeparator();
    pulsante(QStringLiteral("avvia"), QStringLiteral("Avvia l'esecuzione (F5)"), false);
    pulsante(QStringLiteral("completa"), QStringLiteral("Completamento automatico"), true)
        ->setChecked(impostazione("AutoComplete", "0") > 0);
    pulsante(QStringLiteral("suggerimenti"), QStringLiteral("Aiuto sintassi"), true)
        ->setChecked(impostazione("Suggerimenti", "0") > 0);
    pulsante(QStringLiteral("aiutosel"), QStringLiteral("Guida parola selezionata"), false);
    pulsante(QStringLiteral("parla"), QStringLiteral("Avvisa fine esecuzione"), true);
    pulsante(QStringLiteral("helpvbs"), QStringLiteral("Guida in linea VBScript"), false);
    pulsante(QStringLiteral("wiz"), QStringLiteral("Autocomposizione Script"), false);
    pulsante(QStringLiteral("param"), QStringLiteral("Opzioni Quillex"), false);
    pulsante(QStringLiteral("ricolora"), QStringLiteral("Ripristina formattazione e colore testo"), false);
    QToolButton *locked = pulsante(QStringLiteral("locked"), QStringLiteral("Impedisci modifica output"), true);
    locked->setChecked(impostazione("OutPutLocked", "1") > 0);
    text2->setReadOnly(locked->isChecked());
    QToolButton *cancella = pulsante(QStringLiteral("cancella"), QStringLiteral("Cancella output ad avvio script"), true);
    cancella->setChecked(impostazione("CancellaOutput", "1") > 0);
    pulsante(QStringLiteral("print"), QString(), false);
    pulsante(QStringLiteral("help"), QStringLiteral("Guida in linea Quillex"), false);
}

void frmQuillex::comando(const QString &chiave)
{
    const int t = TabStrip1->currentIndex();
    QTextEdit *testo = pannelloTesto();
    if (chiave == QLatin1String("new")) {
        NuovoScript();
    } else if (chiave == QLatin1String("open")) {
        apriScript(QString());
    } else if (chiave == QLatin1String("save")) {
        if (t == 0)
            SalvaScript(false);
        else
            salvaPannello(testo, t == 1 ? QStringLiteral("Output Quillex") : QStringLiteral("Informazioni di debug"));
    } else if (chiave == QLatin1String("salvaconnome")) {
        SalvaScript(true);
    } else if (chiave == QLatin1String("html")) {
        SalvaHtml();
    } else if (chiave == QLatin1String("cut")) {
        t == 0 ? text1->cut() : (t == 1 ? text2->cut() : void());
    } else if (chiave == QLatin1String("copy")) {
        t == 0 ? text1->copy() : testo->copy();
    } else if (chiave == QLatin1String("paste")) {
        if (t == 0) {
            text1->paste();
            VerificaTutto(0, 0);
        } else if (t == 1) {
            text2->paste();
        }
    } else if (chiave == QLatin1String("undo")) {
        m_annulla->storia().Undo(1);
    } else if (chiave == QLatin1String("redo")) {
        m_annulla->storia().Redo(1);
    } else if (chiave == QLatin1String("find")) {
        if (t < 2) {
            QWidget *casella = t == 0 ? static_cast<QWidget *>(text1) : text2;
            const QString scelto = t == 0 ? text1->textCursor().selectedText() : text2->textCursor().selectedText();
            DialogoTrova::ApriTrova(this, casella, modFind::FR_DOWN | modFind::FR_SHOWHELP, scelto, false,
                                    QString(), paginaGuida);
        }
    } else if (chiave == QLatin1String("sostituisci")) {
        DialogoTrova::ApriTrova(this, text1, modFind::FR_SHOWHELP, text1->textCursor().selectedText(), true,
                                QString(), paginaGuida);
    } else if (chiave == QLatin1String("seltutto")) {
        t == 0 ? text1->selectAll() : testo->selectAll();
    } else if (chiave == QLatin1String("avvia")) {
        EseguiScript();
    } else if (chiave == QLatin1String("wiz")) {
        Autocomposizione();
    } else if (chiave == QLatin1String("param")) {
        modCvDialog::ConfiguraQuillex(this);
        LeggiColori();
        VerificaTutto(0, 0);
    } else if (chiave == QLatin1String("ricolora")) {
        VerificaTutto(0, 0);
    } else if (chiave == QLatin1String("aiutosel")) {
        const QString pagina = GuideQuillex::paginaFunzione(text1->textCursor().selectedText());
        if (!pagina.isEmpty())
            Principale::ApriPaginaAiuto(pagina);
    } else if (chiave == QLatin1String("helpvbs")) {
        const QString guida = GuideQuillex::fileGuidaVbs(QCoreApplication::applicationDirPath());
        if (!guida.isEmpty())
            Principale::ApriDocumento(guida);
    } else if (chiave == QLatin1String("print")) {
        Stampa();
    } else if (chiave == QLatin1String("help")) {
        Principale::ApriPaginaAiuto(paginaGuida);
    } else if (chiave == QLatin1String("locked")) {
        text2->setReadOnly(Toolbar1->findChild<QToolButton *>(QStringLiteral("locked"))->isChecked());
    }
}

QTextEdit *frmQuillex::pannelloTesto() const
{
    return TabStrip1->currentIndex() == 2 ? text3 : text2;
}

void frmQuillex::Stampa()
{
    const int t = TabStrip1->currentIndex();
    const QTextDocument *d = t == 0 ? text1->document() : pannelloTesto()->document();
    cl_stampa lavoro;
    lavoro.stampaDatiRic = false;
    lavoro.setRichText(d->toHtml(), d->toPlainText());
    const char *nomi[] = {"Script", "Output Quillex", "Informazioni di debug"};
    lavoro.StampaSub(QLatin1String(nomi[t]), paginaGuida);
}

void frmQuillex::selezionaScheda(int indice)
{
    TabStrip1->setCurrentIndex(indice);
    m_pannelli->setCurrentIndex(indice);
}

void frmQuillex::aggiornaTitolo()
{
    setCaption(m_nomeFile.isEmpty()
                   ? QStringLiteral("Quillex - [") + modLanguage::TestoLingua("filenonsalv", "dialog", "Senza nome") + u']'
                   : QStringLiteral("Quillex - ") + m_nomeFile);
}

bool frmQuillex::confermaAbbandono()
{
    if (!m_modificato)
        return true;
    const auto r = QMessageBox::question(
        this, QStringLiteral("Quillex"),
        modLanguage::TestoLingua("filenonsalvato", "quillex", "Lo script è stato modificato. Salvare le modifiche?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (r == QMessageBox::Cancel)
        return false;
    if (r == QMessageBox::No)
        return true;
    // The save of the save button, bytes and all (an enciphered script refuses it). A new or
    // old script asks its name, and cancelling that dialog cancels the command: the changes
    // are not lost unasked.
    return SalvaScript(false);
}

bool frmQuillex::NuovoScript()
{
    if (m_esecuzione->inCorso() || !confermaAbbandono())
        return false;
    selezionaScheda(0);
    text1->setReadOnly(false);
    m_ricasando = true;
    text1->setPlainText(FileQuillex::versoEditor(FileQuillex::testoNuovo()));
    m_ricasando = false;
    text1->moveCursor(QTextCursor::End);
    text2->clear();
    m_nomeFile.clear();
    aggiornaTitolo();
    VerificaTutto(0, 0);
    m_modificato = false;
    nuovaStoria();
    return true;
}

bool frmQuillex::apriScript(const QString &nome)
{
    if (m_esecuzione->inCorso() || !confermaAbbandono())
        return false;
    QString percorso = nome;
    if (percorso.isEmpty()) {
        QString cartella = cartellaScript();
        const QString filtro = modLanguage::TestoLingua("quillex", "filtrifiles", "File di Quillex (*.qx)|*.qx")
            + QStringLiteral("|File Quillex Criptato (*.qxk)|*.qxk|File script precedenti (*.Cvs)|*.Cvs");
        if (!modCvDialog::DialogoApri(percorso, filtro, QStringLiteral("Apri Script"), QStringLiteral("qx"),
                                      this, nullptr, cartella))
            return false;
    } else if (!QFileInfo::exists(percorso)) {
        QMessageBox::warning(this, QStringLiteral("Quillex"),
                             QStringLiteral("Il file non esiste più o è stato spostato. Impossibile aprire lo script."));
        return false;
    }
    if (FileQuillex::avvisoVecchio(percorso))
        QMessageBox::information(this, modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"),
                                 modLanguage::TestoLingua("oldfile", "quillex",
                                             "Il file è nel formato degli script precedenti: sarà salvato come .qx."));
    QByteArray dati;
    QString errore;
    if (FileQuillex::tipo(percorso) != FileQuillex::Tipo::Criptato && !SafeFile::load(percorso, &dati, &errore)) {
        QMessageBox::warning(this, QStringLiteral("Quillex"), errore);
        return false;
    }
    m_ricasando = true;
    if (FileQuillex::tipo(percorso) == FileQuillex::Tipo::Criptato) {
        text1->setPlainText(FileQuillex::avvisoCriptato());
        text1->setReadOnly(true);
    } else {
        text1->setReadOnly(false);
        text1->setPlainText(FileQuillex::versoEditor(FileQuillex::leggiPiano(dati)));
    }
    m_ricasando = false;
    m_nomeFile = percorso;
    AggiungiRecente(percorso);
    text2->clear();
    aggiornaTitolo();
    if (!text1->isReadOnly())
        VerificaTutto(0, 0);
    selezionaScheda(0);
    m_modificato = false;
    nuovaStoria();
    return true;
}

bool frmQuillex::scriviFile(const QString &percorso, const QByteArray &dati)
{
    QString errore;
    if (SafeFile::save(percorso, dati, &errore))
        return true;
    QMessageBox::warning(this, QStringLiteral("Errore nel salvataggio del file"), errore);
    return false;
}

bool frmQuillex::SalvaScript(bool chiediNome)
{
    if (FileQuillex::tipo(m_nomeFile) == FileQuillex::Tipo::Criptato) {
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("errore", "dialog", "Errore"),
                                QStringLiteral("Impossibile salvare un file criptato."), paginaGuida, 64);
        return false;
    }
    QString nome = FileQuillex::nomeDaSalvare(m_nomeFile);
    if (nome != m_nomeFile)
        chiediNome = true;
    if (nome.isEmpty() || chiediNome) {
        QString cartella = cartellaScript();
        nome = FileQuillex::nomeProposto(nome);
        if (!modCvDialog::DialogoSalva(nome, QStringLiteral("File di Quillex (*.qx)|*.qx|File di Quillex Criptato(*.qxk)|*.qxk"),
                                       QStringLiteral("Salva Script"), QStringLiteral(".qx"), this, nullptr, true, cartella))
            return false;
    }
    const QString testo = FileQuillex::versoFile(text1->toPlainText());
    const bool criptato = FileQuillex::tipo(nome) == FileQuillex::Tipo::Criptato;
    const std::optional<QByteArray> dati = criptato ? FileQuillex::bytesCriptato(testo)
                                                    : std::optional(FileQuillex::bytesPiano(testo));
    if (!dati) {
        QMessageBox::warning(this, QStringLiteral("Errore nel salvataggio del file"),
                             QStringLiteral("Lo script contiene caratteri che non si possono criptare."));
        return false;
    }
    if (!scriviFile(nome, *dati))
        return false;
    if (criptato) {
        m_ricasando = true;
        text1->setPlainText(FileQuillex::avvisoCriptato());
        text1->setReadOnly(true);
        m_ricasando = false;
        nuovaStoria();
    }
    m_nomeFile = nome;
    AggiungiRecente(nome);
    aggiornaTitolo();
    m_modificato = false;
    return true;
}

void frmQuillex::salvaPannello(QTextEdit *pannello, const QString &titolo)
{
    QString nome = titolo;
    if (!modCvDialog::DialogoSalva(nome, QStringLiteral("File di testo (*.txt)|*.txt"), QStringLiteral("Salva"),
                                   QStringLiteral(".txt"), this))
        return;
    scriviFile(nome, Ansi::encode(FileQuillex::versoFile(pannello->toPlainText())));
}

namespace {

HtmlQuillex::Carattere formatoHtml(QChar c, const QTextCharFormat &f, Qt::Alignment a)
{
    HtmlQuillex::Carattere k;
    k.c = c;
    k.allineamento = (a & Qt::AlignRight) ? 1 : (a & Qt::AlignHCenter) ? 2 : 0;
    k.grassetto = f.fontWeight() >= QFont::Bold;
    k.sottolineato = f.fontUnderline();
    k.corsivo = f.fontItalic();
    k.barrato = f.fontStrikeOut();
    const QStringList famiglie = f.fontFamilies().toStringList();
    k.font = famiglie.value(0);
    const QColor col = f.foreground().color();
    k.colore = f.foreground().style() == Qt::NoBrush
        ? 0u : std::uint32_t(col.red()) | (std::uint32_t(col.green()) << 8) | (std::uint32_t(col.blue()) << 16);
    return k;
}

// The characters of a document with their formats, the highlighter's colours included.
std::vector<HtmlQuillex::Carattere> caratteriFormattati(const QTextDocument &d, const QFont &font)
{
    std::vector<HtmlQuillex::Carattere> v;
    QTextCharFormat base;
    base.setFontFamilies({font.family()});
    QTextCharFormat ultimo = base;
    Qt::Alignment allineamento = Qt::AlignLeft;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QString t = b.text();
        allineamento = b.blockFormat().alignment();
        const QList<QTextLayout::FormatRange> evidenziati = b.layout() ? b.layout()->formats()
                                                                       : QList<QTextLayout::FormatRange>();
        for (int i = 0; i < t.size(); ++i) {
            QTextCharFormat f = base;
            f.merge(QTextCursor(b).charFormat());
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (b.position() + i >= fr.position() && b.position() + i < fr.position() + fr.length())
                    f.merge(fr.charFormat());
            }
            for (const QTextLayout::FormatRange &r : evidenziati) {
                if (i >= r.start && i < r.start + r.length)
                    f.merge(r.format);
            }
            if (f.fontFamilies().toStringList().isEmpty())
                f.setFontFamilies({font.family()});
            v.push_back(formatoHtml(t.at(i), f, allineamento));
            ultimo = f;
        }
        if (b.next().isValid()) {
            v.push_back(formatoHtml(u'\r', ultimo, allineamento));
            v.push_back(formatoHtml(u'\n', ultimo, allineamento));
        }
    }
    // One place past the last character: the format at the caret.
    v.push_back(formatoHtml(QChar(), ultimo, allineamento));
    return v;
}

} // namespace

void frmQuillex::SalvaHtml()
{
    QString nome;
    if (!modCvDialog::DialogoSalva(nome, QStringLiteral("File Html (*.html)|*.html"), QStringLiteral("Salva come html"),
                                   QStringLiteral("html"), this))
        return;
    const int t = TabStrip1->currentIndex();
    const QTextDocument *d = t == 0 ? text1->document() : pannelloTesto()->document();
    const QFont font = t == 0 ? text1->font() : pannelloTesto()->font();
    ProgressRun avanzamento(Notifiche::progresso(), QString());
    scriviFile(nome, Ansi::encode(HtmlQuillex::converti(caratteriFormattati(*d, font)) + QStringLiteral("\r\n")));
}

void frmQuillex::VerificaTutto(int s, int e)
{
    QTextDocument *d = text1->document();
    const int fine = e <= 0 ? d->characterCount() : e;
    const bool eraModificato = m_modificato;
    m_ricasando = true;
    QTextCursor c(d);
    c.beginEditBlock();
    for (QTextBlock b = d->findBlock(s); b.isValid() && b.position() <= fine; b = b.next()) {
        const QString t = b.text();
        const QString r = ColorazioneQuillex::ricasaRiga(t, true);
        if (r == t)
            continue;
        for (int i = 0; i < t.size(); ++i) {
            if (t.at(i) == r.at(i))
                continue;
            int j = i;
            while (j < t.size() && t.at(j) != r.at(j))
                ++j;
            c.setPosition(b.position() + i);
            c.setPosition(b.position() + j, QTextCursor::KeepAnchor);
            c.insertText(r.mid(i, j - i));
            i = j;
        }
    }
    c.endEditBlock();
    m_ricasando = false;
    m_modificato = eraModificato;
    m_evidenziatore->rehighlight();
}

void frmQuillex::CaricaRecenti()
{
    QStringList valori;
    for (int i = 1; i <= RecentiQuillex::massimo; ++i)
        valori << Principale::LeggiIni(sezione, QStringLiteral("Recente") + QString::number(i), QString());
    m_recenti->carica(valori, [](const QString &p) { return QFileInfo(p).isFile(); });
    aggiornaMenuRecenti();
}

void frmQuillex::AggiungiRecente(const QString &percorso)
{
    if (m_recenti->aggiungi(percorso, QFileInfo(percorso).isFile()))
        SalvaRecenti();
    aggiornaMenuRecenti();
}

void frmQuillex::SalvaRecenti()
{
    for (const auto &v : m_recenti->daSalvare())
        Principale::ScriviIni(sezione, v.first, v.second);
}

void frmQuillex::aggiornaMenuRecenti()
{
    QMenu *m = Toolbar1->findChild<QToolButton *>(QStringLiteral("open"))->menu();
    m->clear();
    for (int i = 0; i < m_recenti->voci().size(); ++i) {
        const QString percorso = m_recenti->voci().at(i);
        QAction *a = m->addAction(percorso);
        a->setObjectName(QStringLiteral("recente") + QString::number(i + 1));
        connect(a, &QAction::triggered, this, [this, percorso] { apriScript(percorso); });
    }
}

void frmQuillex::Autocomposizione()
{
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    if (!lotto || lotto->NumeroEstrazioni < 1) {
        Avvisi::mostra(QStringLiteral("Autocomposizione Script"), QStringLiteral("L'archivio del Lotto è vuoto."),
                       Avvisi::Icona::Avvertenza);
        return;
    }
    pmwiz d(*lotto, this);
    if (d.exec() != QDialog::Accepted)
        return;
    // Cancelled at the unsaved-changes prompt: the script stays as it is.
    if (!NuovoScript())
        return;
    text1->setPlainText(FileQuillex::versoEditor(AutocomposizioneQuillex::scheletro(d.scelte())));
    VerificaTutto(0, 0);
    m_modificato = true;
}

void frmQuillex::LeggiColori()
{
    const double fontProg = ImpostazioniQuillex::numero(Principale::LeggiIni(sezione, QStringLiteral("FontProg"), QStringLiteral("10")));
    const double fontOut = ImpostazioniQuillex::numero(Principale::LeggiIni(sezione, QStringLiteral("FontOut"), QStringLiteral("10")));
    QFont f = text1->font();
    f.setPointSizeF(fontProg > 0 ? fontProg : 10);
    text1->setFont(f);
    f.setPointSizeF(fontOut > 0 ? fontOut : 10);
    text2->setFont(f);
    QPalette p = text1->palette();
    p.setColor(QPalette::Base, ColoreVb(static_cast<quint32>(impostazione("ColoreSfondo", "&H00FFFFFF&"))));
    text1->setPalette(p);
    m_evidenziatore->impostaColori(EvidenziatoreQuillex::coloriSalvati());
}

void frmQuillex::nuovaStoria()
{
    // The window's constructor loads the first script before the history exists.
    if (m_annulla)
        m_annulla->storia().Reset();
}

void frmQuillex::aggiornaAnnulla()
{
    const clsUndo &u = m_annulla->storia();
    auto *annulla = Toolbar1->findChild<QToolButton *>(QStringLiteral("undo"));
    auto *ripeti = Toolbar1->findChild<QToolButton *>(QStringLiteral("redo"));
    annulla->setEnabled(u.CanUndo());
    ripeti->setEnabled(u.CanRedo());
    annulla->setToolTip(QStringLiteral("Annulla digitazione (%1 passi)").arg(u.UndoCount()));
    ripeti->setToolTip(QStringLiteral("Ripristina digitazione (%1 passi)").arg(u.RedoCount()));
}

void frmQuillex::ricasaParolaDigitata(int posizione, int /*tolti*/, int aggiunti)
{
    // An undo or redo puts back exactly the text of its step.
    if (m_ricasando || aggiunti != 1 || (m_annulla && m_annulla->storia().Paused()))
        return;
    const QTextBlock b = text1->document()->findBlock(posizione);
    const QString t = b.text();
    const int h = posizione - b.position();
    // A separator typed (or a line broken) closes the word before it.
    if (h > t.size() || (h < t.size() && !ParoleQuillex::separatore(t.at(h))))
        return;
    const std::optional<ColorazioneQuillex::ParolaColorata> p = ColorazioneQuillex::parolaChiusa(t, h);
    if (!p || p->canonica.size() != p->lunghezza || QStringView(t).sliced(p->colonna, p->lunghezza) == p->canonica)
        return;
    m_ricasando = true;
    QTextCursor c(text1->document());
    c.setPosition(b.position() + p->colonna);
    c.setPosition(b.position() + h, QTextCursor::KeepAnchor);
    c.insertText(p->canonica);
    m_ricasando = false;
}

QString frmQuillex::sorgente(QString *errore) const
{
    if (FileQuillex::tipo(m_nomeFile) != FileQuillex::Tipo::Criptato)
        return FileQuillex::versoFile(text1->toPlainText());
    QByteArray dati;
    if (!SafeFile::load(m_nomeFile, &dati, errore))
        return QString();
    const std::optional<QString> t = FileQuillex::leggiCriptato(dati);
    if (!t)
        *errore = QStringLiteral("Il file criptato è danneggiato.");
    return t.value_or(QString());
}

void frmQuillex::EseguiScript()
{
    if (m_esecuzione->inCorso())
        return;
    if (EsecuzioneScript::occupato()) {
        QMessageBox::information(this, QStringLiteral("Quillex"),
                                 QStringLiteral("Un altro script è in esecuzione."));
        return;
    }
    ModHighlight::RimuoviEvidenziazione(text1, QColor(), true);
    const ImpostazioniQuillex::TempoLimite limite = ImpostazioniQuillex::tempoLimite(impostazione("Timeout", "0"));
    m_tempoLimite->setText(limite.testo);
    QString errore;
    const QString codice = sorgente(&errore);
    if (!errore.isEmpty()) {
        QMessageBox::warning(this, modLanguage::TestoLingua("errore", "dialog", "Errore"), errore);
        return;
    }
    m_avvio = QDateTime::currentDateTime();
    text3->setPlainText(FileQuillex::versoEditor(EsecuzioneQuillex::intestazioneDebug(m_nomeFile, m_avvio)));
    if (Toolbar1->findChild<QToolButton *>(QStringLiteral("cancella"))->isChecked())
        text2->clear();
    Notifiche::progresso().msgShow(QStringLiteral("Esecuzione in corso..."));
    // The run goes on while the windows take their events: Esc in the strip stops it, and
    // closing this window stops it and closes the window when it has ended.
    Notifiche::progresso().seguiArresto(this, [finestra = QPointer<frmQuillex>(this)](bool chiusura) {
        if (!finestra)
            return;
        if (chiusura)
            finestra->close();
        else
            finestra->m_esecuzione->ferma();
    });
    abilitaComandi(false);
    m_righeEseguite.clear();
    if (FileQuillex::tipo(m_nomeFile) != FileQuillex::Tipo::Criptato) {
        for (QTextBlock b = text1->document()->firstBlock(); b.isValid(); b = b.next())
            m_righeEseguite.emplace_back(b);
    }
    const QString cartella = m_nomeFile.isEmpty() ? cartellaScript() : QFileInfo(m_nomeFile).absolutePath();
    m_esecuzione->avvia(codice, cartella, limite.millisecondi);
}

void frmQuillex::esecuzioneTerminata(int numero, const QString &descrizione, int riga, const QString &fileIncluso,
                                     int rigaSegnata)
{
    if (std::exchange(m_chiudiDopo, false)) {
        // Stopped because the window is closing: nothing to report, unless the closing is
        // cancelled at the unsaved-changes prompt and the window stays, ready to run again.
        Notifiche::progresso().msgHide();
        if (close())
            return;
    }
    if (numero == 0) {
        selezionaScheda(1);
    } else if (FileQuillex::tipo(m_nomeFile) == FileQuillex::Tipo::Criptato) {
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("errore", "dialog", "Errore"),
                                QStringLiteral("Si è verificato un errore in fase di esecuzione."), paginaGuida, 64);
    } else {
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("errore", "dialog", "Errore"),
                                EsecuzioneQuillex::messaggioErrore(numero, descrizione, riga, fileIncluso),
                                paginaGuida, 64);
        // A line of an included file is not marked on this script.
        EvidenziaErrore(rigaSegnata);
    }
    m_righeEseguite.clear();
    FinestraPronostici::mostra(motoreScript->pronostici, this, m_nomeFile);
    abilitaComandi(true);
    QTextCursor c(text3->document());
    c.movePosition(QTextCursor::End);
    c.insertText(FileQuillex::versoEditor(EsecuzioneQuillex::chiusuraDebug(m_avvio, QDateTime::currentDateTime())));
    Notifiche::progresso().msgHide();
    if (Toolbar1->findChild<QToolButton *>(QStringLiteral("parla"))->isChecked()) {
        frmreader lettore(this);
        lettore.setSoloLettore();
        lettore.parla(QStringLiteral("Esecuzione script terminata"));
    }
}

void frmQuillex::abilitaComandi(bool abilita)
{
    for (const char *chiave : {"avvia", "new", "open", "wiz"})
        Toolbar1->findChild<QToolButton *>(QLatin1String(chiave))->setEnabled(abilita);
}

void frmQuillex::EvidenziaErrore(int riga)
{
    selezionaScheda(0);
    // Line 0: the error lies outside the script's text (no Main, a host failure). The line
    // counts in the text that ran, which the user may have edited since.
    if (riga < 1 || std::size_t(riga) > m_righeEseguite.size())
        return;
    const QTextBlock b = m_righeEseguite[std::size_t(riga - 1)].block();
    if (!b.isValid())
        return;
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    text1->setTextCursor(c);
    ModHighlight::EvidenziaSelezione(text1, QColor(255, 255, 0));
    text1->setFocus();
    m_stato->setText(QStringLiteral("Errore: ") + b.text());
}

void frmQuillex::aggiornaInserimento()
{
    m_inserimento->setText(text1->overwriteMode() ? QString() : QStringLiteral("INS"));
}

bool frmQuillex::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == text1 && evento->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tasto->key() == Qt::Key_Insert && tasto->modifiers() == Qt::NoModifier) {
            text1->setOverwriteMode(!text1->overwriteMode());
            aggiornaInserimento();
            return true;
        }
    }
    return FinestraFiglia::eventFilter(oggetto, evento);
}

namespace {

// The keys of the script window that the main window's menu also gives to a command of its own:
// F5 (run) anywhere in the window; in the source pane the editing keys, Ctrl+Y (redo) too.
bool tastoDellaFinestra(const QKeyEvent &tasto, bool nelSorgente)
{
    const int k = tasto.key();
    if (tasto.modifiers() == Qt::NoModifier)
        return k == Qt::Key_F5;
    return nelSorgente && tasto.modifiers() == Qt::ControlModifier
        && (k == Qt::Key_X || k == Qt::Key_V || k == Qt::Key_Z || k == Qt::Key_Y);
}

} // namespace

bool frmQuillex::event(QEvent *evento)
{
    if (evento->type() == QEvent::ShortcutOverride
        && tastoDellaFinestra(*static_cast<QKeyEvent *>(evento), focusWidget() == text1)) {
        // Accepted here, the key comes to the focused pane and to this window as a key press.
        evento->accept();
        return true;
    }
    return FinestraFiglia::event(evento);
}

void frmQuillex::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_esecuzione->inCorso()) {
        m_esecuzione->ferma();
        return;
    }
    if (event->key() == Qt::Key_F5) {
        EseguiScript();
        return;
    }
    FinestraFiglia::keyPressEvent(event);
}

void frmQuillex::closeEvent(QCloseEvent *event)
{
    if (m_esecuzione->inCorso()) {
        // The window closes when the stopped run has ended.
        m_chiudiDopo = true;
        m_esecuzione->ferma();
        event->ignore();
        return;
    }
    if (!confermaAbbandono()) {
        event->ignore();
        return;
    }
    FinestraFiglia::closeEvent(event);
}

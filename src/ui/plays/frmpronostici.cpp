#include "frmpronostici.h"

#include "frmnewprono.h"

#include <archives/cl_archivio.h>
#include <common/ctlnumsel.h>
#include <common/frminput.h>
#include <common/frmmultitab.h>
#include <common/listaimmagini.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <platform/safefile.h>
#include <platform/serviziui.h>
#include <script/frmquillex.h>
#include <stats/cycles/apripresenzeciclo.h>
#include <stats/cycles/ciclo.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QTemporaryFile>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitoloContenitore = QStringLiteral("Contenitore Pronostici");
const char *const kFiltroPronostici = "File pronostici (*.kvc *.Cvc)|*.kvc;*.Cvc";

struct Pulsante
{
    const char *chiave, *testo, *tooltip;
};
const Pulsante kPulsanti[] = {
    {"new", "Nuovo", "Nuovo Contenitore"},
    {"open", "Apri", "Apri Contenitore"},
    {"save", "Salva", "Salva contenitore"},
    {"cancella", "Cancella", "Cancella Pronostico"},
    {"copy", "Copia", "Copia pronostico come testo"},
    {"conv", "Convergenze", "Analisi convergenze"},
    {"quillex", "Script", "Genera script per la verifica"},
    {"ricerca", "Ricerca", "Ricerca Statistica"},
    {"ciclo", "Cerchio", "Traccia cerchio ciclometrico"},
    {"add", "Aggiungi", "Inserimento manuale"},
    {"edit", "Modifica", "Edita il pronostico"},
    {"nota", "Nota", "Commento alla formazione"},
    {"elabora", "Aggiorna", "Aggiorna dati statistici"},
    {"print", "Tabella", ""},
};

// A cell that sorts as a number: a number in the regional format (the ICs "6,82"), with no
// "." (a formation, a date).
bool numerica(const QString &t)
{
    return Vb::IsNumeric(t) && !t.contains(QLatin1Char('.'));
}

QString domanda() { return modLanguage::TestoLingua("attenzione", "dialog"); }

} // namespace

QString frmPronostici::tipoTrascinamento() { return QStringLiteral("application/x-cerulvane-pronostico"); }

frmPronostici::frmPronostici(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmPronostici"));
    setProperty("Tag", QStringLiteral("contenitore"));
    paginahelp = Pronostici::PaginaAiuto();
    setWindowIcon(ImmaginiProgramma::lista().immagine(QStringLiteral("contenitore")));
    setAcceptDrops(true);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const Pulsante &p : kPulsanti) {
        const QString chiave = QLatin1String(p.chiave);
        QAction *a = Toolbar1->addAction(ImmaginiProgramma::lista().immagine(chiave), QString::fromUtf8(p.testo));
        a->setObjectName(chiave);
        a->setToolTip(QString::fromUtf8(p.tooltip));
        connect(a, &QAction::triggered, this, [this, chiave] { comando(chiave); });
        m_azioni.insert(chiave, a);
    }
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), this);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    chkjolly->setToolTip(QStringLiteral("Attiva Jolly nei calcoli dove applicabile"));
    Toolbar1->addWidget(chkjolly);
    connect(chkjolly, &QCheckBox::toggled, this, [this] { aggiornaRits(); });

    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setFont(QFont(QStringLiteral("Verdana"), 8));
    grid->viewport()->installEventFilter(this);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Toolbar1);
    l->addWidget(grid, 1);
    connect(grid, &FlexGrid::DblClick, this, [this] {
        if (grid->Row() >= 1)
            modifica();
    });
    connect(grid, &FlexGrid::Click, this, &frmPronostici::aggiornaPulsanti);
    connect(grid, &FlexGrid::EnterCell, this, &frmPronostici::aggiornaPulsanti);

    didascalia();
    aggiornaRits();
    resize(Twips::toPixelsX(8500), 420);
}

void frmPronostici::didascalia()
{
    setCaption(kTitoloContenitore + QStringLiteral(" - <") + (m_file.isEmpty() ? QStringLiteral("non salvato") : m_file)
               + QStringLiteral(">"));
}

int frmPronostici::rigaCorrente() const
{
    const int r = grid->Row();
    return r >= 1 && r <= int(m_lista.size()) ? r : 0;
}

void frmPronostici::riempi()
{
    const int riga = grid->Row(), colonna = grid->Col();
    GridSnapshot g = Pronostici::Griglia(m_lista);
    g.setFixedRows(1);
    for (int r = 1; r < g.rows(); ++r) {
        g.setBackColor(r, Pronostici::Rit, Vb::RGB(255, 230, 230));
        g.setBackColor(r, Pronostici::Sto, Vb::RGB(230, 255, 230));
        g.setBackColor(r, Pronostici::Fre, Vb::RGB(230, 230, 255));
    }
    g.setTag(windowTitle());
    grid->setSnapshot(g);
    grid->setFixedCols(0);
    for (int c = 0; c < Pronostici::kColonne; ++c)
        grid->setColAlignment(c, c == Pronostici::ColNumeri || c == Pronostici::ICs ? 1 : 4);
    const int larghezza = Principale::AdattaColonneAlTesto(*grid);
    const int resto = Twips::fromPixelsX(grid->viewport()->width()) - larghezza - 120;
    grid->setColWidth(Pronostici::Nota, resto > 0 ? resto + grid->ColWidth(Pronostici::Nota) : 1000);
    if (riga >= 0 && riga < grid->Rows())
        grid->setRow(riga);
    grid->setCol(std::clamp(colonna, 0, Pronostici::kColonne - 1));
    aggiornaPulsanti();
}

void frmPronostici::aggiornaRits()
{
    Pronostici::aggiornaRits(m_lista, chkjolly->isChecked(), Notifiche::progresso());
    riempi();
}

void frmPronostici::aggiungiTesti(const QStringList &testi)
{
    for (const QString &t : testi)
        m_lista.push_back(Pronostici::DaTesto(t));
}

void frmPronostici::aggiornaPulsanti()
{
    const bool selezione = !m_lista.empty() && grid->RowSel() >= 1;
    m_azioni.value(QStringLiteral("save"))->setEnabled(!m_lista.empty() && modificato);
    for (const char *k : {"conv", "cancella", "copy", "nota", "edit", "ricerca", "ciclo"})
        m_azioni.value(QLatin1String(k))->setEnabled(selezione);
    // The script plays a Lotto forecast only.
    const int r = rigaCorrente();
    m_azioni.value(QStringLiteral("quillex"))->setEnabled(r >= 1 && Pronostici::Gioco(m_lista[std::size_t(r - 1)].ruote) == 0);
}

void frmPronostici::comando(const QString &chiave)
{
    if (chiave == QLatin1String("new"))
        nuovo();
    else if (chiave == QLatin1String("open"))
        apri();
    else if (chiave == QLatin1String("save"))
        salva();
    else if (chiave == QLatin1String("cancella"))
        cancella();
    else if (chiave == QLatin1String("copy"))
        copia();
    else if (chiave == QLatin1String("conv"))
        convergenze();
    else if (chiave == QLatin1String("quillex"))
        script();
    else if (chiave == QLatin1String("ricerca"))
        ricerca();
    else if (chiave == QLatin1String("ciclo"))
        ciclo();
    else if (chiave == QLatin1String("add"))
        aggiungi();
    else if (chiave == QLatin1String("edit"))
        modifica();
    else if (chiave == QLatin1String("nota"))
        nota();
    else if (chiave == QLatin1String("elabora"))
        aggiornaRits();
    else if (chiave == QLatin1String("print"))
        StrumentiTabelle::MenuTabellaSotto(*grid, Toolbar1->widgetForAction(m_azioni.value(chiave)));
    aggiornaPulsanti();
}

// Asks whether to save unsaved forecasts; false when they must stay (a cancelled or failed
// save, or "Annulla").
bool frmPronostici::chiediSalvataggio(bool conAnnulla, bool *annullato)
{
    if (annullato)
        *annullato = false;
    if (!modificato)
        return true;
    const QString testo = conAnnulla ? QStringLiteral("Il contenitore corrente non è stato salvato. Si desidera salvarlo?")
                                     : QStringLiteral("Questo contenitore pronostici non è stato salvato. Si desidera salvarlo?");
    const int r = conAnnulla ? modMsgBox::MsgBoxPulsanti(this, domanda(), testo, 32 + 3, QStringLiteral("Sì"),
                                                         QStringLiteral("No"), QStringLiteral("Annulla"))
                             : modMsgBox::MsgBoxPulsanti(this, domanda(), testo, 32 + 4, QStringLiteral("Sì"), QStringLiteral("No"));
    if (r == modMsgBox::Terzo) {
        if (annullato)
            *annullato = true;
        return false;
    }
    return r != modMsgBox::Primo || salva();
}

bool frmPronostici::nuovo()
{
    if (!chiediSalvataggio(false, nullptr))
        return false;
    m_file.clear();
    m_lista.clear();
    modificato = false;
    didascalia();
    riempi();
    return true;
}

bool frmPronostici::apri(const QString &percorso)
{
    QString file = percorso;
    if (file.isEmpty()
        && !modCvDialog::DialogoApri(file, QString::fromUtf8(kFiltroPronostici), QStringLiteral("Apri contenitore"),
                                     QStringLiteral("kvc"), this))
        return false;
    if (!chiediSalvataggio(false, nullptr))
        return false;
    QByteArray dati;
    QString errore;
    std::optional<std::vector<Pronostici::Pronostico>> letti;
    if (SafeFile::loadAtMost(file, Pronostici::kMassimoByteFile, &dati, &errore))
        letti = Pronostici::LeggiFile(dati);
    if (!letti) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"),
                       QStringLiteral("Il file ") + file
                           + QStringLiteral(" non è un file di pronostici leggibile: il contenitore non è stato modificato.")
                           + (errore.isEmpty() ? QString() : QStringLiteral("\r\n") + errore),
                       Avvisi::Icona::Informazione, paginahelp);
        return false;
    }
    m_lista = std::move(*letti);
    m_file = file;
    modificato = false;
    didascalia();
    aggiornaRits();
    return true;
}

bool frmPronostici::salva()
{
    if (m_lista.empty())
        return false;
    QString file = m_file;
    if (!modCvDialog::DialogoSalva(file, QString::fromUtf8(kFiltroPronostici), QStringLiteral("Salva contenitore"), QStringLiteral("Cvc"),
                                   this, true))
        return false;
    QString errore;
    if (!SafeFile::save(file, Pronostici::ScriviFile(m_lista), &errore)) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), QStringLiteral("Impossibile salvare il contenitore:\r\n") + errore,
                       Avvisi::Icona::Errore, paginahelp);
        return false;
    }
    m_file = file;
    modificato = false;
    didascalia();
    grid->setTag(windowTitle());
    aggiornaPulsanti();
    return true;
}

void frmPronostici::cancella()
{
    const int r = rigaCorrente();
    if (r < 1)
        return;
    const Pronostici::Pronostico &p = m_lista[std::size_t(r - 1)];
    QString testo = modLanguage::TestoLingua("contenitore3", "contenitore");
    if (testo.isEmpty())
        testo = QStringLiteral("Eliminare il pronostico %1 su %2?");
    testo.replace(QStringLiteral("%1"), p.numeri).replace(QStringLiteral("%2"), p.ruote);
    if (modMsgBox::MsgBoxPulsanti(this, modLanguage::TestoLingua("richconferma", "dialog"), testo, 32 + 4,
                                  QStringLiteral("Sì"), QStringLiteral("No"))
        != modMsgBox::Primo)
        return;
    m_lista.erase(m_lista.begin() + (r - 1));
    modificato = true;
    riempi();
}

void frmPronostici::copia()
{
    const int r = rigaCorrente();
    if (r < 1)
        return;
    const Pronostici::Pronostico &p = m_lista[std::size_t(r - 1)];
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(p.numeri + QStringLiteral(" su ") + p.ruote + QStringLiteral(" sorte ") + p.sorte);
}

frmMultiTab *frmPronostici::convergenze()
{
    Progress &pr = Notifiche::progresso();
    ProgressRun run(pr, QString());
    auto *f = new frmMultiTab;
    f->Tag = QStringLiteral("convergenze");
    QString titolo = modLanguage::TestoLingua("contenitore2", "contenitore");
    f->setCaption(titolo.isEmpty() ? QStringLiteral("Analisi convergenze") : titolo);
    f->ts1->hide();
    const QString spiegazione = modLanguage::TestoLingua("contenitore1", "contenitore");
    f->Print(spiegazione.isEmpty() ? QStringLiteral("Numeri presenti in due o più pronostici sulla stessa ruota o gioco")
                                   : spiegazione);
    f->setWindowIcon(ImmaginiProgramma::lista().immagine(QStringLiteral("conv")));
    GridSnapshot g = Pronostici::GrigliaConvergenze(Pronostici::Convergenze(m_lista));
    g.setFixedRows(1);
    for (int r = 1; r < g.rows(); ++r) {
        g.setBackColor(r, 1, Vb::RGB(230, 230, 250));
        g.setBackColor(r, 0, Vb::RGB(220, 250, 250));
        g.setBackColor(r, 3, Vb::RGB(255, 230, 230));
        g.setBackColor(r, 4, Vb::RGB(230, 255, 230));
        g.setBackColor(r, 5, Vb::RGB(230, 230, 255));
    }
    g.setTag(f->Caption());
    f->grid(0)->setSnapshot(g);
    f->grid(0)->setFixedCols(0);
    for (int c = 0; c < 7; ++c)
        f->grid(0)->setColAlignment(c, 4);
    Principale::LarghezzeColonne(*f->grid(0), {1000, 1200, 5000, 400, 400, 400});
    Principale::AdattaColonneAlTesto(*f->grid(0));
    f->grid(0)->setVisible(true);
    QMdiArea *area = nullptr;
    for (QWidget *w = parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QMdiArea *>(w);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

bool frmPronostici::script()
{
    const int r = rigaCorrente();
    if (r < 1 || Pronostici::Gioco(m_lista[std::size_t(r - 1)].ruote) != 0)
        return false;
    QString errore;
    const std::optional<QStringList> righe = Pronostici::Script(m_lista[std::size_t(r - 1)], &errore);
    if (!righe) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), errore, Avvisi::Icona::Informazione, paginahelp);
        return false;
    }
    // Through a temporary file of its own, read back as plain text: an unsaved script.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("contenitore-XXXXXX.qx")));
    QString testo;
    if (!file.open() || file.write(Ansi::encode(righe->join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) < 0
        || !file.flush() || !file.seek(0)) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"),
                       QStringLiteral("Impossibile scrivere lo script di verifica:\r\n") + file.errorString(),
                       Avvisi::Icona::Errore, paginahelp);
        return false;
    }
    testo = Ansi::decode(file.readAll());
    frmQuillex *q = frmQuillex::apri();
    if (auto *t = q->findChild<QPlainTextEdit *>(QStringLiteral("text1")))
        t->setPlainText(testo);
    q->VerificaTutto(0, 0);
    return true;
}

void frmPronostici::ricerca()
{
    const int r = rigaCorrente();
    if (r < 1)
        return;
    const Pronostici::Pronostico &p = m_lista[std::size_t(r - 1)];
    const int gioco = Pronostici::Gioco(p.ruote);
    if (gioco == 0) {
        // The search starts from exactly the forecast's wheels.
        if (cl_archivio *lotto = Principale::ArchivioGioco(0)) {
            const std::vector<int> ruote = Pronostici::Ruote(p.ruote);
            for (int w = 1; w <= 11; ++w)
                lotto->setRuotaSel(w, std::find(ruote.begin(), ruote.end(), w) != ruote.end());
        }
    }
    if (ServiziUi::gestori().apriRicerca)
        ServiziUi::gestori().apriRicerca(gioco, p.numeri);
}

void frmPronostici::ciclo()
{
    const int r = rigaCorrente();
    if (r < 1)
        return;
    QMdiArea *area = nullptr;
    for (QWidget *w = parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QMdiArea *>(w);
    ::ciclo *c = ApriCerchio(area, std::max(0, Pronostici::Gioco(m_lista[std::size_t(r - 1)].ruote)));
    if (!c)
        return;
    c->Option1[0]->setChecked(true);
    c->Text1->setText(m_lista[std::size_t(r - 1)].numeri);
    c->doTracciaNumeri();
}

bool frmPronostici::duplicato(const QString &testo) const
{
    return std::any_of(m_lista.begin(), m_lista.end(), [&](const Pronostici::Pronostico &p) { return Pronostici::Testo(p) == testo; });
}

bool frmPronostici::aggiungi()
{
    frmnewprono d(this);
    d.setGioco(0);
    d.exec();
    if (!d.risposta)
        return false;
    Pronostici::Pronostico p{d.ctlNumSel1->getStrNums(), d.testoRuote(), d.Combo1->currentText(), {}, {}};
    if (duplicato(Pronostici::Testo(p))) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), QStringLiteral("Pronostico già esistente nel contenitore."),
                       Avvisi::Icona::Informazione, paginahelp);
        return false;
    }
    m_lista.push_back(p);
    modificato = true;
    aggiornaRits();
    grid->setRow(int(m_lista.size()));
    return true;
}

bool frmPronostici::modifica()
{
    const int r = rigaCorrente();
    if (r < 1)
        return false;
    Pronostici::Pronostico &p = m_lista[std::size_t(r - 1)];
    frmnewprono d(this);
    d.setWindowTitle(QStringLiteral("Edita Pronostico"));
    const int gioco = Pronostici::Gioco(p.ruote);
    d.tipog1->setGioco(gioco);
    d.setGioco(gioco);
    d.ctlNumSel1->setNumsbyStr(p.numeri);
    if (gioco != 0) {
        d.SelezRuote1->hide();
        d.chktutte->hide();
    } else if (p.ruote.split(QLatin1Char('.')).contains(QStringLiteral("Tu"))) {
        d.chktutte->setChecked(true);
    } else {
        for (int w : Pronostici::Ruote(p.ruote))
            d.SelezRuote1->setSelected(w - 1, true);
    }
    d.Combo1->setCurrentIndex(d.Combo1->findText(p.sorte, Qt::MatchExactly));
    d.exec();
    if (!d.risposta)
        return false;
    p.numeri = d.ctlNumSel1->getStrNums();
    p.ruote = d.testoRuote();
    p.sorte = d.Combo1->currentText();
    modificato = true;
    aggiornaRits();
    return true;
}

bool frmPronostici::nota()
{
    const int r = grid->RowSel();
    if (r < 1 || r > int(m_lista.size()))
        return false;
    Pronostici::Pronostico &p = m_lista[std::size_t(r - 1)];
    QString testo = p.nota;
    if (!Principale::InputTesto(p.nota, QStringLiteral("Nota"),
                                QStringLiteral("Commento alla formazione\r\n  ") + p.numeri + QStringLiteral("\r\nsu  ") + p.ruote,
                                testo, paginahelp, this))
        return false;
    p.nota = testo;
    modificato = true;
    riempi();
    return true;
}

void frmPronostici::ordina(int colonna)
{
    if (m_lista.empty() || colonna < 0 || colonna >= Pronostici::kColonne)
        return;
    m_ordineInverso = 1 - m_ordineInverso;
    const bool discendente = m_ordineInverso == 1;
    const GridSnapshot g = grid->snapshot();
    const bool numeri = numerica(g.text(1, colonna));
    std::vector<std::pair<QString, Pronostici::Pronostico>> righe;
    for (std::size_t i = 0; i < m_lista.size(); ++i)
        righe.emplace_back(g.text(int(i) + 1, colonna), m_lista[i]);
    std::stable_sort(righe.begin(), righe.end(), [&](const auto &a, const auto &b) {
        const bool minore = numeri ? Vb::toNumber(a.first) < Vb::toNumber(b.first)
                                   : QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        const bool maggiore = numeri ? Vb::toNumber(b.first) < Vb::toNumber(a.first)
                                     : QString::compare(b.first, a.first, Qt::CaseInsensitive) < 0;
        return discendente ? maggiore : minore;
    });
    for (std::size_t i = 0; i < righe.size(); ++i)
        m_lista[i] = righe[i].second;
    riempi();
    Principale::FrecciaOrdinamento(*grid, 0, colonna, !discendente);
}

bool frmPronostici::rilascia(const QString &testo)
{
    const Pronostici::Pronostico p = Pronostici::DaTesto(testo);
    if (duplicato(Pronostici::Testo(p))
        && modMsgBox::MsgBoxPulsanti(this, modLanguage::TestoLingua("errore", "dialog"),
                                     QStringLiteral("Pronostico già esistente nel contenitore. Inserirlo comunque?"), 48 + 4,
                                     QStringLiteral("Sì"), QStringLiteral("No"))
               != modMsgBox::Primo)
        return false;
    m_lista.push_back(p);
    aggiornaRits();
    modificato = true;
    aggiornaPulsanti();
    return true;
}

QString frmPronostici::testoTrascinato(int riga) const
{
    return riga >= 1 && riga <= int(m_lista.size()) ? Pronostici::Testo(m_lista[std::size_t(riga - 1)]) : QString();
}

void frmPronostici::trascina(int riga)
{
    auto *dati = new QMimeData;
    dati->setText(testoTrascinato(riga));
    dati->setData(tipoTrascinamento(), QByteArray::number(quintptr(this)));
    auto *drag = new QDrag(this);
    drag->setMimeData(dati);
    drag->exec(Qt::CopyAction);
}

bool frmPronostici::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != grid->viewport())
        return FinestraFiglia::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::LeftButton) {
            const QModelIndex i = grid->indexAt(m->position().toPoint());
            // A forecast of another game makes its game the main window's.
            if (i.isValid() && i.row() >= 1 && i.row() <= int(m_lista.size()))
                if (const int g = Pronostici::Gioco(m_lista[std::size_t(i.row() - 1)].ruote); g > 0)
                    FinestreStatistiche::mostraBarra(g);
            if (i.isValid() && i.row() == 0) {
                ordina(i.column());
                return true;
            }
            if (i.isValid() && i.column() == 0 && i.row() >= 1) {
                grid->setRow(i.row());
                grid->setCol(0);
                aggiornaPulsanti();
                trascina(i.row());
                return true;
            }
        }
        break;
    }
    default: break;
    }
    return FinestraFiglia::eventFilter(watched, event);
}

void frmPronostici::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void frmPronostici::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

bool frmPronostici::rilasciaDati(const QMimeData &dati)
{
    // A forecast of this very container is not added again.
    if (dati.data(tipoTrascinamento()) == QByteArray::number(quintptr(this)) || !dati.hasText())
        return false;
    return rilascia(dati.text());
}

void frmPronostici::dropEvent(QDropEvent *event)
{
    if (rilasciaDati(*event->mimeData()))
        event->acceptProposedAction();
}

void frmPronostici::closeEvent(QCloseEvent *event)
{
    bool annullato = false;
    chiediSalvataggio(true, &annullato);
    if (annullato) {
        event->ignore();
        return;
    }
    FinestraFiglia::closeEvent(event);
}

frmPronostici *ApriContenitore(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmPronostici>(area); }

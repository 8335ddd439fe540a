#include "frmagenda.h"

#include "agenuova.h"

#include <agenda/dettagliogiocata.h>
#include <agenda/fileagenda.h>
#include <agenda/graficoagenda.h>
#include <agenda/grigliaagenda.h>
#include <agenda/scriptgiocata.h>
#include <agenda/spogliogiocata.h>
#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <platform/chartcontrol.h>
#include <common/frmmultitab.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/testi.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <script/frmquillex.h>
#include <stats/cycles/apripresenzeciclo.h>
#include <stats/cycles/ciclo.h>

#include <QAction>
#include <QCloseEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char *const kTitolo = "Agenda Giocate";
constexpr int kAiutoContesto = 4;

QString parola(const char *chiave, const char *sezione) { return modLanguage::TestoLingua(chiave, sezione); }

QString filtroAgenda() { return QStringLiteral("File di agenda (*.age)|*.age"); }

// The stakes the grid's font is read with: "7", "7,5" or "8.25" (the leading number).
double numeroIniziale(const QString &t)
{
    QString n;
    for (QChar c : t.trimmed()) {
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.'))
            break;
        n += c == QLatin1Char(',') ? QLatin1Char('.') : c;
    }
    return n.toDouble();
}

const QList<double> kLarghezze{500, 900, 1600, 1800, 2000, 500, 400, 1000, 1300, 900, 900, 1100};

// The width of a column when the window opens: the one saved at the last closing, when it is a
// number above 0, else the window's own.
int larghezzaIniziale(int colonna)
{
    bool ok = false;
    const QString chiave = QStringLiteral("col%1").arg(colonna + 1);
    const int salvata =
        Principale::LeggiIni(QString::fromLatin1(kTitolo), chiave, QStringLiteral("0")).toInt(&ok);
    return ok && salvata > 0 ? salvata : int(kLarghezze[colonna]);
}

} // namespace

QString frmAgenda::paginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/funzioni/agenda-giocate-237"); }

frmAgenda::frmAgenda(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmAgenda"));
    setProperty("Tag", QStringLiteral("agenda"));
    paginahelp = paginaAiuto();
    creaControlli();
    creaBarra();
    Principale::PreparaForm(*this, true);
    aggiornaTitolo();
    leggiImpostazioni();
    const QString file = Principale::LeggiIni(QStringLiteral("Default"), QStringLiteral("FileAgenda"), QString());
    if (file.isEmpty())
        NuovoFileAg();
    else
        ApriFileAg(file);
    if (m_file.isEmpty() && !file.isEmpty())
        NuovoFileAg();
    resize(900, 420);
}

void frmAgenda::creaControlli()
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    auto *riga = new QHBoxLayout;
    const struct
    {
        const char *testo, *sezione, *suggerimento;
        int icona;
    } pulsanti[] = {{"nuovag", "agenda", "tt7", 2408},        {"apri", "operazioni", "tt1", 2402},
                    {"nuovo", "operazioni", "tt2", 2401},     {"salva", "operazioni", "tt3", 2403},
                    {"importaU1", "singlewords", "tt6", 0},   {"carattereU1", "singlewords", "tt4", 0},
                    {"grafico", "operazioni", "tt5", 0}};
    for (std::size_t i = 0; i < btnage.size(); ++i) {
        btnage[i] = new vqButtons_H(parola(pulsanti[i].testo, pulsanti[i].sezione), this);
        btnage[i]->setObjectName(QStringLiteral("btnage(%1)").arg(i));
        btnage[i]->setToolTip(parola(pulsanti[i].suggerimento, "agenda"));
        if (pulsanti[i].icona)
            btnage[i]->setPictureId(pulsanti[i].icona);
        riga->addWidget(btnage[i]);
    }
    riga->addStretch(1);
    v->addLayout(riga);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    v->addWidget(Toolbar1);
    Grid = new FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    v->addWidget(Grid, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < pannelli.size(); ++i) {
        pannelli[i] = new QLabel(StatusBar1);
        pannelli[i]->setObjectName(QStringLiteral("pannello%1").arg(i + 1));
        StatusBar1->addWidget(pannelli[i], i == 2 ? 1 : 0);
    }
    v->addWidget(StatusBar1);

    connect(btnage[0], &vqButtons_H::Click, this, [this] { EditaGiocata(0, true); });
    connect(btnage[1], &vqButtons_H::Click, this, [this] { ApriFileAg(); });
    connect(btnage[2], &vqButtons_H::Click, this, &frmAgenda::NuovoFileAg);
    connect(btnage[3], &vqButtons_H::Click, this, [this] { (void)SalvaFileAg(); });
    connect(btnage[4], &vqButtons_H::Click, this, [this] { ImportaFileAg(); });
    connect(btnage[5], &vqButtons_H::Click, this, &frmAgenda::ScegliCarattere);
    connect(btnage[6], &vqButtons_H::Click, this, &frmAgenda::GraficoGiocate);
    connect(Grid, &FlexGrid::DblClick, this, [this] {
        if (giocataCorrente() > 0)
            EliminaGiocata(giocataCorrente());
    });
    connect(Grid, &FlexGrid::EnterCell, this, [this] { aggiornaPulsanti(true); });
    connect(Grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        const int p = giocataCorrente();
        if (p == 0) {
            pannelli[1]->clear();
            return;
        }
        pannelli[0]->setText(QStringLiteral("Giocata %1 di %2").arg(p).arg(m_agenda.numeroGiocate()));
        pannelli[1]->setText(QStringLiteral("Doppio click del mouse per eliminare, tasto destro per modificare"));
        pannelli[2]->setText(QStringLiteral("Descrizione: ") + m_agenda.giocata(p).note.section(QLatin1Char('\n'), 0, 0).trimmed());
        if (button == 2)
            EditaGiocata(p, false);
    });
}

void frmAgenda::creaBarra()
{
    const struct
    {
        const char *chiave;
        QString testo, suggerimento;
    } tasti[] = {{"prop", parola("modifica", "operazioni"), QStringLiteral("Modifica la giocata")},
                 {"cancella", parola("cancella", "operazioni"), QStringLiteral("Cancella la giocata")},
                 {"copy", QStringLiteral("Copia"), QStringLiteral("Copia la giocata nel pannello di inserimento")},
                 {"ciclo", QStringLiteral("Cerchio"), QStringLiteral("Cerchio Ciclometrico")},
                 {"ricerca", QStringLiteral("Dettaglio"), QStringLiteral("Dettaglio giocata")},
                 {"analisi", QStringLiteral("Spoglio"), QStringLiteral("Spoglio giocata")},
                 {"quillex", QStringLiteral("Quillex"), QStringLiteral("Genera lo script della giocata")},
                 {"ordinadata", QStringLiteral("Ordina"), QStringLiteral("Ordina le giocate per data")}};
    for (const auto &t : tasti) {
        QAction *a = Toolbar1->addAction(t.testo);
        a->setObjectName(QLatin1String(t.chiave));
        a->setToolTip(t.suggerimento);
        a->setEnabled(false);
    }
    Principale::ImpostaToolbar(*Toolbar1);
    const auto suCorrente = [this](const char *chiave, auto azione) {
        connect(pulsante(QLatin1String(chiave)), &QAction::triggered, this, [this, azione] {
            if (const int p = giocataCorrente(); p > 0)
                azione(p);
        });
    };
    suCorrente("prop", [this](int p) { EditaGiocata(p, false); });
    suCorrente("cancella", [this](int p) { EliminaGiocata(p); });
    suCorrente("copy", [this](int p) { EditaGiocata(p, true); });
    suCorrente("ciclo", [this](int p) { ApriCerchio(p); });
    suCorrente("ricerca", [this](int p) { DettaglioGiocata(p); });
    suCorrente("analisi", [this](int p) { SpoglioGiocata(p); });
    suCorrente("quillex", [this](int p) { GeneraScriptGiocata(p); });
    connect(pulsante(QStringLiteral("ordinadata")), &QAction::triggered, this, &frmAgenda::OrdinaPerData);
}

QAction *frmAgenda::pulsante(const QString &chiave) const { return Toolbar1->findChild<QAction *>(chiave); }

void frmAgenda::leggiImpostazioni()
{
    const QString sezione = QString::fromLatin1(kTitolo);
    QFont f(Principale::LeggiIni(sezione, QStringLiteral("FontName"), QStringLiteral("Arial")));
    f.setPointSizeF(std::max(1.0, numeroIniziale(Principale::LeggiIni(sezione, QStringLiteral("FontSize"), QStringLiteral("7")))));
    f.setBold(numeroIniziale(Principale::LeggiIni(sezione, QStringLiteral("FontBold"), QStringLiteral("0"))) > 0);
    f.setItalic(numeroIniziale(Principale::LeggiIni(sezione, QStringLiteral("FontItalic"), QStringLiteral("0"))) > 0);
    Grid->setFont(f);
}

void frmAgenda::aggiornaTitolo()
{
    setCaption(QString::fromLatin1(kTitolo) + QStringLiteral(" - ")
               + (m_file.isEmpty() ? parola("filenuovo", "dialog") : m_file));
}

int frmAgenda::giocataCorrente() const
{
    const int r = Grid->Row();
    return r >= 1 && r <= m_agenda.numeroGiocate() ? r : 0;
}

void frmAgenda::aggiornaPulsanti(bool focus)
{
    const int p = giocataCorrente();
    const bool riga = focus && p > 0;
    for (const char *k : {"cancella", "copy", "prop", "ricerca", "quillex", "ciclo"})
        pulsante(QLatin1String(k))->setEnabled(riga);
    pulsante(QStringLiteral("analisi"))->setEnabled(riga && m_agenda.giocata(p).gioco == 0);
    pulsante(QStringLiteral("ordinadata"))->setEnabled(m_agenda.numeroGiocate() > 0);
    btnage[6]->setEnabled(m_agenda.numeroGiocate() > 0);
}

void frmAgenda::scriviConteggio()
{
    const int n = m_agenda.numeroGiocate();
    pannelli[0]->setText(QString::number(n) + QStringLiteral(" giocat") + (n == 1 ? QStringLiteral("a") : QStringLiteral("e")));
    pannelli[1]->clear();
}

void frmAgenda::AggiornaGriglia()
{
    const int riga = Grid->Row();
    GridSnapshot t = GrigliaAgenda::griglia(m_agenda, GrigliaAgenda::archiviProgramma(), Notifiche::progresso());
    QList<int> larghezze;
    for (int c = 0; c < GrigliaAgenda::kColonne; ++c)
        larghezze << Grid->ColWidth(c);
    t.setTag(m_agenda.numeroGiocate() > 0 ? windowTitle() : QString());
    Grid->setSnapshot(t);
    for (int c = 0; c < GrigliaAgenda::kColonne; ++c) {
        Grid->setColAlignment(c, 4);
        Grid->setColWidth(c, larghezze[c] > 0 ? larghezze[c] : larghezzaIniziale(c));
    }
    if (riga >= 1 && riga < Grid->Rows())
        Grid->setRow(riga);
    scriviConteggio();
    aggiornaPulsanti(Grid->hasFocus());
}

void frmAgenda::messaggio(const QString &titolo, const QString &testo) const
{
    Avvisi::mostra(titolo, testo, Avvisi::Icona::Informazione, paginaAiuto());
}

void frmAgenda::ApriFileAg(const QString &nomefile)
{
    QString file = nomefile;
    if (file.isEmpty() && !modCvDialog::DialogoApri(file, filtroAgenda(), parola("selfile", "dialog"), QStringLiteral("age"), this))
        return;
    Agenda letta;
    QString errore;
    const FileAgenda::Esito esito = FileAgenda::apri(file, false, letta, &errore);
    if (esito != FileAgenda::Esito::Ok) {
        const QString testo = esito == FileAgenda::Esito::Illeggibile
                                  ? QStringLiteral("Impossibile leggere il file di agenda ") + file
                                        + QStringLiteral(".\r\n") + errore
                                  : QStringLiteral("Il file selezionato non è compatibile con la presente versione di Cerulvane.");
        messaggio(parola("errore", "dialog"), testo);
        return;
    }
    m_agenda = std::move(letta);
    m_file = file;
    m_salvato = true;
    aggiornaTitolo();
    AggiornaGriglia();
}

bool frmAgenda::SalvaFileAg(const QString &nomefile)
{
    QString file = nomefile.isEmpty() ? m_file : nomefile;
    if (nomefile.isEmpty()
        && !modCvDialog::DialogoSalva(file, filtroAgenda(), QStringLiteral("Salva ") + QString::fromLatin1(kTitolo),
                                      QStringLiteral("age"), this))
        return false;
    QString errore;
    if (!FileAgenda::salva(file, m_agenda, &errore)) {
        messaggio(parola("errore", "dialog"),
                  QStringLiteral("Impossibile salvare l'agenda in ") + file + QStringLiteral(":\r\n") + errore);
        return false;
    }
    m_file = file;
    m_salvato = true;
    aggiornaTitolo();
    if (m_agenda.numeroGiocate() > 0)
        Grid->setTag(windowTitle());
    return true;
}

void frmAgenda::ImportaFileAg(const QString &nomefile)
{
    QString file = nomefile;
    if (file.isEmpty() && !modCvDialog::DialogoApri(file, filtroAgenda(), QStringLiteral("Importa giocate"), QStringLiteral("age"), this))
        return;
    Agenda letta;
    QString errore;
    const FileAgenda::Esito esito = FileAgenda::apri(file, true, letta, &errore);
    if (esito == FileAgenda::Esito::Illeggibile) {
        messaggio(parola("errore", "dialog"),
                  QStringLiteral("Impossibile importare le giocate.\r\n") + errore);
        return;
    }
    if (esito == FileAgenda::Esito::Incompatibile) {
        messaggio(parola("errore", "dialog"),
                  QStringLiteral("Il file selezionato non è compatibile con la presente versione di Cerulvane."));
        return;
    }
    if (esito != FileAgenda::Esito::Ok || letta.numeroGiocate() < 1) {
        messaggio(parola("errore", "dialog"), QStringLiteral("Impossibile importare le giocate. Errore nella lettura del file."));
        return;
    }
    for (int p = 1; p <= letta.numeroGiocate(); ++p)
        m_agenda.aggiungi(letta.giocata(p));
    m_salvato = false;
    AggiornaGriglia();
}

bool frmAgenda::confermaAbbandono()
{
    if (m_salvato)
        return true;
    const int r = modMsgBox::MsgBoxPulsanti(this, parola("attenzione", "dialog"),
                                            QStringLiteral("Il file di agenda corrente non e' stato salvato. Si desidera salvarlo?"),
                                            64 + 3, QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("Annulla"));
    if (r == modMsgBox::Primo)
        return SalvaFileAg();
    return r == modMsgBox::Secondo;
}

void frmAgenda::NuovoFileAg()
{
    if (!confermaAbbandono())
        return;
    m_agenda = Agenda{};
    m_file.clear();
    m_salvato = true;
    aggiornaTitolo();
    AggiornaGriglia();
    pannelli[0]->setText(parola("nessunagiocata", "dialog"));
}

void frmAgenda::EditaGiocata(int p, bool copia)
{
    if (EditoreAgenda::edita(this, m_agenda, p, copia)) {
        m_salvato = false;
        AggiornaGriglia();
    }
}

void frmAgenda::EliminaGiocata(int p, bool chiedi)
{
    if (p < 1 || p > m_agenda.numeroGiocate())
        return;
    if (chiedi
        && modMsgBox::MsgBoxPulsanti(this, parola("richconferma", "dialog"),
                                     QStringLiteral("Si desidera eliminare la giocata numero %1?\r\n\r\nSe invece si desidera "
                                                    "editare la giocata premere il tasto destro del mouse sulla riga "
                                                    "corrispondente.")
                                         .arg(p),
                                     32 + 4, QStringLiteral("Sì"), QStringLiteral("No"))
               != modMsgBox::Primo)
        return;
    m_agenda.elimina(p);
    m_salvato = false;
    AggiornaGriglia();
}

void frmAgenda::OrdinaPerData()
{
    m_agenda.ordinaPerData();
    m_salvato = false;
    AggiornaGriglia();
    Grid->setFocus();
}

void frmAgenda::DettaglioGiocata(int p)
{
    const GiocataAgenda &g = m_agenda.giocata(p);
    const cl_archivio *archivio = Principale::ArchivioGioco(int(g.gioco));
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    const std::optional<GridSnapshot> righe = archivio && lotto ? ::DettaglioGiocata::risultati(g, *archivio, *lotto) : std::nullopt;
    if (!righe) {
        messaggio(parola("errore", "dialog"), ::DettaglioGiocata::messaggioNonIniziata());
        return;
    }
    Principale::ChiudiFinestrePerTitolo(QStringLiteral("Dettaglio giocata"));
    QStringList riga;
    for (int c = 0; c < Grid->Cols(); ++c)
        riga << Grid->TextMatrix(p, c);
    auto *w = new frmMultiTab;
    w->paginahelp = paginaAiuto();
    const QStringList schede{QStringLiteral("Riepilogo giocata"), QStringLiteral("Spoglio risultati")};
    w->setTabs(2, schede);
    w->grid(0)->setSnapshot(::DettaglioGiocata::riepilogo(g, riga));
    w->grid(0)->setColWidth(0, 2000);
    w->grid(0)->setColWidth(1, 4000);
    w->grid(1)->setSnapshot(*righe);
    const QList<int> larghezze = g.gioco == 0 ? QList<int>{1000, 1200, 700, 1800, 1000, 1000, 1000, 1000}
                                              : QList<int>{1000, 1200, 4000, 1000, 1000, 1000, 1000};
    for (int c = 0; c < larghezze.size(); ++c) {
        w->grid(1)->setColWidth(c, larghezze[c]);
        w->grid(1)->setColAlignment(c, 4);
    }
    w->setCaption(QStringLiteral("Dettaglio giocata n. %1  del file ").arg(p) + (m_file.isEmpty() ? QStringLiteral("(senza nome)") : m_file));
    for (int k = 0; k < 2; ++k)
        w->grid(k)->setTag(w->windowTitle() + QStringLiteral("\r\n") + schede[k]);
    w->setProperty("Tag", QStringLiteral("ricerca"));
    w->Show();
}

void frmAgenda::SpoglioGiocata(int p)
{
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    if (!lotto)
        return;
    QStringList riga;
    for (int c = 0; c < Grid->Cols(); ++c)
        riga << Grid->TextMatrix(p, c);
    const GiocataAgenda &g = m_agenda.giocata(p);
    auto *w = new frmMultiTab;
    w->paginahelp = paginaAiuto();
    const QStringList schede{QStringLiteral("Parametri Giocata"), QStringLiteral("Spoglio su archivio")};
    w->setTabs(2, schede);
    w->setCaption(QStringLiteral("Spoglio giocata su archivio"));
    w->grid(0)->setSnapshot(::SpoglioGiocata::parametri(g, riga, *lotto));
    w->grid(0)->setColWidth(0, 2000);
    w->grid(0)->setColWidth(1, 7000);
    w->grid(0)->setColAlignment(1, 1);
    w->grid(1)->setSnapshot(::SpoglioGiocata::risultati(g, *lotto, Notifiche::progresso()));
    const QList<int> larghezze{1000, 2000, 5000};
    for (int c = 0; c < w->grid(1)->Cols(); ++c) {
        if (c < larghezze.size())
            w->grid(1)->setColWidth(c, larghezze[c]);
        w->grid(1)->setColAlignment(c, 4);
    }
    for (int k = 0; k < 2; ++k)
        w->grid(k)->setTag(w->windowTitle() + QStringLiteral("\r\n") + schede[k]);
    w->setProperty("Tag", QStringLiteral("analisi"));
    w->Show();
}

void frmAgenda::GeneraScriptGiocata(int p, const QString &nomefile)
{
    const GiocataAgenda &g = m_agenda.giocata(p);
    if (const QString no = ScriptGiocata::rifiuto(g); !no.isEmpty()) {
        modCvDialog::MsgBoxHelp(this, parola("avvertenza", "dialog"), no, QString(), 64);
        return;
    }
    QString file = nomefile.isEmpty() ? ScriptGiocata::nomeProposto(g, p) : nomefile;
    if (nomefile.isEmpty()
        && !modCvDialog::DialogoSalva(file, modLanguage::TestoLingua("quillex", "filtrifiles", "File di Quillex (*.qx)|*.qx"),
                                      QStringLiteral("Generazione Script giocata n.%1").arg(p), QStringLiteral("qx"), this))
        return;
    QString errore;
    if (!SafeFile::save(file, Ansi::encode(ScriptGiocata::testo(g)), &errore)) {
        messaggio(parola("errore", "dialog"), errore);
        return;
    }
    if (const QString avviso = ScriptGiocata::avviso(g); !avviso.isEmpty())
        modCvDialog::MsgBoxHelp(this, parola("avvertenza", "dialog"), avviso, paginaAiuto(), 64);
    if (nomefile.isEmpty()
        && modMsgBox::MsgBoxPulsanti(this, QStringLiteral("Script generato"),
                                     QStringLiteral("Lo script è stato generato correttamente. Si desidera aprirlo?"), 64 + 4,
                                     QStringLiteral("Sì"), QStringLiteral("No"))
               == modMsgBox::Primo)
        frmQuillex::apri(file);
}

void frmAgenda::GraficoGiocate()
{
    const GraficoAgenda::Serie s = GraficoAgenda::serie(Grid->snapshot());
    Principale::ChiudiFinestrePerTitolo(QStringLiteral("Grafico Guadagno Giocate"));
    DatiGrafico dati;
    QStringList etichette{QString()};
    for (std::size_t i = 0; i < s.giocata.size(); ++i) {
        dati.append({s.cumulato[i], s.giocata[i]});
        etichette << QString::number(i + 1);
    }
    auto *g = new frmGrafico;
    g->paginahelp = paginaAiuto();
    g->TracciaBarre(dati, etichette, QString());
    g->setCaption(QStringLiteral("Grafico Guadagno Giocate"));
    g->MSChart1->setShowLegend(true);
    g->MSChart1->setColumnLabel(1, QStringLiteral("Guadagno Cumulato"));
    g->MSChart1->setColumnLabel(2, QStringLiteral("Guadagno Giocate"));
    g->Show();
}

void frmAgenda::ApriCerchio(int p)
{
    const GiocataAgenda &g = m_agenda.giocata(p);
    ApriCerchioNumeri(nullptr, int(g.gioco), Principale::StringaNumeri(g.listaNumeri(), true));
}

void frmAgenda::ScegliCarattere()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, Grid->font(), this);
    if (!ok)
        return;
    Grid->setFont(f);
    const QString sezione = QString::fromLatin1(kTitolo);
    Principale::ScriviIni(sezione, QStringLiteral("FontName"), f.family());
    Principale::ScriviIni(sezione, QStringLiteral("FontSize"), QString::number(f.pointSizeF()).replace(QLatin1Char('.'), QLatin1Char(',')));
    Principale::ScriviIni(sezione, QStringLiteral("FontBold"), f.bold() ? QStringLiteral("1") : QStringLiteral("0"));
    Principale::ScriviIni(sezione, QStringLiteral("FontItalic"), f.italic() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmAgenda::closeEvent(QCloseEvent *event)
{
    if (!confermaAbbandono()) {
        event->ignore();
        return;
    }
    for (int c = 0; c < GrigliaAgenda::kColonne; ++c)
        Principale::ScriviIni(QString::fromLatin1(kTitolo), QStringLiteral("col%1").arg(c + 1), QString::number(Grid->ColWidth(c)));
    FinestraFiglia::closeEvent(event);
}

frmAgenda *ApriAgenda(QWidget *)
{
    auto *f = new frmAgenda;
    f->Show();
    return f;
}

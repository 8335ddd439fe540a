#include "agg.h"

#include "aggiornamentoarchivi.h"
#include "frmaggtutto.h"
#include "internetfile.h"

#include <archivewin/aprifinestrearchivio.h>
#include <archives/cl_archivio.h>
#include <common/listaimmagini.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <online/richiesteaggiornamento.h>
#include <platform/vbnumerics.h>

#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr char kPagina[] = "guida-in-linea-cerulvane/archivi/aggiornamento-archivi-18";

void avviso(const QString &titolo, const QString &testo, Avvisi::Icona icona)
{
    Avvisi::mostra(titolo, testo, icona, QLatin1String(kPagina));
}

} // namespace

std::function<void(const QString &)> &agg::soloMessaggio()
{
    static std::function<void(const QString &)> f;
    return f;
}

agg::agg(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("agg"));
    setProperty("Tag", QStringLiteral("agg"));
    paginahelp = QLatin1String(kPagina);
    setCaption(modLanguage::TestoLingua("agg1", "conn"));
    auto *v = new QVBoxLayout(this);
    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListView1"));
    m_lista->setRootIsDecorated(false);
    // Rows alternate grey and white, starting with grey.
    m_lista->setAlternatingRowColors(true);
    QPalette pal = m_lista->palette();
    pal.setColor(QPalette::Base, QColor(233, 233, 233));
    pal.setColor(QPalette::AlternateBase, Qt::white);
    m_lista->setPalette(pal);
    m_lista->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_lista->setHeaderLabels({QStringLiteral("Archivio"), QStringLiteral("Data Ultima Estrazione"),
                              QStringLiteral("Estrazioni"), QString()});
    m_lista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lista->setMinimumSize(620, 190);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *i) { aperturaArchivio(i); });
    v->addWidget(m_lista);
    auto *riga = new QHBoxLayout;
    m_guida = new vqButtons_H(modLanguage::TestoLingua("guida", "operazioni"), this);
    m_guida->setObjectName(QStringLiteral("cmdGuida"));
    m_guida->setPictureId(2409);
    m_guida->setToolTip(modLanguage::TestoLingua("mostraguida", "operazioni"));
    connect(m_guida, &QPushButton::clicked, this, [] { Principale::ApriPaginaAiuto(QLatin1String(kPagina)); });
    m_aggiorna = new vqButtons_H(modLanguage::TestoLingua("aggarch", "operazioni"), this);
    m_aggiorna->setObjectName(QStringLiteral("cmdAggiornaDB"));
    m_aggiorna->setPictureId(2419);
    m_aggiorna->setToolTip(modLanguage::TestoLingua("aggarch", "operazioni"));
    m_aggiorna->setEnabled(Principale::InternetConnesso());
    connect(m_aggiorna, &QPushButton::clicked, this, &agg::AggiornaEstrazioni);
    riga->addWidget(m_guida);
    riga->addStretch();
    riga->addWidget(m_aggiorna);
    v->addLayout(riga);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, [this] { m_aggiorna->setEnabled(!m_occupata); });
    m_timer->start();
    m_if1 = new InternetFile(this);
    m_if1->setObjectName(QStringLiteral("if1"));
    connect(m_if1, &InternetFile::DownloadProgress, this, [this](qint64 letti) {
        if (soloMessaggio())
            soloMessaggio()(QStringLiteral("Download in corso %1: %2 bytes scaricati...")
                                .arg(Principale::NomeGioco(m_giocoInDownload))
                                .arg(letti));
        annullaSeRichiesto();
    });
    // Esc stops the transfer also while no block arrives: the archive in use is left as it is.
    connect(m_if1, &InternetFile::DownloadTick, this, [this](qint64) { annullaSeRichiesto(); });
    for (int g : RichiesteAggiornamento::kGiochi) {
        auto *item = new QTreeWidgetItem(m_lista, {Principale::NomeGioco(g), QString(), QString(), QString()});
        item->setIcon(0, ImmaginiProgramma::lista().immagine(RichiesteAggiornamento::codiceGioco(g)));
        item->setData(0, Qt::UserRole, g);
    }
    scriviStatoArchivi();
}

agg *agg::Apri()
{
    auto *w = new agg;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->carica();
    Principale::PreparaForm(*w, true);
    if (w->VerificaRevisioni())
        avviso(modLanguage::TestoLingua("agg1", "conn"), modLanguage::TestoLingua("agg5", "conn"), Avvisi::Icona::Informazione);
    w->Show();
    return w;
}

void agg::scriviStatoArchivi()
{
    const QDate oggi = QDate::currentDate();
    for (int g : RichiesteAggiornamento::kGiochi) {
        QTreeWidgetItem *item = m_lista->topLevelItem(riga(g));
        const cl_archivio *a = Principale::ArchivioGioco(g);
        if (!item || !a)
            continue;
        const QDate d = Vb::toDate(a->getData(a->NumeroEstrazioni));
        item->setText(1, a->NumeroEstrazioni > 0 ? QLocale().toString(d, QStringLiteral("dd/MM/yyyy dddd")) : QString());
        item->setText(2, QString::number(a->NumeroEstrazioni));
        item->setForeground(1, d == oggi ? QBrush(QColor(0, 0, 255)) : m_lista->palette().text());
    }
}

QString agg::stato(int gioco) const
{
    const QTreeWidgetItem *item = m_lista->topLevelItem(riga(gioco));
    return item ? item->text(3) : QString();
}

void agg::impostaStato(int gioco, const QString &testo)
{
    if (QTreeWidgetItem *item = m_lista->topLevelItem(riga(gioco)))
        item->setText(3, testo);
}

bool agg::VerificaRevisioni()
{
    if (m_occupata)
        return false;
    Occupata occupata(*this);
    m_aggiorna->setEnabled(false);
    const AggiornamentoArchivi::Revisioni r = AggiornamentoArchivi::verificaRevisioni(RichiesteAggiornamento::indirizzoBase());
    if (r.erroreConnessione) {
        Avvisi::mostra(QStringLiteral("Errore A01"),
                       QStringLiteral("Errore di connessione nella verifica aggiornamento archivi."),
                       Avvisi::Icona::Errore, QLatin1String(kPagina));
        return false;
    }
    if (!r.errore.isEmpty()) {
        avviso(modLanguage::TestoLingua("errore", "dialog"),
               QStringLiteral("La risposta del server sulle revisioni degli archivi non è valida: "
                              "nessun archivio corretto può essere offerto.\r\nMotivo: ")
                   + r.errore,
               Avvisi::Icona::Errore);
        return false;
    }
    if (r.giochi.empty())
        return false;
    for (int g : RichiesteAggiornamento::kGiochi)
        impostaStato(g, QString());
    frmaggtutto dialogo(this);
    for (std::size_t i = 0; i < r.giochi.size(); ++i) {
        const cl_archivio *a = Principale::ArchivioGioco(r.giochi[i]);
        dialogo.aggiungi(r.giochi[i], a->NumeroEstrazioni,
                         QLocale().toString(Vb::toDate(a->getData(a->NumeroEstrazioni)), QStringLiteral("ddd dd.MM.yyyy")),
                         a->indiceRevArchivio, QString::number(r.remote[i]));
    }
    dialogo.exec();
    if (!dialogo.risposta)
        return false;
    const std::vector<int> scelti = dialogo.scelti();
    int installati = 0;
    Progress &p = Notifiche::progresso();
    p.msgShow(modLanguage::TestoLingua("connincorso", "conn"));
    avviaBarra(double(scelti.size()));
    for (std::size_t i = 0; i < scelti.size() && !m_esc; ++i) {
        const int g = scelti[i];
        m_giocoInDownload = g;
        QString errore;
        const auto conferma = [this, g](const QString &domanda) {
            return modMsgBox::MsgBoxPulsanti(this, Principale::NomeGioco(g), domanda, 48 + 4, QStringLiteral("Sì"),
                                             QStringLiteral("No"))
                == modMsgBox::Primo;
        };
        if (AggiornamentoArchivi::scaricaArchivioCompleto(RichiesteAggiornamento::indirizzoBase(), g, *m_if1, &errore,
                                                          conferma, [this] { return fermare(); })) {
            ++installati;
            AggiornamentoEstrazioni::archivioInstallato(g);
            impostaStato(g, modLanguage::TestoLingua("agg1", "aggestrazioni"));
        } else if (m_chiudiAllaFine) {
            // The window is being closed: the archive stays as it was, nothing to tell.
        } else {
            impostaStato(g, modLanguage::TestoLingua("agg2", "aggestrazioni"));
            Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"),
                           modLanguage::TestoLingua("agg6", "conn").replace(QLatin1String("%1"), Principale::NomeGioco(g))
                               + QStringLiteral("\r\n") + QStringLiteral("Motivo: ") + errore,
                           Avvisi::Icona::Informazione, QLatin1String(kPagina));
        }
        avanzaBarra(double(i + 1));
    }
    if (installati > 0) {
        Notifiche::aggiornaFinestre();
        scriviStatoArchivi();
    }
    p.msgHide();
    return installati > 0;
}

void agg::AggiornaEstrazioni()
{
    if (m_occupata)
        return;
    if (!RichiesteAggiornamento::serverImpostato()) {
        Avvisi::mostra(modLanguage::TestoLingua("agg1", "conn"),
                       QStringLiteral("L'indirizzo del server degli aggiornamenti non è impostato: scriverlo nella "
                                      "casella \"%1\" della scheda Archivi di Opzioni > Configurazione.")
                           .arg(QString::fromUtf8(RichiesteAggiornamento::kCampo)),
                       Avvisi::Icona::Informazione, QLatin1String(kPagina));
        return;
    }
    Occupata occupata(*this);
    m_aggiorna->setEnabled(false);
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    for (int g : RichiesteAggiornamento::kGiochi)
        impostaStato(g, QString());
    bool cambiato = false;
    const QString base = RichiesteAggiornamento::indirizzoBase();
    int passo = 0;
    avviaBarra(double(RichiesteAggiornamento::kGiochi.size()));
    for (int g : RichiesteAggiornamento::kGiochi) {
        if (m_esc)
            break; // the games left are updated by the next run
        if (soloMessaggio())
            soloMessaggio()(modLanguage::TestoLingua("aggestr", "aggestrazioni") + QLatin1Char(' ') + Principale::NomeGioco(g));
        AggiornamentoArchivi::Arresto arresto = AggiornamentoArchivi::Arresto::nessuno;
        const AggiornamentoEstrazioni::Esito e =
            AggiornamentoArchivi::aggiornaGioco(base, g, &arresto, [this] { return fermare(); });
        if (e.risultato > 0 || e.aggiunte > 0) {
            cambiato = true;
            if (g == 0)
                AggiornamentoEstrazioni::lottoCambiato();
        }
        if (e.archivioIndietro)
            Avvisi::mostra(modLanguage::TestoLingua(g == 1 ? "errore" : "agg3", g == 1 ? "dialog" : "conn"),
                           Principale::NomeGioco(g) + QStringLiteral("\r\n") + modLanguage::TestoLingua("agg2", "conn"),
                           Avvisi::Icona::Avvertenza, QLatin1String(kPagina));
        if (e.risultato < 0 && m_esc) {
            // Stopped by Esc or by closing the window: nothing to report.
        } else if (e.risultato < 0) {
            QString testo = modLanguage::TestoLingua("agg7", "conn") + Principale::NomeGioco(g) + QStringLiteral("\r\n")
                + QStringLiteral("Aggiornamento da internet non riuscito. Per ulteriori informazioni premere il "
                                 "pulsante 'Help' e consultare la guida in linea.");
            if (!e.motivo.isEmpty())
                testo += QStringLiteral("\r\nMotivo: ") + e.motivo;
            // The games after it would wait for the same server in vain: one message, then stop
            // (a busy server's reason already asks to try again shortly).
            if (arresto == AggiornamentoArchivi::Arresto::occupato)
                testo += QStringLiteral("\r\nL'aggiornamento degli altri giochi è interrotto.");
            else if (arresto == AggiornamentoArchivi::Arresto::senzaRisposta)
                testo += QStringLiteral("\r\nIl server degli aggiornamenti non risponde: l'aggiornamento è interrotto.");
            Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), testo, Avvisi::Icona::Errore, QLatin1String(kPagina));
        }
        impostaStato(g, e.stato);
        if (arresto != AggiornamentoArchivi::Arresto::nessuno)
            break;
        avanzaBarra(++passo);
    }
    if (cambiato) {
        Notifiche::aggiornaFinestre();
        scriviStatoArchivi();
    }
    p.msgHide();
}

void agg::avviaBarra(double passi)
{
    m_passi = passi;
    m_passo = 1;
    m_esc = m_chiudiAllaFine; // a close asked before the bar keeps the run stopped
}

void agg::avanzaBarra(double passo)
{
    m_passo = passo;
    if (esc())
        m_esc = true;
}

bool agg::fermare()
{
    if (esc())
        m_esc = true;
    return m_esc;
}

void agg::annullaSeRichiesto()
{
    if (fermare())
        m_if1->CancelDownload();
}

bool agg::esc()
{
    // The bar stays where it is; the answer is whether Esc was pressed since the last call.
    return Notifiche::progresso().doPercent(1, m_passi, m_passo);
}

void agg::aperturaArchivio(QTreeWidgetItem *item)
{
    if (item)
        ApriArchivio(item->data(0, Qt::UserRole).toInt());
}

void agg::closeEvent(QCloseEvent *event)
{
    if (m_occupata && !m_daCodice) {
        // Closing stops the work under way as Esc does; the window closes once it has stopped.
        m_esc = true;
        m_chiudiAllaFine = true;
        m_if1->CancelDownload();
        event->ignore();
        return;
    }
    FinestraFiglia::closeEvent(event);
}

void agg::fineLavoro()
{
    m_occupata = false;
    if (!m_chiudiAllaFine)
        return;
    m_chiudiAllaFine = false;
    // After the handler that ran the work has returned.
    QTimer::singleShot(0, this, [this] { cornice()->close(); });
}

void agg::Unload()
{
    m_daCodice = true;
    cornice()->close();
    m_daCodice = false;
}

#include "frmupdate.h"

#include "internetfile.h"

#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <online/pacchettoprogramma.h>
#include <online/richiesteaggiornamento.h>
#include <online/testortf.h>
#include <platform/safefile.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr char kPaginaUpdate[] = "guida-in-linea-cerulvane/informazioni-generali/aggiornamento-del-programma-233";
constexpr char kInCorso[] = "Download aggiornamento in corso...";

} // namespace

std::function<void(const QString &)> &frmUpdate::apriCartella()
{
    static std::function<void(const QString &)> f = [](const QString &c) { Principale::ApriDocumento(c); };
    return f;
}

frmUpdate::frmUpdate(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Aggiornamento di Cerulvane"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto *v = new QVBoxLayout(this);
    auto *label1 = new QLabel(QStringLiteral("E' disponibile una nuova versione. Selezionare 'Avvia il download' se si "
                                             "desidera procede con  il download e l'installazione dell'aggiornamento."));
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    lblveratt = new QLabel(this);
    lblveratt->setObjectName(QStringLiteral("lblveratt"));
    lblvernuova = new QLabel(this);
    lblvernuova->setObjectName(QStringLiteral("lblvernuova"));
    m_txtnovita = new QTextBrowser(this);
    m_txtnovita->setObjectName(QStringLiteral("txtnovita"));
    m_txtnovita->setOpenLinks(false);
    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setRange(0, 100);
    m_progressBar1->hide();
    m_lbldownloadstatus = new QLabel(this);
    m_lbldownloadstatus->setObjectName(QStringLiteral("lbldownloadstatus"));
    m_lbldownloadstatus->hide();
    m_cmdAnnulla = new vqButtons_H(QStringLiteral("Procedi senza aggiornare"), this);
    m_cmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    m_cmdOk = new vqButtons_H(QStringLiteral("Avvia il download"), this);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    QFont grassetto = m_cmdOk->font();
    grassetto.setBold(true);
    m_cmdOk->setFont(grassetto);
    for (QWidget *w : {static_cast<QWidget *>(label1), static_cast<QWidget *>(lblveratt),
                       static_cast<QWidget *>(lblvernuova), static_cast<QWidget *>(m_txtnovita),
                       static_cast<QWidget *>(m_progressBar1), static_cast<QWidget *>(m_lbldownloadstatus)})
        v->addWidget(w);
    auto *riga = new QHBoxLayout;
    riga->addWidget(m_cmdAnnulla);
    riga->addStretch();
    riga->addWidget(m_cmdOk);
    v->addLayout(riga);
    resize(465, 515);
    m_if1 = new InternetFile(this);
    m_if1->setObjectName(QStringLiteral("if1"));
    m_ifnote = new InternetFile(this);
    m_ifnote->setObjectName(QStringLiteral("ifnote"));
    connect(m_if1, &InternetFile::DownloadProgress, this, [this](qint64 letti) {
        if (m_if1->FileSize() <= 0)
            return;
        const double p = double(letti) / double(m_if1->FileSize()) * 100.0;
        m_lbldownloadstatus->setText(QLatin1String(kInCorso) + QString::number(letti) + QStringLiteral(" bytes letti ( ")
                                     + QLocale().toString(p, 'f', 0) + QStringLiteral("% )"));
        m_progressBar1->setValue(int(std::min(100.0, p)));
    });
    connect(m_cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdOk, &QPushButton::clicked, this, [this] {
        if (scarica())
            accept();
        else
            reject();
    });
}

bool frmUpdate::scaricaIn(InternetFile &f, const QString &url, const QString &locale)
{
    bool ok = false;
    const auto c = connect(&f, &InternetFile::DownloadComplete, this, [&ok] { ok = true; });
    const auto e = connect(&f, &InternetFile::DownloadError, this,
                           [this](const QString &descrizione) { m_erroreDownload = descrizione; });
    f.ConnectType = 2;
    f.Url = url;
    f.RequestInformation();
    f.LocalFile = locale;
    // An Esc while the size was asked has no transfer to stop yet: none is started.
    if (!m_annullato)
        f.StartDownload();
    disconnect(c);
    disconnect(e);
    return ok && QFile::exists(locale);
}

void frmUpdate::CaricaNote(const QString &remoteurl)
{
    if (remoteurl.isEmpty() || !remoteurl.contains(QLatin1Char('/')))
        return;
    // The notes go to a temporary file, never to a name taken from the address.
    QTemporaryDir d;
    const QString locale = d.filePath(QStringLiteral("note.rtf"));
    QByteArray rtf;
    if (!d.isValid() || !scaricaIn(*m_ifnote, remoteurl, locale) || !SafeFile::load(locale, &rtf)) {
        m_txtnovita->hide();
        return;
    }
    m_txtnovita->setPlainText(TestoRtf::testo(rtf));
}

bool frmUpdate::scarica()
{
    const QString titolo = modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog"));
    const QString nome = m_nomeLocale;
    if (!RichiesteAggiornamento::nomeSemplice(nome)) {
        Avvisi::mostra(titolo, QStringLiteral("Il nome del pacchetto di aggiornamento non è valido."), Avvisi::Icona::Informazione);
        return false;
    }
    m_inCorso = true;
    m_annullato = false;
    m_erroreDownload.clear();
    m_cmdOk->hide();
    m_cmdAnnulla->hide();
    m_progressBar1->show();
    m_lbldownloadstatus->setText(QLatin1String(kInCorso));
    m_lbldownloadstatus->show();
    m_lbldownloadstatus->repaint();
    const QString cartella = Principale::CartellaDati();
    const QString pacchetto = cartella + nome;
    const QString controllo = pacchetto + QStringLiteral(".sha256");
    QFile::remove(pacchetto);
    QFile::remove(controllo);
    const QString base = RichiesteAggiornamento::indirizzoBase();
    const bool scaricato = scaricaIn(*m_if1, base + m_nomeRemoto, pacchetto)
        && scaricaIn(*m_if1, base + m_nomeRemoto + QStringLiteral(".sha256"), controllo);
    m_lbldownloadstatus->setText(QStringLiteral("Download terminato."));
    m_progressBar1->hide();
    m_inCorso = false;
    QByteArray impronta;
    QString errore = m_annullato ? QStringLiteral("Download dell'aggiornamento annullato.")
                                 : QStringLiteral("Si è verificato un errore durante il download dell'aggiornamento.");
    // A transfer that failed says why, as an archive's download does.
    if (!m_annullato && !m_erroreDownload.isEmpty())
        errore += QStringLiteral("\r\nMotivo: ") + InternetFile::motivo(m_erroreDownload);
    const bool verificato = scaricato && SafeFile::load(controllo, &impronta)
        && PacchettoProgramma::verifica(pacchetto, impronta, &errore);
    QFile::remove(controllo);
    if (!verificato) {
        // A package that is not the one published is not kept.
        QFile::remove(pacchetto);
        Avvisi::mostra(titolo, errore, Avvisi::Icona::Informazione);
        return false;
    }
    m_pacchetto = pacchetto;
    Avvisi::mostra(QStringLiteral("Download completato"),
                   QStringLiteral("L'aggiornamento è stato scaricato e verificato:\r\n%1\r\n"
                                  "Chiudere Cerulvane e installarlo, poi riavviare il programma.")
                       .arg(QDir::toNativeSeparators(pacchetto)),
                   Avvisi::Icona::Informazione);
    if (apriCartella())
        apriCartella()(cartella);
    return true;
}

void frmUpdate::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        Principale::ApriPaginaAiuto(QLatin1String(kPaginaUpdate));
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Before the download only the two buttons leave the window; during it Esc stops it.
        if (m_inCorso) {
            m_annullato = true;
            m_if1->CancelDownload();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmUpdate::closeEvent(QCloseEvent *event)
{
    if (m_inCorso) {
        // Closing stops the download as Esc does; the window closes once it has stopped.
        m_annullato = true;
        m_if1->CancelDownload();
        event->ignore();
    } else {
        QDialog::closeEvent(event);
    }
}

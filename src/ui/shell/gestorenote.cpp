#include "gestorenote.h"

#include "frmnota.h"
#include "frmlettore.h"
#include "frmoptnota.h"
#include "kvmain.h"

#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/modcvdialog.h>
#include <core/principale.h>
#include <platform/disposizione.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kRitardoSalvataggio = 400; // ms: typing and dragging are written in one go

GestoreNote::Lettore &lettore()
{
    static GestoreNote::Lettore l;
    return l;
}

// The note read aloud by a reader window that is not shown, so the reading runs to its end.
void leggiConLettore(const QString &testo) { LeggiTesti({testo}, false); }

double adessoLocale() { return Vb::fromDateTime(QDateTime::currentDateTime()); }

} // namespace

GestoreNote::GestoreNote(QMdiArea *area, QObject *parent)
    : QObject(parent), m_area(area), m_elenco(Principale::CartellaDati() + QLatin1String(NoteDesktop::kNomeFile))
{
    setObjectName(QStringLiteral("GestoreNote"));
    m_elenco.impostaSalvataggioAutomatico(false);
    m_adesso = adessoLocale;
    m_avviso = [this](const NotaDesktop &n) {
        modMsgBox::MsgBoxPulsanti(m_area ? m_area->window() : nullptr, QStringLiteral("Allarme da nota"), n.testo, 64,
                                  QStringLiteral("Ok"));
    };
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer_Note"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &GestoreNote::controllaAllarmi);
    m_timer->start();
    m_salvataggio = new QTimer(this);
    m_salvataggio->setSingleShot(true);
    m_salvataggio->setInterval(kRitardoSalvataggio);
    connect(m_salvataggio, &QTimer::timeout, this, [this] { SalvaNote(); });
}

GestoreNote::~GestoreNote()
{
    // The last changes of text or place not yet written; without a file, the empty list (a
    // file that exists and did not change is left as it is).
    if (m_salvataggio->isActive() || !QFileInfo::exists(m_elenco.percorso()))
        m_elenco.salva();
}

GestoreNote *GestoreNote::di(const kvmain &finestra) { return finestra.findChild<GestoreNote *>(QStringLiteral("GestoreNote")); }

GestoreNote::Lettore GestoreNote::impostaLettore(Lettore l)
{
    Lettore prima = std::move(lettore());
    lettore() = std::move(l);
    return prima;
}

void GestoreNote::leggiAdAltaVoce(const QString &testo)
{
    if (lettore())
        lettore()(testo);
    else
        leggiConLettore(testo);
}

GestoreNote::Avviso GestoreNote::impostaAvviso(Avviso avviso)
{
    Avviso prima = std::move(m_avviso);
    m_avviso = std::move(avviso);
    return prima;
}

QList<frmNota *> GestoreNote::finestre() const
{
    QList<frmNota *> l;
    if (!m_area)
        return l;
    for (QMdiSubWindow *s : m_area->subWindowList()) {
        if (auto *n = qobject_cast<frmNota *>(s->widget()))
            l << n;
    }
    return l;
}

bool GestoreNote::SalvaNote()
{
    m_salvataggio->stop();
    QString errore;
    if (m_elenco.salva(&errore)) {
        m_ultimoErroreMostrato.clear();
        return true;
    }
    // One message per kind of failure, not one per keystroke.
    if (errore != m_ultimoErroreMostrato) {
        m_ultimoErroreMostrato = errore;
        Avvisi::mostra(QStringLiteral("Note sul desktop"), errore, Avvisi::Icona::Avvertenza);
    }
    return false;
}

void GestoreNote::pianificaSalvataggio() { m_salvataggio->start(); }

QRect GestoreNote::spazioNote() const
{
    if (m_area && m_area->isVisible() && !m_area->viewport()->rect().isEmpty())
        return m_area->viewport()->rect();
    const QScreen *s = m_area ? m_area->screen() : QGuiApplication::primaryScreen();
    return s ? QRect(QPoint(0, 0), s->availableGeometry().size()) : QRect();
}

frmNota *GestoreNote::apriFinestra(const NotaDesktop &n)
{
    auto *fo = new frmNota(this);
    fo->impostaTitolo(n.titolo);
    fo->Label1->setText(NoteDesktop::testoMomento(n.dataCreazione));
    if (m_area) {
        QMdiSubWindow *sub = m_area->addSubWindow(fo, Qt::SubWindow | Qt::FramelessWindowHint);
        sub->setObjectName(QStringLiteral("frmNota"));
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setContentsMargins(0, 0, 0, 0);
        Disposizione::segnaStrumento(sub);
    }
    QWidget *c = fo->cornice();
    // A note saved where it can no longer be seen (another screen, a smaller window) comes
    // back inside what is shown.
    c->setGeometry(Disposizione::dentro(QRect(Twips::toPixelsX(n.sinistra), Twips::toPixelsY(n.alto),
                                              Twips::toPixelsX(n.larghezza), Twips::toPixelsY(n.altezza)),
                                        spazioNote()));
    fo->Text1->setPlainText(n.testo);
    fo->idNota = n.id;
    fo->impostaColore(n.colore);
    fo->aggancia();
    return fo;
}

void GestoreNote::LeggiNote()
{
    QString errore;
    if (!m_elenco.leggi(&errore) && !errore.isEmpty())
        Avvisi::mostra(QStringLiteral("Note sul desktop"), errore, Avvisi::Icona::Avvertenza);
    if (!m_area)
        return;
    m_area->setUpdatesEnabled(false);
    QList<frmNota *> aperte;
    for (const NotaDesktop &n : m_elenco.note())
        aperte << apriFinestra(n);
    for (frmNota *fo : aperte)
        fo->cornice()->show();
    m_area->setUpdatesEnabled(true);
}

frmNota *GestoreNote::NuovaNota()
{
    const std::int32_t id = m_elenco.nuova(m_adesso());
    SalvaNote();
    const NotaDesktop *n = m_elenco.trova(id);
    if (m_area)
        m_area->setUpdatesEnabled(false);
    frmNota *fo = apriFinestra(*n);
    QWidget *c = fo->cornice();
    if (m_area) {
        const QRect r = m_area->viewport()->rect();
        c->move((r.width() - c->width()) / 2, (r.height() - c->height()) / 2);
        m_area->setUpdatesEnabled(true);
    }
    c->show();
    fo->Text1->setFocus();
    return fo;
}

void GestoreNote::NotaResize(std::int32_t idNota, float w, float h, float x, float y)
{
    const NotaDesktop *n = m_elenco.trova(idNota);
    if (!n || (n->larghezza == w && n->altezza == h && n->sinistra == x && n->alto == y))
        return;
    m_elenco.ridimensiona(idNota, w, h, x, y);
    pianificaSalvataggio();
}

void GestoreNote::NotaScrivi(std::int32_t idNota, const QString &testo)
{
    const NotaDesktop *n = m_elenco.trova(idNota);
    if (!n || n->testo == testo)
        return;
    m_elenco.scrivi(idNota, testo);
    pianificaSalvataggio();
}

void GestoreNote::NotaCestina(std::int32_t idNota)
{
    if (m_elenco.cestina(idNota))
        SalvaNote();
}

void GestoreNote::NotaOpzioni(std::int32_t idNota, frmNota *fo)
{
    const NotaDesktop *n = m_elenco.trova(idNota);
    if (!n)
        return;
    frmoptNota dlg(m_area ? m_area->window() : nullptr);
    dlg.Text1->setText(n->titolo);
    dlg.Text2->setText(n->indirizzo);
    dlg.chkallarme->setChecked(n->allarme);
    dlg.impostaDataAllarme(n->dataAllarme);
    dlg.impostaColore(n->colore);
    dlg.exec();
    if (!dlg.risposta)
        return;
    // The note may have gone while the dialog was open (its alarm, another window).
    if (!applicaOpzioni(idNota, dlg.Text1->text(), dlg.Text2->text(), dlg.chkallarme->isChecked(),
                        dlg.dataAllarme(), dlg.colore()))
        return;
    if (fo) {
        fo->impostaTitolo(dlg.Text1->text());
        fo->impostaColore(dlg.colore());
    }
}

bool GestoreNote::applicaOpzioni(std::int32_t idNota, const QString &titolo, const QString &indirizzo,
                                 bool allarme, double dataAllarme, std::int32_t colore)
{
    if (!m_elenco.opzioni(idNota, titolo, indirizzo, allarme, dataAllarme, colore))
        return false;
    SalvaNote();
    return true;
}

bool GestoreNote::NotaApriUrl(std::int32_t idNota)
{
    const NotaDesktop *n = m_elenco.trova(idNota);
    if (!n || n->indirizzo.trimmed().isEmpty())
        return false;
    // Only http(s) addresses and existing files are handed to the desktop; anything else
    // (other schemes, command lines) is refused without a message.
    return Principale::ApriDocumento(n->indirizzo);
}

void GestoreNote::controllaAllarmi()
{
    // While an alarm's message is open the check waits, so messages never pile up.
    if (m_avvisoAperto)
        return;
    const QList<NotaDesktop> scaduti = m_elenco.allarmiScaduti(m_adesso());
    if (scaduti.isEmpty())
        return;
    // Disarmed in the file before anything is shown: an alarm never comes back.
    SalvaNote();
    m_avvisoAperto = true;
    for (const NotaDesktop &n : scaduti) {
        if (m_avviso)
            m_avviso(n);
    }
    m_avvisoAperto = false;
}

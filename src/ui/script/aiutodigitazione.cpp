#include "aiutodigitazione.h"

#include "frmlbpopup.h"
#include "frmtooltip.h"

#include <script/editor/colorazionequillex.h>
#include <script/editor/completamentoquillex.h>
#include <script/editor/indentazionequillex.h>
#include <script/editor/parolequillex.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>

namespace {

bool tastoInvio(int k)
{
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

bool tastoFreccia(int k)
{
    return k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right
        || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
}

} // namespace

AiutoDigitazione::AiutoDigitazione(QPlainTextEdit *casella, Stato stato)
    : QObject(casella), m_casella(casella), m_stato(std::move(stato)),
      m_lista(new frmlbpopup(CompletamentoQuillex::voci(), casella))
{
    connect(m_lista, &frmlbpopup::selezionato, this, &AiutoDigitazione::InserisciCompletamento);
    connect(casella, &QPlainTextEdit::textChanged, this, &AiutoDigitazione::attivita);
    casella->installEventFilter(this);
    casella->viewport()->installEventFilter(this);
    m_ultimaAttivita.start();
    m_pausa.setInterval(200);
    connect(&m_pausa, &QTimer::timeout, this, &AiutoDigitazione::controlloPausa);
    m_pausa.start();
}

AiutoDigitazione::~AiutoDigitazione()
{
    m_casella->removeEventFilter(this);
    delete m_suggerimento;
}

void AiutoDigitazione::controlloPausa()
{
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
        nascondiLista();
        return;
    }
    if (m_stato.completa() && m_casella->isVisible() && !m_casella->textCursor().hasSelection()
        && !m_stato.inEsecuzione() && !m_lista->isVisible()
        && CompletamentoQuillex::pausaPerLista(m_ultimaAttivita.elapsed() / 1000.0))
        CercaCompletamento();
}

QPoint AiutoDigitazione::sottoCursore() const
{
    return m_casella->viewport()->mapToGlobal(m_casella->cursorRect().bottomLeft());
}

void AiutoDigitazione::CercaCompletamento()
{
    const QTextCursor c = m_casella->textCursor();
    const QString riga = c.block().text();
    const int colonna = c.selectionStart() - c.block().position();
    const QStringView w = ColorazioneQuillex::parolaPrecedente(riga, colonna - 1);
    const CompletamentoQuillex::Esito e = CompletamentoQuillex::cerca(w);
    if (e.azione == CompletamentoQuillex::Azione::Lascia)
        return;
    if (e.azione == CompletamentoQuillex::Azione::Nascondi) {
        nascondiLista();
        return;
    }
    m_lista->scorriA(e.indice);
    if (m_lista->isVisible())
        return;
    QPoint p = sottoCursore() + QPoint(0, 2);
    if (m_suggerimento && m_suggerimento->isVisible())
        p.setY(m_suggerimento->geometry().bottom() + 4);
    m_lista->move(p);
    m_lista->show();
    m_lista->scorriA(e.indice);
}

void AiutoDigitazione::InserisciCompletamento()
{
    const int scelto = m_lista->scelto();
    nascondiLista();
    if (scelto < 0 || m_casella->isReadOnly())
        return;
    const QString voce = m_lista->List1()->item(scelto)->text();
    QTextCursor c = m_casella->textCursor();
    const int fine = c.selectionStart();
    c.setPosition(CompletamentoQuillex::inizioParola(m_casella->toPlainText(), fine));
    c.setPosition(fine, QTextCursor::KeepAnchor);
    c.insertText(voce);
    m_casella->setTextCursor(c);
    m_casella->setFocus();
}

void AiutoDigitazione::IndentaSelezione()
{
    QTextCursor c = m_casella->textCursor();
    const IndentazioneQuillex::Blocco b = IndentazioneQuillex::IndentaSelezione(
        m_casella->toPlainText(), c.selectionStart(), c.selectionEnd() - c.selectionStart());
    c.setPosition(b.inizio);
    c.setPosition(b.inizio + b.lunghezza, QTextCursor::KeepAnchor);
    c.insertText(b.testo);
    c.setPosition(b.inizio);
    c.setPosition(b.inizio + int(b.testo.size()), QTextCursor::KeepAnchor);
    m_casella->setTextCursor(c);
}

void AiutoDigitazione::nascondiLista()
{
    if (m_lista->isVisible())
        m_lista->hide();
}

void AiutoDigitazione::chiudiSuggerimento()
{
    delete m_suggerimento;
}

void AiutoDigitazione::MostraSuggerimento(const QString &firma, int parametro)
{
    if (!m_suggerimento) {
        m_suggerimento = new frmTooltip(m_casella);
        m_ancora = m_casella->textCursor().selectionStart();
    }
    m_suggerimento->imposta(firma, parametro);
    // Just below the caret line, kept on the screen.
    QPoint p = sottoCursore();
    const QSize d = m_suggerimento->size();
    if (const QScreen *s = m_casella->screen()) {
        const QRect r = s->availableGeometry();
        p.setX(std::clamp(p.x(), r.left(), std::max(r.left(), r.right() - d.width())));
        if (p.y() + d.height() > r.bottom())
            p.setY(m_casella->viewport()->mapToGlobal(m_casella->cursorRect().topLeft()).y() - d.height());
    }
    m_suggerimento->move(p);
    m_suggerimento->show();
    m_suggerimento->raise();
    if (m_lista->isVisible())
        m_lista->move(m_lista->x(), m_suggerimento->geometry().bottom() + 4);
}

void AiutoDigitazione::scansioneSuggerimento()
{
    const QTextCursor c = m_casella->textCursor();
    const QTextBlock b = m_casella->document()->findBlock(c.selectionStart());
    const auto s = CompletamentoQuillex::scansione(b.text(), c.selectionStart() - b.position());
    if (s)
        MostraSuggerimento(ParoleQuillex::firmeFunzioni().at(s->funzione - 1), s->parametro);
}

bool AiutoDigitazione::tastoPremuto(QKeyEvent *k)
{
    const int t = k->key();
    const bool lista = m_lista->isVisible();
    if ((t == Qt::Key_Space || tastoInvio(t)) && lista && m_lista->scelto() >= 0) {
        InserisciCompletamento();
        return false;
    }
    if (tastoInvio(t)) {
        chiudiSuggerimento();
        return false;
    }
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // A read-only pane (an enciphered script's notice) is not changed by program either.
    const bool scrivibile = !m_casella->isReadOnly();
    if (t == Qt::Key_Tab && m == Qt::NoModifier && scrivibile && m_casella->textCursor().hasSelection()) {
        IndentaSelezione();
        return true;
    }
    if (t == Qt::Key_V && m == Qt::ControlModifier && scrivibile) {
        // A picture on the clipboard is left to the pane's own paste.
        const QMimeData *dati = QGuiApplication::clipboard()->mimeData();
        if (dati && dati->hasImage())
            return false;
        const int s = m_casella->textCursor().selectionStart();
        m_casella->paste();
        emit incollato(s, m_casella->textCursor().selectionStart());
        return true;
    }
    if ((t == Qt::Key_Escape || t == Qt::Key_Backspace) && lista) {
        nascondiLista();
        return false;
    }
    if (t == Qt::Key_Backspace) {
        if (m_suggerimento && m_casella->textCursor().selectionStart() <= m_ancora)
            chiudiSuggerimento();
        return false;
    }
    if (!lista || !tastoFreccia(t))
        return false;
    const int n = m_lista->List1()->count();
    const int i = m_lista->scelto();
    if (t == Qt::Key_Up || t == Qt::Key_Left) {
        if (i < 0)
            m_lista->scegli(m_lista->inCima());
        else if (i > 0)
            m_lista->scegli(i - 1);
    } else if (t == Qt::Key_Down || t == Qt::Key_Right) {
        if (i < n - 1)
            m_lista->scegli(i < 0 ? m_lista->inCima() : i + 1);
    } else if (t == Qt::Key_PageUp) {
        if (i > 4)
            m_lista->scegli(i - 5);
    } else if (i < n - 6) {
        m_lista->scegli(i + 5);
    }
    return true;
}

void AiutoDigitazione::tastoAlzato(QKeyEvent *k)
{
    const int t = k->key();
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (t == Qt::Key_Control || t == Qt::Key_Shift || t == Qt::Key_Escape || t == Qt::Key_Alt
        || m == Qt::ControlModifier || tastoFreccia(t) || (m == Qt::ShiftModifier && t == Qt::Key_End))
        return;
    emit tastoRilasciato();
    if (tastoInvio(t))
        return;
    if (m_stato.completa() && m_lista->isVisible())
        CercaCompletamento();
    if (m_stato.suggerimenti())
        scansioneSuggerimento();
}

bool AiutoDigitazione::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (m_stato.inEsecuzione())
        return QObject::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (oggetto == m_casella && tastoPremuto(static_cast<QKeyEvent *>(evento)))
            return true;
        break;
    case QEvent::KeyRelease:
        if (oggetto == m_casella)
            tastoAlzato(static_cast<QKeyEvent *>(evento));
        break;
    case QEvent::MouseButtonPress:
        if (oggetto == m_casella->viewport()) {
            chiudiSuggerimento();
            nascondiLista();
            attivita();
        }
        break;
    case QEvent::MouseMove:
        attivita();
        break;
    case QEvent::FocusOut:
        // The editor losing the focus (another window, a dialog) hides the list.
        if (oggetto == m_casella && static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason)
            nascondiLista();
        break;
    default:
        break;
    }
    return QObject::eventFilter(oggetto, evento);
}

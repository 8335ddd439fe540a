#include "strisciaprogresso.h"

#include <core/modlanguage.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWindow>

namespace {

bool inputMouse(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool inputUtente(QEvent::Type t)
{
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The widget an event is for: the widget itself, or the top-level widget of a window.
QWidget *widgetDi(QObject *o)
{
    if (o->isWidgetType())
        return static_cast<QWidget *>(o);
    if (auto *finestra = qobject_cast<QWindow *>(o)) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == finestra)
                return w;
    }
    return nullptr;
}

QFont fontStriscia(bool grassetto)
{
    QFont f = QApplication::font();
    f.setPointSizeF(8.25);
    f.setBold(grassetto);
    // Plain black pixels only, so that the bar can recolour them.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

StrisciaProgresso::StrisciaProgresso(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pb"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

StrisciaProgresso::~StrisciaProgresso()
{
    if (m_inCorso)
        qApp->removeEventFilter(this);
    rilasciaDialoghi();
    if (m_cursore)
        QApplication::restoreOverrideCursor();
}

void StrisciaProgresso::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_stato.impostaDimensioni(width(), height());
    QImage nuova(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    nuova.fill(kBianco);
    if (!m_img.isNull()) {
        QPainter p(&nuova);
        p.drawImage(0, 0, m_img);
    }
    m_img = nuova;
}

void StrisciaProgresso::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_img);
    if (m_bordo) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void StrisciaProgresso::pulisci()
{
    // A hidden strip gets no resize event: its geometry may have changed since the last one,
    // and the text is centred and the bar measured on the size it has now.
    if (m_stato.larghezza() != width() || m_stato.altezza() != height())
        m_stato.impostaDimensioni(width(), height());
    if (m_img.size() != size() && width() > 0 && height() > 0)
        m_img = QImage(size(), QImage::Format_RGB32);
    m_img.fill(kBianco);
}

void StrisciaProgresso::scriviTesto(const QString &testo, int y, bool grassetto)
{
    QPainter p(&m_img);
    const QFont f = fontStriscia(grassetto);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0));
    const QFontMetrics fm(f);
    const int x = (m_stato.larghezza() - fm.horizontalAdvance(testo)) / 2;
    p.drawText(x, y + fm.ascent(), testo);
}

void StrisciaProgresso::ricolora(const Striscia::Colonne &c)
{
    if (c.vuota() || m_img.isNull())
        return;
    const int ultimaRiga = qMin(m_stato.altezza(), m_img.height() - 1);
    const int ultimaColonna = qMin(c.ultima, m_img.width() - 1);
    for (int y = 0; y <= ultimaRiga; ++y) {
        auto *riga = reinterpret_cast<QRgb *>(m_img.scanLine(y));
        for (int x = c.prima; x <= ultimaColonna; ++x) {
            if (riga[x] == kBianco)
                riga[x] = kLilla;
            else if (riga[x] == kNero)
                riga[x] = kBianco;
        }
    }
}

void StrisciaProgresso::aggiornaSchermo()
{
    if (isVisible())
        repaint();
}

void StrisciaProgresso::msgShow(QString &mess)
{
    if (mess.isEmpty())
        mess = modLanguage::TestoLingua(QStringLiteral("elabincorso"), QStringLiteral("dialog"));
    m_bordo = true;
    m_stato.inizia();
    pulisci();
    scriviTesto(mess, 0, true);
    show();
    raise();
    aggiornaSchermo();
    if (!m_cursore) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursore = true;
    }
    if (!m_inCorso) {
        // While a run is on, the strip takes every user input of the program: Esc is noted,
        // the rest is dropped, so no window can start anything meanwhile.
        qApp->installEventFilter(this);
        m_inCorso = true;
    }
    m_esc = false;
    m_ultimoGiro.start();
}

void StrisciaProgresso::msgShow(const QString &message)
{
    QString m = message;
    msgShow(m);
}

bool StrisciaProgresso::doPercent(double minnum, double maxnum, double valnum)
{
    const Striscia::Colonne c = m_stato.avanza(minnum, maxnum, valnum);
    if (!c.vuota()) {
        ricolora(c);
        aggiornaSchermo();
    }
    // Let the window system deliver what is pending (paints, timers, and input, which the
    // filter drops), at most every 40 ms so that fast loops are not slowed down.
    if (m_inCorso && (!m_ultimoGiro.isValid() || m_ultimoGiro.elapsed() >= 40)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_ultimoGiro.restart();
    }
    const bool esc = m_esc;
    m_esc = false;
    return esc;
}

void StrisciaProgresso::seguiArresto(QObject *finestra, std::function<void(bool chiusura)> ferma)
{
    m_finestraCorsa = finestra;
    m_ferma = std::move(ferma);
}

void StrisciaProgresso::avvisaArresto(bool chiusura)
{
    // A copy: the call may end the run and drop the function meanwhile.
    if (const std::function<void(bool)> ferma = m_ferma)
        ferma(chiusura);
}

void StrisciaProgresso::msgHide()
{
    m_finestraCorsa = nullptr;
    m_ferma = nullptr;
    rilasciaDialoghi();
    if (m_cursore) {
        QApplication::restoreOverrideCursor();
        m_cursore = false;
    }
    if (m_inCorso) {
        qApp->removeEventFilter(this);
        m_inCorso = false;
    }
    hide();
}

void StrisciaProgresso::SoloMessaggio(const QString &testo, bool mantienibarra)
{
    pulisci();
    if (mantienibarra)
        ricolora(m_stato.barraPrecedente());
    if (testo.isEmpty()) {
        hide();
        return;
    }
    scriviTesto(testo, 2, false);
    m_bordo = false;
    show();
    raise();
    aggiornaSchermo();
}

void StrisciaProgresso::notaDialogo(QObject *watched, QEvent::Type tipo)
{
    if (!watched->isWidgetType())
        return;
    auto *w = static_cast<QWidget *>(watched);
    if (!w->isWindow() || w->windowModality() == Qt::NonModal)
        return;
    // A dialog deleted while shown gives its pointer back here.
    for (qsizetype n = m_dialoghi.removeAll(nullptr); n > 0; --n)
        QApplication::restoreOverrideCursor();
    const bool noto = m_dialoghi.contains(w);
    if (tipo == QEvent::Show && !noto) {
        m_dialoghi.append(w);
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    } else if (tipo == QEvent::Hide && noto) {
        m_dialoghi.removeAll(w);
        QApplication::restoreOverrideCursor();
    }
}

void StrisciaProgresso::rilasciaDialoghi()
{
    for (qsizetype i = 0; i < m_dialoghi.size(); ++i)
        QApplication::restoreOverrideCursor();
    m_dialoghi.clear();
}

bool StrisciaProgresso::perDialogoDellaCorsa(QObject *watched) const
{
    if (m_dialoghi.isEmpty())
        return false;
    // A dialog's own widgets and its popups (lists, menus, completers).
    for (QWidget *w = widgetDi(watched); w != nullptr; w = w->parentWidget()) {
        if (w->isWindow() && m_dialoghi.contains(w))
            return true;
    }
    return false;
}

bool StrisciaProgresso::perCorniceDellaCorsa(QObject *watched, QEvent::Type tipo) const
{
    auto *finestra = qobject_cast<QWidget *>(m_finestraCorsa.data());
    auto *cornice = finestra ? qobject_cast<QMdiSubWindow *>(finestra->parentWidget()) : nullptr;
    QWidget *w = widgetDi(watched);
    if (cornice == nullptr || w == nullptr)
        return false;
    // The system menu takes its keys too (Esc closes it).
    if (cornice->systemMenu() != nullptr && w == cornice->systemMenu())
        return true;
    if (!inputMouse(tipo))
        return false;
    if (w == cornice)
        return true;
    // Maximised, the frame's buttons and its menu icon sit at the corners of the menu bar.
    if (!cornice->isMaximized())
        return false;
    auto *principale = qobject_cast<QMainWindow *>(cornice->window());
    auto *barra = principale ? qobject_cast<QMenuBar *>(principale->menuWidget()) : nullptr;
    if (barra == nullptr)
        return false;
    for (Qt::Corner angolo : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        const QWidget *c = barra->cornerWidget(angolo);
        if (c != nullptr && (w == c || c->isAncestorOf(w)))
            return true;
    }
    return false;
}

bool StrisciaProgresso::nellaFinestraDellaCorsa(QObject *watched) const
{
    auto *finestra = qobject_cast<QWidget *>(m_finestraCorsa.data());
    if (finestra == nullptr)
        return false;
    // The active child window of the main window, wherever the focus is.
    auto *cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget());
    const QMdiArea *area = cornice != nullptr ? cornice->mdiArea() : nullptr;
    if (area != nullptr && area->activeSubWindow() == cornice)
        return true;
    QWidget *w = widgetDi(watched);
    return w != nullptr && (w == finestra || finestra->isAncestorOf(w));
}

bool StrisciaProgresso::eventFilter(QObject *watched, QEvent *event)
{
    if (m_inCorso && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        notaDialogo(watched, event->type());
    if (m_inCorso && perDialogoDellaCorsa(watched))
        return QWidget::eventFilter(watched, event);
    if (m_inCorso && m_ferma && perCorniceDellaCorsa(watched, event->type()))
        return QWidget::eventFilter(watched, event);
    if (m_inCorso && m_ferma && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Close)
        && nellaFinestraDellaCorsa(watched)) {
        // The key that closes a child window (Ctrl+F4) closes the run's window: the run stops.
        avvisaArresto(true);
        return true;
    }
    if (m_inCorso && inputUtente(event->type())) {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            m_esc = true;
            avvisaArresto(false);
        }
        return true;
    }
    if (m_inCorso && event->type() == QEvent::Close && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow() && event->spontaneous()) {
        event->ignore();
        avvisaArresto(watched == m_finestraCorsa.data());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "frmnota.h"

#include "gestorenote.h"
#include "tastoaiuto.h"

#include <platform/colorevb.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/stringtable.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

constexpr const char *kPaginaAiutoNota = "guida-in-linea-cerulvane/utility/note-sul-desktop-222";

// The three small pictures of the note's buttons, drawn by the program.
QIcon iconaNota(int tipo)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    if (tipo == 0) { // options: a little sheet with lines and a pencil stroke
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(QRectF(2.5, 1.5, 9, 12));
        p.drawLine(QPointF(4.5, 5), QPointF(9.5, 5));
        p.drawLine(QPointF(4.5, 8), QPointF(9.5, 8));
        p.setPen(QPen(QColor(200, 120, 0), 2.2));
        p.drawLine(QPointF(7, 14), QPointF(14.5, 6.5));
    } else if (tipo == 1) { // read aloud: a loudspeaker
        p.setBrush(QColor(60, 60, 60));
        QPainterPath s;
        s.moveTo(2, 6);
        s.lineTo(5, 6);
        s.lineTo(9, 2.5);
        s.lineTo(9, 13.5);
        s.lineTo(5, 10);
        s.lineTo(2, 10);
        s.closeSubpath();
        p.drawPath(s);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(7, 4.5, 6, 7), -60 * 16, 120 * 16);
        p.drawArc(QRectF(7, 2, 9, 12), -60 * 16, 120 * 16);
    } else { // trash: a bin
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(4, 4.5, 8, 10));
        p.drawLine(QPointF(2.5, 3.5), QPointF(13.5, 3.5));
        p.drawRect(QRectF(6.5, 1.5, 3, 2));
        p.drawLine(QPointF(6.5, 7), QPointF(6.5, 12.5));
        p.drawLine(QPointF(9.5, 7), QPointF(9.5, 12.5));
    }
    return QIcon(pm);
}

QToolButton *pulsante(QWidget *parent, const char *nome, const char *tooltip, int tipo)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QString::fromUtf8(tooltip));
    b->setIcon(iconaNota(tipo));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

frmNota::frmNota(GestoreNote *gestore, QWidget *parent) : QWidget(parent), m_gestore(gestore)
{
    setObjectName(QStringLiteral("frmNota"));
    setWindowTitle(QStringLiteral("Nota"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::toPixelsX(2145), Twips::toPixelsY(2580));
    QPalette pf = palette();
    pf.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(pf);
    setAutoFillBackground(true);

    cmdOpt = pulsante(this, "cmdOpt", "Opzioni Nota", 0);
    CmdLeggi = pulsante(this, "CmdLeggi", "Leggi nota", 1);
    CmdTrash = pulsante(this, "CmdTrash", "Cestina la nota", 2);

    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    QFont ft(QStringLiteral("Tahoma"));
    ft.setPointSizeF(9.75);
    ft.setBold(true);
    lbltitolo->setFont(ft);
    lbltitolo->setAutoFillBackground(true);
    QPalette pt = lbltitolo->palette();
    pt.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    pt.setColor(QPalette::WindowText, Qt::white);
    lbltitolo->setPalette(pt);
    lbltitolo->setIndent(4);
    lbltitolo->setCursor(Qt::SizeAllCursor);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSizeF(9);
    Text1->setFont(f9);
    Text1->setFrameShape(QFrame::NoFrame);
    impostaColore(NoteDesktop::kColorePredefinito);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f8(QStringLiteral("Tahoma"));
    f8.setPointSizeF(8.25);
    Label1->setFont(f8);
    Label1->setIndent(2);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setCursor(Qt::SizeFDiagCursor);
    QPixmap grip(13, 13);
    grip.fill(Qt::transparent);
    {
        QPainter p(&grip);
        for (int i = 0; i < 3; ++i) {
            p.setPen(QColor(255, 255, 255));
            p.drawLine(12 - 4 * i - 3, 12, 12, 12 - 4 * i - 3);
            p.setPen(QColor(128, 128, 128));
            p.drawLine(12 - 4 * i - 2, 12, 12, 12 - 4 * i - 2);
        }
    }
    Label2->setPixmap(grip);

    for (QWidget *w : {static_cast<QWidget *>(lbltitolo), static_cast<QWidget *>(Label1),
                       static_cast<QWidget *>(Label2), Text1->viewport()})
        w->installEventFilter(this);

    connect(Text1, &QPlainTextEdit::textChanged, this, &frmNota::testoCambiato);
    connect(cmdOpt, &QToolButton::clicked, this, [this] {
        if (m_gestore)
            m_gestore->NotaOpzioni(idNota, this);
    });
    connect(CmdLeggi, &QToolButton::clicked, this, [this] { GestoreNote::leggiAdAltaVoce(Text1->toPlainText()); });
    connect(CmdTrash, &QToolButton::clicked, this, &frmNota::cestina);
    disponi();
}

QWidget *frmNota::cornice() const
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub;
    return const_cast<frmNota *>(this);
}

void frmNota::impostaColore(std::int32_t colore)
{
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, ColoreVb(std::uint32_t(colore)));
    p.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(p);
}

void frmNota::impostaTitolo(const QString &titolo) { lbltitolo->setText(titolo); }

void frmNota::testoCambiato()
{
    const QString t = Text1->toPlainText();
    if (m_gestore)
        m_gestore->NotaScrivi(idNota, t);
    const QString inizio = t.left(10);
    setWindowTitle(QStringLiteral("Nota - ") + inizio);
    CmdLeggi->setEnabled(!inizio.trimmed().isEmpty());
}

void frmNota::registraGeometria()
{
    if (!m_gestore || idNota == 0)
        return;
    const QWidget *c = cornice();
    // A minimised note is an icon along the bottom: its own place is kept.
    if (c->isMinimized())
        return;
    m_gestore->NotaResize(idNota, float(Twips::fromPixelsX(c->width())), float(Twips::fromPixelsY(c->height())),
                          float(Twips::fromPixelsX(c->x())), float(Twips::fromPixelsY(c->y())));
}

void frmNota::disponi()
{
    const int lato = Twips::toPixelsX(315);
    const int w = width();
    const int h = height();
    cmdOpt->setGeometry(0, 0, lato, lato);
    CmdLeggi->setGeometry(Twips::toPixelsX(300), 0, lato, lato);
    CmdTrash->setGeometry(w - lato, 0, lato, lato);
    const int sinistraTitolo = CmdLeggi->geometry().right() + 1;
    lbltitolo->setGeometry(sinistraTitolo, 0, std::max(0, CmdTrash->x() - sinistraTitolo), lato);
    const int grip = Twips::toPixelsX(195);
    const int alto = Twips::toPixelsY(300);
    Text1->setGeometry(0, alto, w, std::max(0, h - alto - grip));
    Label2->setGeometry(w - grip, Text1->geometry().bottom() + 1, grip, grip);
    Label1->setGeometry(0, Text1->geometry().bottom() + 1, Label2->x(), Twips::toPixelsY(255));
}

void frmNota::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    disponi();
}

void frmNota::keyPressEvent(QKeyEvent *event)
{
    if (!TastoAiuto(event, QLatin1String(kPaginaAiutoNota)))
        QWidget::keyPressEvent(event);
}

void frmNota::cestina()
{
    const QString titolo = modLanguage::TestoLingua(QStringLiteral("richconferma"), QStringLiteral("dialog"));
    const QString domanda = StringTable::testo(7067, "Cestinare la nota?");
    const int r = modMsgBox::MsgBoxPulsanti(this, titolo, domanda, 32 + 4, QStringLiteral("Sì"), QStringLiteral("No"));
    if (r != modMsgBox::Primo)
        return;
    if (m_gestore)
        m_gestore->NotaCestina(idNota);
    cornice()->close();
}

void frmNota::aggancia()
{
    QWidget *c = cornice();
    c->setMinimumSize(Twips::toPixelsX(kLarghezzaMinima), Twips::toPixelsY(kAltezzaMinima));
    if (c != this)
        c->installEventFilter(this);
}

bool frmNota::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cornice() && watched != this) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            registraGeometria();
        return QWidget::eventFilter(watched, event);
    }
    const bool trascina = watched == lbltitolo || watched == Label1;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton)
            break;
        if (trascina) {
            m_sposta = true;
            m_scarto = cornice()->pos() - m->globalPosition().toPoint();
            return true;
        }
        if (watched == Label2) {
            m_ridimensiona = true;
            m_inizioGrip = m->globalPosition().toPoint();
            m_dimensioneIniziale = cornice()->size();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(event);
        if (trascina && m_sposta) {
            cornice()->move(m->globalPosition().toPoint() + m_scarto);
            return true;
        }
        if (watched == Label2 && m_ridimensiona) {
            const QPoint d = m->globalPosition().toPoint() - m_inizioGrip;
            cornice()->resize(m_dimensioneIniziale + QSize(d.x(), d.y()));
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (trascina && m_sposta) {
            m_sposta = false;
            return true;
        }
        if (watched == Label2 && m_ridimensiona) {
            m_ridimensiona = false;
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if ((watched == lbltitolo || watched == Text1->viewport()) && m_gestore)
            m_gestore->NotaApriUrl(idNota);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

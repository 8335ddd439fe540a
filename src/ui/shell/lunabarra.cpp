#include "lunabarra.h"

#include <common/frmgrid.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <shell/faselunare.h>

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace {

QString testoLuna(const char *chiave, const char *predefinito)
{
    return modLanguage::TestoLingua(chiave, "luna", predefinito);
}

QLocale localeDate()
{
    const QLocale s = QLocale::system();
    return s.language() == QLocale::C ? QLocale(QLocale::Italian, QLocale::Italy) : s;
}

QString testoMomento(double data)
{
    return localeDate().toString(Vb::toDateTime(data), QStringLiteral("dddd dd MMMM yyyy  HH:mm:ss"));
}

} // namespace

LunaBarra::LunaBarra(QLabel *immagine, QObject *parent) : QObject(parent), m_immagine(immagine)
{
    setObjectName(QStringLiteral("LunaBarra"));
    m_adesso = [] { return Vb::fromDateTime(QDateTime::currentDateTime()); };
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer_Moon"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &LunaBarra::tick);
    if (m_immagine) {
        m_immagine->installEventFilter(this);
        m_immagine->setMouseTracking(true);
        m_immagine->setCursor(Qt::PointingHandCursor);
        m_immagine->setAlignment(Qt::AlignCenter);
        if (Principale::FasiLuna() != 0)
            AggiornaLuna();
        impostaVisibile(m_immagine, Principale::FasiLuna() != 0);
    }
    m_timer->start();
}

QPixmap LunaBarra::MoonPics(int n, int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = lato / 2.0 - 1;
    const QPointF c(lato / 2.0, lato / 2.0);
    // The dark disc.
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(QColor(35, 35, 45));
    p.drawEllipse(c, r, r);
    // The lit part: a half disc on the lit side with the terminator, an ellipse whose width
    // follows the phase, added (gibbous) or taken away (crescent).
    const double eta = double(std::clamp(n, 1, 29) - 1);
    const double angolo = eta / 29.530589 * 2 * M_PI;
    const double semiasse = r * std::fabs(std::cos(angolo));
    const bool crescente = angolo < M_PI; // lit on the right while the Moon waxes
    QPainterPath meta;
    meta.moveTo(c.x(), c.y() - r);
    meta.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, crescente ? -180 : 180);
    meta.closeSubpath();
    QPainterPath ellisse;
    ellisse.addEllipse(c, semiasse, r);
    const bool gibbosa = std::cos(angolo) < 0;
    const QPainterPath luce = gibbosa ? meta.united(ellisse) : meta.subtracted(ellisse);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 245, 215));
    p.drawPath(luce);
    return pm;
}

double LunaBarra::adessoUniversale() const { return MoonPhase::OraUniversale(m_adesso()); }

int LunaBarra::immagineAdesso() const { return MoonPhase::NumeroImmagine(MoonPhase::EtaLuna(adessoUniversale())); }

void LunaBarra::mostra(int n)
{
    m_mostrata = n;
    if (m_immagine) {
        const int lato = std::max(8, std::min(m_immagine->width(), m_immagine->height()));
        m_immagine->setPixmap(MoonPics(n, lato));
    }
}

void LunaBarra::AggiornaLuna() { mostra(immagineAdesso()); }

void LunaBarra::tick()
{
    const double adesso = m_adesso();
    const int secondi = Vb::toDateTime(adesso).time().second();
    const bool segnale = secondi % 20 == 0;
    if (Principale::FasiLuna() != 0) {
        if (AnimaLuna) {
            FotogrammaLuna = std::uint8_t(FotogrammaLuna + 1);
            if (FotogrammaLuna >= 30)
                FotogrammaLuna = 1;
            if (FotogrammaLuna == immagineAdesso()) {
                AnimaLuna = false;
                AggiornaLuna();
            }
            mostra(FotogrammaLuna);
        }
        if (segnale) {
            AnimaLuna = true;
            FotogrammaLuna = std::uint8_t(immagineAdesso());
        }
    } else if (segnale && m_immagine) {
        impostaVisibile(m_immagine, false);
    }
}

namespace {

QAction *azioneDi(const QLabel *immagine)
{
    auto *barra = immagine ? qobject_cast<QToolBar *>(immagine->parentWidget()) : nullptr;
    if (!barra)
        return nullptr;
    for (QAction *a : barra->actions()) {
        if (barra->widgetForAction(a) == immagine)
            return a;
    }
    return nullptr;
}

} // namespace

void LunaBarra::impostaVisibile(QLabel *immagine, bool visibile)
{
    if (!immagine)
        return;
    if (QAction *a = azioneDi(immagine))
        a->setVisible(visibile);
    immagine->setVisible(visibile);
}

bool LunaBarra::visibile(const QLabel *immagine)
{
    if (!immagine)
        return false;
    if (const QAction *a = azioneDi(immagine))
        return a->isVisible();
    return !immagine->isHidden();
}

QString LunaBarra::testoSuggerimento() const
{
    QString t = testoLuna("luna7", "Luna illuminata al %1 %");
    return t.replace(QStringLiteral("%1"), MoonPhase::TestoPercentuale(MoonPhase::PercentualeLuce(adessoUniversale())));
}

frmgrid *LunaBarra::apriFinestraLuna()
{
    auto *f = new frmgrid;
    f->setObjectName(QStringLiteral("frmgrid"));
    f->setCaption(testoLuna("luna1", "Fasi lunari"));
    f->setWindowIcon(QIcon(MoonPics(15, 32)));
    const double d = adessoUniversale();
    FlexGrid &g = *f->grid;
    Principale::ImpostaGriglia(g, true, 5, 2, 0, 0);
    Principale::LarghezzeColonne(g, {3000, 3000});
    const QString percento = MoonPhase::TestoPercentuale(MoonPhase::PercentualeLuce(d)) + QStringLiteral(" %");
    const struct { const char *chiave; const char *predefinito; QString valore; } righe[] = {
        {"luna2", "Percentuale di luce", percento},
        {"luna3", "Prossimo primo quarto", testoMomento(MoonPhase::ProssimoPrimoQuarto(d))},
        {"luna4", "Prossima luna piena", testoMomento(MoonPhase::ProssimaLunaPiena(d))},
        {"luna5", "Prossimo ultimo quarto", testoMomento(MoonPhase::ProssimoUltimoQuarto(d))},
        {"luna6", "Prossima luna nuova", testoMomento(MoonPhase::ProssimaLunaNuova(d))},
    };
    for (int r = 0; r < 5; ++r) {
        g.setTextMatrix(r, 0, testoLuna(righe[r].chiave, righe[r].predefinito));
        g.setTextMatrix(r, 1, righe[r].valore);
    }
    g.setTag(f->Caption());
    f->CmdTabella->hide();
    // The dates are written out in full: the columns and the window take their width.
    const int colonne = Principale::AdattaColonneAlTesto(g);
    f->setDimensions(std::max(6300, colonne + 400), 2000);
    f->Show();
    f->setWindowState(0);
    return f;
}

bool LunaBarra::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_immagine) {
        if (event->type() == QEvent::ToolTip || event->type() == QEvent::MouseMove)
            m_immagine->setToolTip(testoSuggerimento());
        else if (event->type() == QEvent::MouseButtonPress) {
            apriFinestraLuna();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

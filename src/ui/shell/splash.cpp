#include "splash.h"

#include <core/modlanguage.h>
#include <core/stringtable.h>
#include <shell/configurazione.h>

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kLarghezza = 460;
constexpr int kAltezza = 280;

QLabel *etichetta(QWidget *parent, const char *nome, const QRect &r, int punti, bool grassetto,
                  Qt::Alignment allinea = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(r);
    QFont f = l->font();
    f.setPointSize(punti);
    f.setBold(grassetto);
    l->setFont(f);
    l->setAlignment(allinea);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

} // namespace

QPixmap frmsplashw::immagine(const QSize &d)
{
    QPixmap px(d);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, d.width(), d.height());
    g.setColorAt(0, QColor(12, 52, 110));
    g.setColorAt(1, QColor(40, 140, 200));
    p.fillRect(px.rect(), g);
    // Balls of a draw over the corner.
    const QColor palle[] = {QColor(255, 255, 255, 60), QColor(255, 220, 120, 80), QColor(180, 230, 255, 70)};
    for (int i = 0; i < 9; ++i) {
        const int r = 18 + (i * 7) % 30;
        p.setBrush(palle[i % 3]);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(d.width() - 40 - (i * 47) % 220, 30 + (i * 53) % (d.height() - 60)), r, r);
    }
    p.setPen(QColor(255, 255, 255, 40));
    QFont f = p.font();
    f.setPixelSize(d.height() / 2);
    f.setBold(true);
    p.setFont(f);
    p.drawText(px.rect().adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("90"));
    return px;
}

frmsplashw::frmsplashw(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmsplashw"));
    setFixedSize(kLarghezza, kAltezza);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(immagine(size()));
    auto *titolo = etichetta(this, "lblTitolo", QRect(24, 40, 300, 50), 30, true);
    titolo->setText(QStringLiteral("Cerulvane"));
    Label6 = etichetta(this, "Label6", QRect(290, 30, 60, 60), 40, true);
    Label6->setText(QStringLiteral("2"));
    Label6->setStyleSheet(QStringLiteral("color: rgb(255, 220, 120); background: transparent;"));
    Label2 = etichetta(this, "Label2", QRect(26, 100, 70, 20), 9, false);
    Label2->setText(QStringLiteral("Versione"));
    Label4[0] = etichetta(this, "Label4(0)", QRect(84, 100, 30, 20), 9, true, Qt::AlignRight | Qt::AlignVCenter);
    Label4[1] = etichetta(this, "Label4(1)", QRect(114, 100, 60, 20), 9, true);
    Label3 = etichetta(this, "Label3", QRect(26, 190, kLarghezza - 52, 36), 8, false, Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);
    Label1 = etichetta(this, "Label1", QRect(26, kAltezza - 34, kLarghezza - 52, 22), 9, false);
    Label1->setText(QStringLiteral("Caricamento del programma in corso..."));

    Label3->setText(modLanguage::TestoLingua(QStringLiteral("copyright"), QStringLiteral("about")));
    Label4[0]->setText(Configurazione::versioneBreve());
    Label4[1]->setText(Configurazione::revisione());
}

void frmsplashw::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The frame inside the window, drawn over the picture.
    QPainter p(this);
    p.setPen(QColor(255, 255, 255, 120));
    p.drawRect(QRect(1, 1, width() - 2, height() - 26));
}

frmsplashw *frmsplashw::avvia()
{
    auto *s = new frmsplashw;
    s->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen *schermo = QApplication::primaryScreen())
        s->move(schermo->availableGeometry().center() - s->rect().center());
    s->show();
    s->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return s;
}

void frmsplashw::stato(const QString &testo)
{
    Label1->setText(testo);
    Label1->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmsplashw::stato(int idTesto)
{
    const char *predefinito = idTesto == 1506 ? "Lettura configurazione..."
        : idTesto == 1507                     ? "Inizializzazione interfaccia..."
                                              : "";
    stato(StringTable::testo(idTesto, predefinito));
}

void frmsplashw::chiudiTra(int millisecondi) { QTimer::singleShot(millisecondi, this, &QWidget::close); }

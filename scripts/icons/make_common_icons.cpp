// Draws the program's own button and game pictures into src/ui/common/resources/icone.
// Build and run by hand when a picture changes (see README in this folder):
//   g++ -std=c++20 -fPIC make_common_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o mk
//   QT_QPA_PLATFORM=offscreen ./mk ../../src/ui/common/resources/icone
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

QString g_outDir;

void save(int id, int w, int h, const std::function<void(QPainter &, double)> &draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(w / 32.0, h / 32.0);
        draw(p, w / 32.0);
    }
    const QString path = g_outDir + QStringLiteral("/%1.png").arg(id);
    if (!img.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QPen pen(const QColor &c, double w)
{
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

QLinearGradient vgrad(double y0, double y1, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

void sheet(QPainter &p, double x, double y, double w, double h)
{
    QPainterPath s;
    s.moveTo(x, y);
    s.lineTo(x + w - 7, y);
    s.lineTo(x + w, y + 7);
    s.lineTo(x + w, y + h);
    s.lineTo(x, y + h);
    s.closeSubpath();
    p.setPen(pen(QColor(90, 100, 120), 1.2));
    p.setBrush(vgrad(y, y + h, Qt::white, QColor(228, 234, 244)));
    p.drawPath(s);
    QPainterPath fold;
    fold.moveTo(x + w - 7, y);
    fold.lineTo(x + w - 7, y + 7);
    fold.lineTo(x + w, y + 7);
    p.setBrush(QColor(200, 210, 226));
    p.drawPath(fold);
}

void printer(QPainter &p)
{
    sheet(p, 9, 3, 14, 12);
    p.setPen(pen(QColor(60, 66, 80), 1.2));
    p.setBrush(vgrad(12, 25, QColor(150, 158, 175), QColor(85, 92, 110)));
    p.drawRoundedRect(QRectF(3, 12, 26, 13), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 21, 16, 8));
    p.setPen(pen(QColor(120, 130, 150), 1));
    p.drawLine(QPointF(10, 24), QPointF(22, 24));
    p.drawLine(QPointF(10, 26.5), QPointF(19, 26.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 220, 90));
    p.drawEllipse(QPointF(25, 16), 1.4, 1.4);
}

void gear(QPainter &p, QPointF c, double r, const QColor &col)
{
    QPainterPath g;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = (i - 0.5) * M_PI / teeth;
        const double a1 = (i + 0.5) * M_PI / teeth;
        const double rr = (i % 2 == 0) ? r : r * 0.78;
        QPointF p0 = c + QPointF(rr * qCos(a0), rr * qSin(a0));
        QPointF p1 = c + QPointF(rr * qCos(a1), rr * qSin(a1));
        if (i == 0)
            g.moveTo(p0);
        else
            g.lineTo(p0);
        g.lineTo(p1);
    }
    g.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, r * 0.32, r * 0.32);
    g = g.subtracted(hole);
    p.setPen(pen(col.darker(160), 1));
    QRadialGradient rg(c, r);
    rg.setColorAt(0, col.lighter(140));
    rg.setColorAt(1, col);
    p.setBrush(rg);
    p.drawPath(g);
}

void grid(QPainter &p, QRectF r, int rows, int cols, const QColor &head)
{
    p.setPen(pen(QColor(70, 80, 100), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(head);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() / rows));
    p.setPen(pen(QColor(110, 120, 140), 0.9));
    for (int i = 1; i < rows; ++i) {
        const double y = r.top() + r.height() * i / rows;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    for (int i = 1; i < cols; ++i) {
        const double x = r.left() + r.width() * i / cols;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.setPen(pen(QColor(70, 80, 100), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void folder(QPainter &p)
{
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(14, 10.5);
    back.lineTo(27, 10.5);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.setPen(pen(QColor(150, 110, 20), 1.2));
    p.setBrush(QColor(236, 190, 70));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(3, 26);
    front.lineTo(7, 14);
    front.lineTo(30, 14);
    front.lineTo(27, 26);
    front.closeSubpath();
    p.setBrush(vgrad(14, 26, QColor(255, 222, 120), QColor(240, 186, 50)));
    p.drawPath(front);
}

void disk(QPainter &p)
{
    QPainterPath d;
    d.moveTo(4, 4);
    d.lineTo(25, 4);
    d.lineTo(28, 7);
    d.lineTo(28, 28);
    d.lineTo(4, 28);
    d.closeSubpath();
    p.setPen(pen(QColor(25, 45, 95), 1.2));
    p.setBrush(vgrad(4, 28, QColor(70, 110, 200), QColor(35, 65, 140)));
    p.drawPath(d);
    p.setBrush(QColor(225, 230, 238));
    p.drawRect(QRectF(9, 4, 13, 9));
    p.setBrush(QColor(35, 65, 140));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(17, 5.5, 3, 6));
    p.setBrush(Qt::white);
    p.setPen(pen(QColor(25, 45, 95), 1));
    p.drawRect(QRectF(8, 17, 16, 11));
    p.setPen(pen(QColor(160, 170, 190), 0.9));
    p.drawLine(QPointF(10, 20.5), QPointF(22, 20.5));
    p.drawLine(QPointF(10, 23.5), QPointF(22, 23.5));
}

void cross(QPainter &p)
{
    p.setPen(pen(QColor(150, 20, 20), 7.5));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
    p.setPen(pen(QColor(225, 55, 45), 5));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

void tick(QPainter &p)
{
    QPainterPath t;
    t.moveTo(5, 17);
    t.lineTo(13, 25);
    t.lineTo(27, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(20, 110, 30), 7.5));
    p.drawPath(t);
    p.setPen(pen(QColor(60, 190, 60), 5));
    p.drawPath(t);
}

void circularArrow(QPainter &p, QPointF c, double r, const QColor &col)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(col, 3.2));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60 * 16, 270 * 16);
    const double a = qDegreesToRadians(60.0);
    const QPointF tip = c + QPointF(r * qCos(a), -r * qSin(a));
    QPainterPath head;
    head.moveTo(tip + QPointF(5, -1));
    head.lineTo(tip + QPointF(-3.5, -5));
    head.lineTo(tip + QPointF(-1.5, 4.5));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(head);
}

void badgeText(QPainter &p, const QRectF &r, const QString &t, double size, const QColor &c)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(qMax(1, int(size)));
    f.setStretch(t.size() > 2 ? 80 : 100);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

struct Gioco
{
    QColor a, b;
    QString sigla;
};

void gamePicture(QPainter &p, int g, double scale)
{
    static const Gioco giochi[8] = {
        {QColor(0, 140, 70), QColor(206, 43, 55), QStringLiteral("L")},
        {QColor(20, 70, 170), QColor(250, 190, 30), QStringLiteral("SE")},
        {QColor(250, 140, 20), QColor(200, 60, 10), QStringLiteral("10")},
        {QColor(130, 60, 170), QColor(80, 30, 120), QStringLiteral("SV")},
        {QColor(40, 160, 90), QColor(20, 100, 60), QString()},
        {QColor(20, 50, 140), QColor(10, 30, 90), QStringLiteral("EJ")},
        {QColor(0, 150, 160), QColor(0, 90, 110), QStringLiteral("WL")},
        {QColor(220, 40, 50), QColor(140, 20, 30), QStringLiteral("M")},
    };
    const Gioco &gg = giochi[g];
    const bool small = scale < 0.75;
    const QRectF box(1.5, 1.5, 29, 29);
    p.setPen(pen(gg.b.darker(150), small ? 2 : 1.2));
    if (g == 0) {
        // Lotto: the three colours side by side.
        QPainterPath clip;
        clip.addRoundedRect(box, 6, 6);
        p.save();
        p.setClipPath(clip);
        p.fillRect(QRectF(0, 0, 11, 32), QColor(0, 146, 70));
        p.fillRect(QRectF(11, 0, 10, 32), Qt::white);
        p.fillRect(QRectF(21, 0, 11, 32), QColor(206, 43, 55));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(QPointF(16, 16), 9.5, 9.5);
        badgeText(p, box, gg.sigla, small ? 22 : 16, QColor(20, 40, 30));
        return;
    }
    p.setBrush(vgrad(0, 32, gg.a, gg.b));
    p.drawRoundedRect(box, 6, 6);
    if (g == 1) {
        // SuperEnalotto: a gold star behind the letters.
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0) ? 13 : 5.5;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(16 + r * qCos(a), 17 + r * qSin(a));
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 205, 40));
        p.drawPath(star);
        if (!small)
            badgeText(p, box, gg.sigla, 11, QColor(20, 40, 120));
        return;
    }
    if (g == 4) {
        // VinciCasa: a house.
        QPainterPath h;
        h.moveTo(16, 5);
        h.lineTo(28, 16);
        h.lineTo(24, 16);
        h.lineTo(24, 27);
        h.lineTo(8, 27);
        h.lineTo(8, 16);
        h.lineTo(4, 16);
        h.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(h);
        p.setBrush(gg.b);
        p.drawRect(QRectF(14, 19, 5, 8));
        return;
    }
    if (g == 5) {
        // EuroJackpot: a ring of stars.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 214, 0));
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            p.drawEllipse(QPointF(16 + 11 * qCos(a), 16 + 11 * qSin(a)), 1.7, 1.7);
        }
    }
    badgeText(p, box, gg.sigla, small ? (gg.sigla.size() > 1 ? 17 : 24)
                                      : (gg.sigla.size() > 1 ? 13 : 19), Qt::white);
}


// A game logo or word artwork of a given pixel size: a rounded band in the game's colours
// with the text in white, outlined.
void logo(int id, int w, int h, const QColor &a, const QColor &b, const QString &testo,
          const QString &folder)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(1.5, 1.5, w - 3, h - 3);
        const double r = qMin(w, h) * 0.18;
        p.setPen(QPen(b.darker(140), qMax(1.5, h / 60.0)));
        p.setBrush(vgrad(0, h, a, b));
        p.drawRoundedRect(box, r, r);
        // A soft highlight on the upper half.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(box.left() + r / 2, box.top() + h * 0.06, box.width() - r,
                                 box.height() * 0.42), r / 2, r / 2);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        int px = int(h * 0.62);
        f.setPixelSize(px);
        while (px > 6 && QFontMetrics(f).horizontalAdvance(testo) > w * 0.88) {
            px -= 1;
            f.setPixelSize(px);
        }
        QPainterPath t;
        const QFontMetrics fm(f);
        const double x = (w - fm.horizontalAdvance(testo)) / 2.0;
        const double y = (h + fm.ascent() - fm.descent()) / 2.0;
        t.addText(QPointF(x, y), f, testo);
        p.setPen(QPen(QColor(0, 0, 0, 150), qMax(1.0, h / 45.0)));
        p.setBrush(Qt::white);
        p.drawPath(t);
    }
    const QString dir = g_outDir + QStringLiteral("/../") + folder;
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/%1.png").arg(id);
    if (!img.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    g_outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_outDir);

    // Sort arrows of the grids (up, down), 12 x 12.
    save(151, 12, 12, [](QPainter &p, double) {
        QPainterPath a;
        a.moveTo(16, 6);
        a.lineTo(28, 24);
        a.lineTo(4, 24);
        a.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 60, 110));
        p.drawPath(a);
    });
    save(152, 12, 12, [](QPainter &p, double) {
        QPainterPath a;
        a.moveTo(16, 26);
        a.lineTo(28, 8);
        a.lineTo(4, 8);
        a.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 60, 110));
        p.drawPath(a);
    });

    save(2400, 32, 32, [](QPainter &p, double) { printer(p); });
    save(2401, 32, 32, [](QPainter &p, double) {
        sheet(p, 6, 3, 20, 26);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 0));
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0) ? 7 : 3;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(23 + r * qCos(a), 24 + r * qSin(a));
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(pen(QColor(190, 130, 0), 0.8));
        p.drawPath(star);
    });
    save(2402, 32, 32, [](QPainter &p, double) { folder(p); });
    save(2403, 32, 32, [](QPainter &p, double) { disk(p); });
    save(2404, 32, 32, [](QPainter &p, double) {
        const QRectF r(3, 3, 26, 26);
        p.setPen(pen(QColor(70, 80, 100), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(r);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const bool on = (i + 2 * j) % 3 == 0;
                p.setPen(pen(QColor(110, 120, 140), 0.8));
                p.setBrush(on ? QColor(40, 90, 210) : QColor(236, 238, 246));
                p.drawRect(QRectF(5 + i * 8, 5 + j * 8, 6.5, 6.5));
            }
    });
    save(2405, 32, 32, [](QPainter &p, double) { cross(p); });
    save(2406, 32, 32, [](QPainter &p, double) { tick(p); });
    save(2407, 32, 32, [](QPainter &p, double) {
        // Eraser.
        p.save();
        p.translate(16, 16);
        p.rotate(-35);
        p.setPen(pen(QColor(120, 40, 60), 1.2));
        p.setBrush(QColor(240, 110, 140));
        p.drawRoundedRect(QRectF(-12, -6, 14, 12), 2, 2);
        p.setBrush(QColor(90, 140, 230));
        p.drawRoundedRect(QRectF(2, -6, 11, 12), 2, 2);
        p.restore();
        p.setPen(pen(QColor(150, 150, 160), 1.2));
        p.drawLine(QPointF(3, 29), QPointF(20, 29));
    });
    save(2408, 32, 32, [](QPainter &p, double) {
        // Diary page: a calendar leaf.
        p.setPen(pen(QColor(80, 90, 110), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 6, 24, 22), 2, 2);
        p.setBrush(QColor(210, 50, 50));
        p.drawRect(QRectF(4, 6, 24, 6));
        p.setPen(pen(QColor(60, 60, 70), 2));
        p.drawLine(QPointF(10, 3), QPointF(10, 8));
        p.drawLine(QPointF(22, 3), QPointF(22, 8));
        badgeText(p, QRectF(4, 12, 24, 16), QStringLiteral("12"), 12, QColor(40, 40, 60));
    });
    save(2409, 32, 32, [](QPainter &p, double) {
        QRadialGradient g(QPointF(13, 11), 16);
        g.setColorAt(0, QColor(110, 160, 250));
        g.setColorAt(1, QColor(25, 70, 180));
        p.setPen(pen(QColor(20, 50, 130), 1.2));
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        badgeText(p, QRectF(3, 3, 26, 26), QStringLiteral("?"), 20, Qt::white);
    });
    save(2411, 32, 32, [](QPainter &p, double) {
        printer(p);
        gear(p, QPointF(24, 24), 7, QColor(120, 125, 135));
    });
    save(2412, 32, 32, [](QPainter &p, double) {
        gear(p, QPointF(13, 14), 11, QColor(90, 120, 170));
        QPainterPath play;
        play.moveTo(19, 17);
        play.lineTo(30, 23.5);
        play.lineTo(19, 30);
        play.closeSubpath();
        p.setPen(pen(QColor(20, 100, 30), 1));
        p.setBrush(QColor(60, 190, 70));
        p.drawPath(play);
    });
    save(2413, 32, 32, [](QPainter &p, double) {
        grid(p, QRectF(3, 5, 26, 22), 4, 3, QColor(120, 160, 225));
    });
    save(2414, 32, 32, [](QPainter &p, double) {
        p.setPen(pen(QColor(70, 70, 80), 1.5));
        p.drawLine(QPointF(4, 4), QPointF(4, 28));
        p.drawLine(QPointF(4, 28), QPointF(29, 28));
        const QColor cols[3] = {QColor(60, 120, 220), QColor(230, 80, 60), QColor(60, 180, 80)};
        const double hs[3] = {10, 19, 14};
        for (int i = 0; i < 3; ++i) {
            p.setPen(pen(cols[i].darker(150), 1));
            p.setBrush(cols[i]);
            p.drawRect(QRectF(7 + i * 7.5, 27 - hs[i], 5.5, hs[i]));
        }
    });
    save(2415, 32, 32, [](QPainter &p, double) {
        circularArrow(p, QPointF(16, 17), 10, QColor(40, 110, 200));
    });
    save(2417, 32, 32, [](QPainter &p, double) {
        p.setPen(pen(QColor(110, 70, 30), 1.2));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
        p.setBrush(QColor(170, 170, 180));
        p.drawRoundedRect(QRectF(10, 2.5, 10, 5), 1.5, 1.5);
        sheet(p, 13, 12, 15, 18);
    });
    save(2418, 32, 32, [](QPainter &p, double) {
        p.setPen(pen(QColor(20, 110, 30), 8));
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
        p.setPen(pen(QColor(60, 190, 60), 5));
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
    });
    save(2419, 32, 32, [](QPainter &p, double) {
        // Archive update: a database with a green arrow.
        p.setPen(pen(QColor(60, 70, 90), 1.2));
        p.setBrush(vgrad(4, 26, QColor(200, 210, 230), QColor(130, 145, 175)));
        p.drawRect(QRectF(3, 8, 18, 16));
        p.drawEllipse(QRectF(3, 20, 18, 8));
        p.setBrush(QColor(220, 228, 242));
        p.drawEllipse(QRectF(3, 4, 18, 8));
        circularArrow(p, QPointF(23, 21), 6, QColor(40, 160, 60));
    });
    save(2421, 32, 32, [](QPainter &p, double) {
        sheet(p, 4, 3, 18, 24);
        p.save();
        p.translate(20, 17);
        p.rotate(45);
        p.setPen(pen(QColor(120, 80, 10), 1));
        p.setBrush(QColor(250, 200, 60));
        p.drawRect(QRectF(-3, -12, 6, 18));
        p.setBrush(QColor(240, 200, 160));
        QPainterPath tip;
        tip.moveTo(-3, 6);
        tip.lineTo(3, 6);
        tip.lineTo(0, 12);
        tip.closeSubpath();
        p.drawPath(tip);
        p.restore();
    });
    save(2422, 32, 32, [](QPainter &p, double) {
        // Highlighter over a yellow stroke.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 60, 200));
        p.drawRect(QRectF(3, 22, 22, 7));
        p.save();
        p.translate(18, 13);
        p.rotate(40);
        p.setPen(pen(QColor(70, 70, 80), 1));
        p.setBrush(QColor(90, 90, 100));
        p.drawRoundedRect(QRectF(-4, -12, 8, 14), 2, 2);
        p.setBrush(QColor(255, 225, 0));
        QPainterPath nib;
        nib.moveTo(-4, 2);
        nib.lineTo(4, 2);
        nib.lineTo(2, 9);
        nib.lineTo(-2, 9);
        nib.closeSubpath();
        p.drawPath(nib);
        p.restore();
    });

    // Game pictures: small 16 x 16 (2500 + game) and large 32 x 32 (3500 + game).
    for (int g = 0; g < 8; ++g) {
        save(2500 + g, 16, 16, [g](QPainter &p, double s) { gamePicture(p, g, s); });
        save(3500 + g, 32, 32, [g](QPainter &p, double s) { gamePicture(p, g, s); });
    }
    // Logos and artwork of the posters and of the prize window, at the sizes they are laid
    // out with ("gif" resources; "bitmap" 101 the menu background, 103 the Lotto logo).
    const QString gif = QStringLiteral("gif");
    logo(101, 600, 97, QColor(20, 70, 170), QColor(10, 40, 110), QStringLiteral("SuperEnalotto"), gif);
    logo(110, 236, 109, QColor(250, 190, 30), QColor(200, 130, 0), QStringLiteral("Jolly"), gif);
    logo(111, 436, 91, QColor(230, 40, 60), QColor(150, 20, 40), QStringLiteral("SuperStar"), gif);
    logo(112, 159, 89, QColor(250, 140, 20), QColor(200, 60, 10), QStringLiteral("10eLotto"), gif);
    logo(113, 306, 74, QColor(130, 60, 170), QColor(80, 30, 120), QStringLiteral("SiVinceTutto"), gif);
    logo(123, 1200, 193, QColor(30, 90, 190), QColor(10, 40, 110),
         QStringLiteral("SuperEnalotto - Quote"), gif);
    logo(124, 294, 213, QColor(40, 160, 90), QColor(20, 100, 60), QStringLiteral("VinciCasa"), gif);
    logo(125, 576, 87, QColor(20, 50, 140), QColor(10, 30, 90), QStringLiteral("EuroJackpot"), gif);
    logo(126, 730, 183, QColor(0, 150, 160), QColor(0, 90, 110), QStringLiteral("WinForLife"), gif);
    logo(127, 454, 150, QColor(220, 40, 50), QColor(140, 20, 30), QStringLiteral("MillionDay"), gif);
    const QString bmp = QStringLiteral("bitmap");
    logo(103, 482, 119, QColor(0, 146, 70), QColor(0, 95, 45), QStringLiteral("Lotto"), bmp);
    {
        // Menu background: a pale tile.
        QImage img(64, 64, QImage::Format_RGB32);
        QPainter p(&img);
        p.fillRect(img.rect(), vgrad(0, 64, QColor(246, 248, 252), QColor(226, 232, 244)));
        p.setPen(QColor(255, 255, 255, 120));
        for (int i = -64; i < 64; i += 8)
            p.drawLine(i, 64, i + 64, 0);
        p.end();
        img.save(g_outDir + QStringLiteral("/../bitmap/101.png"));
    }
    return 0;
}

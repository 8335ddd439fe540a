#include "spaziometria.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <platform/vbnumerics.h>

#include <cmath>

namespace Spaziometria {

namespace {

constexpr int kWinForLife = 6;
constexpr int kSuperEnalotto = 1;

QString due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

Colore coloreSegno(int gioco, int ne, int p, int n)
{
    if (gioco == kSuperEnalotto && p == 8)
        return Colore::Verde;
    if (p > ne)
        return Colore::Rosso;
    return ((n - 1) / 10) % 2 == 0 ? Colore::Nero : Colore::Blu;
}

Colore coloreElenco(int gioco, int ne, int p)
{
    if (gioco == kSuperEnalotto && p == 8)
        return Colore::Verde;
    return p > ne ? Colore::Rosso : Colore::Nero;
}

} // namespace

Geometria geometria(int nn)
{
    Geometria g;
    g.nn = nn > 0 ? nn : 90;
    g.w = 94500.0 / g.nn;
    g.d = (g.nn - 1) / 10 + 1;
    g.x1 = kX0 + g.d * g.w;
    return g;
}

double xNumero(const Geometria &g, int n) { return kX0 + (n - 1) * g.w / 10.0; }

double xDecina(const Geometria &g, int k) { return kX0 + k * g.w; }

int righe(double altezza)
{
    const double r = std::floor((altezza - kIntestazione) / kAltezzaRiga);
    return r > 0 ? int(r) : 0;
}

double yRiga(int r) { return kIntestazione + kAltezzaRiga * (r - 1); }

int estrazioneAllaQuota(int e, int righe, double y)
{
    if (y <= kIntestazione)
        return 0;
    const int j = int(std::floor((y - kIntestazione) / kAltezzaRiga));
    return e - righe + 1 + j;
}

int distanzaEstrazioni(double dy) { return int(Vb::roundHalfEven(std::fabs(dy) / kAltezzaRiga)); }

int oraEstrazione(const cl_archivio &a, int i)
{
    const double serial = a.getData(i);
    const double ms = Vb::roundHalfEven(std::fabs(serial - std::trunc(serial)) * 86400000.0);
    return int(ms / 3600000.0) % 24;
}

Banda banda(const cl_archivio &a, int gioco, int ruota, bool extra, int i)
{
    Banda b;
    const QDate q = Vb::toDate(a.getData(i));
    if (gioco == kWinForLife)
        b.data = QLatin1Char(' ') + q.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(" h") + due(oraEstrazione(a, i));
    else
        b.data = QLatin1Char(' ') + a.StrData(i);
    const int ne = a.getNE();
    if (gioco == 0) {
        if (a.getEstratto(i, ruota, 1) < 1) {
            b.nonEffettuata = true;
            b.elenco.assign(5, Segno{});
            return b;
        }
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(i, ruota, p);
            b.segni.push_back({n, coloreSegno(gioco, 5, p, n)});
            b.elenco.push_back({n, Colore::Nero});
        }
        return b;
    }
    const int c = ne + (extra ? a.getNB() + a.getNX() : 0);
    for (int p = 1; p <= c; ++p) {
        const int n = a.getEstratto(i, p);
        if (n >= 1)
            b.segni.push_back({n, coloreSegno(gioco, ne, p, n)});
        b.elenco.push_back({n, coloreElenco(gioco, ne, p)});
    }
    return b;
}

QString titolo(int gioco, int ruota)
{
    if (gioco != 0)
        return Principale::NomeGioco(gioco);
    return (ruota <= 10 ? QStringLiteral("Ruota di ") : QStringLiteral("Ruota ")) + Principale::NomeRuota(ruota);
}

QString didascalia(int gioco, int ruota)
{
    QString t = QStringLiteral("Spaziometria - ") + Principale::NomeGioco(gioco);
    if (gioco == 0)
        t += QStringLiteral(" - ") + Principale::NomeRuota(ruota);
    return t;
}

QString testoPassaggio(const cl_archivio &a, int gioco, int ruota, int i)
{
    QString t = a.DataLunga(i) + QStringLiteral("    Estratti:  ");
    const QString quattro(4, QLatin1Char(' '));
    if (gioco == 0) {
        for (int p = 1; p <= 5; ++p)
            t += due(a.getEstratto(i, ruota, p)) + quattro;
        return t;
    }
    const int ne = a.getNE();
    for (int p = 1; p <= ne; ++p)
        t += due(a.getEstratto(i, p)) + quattro;
    for (int p = ne + 1; p <= ne + a.getNB() + a.getNX(); ++p)
        t += QLatin1Char('[') + due(a.getEstratto(i, p)) + QLatin1Char(']') + quattro;
    return t;
}

QString didascaliaExtra(const cl_archivio &a, int gioco)
{
    if (a.getNB() + a.getNX() <= 0)
        return {};
    return gioco == kSuperEnalotto ? QStringLiteral("Jolly/SuperStar") : Principale::NomeExtra(gioco);
}

} // namespace Spaziometria

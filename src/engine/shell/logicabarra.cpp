#include "logicabarra.h"

#include <archives/cl_archivio.h>
#include <core/stringtable.h>
#include <platform/vbnumerics.h>

#include <algorithm>
#include <cmath>

namespace LogicaBarra {
namespace {

int arrotonda(double x) { return int(Vb::roundHalfEven(x)); }

int anno(const cl_archivio &a, int k) { return Vb::toDate(a.getData(k)).year(); }

} // namespace

ColoriGioco colori(int gioco)
{
    using Vb::RGB;
    switch (gioco) {
    case 0: return {RGB(255, 133, 133), RGB(255, 100, 100), 0, 0};
    case 1: return {RGB(30, 255, 30), RGB(19, 172, 19), RGB(0, 150, 0), RGB(0, 150, 0)};
    case 2: return {RGB(240, 180, 110), RGB(240, 120, 0), RGB(110, 190, 200), RGB(0, 140, 200)};
    case 3: return {RGB(60, 255, 30), RGB(40, 172, 19), RGB(255, 255, 255), RGB(255, 255, 255)};
    case 4: return {RGB(92, 219, 237), RGB(22, 174, 195), RGB(26, 202, 227), RGB(18, 139, 156)};
    case 5: return {RGB(251, 225, 155), RGB(245, 200, 105), 0, 0};
    case 6: return {RGB(255, 133, 133), RGB(255, 100, 100), RGB(240, 255, 255), RGB(240, 255, 255)};
    case 7: return {RGB(99, 194, 219), RGB(99, 194, 219), 0, 0};
    default: return {RGB(255, 255, 255), RGB(255, 255, 255), 0, 0};
    }
}

Intervallo intervallo(const cl_archivio &a)
{
    return {a.NumeroEstrazioni, a.iniric, a.finric, a.estrAttive()};
}

double scala(double w, int n) { return n < 1 ? 1.0 : w / double(n); }

QString didascaliaEstremo(const cl_archivio &a, int estrazione)
{
    return QString::number(estrazione) + QLatin1String(" - ") + a.StrData(estrazione);
}

QString testoConteggi(const Intervallo &i)
{
    return QStringLiteral("EA: %1 / %2").arg(i.attive).arg(i.fin - i.ini + 1);
}

QString tooltipEstremi(const cl_archivio &a)
{
    const QString ini = StringTable::testo(1631).value_or(QStringLiteral("Estrazione iniziale"));
    const QString fin = StringTable::testo(1632).value_or(QStringLiteral("Estrazione finale"));
    return ini + QLatin1String(": ") + a.DataLunga(a.iniric) + QLatin1String(" > ") + fin
        + QLatin1String(": ") + a.DataLunga(a.finric);
}

QString testoNumeri(const cl_archivio &a)
{
    return QLatin1Char('N') + QString::number(a.ContaNumeriSel());
}

Modo modoSopra(double x, double s, int ini, int fin)
{
    if (std::abs(x - s * ini) < 30)
        return BordoIniziale;
    if (std::abs(x - s * fin) < 30)
        return BordoFinale;
    if (std::abs(x / s - double(ini + fin) / 2.0) < 0.3 * double(fin - ini + 1))
        return Centro;
    return Nessuno;
}

Trascinamento trascina(Modo modo, double x, double y, double w, double h, double s,
                       const Intervallo &i, const Presa &presa)
{
    Trascinamento t{false, i.ini, i.fin};
    const bool dentro = x >= 0 && x <= w && y >= 0 && y <= h;
    switch (modo) {
    case BordoIniziale: {
        if (!dentro) {
            t.ferma = true;
            break;
        }
        const int e = std::clamp(arrotonda(x / s), 1, std::max(1, i.n));
        t.ini = e <= i.fin ? e : i.fin;
        break;
    }
    case BordoFinale: {
        if (!dentro) {
            t.ferma = true;
            break;
        }
        const int e = std::clamp(arrotonda(x / s + 1), 1, std::max(1, i.n));
        t.fin = e >= i.ini ? e : i.ini;
        break;
    }
    case Centro: {
        int d = arrotonda((x - presa.x) / s);
        if (presa.ini + d < 1)
            d = 1 - presa.ini;
        if (presa.fin + d > i.n)
            d = i.n - presa.fin;
        t.ini = presa.ini + d;
        t.fin = presa.fin + d;
        break;
    }
    case Nessuno:
        break;
    }
    return t;
}

Estremi freccia(int arrow, int passo, const Intervallo &i)
{
    Estremi e{i.ini, i.fin};
    const int limite = passo == 1 ? i.n : i.n - 9;
    switch (arrow) {
    case 0:
        if (i.ini > passo)
            e.ini = i.ini - passo;
        break;
    case 1:
        if (i.ini < limite)
            e.ini = i.ini + passo;
        break;
    case 2:
        if (i.fin > passo)
            e.fin = i.fin - passo;
        break;
    case 3:
        e.fin = i.fin < limite ? i.fin + passo : i.n;
        break;
    default:
        break;
    }
    return e;
}

QList<int> lineeDecennio(const cl_archivio &a)
{
    QList<int> linee;
    int precedente = a.NumeroEstrazioni >= 1 ? anno(a, 1) : 0;
    for (int k = 2; k <= a.NumeroEstrazioni; ++k) {
        const int y = anno(a, k);
        if (y % 10 == 0 && y > precedente)
            linee << k;
        precedente = y;
    }
    return linee;
}

QList<int> cerchiSiVinceTutto(const Intervallo &i)
{
    QList<int> k;
    const int passo = arrotonda(double(i.n) / 50.0);
    if (passo <= 0)
        return k;
    for (int e = i.ini; e <= i.fin; e += passo)
        k << e;
    return k;
}

QList<int> slotSegni(const Intervallo &i, double s, double twipsPerPixel)
{
    QList<int> slot;
    for (int k = 0; k <= 100; ++k) {
        const double l = (20.0 * k + 2) * twipsPerPixel;
        const double r = (20.0 * k + 18) * twipsPerPixel;
        if ((i.ini - 1) * s <= l && r <= i.fin * s + 10)
            slot << k;
    }
    return slot;
}

const QList<Preset> &preset()
{
    static const QList<Preset> p = {
        {"menuinizio", 1, 0, QDate(1871, 1, 8), QStringLiteral("08.01.1871 Inizio del gioco del lotto")},
        {"menuinizio", 2, 0, QDate(1874, 5, 3), QStringLiteral("03.05.1874 Istituzione della ruota di BA")},
        {"menuinizio", 3, 0, QDate(1939, 7, 8), QStringLiteral("08.07.1939 Istituzione delle ruote di CA e GE")},
        {"menuinizio", 4, 0, QDate(1945, 1, 5), QStringLiteral("05.01.1945 Inizio estrazioni continue sulla ruota di CA")},
        {"menuinizio", 5, 0, QDate(1946, 9, 14),
         QStringLiteral("14.09.1946 Inizio archivio privo di 'buchi'"), true},
        {"menuinizio", 6, 0, QDate(1997, 12, 3), QStringLiteral("03.12.1997 Inizio gioco Superenalotto")},
        {"menuinizio", 7, 0, QDate(2005, 5, 4), QStringLiteral("04.05.2005 Istituzione ruota Nazionale")},
        {"menuinizio", 8, 0, QDate(2009, 6, 11), QStringLiteral("11.06.2009 Istituzione gioco 10eLotto")},
        {"menuiniziosuper", 1, 1, QDate(1874, 5, 3), QStringLiteral("03.05.1874 Prima estrazione virtuale calcolabile del SuperEnalotto")},
        {"menuiniziosuper", 2, 1, QDate(1997, 12, 3), QStringLiteral("03.12.1997 Inizio gioco Superenalotto")},
        {"menuiniziosuper", 3, 1, QDate(2005, 5, 4), QStringLiteral("04.05.2005 Inizio estrazione numero SuperStar")},
        {"menuiniziosuper", 4, 1, QDate(2009, 7, 2), QStringLiteral("02.07.2009 Inizio estrazioni autonome")},
        {"menuinizioejp", 1, 5, QDate(2022, 3, 25), QStringLiteral("25.03.2022 Inizio estrazioni con 12 Euronumeri")},
    };
    return p;
}

int inizioSenzaBuchi(const cl_archivio &a)
{
    for (int e = a.NumeroEstrazioni; e >= 1; --e)
        for (int r = 1; r <= 10; ++r)
            for (int p = 1; p <= 5; ++p)
                if (a.getEstratto(e, r, p) == 0)
                    return std::min(e + 1, a.NumeroEstrazioni);
    return 1;
}

QDate dataPreset(const Preset &p, const cl_archivio *a)
{
    if (!p.dallArchivio || !a || a->NumeroEstrazioni < 1)
        return p.data;
    return Vb::toDate(a->getData(inizioSenzaBuchi(*a)));
}

QString didascaliaPreset(const Preset &p, const cl_archivio *a)
{
    const QString data = dataPreset(p, a).toString(QStringLiteral("dd.MM.yyyy"));
    return data + p.didascalia.mid(p.didascalia.indexOf(QLatin1Char(' ')));
}

bool presetAttivo(const Preset &p, const cl_archivio &a)
{
    if (a.iniric < 1 || a.iniric > a.NumeroEstrazioni)
        return false;
    return Vb::toDate(a.getData(a.iniric)) == dataPreset(p, &a);
}

int estrazionePreset(const Preset &p, const cl_archivio &a)
{
    const QDate data = dataPreset(p, &a);
    for (int k = 1; k <= a.NumeroEstrazioni; ++k) {
        if (Vb::toDate(a.getData(k)) == data)
            return k;
    }
    return 0;
}

} // namespace LogicaBarra

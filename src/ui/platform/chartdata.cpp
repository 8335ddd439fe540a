#include "chartdata.h"

#include <platform/gridsnapshot.h>

#include <algorithm>

namespace ChartData {

double valore(const QVariant &v, bool *numero)
{
    bool ok = false;
    double d = 0;
    if (v.isValid() && !v.isNull()) {
        if (v.typeId() == QMetaType::QString)
            d = GridSnapshot::numero(v.toString(), &ok);
        else
            d = v.toDouble(&ok);
    }
    if (numero)
        *numero = ok;
    return ok ? d : 0.0;
}

namespace {

bool isText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    bool num = false;
    (void)valore(v, &num);
    return !num && !v.toString().isEmpty();
}

bool isEmptyCell(const QVariant &v)
{
    return !v.isValid() || v.isNull()
           || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

Tabella leggi(const DatiGrafico &dati, bool xy)
{
    Tabella t;
    if (dati.isEmpty())
        return t;
    int cols = 0;
    for (const auto &row : dati)
        cols = std::max(cols, int(row.size()));
    auto cell = [&](int r, int c) -> QVariant {
        return c < dati[r].size() ? dati[r][c] : QVariant();
    };
    t.intestazione = true;
    for (int c = 0; c < cols; ++c) {
        const QVariant v = cell(0, c);
        if (!isEmptyCell(v) && !isText(v)) {
            t.intestazione = false;
            break;
        }
    }
    const int first = t.intestazione ? 1 : 0;
    for (int r = first; r < dati.size(); ++r) {
        if (isText(cell(r, 0))) {
            t.colonnaEtichette = true;
            break;
        }
    }
    const int c0 = t.colonnaEtichette ? 1 : 0;
    for (int r = first; r < dati.size(); ++r)
        t.etichette << (t.colonnaEtichette ? cell(r, 0).toString() : QString());
    const int step = xy ? 2 : 1;
    for (int c = c0; c + step - 1 < cols; c += step) {
        Serie s;
        if (t.intestazione)
            s.nome = cell(0, c).toString();
        for (int r = first; r < dati.size(); ++r) {
            if (xy) {
                s.x << valore(cell(r, c));
                s.y << valore(cell(r, c + 1));
            } else {
                s.x << double(r - first + 1);
                s.y << valore(cell(r, c));
            }
        }
        t.serie << s;
    }
    return t;
}

Linee linee(const QVector<double> &x, const QVector<double> &y)
{
    Linee l;
    const int n = int(std::min(x.size(), y.size()));
    if (n == 0)
        return l;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    l.massimo = y[0];
    for (int i = 0; i < n; ++i) {
        l.massimo = std::max(l.massimo, y[i]);
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    l.media = sy / n;
    const double den = n * sxx - sx * sx;
    l.b = den != 0 ? (n * sxy - sx * sy) / den : 0.0;
    l.a = (sy - l.b * sx) / n;
    l.valide = true;
    return l;
}

} // namespace ChartData

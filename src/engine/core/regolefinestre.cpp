#include "regolefinestre.h"

#include <QDate>

#include <algorithm>

namespace RegoleFinestre {
namespace {

QStringList parti(const QString &filtro)
{
    QString f = filtro;
    f.replace(QLatin1Char(':'), QLatin1Char('|')).replace(QChar(0), QLatin1Char('|'));
    QStringList p = f.split(QLatin1Char('|'));
    while (!p.isEmpty() && p.last().isEmpty())
        p.removeLast();
    return p;
}

} // namespace

QStringList filtriDialogo(const QString &filtro)
{
    const QStringList p = parti(filtro);
    QStringList out;
    for (int i = 0; i + 1 < p.size(); i += 2) {
        const QString descr = p[i].trimmed();
        const QStringList modelli = p[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        bool mostra = descr.contains(QLatin1Char('('));
        for (const QString &m : modelli)
            mostra = mostra && descr.contains(m.trimmed());
        out << (mostra ? descr : descr + QLatin1String(" (") + modelli.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return out;
}

QStringList voceFiltro(const QString &filtro, int n)
{
    const QStringList p = parti(filtro);
    const int i = (n - 1) * 2;
    if (n < 1 || i + 1 >= p.size())
        return {};
    return {p[i], p[i + 1]};
}

QString cartellaDi(const QString &file)
{
    QString f = file;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int k = f.lastIndexOf(QLatin1Char('/'));
    return k < 0 ? QString() : f.left(k + 1);
}

QPoint posizioneDialogo(int modo, int k, const QRect &w, const QRect &o, const QSize &d,
                        const QPoint &p)
{
    const int wr = w.left() + w.width(); // right edge, exclusive
    const int wb = w.top() + w.height();
    const int orr = o.left() + o.width();
    int x = 0;
    int y = 0;
    switch (modo) {
    case 1:
        x = w.left() + (w.width() - d.width()) / 2;
        y = w.top() + (w.height() - d.height()) / 2;
        break;
    case 2:
        x = o.left() + o.width() / 2 - d.width() / 2;
        y = o.top() + o.height() / 2 - d.height() / 2;
        break;
    case 3:
        x = o.left() + k;
        y = o.top() - k;
        break;
    case 4:
        x = p.x() + k;
        if (x + d.width() > wr)
            x = p.x() - d.width() - k;
        y = p.y() - d.height() / 2;
        break;
    default:
        break;
    }
    if (x < w.left())
        x = w.left();
    if (x + d.width() > wr) {
        x = orr - d.width() - k;
        if (x + d.width() > wr)
            x = wr - d.width() - k;
        if (x < w.left())
            x = w.left();
    }
    if (y < w.top())
        y = w.top();
    if (y + d.height() > wb) {
        y = wb - d.height();
        if (y < w.top())
            y = w.top();
    }
    return {x, y};
}

QList<int> ordinePerData(const QStringList &date, bool oldestFirst)
{
    // Each date is read once; the exchange sort below compares them many times.
    QList<int> ordine;
    QList<QDate> data;
    QList<bool> trattino;
    for (int i = 0; i < date.size(); ++i) {
        ordine << i;
        QString t = date[i];
        data << QDate::fromString(t.replace(QLatin1Char('/'), QLatin1Char('.')), QStringLiteral("dd.MM.yyyy"));
        trattino << (date[i] == QLatin1String("-"));
    }
    const int n = int(ordine.size());
    for (int j = 0; j < n - 1; ++j) {
        for (int l = j + 1; l < n; ++l) {
            const int a = ordine[j];
            const int b = ordine[l];
            bool fuoriOrdine;
            if (!trattino[a] && !trattino[b])
                fuoriOrdine = data[b] > data[a];
            else
                fuoriOrdine = trattino[a];
            if (fuoriOrdine != oldestFirst)
                std::swap(ordine[j], ordine[l]);
        }
    }
    return ordine;
}

QString anteprimaAppunti(const QString &testo)
{
    if (testo.size() <= 100)
        return testo;
    return testo.left(100) + QStringLiteral("\r\n...");
}

} // namespace RegoleFinestre

#include "vocemenu.h"

namespace VociIconeMenu {

namespace {

// A column marker: absent clears the flag, doubled is the character itself, single sets the
// flag and goes away.
bool togliMarcatore(QString &testo, QChar marcatore)
{
    if (!testo.contains(marcatore))
        return false;
    const QString doppio(2, marcatore);
    if (testo.contains(doppio)) {
        testo.replace(testo.indexOf(doppio), 2, QString(marcatore));
        return false;
    }
    testo.remove(testo.indexOf(marcatore), 1);
    return true;
}

} // namespace

QString AccelFromCaption(const QString &caption)
{
    const qsizetype i = caption.indexOf(QLatin1Char('&'));
    if (i < 0 || i + 1 >= caption.size())
        return {};
    return caption.mid(i + 1, 1).toUpper();
}

Didascalia ParseCaption(const QString &caption)
{
    Didascalia d;
    QString testo = caption;
    d.barBreak = togliMarcatore(testo, QLatin1Char('|'));
    d.breakColonna = togliMarcatore(testo, QLatin1Char('^'));
    const qsizetype tab = testo.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        d.scorciatoia = testo.mid(tab + 1);
        d.tasti = QKeySequence(d.scorciatoia.trimmed());
        testo.truncate(tab);
    }
    d.accel = AccelFromCaption(testo);
    d.testo = testo;
    return d;
}

} // namespace VociIconeMenu

// Rules of the option, list and date dialogs.
#include "regoledialoghi.h"

#include <QLocale>

namespace RegoleDialoghi {

bool confermaAbilitata(const QString &caption, int spuntati, bool statoAttuale)
{
    if (caption == QLatin1String("Stampa estrazione")
        || caption == QLatin1String("Pulsante Lotto Internazionale"))
        return statoAttuale;
    return spuntati > 0;
}

std::pair<int, int> cursoriColonne(int mosso, int valore, int primo, int secondo)
{
    if (mosso == 0) {
        primo = valore;
        if (secondo < primo)
            secondo = primo;
    } else {
        secondo = valore;
        if (primo > secondo)
            primo = secondo;
    }
    return {primo, secondo};
}

QString testoColonne(int primo, int secondo)
{
    return QStringLiteral("Colonne da %1 a %2").arg(primo).arg(secondo);
}

QString testoDataSelezionata(const QDate &data)
{
    const QLocale it(QLocale::Italian, QLocale::Italy);
    return QStringLiteral("Data selezionata: ")
        + it.toString(data, QStringLiteral("dddd dd MMMM yyyy"));
}

} // namespace RegoleDialoghi

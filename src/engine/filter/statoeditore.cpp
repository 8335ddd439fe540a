#include "statoeditore.h"

#include <core/stringtable.h>

namespace Filtri {

int StatoEditore::posizioniAttive() const
{
    int n = 0;
    for (bool p : posizioni)
        n += p ? 1 : 0;
    return n;
}

int StatoEditore::numeriScelti() const
{
    int n = 0;
    for (int i = 1; i <= 90; ++i)
        n += numeri[std::size_t(i)] ? 1 : 0;
    return n;
}

namespace MessaggiEditore {
QString posizioni()
{
    return StringTable::testo(1626).value_or(QStringLiteral("Attivare almeno una posizione nella colonna."));
}
QString numeri()
{
    return StringTable::testo(1625).value_or(QStringLiteral("Indicare i numeri della condizione."));
}
QString tabelle()
{
    return StringTable::testo(7095).value_or(QStringLiteral(
        "Non sono state impostate le presenze o le consecutività. Occorre che almeno uno tra i valori di "
        "presenza e uno tra i valori di consecutività siano selezionati. Per non vincolare le consecutività, "
        "selezionarle tutte."));
}
} // namespace MessaggiEditore

std::int16_t slotDaCombo(bool attivo, int indice) { return attivo ? std::int16_t(indice + 1) : std::int16_t(0); }

void comboDaTabella(const std::array<std::int16_t, 21> &tabella, int ultimo, std::int16_t slot, bool &attivo,
                    int &indice)
{
    attivo = haRecupero(tabella.data(), 0, ultimo);
    indice = attivo ? slot - 1 : 0;
}

bool haRecupero(const std::int16_t *valori, int a, int b)
{
    for (int i = a; i <= b; ++i)
        if (valori[i] == Tristato::InRecupero)
            return true;
    return false;
}

bool haAmmessi(const std::int16_t *valori, int a, int b)
{
    for (int i = a; i <= b; ++i)
        if (valori[i] == Tristato::Ammesso || valori[i] == Tristato::InRecupero)
            return true;
    return false;
}

} // namespace Filtri

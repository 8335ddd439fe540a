// Stand-ins for the program's Windows font families.
#include "sostituticaratteri.h"

#include <QFont>

namespace SostitutiCaratteri {

const std::vector<Sostituto> &tabella()
{
    // Liberation Mono, Sans and Serif share the advance widths of Courier New, Arial and
    // Times New Roman; Tahoma's widths are near Arial's, Verdana's near DejaVu Sans'.
    static const std::vector<Sostituto> t = {
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")}},
        {QStringLiteral("Courier"), {QStringLiteral("Liberation Mono")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")}},
        {QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")}},
    };
    return t;
}

void installa()
{
    for (const Sostituto &s : tabella())
        QFont::insertSubstitutions(s.famiglia, s.sostituti);
}

} // namespace SostitutiCaratteri

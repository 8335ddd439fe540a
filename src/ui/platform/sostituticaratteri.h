// The fonts the program names (the Windows families of its forms, grids and prints) and the
// installed families that stand in for them with the same metrics: Courier New, Arial and
// Times New Roman by the Liberation fonts, Tahoma and Verdana by the nearest installed sans.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace SostitutiCaratteri {

struct Sostituto
{
    QString famiglia;       // the family the program asks for
    QStringList sostituti;  // the installed families that stand in, in order
};

// The program's own families and their stand-ins.
[[nodiscard]] const std::vector<Sostituto> &tabella();

// Registers the stand-ins with the font database (QFont::insertSubstitutions); a family that
// is itself installed is still used first.
void installa();

} // namespace SostitutiCaratteri

// The filter file (".cdz"): little-endian records with no signature; the group count, each
// group with its conditions (a name and a 1186-byte block each) and its recovery table, the
// properties, then the weights definitions.
#pragma once

#include "recordfiltro.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace FormatoFiltro {

// The content of one file.
struct Contenuto
{
    std::vector<GruppoFiltro> gruppi; // 1-based: element 0 unused
    ProprietaFile proprieta;
    std::vector<DefinizionePesi> pesi; // 1-based
};

// The bytes of a filter; false (and *errore) when a text is too long for its field.
bool codifica(const Contenuto &c, QByteArray &out, QString *errore = nullptr);

// Reads a whole file. Every count and array descriptor is checked against the bytes left
// before anything is allocated, and the tree is checked (parents, sub-group counts, groups
// holding conditions or groups, recovery tables, slots and weights indices); a tree whose
// groups come after their children is renumbered so that every parent precedes them.
// False (and *errore, an Italian message) for a file that does not fit the layout.
bool decodifica(const QByteArray &dati, Contenuto &out, QString *errore = nullptr);

// Renumbers the groups so that every parent precedes its children, keeping the order of
// the children of each group; false when the parents do not form one tree rooted at 1.
bool ordinaGruppi(std::vector<GruppoFiltro> &gruppi);

} // namespace FormatoFiltro

// The member table of the scripts' function library: every member with its declared
// parameters, result type, error style and signature hint. Kept as data: the library
// object builds its members from it and the script editor reads the hints.
#pragma once

#include <script/interpreter/scriptapi.h>

#include <QString>

#include <vector>

namespace MembriQuillex {

enum class Risultato { Nessuno, Int16, Int32, Double, Testo, Booleano, Valuta, Variante };

// Trappola: every failure inside the member gives its neutral result; Passa: a failure
// reaches the script as a run-time error.
enum class Stile { Trappola, Passa };

struct Membro
{
    const char *nome;
    // Declared parameters as written in the index: "n, r, I, [tipogioco=0]", a fixed type
    // after a colon ("inter: Boolean = False").
    const char *parametri;
    Risultato risultato;
    Stile stile;
    int suggerimento; // string-table id of the signature hint, 0 for none
    bool simulazione; // a member of the play simulation
};

// The 149 members, in the order of the index.
[[nodiscard]] const std::vector<Membro> &tabella();

// The parameters of a member, parsed from its declaration.
[[nodiscard]] std::vector<Quillex::HostParam> parametri(const Membro &m);

// The neutral result of a type: 0, the empty text, False (Empty for no result).
[[nodiscard]] Quillex::Value neutro(Risultato r);

// The signature hint of a member; empty when it has none.
[[nodiscard]] QString suggerimento(const Membro &m);

} // namespace MembriQuillex

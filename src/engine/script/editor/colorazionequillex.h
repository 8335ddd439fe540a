// The colouring rules of the script editor, one line at a time: whether a place lies inside
// a string or after a comment mark, the word before a place, the recognised words of a line
// with their canonical letter case, and the comment of a line. Colouring never parses the
// script: it looks at words between separators and at the text before a place on its line.
#pragma once

#include "parolequillex.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace ColorazioneQuillex {

// A recognised word of a line: its first column, its length, its kind and canonical form.
struct ParolaColorata
{
    int colonna = 0;
    int lunghezza = 0;
    ParoleQuillex::Genere genere = ParoleQuillex::Genere::Nessuno;
    QString canonica;
};

struct RigaColorata
{
    std::vector<ParolaColorata> parole;
    int commento = -1; // the column of the comment mark, coloured to the line's end; -1 none
};

// True when column col of the line lies inside a string literal or after a comment mark:
// the text before col holds an odd number of double quotes, or an apostrophe nearer to col
// than its nearest double quote.
[[nodiscard]] bool inStringaOCommento(QStringView riga, int colonna);

// The run of non-separator characters whose last character is at column fine; empty when
// that character is a separator or fine lies outside the line.
[[nodiscard]] QStringView parolaPrecedente(QStringView riga, int fine);

// The column of the comment that ends at column fine (the leftmost apostrophe met with an
// even count of quotes after it), or -1 when the quotes before fine are unbalanced or there
// is none.
[[nodiscard]] int inizioCommento(QStringView riga, int fine);

// The recognised word that the separator (or line end) at column h closes: nullopt when h
// lies inside a string or after a comment mark, or the word before it is not recognised.
[[nodiscard]] std::optional<ParolaColorata> parolaChiusa(QStringView riga, int h);

// The line's colouring. A word is recognised when a separator follows it outside strings
// and comments; the line's end counts as one when chiusa (a line break follows). The comment
// is coloured only when chiusa.
[[nodiscard]] RigaColorata coloraRiga(QStringView riga, bool chiusa);

// The line with its recognised words rewritten in their canonical case (same length).
[[nodiscard]] QString ricasaRiga(QStringView riga, bool chiusa);

} // namespace ColorazioneQuillex

// The script editor's typing helpers without widgets: the completion list's words and the
// match that scrolls it, the typed word an inserted item replaces, the scan that finds the
// library function whose arguments the caret is in, and the hint's highlighted parameter.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace CompletamentoQuillex {

// The 40 keywords, 138 library names and 85 VBScript names, sorted ignoring letter case.
[[nodiscard]] const QStringList &voci();

enum class Azione { Nascondi, Lascia, Mostra };
struct Esito
{
    Azione azione = Azione::Nascondi;
    int indice = -1; // with Mostra, the first item starting with the word (any letter case)
};
// What the list does for the word before the caret: a blank word hides it, one of one or two
// characters leaves it as it is, a word no item starts with hides it.
[[nodiscard]] Esito cerca(QStringView parola);

// Where the typed word ending at the caret starts (0-based): after the nearest blank, + - * /
// ( = , > < or line break before it; the start of the text when there is none.
[[nodiscard]] int inizioParola(QStringView testo, int cursore);

// The list opens after a pause longer than 1 and shorter than 5 seconds.
[[nodiscard]] bool pausaPerLista(double secondi);

struct Suggerimento
{
    int funzione = 0;  // 1-based index among the library names
    int parametro = 0; // 1-based argument the caret is in
};
// Scans the line back from the caret's column (characters before it): commas counted,
// parenthesised groups skipped, up to a library function with a signature; none when the
// line's start comes first. Strings are not recognised: their commas count.
[[nodiscard]] std::optional<Suggerimento> scansione(QStringView riga, int colonna);

struct Tratto
{
    QString testo;
    bool evidenziato = false; // bold and blue
};
// The signature split into plain and highlighted runs for parameter n: a character is
// highlighted once a blank and "(" have been seen, when it is neither "(", "," nor ")" and
// the commas so far count n - 1.
[[nodiscard]] std::vector<Tratto> tratti(QStringView firma, int n);

} // namespace CompletamentoQuillex

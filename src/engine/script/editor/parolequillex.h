// The script editor's word tables: the language's keywords, the function library's names
// and signatures, the VBScript built-in names and the word separators, with the lookup that
// recognises a word and gives its canonical letter case.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ParoleQuillex {

enum class Genere { Nessuno, ParolaChiave, Funzione, FunzioneVBS };

struct Riconoscimento
{
    Genere genere = Genere::Nessuno;
    QString canonica;   // the word as the table writes it
    int indice = 0;     // 1-based index among the library names (0 for the other kinds)
};

// The 40 keywords, in their table order.
[[nodiscard]] const QStringList &paroleChiave();
// The 138 library names: each signature's text before its first "(", trimmed.
[[nodiscard]] const QStringList &nomiFunzioni();
// The 138 whole signatures, in the same order.
[[nodiscard]] const QStringList &firmeFunzioni();
// The 85 VBScript built-in names.
[[nodiscard]] const QStringList &funzioniVBS();
// The 16 word separators, in their table order.
[[nodiscard]] const QString &separatori();

[[nodiscard]] bool separatore(QChar c);

// The first table (keywords, then library names, then VBScript names) whose entry equals the
// word, blanks trimmed and in any letter case.
[[nodiscard]] Riconoscimento riconosci(QStringView parola);

// The 1-based index of the library name equal to the word (blanks trimmed, any letter case);
// 0 when it is none.
[[nodiscard]] int IndiceFunzione(QStringView parola);

} // namespace ParoleQuillex

// Searching and replacing in a pane's text: find down (no wrap), find up, the whole-word test,
// replace of the selection and replace all, with the messages the find dialog shows.
// Positions are 0-based; a selection is a start and a length, as the pane counts them.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace modFind {

// The dialog's flags.
enum Flag {
    FR_DOWN = 1, FR_WHOLEWORD = 2, FR_MATCHCASE = 4, FR_FINDNEXT = 8, FR_REPLACE = 16,
    FR_REPLACEALL = 32, FR_DIALOGTERM = 64, FR_SHOWHELP = 128
};

struct Selezione
{
    int inizio = 0;
    int lunghezza = 0;
};

inline const QString titolo = QStringLiteral("Ricerca testo");
inline const QString nessunaUlteriore = QStringLiteral("Nessuna ulteriore ricorrenza trovata.");
inline const QString nessuna = QStringLiteral("Nessuna ricorrenza trovata.");
// "La ricerca è terminata. <n> sostituzioni effettuate." (or nessuna when n is 0).
[[nodiscard]] QString messaggioTutto(int sostituzioni);

// True when the n characters at p stand as a whole word: neither the character before nor
// the one after is a letter a-z or a digit (the text's ends count as blanks).
[[nodiscard]] bool ParolaIntera(QStringView testo, int p, int n);

// The first match after the caret, or after the start of a non-empty selection (so the match
// just found is passed over); -1 when none.
[[nodiscard]] int TrovaAvanti(QStringView testo, Selezione sel, QStringView trova, int flag);
// The last match that ends before the selection's start; -1 when none.
[[nodiscard]] int TrovaIndietro(QStringView testo, Selezione sel, QStringView trova, int flag);

// Replace: the selection is replaced only when its text equals the find text exactly,
// letter case included, whatever FR_MATCHCASE says.
[[nodiscard]] bool selezioneDaSostituire(QStringView selezionato, QStringView trova);

struct EsitoTutto
{
    QString testo;              // the text after every replacement
    std::vector<int> posizioni; // where each replacement went, in the text as it then stood
};
// Replace all from the start of the text; each search starts after the text just put in.
[[nodiscard]] EsitoTutto SostituisciTutto(const QString &testo, QStringView trova,
                                          QStringView sostituto, int flag);

} // namespace modFind

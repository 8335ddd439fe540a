// A pane of the script window as an HTML fragment: tags opened where the format changes
// (alignment, bold, underline, italic, strike-through, font, colour), never a document frame.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace HtmlQuillex {

struct Carattere
{
    QChar c;
    int allineamento = 0; // 0 left, 1 right, 2 centre
    bool grassetto = false;
    bool sottolineato = false;
    bool corsivo = false;
    bool barrato = false;
    QString font;
    std::uint32_t colore = 0; // 0x00BBGGRR
};

// The fragment of a run of characters (line breaks as CR); "<", ">" and "&" of the text are
// escaped.
[[nodiscard]] QString converti(const std::vector<Carattere> &testo);

} // namespace HtmlQuillex

#include "testortf.h"

#include <platform/ansicodec.h>

#include <QSet>

#include <cctype>

namespace TestoRtf {
namespace {

// Destinations whose text is not part of the document.
bool nascosta(const QByteArray &parola)
{
    static const QSet<QByteArray> d = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
                                       "generator", "listtable", "listoverridetable", "rsidtbl", "themedata",
                                       "xmlnstbl", "latentstyles", "datastore"};
    return d.contains(parola);
}

} // namespace

QString testo(const QByteArray &rtf)
{
    if (!rtf.startsWith("{\\rtf"))
        return Ansi::decode(rtf);
    QByteArray out;
    // Depth of each open group and the depth below which the text is hidden (-1: none).
    int livello = 0;
    int nascostoDa = -1;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++livello;
            if (i + 2 < rtf.size() && rtf[i + 1] == '\\' && rtf[i + 2] == '*' && nascostoDa < 0)
                nascostoDa = livello;
            continue;
        }
        if (c == '}') {
            if (nascostoDa == livello)
                nascostoDa = -1;
            --livello;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            if (nascostoDa < 0)
                out += c;
            continue;
        }
        // A control word, symbol or character.
        if (i + 1 >= rtf.size())
            break;
        const char d = rtf[i + 1];
        if (d == '\\' || d == '{' || d == '}') {
            if (nascostoDa < 0)
                out += d;
            ++i;
            continue;
        }
        if (d == '\'' && i + 3 < rtf.size()) {
            bool ok = false;
            const int v = rtf.mid(i + 2, 2).toInt(&ok, 16);
            if (ok && nascostoDa < 0)
                out += char(v);
            i += 3;
            continue;
        }
        qsizetype j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
            ++j;
        const QByteArray parola = rtf.mid(i + 1, j - i - 1);
        while (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j]))))
            ++j;
        if (j < rtf.size() && rtf[j] == ' ')
            ++j;
        i = j - 1;
        if (parola.isEmpty())
            continue; // a control symbol such as "\~" or "\*"
        if (nascosta(parola) && nascostoDa < 0)
            nascostoDa = livello;
        if (nascostoDa >= 0)
            continue;
        if (parola == "par" || parola == "line")
            out += '\n';
        else if (parola == "tab")
            out += '\t';
    }
    return Ansi::decode(out).trimmed();
}

} // namespace TestoRtf

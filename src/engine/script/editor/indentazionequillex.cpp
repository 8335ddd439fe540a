#include "indentazionequillex.h"

namespace IndentazioneQuillex {

Blocco IndentaSelezione(QStringView testo, int inizio, int lunghezza)
{
    int s = inizio;
    while (s > 0 && testo.at(s - 1) != u'\n')
        --s;
    Blocco b;
    b.inizio = s;
    b.lunghezza = lunghezza + (inizio - s);
    const QStringView scelto = testo.sliced(s, b.lunghezza);
    b.testo.reserve(scelto.size() + 8);
    b.testo += u'\t';
    for (QChar c : scelto) {
        b.testo += c;
        if (c == u'\n')
            b.testo += u'\t';
    }
    return b;
}

} // namespace IndentazioneQuillex

#include "modfind.h"

namespace modFind {

namespace {

bool caratterePerParola(QChar c)
{
    const QChar m = c.toLower();
    return (m >= u'a' && m <= u'z') || (m >= u'0' && m <= u'9');
}

Qt::CaseSensitivity maiuscole(int flag)
{
    return (flag & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

QString messaggioTutto(int sostituzioni)
{
    if (sostituzioni == 0)
        return nessuna;
    return QStringLiteral("La ricerca è terminata. ") + QString::number(sostituzioni)
        + QStringLiteral(" sostituzioni effettuate.");
}

bool ParolaIntera(QStringView testo, int p, int n)
{
    const QChar prima = p > 0 ? testo.at(p - 1) : QChar(u' ');
    const QChar dopo = p + n < testo.size() ? testo.at(p + n) : QChar(u' ');
    return !caratterePerParola(prima) && !caratterePerParola(dopo);
}

int TrovaAvanti(QStringView testo, Selezione sel, QStringView trova, int flag)
{
    if (trova.isEmpty())
        return -1;
    qsizetype da = sel.inizio + (sel.lunghezza > 0 ? 1 : 0);
    while (da <= testo.size()) {
        const qsizetype p = testo.indexOf(trova, da, maiuscole(flag));
        if (p < 0)
            return -1;
        if (!(flag & FR_WHOLEWORD) || ParolaIntera(testo, int(p), int(trova.size())))
            return int(p);
        da = p + 1;
    }
    return -1;
}

int TrovaIndietro(QStringView testo, Selezione sel, QStringView trova, int flag)
{
    if (trova.isEmpty())
        return -1;
    int fine = sel.inizio; // the match ends before this position
    while (fine - trova.size() >= 0) {
        const qsizetype p = testo.first(fine).lastIndexOf(trova, fine - trova.size(), maiuscole(flag));
        if (p < 0)
            return -1;
        if (!(flag & FR_WHOLEWORD) || ParolaIntera(testo, int(p), int(trova.size())))
            return int(p);
        fine = int(p);
    }
    return -1;
}

bool selezioneDaSostituire(QStringView selezionato, QStringView trova)
{
    return !selezionato.isEmpty() && selezionato == trova;
}

EsitoTutto SostituisciTutto(const QString &testo, QStringView trova, QStringView sostituto, int flag)
{
    EsitoTutto e{testo, {}};
    Selezione sel;
    for (;;) {
        const int p = TrovaAvanti(e.testo, sel, trova, flag);
        if (p < 0)
            break;
        e.testo.replace(p, trova.size(), sostituto.toString());
        e.posizioni.push_back(p);
        sel = {p + int(sostituto.size()), 0};
    }
    return e;
}

} // namespace modFind

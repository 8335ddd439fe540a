#include "colorazionequillex.h"

#include <algorithm>

namespace ColorazioneQuillex {

bool inStringaOCommento(QStringView riga, int colonna)
{
    if (colonna <= 0)
        return false;
    const QStringView prima = riga.left(colonna);
    if (prima.count(u'"') % 2 == 1)
        return true;
    const qsizetype apice = prima.lastIndexOf(u'\'');
    if (apice < 0)
        return false;
    const qsizetype virgolette = prima.lastIndexOf(u'"');
    return virgolette < 0 || apice > virgolette;
}

QStringView parolaPrecedente(QStringView riga, int fine)
{
    if (fine < 0 || fine >= riga.size() || ParoleQuillex::separatore(riga.at(fine)))
        return {};
    int inizio = fine;
    while (inizio > 0 && !ParoleQuillex::separatore(riga.at(inizio - 1)))
        --inizio;
    return riga.mid(inizio, fine - inizio + 1);
}

int inizioCommento(QStringView riga, int fine)
{
    int virgolette = 0;
    int apice = -1;
    for (int i = std::min<int>(fine, static_cast<int>(riga.size()) - 1); i >= 0; --i) {
        const QChar c = riga.at(i);
        if (c == u'\r' || c == u'\n')
            break;
        if (c == u'"')
            ++virgolette;
        else if (c == u'\'' && virgolette % 2 == 0)
            apice = i;
    }
    return apice >= 0 && virgolette % 2 == 0 ? apice : -1;
}

std::optional<ParolaColorata> parolaChiusa(QStringView riga, int h)
{
    if (h <= 0 || inStringaOCommento(riga, h))
        return std::nullopt;
    const QStringView w = parolaPrecedente(riga, h - 1);
    if (w.isEmpty())
        return std::nullopt;
    ParoleQuillex::Riconoscimento r = ParoleQuillex::riconosci(w);
    if (r.genere == ParoleQuillex::Genere::Nessuno)
        return std::nullopt;
    const int lunghezza = static_cast<int>(w.size());
    return ParolaColorata{h - lunghezza, lunghezza, r.genere, std::move(r.canonica)};
}

RigaColorata coloraRiga(QStringView riga, bool chiusa)
{
    RigaColorata r;
    const int n = static_cast<int>(riga.size());
    for (int h = 0; h <= n; ++h) {
        const bool fine = h == n;
        if (fine ? !chiusa : !ParoleQuillex::separatore(riga.at(h)))
            continue;
        if (std::optional<ParolaColorata> p = parolaChiusa(riga, h))
            r.parole.push_back(std::move(*p));
    }
    if (chiusa && n > 0)
        r.commento = inizioCommento(riga, n - 1);
    return r;
}

QString ricasaRiga(QStringView riga, bool chiusa)
{
    QString t = riga.toString();
    for (const ParolaColorata &p : coloraRiga(riga, chiusa).parole) {
        // A canonical form trimmed of blanks can be shorter than the word typed.
        if (p.canonica.size() == p.lunghezza)
            t.replace(p.colonna, p.lunghezza, p.canonica);
    }
    return t;
}

} // namespace ColorazioneQuillex

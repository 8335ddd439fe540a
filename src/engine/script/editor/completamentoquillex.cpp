#include "completamentoquillex.h"

#include "colorazionequillex.h"
#include "parolequillex.h"

#include <algorithm>

namespace CompletamentoQuillex {

const QStringList &voci()
{
    static const QStringList v = [] {
        QStringList l = ParoleQuillex::paroleChiave() + ParoleQuillex::nomiFunzioni()
            + ParoleQuillex::funzioniVBS();
        std::stable_sort(l.begin(), l.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        return l;
    }();
    return v;
}

Esito cerca(QStringView parola)
{
    if (parola.trimmed().isEmpty())
        return {};
    if (parola.size() <= 2)
        return {Azione::Lascia, -1};
    const QStringList &v = voci();
    for (int i = 0; i < v.size(); ++i) {
        if (v[i].size() >= parola.size()
            && QStringView(v[i]).first(parola.size()).compare(parola, Qt::CaseInsensitive) == 0)
            return {Azione::Mostra, i};
    }
    return {};
}

int inizioParola(QStringView testo, int cursore)
{
    static const QString fermate = QStringLiteral(" +-*/(=,><\r\n\t");
    // 1-based positions, as the rule counts them: p starts two before the caret's character.
    int p = cursore - 2;
    if (p < 1)
        return 0;
    while (!fermate.contains(testo.at(p - 1)) && p > 1)
        --p;
    if (p == 1 && !fermate.contains(testo.at(0)))
        return 0;
    return p;
}

bool pausaPerLista(double secondi)
{
    return secondi > 1 && secondi < 5;
}

std::optional<Suggerimento> scansione(QStringView riga, int colonna)
{
    // p is the 1-based column of the character looked at; the scan stops at the line's start.
    int p = std::min(colonna, int(riga.size()));
    int virgole = 0;
    QChar ultimo;
    auto carattere = [&](int q) { return riga.at(q - 1); };
    auto precedente = [&](int q) { return ColorazioneQuillex::parolaPrecedente(riga, q - 1); };
    while (p > 0) {
        const QChar c = carattere(p);
        if (c == u',') {
            ++virgole;
            ultimo = c;
            --p;
        } else if (c == u')') {
            int livello = -1;
            while (p > 0 && livello < 0) {
                --p;
                if (p > 0 && carattere(p) == u'(')
                    ++livello;
                else if (p > 0 && carattere(p) == u')')
                    --livello;
            }
            while (p > 1 && carattere(p - 1) == u' ')
                --p;
            if (p <= 0)
                break;
            p -= int(p > 1 ? precedente(p - 1).size() : 0);
            if (p <= 0)
                break;
            ultimo = carattere(p);
        } else if (c == u' ') {
            --p;
        } else {
            const QStringView w = precedente(p);
            const int i = ParoleQuillex::IndiceFunzione(w);
            if (ultimo != u',' && i > 0 && ParoleQuillex::firmeFunzioni().at(i - 1).contains(u'('))
                return Suggerimento{i, virgole + 1};
            ultimo = c;
            p -= std::max(1, int(w.size()));
        }
    }
    return std::nullopt;
}

std::vector<Tratto> tratti(QStringView firma, int n)
{
    std::vector<Tratto> v;
    int virgole = 1;
    bool spazio = false, parentesi = false;
    for (QChar c : firma) {
        if (c == u' ')
            spazio = true;
        else if (c == u'(')
            parentesi = true;
        else if (c == u',')
            ++virgole;
        const bool evidenziato = c != u')' && spazio && parentesi && c != u'(' && c != u','
            && virgole == n;
        if (v.empty() || v.back().evidenziato != evidenziato)
            v.push_back({QString(), evidenziato});
        v.back().testo += c;
    }
    return v;
}

} // namespace CompletamentoQuillex

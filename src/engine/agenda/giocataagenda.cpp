#include "agenda/giocataagenda.h"

#include <utility>

int GiocataAgenda::numeroRuote() const
{
    if (suTutte())
        return -1;
    int n = 0;
    for (int w = 1; w <= 11; ++w)
        n += ruote[std::size_t(w)] != 0 ? 1 : 0;
    return n;
}

int GiocataAgenda::quantiNumeri() const
{
    int n = 0;
    while (n < kNumeri && numeri[std::size_t(n + 1)] >= 1)
        ++n;
    return n;
}

bool GiocataAgenda::contiene(int x) const
{
    for (int i = 1; i <= kNumeri; ++i)
        if (numeri[std::size_t(i)] == x)
            return true;
    return false;
}

QList<std::int16_t> GiocataAgenda::listaNumeri() const
{
    const int n = quantiNumeri();
    QList<std::int16_t> l{std::int16_t(n)};
    for (int i = 1; i <= n; ++i)
        l.append(numeri[std::size_t(i)]);
    return l;
}

void Agenda::aggiungi(const GiocataAgenda &g)
{
    if (giocate.empty())
        giocate.emplace_back();
    giocate.push_back(g);
}

void Agenda::elimina(int p)
{
    if (p >= 1 && p <= numeroGiocate())
        giocate.erase(giocate.begin() + p);
}

void Agenda::ordinaPerData()
{
    const int n = numeroGiocate();
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (giocata(i).dataInizio > giocata(j).dataInizio)
                std::swap(giocata(i), giocata(j));
}

#include "generatoretabelle.h"

#include "cl_tabelle.h"

#include <QStringList>

namespace {

void cerca(int k, int somma, bool conFuori, int M, int da, int parziale, std::vector<int> &corrente,
           GeneratoreTabelle::Formazioni &out)
{
    if (int(corrente.size()) == k) {
        if (parziale == somma || (conFuori && GeneratoreTabelle::fuori(parziale, M) == somma))
            out.push_back(corrente);
        return;
    }
    for (int a = da; a <= M - (k - int(corrente.size()) - 1); ++a) {
        // Without the fuori rule a sum already at the target cannot come back to it.
        if (!conFuori && int(corrente.size()) == k - 1 && parziale >= somma)
            break;
        corrente.push_back(a);
        cerca(k, somma, conFuori, M, a + 1, parziale + a, corrente, out);
        corrente.pop_back();
    }
}

} // namespace

namespace GeneratoreTabelle {

int fuori(int x, int M)
{
    while (M > 0 && x > M)
        x -= M;
    return x;
}

Formazioni tabellaPasso(const Passo &p, int M, bool &conflitto)
{
    conflitto = false;
    Formazioni f(std::size_t(std::max(p.righe, 0)), std::vector<int>(std::size_t(std::max(p.colonne, 0))));
    for (int r = 0; r < p.righe; ++r) {
        for (int c = 0; c < p.colonne; ++c) {
            int &x = f[std::size_t(r)][std::size_t(c)];
            if (r == 0)
                x = c == 0 ? p.iniziale : fuori(f[0][std::size_t(c - 1)] + p.passoColonne, M);
            else
                x = fuori(f[std::size_t(r - 1)][std::size_t(c)] + p.passoRighe, M);
            conflitto = conflitto || (p.fisso > 0 && x == p.fisso);
        }
    }
    if (conflitto)
        return {};
    if (p.fisso > 0)
        for (auto &r : f)
            r.push_back(p.fisso);
    return f;
}

Formazioni incremento(const std::vector<int> &partenza, int d, int M)
{
    if (partenza.empty() || M < 1)
        return {};
    Formazioni f{partenza};
    std::vector<bool> visto(std::size_t(M) + 1, false);
    visto[std::size_t(fuori(partenza[0], M))] = true;
    for (;;) {
        const std::vector<int> &prima = f.back();
        const int v = fuori(prima[0] + d, M);
        if (visto[std::size_t(v)])
            return f;
        std::vector<int> nuova;
        for (int x : prima)
            nuova.push_back(fuori(x + d, M));
        visto[std::size_t(v)] = true;
        f.push_back(std::move(nuova));
    }
}

Formazioni sommaFissa(int k, int somma, bool conFuori, int M, Progress &progresso)
{
    Formazioni out;
    if (somma < 0 || k < 1)
        return out;
    std::vector<int> corrente;
    for (int a1 = 1; a1 <= M - k + 1; ++a1) {
        if (k == 4)
            (void)progresso.doPercent(1, M - 3, a1);
        corrente.assign(1, a1);
        if (k == 1) {
            if (a1 == somma || (conFuori && fuori(a1, M) == somma))
                out.push_back(corrente);
            continue;
        }
        cerca(k, somma, conFuori, M, a1 + 1, a1, corrente, out);
    }
    return out;
}

QList<int> inserisci(cl_tabelle &tabelle, const Formazioni &formazioni, Progress &progresso)
{
    QList<int> rifiutate;
    const int n = int(formazioni.size());
    for (int r = 1; r <= n; ++r) {
        if (r % 10 == 0)
            (void)progresso.doPercent(1, n, r);
        QStringList numeri;
        for (int x : formazioni[std::size_t(r - 1)])
            if (x > 0)
                numeri << QString::number(x);
        if (!tabelle.AddFormazione(tabelle.numTabelle, numeri.join(QLatin1Char('.'))))
            rifiutate << r;
    }
    tabelle.ScriviTabelle();
    return rifiutate;
}

} // namespace GeneratoreTabelle

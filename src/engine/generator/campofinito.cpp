#include "generator/campofinito.h"

namespace generatore {

namespace {

void completaInversi(Campo &f)
{
    f.opposto.assign(static_cast<std::size_t>(f.q), 0);
    f.inverso.assign(static_cast<std::size_t>(f.q), 0);
    for (int a = 0; a < f.q; ++a)
        for (int b = 0; b < f.q; ++b) {
            if (f.piu(a, b) == 0)
                f.opposto[static_cast<std::size_t>(a)] = b;
            if (f.per(a, b) == 1)
                f.inverso[static_cast<std::size_t>(a)] = b;
        }
}

Campo campoPrimo(int p)
{
    Campo f;
    f.q = p;
    f.caratteristica = p;
    f.somma.resize(static_cast<std::size_t>(p * p));
    f.prodotto.resize(static_cast<std::size_t>(p * p));
    for (int a = 0; a < p; ++a)
        for (int b = 0; b < p; ++b) {
            f.somma[static_cast<std::size_t>(a * p + b)] = (a + b) % p;
            f.prodotto[static_cast<std::size_t>(a * p + b)] = a * b % p;
        }
    completaInversi(f);
    return f;
}

// The extension of degree d (2 or 3) of the field f: polynomials of degree below d over f,
// multiplied modulo a monic polynomial of degree d without roots in f (irreducible, since a
// factor of degree 1 would give a root). An element is the number c0 + c1 q + c2 q^2.
Campo estensione(const Campo &f, int d)
{
    const int qb = f.q;
    int q = 1;
    for (int j = 0; j < d; ++j)
        q *= qb;
    const auto cifre = [qb, d](int e) {
        std::vector<int> c(static_cast<std::size_t>(d));
        for (int j = 0; j < d; ++j, e /= qb)
            c[static_cast<std::size_t>(j)] = e % qb;
        return c;
    };
    // x^d + a[d-1] x^(d-1) + ... + a[0]
    std::vector<int> a;
    for (int codice = 1; codice < q && a.empty(); ++codice) {
        const std::vector<int> c = cifre(codice);
        bool radice = c[0] == 0;
        for (int x = 0; x < qb && !radice; ++x) {
            int valore = 1;
            for (int j = d - 1; j >= 0; --j)
                valore = f.piu(f.per(valore, x), c[static_cast<std::size_t>(j)]);
            radice = valore == 0;
        }
        if (!radice)
            a = c;
    }
    Campo e;
    e.q = q;
    e.caratteristica = f.caratteristica;
    e.somma.resize(static_cast<std::size_t>(q * q));
    e.prodotto.resize(static_cast<std::size_t>(q * q));
    for (int u = 0; u < q; ++u) {
        const std::vector<int> cu = cifre(u);
        for (int w = 0; w < q; ++w) {
            const std::vector<int> cw = cifre(w);
            std::vector<int> s(static_cast<std::size_t>(d));
            std::vector<int> p(static_cast<std::size_t>(2 * d - 1), 0);
            for (int i = 0; i < d; ++i) {
                const auto ui = static_cast<std::size_t>(i);
                s[ui] = f.piu(cu[ui], cw[ui]);
                for (int j = 0; j < d; ++j) {
                    const auto uij = static_cast<std::size_t>(i + j);
                    p[uij] = f.piu(p[uij], f.per(cu[ui], cw[static_cast<std::size_t>(j)]));
                }
            }
            for (int g = 2 * d - 2; g >= d; --g) {
                const int c = p[static_cast<std::size_t>(g)];
                for (int i = 0; i < d; ++i) {
                    const auto ug = static_cast<std::size_t>(g - d + i);
                    p[ug] = f.meno(p[ug], f.per(c, a[static_cast<std::size_t>(i)]));
                }
            }
            int somma = 0;
            int prodotto = 0;
            for (int j = d - 1; j >= 0; --j) {
                somma = somma * qb + s[static_cast<std::size_t>(j)];
                prodotto = prodotto * qb + p[static_cast<std::size_t>(j)];
            }
            e.somma[static_cast<std::size_t>(u * q + w)] = somma;
            e.prodotto[static_cast<std::size_t>(u * q + w)] = prodotto;
        }
    }
    completaInversi(e);
    return e;
}

} // namespace

std::pair<int, int> PotenzaDiPrimo(int q)
{
    int p = 2;
    while (p < q && q % p != 0)
        ++p;
    int n = 0;
    for (int r = q; r > 1; r /= p) {
        if (r % p != 0)
            return {0, 0};
        ++n;
    }
    return {q >= 2 ? p : 0, n};
}

std::optional<Campo> CampoFinito(int q)
{
    const auto [p, n] = PotenzaDiPrimo(q);
    if (n == 0)
        return std::nullopt;
    if (n == 1)
        return campoPrimo(p);
    for (int d : {2, 3})
        if (n % d == 0) {
            int qb = 1;
            for (int j = 0; j < n / d; ++j)
                qb *= p;
            const std::optional<Campo> base = CampoFinito(qb);
            if (base)
                return estensione(*base, d);
        }
    return std::nullopt;
}

} // namespace generatore

#include "generator/disegninoti.h"

#include "generator/disegnitrovati.h"
#include "generator/rangotarget.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace generatore {

namespace {

using Blocco = std::vector<int>;
using Blocchi = std::vector<Blocco>;

// ---------------------------------------------------------------- finite fields

// GF(q) by its addition and multiplication tables; 0 and 1 are the elements 0 and 1.
struct Campo
{
    int q = 0;
    std::vector<int> somma, prodotto, opposto, inverso;

    [[nodiscard]] int piu(int a, int b) const { return somma[static_cast<std::size_t>(a * q + b)]; }
    [[nodiscard]] int per(int a, int b) const
    {
        return prodotto[static_cast<std::size_t>(a * q + b)];
    }
    [[nodiscard]] int meno(int a, int b) const { return piu(a, opposto[static_cast<std::size_t>(b)]); }
    [[nodiscard]] int potenza(int a, int e) const
    {
        int r = 1;
        for (int j = 0; j < e; ++j)
            r = per(r, a);
        return r;
    }
};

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

// GF(q) for q = p^n with n a product of 2s and 3s (every prime power up to 128 but 32 and 128).
std::optional<Campo> campoFinito(int q)
{
    if (q < 2)
        return std::nullopt;
    int p = 2;
    while (q % p != 0)
        ++p;
    int n = 0;
    for (int r = q; r > 1; r /= p) {
        if (r % p != 0)
            return std::nullopt;
        ++n;
    }
    if (n == 1)
        return campoPrimo(p);
    for (int d : {2, 3})
        if (n % d == 0) {
            int qb = 1;
            for (int j = 0; j < n / d; ++j)
                qb *= p;
            const std::optional<Campo> base = campoFinito(qb);
            if (base)
                return estensione(*base, d);
        }
    return std::nullopt;
}

// ---------------------------------------------------------------- designs

// Blocks through point p without it, the points above p moved down by one.
Blocchi derivato(const Blocchi &b, int p)
{
    Blocchi r;
    for (const Blocco &x : b)
        if (std::find(x.begin(), x.end(), p) != x.end()) {
            Blocco y;
            for (int z : x)
                if (z != p)
                    y.push_back(z > p ? z - 1 : z);
            r.push_back(std::move(y));
        }
    return r;
}

// The 759 words of weight 8 of the extended binary Golay code: the cyclic code of length 23
// generated by 1 + x^2 + x^4 + x^5 + x^6 + x^10 + x^11, with a parity position 23. They are
// the blocks of S(5, 8, 24).
Blocchi ottadiGolay()
{
    constexpr std::uint32_t generatore = 0xC75;
    Blocchi r;
    for (std::uint32_t m = 0; m < 4096; ++m) {
        std::uint32_t parola = 0;
        for (int i = 0; i < 12; ++i)
            if ((m >> i) & 1U)
                parola ^= generatore << i;
        if (std::popcount(parola) % 2 != 0)
            parola |= 1U << 23;
        if (std::popcount(parola) != 8)
            continue;
        Blocco b;
        for (int i = 0; i < 24; ++i)
            if ((parola >> i) & 1U)
                b.push_back(i);
        r.push_back(std::move(b));
    }
    return r;
}

// The derived designs of S(5, 8, 24) at its last points: 24 - v points fixed.
Blocchi golay(int v)
{
    Blocchi b = ottadiGolay();
    for (int p = 23; p >= v; --p)
        b = derivato(b, p);
    return b;
}

// The supports of the words of weight 6 of the extended ternary Golay code: the cyclic code
// of length 11 over GF(3) generated by 2 + x^2 + 2x^3 + x^4 + x^5, with a digit 11 that makes
// the sum of the digits 0. A word and its opposite share the support: 132 blocks, S(5, 6, 12).
Blocchi esadiGolayTernario()
{
    constexpr int generatore[6] = {2, 0, 1, 2, 1, 1};
    std::set<Blocco> supporti;
    for (int m = 0; m < 729; ++m) {
        int parola[12] = {};
        for (int i = 0, r = m; i < 6; ++i, r /= 3)
            for (int j = 0; j < 6; ++j)
                parola[i + j] = (parola[i + j] + (r % 3) * generatore[j]) % 3;
        int somma = 0;
        for (int i = 0; i < 11; ++i)
            somma += parola[i];
        parola[11] = (3 - somma % 3) % 3;
        Blocco b;
        for (int i = 0; i < 12; ++i)
            if (parola[i] != 0)
                b.push_back(i);
        if (b.size() == 6)
            supporti.insert(std::move(b));
    }
    return {supporti.begin(), supporti.end()};
}

// Its derived designs at its last points: 12 - v points fixed.
Blocchi golayTernario(int v)
{
    Blocchi b = esadiGolayTernario();
    for (int p = 11; p >= v; --p)
        b = derivato(b, p);
    return b;
}

// Coordinates of the vector numbered x (base q, coordinate 0 lowest) and back.
std::vector<int> coordinate(int x, int q, int n)
{
    std::vector<int> c(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j, x /= q)
        c[static_cast<std::size_t>(j)] = x % q;
    return c;
}

int numeroVettore(const std::vector<int> &c, int q)
{
    int x = 0;
    for (auto j = c.size(); j-- > 0;)
        x = x * q + c[j];
    return x;
}

// a + l b, coordinate by coordinate.
std::vector<int> combinazione(const Campo &f, const std::vector<int> &a, int l, const std::vector<int> &b)
{
    std::vector<int> r(a.size());
    for (std::size_t j = 0; j < a.size(); ++j)
        r[j] = f.piu(a[j], f.per(l, b[j]));
    return r;
}

Blocchi senzaDoppioni(std::set<Blocco> &&s)
{
    return {std::make_move_iterator(s.begin()), std::make_move_iterator(s.end())};
}

// Lines of the affine space AG(n, q): S(2, q, q^n).
Blocchi retteAffini(const Campo &f, int n)
{
    const int q = f.q;
    int v = 1;
    for (int j = 0; j < n; ++j)
        v *= q;
    std::set<Blocco> rette;
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b) {
            const std::vector<int> ca = coordinate(a, q, n);
            std::vector<int> d = coordinate(b, q, n);
            for (std::size_t j = 0; j < d.size(); ++j)
                d[j] = f.meno(d[j], ca[j]);
            Blocco r;
            for (int l = 0; l < q; ++l)
                r.push_back(numeroVettore(combinazione(f, ca, l, d), q));
            std::sort(r.begin(), r.end());
            if (r[0] == a && r[1] == b)
                rette.insert(std::move(r));
        }
    return senzaDoppioni(std::move(rette));
}

// Lines of the projective space PG(n, q): S(2, q + 1, (q^(n+1) - 1) / (q - 1)). A point is a
// vector of n + 1 coordinates whose last non-zero coordinate is 1.
Blocchi retteProiettive(const Campo &f, int n)
{
    const int q = f.q;
    int vettori = 1;
    for (int j = 0; j <= n; ++j)
        vettori *= q;
    std::vector<int> punto(static_cast<std::size_t>(vettori), -1);
    std::vector<std::vector<int>> punti;
    for (int x = 1; x < vettori; ++x) {
        const std::vector<int> c = coordinate(x, q, n + 1);
        int ultimo = n;
        while (c[static_cast<std::size_t>(ultimo)] == 0)
            --ultimo;
        if (c[static_cast<std::size_t>(ultimo)] == 1) {
            punto[static_cast<std::size_t>(x)] = static_cast<int>(punti.size());
            punti.push_back(c);
        }
    }
    const auto normale = [&](std::vector<int> c) {
        int ultimo = n;
        while (c[static_cast<std::size_t>(ultimo)] == 0)
            --ultimo;
        const int inv = f.inverso[static_cast<std::size_t>(c[static_cast<std::size_t>(ultimo)])];
        for (auto &x : c)
            x = f.per(x, inv);
        return punto[static_cast<std::size_t>(numeroVettore(c, q))];
    };
    std::set<Blocco> rette;
    const int v = static_cast<int>(punti.size());
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b) {
            Blocco r{a};
            for (int l = 0; l < q; ++l)
                r.push_back(normale(combinazione(f, punti[static_cast<std::size_t>(b)], l,
                                                 punti[static_cast<std::size_t>(a)])));
            std::sort(r.begin(), r.end());
            if (r[0] == a && r[1] == b)
                rette.insert(std::move(r));
        }
    return senzaDoppioni(std::move(rette));
}

// The inversive plane S(3, q + 1, q^2 + 1): the points of the projective line over GF(q^2)
// (the field and infinity, numbered q^2), the blocks the images of the line over the subfield
// GF(q) under z -> z + 1, z -> w z (w primitive) and z -> 1 / z, which generate PGL(2, q^2).
Blocchi cerchiInversivi(int q)
{
    const std::optional<Campo> e = campoFinito(q * q);
    if (!e)
        return {};
    const Campo &f = *e;
    const int infinito = f.q;
    const auto ordine = [&f](int x) {
        int o = 1;
        for (int y = x; y != 1; y = f.per(y, x))
            ++o;
        return o;
    };
    int w = 1;
    while (ordine(w) != f.q - 1)
        ++w;
    Blocco base{infinito};
    for (int x = 0; x < f.q; ++x)
        if (f.potenza(x, q) == x)
            base.push_back(x);
    std::sort(base.begin(), base.end());
    const std::function<int(int)> mappe[] = {
        [&](int z) { return z == infinito ? z : f.piu(z, 1); },
        [&](int z) { return z == infinito ? z : f.per(z, w); },
        [&](int z) { return z == infinito ? 0 : z == 0 ? infinito : f.inverso[static_cast<std::size_t>(z)]; },
    };
    std::set<Blocco> visti{base};
    std::vector<Blocco> coda{base};
    while (!coda.empty()) {
        const Blocco b = std::move(coda.back());
        coda.pop_back();
        for (const auto &m : mappe) {
            Blocco c;
            for (int z : b)
                c.push_back(m(z));
            std::sort(c.begin(), c.end());
            if (visti.insert(c).second)
                coda.push_back(std::move(c));
        }
    }
    return senzaDoppioni(std::move(visti));
}

// The Hermitian unital S(2, q + 1, q^3 + 1): the points of x^(q+1) + y^(q+1) + z^(q+1) = 0
// in the projective plane over GF(q^2), the blocks its meetings with the lines through two of
// them.
Blocchi unitale(int q)
{
    const std::optional<Campo> e = campoFinito(q * q);
    if (!e)
        return {};
    const Campo &f = *e;
    const auto normale = [&f](std::vector<int> c) {
        int ultimo = 2;
        while (c[static_cast<std::size_t>(ultimo)] == 0)
            --ultimo;
        const int inv = f.inverso[static_cast<std::size_t>(c[static_cast<std::size_t>(ultimo)])];
        for (auto &x : c)
            x = f.per(x, inv);
        return numeroVettore(c, f.q);
    };
    std::map<int, int> punto;
    std::vector<std::vector<int>> punti;
    for (int x = 1; x < f.q * f.q * f.q; ++x) {
        const std::vector<int> c = coordinate(x, f.q, 3);
        int somma = 0;
        for (int y : c)
            somma = f.piu(somma, f.potenza(y, q + 1));
        if (somma == 0 && normale(c) == x) {
            punto.emplace(x, static_cast<int>(punti.size()));
            punti.push_back(c);
        }
    }
    std::set<Blocco> blocchi;
    const int v = static_cast<int>(punti.size());
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b) {
            Blocco r{a};
            for (int l = 0; l < f.q; ++l) {
                const auto trovato = punto.find(normale(combinazione(f, punti[static_cast<std::size_t>(b)], l,
                                                                     punti[static_cast<std::size_t>(a)])));
                if (trovato != punto.end())
                    r.push_back(trovato->second);
            }
            std::sort(r.begin(), r.end());
            if (r[0] == a && r[1] == b)
                blocchi.insert(std::move(r));
        }
    return senzaDoppioni(std::move(blocchi));
}

// A design developed from base blocks in the group Z_n x Z_m (point (a, b) numbered a m + b):
// every translate of every base block. The differences of the base blocks must meet every
// non-zero element once (then every pair lies in one block); else nothing.
Blocchi sviluppoDifferenze(int n, int m, const std::vector<std::vector<std::pair<int, int>>> &basi)
{
    std::vector<int> differenze(static_cast<std::size_t>(n * m), 0);
    for (const auto &b : basi)
        for (const auto &[x1, y1] : b)
            for (const auto &[x2, y2] : b)
                if (x1 != x2 || y1 != y2)
                    ++differenze[static_cast<std::size_t>(((x1 - x2 + n) % n) * m + (y1 - y2 + m) % m)];
    for (std::size_t d = 1; d < differenze.size(); ++d)
        if (differenze[d] != 1)
            return {};
    Blocchi r;
    for (const auto &b : basi)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                Blocco c;
                for (const auto &[x, y] : b)
                    c.push_back(((x + i) % n) * m + (y + j) % m);
                r.push_back(std::move(c));
            }
    return r;
}

// Difference families found by a plain exhaustive search: S(2, 4, v) for v = 25 (over
// Z_5 x Z_5), 37, 49, 61, 73 and S(2, 5, v) for v = 41, 61 (cyclic).
struct FamigliaDifferenze
{
    int n, m, k;
    std::vector<std::vector<std::pair<int, int>>> basi;
};

std::vector<std::vector<std::pair<int, int>>> ciclici(std::initializer_list<std::initializer_list<int>> basi)
{
    std::vector<std::vector<std::pair<int, int>>> r;
    for (const auto &b : basi) {
        r.emplace_back();
        for (int x : b)
            r.back().emplace_back(x, 0);
    }
    return r;
}

const std::vector<FamigliaDifferenze> &famiglieDifferenze()
{
    static const std::vector<FamigliaDifferenze> f = {
        {5, 5, 4, {{{0, 0}, {0, 1}, {1, 0}, {2, 2}}, {{0, 0}, {0, 2}, {1, 3}, {3, 2}}}},
        {37, 1, 4, ciclici({{0, 1, 3, 24}, {0, 4, 9, 15}, {0, 7, 17, 25}})},
        {49, 1, 4, ciclici({{0, 1, 3, 8}, {0, 4, 18, 29}, {0, 6, 21, 33}, {0, 9, 19, 32}})},
        {61, 1, 4, ciclici({{0, 1, 3, 7}, {0, 5, 13, 34}, {0, 9, 26, 42}, {0, 10, 24, 46}, {0, 11, 23, 41}})},
        {73, 1, 4,
         ciclici({{0, 1, 3, 7}, {0, 5, 13, 29}, {0, 9, 27, 47}, {0, 10, 31, 50}, {0, 11, 28, 43}, {0, 12, 34, 48}})},
        {41, 1, 5, ciclici({{0, 1, 4, 11, 29}, {0, 2, 8, 17, 22}})},
        {61, 1, 5, ciclici({{0, 1, 3, 13, 34}, {0, 4, 9, 23, 45}, {0, 6, 17, 24, 32}})},
    };
    return f;
}

// Steiner triple system on v = 1 or 3 (mod 6) points: Bose's construction over the idempotent
// commutative quasigroup (x + y) / 2 of order 2n + 1 for v = 6n + 3, Skolem's over the
// half-idempotent one of order 2n for v = 6n + 1; points (x, i) numbered x + i m.
Blocchi sistemaTriplo(int v)
{
    Blocchi r;
    const bool bose = v % 6 == 3;
    const int n = (v - (bose ? 3 : 1)) / 6;
    const int m = bose ? 2 * n + 1 : 2 * n;
    const auto pt = [m](int x, int i) { return x + (i % 3) * m; };
    const auto op = [bose, n, m](int x, int y) {
        const int s = (x + y) % m;
        if (bose)
            return s * (n + 1) % m;
        return s % 2 == 0 ? s / 2 : (s - 1) / 2 + n;
    };
    for (int x = 0; x < (bose ? m : n); ++x)
        r.push_back({pt(x, 0), pt(x, 1), pt(x, 2)});
    if (!bose)
        for (int x = 0; x < n; ++x)
            for (int i = 0; i < 3; ++i)
                r.push_back({3 * m, pt(x + n, i), pt(x, i + 1)});
    for (int i = 0; i < 3; ++i)
        for (int x = 0; x < m; ++x)
            for (int y = x + 1; y < m; ++y)
                r.push_back({pt(x, i), pt(y, i), pt(op(x, y), i + 1)});
    return r;
}

// Steiner quadruple systems found by a plain exhaustive search among those that a cyclic group
// Z_n keeps, acting on the points (a, b) of Z_n x {0..c-1} (numbered b n + a) and fixing the
// point infinity (a = -1, numbered n c) when there is one: the base blocks, whose translates are
// the blocks.
struct QuadruploOrbite
{
    int v, n;
    std::vector<std::vector<std::pair<int, int>>> basi;
};

const std::vector<QuadruploOrbite> &quadrupliOrbite()
{
    static const std::vector<QuadruploOrbite> q = {
        {14, 7, {
          {{0, 0}, {1, 0}, {2, 0}, {4, 0}}, {{0, 0}, {1, 0}, {5, 0}, {0, 1}},
          {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{0, 0}, {1, 0}, {3, 1}, {4, 1}},
          {{0, 0}, {1, 0}, {5, 1}, {6, 1}}, {{0, 1}, {1, 1}, {2, 1}, {5, 1}},
          {{0, 0}, {0, 1}, {2, 1}, {6, 1}}, {{0, 0}, {2, 0}, {0, 1}, {4, 1}},
          {{0, 0}, {3, 0}, {0, 1}, {5, 1}}, {{0, 0}, {3, 0}, {3, 1}, {6, 1}},
          {{0, 0}, {2, 0}, {3, 1}, {5, 1}}, {{0, 0}, {2, 0}, {1, 1}, {6, 1}},
          {{0, 0}, {3, 0}, {1, 1}, {4, 1}},
        }},
        {22, 11, {
          {{0, 0}, {1, 0}, {2, 0}, {4, 0}}, {{0, 0}, {1, 0}, {5, 0}, {7, 0}},
          {{0, 0}, {1, 0}, {8, 0}, {0, 1}}, {{0, 0}, {3, 0}, {7, 0}, {0, 1}},
          {{0, 0}, {4, 0}, {0, 1}, {1, 1}}, {{0, 0}, {4, 0}, {2, 1}, {5, 1}},
          {{0, 0}, {4, 0}, {6, 1}, {7, 1}}, {{0, 0}, {4, 0}, {9, 1}, {10, 1}},
          {{0, 0}, {1, 0}, {2, 1}, {6, 1}}, {{0, 0}, {1, 0}, {4, 1}, {9, 1}},
          {{0, 0}, {1, 0}, {1, 1}, {3, 1}}, {{0, 0}, {1, 0}, {5, 1}, {8, 1}},
          {{0, 0}, {1, 0}, {6, 0}, {9, 0}}, {{0, 0}, {1, 0}, {7, 1}, {10, 1}},
          {{0, 0}, {2, 0}, {0, 1}, {5, 1}}, {{0, 0}, {3, 0}, {7, 1}, {9, 1}},
          {{0, 0}, {2, 0}, {2, 1}, {9, 1}}, {{0, 0}, {2, 0}, {1, 1}, {7, 1}},
          {{0, 0}, {3, 0}, {4, 1}, {5, 1}}, {{0, 0}, {2, 0}, {5, 0}, {4, 1}},
          {{0, 0}, {2, 0}, {8, 1}, {10, 1}}, {{0, 0}, {2, 0}, {3, 1}, {6, 1}},
          {{0, 0}, {3, 0}, {1, 1}, {8, 1}}, {{0, 0}, {3, 0}, {6, 1}, {10, 1}},
          {{0, 0}, {5, 0}, {0, 1}, {6, 1}}, {{0, 0}, {5, 0}, {1, 1}, {10, 1}},
          {{0, 0}, {5, 0}, {2, 1}, {7, 1}}, {{0, 0}, {5, 0}, {3, 1}, {5, 1}},
          {{0, 0}, {5, 0}, {8, 1}, {9, 1}}, {{0, 0}, {0, 1}, {3, 1}, {10, 1}},
          {{0, 0}, {0, 1}, {4, 1}, {8, 1}}, {{0, 0}, {2, 1}, {4, 1}, {10, 1}},
          {{0, 1}, {1, 1}, {3, 1}, {6, 1}}, {{0, 1}, {1, 1}, {2, 1}, {9, 1}},
          {{0, 1}, {1, 1}, {5, 1}, {7, 1}},
        }},
        {26, 25, {
          {{0, 0}, {1, 0}, {2, 0}, {4, 0}}, {{0, 0}, {1, 0}, {5, 0}, {13, 0}},
          {{0, 0}, {1, 0}, {6, 0}, {21, 0}}, {{0, 0}, {1, 0}, {18, 0}, {22, 0}},
          {{0, 0}, {1, 0}, {7, 0}, {20, 0}}, {{0, 0}, {3, 0}, {9, 0}, {13, 0}},
          {{0, 0}, {1, 0}, {10, 0}, {19, 0}}, {{0, 0}, {1, 0}, {9, 0}, {12, 0}},
          {{0, 0}, {1, 0}, {11, 0}, {15, 0}}, {{0, 0}, {1, 0}, {17, 0}, {23, 0}},
          {{0, 0}, {1, 0}, {8, 0}, {16, 0}}, {{0, 0}, {1, 0}, {14, 0}, {-1, 0}},
          {{0, 0}, {2, 0}, {9, 0}, {21, 0}}, {{0, 0}, {4, 0}, {11, 0}, {17, 0}},
          {{0, 0}, {3, 0}, {7, 0}, {12, 0}}, {{0, 0}, {2, 0}, {6, 0}, {20, 0}},
          {{0, 0}, {4, 0}, {20, 0}, {-1, 0}}, {{0, 0}, {2, 0}, {7, 0}, {18, 0}},
          {{0, 0}, {3, 0}, {6, 0}, {11, 0}}, {{0, 0}, {2, 0}, {5, 0}, {17, 0}},
          {{0, 0}, {2, 0}, {8, 0}, {-1, 0}}, {{0, 0}, {2, 0}, {10, 0}, {16, 0}},
          {{0, 0}, {2, 0}, {11, 0}, {22, 0}}, {{0, 0}, {2, 0}, {12, 0}, {14, 0}},
          {{0, 0}, {3, 0}, {18, 0}, {-1, 0}}, {{0, 0}, {3, 0}, {10, 0}, {20, 0}}
        }},
    };
    return q;
}

Blocchi sviluppoOrbite(const QuadruploOrbite &q)
{
    std::set<Blocco> blocchi;
    const int infinito = q.v - 1;
    for (const auto &b : q.basi)
        for (int i = 0; i < q.n; ++i) {
            Blocco c;
            for (const auto &[a, parte] : b)
                c.push_back(a < 0 ? infinito : parte * q.n + (a + i) % q.n);
            std::sort(c.begin(), c.end());
            blocchi.insert(std::move(c));
        }
    return senzaDoppioni(std::move(blocchi));
}

// Steiner quadruple systems from SQS(2) (no blocks), the inversive plane SQS(10) and the
// systems above by doubling: SQS(2h) on two copies of the points holds the blocks of both copies and, for every
// one-factor F of the complete graph on the h points, the blocks {a, b} x {0} + {c, d} x {1}
// for {a, b}, {c, d} in F.
bool quadruploNoto(int v)
{
    for (const QuadruploOrbite &q : quadrupliOrbite())
        if (q.v == v)
            return true;
    return v == 2 || v == 10 || (v >= 4 && v % 2 == 0 && quadruploNoto(v / 2));
}

Blocchi sistemaQuadruplo(int v)
{
    if (v == 2)
        return {};
    if (v == 10)
        return cerchiInversivi(3);
    for (const QuadruploOrbite &q : quadrupliOrbite())
        if (q.v == v)
            return sviluppoOrbite(q);
    const int h = v / 2;
    const Blocchi meta = sistemaQuadruplo(h);
    Blocchi r;
    for (int copia = 0; copia < 2; ++copia)
        for (const Blocco &b : meta) {
            Blocco c;
            for (int x : b)
                c.push_back(x + copia * h);
            r.push_back(std::move(c));
        }
    const int m = h - 1;
    for (int f = 0; f < m; ++f) {
        std::vector<std::pair<int, int>> fattore{{f, m}};
        for (int i = 1; i <= (h - 2) / 2; ++i)
            fattore.emplace_back((f + i) % m, (f - i + m) % m);
        for (const auto &[a, b] : fattore)
            for (const auto &[c, d] : fattore)
                r.push_back({a, b, c + h, d + h});
    }
    return r;
}

bool potenzaPrima(int q)
{
    int p = 2;
    while (q % p != 0)
        ++p;
    while (q % p == 0)
        q /= p;
    return q == 1;
}

} // namespace

const std::vector<DisegnoNoto> &DisegniNoti()
{
    static const std::vector<DisegnoNoto> voci = [] {
        std::vector<DisegnoNoto> r;
        for (int v = 24; v >= 21; --v)
            r.push_back({v, v - 16, v - 19, [v] { return golay(v); }});
        for (int q = 2; q <= 9; ++q) {
            if (!potenzaPrima(q) || !campoFinito(q))
                continue;
            int affini = q;
            for (int n = 2; affini * q <= MaxPosizioni; ++n) {
                affini *= q;
                if (q > 2)
                    r.push_back({affini, q, 2, [q, n] { return retteAffini(*campoFinito(q), n); }});
            }
            int proiettivi = q + 1;
            for (int n = 2; proiettivi * q + 1 <= MaxPosizioni; ++n) {
                proiettivi = proiettivi * q + 1;
                r.push_back({proiettivi, q + 1, 2, [q, n] { return retteProiettive(*campoFinito(q), n); }});
            }
            if (q > 2 && q * q + 1 <= MaxPosizioni && campoFinito(q * q))
                r.push_back({q * q + 1, q + 1, 3, [q] { return cerchiInversivi(q); }});
        }
        for (int v = 12; v >= 11; --v)
            r.push_back({v, v - 6, v - 7, [v] { return golayTernario(v); }});
        for (int q = 3; q <= 4; ++q)
            r.push_back({q * q * q + 1, q + 1, 2, [q] { return unitale(q); }});
        for (const FamigliaDifferenze &f : famiglieDifferenze())
            r.push_back({f.n * f.m, f.k, 2, [&f] { return sviluppoDifferenze(f.n, f.m, f.basi); }});
        for (int v = 7; v <= MaxPosizioni; v += 2)
            if (v % 6 == 1 || v % 6 == 3)
                r.push_back({v, 3, 2, [v] { return sistemaTriplo(v); }});
        for (int v = 8; v <= MaxPosizioni; v += 2)
            if (v != 10 && quadruploNoto(v))
                r.push_back({v, 4, 3, [v] { return sistemaQuadruplo(v); }});
        for (const DisegnoTrovato &d : DisegniTrovati()) {
            r.push_back({d.v, d.k, d.t, [&d] { return d.costruisci(); }});
            // A Steiner system's blocks through a point, without it, are one too.
            if (d.t >= 3 && static_cast<std::int64_t>(d.maschere.size()) * Binomiale(d.k, d.t) == Binomiale(d.v, d.t))
                r.push_back({d.v - 1, d.k - 1, d.t - 1, [&d] { return derivato(d.costruisci(), 0); }});
        }
        return r;
    }();
    return voci;
}

} // namespace generatore

#include "generator/costruzioninote.h"

#include "generator/rangotarget.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace generatore {

namespace {

// While a design is built its points are 0..v-1; the blocks are sorted when handed on.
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
    int w = 2;
    const auto ordine = [&f](int x) {
        int o = 1;
        for (int y = x; y != 1; y = f.per(y, x))
            ++o;
        return o;
    };
    for (w = 1; w < f.q && ordine(w) != f.q - 1; ++w) {
    }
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

// ---------------------------------------------------------------- point deletion

// Colex rank from 0 of the sorted points a[0..n-1] (from 0).
std::int64_t rango(const int *a, int n)
{
    static const TabellaBinomiali &binomiali = Binomiali();
    std::int64_t r = 0;
    for (int j = 0; j < n; ++j)
        r += binomiali[static_cast<std::size_t>(a[j])][static_cast<std::size_t>(j + 1)];
    return r;
}

// Calls f with the points (sorted) of every t-subset of the sorted block b.
template <typename F>
void perOgniSottoinsiemePunti(const Blocco &b, int t, F &&f)
{
    const int s = static_cast<int>(b.size());
    if (t > s)
        return;
    int indice[MaxTarget]{};
    int punti[MaxTarget]{};
    for (int j = 0; j < t; ++j)
        indice[j] = j;
    while (true) {
        for (int j = 0; j < t; ++j)
            punti[j] = b[static_cast<std::size_t>(indice[j])];
        f(static_cast<const int *>(punti));
        int j = t - 1;
        while (j >= 0 && indice[j] == s - t + j)
            --j;
        if (j < 0)
            return;
        ++indice[j];
        for (int i = j + 1; i < t; ++i)
            indice[i] = indice[i - 1] + 1;
    }
}

// Calls f with the rank of every t-subset of the sorted block b.
template <typename F>
void perOgniSottoinsieme(const Blocco &b, int t, F &&f)
{
    perOgniSottoinsiemePunti(b, t, [&](const int *punti) { f(rango(punti, t)); });
}

// Turns sets of at most k points that together hold every t-subset of 0..v-1 into columns of
// k points that still do, with as few columns as it can: short sets that fit in one merge;
// then a column goes whenever the t-subsets only it holds can be taken over by points added
// to short sets (each such subset by the short set that lacks fewest of its points); the
// short sets are filled up with points closing subsets held once; last, columns whose every
// subset is held twice go.
class Completamento
{
    // Host choices tried for one column before it is kept, and for all columns together.
    static constexpr int MaxTentativi = 64;
    static constexpr std::int64_t MaxTentativiTotali = 20'000;
    // Rounds over all columns.
    static constexpr int MaxGiri = 4;

public:
    // With a seed other than 0 the columns equally hard to remove are tried in a random order.
    Completamento(Blocchi insiemi, int v, int k, int t, std::uint32_t seme)
        : m_v(v), m_k(k), m_t(t), m_caso(seme), m_mescola(seme != 0)
    {
        for (Blocco &b : insiemi)
            std::sort(b.begin(), b.end());
        std::sort(insiemi.begin(), insiemi.end());
        insiemi.erase(std::unique(insiemi.begin(), insiemi.end()), insiemi.end());
        for (Blocco &b : insiemi)
            if (static_cast<int>(b.size()) >= t)
                m_blocchi.push_back(std::move(b));
        m_vivo.assign(m_blocchi.size(), 1);
        m_conta.assign(static_cast<std::size_t>(Binomiale(v, t)), 0);
        for (const Blocco &b : m_blocchi)
            conta(b, 1);
    }

    std::optional<Blocchi> esegui()
    {
        if (std::find(m_conta.begin(), m_conta.end(), 0) != m_conta.end())
            return std::nullopt;
        unisciCorti();
        indicizzaCorti();
        for (int giro = 0, cambiato = 1; cambiato && giro < MaxGiri && m_tentativiRimasti > 0; ++giro) {
            cambiato = 0;
            for (std::size_t b : ordinePerUnici())
                cambiato |= togli(b) ? 1 : 0;
        }
        riempiCorti();
        Blocchi r;
        for (std::size_t b = m_blocchi.size(); b-- > 0;) {
            if (!m_vivo[b])
                continue;
            if (quanteUniche(b) == 0) {
                conta(m_blocchi[b], -1);
                m_vivo[b] = 0;
            } else {
                r.push_back(m_blocchi[b]);
            }
        }
        return r;
    }

private:
    std::uint16_t &conteggio(const int *punti) { return m_conta[static_cast<std::size_t>(rango(punti, m_t))]; }

    void conta(const Blocco &b, int d)
    {
        perOgniSottoinsieme(b, m_t, [&](std::int64_t r) {
            auto &c = m_conta[static_cast<std::size_t>(r)];
            c = static_cast<std::uint16_t>(c + d);
        });
    }

    // Calls f with the points (sorted) of every t-subset of b + x that holds x (x not in b).
    template <typename F>
    void perOgniSottoinsiemeCon(const Blocco &b, int x, F &&f) const
    {
        const int u = m_t - 1;
        const int a = static_cast<int>(b.size());
        if (u > a)
            return;
        int indice[MaxTarget]{};
        int punti[MaxTarget]{};
        for (int j = 0; j < u; ++j)
            indice[j] = j;
        while (true) {
            int n = 0;
            bool messo = false;
            for (int j = 0; j < u; ++j) {
                const int y = b[static_cast<std::size_t>(indice[j])];
                if (!messo && x < y) {
                    punti[n++] = x;
                    messo = true;
                }
                punti[n++] = y;
            }
            if (!messo)
                punti[n++] = x;
            f(static_cast<const int *>(punti));
            int j = u - 1;
            while (j >= 0 && indice[j] == a - u + j)
                --j;
            if (j < 0)
                return;
            ++indice[j];
            for (int i = j + 1; i < u; ++i)
                indice[i] = indice[i - 1] + 1;
        }
    }

    void aggiungiPunto(std::size_t b, int x)
    {
        Blocco &s = m_blocchi[b];
        perOgniSottoinsiemeCon(s, x, [&](const int *p) { ++conteggio(p); });
        s.insert(std::upper_bound(s.begin(), s.end(), x), x);
    }

    void togliPunto(std::size_t b, int x)
    {
        Blocco &s = m_blocchi[b];
        s.erase(std::find(s.begin(), s.end(), x));
        perOgniSottoinsiemeCon(s, x, [&](const int *p) { --conteggio(p); });
    }

    [[nodiscard]] int liberi(std::size_t b) const { return m_k - static_cast<int>(m_blocchi[b].size()); }

    [[nodiscard]] std::int64_t quanteUniche(std::size_t b)
    {
        std::int64_t n = 0;
        perOgniSottoinsieme(m_blocchi[b], m_t, [&](std::int64_t r) { n += m_conta[static_cast<std::size_t>(r)] == 1; });
        return n;
    }

    // Two short sets whose union has at most k points become one.
    void unisciCorti()
    {
        using Maschera = std::array<std::uint64_t, 2>;
        std::vector<Maschera> maschere(m_blocchi.size(), Maschera{0, 0});
        for (std::size_t b = 0; b < m_blocchi.size(); ++b)
            for (int x : m_blocchi[b])
                maschere[b][static_cast<std::size_t>(x / 64)] |= std::uint64_t{1} << (x % 64);
        for (std::size_t a = 0; a < m_blocchi.size(); ++a)
            for (std::size_t b = a + 1; b < m_blocchi.size() && m_vivo[a] && liberi(a) > 0; ++b) {
                if (!m_vivo[b] || liberi(b) == 0)
                    continue;
                const Maschera u{maschere[a][0] | maschere[b][0], maschere[a][1] | maschere[b][1]};
                if (std::popcount(u[0]) + std::popcount(u[1]) > m_k)
                    continue;
                conta(m_blocchi[b], -1);
                m_vivo[b] = 0;
                for (int x : m_blocchi[b])
                    if (!std::binary_search(m_blocchi[a].begin(), m_blocchi[a].end(), x))
                        aggiungiPunto(a, x);
                maschere[a] = u;
            }
    }

    // Short sets by each (t-1)-subset of their points, and those with two free places or more.
    void indicizzaCorti()
    {
        for (std::size_t b = 0; b < m_blocchi.size(); ++b) {
            if (!m_vivo[b] || liberi(b) == 0)
                continue;
            perOgniSottoinsieme(m_blocchi[b], m_t - 1, [&](std::int64_t r) { m_indice[r].push_back(b); });
            if (liberi(b) >= 2)
                m_moltoCorti.push_back(b);
        }
    }

    std::vector<std::size_t> ordinePerUnici()
    {
        std::vector<std::pair<std::int64_t, std::size_t>> o;
        for (std::size_t b = 0; b < m_blocchi.size(); ++b)
            if (m_vivo[b])
                o.emplace_back(quanteUniche(b), b);
        if (m_mescola)
            std::shuffle(o.begin(), o.end(), m_caso);
        std::stable_sort(o.begin(), o.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
        std::vector<std::size_t> r;
        for (const auto &p : o)
            r.push_back(p.second);
        return r;
    }

    // The short sets other than `escluso` that can take in the points of T they lack, fewest
    // additions first, then fewest free places: index and points lacking.
    std::vector<std::pair<std::size_t, Blocco>> ospiti(const int *T, std::size_t escluso)
    {
        std::vector<std::pair<std::size_t, Blocco>> r;
        const auto prova = [&](std::size_t s) {
            if (s == escluso || !m_vivo[s] || liberi(s) == 0)
                return;
            Blocco manca;
            for (int j = 0; j < m_t; ++j)
                if (!std::binary_search(m_blocchi[s].begin(), m_blocchi[s].end(), T[j]))
                    manca.push_back(T[j]);
            if (!manca.empty() && static_cast<int>(manca.size()) <= liberi(s))
                r.emplace_back(s, std::move(manca));
        };
        int resto[MaxTarget]{};
        for (int salta = 0; salta < m_t; ++salta) {
            int n = 0;
            for (int j = 0; j < m_t; ++j)
                if (j != salta)
                    resto[n++] = T[j];
            const auto trovati = m_indice.find(rango(resto, m_t - 1));
            if (trovati != m_indice.end())
                for (std::size_t s : trovati->second)
                    prova(s);
        }
        if (r.empty())
            for (std::size_t s : m_moltoCorti)
                prova(s);
        std::sort(r.begin(), r.end(), [this](const auto &x, const auto &y) {
            return std::make_tuple(x.second.size(), liberi(x.first), x.first) <
                   std::make_tuple(y.second.size(), liberi(y.first), y.first);
        });
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }

    // Column b goes if short sets can take over the t-subsets only it holds (a depth-first
    // choice of the hosts, within a budget of tries); else nothing changes.
    bool togli(std::size_t b)
    {
        if (!m_vivo[b])
            return false;
        std::vector<Blocco> unici;
        const Blocco &punti = m_blocchi[b];
        perOgniSottoinsiemePunti(punti, m_t, [&](const int *T) {
            if (conteggio(T) == 1)
                unici.emplace_back(T, T + m_t);
        });
        int tentativi = static_cast<int>(std::min<std::int64_t>(MaxTentativi, m_tentativiRimasti));
        const int prima = tentativi;
        const bool preso = prendi(unici, 0, b, tentativi);
        m_tentativiRimasti -= prima - std::max(tentativi, 0);
        if (!preso)
            return false;
        conta(m_blocchi[b], -1);
        m_vivo[b] = 0;
        return true;
    }

    bool prendi(const std::vector<Blocco> &unici, std::size_t i, std::size_t b, int &tentativi)
    {
        if (i == unici.size())
            return true;
        if (conteggio(unici[i].data()) >= 2)
            return prendi(unici, i + 1, b, tentativi);
        for (const auto &[s, manca] : ospiti(unici[i].data(), b)) {
            if (--tentativi < 0)
                return false;
            for (int x : manca)
                aggiungiPunto(s, x);
            if (prendi(unici, i + 1, b, tentativi))
                return true;
            for (int x : manca)
                togliPunto(s, x);
        }
        return false;
    }

    // Every short set filled point by point with the point whose new subsets are held once by
    // most other columns (so that those columns may go), the lowest on a tie.
    void riempiCorti()
    {
        for (std::size_t b = 0; b < m_blocchi.size(); ++b) {
            while (m_vivo[b] && liberi(b) > 0) {
                int migliore = -1;
                std::int64_t punteggio = -1;
                for (int x = 0; x < m_v; ++x) {
                    if (std::binary_search(m_blocchi[b].begin(), m_blocchi[b].end(), x))
                        continue;
                    std::int64_t p = 0;
                    perOgniSottoinsiemeCon(m_blocchi[b], x, [&](const int *q) { p += conteggio(q) == 1; });
                    if (p > punteggio) {
                        punteggio = p;
                        migliore = x;
                    }
                }
                aggiungiPunto(b, migliore);
            }
        }
    }

    int m_v, m_k, m_t;
    Blocchi m_blocchi;
    std::vector<char> m_vivo;
    std::vector<std::uint16_t> m_conta;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_indice;
    std::vector<std::size_t> m_moltoCorti;
    std::int64_t m_tentativiRimasti = MaxTentativiTotali;
    std::mt19937 m_caso;
    bool m_mescola;
};

// The smallest of a few completions (the plain order, then random orders when the t-subsets
// in the sets are few).
std::optional<Blocchi> completa(const Blocchi &insiemi, int v, int k, int t)
{
    constexpr std::int64_t MaxSottoinsiemiPerProve = 20'000;
    constexpr std::uint32_t Prove = 4;
    const bool poche = static_cast<std::int64_t>(insiemi.size()) * Binomiale(k, t) <= MaxSottoinsiemiPerProve;
    std::optional<Blocchi> r;
    for (std::uint32_t seme = 0; seme < (poche ? Prove : 1); ++seme) {
        std::optional<Blocchi> c = Completamento(insiemi, v, k, t, seme).esegui();
        if (c && (!r || c->size() < r->size()))
            r = std::move(c);
    }
    return r;
}

// The covering of 0..v-1 left by a design on 0..w-1 once the points `via` go (the others
// renumbered in order): each block loses them and is completed again.
std::optional<Blocchi> restringi(const Blocchi &disegno, int w, const std::vector<int> &via, int k, int t)
{
    std::vector<int> nuovo(static_cast<std::size_t>(w), -1);
    int v = 0;
    for (int x = 0; x < w; ++x)
        if (std::find(via.begin(), via.end(), x) == via.end())
            nuovo[static_cast<std::size_t>(x)] = v++;
    Blocchi insiemi;
    for (const Blocco &b : disegno) {
        Blocco c;
        for (int x : b)
            if (nuovo[static_cast<std::size_t>(x)] >= 0)
                c.push_back(nuovo[static_cast<std::size_t>(x)]);
        insiemi.push_back(std::move(c));
    }
    return completa(insiemi, v, k, t);
}

// ---------------------------------------------------------------- the catalogue

// A design of the catalogue: S(t, k, v), built on demand.
struct Voce
{
    int v, k, t;
    std::function<Blocchi()> costruisci;
};

bool potenzaPrima(int q)
{
    int p = 2;
    while (q % p != 0)
        ++p;
    while (q % p == 0)
        q /= p;
    return q == 1;
}

const std::vector<Voce> &catalogo()
{
    static const std::vector<Voce> voci = [] {
        std::vector<Voce> r;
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
        return r;
    }();
    return voci;
}

// Schönheim's lower bound on the columns of any such system.
std::int64_t limiteInferiore(int v, int k, int t)
{
    std::int64_t l = 1;
    for (int j = t - 1; j >= 0; --j)
        l = (l * (v - j) + (k - j) - 1) / (k - j);
    return l;
}

// Most points taken from a design or added to a smaller system, and how far above the lower
// bound a result may stay.
constexpr int MaxTolti = 6;
constexpr int MaxAggiunti = 6;
// Fewer with long columns of large guarantee (C(k, t) above 20), where each step costs more.
constexpr int MaxAggiuntiLunghe = 2;
constexpr double MaxSopraLimite = 1.25;
constexpr std::int64_t MaxSottoinsiemi = 4'000'000;

// Columns of k points holding every point of 0..v-1: consecutive runs, the last one filled up
// with the lowest points it lacks.
Blocchi partizione(int v, int k)
{
    Blocchi r;
    for (int inizio = 0; inizio < v; inizio += k) {
        Blocco b;
        for (int x = inizio; x < std::min(v, inizio + k); ++x)
            b.push_back(x);
        for (int x = 0; static_cast<int>(b.size()) < k; ++x)
            if (x < inizio)
                b.push_back(x);
        std::sort(b.begin(), b.end());
        r.push_back(std::move(b));
    }
    return r;
}

// The systems found so far (by case and additions still allowed) and the designs built.
class Costruttore
{
public:
    // The smallest system for the case that the catalogue gives by deleting points from a
    // design, or by adding point v - 1 to a system on v - 1 points: its columns, and the
    // point joined to the columns of a system C(v - 1, k - 1, t - 1).
    std::optional<Blocchi> migliore(int v, int k, int t, int aggiunte)
    {
        const std::vector<Blocchi> &c = candidati(v, k, t, aggiunte);
        if (c.empty())
            return std::nullopt;
        return *std::min_element(c.begin(), c.end(),
                                 [](const Blocchi &x, const Blocchi &y) { return x.size() < y.size(); });
    }

private:
    std::optional<Blocchi> daCatalogo(int v, int k, int t)
    {
        std::optional<Blocchi> r;
        const std::vector<Voce> &voci = catalogo();
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const Voce &d = voci[i];
            if (d.k != k || d.t < t || d.v < v || d.v - v > MaxTolti)
                continue;
            auto costruito = m_disegni.find(i);
            if (costruito == m_disegni.end())
                costruito = m_disegni.emplace(i, d.costruisci()).first;
            const Blocchi &disegno = costruito->second;
            if (disegno.empty())
                continue;
            const int tolti = d.v - v;
            std::vector<std::vector<int>> scelte;
            std::vector<int> ultimi;
            for (int x = v; x < d.v; ++x)
                ultimi.push_back(x);
            scelte.push_back(ultimi);
            if (tolti >= 2 && tolti <= k)
                scelte.emplace_back(disegno[0].begin(), disegno[0].begin() + tolti);
            for (const auto &via : scelte) {
                std::optional<Blocchi> c = restringi(disegno, d.v, via, k, t);
                if (c && (!r || c->size() < r->size()))
                    r = std::move(c);
            }
        }
        return r;
    }

    // The system from the catalogue and the smallest made by adding a point (from each system
    // kept for the smaller cases: the smallest is not always the one that extends best).
    const std::vector<Blocchi> &candidati(int v, int k, int t, int aggiunte)
    {
        const auto chiave = std::make_tuple(v, k, t, aggiunte);
        const auto trovato = m_fatti.find(chiave);
        if (trovato != m_fatti.end())
            return trovato->second;
        std::vector<Blocchi> r;
        if (t >= 1 && t <= k && k < v && Binomiale(v, t) <= MaxSottoinsiemi) {
            if (t == 1) {
                r.push_back(partizione(v, k));
            } else {
                std::optional<Blocchi> c = daCatalogo(v, k, t);
                const bool ottimo = c && static_cast<std::int64_t>(c->size()) == limiteInferiore(v, k, t);
                if (c)
                    r.push_back(std::move(*c));
                if (aggiunte > 0 && !ottimo) {
                    c = conUnPunto(v, k, t, aggiunte - 1);
                    if (c)
                        r.push_back(std::move(*c));
                }
            }
        }
        return m_fatti.emplace(chiave, std::move(r)).first->second;
    }

    std::optional<Blocchi> conUnPunto(int v, int k, int t, int aggiunte)
    {
        std::optional<Blocchi> r;
        const std::vector<Blocchi> senza = candidati(v - 1, k, t, aggiunte);
        const std::vector<Blocchi> conPunto = candidati(v - 1, k - 1, t - 1, aggiunte);
        for (const Blocchi &s : senza)
            for (const Blocchi &p : conPunto) {
                Blocchi u = s;
                for (Blocco b : p) {
                    b.push_back(v - 1);
                    u.push_back(std::move(b));
                }
                std::optional<Blocchi> c = Completamento(std::move(u), v, k, t, 0).esegui();
                if (c && (!r || c->size() < r->size()))
                    r = std::move(c);
            }
        return r;
    }

    std::map<std::tuple<int, int, int, int>, std::vector<Blocchi>> m_fatti;
    std::map<std::size_t, Blocchi> m_disegni;
};

std::optional<Blocchi> calcola(Costruttore &costruttore, int v, int k, int t)
{
    std::optional<Blocchi> r = costruttore.migliore(v, k, t, Binomiale(k, t) <= 20 ? MaxAggiunti : MaxAggiuntiLunghe);
    if (!r || static_cast<double>(r->size()) > MaxSopraLimite * static_cast<double>(limiteInferiore(v, k, t)))
        return std::nullopt;
    for (Blocco &b : *r) {
        std::sort(b.begin(), b.end());
        for (int &x : b)
            ++x;
    }
    std::sort(r->begin(), r->end());
    return r;
}

} // namespace

std::optional<std::vector<std::vector<int>>> costruzioneNota(int v, int k, int t)
{
    if (t < 1 || t > k || k >= v || v > MaxPosizioni || k > MaxTarget || Binomiale(v, t) > MaxSottoinsiemi)
        return std::nullopt;
    static std::mutex guardia;
    static std::map<std::tuple<int, int, int>, std::optional<Blocchi>> fatti;
    static Costruttore costruttore;
    const std::lock_guard<std::mutex> blocco(guardia);
    const auto chiave = std::make_tuple(v, k, t);
    const auto trovato = fatti.find(chiave);
    if (trovato != fatti.end())
        return trovato->second;
    return fatti.emplace(chiave, calcola(costruttore, v, k, t)).first->second;
}

} // namespace generatore

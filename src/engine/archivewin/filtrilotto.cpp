#include "filtrilotto.h"

#include <core/classinumeri.h>
#include <platform/vbnumerics.h>

#include <algorithm>
#include <cstdlib>

namespace FiltriLotto {

const QStringList &nomi()
{
    static const QStringList n = [] {
        QStringList l{QStringLiteral("Tutti i numeri"),
                      QStringLiteral("Ritardi all'estrazione"),
                      QStringLiteral("Ritardi all'estrazione su tutte"),
                      QStringLiteral("Ambate ripetute"),
                      QStringLiteral("Ambate ripetute isotope"),
                      QStringLiteral("Ambi ripetuti"),
                      QStringLiteral("Ambi ripetuti isotopi"),
                      QStringLiteral("Gemelli"),
                      QStringLiteral("Pari"),
                      QStringLiteral("Dispari"),
                      QStringLiteral("1-30"),
                      QStringLiteral("31-60"),
                      QStringLiteral("61-90")};
        for (int c = 0; c <= 9; ++c)
            l << QStringLiteral("Cadenza %1").arg(c);
        for (int d = 0; d <= 8; ++d)
            l << QStringLiteral("Decina %1").arg(d);
        for (int f = 1; f <= 9; ++f)
            l << QStringLiteral("Figura %1").arg(f);
        for (int c = 1; c <= 9; ++c)
            l << QStringLiteral("Cifra %1").arg(c);
        l << QStringLiteral("Cifra 0") << QStringLiteral("Ambi Vertibili") << QStringLiteral("Ambi Consecutivi")
          << QStringLiteral("Cinquine Sincrone Esclusive") << QStringLiteral("Triadi di Fabarri")
          << QStringLiteral("Triadi di Fabarri (2+1)") << QStringLiteral("Ambi trasposti");
        return l;
    }();
    return n;
}

bool TriadeFabarri(int x, int y, int z)
{
    using Principale::Decina;
    return x + y == z && Principale::Fuori90(Decina(x) + Decina(y), 9) == Decina(z)
           && Principale::Fuori90((x % 10) + (y % 10), 9) == z % 10;
}

std::uint32_t coloreTriade(int r)
{
    return Vb::RGB(std::min(255, 155 + 10 * r), std::min(255, 255 - 12 * r), std::min(255, 255 - 8 * r));
}

namespace {

bool passaRegola(int S, int n)
{
    if (S == 7)
        return n % 11 == 0;
    if (S == 8)
        return n % 2 == 0;
    if (S == 9)
        return n % 2 != 0;
    if (S == 10)
        return n <= 30;
    if (S == 11)
        return n >= 31 && n <= 60;
    if (S == 12)
        return n >= 61;
    if (S >= 13 && S <= 22)
        return n % 10 == S - 13;
    if (S >= 23 && S <= 31) {
        const int d = S - 23;
        return n >= 10 * d && n <= 10 * d + 9;
    }
    if (S >= 32 && S <= 39)
        return n % 9 == S - 31;
    if (S == 40)
        return n % 9 == 0;
    if (S >= 41 && S <= 49) {
        const int c = S - 40;
        return n / 10 == c || n % 10 == c;
    }
    if (S == 50)
        return n % 10 == 0;
    return true;
}

void ambiRipetuti(const Numeri &N, Flag &f)
{
    for (int r = 1; r <= 11; ++r)
        for (int p = 1; p <= 4; ++p)
            for (int p2 = p + 1; p2 <= 5; ++p2) {
                const int n = N[r][p], m = N[r][p2];
                for (int r2 = 1; r2 <= 11; ++r2) {
                    if (r2 == r)
                        continue;
                    for (int q1 = 1; q1 <= 4; ++q1)
                        for (int q2 = q1 + 1; q2 <= 5; ++q2) {
                            const int a = N[r2][q1], b = N[r2][q2];
                            if ((a == n && b == m) || (a == m && b == n))
                                f[r][p] = f[r][p2] = true;
                        }
                }
            }
}

void ambiTrasposti(const Numeri &N, Flag &f)
{
    using Principale::Decina;
    for (int r = 1; r <= 11; ++r)
        for (int p = 1; p <= 4; ++p)
            for (int p2 = p + 1; p2 <= 5; ++p2) {
                const int n = N[r][p], m = N[r][p2];
                if (Decina(n) == Decina(m))
                    continue;
                for (int r2 = 1; r2 <= 11; ++r2) {
                    if (r2 == r)
                        continue;
                    for (int q = 1; q <= 4; ++q) {
                        const int a = N[r2][q];
                        if (a == n || a == m)
                            continue;
                        for (int q2 = q + 1; q2 <= 5; ++q2) {
                            const int b = N[r2][q2];
                            const bool uno = Decina(a) == Decina(n) && a % 10 == m % 10 && Decina(b) == Decina(m)
                                             && b % 10 == n % 10;
                            const bool due = Decina(a) == Decina(m) && a % 10 == n % 10 && Decina(b) == Decina(n)
                                             && b % 10 == m % 10;
                            if (uno || due)
                                f[r][p] = f[r][p2] = f[r2][q] = f[r2][q2] = true;
                        }
                    }
                }
            }
}

} // namespace

Esito applica(int S, const Numeri &N)
{
    Esito e;
    const bool nessuno = (S >= 2 && S <= 6) || (S >= 51 && S <= 54) || S == 56;
    for (auto &riga : e.selezionati)
        riga.fill(!nessuno);
    auto &f = e.selezionati;
    if (S == 56) {
        ambiTrasposti(N, f);
        return e;
    }
    if (S == 5) {
        ambiRipetuti(N, f);
        return e;
    }
    for (int r = 1; r <= 11; ++r) {
        for (int p = 1; p <= 5; ++p) {
            const int n = N[r][p];
            if (S == 3) {
                for (int r2 = 1; r2 <= 11; ++r2)
                    for (int q = 1; q <= 5 && r2 != r; ++q)
                        if (N[r2][q] == n)
                            f[r][p] = true;
            } else if (S == 4) {
                for (int r2 = 1; r2 <= 11; ++r2)
                    if (r2 != r && N[r2][p] == n)
                        f[r][p] = true;
            } else if (S == 6) {
                for (int r2 = 1; r2 <= 11; ++r2) {
                    if (r2 == r)
                        continue;
                    for (int p2 = 1; p2 <= 5; ++p2) {
                        if (p2 == p)
                            continue;
                        const int m = N[r][p2];
                        if ((N[r2][p] == n && N[r2][p2] == m) || (N[r2][p2] == n && N[r2][p] == m))
                            f[r][p] = f[r][p2] = true;
                    }
                }
            } else if (S >= 7 && S <= 50) {
                if (!passaRegola(S, n))
                    f[r][p] = false;
            } else if (S == 51) {
                for (int p2 = p + 1; p2 <= 5; ++p2)
                    if (N[r][p2] == Principale::Vertibile(n, false))
                        f[r][p] = f[r][p2] = true;
            } else if (S == 52) {
                for (int p2 = p + 1; p2 <= 5; ++p2)
                    if (std::abs(N[r][p2] - n) == 1)
                        f[r][p] = f[r][p2] = true;
            } else if (S == 53) {
                bool diverse = true;
                for (int i = 1; i <= 5; ++i)
                    for (int j = i + 1; j <= 5; ++j)
                        if (N[r][i] % 10 == N[r][j] % 10)
                            diverse = false;
                if (diverse)
                    for (int i = 1; i <= 5; ++i)
                        f[r][i] = true;
            } else if (S == 54) {
                for (int p2 = p + 1; p2 <= 4; ++p2)
                    for (int p3 = p2 + 1; p3 <= 5; ++p3) {
                        const int a = N[r][p2], b = N[r][p3];
                        if (TriadeFabarri(n, a, b) || TriadeFabarri(n, b, a) || TriadeFabarri(a, b, n))
                            f[r][p] = f[r][p2] = f[r][p3] = true;
                    }
            } else if (S == 55) {
                for (int p2 = p + 1; p2 <= 5; ++p2) {
                    const int a = N[r][p2];
                    for (int r2 = 1; r2 <= 11; ++r2) {
                        if (r2 == r)
                            continue;
                        for (int q = 1; q <= 5; ++q) {
                            if (!TriadeFabarri(n, a, N[r2][q]))
                                continue;
                            f[r][p] = f[r][p2] = f[r2][q] = true;
                            const std::uint32_t c = coloreTriade(r);
                            for (auto [rr, pp] : {std::pair{r, p}, std::pair{r, p2}, std::pair{r2, q}}) {
                                e.sfondo[rr][pp] = c;
                                e.conSfondo[rr][pp] = true;
                            }
                        }
                    }
                }
            }
        }
    }
    return e;
}

} // namespace FiltriLotto

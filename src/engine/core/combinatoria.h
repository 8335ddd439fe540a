// Arithmetic of lottery combinations: binomial coefficients, ambetto counts, the numbering
// of pairs and triples of 1..90, win probabilities, natural and theoretical maximum delays.
#pragma once

#include <QList>

#include <cmath>

#include <cstdint>
#include <optional>

namespace Principale {

// C(n, k): 1 when k <= 0, 0 when n < k.
[[nodiscard]] double Combinazioni(int n, int k);
// A whole number of up to 128 bits: the binomials of 90 numbers pass 64.
__extension__ typedef unsigned __int128 Intero128;
// C(n, k) as an exact whole number: 1 when k <= 0, 0 when n < k; nullopt beyond 128 bits.
[[nodiscard]] std::optional<Intero128> CombinazioniEsatte(int n, int k);
// Ambetto combinations of n numbers: 4 * C(n, 2); 0 when n < 2.
[[nodiscard]] double CombinazioniAmbetto(int n);
// Ambetto combinations of a parsed formation (element 0 = count) with x as the exact
// number; x = 0 counts them all.
[[nodiscard]] int ContaAmbetti(const QList<std::int16_t> &numeri, int x);

// Index 1..4005 of the unordered pair of two distinct numbers of 1..90 (inline: the pair
// passes ask it for every pair of every draw).
[[nodiscard]] constexpr std::int32_t IndiceAmbo(int a, int b)
{
    const std::int32_t M = a > b ? a : b;
    const std::int32_t m = a > b ? b : a;
    return (M - 2) * (M - 1) / 2 + m;
}
// Index of a sorted triple in elements 1..3 (largest number first numbering).
[[nodiscard]] std::int32_t IndiceTerno(const QList<std::int16_t> &t);
[[nodiscard]] std::int32_t IndiceTerno(int t1, int t2, int t3);

// Builds the triple index table once; later calls do nothing. IndiceTerni builds it on its
// first use, so the start-up does not pay for it.
void CreaIndiceTerni();
// The index 1..117480 of the unordered triple (a, b, c) of 1..90, the same for all six
// orders; 0 for a repeated number or a number outside 1..90.
[[nodiscard]] inline std::int32_t IndiceTerni(int a, int b, int c);
// The index from the closed form, without the table.
[[nodiscard]] std::int32_t IndiceTerniCalcolato(int a, int b, int c);
// Number of distinct triples of 1..90.
constexpr std::int32_t kTerni = 117480;

// Moves the k-subset sel[0..k-1] of the values below fine, held ascending, to the next one in
// lexicographic order. Returns the first position changed, -1 after the last subset.
template <typename T>
constexpr int SottoinsiemeSuccessivo(T *sel, int k, int fine)
{
    int j = k - 1;
    while (j >= 0 && sel[j] == fine - k + j)
        --j;
    if (j < 0)
        return -1;
    ++sel[j];
    for (int t = j + 1; t < k; ++t)
        sel[t] = sel[t - 1] + 1;
    return j;
}

// Probability that n numbers win bet kind k at least once (exactly k with esatto) in
// t1 * t2 trials of m numbers drawn out of N; k <= 0 is a bet on one position.
// Impossible arguments (m > N, m or N not positive) give 0.
[[nodiscard]] double ProbabilitaSorte(int n, int k, int t1, int t2, int m, int N, bool esatto);
// The probability of missing that bet in one trial: ProbabilitaSorte is 1 - q^(t1 * t2) of it,
// so a table over many trial counts raises the same q and gets the same values bit for bit.
[[nodiscard]] double MancataSorte(int n, int k, int m, int N, bool esatto);
// The probability of winning that bet in one trial, the winning draws over all draws: the
// digits of a small probability are kept (1 - MancataSorte loses them).
[[nodiscard]] double ProbabilitaUnaProva(int n, int k, int m, int N, bool esatto);
// 1 - (1 - p)^t, at least one success in t trials of probability p, without the loss of a
// small p's digits in the subtractions from 1; p itself for one trial.
[[nodiscard]] double AlmenoUnaVolta(double p, double t);
// The same for the ambetto: ProbabilitaAmbetto is 1 - q^(t1 * t2) of it.
[[nodiscard]] double MancatoAmbetto(int n, int m);
// 1 - q^(t1 * t2), the exponent taken as the exact product of the two counts.
[[nodiscard]] inline double ProbabilitaProve(double q, int t1, int t2)
{
    return 1.0 - std::pow(q, double(t1) * double(t2));
}
// Probability of at least one ambetto hit of n numbers in t1 * t2 trials of m of 90.
[[nodiscard]] double ProbabilitaAmbetto(int n, int t1, int t2, int m);
// Mean number of draws between wins of bet kind k with n numbers on one Lotto wheel.
[[nodiscard]] double RitardoNaturale(int n, int k);
// Theoretical maximum delay of one combination over K draws; 0 when undefined.
[[nodiscard]] double MTRS(std::int32_t K, int n, int k, int t, int m, int N);
// Theoretical maximum delay over all the combinations of kind k in n numbers; 0 when undefined.
[[nodiscard]] double MTMR(std::int32_t K, int n, int k, int t, int m, int N);

namespace Detail {
// The table behind IndiceTerni, indexed [a][b][c] with 0..90 (index 0 unused).
extern const std::int32_t *tabellaTerni;
// Cells of that table.
constexpr int kCelleTerni = 91 * 91 * 91;
// Fills a zeroed table of kCelleTerni cells.
void riempiTabellaTerni(std::int32_t *t);
} // namespace Detail

inline std::int32_t IndiceTerni(int a, int b, int c)
{
    if (a < 1 || a > 90 || b < 1 || b > 90 || c < 1 || c > 90)
        return 0;
    if (!Detail::tabellaTerni) [[unlikely]]
        CreaIndiceTerni();
    return Detail::tabellaTerni[(a * 91 + b) * 91 + c];
}

} // namespace Principale

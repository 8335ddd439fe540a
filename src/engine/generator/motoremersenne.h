// The 32-bit Mersenne Twister (MT19937): for every seed the same values as std::mt19937, from a
// state of 32-bit words refilled by loops the compiler can run several words at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace generatore {

class MotoreMersenne
{
public:
    explicit MotoreMersenne(std::uint32_t seme = 5489U) { seed(seme); }

    void seed(std::uint32_t seme)
    {
        m_stato[0] = seme;
        for (std::size_t j = 1; j < N; ++j) {
            const std::uint32_t x = m_stato[j - 1];
            m_stato[j] = 1812433253U * (x ^ (x >> 30)) + static_cast<std::uint32_t>(j);
        }
        m_indice = N;
    }

    std::uint32_t operator()()
    {
        if (m_indice >= N)
            rigenera();
        std::uint32_t y = m_stato[m_indice++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680U;
        y ^= (y << 15) & 0xefc60000U;
        return y ^ (y >> 18);
    }

private:
    static constexpr std::size_t N = 624;
    static constexpr std::size_t M = 397;

    static std::uint32_t mescola(std::uint32_t alto, std::uint32_t basso, std::uint32_t lontano)
    {
        const std::uint32_t y = (alto & 0x80000000U) | (basso & 0x7fffffffU);
        return lontano ^ (y >> 1) ^ ((y & 1U) != 0 ? 0x9908b0dfU : 0U);
    }

    void rigenera()
    {
        std::size_t j = 0;
        for (; j < N - M; ++j)
            m_stato[j] = mescola(m_stato[j], m_stato[j + 1], m_stato[j + M]);
        for (; j < N - 1; ++j)
            m_stato[j] = mescola(m_stato[j], m_stato[j + 1], m_stato[j + M - N]);
        m_stato[N - 1] = mescola(m_stato[N - 1], m_stato[0], m_stato[M - 1]);
        m_indice = 0;
    }

    std::array<std::uint32_t, N> m_stato{};
    std::size_t m_indice = N;
};

} // namespace generatore

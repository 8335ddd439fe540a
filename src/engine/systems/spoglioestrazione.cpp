#include "spoglioestrazione.h"

#include "cl_sistema.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/premi.h>

#include <bit>
#include <cmath>

namespace SpoglioEstrazione {

namespace {

using MascheraEstratti = std::array<std::uint64_t, 2>;

void segnaEstratto(MascheraEstratti &m, int x)
{
    if (x >= 1 && x <= 90)
        m[std::size_t(x >> 6)] |= std::uint64_t(1) << (x & 63);
}

bool inMaschera(const MascheraEstratti &m, int x)
{
    return x >= 1 && x <= 90 && ((m[std::size_t(x >> 6)] >> (x & 63)) & 1U);
}

int comuniEstratti(const MascheraEstratti &a, const MascheraEstratti &b) { return std::popcount(a[0] & b[0]) + std::popcount(a[1] & b[1]); }

// The numbers of each series as a mask, with its length.
struct MaschereSerie
{
    std::vector<MascheraEstratti> maschera;
    std::vector<int> lunghezza;
    explicit MaschereSerie(const cl_sistema &s)
    {
        for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
            MascheraEstratti m{0, 0};
            const int l = s.getNNSerie(i);
            for (int j = 1; j <= l; ++j)
                segnaEstratto(m, s.getNumero(i, j));
            maschera.push_back(m);
            lunghezza.push_back(l);
        }
    }
};

// The columns of six numbers of a series of l numbers holding h of the six drawn (and the
// jolly when conJolly) by category "2", "3", "4", "5", "5+1", "6": a series longer than six
// is played, and paid, as all its columns.
std::array<int, 6> colonneSuperEnalotto(int l, int h, bool conJolly)
{
    const auto c = [](int n, int k) { return int(std::lround(Principale::Combinazioni(n, k))); };
    const int altri = l - h; // the numbers of the series not among the six, the jolly included
    std::array<int, 6> n{};
    for (int k = 2; k <= 4; ++k)
        n[std::size_t(k - 2)] = c(h, k) * c(altri, 6 - k);
    n[3] = c(h, 5) * (altri - int(conJolly));
    n[4] = conJolly ? c(h, 5) : 0;
    n[5] = c(h, 6);
    return n;
}

} // namespace

Risultato lotto(const cl_sistema &s, const cl_archivio &a, int estrazione, const std::array<bool, 12> &ruote,
                const Principale::TabellaPoste &poste)
{
    Risultato r;
    const MaschereSerie x(s);
    std::array<MascheraEstratti, 12> estratti{};
    std::array<std::array<int, 5>, 12> numeri{};
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            numeri[std::size_t(w)][std::size_t(p - 1)] = a.getEstratto(estrazione, w, p);
            segnaEstratto(estratti[std::size_t(w)], numeri[std::size_t(w)][std::size_t(p - 1)]);
        }
    for (std::size_t i = 0; i < x.maschera.size(); ++i) {
        const int l = std::min(x.lunghezza[i], 10);
        // The estratto determinato is played, and paid, on each of the five positions.
        Vb::Currency spesa = 5 * Principale::Posta(poste, 6, l);
        for (int k = 1; k <= 5; ++k)
            spesa += Principale::Posta(poste, k, l);
        for (int w = 1; w <= 11; ++w) {
            // A wheel not drawn on that date (the Nazionale before 2005, some in the 1940s)
            // was not played.
            if (!ruote[std::size_t(w)] || numeri[std::size_t(w)][0] == 0)
                continue;
            r.speso += spesa;
            const int h = comuniEstratti(x.maschera[i], estratti[std::size_t(w)]);
            if (h == 0)
                continue;
            Riga riga;
            riga.serie = std::int32_t(i) + 1;
            riga.ruota = w;
            for (int k = 1; k <= 5; ++k) {
                const double c = Principale::Combinazioni(h, k);
                riga.celle[std::size_t(k - 1)] = int(c);
                riga.vincita += Vb::toCurrency(c * Vb::fromCurrency(Principale::Posta(poste, k, l)) * Principale::PremioLotto(k, l) * 0.92);
            }
            for (int p = 1; p <= 5; ++p) {
                if (!inMaschera(x.maschera[i], numeri[std::size_t(w)][std::size_t(p - 1)]))
                    continue;
                riga.celle[std::size_t(p + 4)] = 1;
                riga.vincita += Vb::toCurrency(Vb::fromCurrency(Principale::Posta(poste, 6, l)) * Principale::PremioLotto(0, l) * 0.92);
            }
            r.vinto += riga.vincita;
            r.righe.push_back(riga);
        }
    }
    return r;
}

Risultato superEnalotto(const cl_sistema &s, const cl_archivio &a, int estrazione, Vb::Currency prezzoColonna)
{
    Risultato r;
    const MaschereSerie x(s);
    MascheraEstratti sei{0, 0};
    for (int p = 1; p <= 6; ++p)
        segnaEstratto(sei, a.getEstratto(estrazione, p));
    const int jolly = a.getEstratto(estrazione, 7);
    std::array<std::int32_t, 6> nvincite{};
    std::array<Vb::Currency, 6> premi{};
    std::array<std::int32_t, 6> nss{};
    std::array<Vb::Currency, 6> pss{};
    Vb::Currency m1 = 0, m2 = 0, m3 = 0;
    if (!a.getQuote(estrazione, nvincite, premi, nss, pss, m1, m2, m3))
        premi.fill(0);
    for (std::size_t i = 0; i < x.maschera.size(); ++i) {
        r.speso += Vb::toCurrency(Principale::Combinazioni(x.lunghezza[i], 6) * Vb::fromCurrency(prezzoColonna));
        const int h = comuniEstratti(x.maschera[i], sei);
        if (h < 2)
            continue;
        Riga riga;
        riga.serie = std::int32_t(i) + 1;
        const auto colonne = colonneSuperEnalotto(x.lunghezza[i], h, inMaschera(x.maschera[i], jolly));
        // The prize record by category runs the other way: 0 the "6", 1 the "5+1", 2..5 the "5"
        // down to the "2".
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            riga.celle[c] = colonne[c];
            riga.vincita += colonne[c] * premi[5 - c];
        }
        r.vinto += riga.vincita;
        r.righe.push_back(riga);
    }
    return r;
}

Risultato dieciELotto(const cl_sistema &s, const cl_archivio &a, int estrazione)
{
    Risultato r;
    const MaschereSerie x(s);
    MascheraEstratti venti{0, 0};
    for (int p = 1; p <= 20; ++p)
        segnaEstratto(venti, a.getEstratto(estrazione, p));
    for (std::size_t i = 0; i < x.maschera.size(); ++i) {
        const int h = comuniEstratti(x.maschera[i], venti);
        if (h != 0 && h < 5)
            continue;
        Riga riga;
        riga.serie = std::int32_t(i) + 1;
        riga.celle[std::size_t(h == 0 ? 0 : h - 4)] = 1;
        r.righe.push_back(riga);
    }
    return r;
}

} // namespace SpoglioEstrazione

#include "generator/sorgentesistema.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace generatore {

namespace {

// Replaces every filled cell by mappa[cell].
MatriceSviluppo rimappa(const MatriceSviluppo &m, const std::array<int, 91> &mappa)
{
    MatriceSviluppo r = m;
    for (std::uint8_t &c : r.celle)
        if (c != 0)
            c = static_cast<std::uint8_t>(mappa[c]);
    return r;
}

// The rows a filter accepts, as numbers padded with 0 to the longest series.
MatriceSviluppo filtra(const cl_sistema &s, const FiltroNumeri &filtro,
                       const std::function<void(std::int64_t, std::int64_t)> &avanzamento)
{
    const MatriceSviluppo &m = s.getSvilMatrix();
    const std::int64_t passo = std::max<std::int64_t>(1, std::llround(double(s.numeroserie) / 80.0));
    std::vector<std::uint8_t> celle;
    std::vector<std::int16_t> numeri(static_cast<std::size_t>(m.colonne));
    int righe = 0;
    for (int r = 1; r <= m.righe; ++r) {
        if (avanzamento && r % passo == 0)
            avanzamento(r, s.numeroserie);
        for (int j = 1; j <= m.colonne; ++j)
            numeri[static_cast<std::size_t>(j - 1)] = m.at(r, j);
        if (!filtro(numeri))
            continue;
        ++righe;
        for (int j = 1; j <= m.colonne; ++j)
            celle.push_back(m.at(r, j));
    }
    MatriceSviluppo f(righe, m.colonne);
    f.celle = std::move(celle);
    f.celle.resize(std::size_t(righe) * std::size_t(m.colonne));
    return f;
}

} // namespace

EsitoSorgente PreparaSistemaSorgente(const cl_sistema &origine, std::span<const int> selezionati,
                                     const FiltroNumeri &filtro, SorgenteFile &out,
                                     const std::function<void(std::int64_t, std::int64_t)> &avanzamento)
{
    out.serieOrigine = origine.numeroserie;
    if (static_cast<int>(selezionati.size()) != origine.numeronumeri)
        return EsitoSorgente::NumeriDiversi;
    // The j-th smallest number of the system becomes the j-th selected number.
    std::array<int, 91> mappa{};
    int j = 0;
    for (int n = 1; n <= 90; ++n)
        if (origine.getFreNumero(n) > 0)
            mappa[std::size_t(n)] = selezionati[std::size_t(j++)];
    cl_sistema s;
    s.setSvilMatrix(rimappa(origine.getSvilMatrix(), mappa));
    if (filtro) {
        s.setSvilMatrix(filtra(s, filtro, avanzamento));
        if (s.numeroserie == 0)
            return EsitoSorgente::TutteScartate;
    }
    // Positions: the numbers still used, ascending.
    std::array<int, 91> posizione{};
    std::fill(std::begin(out.numeriScelti), std::end(out.numeriScelti), std::int16_t(0));
    int v = 0;
    for (int n = 1; n <= 90; ++n) {
        if (s.getFreNumero(n) > 0) {
            posizione[std::size_t(n)] = ++v;
            out.numeriScelti[v] = std::int16_t(n);
        }
    }
    out.sistema.setSvilMatrix(rimappa(s.getSvilMatrix(), posizione));
    out.numNumeri = v;
    out.lunghezzaColonna = out.sistema.num1max;
    return EsitoSorgente::Pronta;
}

std::vector<std::vector<int>> ColonneDelSistema(const cl_sistema &s)
{
    const MatriceSviluppo &m = s.getSvilMatrix();
    std::vector<std::vector<int>> colonne(static_cast<std::size_t>(m.righe));
    for (int r = 1; r <= m.righe; ++r)
        for (int j = 1; j <= m.colonne; ++j)
            colonne[std::size_t(r - 1)].push_back(m.at(r, j));
    return colonne;
}

} // namespace generatore

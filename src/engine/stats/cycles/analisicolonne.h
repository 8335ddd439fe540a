// Column analysis of the Lotto: on each wheel every number belongs to the column (position
// 1..5) of its latest appearance on that wheel. After every active draw of the range, per
// selected wheel and column, how many numbers belong to the column or the sum of their current
// delays (counted in analysed draws); the selected wheels together as wheel 0 and, for the
// delay sums, all the columns together as column 0. The series, their extremes and means,
// their centred moving average and their export.
#pragma once

#include <platform/progress.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace AnalisiColonne {

enum class Tipo { Quantita = 0, SommaRitardi = 1 };

struct Serie
{
    Tipo tipo = Tipo::Quantita;
    int n = 0;                        // analysed draws
    bool interrotta = false;          // stopped by Esc
    std::vector<std::int32_t> estrazioni; // archive draw of analysed draw k = 1..n (0 unused)
    std::vector<std::int32_t> valori;     // ((k * 6) + c) * 12 + w
    std::array<bool, 12> ruote{};         // wheels selected at the run (0 unused)
    // Extremes over the analysed draws (a selected wheel not drawn counts 0; wheel 0 only
    // over the draws where a selected wheel was drawn) and sums.
    std::array<std::array<std::int32_t, 6>, 12> minimo{}, massimo{};
    std::array<std::array<std::int64_t, 6>, 12> somma{};
    std::array<std::array<bool, 6>, 12> misurato{}; // whether an extreme was ever taken

    [[nodiscard]] std::int32_t valore(int k, int c, int w) const
    {
        return valori[std::size_t((k * 6 + c) * 12 + w)];
    }
};

// The run over the Lotto archive's range, active draws and selected wheels (the caller has
// checked that one is). Esc stops it (interrotta set, the series partly filled).
[[nodiscard]] Serie Calcola(const cl_archivio &lotto, Tipo tipo, Progress &progresso = NullProgress::instance());
// The same into the series of an earlier run, reusing its buffers.
void Calcola(const cl_archivio &lotto, Tipo tipo, Serie &s, Progress &progresso = NullProgress::instance());

// The centred moving average over m (3, 5, 7, 9) values of every series, indexed as
// valori: 0 for the first m / 2 draws, the last m / 2 draws repeating the one before.
[[nodiscard]] std::vector<double> MediaMobile(const Serie &s, int m);

// The export of column c of the selected wheels together: "v, " per analysed draw, on one
// line without a line end, in Windows-1252.
[[nodiscard]] QByteArray Esportazione(const Serie &s, int c);

// "Med" of the statistics table: the mean over the analysed draws with one decimal.
[[nodiscard]] QString Media(const Serie &s, int w, int c);
// "Min" or "Max": the extreme, "-" when none was taken.
[[nodiscard]] QString Estremo(const Serie &s, int w, int c, bool massimo);

// The message of a range without active draws.
[[nodiscard]] QString MessaggioNessunaEstrazione();

} // namespace AnalisiColonne

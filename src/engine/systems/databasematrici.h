// The matrix database: the reduced matrices kept as "kvs" files in the folder "Sistemi",
// listed by their four parameters with the theoretical lower bound on their columns, the
// t-design test, the cost of one play and the parameters of the complementary system.
#pragma once

#include <platform/vbnumerics.h>

#include <QList>
#include <QString>

#include <cstdint>

class Progress;

namespace DatabaseMatrici {

struct VoceMatrice
{
    QString percorso;
    int v = 0;
    int k = 0;
    int g = 0;
    int i = 0;
    std::int32_t n = 0;
    QString autore; // trimmed
};

// Filters on v, k, g, i: 0 for any.
struct Filtri
{
    int v = 0;
    int k = 6;
    int g = 2;
    int i = 2;
};

// "vvkkggii*.kvs" with "??" for any value.
[[nodiscard]] QString modello(const Filtri &f);
// C(v, g) / C(i-1, g-1) / C(k, g) x (v - i + 1) / (v - g + 1); 0 when it cannot be computed.
[[nodiscard]] double LimiteInferiore(int v, int k, int g, int i);
// The bound shown: the bound rounded up.
[[nodiscard]] std::int64_t limiteMostrato(double limite);
[[nodiscard]] bool VerificaTDesign(int v, std::int32_t n, int k, int g);
// "v,v-k,g+v-k-i,v-i", or "-".
[[nodiscard]] QString complementare(int v, int k, int g, int i);
// One play of the matrix: SuperEnalotto N x column price; Lotto the stakes of sorte 1..min(k, 5)
// on k numbers for every column, 0 above 10 numbers.
[[nodiscard]] Vb::Currency costo(std::int32_t n, int k, bool superena, Vb::Currency colonnaSE);
// The matrices of the folder that pass the filters; *interrotto when Esc stopped the listing.
[[nodiscard]] QList<VoceMatrice> elenca(const QString &cartella, const Filtri &f, Progress &p,
                                        bool *interrotto = nullptr);
[[nodiscard]] int ContaFileMatrici(const QString &cartella, const QString &modello = QStringLiteral("*.kvs"));
// Rewrites the author note of a matrix file in place, everything else unchanged.
bool modificaAutore(const QString &percorso, const QString &autore, QString *errore = nullptr);

} // namespace DatabaseMatrici

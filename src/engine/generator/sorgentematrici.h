// The matrix database as a source of the generator's columns: the reduced matrices of the
// "Sistemi" folder that fit v chosen numbers in columns of k, their type and cost, the load of
// one of them as columns of positions, and the best matrix for a reduction's parameters.
#pragma once

#include <systems/databasematrici.h>

#include <platform/vbnumerics.h>

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Progress;

namespace generatore {

struct MatriceElencata
{
    DatabaseMatrici::VoceMatrice voce;
    QString tipo;
    Vb::Currency costo = 0;
};

// "Ortogonale Simmetrico", "Ortogonale", "Ridotto N-" or "Ridotto C+" followed by i - g.
[[nodiscard]] QString TipoMatrice(int v, int k, int g, int i, std::int32_t n);

// The matrices of the folder for v numbers in columns of k, in the folder's name order.
[[nodiscard]] QList<MatriceElencata> ElencaMatrici(const QString &cartellaSistemi, int v, int k, Progress &p);

struct MatriceCaricata
{
    int v = 0, k = 0, g = 0, i = 0;
    std::vector<std::vector<int>> colonne; // positions 1..v
};

// Reads one matrix file whole. Refuses (false, *errore) a file the systems' reader refuses and
// a matrix whose entries leave 1..v.
[[nodiscard]] bool CaricaMatrice(const QString &percorso, MatriceCaricata &m, QString *errore = nullptr);

// The column count of the matrix with exactly these parameters; null when there is none.
[[nodiscard]] std::optional<std::int32_t> MinimoDB(const QString &cartellaSistemi, int v, int k, int g, int i);

} // namespace generatore

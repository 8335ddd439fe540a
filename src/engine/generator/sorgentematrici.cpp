#include "generator/sorgentematrici.h"

#include "generator/rangotarget.h"

#include <systems/filesistema.h>

#include <QDir>

#include <algorithm>

namespace generatore {

QString TipoMatrice(int v, int k, int g, int i, std::int32_t n)
{
    if (g == i) {
        const double ck = double(Binomiale(k, g));
        const bool simmetrico = ck > 0 && double(Binomiale(v, g)) / ck == double(n);
        return simmetrico ? QStringLiteral("Ortogonale Simmetrico") : QStringLiteral("Ortogonale");
    }
    if (i > g)
        return (i == k ? QStringLiteral("Ridotto N-") : QStringLiteral("Ridotto C+")) + QString::number(i - g);
    return {};
}

QList<MatriceElencata> ElencaMatrici(const QString &cartellaSistemi, int v, int k, Progress &p)
{
    DatabaseMatrici::Filtri f;
    f.v = v;
    f.k = k;
    f.g = 0;
    f.i = 0;
    QList<MatriceElencata> out;
    if (v < 1 || k < 1)
        return out;
    for (const DatabaseMatrici::VoceMatrice &m : DatabaseMatrici::elenca(cartellaSistemi, f, p))
        out.append({m, TipoMatrice(m.v, m.k, m.g, m.i, m.n), DatabaseMatrici::costo(m.n, m.k, false, 0)});
    return out;
}

bool CaricaMatrice(const QString &percorso, MatriceCaricata &out, QString *errore)
{
    QByteArray dati;
    if (!FileSistema::caricaKvs(percorso, &dati, errore))
        return false;
    const std::optional<MatriceRidotta> m = FileSistema::leggiKvs(dati, errore);
    if (!m)
        return false;
    MatriceCaricata r;
    r.v = m->numeri;
    r.k = m->lunghezza;
    r.g = m->garanzia;
    r.i = m->indovinati;
    const bool parametri = r.v >= 1 && r.v <= MaxPosizioni && r.k <= r.v && r.g >= 1 && r.g <= r.k
        && r.i >= r.g && r.i <= std::min(r.v, MaxTarget);
    for (int c = 1; parametri && c <= m->numerocolonne; ++c) {
        std::vector<int> colonna(static_cast<std::size_t>(r.k));
        for (int j = 1; j <= r.k; ++j) {
            const int p = m->sviluppo.at(c, j);
            if (p < 1 || p > r.v) {
                if (errore)
                    *errore = QStringLiteral("La matrice contiene indici fuori dall'intervallo 1..%1.").arg(r.v);
                return false;
            }
            colonna[std::size_t(j - 1)] = p;
        }
        r.colonne.push_back(std::move(colonna));
    }
    if (!parametri) {
        if (errore)
            *errore = QStringLiteral("I parametri della matrice non sono validi.");
        return false;
    }
    out = std::move(r);
    return true;
}

std::optional<std::int32_t> MinimoDB(const QString &cartellaSistemi, int v, int k, int g, int i)
{
    QByteArray dati;
    const QString percorso = QDir(cartellaSistemi).filePath(FileSistema::nomeMatrice(v, k, g, i));
    if (!FileSistema::caricaKvs(percorso, &dati))
        return std::nullopt;
    const std::optional<MatriceRidotta> m = FileSistema::leggiKvs(dati);
    if (!m)
        return std::nullopt;
    return m->numerocolonne;
}

} // namespace generatore

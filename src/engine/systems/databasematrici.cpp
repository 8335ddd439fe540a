#include "databasematrici.h"

#include "filesistema.h"

#include <core/combinatoria.h>
#include <core/poste.h>
#include <platform/progress.h>
#include <platform/recordio.h>
#include <platform/safefile.h>

#include <QDir>
#include <QFile>

#include <cmath>

namespace DatabaseMatrici {

namespace {
QString dueCifreMatrice(int x)
{
    return x <= 0 ? QStringLiteral("??") : QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
}
} // namespace

QString modello(const Filtri &f)
{
    return dueCifreMatrice(f.v) + dueCifreMatrice(f.k) + dueCifreMatrice(f.g) + dueCifreMatrice(f.i)
           + QStringLiteral("*.kvs");
}

double LimiteInferiore(int v, int k, int g, int i)
{
    const double a = Principale::Combinazioni(i - 1, g - 1);
    const double b = Principale::Combinazioni(k, g);
    if (g > i || a == 0 || b == 0 || v - g + 1 == 0)
        return 0;
    const double r = Principale::Combinazioni(v, g) / a / b * (v - i + 1) / (v - g + 1);
    return std::isfinite(r) ? r : 0;
}

std::int64_t limiteMostrato(double limite)
{
    return std::int64_t(std::ceil(limite - 1e-9));
}

bool VerificaTDesign(int v, std::int32_t n, int k, int g)
{
    return double(n) * Principale::Combinazioni(k, g) == Principale::Combinazioni(v, g);
}

QString complementare(int v, int k, int g, int i)
{
    if (k < v && g + v - k - i > 0 && i < v)
        return QStringLiteral("%1,%2,%3,%4").arg(v).arg(v - k).arg(g + v - k - i).arg(v - i);
    return QStringLiteral("-");
}

Vb::Currency costo(std::int32_t n, int k, bool superena, Vb::Currency colonnaSE)
{
    if (superena)
        return n * colonnaSE;
    if (k > 10)
        return 0;
    Vb::Currency c = 0;
    for (int s = 1; s <= std::min(k, 5); ++s)
        c += n * Principale::Posta(s, k);
    return c;
}

QList<VoceMatrice> elenca(const QString &cartella, const Filtri &f, Progress &p, bool *interrotto)
{
    if (interrotto)
        *interrotto = false;
    QList<VoceMatrice> voci;
    const QDir dir(cartella);
    const QStringList file = dir.entryList({modello(f)}, QDir::Files, QDir::Name);
    int letti = 0;
    for (const QString &nome : file) {
        if (p.doPercent(0, std::max<qsizetype>(file.size(), 1), letti)) {
            if (interrotto)
                *interrotto = true;
            break;
        }
        if (++letti % 100 == 0)
            p.msgShow(QStringLiteral("Lettura sistemi in corso, attendere il completamento o premere [ESC]... ")
                      + QString::number(letti));
        const QString percorso = dir.filePath(nome);
        QByteArray dati;
        if (!FileSistema::caricaKvs(percorso, &dati))
            continue;
        const auto k = FileSistema::lunghezzaKvs(dati);
        if (!k || (f.k > 0 && *k != f.k))
            continue;
        const auto m = FileSistema::leggiKvs(dati);
        if (!m || (f.v > 0 && m->numeri != f.v) || (f.g > 0 && m->garanzia != f.g)
            || (f.i > 0 && m->indovinati != f.i))
            continue;
        voci.append({percorso, m->numeri, m->lunghezza, m->garanzia, m->indovinati, m->numerocolonne,
                     m->autore.trimmed()});
    }
    return voci;
}

int ContaFileMatrici(const QString &cartella, const QString &modello)
{
    return int(QDir(cartella).entryList({modello}, QDir::Files).size());
}

bool modificaAutore(const QString &percorso, const QString &autore, QString *errore)
{
    QByteArray dati;
    if (!FileSistema::caricaKvs(percorso, &dati, errore))
        return false;
    auto m = FileSistema::leggiKvs(dati, errore);
    if (!m)
        return false;
    // Only the 30 bytes of the note change: the rest of the file stays byte for byte.
    const qsizetype inizio = 33 + (qsizetype(m->numerocolonne) + 1) * (m->lunghezza + 1);
    QByteArray nuovo = dati;
    RecordWriter w;
    w.fixedString(autore, FileSistema::kLunghezzaAutore);
    nuovo.replace(inizio, FileSistema::kLunghezzaAutore, w.data());
    return SafeFile::save(percorso, nuovo, errore);
}

} // namespace DatabaseMatrici

#include "filegeometria.h"

#include <QList>

namespace FileGeometria {

QString lettera(int codice)
{
    switch (codice) {
    case AnalisiGeometrica::Assente: return QStringLiteral("A");
    case AnalisiGeometrica::Presente: return QStringLiteral("P");
    default: return QStringLiteral("Q");
    }
}

int codice(const QString &l)
{
    if (l == QLatin1String("A"))
        return AnalisiGeometrica::Assente;
    if (l == QLatin1String("P"))
        return AnalisiGeometrica::Presente;
    if (l == QLatin1String("Q"))
        return AnalisiGeometrica::Qualsiasi;
    return -1;
}

QByteArray scrivi(const AnalisiGeometrica::Schema &schema)
{
    QByteArray out;
    for (const auto &riga : schema)
        for (int c : riga)
            out += '"' + lettera(c).toLatin1() + "\"\r\n";
    return out;
}

std::optional<AnalisiGeometrica::Schema> leggi(const QByteArray &dati, QString *errore)
{
    QList<QByteArray> voci;
    QByteArray voce;
    bool dentro = false, iniziata = false;
    const auto chiudi = [&] {
        if (iniziata)
            voci << voce.trimmed();
        voce.clear();
        iniziata = false;
    };
    for (char ch : dati) {
        if (ch == '"') {
            dentro = !dentro;
            iniziata = true;
        } else if (!dentro && (ch == ',' || ch == '\r' || ch == '\n')) {
            chiudi();
        } else {
            voce += ch;
            iniziata = iniziata || (ch != ' ' && ch != '\t');
        }
    }
    chiudi();
    if (voci.size() < 30) {
        *errore = QStringLiteral("Il file non contiene uno schema geometrico valido: ha %1 celle invece di 30.")
                      .arg(voci.size());
        return std::nullopt;
    }
    AnalisiGeometrica::Schema s{};
    for (int i = 0; i < 30; ++i) {
        const QString t = QString::fromLatin1(voci[i]);
        const int c = codice(t);
        if (c < 0) {
            *errore = QStringLiteral("Il file non contiene uno schema geometrico valido: la cella %1 contiene "
                                     "\"%2\" invece di A, P o Q.")
                          .arg(i + 1)
                          .arg(t.left(20));
            return std::nullopt;
        }
        s[std::size_t(i / 5)][std::size_t(i % 5)] = c;
    }
    return s;
}

} // namespace FileGeometria

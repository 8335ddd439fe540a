#include "recentiquillex.h"

void RecentiQuillex::carica(const QStringList &valori, const std::function<bool(const QString &)> &esiste)
{
    m_voci.clear();
    for (const QString &v : valori.mid(0, massimo)) {
        if (!v.isEmpty() && esiste(v))
            m_voci.append(v);
    }
}

bool RecentiQuillex::aggiungi(const QString &percorso, bool esiste)
{
    if (!esiste || percorso.isEmpty())
        return false;
    const qsizetype i = m_voci.indexOf(percorso);
    if (i == 0)
        return false;
    if (i > 0) {
        m_voci.move(i, 0);
        return false;
    }
    if (m_voci.size() == massimo)
        m_voci.removeLast();
    m_voci.prepend(percorso);
    return true;
}

QList<QPair<QString, QString>> RecentiQuillex::daSalvare() const
{
    QList<QPair<QString, QString>> l;
    for (int i = 0; i < m_voci.size(); ++i)
        l.append({QStringLiteral("Recente") + QString::number(i + 1), m_voci[i]});
    return l;
}

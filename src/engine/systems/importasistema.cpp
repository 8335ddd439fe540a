#include "importasistema.h"

#include <platform/vbnumerics.h>

#include <QStringList>

std::optional<QString> ImportatoreTesto::formazione(const QString &riga, bool *troppoGrande)
{
    const QString tagliata = riga.size() > m_salto ? riga.mid(m_salto) : QString();
    if (!m_trovato) {
        for (QChar c : tagliata) {
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
                m_separatore = c;
                m_trovato = true;
                break;
            }
        }
    }
    if (tagliata.trimmed().isEmpty())
        return std::nullopt;
    const QStringList parti = m_trovato ? tagliata.split(m_separatore) : QStringList{tagliata};
    QString testo;
    for (const QString &p : parti) {
        const double v = Vb::roundHalfEven(Vb::Val(p));
        if (v > 32767 || v < -32768) {
            if (troppoGrande)
                *troppoGrande = true;
            return QString();
        }
        if (v <= 0)
            continue;
        if (!testo.isEmpty())
            testo += QLatin1Char('.');
        testo += QStringLiteral("%1").arg(int(v), 2, 10, QLatin1Char('0'));
    }
    return testo;
}

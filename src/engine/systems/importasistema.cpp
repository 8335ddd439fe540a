#include "importasistema.h"

#include <QStringList>

#include <algorithm>

namespace {

bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

QString ImportatoreTesto::formazione(const QString &riga, bool *illeggibile)
{
    const QString tagliata = riga.size() > m_salto ? riga.mid(m_salto) : QString();
    const auto primaCifra = std::find_if(tagliata.begin(), tagliata.end(), cifra);
    if (primaCifra == tagliata.end())
        return {};
    if (!m_trovato) {
        const auto dopo = std::find_if_not(primaCifra, tagliata.end(), cifra);
        if (dopo != tagliata.end()) {
            m_separatore = *dopo;
            m_trovato = true;
        }
    }
    const QStringList parti = m_trovato ? tagliata.split(m_separatore) : QStringList{tagliata};
    QStringList numeri;
    for (const QString &p : parti) {
        const QString t = p.trimmed();
        // A piece without digits ("", "-" between blanks) holds no number.
        if (std::none_of(t.begin(), t.end(), cifra))
            continue;
        if (!std::all_of(t.begin(), t.end(), cifra)) {
            if (illeggibile)
                *illeggibile = true;
            return {};
        }
        if (std::any_of(t.begin(), t.end(), [](QChar c) { return c != QLatin1Char('0'); }))
            numeri.append(t);
    }
    return numeri.join(QLatin1Char('.'));
}

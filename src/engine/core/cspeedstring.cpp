#include "cspeedstring.h"

#include <platform/ansicodec.h>

namespace {
constexpr std::int32_t kPasso = 1024;
}

cSpeedString::cSpeedString() { Reset(); }

void cSpeedString::Append(const QString &testo, std::int32_t lunghezza)
{
    const qsizetype n = (lunghezza <= 0 || lunghezza > testo.size()) ? testo.size() : lunghezza;
    while (m_capacita < m_lunghezza + n)
        m_capacita += kPasso;
    if (m_buffer.size() < m_capacita)
        m_buffer.resize(m_capacita);
    const QByteArray bytes = Ansi::encode(QStringView(testo).left(n));
    std::copy(bytes.cbegin(), bytes.cend(), m_buffer.begin() + m_lunghezza);
    m_lunghezza += std::int32_t(n);
}

QString cSpeedString::Data() const { return Ansi::decode(QByteArrayView(m_buffer.constData(), m_lunghezza)); }

void cSpeedString::Reset()
{
    m_lunghezza = 0;
    m_capacita = kPasso;
    m_buffer = QByteArray(kPasso, '\0');
}

namespace Principale {
cSpeedString &BufferTesto()
{
    static cSpeedString b;
    return b;
}
} // namespace Principale

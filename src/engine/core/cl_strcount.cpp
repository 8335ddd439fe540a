#include "cl_strcount.h"

cl_strcount::cl_strcount()
{
    for (int c = 0; c < 65536; ++c)
        m_maiuscole[c] = QChar(char16_t(c)).toUpper().unicode();
    m_maiuscole[0x0161] = 0x0160; // š
    m_maiuscole[0x0153] = 0x0152; // œ
    m_maiuscole[0x017E] = 0x017D; // ž
    m_maiuscole[0x00FF] = 0x0178; // ÿ
}

bool cl_strcount::uguali(const QChar *a, const QChar *b, qsizetype n, bool ignora) const
{
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (!ignora || m_maiuscole[x] != m_maiuscole[y])
            return false;
    }
    return true;
}

std::int32_t cl_strcount::Trova(const QString &testo, const QString &cercato, std::int32_t inizio,
                                bool ignora) const
{
    const qsizetype n = cercato.size();
    if (n == 0)
        return 0;
    for (qsizetype i = std::max<qsizetype>(inizio, 1) - 1; i + n <= testo.size(); ++i) {
        if (uguali(testo.constData() + i, cercato.constData(), n, ignora))
            return std::int32_t(i + 1);
    }
    return 0;
}

std::int32_t cl_strcount::Conta(const QString &testo, const QString &cercato, std::int32_t inizio,
                                bool ignora) const
{
    std::int32_t n = 0;
    std::int32_t da = std::max(inizio, 1);
    while (const std::int32_t p = Trova(testo, cercato, da, ignora)) {
        ++n;
        da = p + std::int32_t(cercato.size());
    }
    return n;
}

std::int32_t cl_strcount::TrovaUltima(const QString &testo, const QString &cercato,
                                      std::int32_t inizio, bool ignora) const
{
    const qsizetype n = cercato.size();
    const qsizetype fine = (inizio <= 0 || inizio > testo.size()) ? testo.size() : inizio;
    if (n == 0)
        return 0;
    for (qsizetype i = fine - n; i >= 0; --i) {
        if (uguali(testo.constData() + i, cercato.constData(), n, ignora))
            return std::int32_t(i + 1);
    }
    return 0;
}

// Fast substring counting and finding, with or without regard to case.
#pragma once

#include <QString>

#include <cstdint>

class cl_strcount
{
public:
    cl_strcount();
    // Non-overlapping occurrences of `cercato` from the 1-based position `inizio` on.
    [[nodiscard]] std::int32_t Conta(const QString &testo, const QString &cercato,
                                     std::int32_t inizio = 1, bool ignoraMaiuscole = false) const;
    // 1-based position of the first occurrence at or after `inizio`; 0 when absent.
    [[nodiscard]] std::int32_t Trova(const QString &testo, const QString &cercato,
                                     std::int32_t inizio = 1, bool ignoraMaiuscole = false) const;
    // 1-based position of the last occurrence ending at or before `inizio` (the end of the
    // text when inizio <= 0), searching backwards; 0 when absent.
    [[nodiscard]] std::int32_t TrovaUltima(const QString &testo, const QString &cercato,
                                           std::int32_t inizio = 0, bool ignoraMaiuscole = false) const;

private:
    [[nodiscard]] bool uguali(const QChar *a, const QChar *b, qsizetype n, bool ignora) const;
    char16_t m_maiuscole[65536];
};

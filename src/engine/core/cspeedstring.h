// The program's string builder: pieces appended to a byte buffer that grows in steps of
// 1024 bytes, turned into text once.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class cSpeedString
{
public:
    cSpeedString();
    // Appends the first `lunghezza` characters (all of them when <= 0 or longer than the text).
    void Append(const QString &testo, std::int32_t lunghezza = 0);
    // The text built so far.
    [[nodiscard]] QString Data() const;
    // Empties the builder (capacity back to 1024).
    void Reset();

    [[nodiscard]] std::int32_t lunghezza() const { return m_lunghezza; }
    [[nodiscard]] std::int32_t capacita() const { return m_capacita; }

private:
    QByteArray m_buffer;
    std::int32_t m_lunghezza = 0;
    std::int32_t m_capacita = 0;
};

namespace Principale {
// The shared builder of the core module.
[[nodiscard]] cSpeedString &BufferTesto();
} // namespace Principale

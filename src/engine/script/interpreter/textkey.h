// Texts as keys of the hash tables of a running script (names, Dictionary keys).
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <cstring>
#include <utility>

namespace Quillex {

// A text as the key of a hash table, hashed by a function of our own. Qt hashes a text with
// AES instructions once its table is seeded, and on some processors (virtual machines among
// them) those take over a hundred nanoseconds for a short key: a Dictionary counting words spent
// half its time there. This hash mixes the text eight bytes at a time with a multiplication and
// a shift, and takes the table's seed as Qt's does, so that collisions differ from run to run.
struct TextKey {
    QString text;

    TextKey() = default;
    TextKey(const QString &t) : text(t) {}
    TextKey(QString &&t) noexcept : text(std::move(t)) {}

    friend bool operator==(const TextKey &a, const TextKey &b) noexcept { return a.text == b.text; }
};

// The key to look a text up by: it reads the text in place, without taking a share of it (an
// atomic count that costs more than hashing a short name). Only for a look-up or a removal,
// while the text lives.
inline TextKey lookupKey(const QString &t)
{
    return TextKey(QString::fromRawData(t.constData(), t.size()));
}

inline std::uint64_t mixWord(std::uint64_t h, std::uint64_t w) noexcept
{
    h = (h ^ w) * 0x9e3779b97f4a7c15ULL;
    return h ^ (h >> 29);
}

inline std::size_t hashText(QStringView s, std::size_t seed) noexcept
{
    const char *p = reinterpret_cast<const char *>(s.utf16());
    std::size_t n = std::size_t(s.size()) * sizeof(char16_t);
    std::uint64_t h = mixWord(seed, n);
    for (; n >= 8; n -= 8, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = mixWord(h, w);
    }
    if (n > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = mixWord(h, w);
    }
    // The last steps spread every bit over the whole word (the finish of MurmurHash3).
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return std::size_t(h ^ (h >> 33));
}

inline std::size_t qHash(const TextKey &k, std::size_t seed) noexcept { return hashText(k.text, seed); }

// Texts to values: the tables that a running script looks names and keys up in.
template <class T>
using TextIndex = QHash<TextKey, T>;

} // namespace Quillex

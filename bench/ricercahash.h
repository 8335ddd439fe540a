// One lookup in a QHash keyed by QString, as the main window's table of menu actions and
// Quillex's expression cache make all the time. With Qt 6.4.2 on a processor with VAES and
// AVX-512 it leaves the upper vector state in use (libm's pow then runs many times slower until
// a vzeroupper): the benchmarks of the computations in doubles run them after one too.
#pragma once

#include <QHash>
#include <QString>

inline int ricercaInHash()
{
    // Keys of sixteen characters, the length that takes Qt's 256-bit hash path.
    static const QHash<QString, int> voci{{QStringLiteral("azioneMenuStampa"), 1},
                                          {QStringLiteral("azioneMenuArchiv"), 2}};
    return voci.value(QStringLiteral("azioneMenuStampa"));
}

// Fuzz target: any bytes as the settings file are read as the program reads it (sections,
// keys, values of every key), then one key is written and read back. Never a crash, a
// read out of bounds, or a leak.
#include "cartellafuzz.h"

#include <platform/inifile.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CartellaFuzz::scrivi(QStringLiteral("cerulvane.ini"),
                         QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    static const QString ini = CartellaFuzz::cartella() + QStringLiteral("cerulvane.ini");
    for (const QString &s : IniFile::sections(ini))
        for (const QString &k : IniFile::keys(ini, s))
            (void)IniFile::read(ini, s, k, 255);
    (void)IniFile::read(ini, u"Archivio", u"InizioLO", 255);
    IniFile::write(ini, u"Default", u"LeggiTabelle", u"1");
    (void)IniFile::read(ini, u"default", u"leggitabelle", 255);
    IniFile::remove(ini, u"Default", u"LeggiTabelle");
    return 0;
}

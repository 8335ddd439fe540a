// Fuzz target: any bytes as a system file (".sis") are opened as "Apri Sistema" opens one,
// and what is accepted is asked for as the system window does (every series, its texts and
// counts) and written again. Never a crash, a read out of bounds, or a leak.
#include "cartellafuzz.h"

#include <systems/cl_sistema.h>
#include <systems/filesistema.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CartellaFuzz::scrivi(QStringLiteral("sistema.sis"),
                         QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    static const QString percorso = CartellaFuzz::cartella() + QStringLiteral("sistema.sis");
    cl_sistema s;
    if (!s.leggiDa(percorso))
        return 0;
    const MatriceSviluppo &m = s.getSvilMatrix();
    for (int r = 1; r <= m.righe; ++r)
        (void)m.lunghezza(r);
    (void)FileSistema::leggiSis(FileSistema::scriviSis(s.testi(), s.proprieta()));
    return 0;
}

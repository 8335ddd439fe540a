// Fuzz target: any bytes as a user-tables file ("tabelle90.kvb") and as an exchange file
// are read, and every table, formation, group and number is then asked for as the windows
// do. Never a crash, a read out of bounds, or a leak.
#include "cartellafuzz.h"

#include <usertables/cl_tabelle.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    CartellaFuzz::scrivi(QStringLiteral("tabelle90.kvb"), bytes);
    static cl_tabelle store;
    store.setTipoTabella(1);
    store.LetturaTabelle();
    CartellaFuzz::togliCopie();
    for (int t = 1; t <= store.numTabelle; ++t) {
        (void)store.getNome(t);
        for (int f = 1; f <= store.getNumForm(t); ++f) {
            (void)store.getFormazione(t, f, 0);
            (void)store.getCommento(t, f);
            for (int g = 1; g <= store.getNumSottoForm(t, f); ++g)
                for (int n = 1; n <= store.getNumNumeri(t, f, g); ++n)
                    (void)store.getNumero(t, f, g, n);
        }
    }
    const FileTabelle::LettoScambio scambio = FileTabelle::decodificaScambio(bytes);
    for (const TabellaUtente &t : scambio.tabelle)
        for (const FormazioneTabella &f : t.formazioni)
            (void)FileTabelle::testoFormazione(f);
    return 0;
}

// Fuzz target: any bytes as a progression file (".pgs"), read by the progressions window's
// reader (parameters and stakes, written back when read) and by the stakes-only reader of the
// agenda's play editor and of ImpostaProgressioneFile. Never a crash, a read out of bounds, a
// number converted to an integer it does not fit, or a leak.
#include <plays/fileprogressione.h>
#include <script/library/progressionefile.h>

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView dati(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<FileProgressione::Contenuto> c = FileProgressione::leggi(dati))
        (void)FileProgressione::leggi(FileProgressione::scrivi(*c));
    (void)ProgressioneFile::leggiPoste(dati, Progressioni::kMassimoEstrazioni);
    return 0;
}

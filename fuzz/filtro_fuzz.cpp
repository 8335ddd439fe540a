// Fuzz target: any bytes as a filter file (".cdz") are read, and what is accepted is shown
// as the filter window shows it (the tree's texts and pictures, the details of every group,
// condition and weights definition), then written and read again. Never a crash, a read
// out of bounds, undefined behaviour, or a leak.
#include <filter/formatofiltro.h>
#include <filter/testifiltro.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    FormatoFiltro::Contenuto c;
    if (!FormatoFiltro::decodifica(bytes, c))
        return 0;
    for (std::size_t g = 1; g < c.gruppi.size(); ++g) {
        const GruppoFiltro &gruppo = c.gruppi[g];
        (void)TestiFiltro::testoGruppo(gruppo, gruppo.NumSottogruppi);
        (void)TestiFiltro::immagineGruppo(gruppo, g == 1);
        (void)TestiFiltro::dettagliGruppo(gruppo, gruppo.NumSottogruppi);
        int n = 0;
        for (const CondizioneFiltro &cond : gruppo.Condizioni) {
            const QString peso = cond.IndicePeso > 0 && std::size_t(cond.IndicePeso) < c.pesi.size()
                                     ? c.pesi[std::size_t(cond.IndicePeso)].NomePeso
                                     : QString();
            (void)TestiFiltro::etichetta(++n, cond, peso);
            (void)TestiFiltro::immagineCondizione(cond);
            (void)TestiFiltro::dettagliCondizione(gruppo, cond, peso);
        }
    }
    QByteArray scritto;
    FormatoFiltro::Contenuto riletto;
    if (FormatoFiltro::codifica(c, scritto))
        (void)FormatoFiltro::decodifica(scritto, riletto);
    return 0;
}

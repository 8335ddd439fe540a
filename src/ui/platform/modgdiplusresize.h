// Resizing a picture onto a background of exactly the size asked (modGDIPlusResize).
#pragma once

#include <QImage>

#include <cstdint>

namespace modGDIPlusResize {

// Start and stop of the imaging library: nothing to do here, kept for the callers.
[[nodiscard]] long avviaGDIPlus();
void chiudiGDIPlus(long token);

// A new picture of larghezza x altezza pixels filled with sfondo (0x00BBGGRR) and the source
// drawn smoothly: scaled to fit and centred with mantieniProporzioni, stretched otherwise.
// tipo: 1 bitmap (the only kind here). A null picture when the source is null.
[[nodiscard]] QImage ridimensionaImmagine(const QImage &sorgente, int tipo, long larghezza,
                                          long altezza, std::uint32_t sfondo,
                                          bool mantieniProporzioni);

} // namespace modGDIPlusResize

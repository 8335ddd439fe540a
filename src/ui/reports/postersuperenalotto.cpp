#include "postersuperenalotto.h"

#include "disegnomodulo.h"

#include <archives/cl_archivio.h>
#include <common/risorse.h>
#include <core/principale.h>
#include <platform/picturebox.h>
#include <reports/impaginazionemoduli.h>
#include <reports/modulosuperenalotto.h>

namespace PosterSuperEnalotto {

namespace {

using namespace DisegnoModulo;

constexpr Colore kVerdeNumeri{0, 150, 49};
constexpr Colore kRossoJolly{220, 0, 0};
constexpr Colore kVerdeStella{49, 150, 0};
constexpr Colore kOrchidea{153, 50, 204};
constexpr Colore kBluScuro{0, 0, 139};
constexpr Colore kRossoScuro{139, 0, 0};

// One row of quotes at y: the winners right-aligned up to 20 mm left of the middle, the
// category centred on the middle, the prize from 20 mm right of it.
void riga(PictureBox &c, const ModuloSuperEnalotto::Riga &r, double y, double W)
{
    testoContornato(c, r.vincitori, 0, y, W / 2 - 20, 10, 2, 1, kBluScuro);
    if (!r.premio.isEmpty())
        testoContornato(c, r.premio, W / 2 + 20, y, W / 2 - 20, 10, 0, 1, kBluScuro);
    testoContornato(c, r.categoria, W / 2 - 20, y, 40, 10, 1, 1, kRossoScuro);
}

} // namespace

void disegna(PictureBox &c, int e)
{
    const double W = c.ScaleWidth();
    cl_archivio *se = Principale::ArchivioGioco(1);
    if (se == nullptr)
        return;
    const auto t = ModuloSuperEnalotto::contenuto(*se, e);
    const auto l = ImpaginazioneModuli::superEnalotto();

    const QImage logo = Risorse::immagineGif(101);
    immagine(c, logo, (W - mm(logo.width())) / 2, 0);
    c.Font().setFamily(QStringLiteral("Tahoma"));
    carattere(c, 32, true);
    linea(c, t.intestazione, 28, W, kCorallo);
    carattere(c, 50, true);
    riquadro(c, 2, 47, W - 4, 24, kBlu);
    linea(c, t.numeri, 55, W, kVerdeNumeri);
    immagine(c, Risorse::immagineGif(110), 30, 78, 1 / 1.7);
    testoContornato(c, t.jolly, 35, 82, W, 10, 4, 2, kRossoJolly);
    immagine(c, Risorse::immagineGif(111), 30, 105, 1 / 1.7);
    testoContornato(c, t.superstar, 35, 107, W, 10, 4, 2, kVerdeStella);

    carattere(c, 24, true);
    linea(c, QStringLiteral("QUOTE SUPERENALOTTO"), 132, W, kOrchidea, 1);
    carattere(c, 18, true);
    for (std::size_t i = 0; i < 6; ++i)
        riga(c, t.quote[i], l.quote[i], W);
    carattere(c, 24, true);
    linea(c, QStringLiteral("QUOTE SUPERSTAR"), l.titoloSuperstar, W, kOrchidea, 1);
    carattere(c, 18, true);
    for (std::size_t i = 0; i < 6; ++i)
        riga(c, t.quoteSuperstar[i], l.superstar[i], W);
    riquadro(c, 2, l.boxMontepremi, W - 4, 15, kBlu);
    carattere(c, 26, true);
    testoContornato(c, t.montepremi, 0, l.boxMontepremi + 1, W, 10, 1, 1, kRossoScuro);
    carattere(c, 10, false);
}

} // namespace PosterSuperEnalotto

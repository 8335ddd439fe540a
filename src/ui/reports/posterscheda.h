// The number and pair sheet poster: the number or pair in very large outlined lettering, its
// wheel, its current and record delays and the date it last came out.
#pragma once

#include <reports/schedanumero.h>

class PictureBox;

namespace PosterScheda {

void disegna(PictureBox &canvas, int estrazione, const SchedaNumero::Richiesta &r);

} // namespace PosterScheda

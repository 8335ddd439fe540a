// The delay list poster: one column per Lotto wheel and one for all wheels, the numbers ordered
// by their current delay at the reference draw; ranks 1..45 on the first page, 46..90 on the
// second.
#pragma once

class PictureBox;

namespace PosterRitardi {

void disegna(PictureBox &canvas, int estrazione, bool secondaPagina, bool escludiNazionale);

} // namespace PosterRitardi

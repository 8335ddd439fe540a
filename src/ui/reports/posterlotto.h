// The poster of one Lotto draw: the logo, the draw's ordinal and date, the table of the wheels
// (optionally with the delay of each number), the 10eLotto numbers and the SuperEnalotto column
// of the same day. Drawn on a millimetre canvas of the usable page size.
#pragma once

#include <QString>

class PictureBox;

namespace PosterLotto {

struct Opzioni
{
    bool ritardi = false;      // "Indica ritardi all'estrazione"
    bool dieciLotto = false;   // "Numeri colonna 10eLotto"
    bool superEnalotto = false; // "Colonna vincente SuperEnalotto"
    bool escludiNazionale = false;
    QString piede;             // the footer text (only whether it is blank counts)
};

// Draws the poster of draw `estrazione` of the Lotto archive on the canvas (W x H mm).
void disegna(PictureBox &canvas, int estrazione, const Opzioni &o);

} // namespace PosterLotto

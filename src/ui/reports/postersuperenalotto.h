// The poster of one SuperEnalotto draw: the logo, the draw's ordinal and date, the six numbers,
// the Jolly and the SuperStar beside their artwork, the prize quotes of the six categories and
// of the six SuperStar categories, and the total prize pool. Drawn from the top of a millimetre
// canvas of the usable page width; the height is not used.
#pragma once

class PictureBox;

namespace PosterSuperEnalotto {

// Draws the poster of draw `estrazione` of the SuperEnalotto archive; leaves the face "Tahoma".
void disegna(PictureBox &canvas, int estrazione);

} // namespace PosterSuperEnalotto

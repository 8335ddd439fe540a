// The poster of one draw of 10eLotto, SiVinceTutto, VinciCasa, EuroJackpot, WinForLife or
// MillionDay: the game's logo, the draw's ordinal and date (WinForLife also the hour), and the
// numbers laid out by game with the gold numbers, the Numerone or the Euro numbers. Drawn from
// the top of a millimetre canvas of the usable page width; the height is not used.
#pragma once

class PictureBox;

namespace PosterAltriGiochi {

// The logo resource of a game (2..7); 0 for the others.
[[nodiscard]] int logo(int gioco);

// Draws the poster of draw `estrazione` of game `gioco`'s archive; leaves the face "Tahoma".
void disegna(PictureBox &canvas, int gioco, int estrazione);

} // namespace PosterAltriGiochi

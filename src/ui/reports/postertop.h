// The TOP lists poster: one row per Lotto wheel with its leading numbers by one measure (current
// delay, or frequency in the year, since 1945 or in one month since 1945): the top 5, the top 10,
// or the first number alone with a bar scaled to the largest first value.
#pragma once

#include <reports/impaginazionemoduli.h>
#include <reports/listetop.h>

class PictureBox;

namespace PosterTop {

struct Opzioni
{
    ListeTop::Misura misura = ListeTop::Misura::Ritardo;
    int mese = 1;
    ImpaginazioneModuli::ElencoTop elenco = ImpaginazioneModuli::ElencoTop::Top5;
    bool ordina = false;
    bool escludiNazionale = false;
};

// The poster's title ("TOP 5 Ritardatari", "Numeri Frequenti 2026", ...); year of the draw.
[[nodiscard]] QString titolo(const Opzioni &o, int anno);

void disegna(PictureBox &canvas, int estrazione, const Opzioni &o);

} // namespace PosterTop

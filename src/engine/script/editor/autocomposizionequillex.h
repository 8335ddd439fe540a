// The script wizard's skeleton: a main procedure looping over the chosen Lotto draws, with
// the two bounds as numbers or as the names of the active range's and the archive's ends.
#pragma once

#include <QString>

namespace AutocomposizioneQuillex {

enum class Fine { Specifica, FineIntervallo, FineArchivio };
enum class Pronostico { Tutte, PrimaDelMese, UltimaDelMese };

struct Scelte
{
    bool inizioIntervallo = false; // the loop starts at EstrazioneIni
    int inizio = 1;
    Fine fine = Fine::Specifica;
    int estrazioneFine = 1;
    bool avanzamento = false;      // a progress line in the loop
    Pronostico pronostico = Pronostico::Tutte;
};

// The skeleton, lines joined by CR LF, no line break after the final "End Sub".
[[nodiscard]] QString scheletro(const Scelte &s);

// The two sliders never cross: the one that did not move takes the moved one's value.
void allinea(int &primo, int &secondo, bool mossoPrimo);

} // namespace AutocomposizioneQuillex

// The program's Qt set-up before its first window.
#include "ambienteqt.h"

#include "sostituticaratteri.h"
#include "traduzioniqt.h"

namespace AmbienteQt {

void prepara()
{
    SostitutiCaratteri::installa();
    TraduzioniQt::installa();
}

} // namespace AmbienteQt

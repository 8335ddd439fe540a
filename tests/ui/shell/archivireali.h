// A data folder holding archives made from the real draw texts (data/estrazioni): the Lotto
// through its update text, SiVinceTutto, VinciCasa and EuroJackpot through the silent
// insertion, the other games as valid empty archives. The archives stay registered.
#pragma once

#include <QString>

namespace ArchiviReali {

// Writes the archive files into the current data folder and creates the eight archive
// objects on them. False when the real data are missing.
bool prepara();
// Releases the archive objects.
void rilascia();

} // namespace ArchiviReali

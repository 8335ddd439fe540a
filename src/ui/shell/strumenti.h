// The desktop tools reached from the main window: the magnifier (Utility menu "&Lente" and the
// toolbar's "lente" button) and the speech settings (Options menu "Configurazione Sintesi
// &Vocale...") and the system monitor (Utility > "Utilità di sistema").
#pragma once

class kvmain;

// Enables and connects mnuutility(8), the toolbar button "lente", mnuopzioni(14) and the
// system monitor's item.
void InstallaStrumenti(kvmain &finestra);

// Reopens the magnifier when it was open at the last exit ([Generale] "Lente" > 0).
void RipristinaLente(kvmain &finestra);

// The desktop tools reached from the main window: the magnifier (Utility menu "&Lente" and the
// toolbar's "lente" button) and the speech settings (Options menu "Configurazione Sintesi
// &Vocale..."). The system monitor has no menu item: ApriMonitorSistema opens it.
#pragma once

class kvmain;

// Enables and connects mnuutility(8), the toolbar button "lente" and mnuopzioni(14).
void InstallaStrumenti(kvmain &finestra);

// The desktop tools of the main window: notes with alarms, the Moon on the wheel toolbar and
// the desktop clock, with their menu items and toolbar button.
#pragma once

class frmclock;
class kvmain;

// Connects "Crea &Nota sul desktop" (mnuutility(7)), the toolbar button "postit" and the
// clock item "&Orologio" (mnuutility(15), F9, ticked while the clock is open); starts the
// notes' alarm timer (with the online indicator of the draws bar) and the Moon picture.
// Call once, after the interface settings are applied.
void InstallaStrumentiDesktop(kvmain &finestra);

// The last steps of the start-up: reopens the clock when it was open at the last exit
// ([Generale] "Orologio" > 0) and opens the saved notes. Call after the window is shown.
void AvviaStrumentiDesktop(kvmain &finestra);

// The open clock, nullptr when none.
[[nodiscard]] frmclock *OrologioAperto();

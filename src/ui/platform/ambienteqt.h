// What the program sets up in Qt before its first window, shared by the program and the
// window tests: the stand-ins of its font families and Qt's own texts in its language.
#pragma once

namespace AmbienteQt {

// Call once, after the QApplication is made.
void prepara();

} // namespace AmbienteQt

// Reading a Lotto draw aloud: the utterances the program's reader speaks one after the other
// (title, then every wheel's name and its five numbers).
#pragma once

#include <QStringList>

class cl_archivio;

namespace LettoreEstrazione {

// The utterances of draw d: the text of "estrazionedi", "... " and the draw's title; then for
// every wheel 1..11 its name (the Nazionale preceded by the word "ruota") and each of its five
// numbers in decimal digits (0 for a wheel not drawn).
[[nodiscard]] QStringList testi(const cl_archivio &lotto, int d, const QString &titolo);

} // namespace LettoreEstrazione

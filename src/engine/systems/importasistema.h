// The reading of formations written one per line (a text file or the clipboard): the
// separator is found in the data, on the first line holding a digit, as the first character
// after that digit that is not a digit (a title line decides nothing).
#pragma once

#include <QString>

class ImportatoreTesto
{
public:
    explicit ImportatoreTesto(int salto) : m_salto(salto) {}
    // The numbers of one line joined by "." ("1.02.3"); empty for a line without numbers (a
    // blank line or a title: skipped). *illeggibile is set, and the import then fails, when a
    // piece between two separators holds digits and anything but the blanks around them
    // ("1,2 3" is not read as 1 and 23, nor "1,2;4" as 1 and 2); pieces without digits ("5 - 6")
    // are passed over.
    QString formazione(const QString &riga, bool *illeggibile);
    [[nodiscard]] QChar separatore() const { return m_separatore; }

private:
    int m_salto = 0;
    QChar m_separatore;
    bool m_trovato = false;
};

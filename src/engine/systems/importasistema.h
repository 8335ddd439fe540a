// The reading of formations written one per line (a text file or the clipboard): the
// separator is found in the data, on the first line holding a character other than a digit.
#pragma once

#include <QString>

#include <optional>

class ImportatoreTesto
{
public:
    explicit ImportatoreTesto(int salto) : m_salto(salto) {}
    // The formation of one line ("01.02.03"), empty text for a line without numbers; null for
    // a blank line (skipped, not counted). *troppoGrande is set when a value does not fit an
    // Integer (the import then fails).
    std::optional<QString> formazione(const QString &riga, bool *troppoGrande);
    [[nodiscard]] QChar separatore() const { return m_separatore; }

private:
    int m_salto = 0;
    QChar m_separatore;
    bool m_trovato = false;
};

// Settings access: the file "cerulvane.ini" in the data folder, one value at a time by
// section, key and default, and the documents folder kept in it.
#pragma once

#include <QString>

#include <cstdint>

// One access to an INI file by name and section.
class IniManag
{
public:
    // The file: a name without "." gets ".ini"; a name without a folder is put in the
    // data folder.
    void setNome(const QString &nome);
    [[nodiscard]] QString nome() const { return m_nome; }
    void setSezione(const QString &sezione) { m_sezione = sezione; }
    [[nodiscard]] QString sezione() const { return m_sezione; }

    // The value of the key, at most 254 characters; the default when key or section is missing.
    [[nodiscard]] QString leggi(const QString &chiave, const QString &predefinito) const;
    // Writes key = value; non-zero on success, otherwise *errore says why.
    std::int32_t scrivi(const QString &chiave, const QString &valore, QString *errore = nullptr) const;

private:
    QString m_nome;
    QString m_sezione;
};

namespace Principale {

// Longest value a settings read returns.
constexpr int kLunghezzaValoreIni = 254;

// The settings file's full path.
[[nodiscard]] QString FileIni();

// The value of a key; the default when the key or section is missing or the value empty.
[[nodiscard]] QString LeggiIni(const QString &sezione, const QString &chiave,
                               const QString &predefinito);
// Writes a value; non-zero when the write succeeded, otherwise *errore says why (the file
// is then left as it was).
std::int32_t ScriviIni(const QString &sezione, const QString &chiave, const QString &valore,
                       QString *errore = nullptr);

// The documents folder ("Generale"/"CartellaDocumenti"), ending with "/", created when missing.
[[nodiscard]] QString CartellaDocumenti();

} // namespace Principale

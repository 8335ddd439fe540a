// A draw inserted into an archive as the archive window inserts it, and deleted again when
// the object goes, whatever the test did in between: the tests that follow find the archive
// as it was.
#pragma once

#include <archives/modificheestrazioni.h>

#include <QString>

#include <cstdint>

namespace TestArchivi {

// Draw `modello` of an archive of any game again, dated `data`: its row of the game's draw
// matrix, laid out as a new draw is given (the Lotto's wheels not drawn stay zeros).
inline Archivi::EstrazioneNuova copiaEstrazione(const cl_archivio &a, int modello, double data)
{
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    Archivi::EstrazioneNuova copia;
    if (const std::uint8_t *riga = m.riga(modello))
        copia.numeri.assign(riga, riga + m.larghezza());
    copia.data = data;
    return copia;
}

class EstrazioneInserita
{
public:
    // The draw goes to place dopo + 1; ok() is false, with the reason in errore(), when the
    // archive refused it.
    EstrazioneInserita(cl_archivio &a, int dopo, const Archivi::EstrazioneNuova &nuova)
        : m_base(dynamic_cast<Archivi::ArchivioBase *>(&a))
    {
        if (m_base && Archivi::ModificheEstrazioni::inserisci(*m_base, dopo, nuova, &m_errore))
            m_posto = dopo + 1;
    }
    ~EstrazioneInserita() { togli(); }
    EstrazioneInserita(const EstrazioneInserita &) = delete;
    EstrazioneInserita &operator=(const EstrazioneInserita &) = delete;

    [[nodiscard]] bool ok() const { return m_posto > 0; }
    [[nodiscard]] std::string errore() const { return m_errore.toStdString(); }
    // Deletes the draw now; true when it was there and went.
    bool togli()
    {
        const int posto = m_posto;
        m_posto = 0;
        return posto > 0 && Archivi::ModificheEstrazioni::elimina(*m_base, posto);
    }

private:
    Archivi::ArchivioBase *m_base = nullptr;
    int m_posto = 0;
    QString m_errore;
};

} // namespace TestArchivi

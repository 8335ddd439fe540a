// A draw inserted into an archive as the archive window inserts it, and deleted again when
// the object goes, whatever the test did in between: the tests that follow find the archive
// as it was.
#pragma once

#include <archives/modificheestrazioni.h>

#include <QString>

#include <cstdint>

namespace TestArchivi {

// Draw `modello` of a Lotto archive again, dated `data` (wheels not drawn stay zeros).
inline Archivi::EstrazioneNuova copiaLotto(const cl_archivio &a, int modello, double data)
{
    Archivi::EstrazioneNuova copia;
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            copia.numeri.push_back(std::uint8_t(a.getEstratto(modello, w, p)));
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

// The 10eLotto archive: no file of its own; every draw is derived from the Lotto draw of
// the same date (twenty numbers of the wheels Bari .. Venezia, Oro and Doppio Oro).
#pragma once

#include "archiviobase.h"

class cl_02_10elotto final : public Archivi::ArchivioBase
{
public:
    // Derives its draws from the Lotto archive (by default the program's one), which must
    // have been read already.
    explicit cl_02_10elotto(const cl_archivio *lotto = nullptr);

    // No file: nothing to read or write.
    bool LeggiArchivio() override { return false; }
    bool ScriviArchivio() override { return false; }

    void calcola(Progress &progresso = Notifiche::progresso()) override;
    // Entries 1..22 of one derived draw; all 0 when it cannot be derived.
    [[nodiscard]] std::array<int, 23> getNumbers(int estrazione) const override;

private:
    [[nodiscard]] const cl_archivio *lotto() const;

    const cl_archivio *m_lotto = nullptr;
};

// The SuperEnalotto archive: six numbers of 1..90, the Jolly and the SuperStar per draw,
// with the prize record of each draw. Counters have two rows: row 0 the six numbers, row 1
// the six and the Jolly.
#pragma once

#include "archiviobase.h"

class cl_01SuperEnalotto final : public Archivi::ArchivioBase
{
public:
    // Reads its archive file; the range runs from the stored start to the last draw.
    cl_01SuperEnalotto();

    using ArchivioBase::addEstrazioniSil;

    [[nodiscard]] int getNestrDaData(double datain) const override;

    // Appends the draws after the last one with their prize data; refused (with a message,
    // nothing changed) when a number, a date or an array is not valid.
    bool addEstrazioniSil(int NumEstrIns, const Archivi::Matrice2<std::uint8_t> &estrattiins,
                          const std::vector<double> &dateins, const Archivi::Matrice2<std::int32_t> &nv,
                          const Archivi::Matrice2<Vb::Currency> &vi, const Archivi::Matrice2<std::int32_t> &nvss,
                          const Archivi::Matrice2<Vb::Currency> &viss, const std::vector<Vb::Currency> &ripj,
                          const std::vector<Vb::Currency> &montepc,
                          const std::vector<Vb::Currency> &monteulter) override;
    bool getQuote(int nestr, std::array<std::int32_t, 6> &nvincite, std::array<Vb::Currency, 6> &vincite,
                  std::array<std::int32_t, 6> &nvincitess, std::array<Vb::Currency, 6> &vincitess,
                  Vb::Currency &montepconc, Vb::Currency &ripjackpot, Vb::Currency &montepulter) const override;
    bool setQuote(int nestr, const std::array<std::int32_t, 6> &nvincite, const std::array<Vb::Currency, 6> &vincite,
                  const std::array<std::int32_t, 6> &nvincitess, const std::array<Vb::Currency, 6> &vincitess,
                  Vb::Currency montepconc, Vb::Currency ripjackpot, Vb::Currency montepulter) override;
};

#include "avvioarchivi.h"

#include "cl_00_archivioita.h"
#include "cl_01superenalotto.h"
#include "cl_02_10elotto.h"
#include "cl_03svt.h"
#include "cl_04_vca.h"
#include "cl_05_eurojackpot.h"
#include "cl_06_winforlife.h"
#include "cl_07_mid.h"

#include <core/principale.h>

#include <memory>

namespace AvvioArchivi {
namespace {

std::array<std::unique_ptr<cl_archivio>, Principale::kGiochi> &archivi()
{
    static std::array<std::unique_ptr<cl_archivio>, Principale::kGiochi> a;
    return a;
}

void registra(int gioco, std::unique_ptr<cl_archivio> a)
{
    archivi()[std::size_t(gioco)] = std::move(a);
    Principale::ImpostaArchivio(gioco, archivi()[std::size_t(gioco)].get());
}

} // namespace

std::unique_ptr<Archivi::ArchivioBase> NuovoArchivio(int gioco)
{
    switch (gioco) {
    case 0: {
        // The Lotto reads its file on request, the other games in their constructors.
        auto lotto = std::make_unique<cl_00_archivioita>();
        lotto->LeggiArchivio();
        return lotto;
    }
    case 1: return std::make_unique<cl_01SuperEnalotto>();
    case 3: return std::make_unique<cl_03svt>();
    case 4: return std::make_unique<cl_04_vca>();
    case 5: return std::make_unique<cl_05_eurojackpot>();
    case 6: return std::make_unique<cl_06_winforlife>();
    case 7: return std::make_unique<cl_07_mid>();
    default: return nullptr;
    }
}

void CreaArchivi()
{
    RilasciaArchivi();
    for (int g = 0; g < Principale::kGiochi; ++g) {
        if (g == 2)
            registra(g, std::make_unique<cl_02_10elotto>(archivi()[0].get()));
        else
            registra(g, NuovoArchivio(g));
    }
}

void RilasciaArchivi()
{
    for (int g = Principale::kGiochi - 1; g >= 0; --g) {
        Principale::ImpostaArchivio(g, nullptr);
        archivi()[std::size_t(g)].reset();
    }
}

} // namespace AvvioArchivi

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

template <typename T, typename... Args>
void crea(int gioco, Args &&...args)
{
    archivi()[std::size_t(gioco)] = std::make_unique<T>(std::forward<Args>(args)...);
    Principale::ImpostaArchivio(gioco, archivi()[std::size_t(gioco)].get());
}

} // namespace

void CreaArchivi()
{
    RilasciaArchivi();
    crea<cl_00_archivioita>(0);
    archivi()[0]->LeggiArchivio();
    crea<cl_01SuperEnalotto>(1);
    crea<cl_02_10elotto>(2, archivi()[0].get());
    crea<cl_03svt>(3);
    crea<cl_04_vca>(4);
    crea<cl_05_eurojackpot>(5);
    crea<cl_06_winforlife>(6);
    crea<cl_07_mid>(7);
}

void RilasciaArchivi()
{
    for (int g = Principale::kGiochi - 1; g >= 0; --g) {
        Principale::ImpostaArchivio(g, nullptr);
        archivi()[std::size_t(g)].reset();
    }
}

} // namespace AvvioArchivi

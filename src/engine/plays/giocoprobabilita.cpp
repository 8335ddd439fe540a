#include "giocoprobabilita.h"

#include <archives/cl_archivio.h>

namespace Giocate {

Gioco GiocoDa(const cl_archivio &a)
{
    return {a.gioco(), a.getNN(), a.getNE(), a.getNB(), a.getSORTEVINCMAX()};
}

} // namespace Giocate

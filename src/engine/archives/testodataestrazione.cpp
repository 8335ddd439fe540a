#include "testodataestrazione.h"

#include "cl_archivio.h"

#include <platform/vbnumerics.h>

#include <QDateTime>

namespace Archivi {

QString testoDataEstrazione(const cl_archivio &a, double data)
{
    return Vb::toDateTime(data).toString(a.dateConOra() ? QStringLiteral("dd.MM.yyyy HH:mm")
                                                        : QStringLiteral("dd.MM.yyyy"));
}

} // namespace Archivi

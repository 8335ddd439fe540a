#include "oserror.h"

#include <cerrno>
#include <cstring>

namespace OsError {
namespace {

struct Cause
{
    int err;
    const char *text;
};

constexpr Cause kCauses[] = {
    {ENOSPC, "spazio esaurito sul disco"},
    {EDQUOT, "quota del disco esaurita"},
    {EFBIG, "file troppo grande per il disco o per i limiti del sistema"},
    {EACCES, "permesso negato"},
    {EPERM, "operazione non permessa"},
    {EROFS, "il disco è di sola lettura"},
    {EIO, "errore di lettura o scrittura del dispositivo"},
    {ENOENT, "il file o la cartella non esiste"},
    {ENOTDIR, "un elemento del percorso non è una cartella"},
    {EISDIR, "il percorso è una cartella"},
    {ENAMETOOLONG, "nome di file troppo lungo"},
    {EMFILE, "troppi file aperti"},
    {ENFILE, "troppi file aperti nel sistema"},
    {EBUSY, "il file è in uso"},
    {ETXTBSY, "il file è in uso"},
    {EXDEV, "il file si trova su un altro disco"},
};

} // namespace

QString describe(int err)
{
    for (const Cause &c : kCauses) {
        if (c.err == err)
            return QString::fromUtf8(c.text);
    }
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace OsError

// Zip files written with libzip in the tests themselves: entries by name and bytes,
// optionally encrypted with a password.
#pragma once

#include <QByteArray>

#include <zip.h>

#include <utility>
#include <vector>

namespace ZipProva {

struct Voce
{
    QByteArray nome;
    QByteArray dati;
};

inline QByteArray crea(const std::vector<Voce> &voci, const char *password = nullptr)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t *mem = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_source_keep(mem);
    zip_t *z = zip_open_from_source(mem, ZIP_TRUNCATE, &err);
    std::vector<QByteArray> tenuti;
    tenuti.reserve(voci.size());
    for (const Voce &v : voci) {
        tenuti.push_back(v.dati);
        zip_source_t *s = zip_source_buffer(z, tenuti.back().constData(), zip_uint64_t(v.dati.size()), 0);
        const zip_int64_t i = zip_file_add(z, v.nome.constData(), s, ZIP_FL_ENC_RAW);
        if (password && i >= 0)
            zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, password);
    }
    zip_close(z);
    zip_source_open(mem);
    zip_source_seek(mem, 0, SEEK_END);
    const zip_int64_t n = zip_source_tell(mem);
    zip_source_seek(mem, 0, SEEK_SET);
    QByteArray out(qsizetype(n), '\0');
    zip_source_read(mem, out.data(), zip_uint64_t(n));
    zip_source_close(mem);
    zip_source_free(mem);
    return out;
}

} // namespace ZipProva

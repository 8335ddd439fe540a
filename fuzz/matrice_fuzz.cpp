// Fuzz target: any bytes as a matrix file (".kvs") of the folder "Sistemi" are read by each
// of its readers: "Apri Sistema", the matrix database's listing and the generator's matrix
// source. Never a crash, a read out of bounds, a huge allocation, or a leak.
#include "cartellafuzz.h"

#include <generator/sorgentematrici.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/databasematrici.h>
#include <systems/filesistema.h>

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString cartella = [] {
        QDir(CartellaFuzz::cartella()).mkpath(QStringLiteral("Sistemi"));
        return CartellaFuzz::cartella() + QStringLiteral("Sistemi");
    }();
    static const QString percorso = cartella + QStringLiteral("/07030202.kvs");
    CartellaFuzz::scrivi(QStringLiteral("Sistemi/07030202.kvs"),
                         QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    cl_sistema s;
    if (s.leggiDa(percorso)) {
        const MatriceSviluppo &m = s.getSvilMatrix();
        for (int r = 1; r <= m.righe; ++r)
            (void)m.lunghezza(r);
        (void)s.getDescrizione();
    }
    for (const DatabaseMatrici::VoceMatrice &v :
         DatabaseMatrici::elenca(cartella, {0, 0, 0, 0}, NullProgress::instance()))
        (void)DatabaseMatrici::LimiteInferiore(v.v, v.k, v.g, v.i);
    generatore::MatriceCaricata caricata;
    (void)generatore::CaricaMatrice(percorso, caricata);
    (void)generatore::MinimoDB(cartella, 7, 3, 2, 2);
    return 0;
}

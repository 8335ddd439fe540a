// The function library for qxrun: the archives of a data folder, the library object added
// to the engine under "Quillex", and its output on the standard streams.
#pragma once

#include <script/interpreter/scriptapi.h>

#include <QString>

#include <memory>

namespace QxRun {

struct Libreria;

// Releases the library and the archives.
void rilascia(Libreria *l);

struct Cancella
{
    void operator()(Libreria *l) const { rilascia(l); }
};
using PuntatoreLibreria = std::unique_ptr<Libreria, Cancella>;

// Reads the archives of the data folder and adds the library to the engine; the returned
// object keeps both alive for the run.
[[nodiscard]] PuntatoreLibreria aggiungiLibreria(Quillex::Engine &engine, const QString &cartellaDati,
                                                 const QString &script);

} // namespace QxRun

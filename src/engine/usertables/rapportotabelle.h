// The formation report over the user tables: every group of every formation of every table
// of a set that holds all the searched numbers (in any order), one row per such group in
// store order, with the group's statistics over the game's active range (clFormazione). For
// the Lotto the group takes the wheels selected in the Lotto archive; for the other games the
// bonus number counts when asked and the extra numbers never do.
#pragma once

#include <platform/progress.h>

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

struct TabellaUtente;

namespace RapportoTabelle {

struct Opzioni
{
    int gioco = 0;
    int sorte = 1;
    bool jolly = false;
};

struct Riga
{
    std::int32_t tabella = 0, formazione = 0, gruppo = 0; // 1-based
    QString testo;                                         // the group's numbers "01.02"
    std::int32_t ritardo = 0;
    std::int32_t storico = 0;
    std::int64_t frequenza = 0;
    double ics = 0.0;
};

// True when the group holds every searched number (an empty search holds nothing).
[[nodiscard]] bool contieneTutti(const QList<std::uint8_t> &gruppo, const QList<int> &cercati);

// Appends the rows of the matching groups; false when stopped with Esc (read once per
// table), the rows found so far kept.
bool Cerca(const QList<TabellaUtente> &tabelle, const QList<int> &cercati, const Opzioni &o, std::vector<Riga> &righe,
           Progress &progresso = NullProgress::instance());

} // namespace RapportoTabelle

// The texts a filter shows: node keys, tree texts and image keys, the tree label of a
// condition, the texts of the tri-state tables, and the rows of the details of a group and
// of a condition. Pure functions of the records.
#pragma once

#include "finestrefiltro.h"
#include "recordfiltro.h"

#include <QString>

#include <span>

namespace TestiFiltro {

// "g12", "p2", "c003012" (condition 12 of group 3).
[[nodiscard]] QString chiaveGruppo(int g);
[[nodiscard]] QString chiavePeso(int p);
[[nodiscard]] QString chiaveCondizione(int g, int c);

// "Nome [3 condizioni] <AND>", "Nome [vuoto] <min:1 - max:2>".
[[nodiscard]] QString testoGruppo(const GruppoFiltro &g, int gruppiAttivi);
// " <AND>" .. " <min:1 - max:2>", " <>" for an unknown link.
[[nodiscard]] QString testoLegame(const GruppoFiltro &g);
// "g", "gg"; "goff", "ggoff" for an inactive group that is not the root.
[[nodiscard]] QString immagineGruppo(const GruppoFiltro &g, bool radice);
// "cfon" / "cfoff" .. "udon" / "udoff"; "c" / "u" for an unknown kind.
[[nodiscard]] QString immagineCondizione(const CondizioneFiltro &c);
// "[2]  Fisse 05-17 [ --> Ritardi Bari]"; nomePeso empty when the condition uses the numbers.
[[nodiscard]] QString etichetta(int c, const CondizioneFiltro &cond, const QString &nomePeso);
// "2 (3) 4": entries 0..ultimo, 1 as the value, 2 in brackets, each followed by one blank,
// the last character removed.
[[nodiscard]] QString testoTabella(std::span<const std::int16_t> tabella, int ultimo);
// The slot letter "A".."Z" of 1..26.
[[nodiscard]] QString lettera(int slot);
// The name of a condition kind 1..11 in the details; empty for another kind.
[[nodiscard]] QString nomeTipo(int tipo);

// The details of a group whose active sub-groups are gruppiAttivi.
[[nodiscard]] Filtri::Dettagli dettagliGruppo(const GruppoFiltro &g, int gruppiAttivi);
// The details of a condition of group g; nomePeso as in etichetta.
[[nodiscard]] Filtri::Dettagli dettagliCondizione(const GruppoFiltro &g, const CondizioneFiltro &c,
                                                  const QString &nomePeso);
// The details of a weights definition from its description lines.
[[nodiscard]] Filtri::Dettagli dettagliPeso(const QStringList &righe);

} // namespace TestiFiltro

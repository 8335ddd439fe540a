// The date-number search: for every active Lotto draw, up to three numbers made from the
// draw's own date (day, month, last two digits of the year, each plus an addend, brought
// into 1..90 by the fuori 90 rule); on each selected wheel a hit when at least the sorte
// of them came out in that draw. Per-wheel and united delays, the hits, and how often each
// delay closed a hit.
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <platform/progress.h>

#include <QString>

#include <array>
#include <vector>

class cl_archivio;

namespace RicercaArchivio {

struct ParametriDate
{
    int sorte = 1;                       // 1 Ambata, 2 Ambo, 3 Terno
    std::array<bool, 3> componenti{};    // day, month, year
    std::array<int, 3> addendi{};
    std::array<bool, 12> ruote{};        // wheels 1..11
};

struct ContatoriData
{
    int ritardo = 0;
    int storico = 0;
    int estrStorico = 0;
    std::int64_t frequenza = 0;
    int ultimoRitardo = 0;
};

struct RisultatoDate
{
    ParametriDate parametri;
    std::array<ContatoriData, 12> ruote{}; // 1..11
    ContatoriData unite;
    std::vector<std::int64_t> frequenzaRitardi; // 0..NumeroEstrazioni
    std::vector<Uscita> uscite;                 // dati: day, month, year numbers
    std::vector<std::int64_t> credito;          // per hit: C(count, sorte)
    std::vector<QString> trovati;               // per hit: "G", "M", "A" letters
};

// The addend a text gives: the number it begins with, rounded half to even (0 for none).
[[nodiscard]] int AddendoData(const QString &testo);
// The three date numbers of a draw (day, month, year), fuori 90 applied.
[[nodiscard]] std::array<int, 3> NumeriData(const cl_archivio &lotto, int e, const std::array<int, 3> &addendi);

// The search over the Lotto archive's range; refused (with its message) when fewer
// components are ticked than the sorte.
Verifica CercaDate(const cl_archivio &lotto, const ParametriDate &p, RisultatoDate &r,
                   Progress &progresso = NullProgress::instance());

// The hit list ("Id", "Estr", date, "Ruota", "Rit", "Fre", "FreCum", "Estratti", "Trov").
[[nodiscard]] GrigliaRisultato ListaDate(const cl_archivio &lotto, const RisultatoDate &r);
// The report: the search interval, then the addends of the ticked components.
[[nodiscard]] GrigliaRisultato RapportoDate(const cl_archivio &lotto, const RisultatoDate &r);
// "Dettaglio Ruote": one row per selected wheel, then "Unite".
[[nodiscard]] GrigliaRisultato RuoteDate(const cl_archivio &lotto, const RisultatoDate &r);
// "Frequenza dei ritardi": delay, hits that closed it.
[[nodiscard]] GrigliaRisultato RitardiDate(const RisultatoDate &r);

} // namespace RicercaArchivio

// A filter flattened for a run of evaluations: each active condition turned into tables over
// the numbers 0..90 (its value, hit, addend and classes of every number), its tri-state
// tables and intervals, and the tree into a list of groups in evaluation order, so that an
// evaluation walks flat arrays with no allocation and no call through a pointer. Each thread
// keeps what every condition gathered over the first numbers of its last combination, so a
// combination that shares its first numbers with the previous one (a development in
// lexicographic order) resumes from there. It gives the verdicts of
// cl_filtro::FiltraSemplice; a combination holding a number outside 0..90 is handed to it.
// Built once, it is only read, by any number of threads.
#pragma once

#include "presenzeripetizioni.h"
#include "recordfiltro.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class cl_filtro;

// What a development hands each combination to: its numbers, their indices in the list
// developed and the verdict; false stops the development. It refers to the callable (a
// lambda), which must outlive the call that takes it.
class VisitaSviluppo
{
public:
    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, VisitaSviluppo>)
    VisitaSviluppo(F &&f) // NOLINT(google-explicit-constructor): a lambda in place
        : m_oggetto(const_cast<void *>(static_cast<const void *>(&f))),
          m_chiama([](void *o, std::span<const std::int16_t> c, std::span<const int> i, bool passa) {
              return bool((*static_cast<std::remove_reference_t<F> *>(o))(c, i, passa));
          })
    {
    }
    bool operator()(std::span<const std::int16_t> c, std::span<const int> i, bool passa) const
    {
        return m_chiama(m_oggetto, c, i, passa);
    }

private:
    void *m_oggetto;
    bool (*m_chiama)(void *, std::span<const std::int16_t>, std::span<const int>, bool);
};

class FiltroCompilato
{
public:
    // The filter must outlive the compiled form and stay as it is while it is used.
    explicit FiltroCompilato(const cl_filtro &f);

    [[nodiscard]] bool filtra(std::span<const std::int16_t> formazione) const;

    // Every combination of k of `numeri` in the lexicographic order of their indices (0 1 ..
    // k-1 first), with the verdict filtra() gives it. The combinations that differ only in
    // their last number are judged together, one mask of last numbers per condition and per
    // group; the other combinations (k above the positions a condition sees, more than 128
    // numbers, a number outside 0..90) one by one. The list holds no more than it is given.
    void sviluppa(std::span<const std::int16_t> numeri, int k, VisitaSviluppo usa) const;

    // The intervals of a condition that can hold a value.
    struct Intervalli
    {
        int quanti = 0;
        std::array<std::pair<double, double>, 10> limiti{};
    };

    // The integer measures whose intervals are looked up in a table.
    static constexpr int kMisuraMinima = -128;
    static constexpr int kMisureTabellate = 4224;

    // Tables of one active condition; the kinds and rules are those of CondizioniFiltro.
    struct Condizione
    {
        std::int16_t tipo = 0;
        std::int16_t modo = 0;
        int schema = 0;       // its list of active positions (index in m_schemi)
        int slotPres = kSlotRecupero; // the group's counters (kSlotRecupero: none, the spare)
        int slotCons = kSlotRecupero;
        bool senzaSlot = true; // touches no counter of the group
        bool pesi = false;    // reads a weights definition
        std::array<std::int16_t, 91> valore{}; // the value of number n
        std::array<std::int16_t, 91> misura{}; // the per-number measure of the kind (hit, addend, digit)
        std::array<std::int8_t, 91> classe1{}; // kinds 9, 11: first class/digit of number n (-1 none)
        std::array<std::int8_t, 91> classe2{}; // kind 11, digits: second class (-1 none)
        std::array<std::int16_t, 22> pres{};   // tri-state 0..20, 21 = out of range
        std::array<std::int16_t, 22> cons{};
        Intervalli ammessi, recupero;
        std::vector<std::uint8_t> tabellaIntervalli; // measure - kMisuraMinima -> 1 allowed | 2 in recovery
        int divisore = 0;  // kind 5 (0: the condition fails)
        int p1 = 0, p2 = 0; // kind 8: Parametro1 / Parametro2
        int distanza = 0;   // kind 8: DistanzaSpecifica
        std::array<std::int16_t, 90> distanze{}; // kind 8 mode 5
        int scelte = 0;     // kind 10: draws chosen
        int criterio = 0;   // kind 10
        const CondizioneFiltro *sorgente = nullptr; // kind 10: the presence look-up
        Presenze::StatoArchivio stato;              // kind 10: the archive the table was taken from
        TabellaPresenze presenze{};
    };

    struct Gruppo
    {
        int indice = 0;      // group number
        bool attivo = false;
        bool condizioni = false; // a group of conditions (else of groups)
        int minimo = 0, massimo = 0;
        int primaCondizione = 0, quanteCondizioni = 0; // in m_condizioni
        int slotUsati = 0;                             // counters 0..slotUsati-1
        std::array<std::int8_t, kSlotRecupero> slotGlobale{}; // counter -> slot 1..26
        int primoAmmesso = 0;  // m_ammessi[primoAmmesso + counter * conteggi + n]
        int conteggi = 0;
        int primoFiglio = 0, quantiFigli = 0; // in m_figli: children evaluated before it
    };

private:
    template <typename>
    friend class SviluppoFiltrato;
    // The presences a condition of kind 10 reads now: its own table while the archive it was
    // taken from stands, else counted afresh into `riserva`.
    [[nodiscard]] const TabellaPresenze &presenzeDi(const Condizione &c, TabellaPresenze &riserva) const;
    const cl_filtro *m_filtro;
    std::uint64_t m_identita;
    std::vector<std::uint32_t> m_schemi; // distinct sets of active positions (bit i-1: position i)
    // Per set: how many of its positions come before position i + 1 (i = 0..20).
    std::vector<std::array<std::uint8_t, kPosizioniFiltro + 1>> m_prefissi;
    std::vector<Condizione> m_condizioni;
    std::vector<Gruppo> m_gruppi;        // in evaluation order (last group first)
    std::vector<int> m_figli;            // group numbers
    std::vector<char> m_ammessi;         // recovery tables
    int m_numeroGruppi = 0;
    bool m_ripetizioni = false; // a condition of kind 10 (its presences may change between calls)
};

// A run of evaluations of one filter (a development of the generator, a system filtered):
// the filter is compiled once, and while the run lives cl_filtro::Filtra evaluates through
// the compiled form. The filter must not change during the run (its editing members end the
// run's hold on it); the run is made before the threads that evaluate start.
class CorsaFiltro
{
public:
    explicit CorsaFiltro(const cl_filtro &f);
    ~CorsaFiltro();
    CorsaFiltro(const CorsaFiltro &) = delete;
    CorsaFiltro &operator=(const CorsaFiltro &) = delete;

    [[nodiscard]] bool Filtra(std::span<const std::int16_t> formazione) const { return m_compilato.filtra(formazione); }
    // A whole development in lexicographic order (FiltroCompilato::sviluppa): the fastest way
    // to judge every combination of a list.
    void Sviluppa(std::span<const std::int16_t> numeri, int k, VisitaSviluppo usa) const
    {
        m_compilato.sviluppa(numeri, k, usa);
    }

private:
    const cl_filtro &m_filtro;
    FiltroCompilato m_compilato;
    const FiltroCompilato *m_precedente;
};

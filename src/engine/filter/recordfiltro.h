// The records of a combination filter: a condition, a group of conditions or groups, a
// weights definition, and the name-description-author properties of a stored file.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Name, description (lines separated by CR LF) and author of a filter or a system.
struct ProprietaFile
{
    QString nome;
    QString descrizione;
    QString autore;

    bool operator==(const ProprietaFile &) const = default;
};

// Tri-state values of the condition tables.
namespace Tristato {
constexpr std::int16_t NonAmmesso = 0;
constexpr std::int16_t Ammesso = 1;
constexpr std::int16_t InRecupero = 2;
} // namespace Tristato

// Recovery slots per group ("A".."Z") and the most positions a condition looks at.
constexpr int kSlotRecupero = 26;
constexpr int kPosizioniFiltro = 20;

// One condition. Arrays keep the indices of their fields: element 0 of the 1-based ones is
// unused, so IntervalliMin[1] is the first interval.
struct CondizioneFiltro
{
    QString NomeCondizione;
    std::int16_t TipoCondizione = 0;
    std::int16_t ModoCondizione = 0;
    std::int16_t Parametro1 = 0;
    std::int16_t Parametro2 = 0;
    std::array<double, 11> IntervalliMin{}; // 1..10; kind 5: the divisor in [1]
    std::array<double, 11> IntervalliMax{};
    std::array<double, 11> RecuperoMin{};
    std::array<double, 11> RecuperoMax{};
    std::array<std::int16_t, 90> ValoriDistanze{}; // 1..89; kind 11: [11] ClasseUD, [12] ModoUD
    std::array<std::int16_t, 21> TabellaPres{};    // 0..20; kind 8: [20] DistanzaSpecifica
    std::array<std::int16_t, 21> TabellaCons{};    // 0..20
    bool CondizioneAttiva = false;
    std::array<bool, 91> NumeriScelti{};     // 0..90; kind 10: the draw positions
    std::array<bool, 181> EstrazioniScelte{}; // 0..180; 1 = last draw of the active range
    std::int16_t IndicePeso = 0;
    std::int16_t SlotPres = 0;
    std::int16_t SlotCons = 0;
    std::int16_t RuotaRip = 0;
    std::array<bool, 21> PosizioniAttive{}; // 1..20
    std::int16_t CriterioRip = 0;

    [[nodiscard]] std::int16_t ClasseUD() const { return ValoriDistanze[11]; }
    [[nodiscard]] std::int16_t ModoUD() const { return ValoriDistanze[12]; }
    [[nodiscard]] std::int16_t DistanzaSpecifica() const { return TabellaPres[20]; }
    // Kind 5: the divisor in [1] rounded to a whole number, 0 when it is not within 1..32767
    // (a damaged file may hold any double there).
    [[nodiscard]] int Divisore() const;

    bool operator==(const CondizioneFiltro &) const = default;
};

// The recovery table of a group: one Boolean per slot 1..26 and count 0..R. A table with no
// counts is "no table" (a group made by inserting a parent above another).
class TabellaRecuperoGruppo
{
public:
    // Counts 0..maxConteggio, every cell `valore`; maxConteggio < 0 gives no table.
    void crea(int maxConteggio, bool valore);
    // Keeps the cells of the counts that stay; new counts are False.
    void ridimensiona(int maxConteggio);
    void svuota() { m_conteggi = 0; m_celle.clear(); }

    // Number of counts (R + 1); 0 for no table.
    [[nodiscard]] int conteggi() const { return m_conteggi; }
    // Cell (slot 1..26, count 0..R); False outside the table.
    [[nodiscard]] bool cella(int slot, int conteggio) const
    {
        if (slot < 1 || slot > kSlotRecupero || conteggio < 0 || conteggio >= m_conteggi)
            return false;
        return m_celle[std::size_t(conteggio * kSlotRecupero + slot - 1)];
    }
    void imposta(int slot, int conteggio, bool valore);

    bool operator==(const TabellaRecuperoGruppo &) const = default;

private:
    int m_conteggi = 0;
    std::vector<bool> m_celle; // count-major, slot fastest (the file's order)
};

// Link between the members of a group.
enum TipoLegame : std::int16_t { Specifico = 0, LegameAND = 1, LegameOR = 2, LegameXOR = 3, LegameNOT = 4 };

struct GruppoFiltro
{
    std::vector<CondizioneFiltro> Condizioni; // condition c at [c - 1]
    std::int16_t NumCondizioni = 0;
    QString NomeGruppo;
    std::int16_t LegameMin = 0;
    std::int16_t LegameMax = 0;
    std::int16_t TipoLegame = LegameAND;
    TabellaRecuperoGruppo TabellaRecupero;
    std::int16_t GruppoPadre = 0;
    std::int16_t NumSottogruppi = 0;
    bool GruppoAttivo = true;

    // Condition c (1-based).
    [[nodiscard]] const CondizioneFiltro &condizione(int c) const { return Condizioni[std::size_t(c - 1)]; }
    [[nodiscard]] CondizioneFiltro &condizione(int c) { return Condizioni[std::size_t(c - 1)]; }

    // The least and greatest number of holding members the link accepts, with `attivi` members.
    void limitiLegame(int attivi, int &minimo, int &massimo) const;

    bool operator==(const GruppoFiltro &) const = default;
};

// Kinds of weights definitions.
enum TipoPeso : std::int16_t { PesoUtente = 0, PesoRitardi = 1, PesoFrequenze = 2, PesoStorici = 3, PesoICs = 4 };

struct DefinizionePesi
{
    std::array<std::int16_t, 91> ValoriPeso{}; // 0..90
    QString NomePeso;
    std::int16_t TipoPeso = PesoUtente;
    std::array<bool, 12> RuotePeso{}; // 1..11
    std::int32_t GiocoPeso = 0;
    bool SenzaJolly = false;

    bool operator==(const DefinizionePesi &) const = default;
};

// One play of the agenda: numbers, wheels, stakes by kind and by draw, start date, duration,
// multiplier, stop condition and note. Fields keep the values of the agenda file as they are
// stored (Booleans as -1 and 0), so that a record read and written again is the same bytes.
#pragma once

#include <platform/vbnumerics.h>

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct GiocataAgenda
{
    static constexpr int kTipi = 11;   // bet kinds: 1..5 ambata..cinquina, 6..10 D1..D5, 11 ambetto
    static constexpr int kColpi = 100; // draws a play may last
    static constexpr int kNumeri = 10;
    // What the editor lets a play hold: a stake of at most 200 euro (the ticket limit), a
    // multiplier of its list (1..20).
    static constexpr Vb::Currency kMassimaPosta = 200 * Vb::kCurrencyScale;
    static constexpr int kMassimoMultiplo = 20;

    std::int32_t gioco = 0; // 0..7
    std::array<std::uint8_t, 4> riservato{};
    std::array<std::int16_t, 12> ruote{}; // [0] all wheels, [1..11] Bari..Nazionale
    double dataInizio = 0.0;
    std::array<Vb::Currency, kTipi *(kColpi + 1)> poste{}; // kind k on draw d at (k - 1) + 11 d
    std::array<std::int16_t, kNumeri + 1> numeri{};        // [1..10], 0 after the last
    std::int16_t giocateMultiple = 0;
    std::int16_t progressione = 0;
    std::int16_t colpi = 0;
    std::uint8_t interrompi = 0;
    QString note;

    [[nodiscard]] Vb::Currency posta(int tipo, int colpo) const { return poste[cella(tipo, colpo)]; }
    void setPosta(int tipo, int colpo, Vb::Currency valore) { poste[cella(tipo, colpo)] = valore; }

    [[nodiscard]] bool suTutte() const { return ruote[0] != 0; }
    // Whether the play is on wheel w (1..11): chosen, or on all wheels and w is 10 or less.
    [[nodiscard]] bool giocataSu(int w) const { return ruote[std::size_t(w)] != 0 || (suTutte() && w <= 10); }
    // -1 on all wheels, else the count of the wheels chosen.
    [[nodiscard]] int numeroRuote() const;
    // The count of the leading numbers that are 1 or more.
    [[nodiscard]] int quantiNumeri() const;
    // Whether x is one of the ten places.
    [[nodiscard]] bool contiene(int x) const;
    // The numbers in the form of the formation helpers: [0] the count, then the numbers.
    [[nodiscard]] QList<std::int16_t> listaNumeri() const;
    // The multiplier as a factor (a stored 0 counts as it is).
    [[nodiscard]] int multiplo() const { return giocateMultiple; }

private:
    [[nodiscard]] static std::size_t cella(int tipo, int colpo) { return std::size_t((tipo - 1) + kTipi * colpo); }
};

// The plays of an agenda: element 0 is a spare record written back as it was read; the list
// is empty for an agenda without plays that never held one.
struct Agenda
{
    std::vector<GiocataAgenda> giocate;

    [[nodiscard]] int numeroGiocate() const { return giocate.empty() ? 0 : int(giocate.size()) - 1; }
    [[nodiscard]] const GiocataAgenda &giocata(int p) const { return giocate[std::size_t(p)]; }
    [[nodiscard]] GiocataAgenda &giocata(int p) { return giocate[std::size_t(p)]; }
    // Adds a play at the end (making the spare element when the agenda has none).
    void aggiungi(const GiocataAgenda &g);
    // Removes play p (1..N); later plays move up. Element 0 stays.
    void elimina(int p);
    // Plays 1..N by start date, by pairwise exchanges: plays i < j swap when i starts later.
    void ordinaPerData();
};

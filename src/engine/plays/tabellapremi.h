// The prize table ("Tabella Vincite"): for one stake, what every winning outcome of a Lotto
// play (1 to 10 numbers, each bet kind and the ambetto) or of a 10eLotto ticket (numbers
// played, numbers hit, gold variant) pays, with its equity index: the prize times the
// probability of the outcome. No archive is read.
#pragma once

#include <platform/gridsnapshot.h>
#include <platform/vbnumerics.h>

#include <QString>

namespace TabellaPremi {

// The games of the window's list.
enum Gioco { Lotto = 0, DieciLotto = 1 };

// Help page of the window and of its message.
[[nodiscard]] QString PaginaAiuto();
// The items of the game list and of the gold list.
[[nodiscard]] QStringList VociGioco();
[[nodiscard]] QStringList VociOro();
// Caption of the withholding box for a game.
[[nodiscard]] QString TestoRitenuta(int gioco);
// Highest stake of a 10eLotto ticket, and the message that refuses more.
constexpr Vb::Currency kMassimoDieciLotto = 20 * Vb::kCurrencyScale;
[[nodiscard]] QString MessaggioMassimo();

struct Opzioni
{
    int gioco = Lotto;
    Vb::Currency posta = Vb::kCurrencyScale;
    bool ritenuta = false;
    bool tutte = false; // "Giocata a tutte" (Lotto only)
    int oro = 0;        // 0 no gold, 1 gold number, 2 double gold (10eLotto only)
};

struct Tabella
{
    // The stake above the 10eLotto's limit was cut to it (the window shows the message).
    bool ridotta = false;
    Vb::Currency posta = 0; // the stake computed
    QString didascalia;     // "Tabella Vincite " + game name
    GridSnapshot griglia;   // with the Tag
};

[[nodiscard]] Tabella Calcola(const Opzioni &o);

// Width of every column (twips).
constexpr int kLarghezzaColonna = 1600;

} // namespace TabellaPremi

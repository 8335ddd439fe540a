// What the tables of prizes, probabilities and plays read of a game: its numbers, the numbers
// drawn, the jolly and the highest winning sorte, as its archive object gives them.
#pragma once

class cl_archivio;

namespace Giocate {

constexpr int kLotto = 0;
constexpr int kSuperEnalotto = 1;
constexpr int kDieciLotto = 2;
constexpr int kWinForLife = 6;

struct Gioco
{
    int gioco = kLotto;
    int numeri = 90;      // getNN
    int estratti = 5;     // getNE
    int jolly = 0;        // getNB
    int sorteMassima = 5; // getSORTEVINCMAX
};

// The game of an archive object.
[[nodiscard]] Gioco GiocoDa(const cl_archivio &a);

} // namespace Giocate

// Helpers of the archive tests: real-data loaders (the Lotto through its update text, the
// SuperEnalotto through the silent insertion), a message catcher, and a plain brute-force
// reference of the counters written apart from the archive code.
#pragma once

#include "support/lottostorico.h"

#include <archives/cl_archivio.h>
#include <core/avvisi.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace Riferimento {

// Collects the messages shown while it lives.
class Messaggi
{
public:
    Messaggi();
    ~Messaggi();
    [[nodiscard]] int quanti() const { return int(m_testi.size()); }
    [[nodiscard]] const QStringList &testi() const { return m_testi; }
    void pulisci() { m_testi.clear(); }

private:
    QStringList m_testi;
    Avvisi::Gestore m_prima;
};

// One Lotto draw of the real archive: date and numbers by wheel 1..11 and position 1..5.
using EstrazioneLotto = LottoStorico::Estrazione;
// lotto-storico.txt, grouped by date.
std::vector<EstrazioneLotto> leggiLottoStorico(const QString &percorso);
// The update texts of the draws, at most perTesto draws each.
QStringList testiAggiornamento(const std::vector<EstrazioneLotto> &estrazioni, int perTesto);
// The text of one record (58 fields and their commas).
QString recordAggiornamento(const EstrazioneLotto &e);

// superenalotto.txt: date and positions 1..8.
struct EstrazioneSuper
{
    QDate data;
    std::array<int, 9> n{};
};
std::vector<EstrazioneSuper> leggiSuperEnalotto(const QString &percorso);

// The triple index computed independently: lexicographic rank of the sorted triple.
int indiceTerno(int a, int b, int c);

// Brute-force statistics of one row of an archive. Each counted draw contributes a list of
// "groups" of numbers; the numbers of a group form the pairs and triples (each group apart,
// as the Lotto's all-wheels row keeps its wheels apart), and every number of every group
// counts as a single.
struct Statistica
{
    int fre = 0;
    int rit = 0;
    int sto = 0;
    int ult = 0;
};
class Riga
{
public:
    // A counted draw (index d) and its groups.
    void aggiungi(int d, const std::vector<std::vector<int>> &gruppi);
    [[nodiscard]] int contate() const { return m_contate; }
    [[nodiscard]] Statistica numero(int n) const;
    [[nodiscard]] Statistica ambo(int a, int b) const;
    [[nodiscard]] Statistica terno(int id) const;

private:
    struct Uscite
    {
        std::vector<int> ordinali; // one per hit, draws repeat
        std::vector<int> estrazioni;
    };
    [[nodiscard]] Statistica calcola(const Uscite *u) const;
    int m_contate = 0;
    std::map<int, Uscite> m_numeri;
    std::map<int, Uscite> m_ambi;
    std::map<int, Uscite> m_terni;
};

// The filter test written from the calendar, for comparing the active flags: weekday
// (1 Monday), index parity, year parity, month and monthly ordinal allowed.
struct Filtri
{
    std::array<bool, 8> sett{false, true, true, true, true, true, true, true};
    std::array<bool, 2> pd{true, true};
    std::array<bool, 2> anniPD{true, true};
    std::array<bool, 13> mesi{false, true, true, true, true, true, true, true, true, true, true, true, true};
    std::vector<int> mensiliEsclusi;
    void applica(cl_archivio &a) const;
    // The active flags of every draw of a (dates only).
    [[nodiscard]] std::vector<bool> attive(const cl_archivio &a) const;
};

} // namespace Riferimento

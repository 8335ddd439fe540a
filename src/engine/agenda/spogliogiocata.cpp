#include "agenda/spogliogiocata.h"

#include "agenda/ruotelotto.h"
#include "agenda/valutazionegiocata.h"
#include "archives/cl_archivio.h"
#include "core/modlanguage.h"
#include "core/combinatoria.h"
#include "core/nomi.h"
#include "core/stringtable.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace SpoglioGiocata {

namespace {

// A winning wheel of a draw: its wins for the stakes of the first colpo, kept as figures.
struct Vinta
{
    QString data;           // the draw's date as the archive writes it
    std::int32_t ritardo = 0;
    std::int32_t massimo = 0;
    std::uint8_t ruota = 0;
    std::uint8_t colpiti = 0;
    std::uint8_t sorti = 0;       // bit k: kind k (1..5) won
    std::uint8_t determinati = 0; // bit k - 5: estratto determinato k (6..10) won
    std::uint8_t ambetti = 0;     // "B" written once each (with an ambetto stake)
};

Vinta vinta(const GiocataAgenda &g, ValutazioneGiocata::Listino &listino, const ValutazioneGiocata::Ruota &r)
{
    Vinta v;
    v.ruota = std::uint8_t(r.ruota);
    v.colpiti = std::uint8_t(r.colpiti);
    const ValutazioneGiocata::Vincita w = listino.vincita(r, 1, false);
    for (const auto &[k, c] : w.sorti)
        v.sorti = std::uint8_t(v.sorti | 1u << k);
    for (int k : w.determinati)
        v.determinati = std::uint8_t(v.determinati | 1u << (k - 5));
    if (g.posta(11, 1) > 0)
        v.ambetti = std::uint8_t(r.quantiAmbetti);
    return v;
}

// "Ba  2M  1A  D1  B  ": the wheel and the bets it wins.
QString vincite(const Vinta &v)
{
    const QLatin1String due("  ");
    using ValutazioneGiocata::siglaSorte;
    QString t = ValutazioneGiocata::siglaRuota(v.ruota) + due;
    for (int k = 1; k <= 5; ++k)
        if (v.sorti & 1u << k) {
            ValutazioneGiocata::scriviNumero(t, int(std::lround(Principale::Combinazioni(v.colpiti, k))));
            t += siglaSorte(k) + due;
        }
    for (int k = 6; k <= 10; ++k)
        if (v.determinati & 1u << (k - 5))
            t += siglaSorte(k) + due;
    for (int i = 0; i < v.ambetti; ++i)
        t += siglaSorte(11) + due;
    return t;
}

// The rows 1..N of the winning wheels, written when read.
class Righe : public GridSnapshot::CellSource
{
public:
    std::vector<Vinta> vinte; // row r at r - 1

    QString text(int r, int c) const override
    {
        if (r < 1 || r > int(vinte.size()))
            return {};
        const Vinta &v = vinte[std::size_t(r - 1)];
        switch (c) {
        case 0: return QString::number(r);
        case 1: return v.data;
        case 2: return vincite(v);
        case 3: return QString::number(v.ritardo);
        case 4: return QString::number(v.massimo);
        default: return {};
        }
    }
};

// Whether a number of the play came out on wheel w of draw e: the quick test before the reading.
bool toccata(const RuoteLotto &ruote, const std::array<bool, 256> &inGioco, int e, int w)
{
    for (std::uint8_t x : ruote.leggi(e, w))
        if (inGioco[x])
            return true;
    return false;
}

QString estremo(const cl_archivio &lotto, int e)
{
    return QString::number(e) + QStringLiteral("    ")
           + QLocale(QLocale::Italian).toString(Vb::toDate(lotto.getData(e)), QStringLiteral("ddd dd MMMM yyyy"));
}

} // namespace

GridSnapshot risultati(const GiocataAgenda &g, const cl_archivio &lotto, Progress &progress)
{
    GridSnapshot t(1, 5);
    t.setFixedRows(1);
    const QStringList testa{QStringLiteral("Id"), modLanguage::TestoLingua("dataU1", "singlewords"),
                            QStringLiteral("Vincite"), QStringLiteral("Rit"), QStringLiteral("Sto")};
    for (int c = 0; c < 5; ++c)
        t.setText(0, c, testa[c]);
    int ritardo = 0, massimo = 0;
    ProgressRun run(progress, QString());
    std::array<bool, 256> inGioco{};
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        if (const int x = g.numeri[std::size_t(i)]; x >= 1 && x <= 90)
            inGioco[std::size_t(x)] = true;
    auto righe = std::make_shared<Righe>();
    ValutazioneGiocata::Listino listino(g);
    const RuoteLotto ruote(lotto);
    for (int e = lotto.iniric; e <= lotto.finric; ++e) {
        if (e % 100 == 0 && run.step(lotto.iniric, lotto.finric, e))
            break;
        QString data; // read once for the draw's winning wheels
        for (int w = 1; w <= 11; ++w) {
            if (!g.giocataSu(w) || !toccata(ruote, inGioco, e, w))
                continue;
            const ValutazioneGiocata::Ruota r = listino.esamina(ruote, e, w);
            if (r.colpiti == 0)
                continue;
            Vinta v = vinta(g, listino, r);
            // Kept when the text is longer than the wheel and its two blanks.
            if (v.sorti == 0 && v.determinati == 0 && v.ambetti == 0 && ValutazioneGiocata::siglaRuota(w).size() <= 2)
                continue;
            massimo = std::max(massimo, ritardo);
            if (data.isNull())
                data = lotto.StrData(e);
            v.data = data;
            v.ritardo = ritardo;
            v.massimo = massimo;
            righe->vinte.push_back(std::move(v));
            ritardo = 0;
        }
        ++ritardo;
    }
    const int n = int(righe->vinte.size());
    if (n > 0) {
        t.setRows(n + 1);
        t.setCellSource(std::move(righe), 1, n);
    }
    return t;
}

GridSnapshot parametri(const GiocataAgenda &g, const QStringList &riga, const cl_archivio &lotto)
{
    const auto cella = [&](int c) { return c < riga.size() ? riga[c] : QString(); };
    GridSnapshot t(6, 2);
    const QStringList etichette{modLanguage::TestoLingua("numeri", "stat"), modLanguage::TestoLingua("ruoteU1", "singlewords"),
                                QStringLiteral("Puntate [€]"), QStringLiteral("Descrizione"),
                                StringTable::testo(1631, "Estrazione iniziale"), StringTable::testo(1632, "Estrazione finale")};
    const QStringList valori{cella(2), cella(3), cella(4), g.note, estremo(lotto, lotto.iniric), estremo(lotto, lotto.finric)};
    for (int r = 0; r < 6; ++r) {
        t.setText(r, 0, etichette[r]);
        t.setText(r, 1, valori[r]);
        t.setBackColor(r, 0, 0xDEDEDE);
    }
    return t;
}

} // namespace SpoglioGiocata

#include "agenda/spogliogiocata.h"

#include "agenda/valutazionegiocata.h"
#include "archives/cl_archivio.h"
#include "core/modlanguage.h"
#include "core/nomi.h"
#include "core/stringtable.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace SpoglioGiocata {

namespace {

// What the wheel's draw wins for the stakes of the first colpo: "Ba  " and the bets.
QString vincite(const GiocataAgenda &g, const ValutazioneGiocata::Ruota &r)
{
    const QString due = QStringLiteral("  ");
    using ValutazioneGiocata::siglaSorte;
    QString t = ValutazioneGiocata::siglaRuota(r.ruota) + due;
    const ValutazioneGiocata::Vincita v = ValutazioneGiocata::vincita(g, r, 1, false);
    for (const auto &[k, c] : v.sorti) {
        ValutazioneGiocata::scriviNumero(t, c);
        t += siglaSorte(k) + due;
    }
    for (int k : v.determinati)
        t += siglaSorte(k) + due;
    if (g.posta(11, 1) > 0)
        for (std::size_t i = 0; i < r.ambetti.size(); ++i)
            t += siglaSorte(11) + due;
    return t;
}

// Whether a number of the play came out on wheel w of draw e: the quick test before the reading.
bool toccata(const cl_archivio &lotto, const std::array<bool, 91> &inGioco, int e, int w)
{
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const std::uint8_t *riga = m.riga(e);
    if (!riga || w > m.ruote() || m.primaPosizione() != 1 || m.ultimaPosizione() != 5)
        return true;
    for (int p = 0; p < 5; ++p)
        if (inGioco[riga[(w - 1) * 5 + p]])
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
    std::array<bool, 91> inGioco{};
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        if (const int x = g.numeri[std::size_t(i)]; x >= 1 && x <= 90)
            inGioco[std::size_t(x)] = true;
    for (int e = lotto.iniric; e <= lotto.finric; ++e) {
        if (e % 100 == 0 && run.step(lotto.iniric, lotto.finric, e))
            break;
        for (int w = 1; w <= 11; ++w) {
            if (!g.giocataSu(w) || !toccata(lotto, inGioco, e, w))
                continue;
            const ValutazioneGiocata::Ruota r = ValutazioneGiocata::esamina(lotto, g, e, w);
            if (r.colpiti == 0)
                continue;
            const QString testo = vincite(g, r);
            if (testo.size() <= 4)
                continue;
            massimo = std::max(massimo, ritardo);
            const int riga = t.rows();
            t.setRows(riga + 1);
            t.setText(riga, 0, QString::number(riga));
            t.setText(riga, 1, lotto.StrData(e));
            t.setText(riga, 2, testo);
            t.setText(riga, 3, QString::number(ritardo));
            t.setText(riga, 4, QString::number(massimo));
            ritardo = 0;
        }
        ++ritardo;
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

#include "agenda/dettagliogiocata.h"

#include "agenda/valutazionegiocata.h"
#include "archives/cl_archivio.h"
#include "core/modlanguage.h"
#include "core/nomi.h"
#include "core/principale.h"
#include "core/stringtable.h"
#include "core/testi.h"

namespace DettaglioGiocata {

namespace {

using Principale::FormatoValuta;

QString dueCifre(int x) { return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0')); }

QString estratti(const ValutazioneGiocata::Ruota &r)
{
    QString t;
    for (int p = 1; p <= 5; ++p) {
        const int x = r.estratti[std::size_t(p)];
        if (x == 0)
            continue;
        t += r.colpita[std::size_t(p)] ? QLatin1Char('[') + dueCifre(x) + QLatin1Char(']')
                                       : QLatin1Char(' ') + dueCifre(x) + QLatin1Char(' ');
    }
    return t;
}

QString esito(const ValutazioneGiocata::Ruota &r, const ValutazioneGiocata::Vincita &v)
{
    const QString due = QStringLiteral("  ");
    QString t;
    for (int k : v.determinati)
        t += Principale::SiglaSorte(k) + due;
    for (const auto &[k, c] : v.sorti)
        t += QString::number(c) + Principale::SiglaSorte(k) + due;
    if (v.ambetti > 0) {
        t += QString::number(v.ambetti) + Principale::SiglaSorte(11) + due;
        for (const auto &[x, y] : r.ambetti)
            t += QLatin1Char('(') + QString::number(x) + QLatin1Char('.') + QString::number(y) + QStringLiteral(") ");
    }
    return t;
}

QStringList intestazione(bool lotto)
{
    const auto parola = [](const char *k) { return modLanguage::TestoLingua(k, "singlewords"); };
    QStringList h{parola("colpoU1"), parola("dataU1")};
    if (lotto)
        h << QStringLiteral("Ruo.");
    h << QStringLiteral("Estratti") << parola("esitoU1") << QStringLiteral("Spesa") << QStringLiteral("Vincita")
      << QStringLiteral("Guadagno");
    return h;
}

void aggiungiRiga(GridSnapshot &t, const QStringList &celle, std::uint32_t sfondo)
{
    const int r = t.rows();
    t.setRows(r + 1);
    for (int c = 0; c < celle.size(); ++c)
        t.setText(r, c, celle[c]);
    for (int c = 0; c < t.cols(); ++c)
        t.setBackColor(r, c, sfondo);
}

struct Stato
{
    Vb::Currency spesa = 0, lorda = 0;
    bool stop = false, stopPuntata = false;
};

// The rows of one colpo on the wheels played.
void colpoLotto(GridSnapshot &t, const GiocataAgenda &g, const cl_archivio &lotto, int e, int c, Vb::Currency spesaColpo,
                Stato &s)
{
    const bool tutte = g.numeroRuote() == -1;
    const std::uint32_t sfondo = (c - 1) % 2 == 0 ? 0xFFFFFF : kRigaDispari;
    for (int w = 1; w <= 11; ++w) {
        if (!g.giocataSu(w))
            continue;
        const ValutazioneGiocata::Ruota r = ValutazioneGiocata::esamina(lotto, g, e, w);
        ValutazioneGiocata::Vincita v;
        if (r.estratta)
            v = ValutazioneGiocata::vincita(g, r, c, false);
        for (int k : v.determinati)
            s.stopPuntata = s.stopPuntata || g.interrompi == k;
        s.stopPuntata = s.stopPuntata || (v.ambetti > 0 && g.interrompi == 11);
        const Vb::Currency lorda = tutte ? Vb::toCurrency(Vb::fromCurrency(v.importo) / 10.0) : v.importo;
        s.lorda += v.importo;
        const Vb::Currency netta = Vb::toCurrency(Vb::fromCurrency(lorda) * 0.92);
        QString testo = esito(r, v);
        if ((g.interrompi > 0 && r.colpiti >= g.interrompi) || s.stopPuntata) {
            testo += QStringLiteral(" (I)");
            s.stop = true;
        }
        QStringList celle{QString::number(c), lotto.StrData(e), Principale::SiglaRuota(w), estratti(r), testo};
        if (!tutte)
            celle << FormatoValuta(spesaColpo) << FormatoValuta(netta) << FormatoValuta(netta - spesaColpo);
        else if (w == 10)
            celle << QLatin1Char('(') + FormatoValuta(spesaColpo) + QLatin1Char(')') << FormatoValuta(netta)
                  << FormatoValuta(netta - spesaColpo);
        else
            celle << QString() << FormatoValuta(netta) << QString();
        aggiungiRiga(t, celle, sfondo);
    }
}

} // namespace

std::optional<GridSnapshot> risultati(const GiocataAgenda &g, const cl_archivio &archivio, const cl_archivio &lotto)
{
    int e = ValutazioneGiocata::primaEstrazione(archivio, g);
    if (e == 0)
        return std::nullopt;
    const bool giocoLotto = g.gioco == 0;
    const QStringList testa = intestazione(giocoLotto);
    GridSnapshot t(1, int(testa.size()));
    t.setFixedRows(1);
    for (int c = 0; c < testa.size(); ++c)
        t.setText(0, c, testa[c]);
    Stato s;
    for (int c = 1; c <= g.colpi && e <= archivio.NumeroEstrazioni && !s.stop; ++c, ++e) {
        const Vb::Currency spesaColpo = ValutazioneGiocata::spesaFinoA(g, c) - ValutazioneGiocata::spesaFinoA(g, c - 1);
        if (giocoLotto)
            colpoLotto(t, g, lotto, e, c, spesaColpo, s);
        s.spesa += spesaColpo;
    }
    // The total as the agenda's grid gives it: on all wheels a tenth of the whole gross win.
    const Vb::Currency lorda = g.numeroRuote() == -1 ? Vb::toCurrency(Vb::fromCurrency(s.lorda) / 10.0) : s.lorda;
    const Vb::Currency vinto = Vb::toCurrency(Vb::fromCurrency(lorda) * 0.92);
    const int primaSomma = giocoLotto ? 5 : 4;
    const int r = t.rows();
    aggiungiRiga(t, {}, kRigaTotale);
    t.setMergeRow(r, true);
    t.setText(r, 0, StringTable::testo(9110).value_or(QStringLiteral("Totale")));
    t.setText(r, primaSomma, FormatoValuta(s.spesa));
    t.setText(r, primaSomma + 1, FormatoValuta(vinto));
    t.setText(r, primaSomma + 2, FormatoValuta(vinto - s.spesa));
    return t;
}

GridSnapshot riepilogo(const GiocataAgenda &g, const QStringList &riga)
{
    const auto cella = [&](int c) { return c < riga.size() ? riga[c] : QString(); };
    const bool lotto = g.gioco == 0;
    const bool senza = g.interrompi == 0 || (g.gioco == 2 && g.interrompi == 11);
    GridSnapshot t(6, 2);
    const QStringList etichette{QStringLiteral("Data della giocata"), modLanguage::TestoLingua("numeri", "stat"),
                                lotto ? modLanguage::TestoLingua("ruoteU1", "singlewords") : QStringLiteral("Gioco"),
                                QStringLiteral("Puntate"), modLanguage::TestoLingua("interrompiU1", "singlewords"),
                                QStringLiteral("Colpi")};
    const QStringList valori{cella(1), cella(2), lotto ? cella(3) : Principale::NomeGioco(int(g.gioco)), cella(4),
                             senza ? QStringLiteral("no") : QString::number(g.interrompi), cella(5)};
    for (int r = 0; r < 6; ++r) {
        t.setText(r, 0, etichette[r]);
        t.setText(r, 1, valori[r]);
        t.setBackColor(r, 0, 0xDEDEDE);
    }
    return t;
}

QString messaggioNonIniziata() { return QStringLiteral("La giocata selezionata non ha ancora avuto inizio."); }

} // namespace DettaglioGiocata

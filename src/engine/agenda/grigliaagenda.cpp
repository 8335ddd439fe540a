#include "agenda/grigliaagenda.h"

#include "agenda/ruotelotto.h"
#include "agenda/seguitogiocata.h"
#include "agenda/uscitenumeri.h"
#include "agenda/valutazionegiocata.h"
#include "archives/cl_archivio.h"
#include "core/modlanguage.h"
#include "core/nomi.h"
#include "core/principale.h"
#include "core/testi.h"

#include <array>
#include <memory>
#include <optional>

namespace GrigliaAgenda {

namespace {

using Principale::FormatoValuta;

struct Totali
{
    Vb::Currency spesa = 0, residua = 0, vincita = 0, guadagno = 0;
};

// What a play's row shows: the play's own fields (its stakes of the first colpo only) and its
// outcome over the archive; the texts are written when a cell is read.
struct Riga
{
    std::int32_t gioco = 0;
    std::array<std::int16_t, 12> ruote{};
    double dataInizio = 0.0;
    std::array<Vb::Currency, GiocataAgenda::kTipi + 1> poste{}; // [1..11] of the first colpo
    std::array<std::int16_t, GiocataAgenda::kNumeri + 1> numeri{};
    std::int16_t giocateMultiple = 0;
    std::int16_t colpi = 0;
    bool progressione = false;
    Vb::Currency spesaPrima = 0;
    SeguitoGiocata::Esito esito;
};

QString ruoteDi(std::int32_t gioco, const std::array<std::int16_t, 12> &ruote)
{
    if (gioco != 0)
        return {};
    if (ruote[0] != 0)
        return QStringLiteral("Tu");
    QStringList sigle;
    for (int w = 1; w <= 11; ++w)
        if (ruote[std::size_t(w)] != 0)
            sigle << Principale::SiglaRuota(w);
    return sigle.join(QLatin1Char('.'));
}

QString puntateDi(const std::array<Vb::Currency, GiocataAgenda::kTipi + 1> &poste, bool progressione)
{
    QStringList voci;
    for (int k = 1; k <= GiocataAgenda::kTipi; ++k)
        if (poste[std::size_t(k)] > 0)
            voci << Principale::SiglaSorte(k) + QLatin1Char(' ') + FormatoValuta(poste[std::size_t(k)]);
    return (progressione ? QStringLiteral("[P] ") : QString()) + voci.join(QStringLiteral(" - "));
}

Riga rigaDi(const GiocataAgenda &g)
{
    Riga r;
    r.gioco = g.gioco;
    r.ruote = g.ruote;
    r.dataInizio = g.dataInizio;
    for (int k = 1; k <= GiocataAgenda::kTipi; ++k)
        r.poste[std::size_t(k)] = g.posta(k, 1);
    r.numeri = g.numeri;
    r.giocateMultiple = g.giocateMultiple;
    r.colpi = g.colpi;
    r.progressione = g.progressione != 0;
    r.spesaPrima = ValutazioneGiocata::spesaFinoA(g, 1);
    return r;
}

QString esito(const SeguitoGiocata::Esito &e)
{
    const QString vincite = e.vincite();
    if (e.incompleta)
        return vincite + QStringLiteral(" I.C.");
    if (vincite.isEmpty())
        return QStringLiteral("Negativo");
    return vincite.left(vincite.size() - 2) + (e.interrotta ? QStringLiteral(" (I)") : QString());
}

QString spesa(Vb::Currency fatta, Vb::Currency residua)
{
    QString t = FormatoValuta(fatta);
    if (residua > 0)
        t += QStringLiteral(" (+") + FormatoValuta(residua) + QLatin1Char(')');
    return t;
}

QString cella(const Riga &g, int p, int c)
{
    const SeguitoGiocata::Esito &e = g.esito;
    switch (c) {
    case 0: return QString::number(p);
    case 1: return Vb::toDate(g.dataInizio).toString(QStringLiteral("dd.MM.yy"));
    case 2: {
        QList<std::int16_t> numeri{0};
        for (int i = 1; i <= GiocataAgenda::kNumeri && g.numeri[std::size_t(i)] >= 1; ++i)
            numeri << g.numeri[std::size_t(i)];
        numeri[0] = std::int16_t(numeri.size() - 1);
        return Principale::StringaNumeri(numeri, true);
    }
    case 3: return ruoteDi(g.gioco, g.ruote);
    case 4: return puntateDi(g.poste, g.progressione);
    case 5:
        if (!e.iniziata)
            return QStringLiteral("0/") + QString::number(g.colpi);
        return QString::number(e.giocati) + QLatin1Char('/') + QString::number(g.colpi)
               + (e.interrotta ? QStringLiteral(" (I)") : QString());
    case 6: return g.giocateMultiple == 1 ? QStringLiteral("-") : QString::number(g.giocateMultiple);
    case 7: return FormatoValuta(g.spesaPrima);
    case 8: return e.iniziata ? spesa(e.spesa, e.residua) : QLatin1Char('(') + FormatoValuta(e.residua) + QLatin1Char(')');
    case 9: return e.iniziata ? esito(e) : QStringLiteral("N.I.");
    case 10: return e.iniziata ? FormatoValuta(e.netta) : QString();
    case 11: return e.iniziata ? FormatoValuta(e.netta - e.spesa) : QString();
    default: return {};
    }
}

// The plays' rows 1..N, written when read.
class Celle : public GridSnapshot::CellSource
{
public:
    std::vector<Riga> righe; // play p at p - 1

    QString text(int r, int c) const override
    {
        return r >= 1 && r <= int(righe.size()) ? cella(righe[std::size_t(r - 1)], r, c) : QString();
    }
};

// The plays' wins have no bound that keeps their sum within an amount (the spending has one,
// from the stakes and multipliers the agenda file may hold): a sum past it stays at the
// largest amount.
void somma(const SeguitoGiocata::Esito &e, Totali &tot)
{
    tot.residua += e.residua;
    if (!e.iniziata)
        return;
    tot.spesa += e.spesa;
    tot.vincita = Vb::sommaLimitata(tot.vincita, e.netta);
    tot.guadagno = Vb::sommaLimitata(tot.guadagno, e.netta - e.spesa);
}

void rigaTotali(GridSnapshot &t, int r, const Totali &tot)
{
    for (int c = 0; c <= 2; ++c)
        t.setText(r, c, QStringLiteral(" "));
    t.setText(r, 3, QStringLiteral("Totali"));
    t.setText(r, 8, spesa(tot.spesa, tot.residua));
    t.setText(r, 10, FormatoValuta(tot.vincita));
    t.setText(r, 11, FormatoValuta(tot.guadagno));
    for (int c = 0; c < kColonne; ++c)
        t.setBackColor(r, c, kSfondoTotali);
}

} // namespace

QStringList intestazione()
{
    return {QStringLiteral("N.ro"),
            modLanguage::TestoLingua("dataU1", "singlewords"),
            modLanguage::TestoLingua("numeri", "stat"),
            QStringLiteral("Ruote/Gioco"),
            QStringLiteral("Puntate 1°C[€]"),
            QStringLiteral("Colpi"),
            QStringLiteral("GM"),
            QStringLiteral("Spesa 1E[€]"),
            QStringLiteral("Spesa C[€]"),
            modLanguage::TestoLingua("esitoU1", "singlewords"),
            QStringLiteral("Vincita [€]"),
            QStringLiteral("Guadagno [€]")};
}

QString stringaRuote(const GiocataAgenda &g) { return ruoteDi(g.gioco, g.ruote); }

QString stringaPuntate(const GiocataAgenda &g) { return puntateDi(rigaDi(g).poste, g.progressione != 0); }

Archivi archiviProgramma()
{
    return [](int gioco) -> const cl_archivio * { return Principale::ArchivioGioco(gioco); };
}

GridSnapshot griglia(const Agenda &agenda, const Archivi &archivi, Progress &progress)
{
    const int n = agenda.numeroGiocate();
    GridSnapshot t(n + 2, kColonne);
    t.setFixedRows(1);
    const QStringList testa = intestazione();
    for (int c = 0; c < kColonne; ++c)
        t.setText(0, c, testa[c]);
    Totali tot;
    ProgressRun run(progress, QString());
    // The hits of every number, gathered once for all the Lotto plays when the plays cannot
    // read the draws' rows in place.
    std::optional<UsciteNumeri> uscite;
    if (const cl_archivio *lotto = archivi(0); lotto && n > 0 && !RuoteLotto(*lotto).righeInPosto())
        uscite.emplace(*lotto);
    auto celle = std::make_shared<Celle>();
    celle->righe.reserve(std::size_t(n));
    for (int p = 1; p <= n; ++p) {
        (void)run.step(1, n, p);
        const GiocataAgenda &g = agenda.giocata(p);
        Riga &r = celle->righe.emplace_back(rigaDi(g));
        r.esito = SeguitoGiocata::segui(g, archivi(int(g.gioco)), archivi(0), uscite ? &*uscite : nullptr);
        somma(r.esito, tot);
        t.setBackColor(p, 0, kSfondoNumero);
        if (r.esito.iniziata && !r.esito.incompleta)
            t.setForeColor(p, 8, r.esito.pezzi.empty() ? kTestoNegativo : kTestoVinto);
    }
    if (n > 0)
        t.setCellSource(std::move(celle), 1, n);
    rigaTotali(t, n + 1, tot);
    return t;
}

} // namespace GrigliaAgenda

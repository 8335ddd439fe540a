#include "agenda/grigliaagenda.h"

#include "agenda/seguitogiocata.h"
#include "agenda/uscitenumeri.h"
#include "agenda/valutazionegiocata.h"
#include "archives/cl_archivio.h"
#include "core/modlanguage.h"
#include "core/nomi.h"
#include "core/principale.h"
#include "core/testi.h"

#include <optional>

namespace GrigliaAgenda {

namespace {

using Principale::FormatoValuta;

struct Totali
{
    Vb::Currency spesa = 0, residua = 0, vincita = 0, guadagno = 0;
};

QString multiplo(const GiocataAgenda &g) { return g.giocateMultiple == 1 ? QStringLiteral("-") : QString::number(g.giocateMultiple); }

void colonneGiocata(GridSnapshot &t, int p, const GiocataAgenda &g)
{
    t.setText(p, 0, QString::number(p));
    t.setText(p, 1, Vb::toDate(g.dataInizio).toString(QStringLiteral("dd.MM.yy")));
    t.setText(p, 2, Principale::StringaNumeri(g.listaNumeri(), true));
    t.setText(p, 3, stringaRuote(g));
    t.setText(p, 4, stringaPuntate(g));
    t.setText(p, 7, FormatoValuta(ValutazioneGiocata::spesaFinoA(g, 1)));
    t.setText(p, 6, multiplo(g));
    t.setBackColor(p, 0, kSfondoNumero);
}

QString esito(const SeguitoGiocata::Esito &e)
{
    if (e.incompleta)
        return e.vincite + QStringLiteral(" I.C.");
    if (e.vincite.isEmpty())
        return QStringLiteral("Negativo");
    return e.vincite.left(e.vincite.size() - 2) + (e.interrotta ? QStringLiteral(" (I)") : QString());
}

void riga(GridSnapshot &t, int p, const GiocataAgenda &g, const Archivi &archivi, const UsciteNumeri *uscite, Totali &tot)
{
    colonneGiocata(t, p, g);
    const SeguitoGiocata::Esito e = SeguitoGiocata::segui(g, archivi(int(g.gioco)), archivi(0), uscite);
    if (!e.iniziata) {
        t.setText(p, 8, QLatin1Char('(') + FormatoValuta(e.residua) + QLatin1Char(')'));
        t.setText(p, 9, QStringLiteral("N.I."));
        t.setText(p, 5, QStringLiteral("0/") + QString::number(g.colpi));
        tot.residua += e.residua;
        return;
    }
    t.setText(p, 9, esito(e));
    if (!e.incompleta)
        t.setForeColor(p, 8, e.vincite.isEmpty() ? kTestoNegativo : kTestoVinto);
    QString spesa = FormatoValuta(e.spesa);
    if (e.residua > 0)
        spesa += QStringLiteral(" (+") + FormatoValuta(e.residua) + QLatin1Char(')');
    t.setText(p, 8, spesa);
    t.setText(p, 10, FormatoValuta(e.netta));
    t.setText(p, 11, FormatoValuta(e.netta - e.spesa));
    t.setText(p, 5, QString::number(e.giocati) + QLatin1Char('/') + QString::number(g.colpi)
                        + (e.interrotta ? QStringLiteral(" (I)") : QString()));
    tot.spesa += e.spesa;
    tot.residua += e.residua;
    tot.vincita += e.netta;
    tot.guadagno += e.netta - e.spesa;
}

void rigaTotali(GridSnapshot &t, int r, const Totali &tot)
{
    for (int c = 0; c <= 2; ++c)
        t.setText(r, c, QStringLiteral(" "));
    t.setText(r, 3, QStringLiteral("Totali"));
    QString spesa = FormatoValuta(tot.spesa);
    if (tot.residua > 0)
        spesa += QStringLiteral(" (+") + FormatoValuta(tot.residua) + QLatin1Char(')');
    t.setText(r, 8, spesa);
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

QString stringaRuote(const GiocataAgenda &g)
{
    if (g.gioco != 0)
        return {};
    if (g.suTutte())
        return QStringLiteral("Tu");
    QStringList sigle;
    for (int w = 1; w <= 11; ++w)
        if (g.ruote[std::size_t(w)] != 0)
            sigle << Principale::SiglaRuota(w);
    return sigle.join(QLatin1Char('.'));
}

QString stringaPuntate(const GiocataAgenda &g)
{
    QStringList voci;
    for (int k = 1; k <= GiocataAgenda::kTipi; ++k)
        if (g.posta(k, 1) > 0)
            voci << Principale::SiglaSorte(k) + QLatin1Char(' ') + FormatoValuta(g.posta(k, 1));
    return (g.progressione != 0 ? QStringLiteral("[P] ") : QString()) + voci.join(QStringLiteral(" - "));
}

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
    // The hits of every number, gathered once for all the Lotto plays.
    std::optional<UsciteNumeri> uscite;
    if (const cl_archivio *lotto = archivi(0); lotto && n > 0)
        uscite.emplace(*lotto);
    for (int p = 1; p <= n; ++p) {
        (void)run.step(1, n, p);
        riga(t, p, agenda.giocata(p), archivi, uscite ? &*uscite : nullptr, tot);
    }
    rigaTotali(t, n + 1, tot);
    return t;
}

} // namespace GrigliaAgenda

// The date-number search.
#include "ricercadate.h"

#include "rapportoricerca.h"

#include <archives/cl_archivio.h>
#include <core/classinumeri.h>
#include <core/combinatoria.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace RicercaArchivio {

namespace {

const char kLettere[] = {'G', 'M', 'A'};

void chiudi(ContatoriData &c, int e)
{
    if (c.ritardo > c.storico) {
        c.storico = c.ritardo;
        c.estrStorico = e;
    }
    c.ultimoRitardo = c.ritardo;
    c.ritardo = 0;
}

} // namespace

int AddendoData(const QString &testo)
{
    const double v = Vb::roundHalfEven(Vb::Val(testo));
    return int(std::clamp(v, -32768.0, 32767.0));
}

std::array<int, 3> NumeriData(const cl_archivio &lotto, int e, const std::array<int, 3> &addendi)
{
    const QDate d = Vb::toDate(lotto.getData(e));
    return {Principale::Fuori90(d.day() + addendi[0], 90), Principale::Fuori90(d.month() + addendi[1], 90),
            Principale::Fuori90(d.year() % 100 + addendi[2], 90)};
}

Verifica CercaDate(const cl_archivio &lotto, const ParametriDate &p, RisultatoDate &r, Progress &progresso)
{
    r = RisultatoDate{};
    r.parametri = p;
    if (int(std::count(p.componenti.begin(), p.componenti.end(), true)) < p.sorte) {
        const QString t = modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog"));
        return {false, t.isEmpty() ? QStringLiteral("Avvertenza") : t,
                QStringLiteral("La sorte indicata è troppo elevata oppure non sono stati selezionati sufficienti "
                               "valori di ricerca. Selezionare una sorte inferiore o aumentare il numero di numeri "
                               "da considerare (giorno, mese, anno).")};
    }
    r.frequenzaRitardi.assign(std::size_t(std::max(lotto.NumeroEstrazioni, 0)) + 1, 0);
    ProgressRun corsa(progresso, QString());
    const int passo = Principale::PassoAvanzamento(lotto.iniric, lotto.finric);
    for (int e = lotto.iniric; e <= lotto.finric; ++e) {
        if (e % passo == 0)
            (void)corsa.step(lotto.iniric, lotto.finric, e);
        if (!lotto.getEstrProc(e))
            continue;
        const std::array<int, 3> numeri = NumeriData(lotto, e, p.addendi);
        bool colpo = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.ruote[std::size_t(w)])
                continue;
            int conta = 0;
            QString trovati;
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = lotto.getEstratto(e, w, pos);
                for (std::size_t c = 0; c < 3; ++c)
                    if (p.componenti[c] && n == numeri[c]) {
                        ++conta;
                        trovati += QLatin1Char(kLettere[c]);
                    }
            }
            ContatoriData &x = r.ruote[std::size_t(w)];
            if (conta < p.sorte) {
                ++x.ritardo;
                continue;
            }
            colpo = true;
            const std::int64_t k = std::llround(Principale::Combinazioni(conta, p.sorte));
            r.uscite.push_back({e, x.ritardo, 0, std::uint8_t(w), 0,
                                {std::uint8_t(std::clamp(numeri[0], 0, 255)), std::uint8_t(std::clamp(numeri[1], 0, 255)),
                                 std::uint8_t(std::clamp(numeri[2], 0, 255)), 0}});
            r.credito.push_back(k);
            r.trovati.push_back(trovati);
            x.frequenza += k;
            r.unite.frequenza += k;
            if (x.ritardo >= 0 && x.ritardo < int(r.frequenzaRitardi.size()))
                ++r.frequenzaRitardi[std::size_t(x.ritardo)];
            chiudi(x, e);
        }
        if (colpo)
            chiudi(r.unite, e);
        else
            ++r.unite.ritardo;
    }
    return {true, {}, {}};
}

GrigliaRisultato ListaDate(const cl_archivio &lotto, const RisultatoDate &r)
{
    GrigliaRisultato g;
    const QString data = modLanguage::TestoLingua(QStringLiteral("dataU1"), QStringLiteral("singlewords"));
    const QStringList titoli = {QStringLiteral("Id"), QStringLiteral("Estr"), data.isEmpty() ? QStringLiteral("Data") : data,
                                QStringLiteral("Ruota"), QStringLiteral("Rit"), QStringLiteral("Fre"),
                                QStringLiteral("FreCum"), QStringLiteral("Estratti"), QStringLiteral("Trov")};
    g.intestazione(titoli, 0);
    g.larghezze = {650, 650, 1000, 600, 650, 600, 700, 1300, 700};
    std::int64_t cumulata = 0;
    for (std::size_t i = 0; i < r.uscite.size(); ++i) {
        const Uscita &u = r.uscite[i];
        cumulata += r.credito[i];
        if (g.celle.rows() > kRigheLista)
            continue;
        if (g.celle.rows() == kRigheLista) {
            g.aggiungi(QStringLiteral("etc."));
            continue;
        }
        g.aggiungi(QStringList{QString::number(i + 1), QString::number(u.estrazione), lotto.StrData(u.estrazione),
                               Principale::SiglaRuota(u.ruota), QString::number(u.ritardo), QString::number(r.credito[i]),
                               QString::number(cumulata), lotto.StringaEstr(u.estrazione, u.ruota, "."), r.trovati[i]}
                       .join(kTab));
    }
    g.celle.setTag(QStringLiteral("Ricerca Statistica date estrazioni su ") + StringaRuote(r.parametri.ruote)
                   + QStringLiteral(" per ") + TestoSorte(0, r.parametri.sorte));
    return g;
}

GrigliaRisultato RapportoDate(const cl_archivio &lotto, const RisultatoDate &r)
{
    GrigliaRisultato g;
    g.celle.resize(0, 2);
    g.celle.setMergeCells(GridSnapshot::MergeFree);
    g.larghezze = {2200, 6700};
    g.allineamenti = {1, 1}; // labels and values from the left, as in the other reports
    ScriviIntervallo(g, lotto);
    g.aggiungi(QStringLiteral("Parametro\tValore da sommare"));
    const char *nomi[] = {"Giorno", "Mese", "Anno"};
    for (std::size_t c = 0; c < 3; ++c)
        if (r.parametri.componenti[c])
            g.aggiungi(QString::fromLatin1(nomi[c]) + kTab + QString::number(r.parametri.addendi[c]));
    return g;
}

GrigliaRisultato RuoteDate(const cl_archivio &lotto, const RisultatoDate &r)
{
    GrigliaRisultato g;
    g.celle.setTag(QStringLiteral("Dettaglio Ruote"));
    g.intestazione({QStringLiteral("Ruota"), QStringLiteral("Rit."), QStringLiteral("Sto."), QStringLiteral("Data Sto."),
                    QStringLiteral("Fre."), QStringLiteral("Ult.rit.")},
                   1400);
    const auto riga = [&](const QString &nome, const ContatoriData &x) {
        return g.aggiungi(QStringList{nome, QString::number(x.ritardo), QString::number(x.storico),
                                      x.estrStorico ? lotto.StrData(x.estrStorico) : QStringLiteral("-"),
                                      QString::number(x.frequenza), QString::number(x.ultimoRitardo)}
                              .join(kTab));
    };
    for (int w = 1; w <= 11; ++w)
        if (r.parametri.ruote[std::size_t(w)])
            riga(Principale::NomeRuota(w), r.ruote[std::size_t(w)]);
    g.coloraRiga(riga(QStringLiteral("Unite"), r.unite), Rgb(222, 222, 222));
    return g;
}

GrigliaRisultato RitardiDate(const RisultatoDate &r)
{
    GrigliaRisultato g;
    g.celle.setTag(QStringLiteral("Frequenza dei ritardi"));
    g.rigaTitoli(2);
    g.celle.setText(0, 0, QStringLiteral("Rit"));
    g.celle.setText(0, 1, QStringLiteral("Fre"));
    g.larghezze = {2000, 4000};
    g.allineamenti.assign(2, 4);
    for (std::size_t d = 0; d < r.frequenzaRitardi.size(); ++d)
        if (r.frequenzaRitardi[d] > 0)
            g.aggiungi(QString::number(d) + kTab + QString::number(r.frequenzaRitardi[d]));
    return g;
}

} // namespace RicercaArchivio

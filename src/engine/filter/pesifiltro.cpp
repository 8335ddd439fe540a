// The filter's weights definitions: new, edited, renamed, described, computed and read.
#include "cl_filtro.h"

#include "pesistatistici.h"
#include "testifiltro.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>

namespace {

bool statistico(int tipo) { return tipo >= PesoRitardi && tipo <= PesoICs; }

// The window's content from a definition.
Filtri::SceltaPeso scelta(const DefinizionePesi &d)
{
    Filtri::SceltaPeso s;
    s.nome = d.NomePeso;
    s.tipo = d.TipoPeso;
    s.gioco = int(d.GiocoPeso);
    s.ruote = d.RuotePeso;
    s.jolly = d.SenzaJolly;
    s.valori = d.ValoriPeso;
    return s;
}

// ValoriPeso from the window: kind 0 the typed weights of 1..NN, the rest 0.
void valoriDaScelta(DefinizionePesi &d, const Filtri::SceltaPeso &s)
{
    const int nn = PesiStatistici::numeriGioco(s.gioco);
    d.ValoriPeso.fill(0);
    if (s.tipo != PesoUtente)
        return;
    for (int n = 1; n <= nn; ++n)
        d.ValoriPeso[std::size_t(n)] = s.valori[std::size_t(n)];
}

} // namespace

std::int16_t cl_filtro::getValorePeso(int numero, int np) const
{
    if (np < 1 || np > numeroPesi() || numero < 0 || numero > 90)
        return 0;
    return Pesi[std::size_t(np)].ValoriPeso[std::size_t(numero)];
}

QString cl_filtro::getNomePeso(int I) const
{
    return I >= 1 && I <= numeroPesi() ? Pesi[std::size_t(I)].NomePeso : QString();
}

void cl_filtro::leggiScelta(DefinizionePesi &d, const Filtri::SceltaPeso &s, bool nuovo) const
{
    d.NomePeso = s.nome;
    d.TipoPeso = s.tipo;
    valoriDaScelta(d, s);
    if (nuovo) {
        d.GiocoPeso = s.gioco;
        for (int w = 1; w <= 11; ++w)
            d.RuotePeso[std::size_t(w)] = s.gioco == 0 && s.tipo != PesoUtente && s.ruote[std::size_t(w)];
        d.SenzaJolly = statistico(s.tipo) && s.gioco != 0 && s.jolly;
    } else if (statistico(s.tipo)) {
        d.RuotePeso = s.ruote;
        d.RuotePeso[0] = false;
        d.GiocoPeso = s.gioco;
        d.SenzaJolly = s.gioco != 0 && s.jolly;
    }
}

void cl_filtro::NuovoPeso()
{
    const auto &f = Filtri::finestre();
    Filtri::SceltaPeso s;
    s.titolo = QStringLiteral("Nuova Definizione Pesi");
    if (!f.pesi || !f.pesi(s, true))
        return;
    DefinizionePesi d;
    leggiScelta(d, s, true);
    Pesi.push_back(d);
    modificato();
}

void cl_filtro::EditaPeso(int p)
{
    if (p < 1)
        return;
    const auto &f = Filtri::finestre();
    DefinizionePesi &d = Pesi[std::size_t(p)];
    Filtri::SceltaPeso s = scelta(d);
    s.titolo = QStringLiteral("Modifica Definizione Pesi <") + d.NomePeso + QLatin1Char('>');
    if (!f.pesi || !f.pesi(s, false))
        return;
    leggiScelta(d, s, false);
    modificato();
}

void cl_filtro::rinominaPeso(int ng)
{
    const auto &f = Filtri::finestre();
    QString &nome = Pesi[std::size_t(ng)].NomePeso;
    QString risposta;
    if (!f.inputTesto
        || !f.inputTesto(nome, QStringLiteral("Rinomina Definizione Pesi"),
                         QStringLiteral("Inserire il nuovo nome per la definizione pesi <") + nome + QStringLiteral(">."),
                         risposta, QString())
        || risposta.isEmpty())
        return;
    nome = risposta;
    modificato();
}

void cl_filtro::valutaPesi()
{
    m_compilato = nullptr; // the weights change
    for (int p = 1; p <= numeroPesi(); ++p) {
        DefinizionePesi &d = Pesi[std::size_t(p)];
        if (statistico(d.TipoPeso))
            PesiStatistici::calcola(d.TipoPeso, int(d.GiocoPeso), d.RuotePeso, d.SenzaJolly, d.ValoriPeso, &ea);
    }
}

QStringList cl_filtro::DescrizionePeso(int np)
{
    QStringList righe(95);
    const DefinizionePesi &d = Pesi[std::size_t(np)];
    const QString tab = QStringLiteral("\t");
    righe[0] = QStringLiteral("Nome") + tab + d.NomePeso;
    const int tipo = d.TipoPeso;
    righe[1] = QStringLiteral("Tipo:") + tab + PesiStatistici::nomiTipi().value(tipo);
    std::array<std::int16_t, 91> valori = d.ValoriPeso;
    if (statistico(tipo)) {
        righe[2] = QStringLiteral("Gioco:") + tab + Principale::NomeGioco(int(d.GiocoPeso));
        if (d.GiocoPeso == 0) {
            righe[3] = QStringLiteral("Ruote:") + tab;
            for (int w = 1; w <= 11; ++w) {
                if (d.RuotePeso[std::size_t(w)])
                    righe[3] += Principale::SiglaRuota(w) + QLatin1Char(' ');
            }
        } else {
            const cl_archivio *a = Principale::ArchivioGioco(int(d.GiocoPeso));
            const bool bonus = a && a->getNB() > 0;
            righe[3] = QStringLiteral("Jolly:") + tab
                       + (!bonus ? QStringLiteral("n.a.") : d.SenzaJolly ? QStringLiteral("Si") : QStringLiteral("No"));
        }
        PesiStatistici::calcola(tipo, int(d.GiocoPeso), d.RuotePeso, d.SenzaJolly, valori, &ea);
    }
    righe[4] = modLanguage::TestoLingua(QStringLiteral("numeroU1"), QStringLiteral("singlewords")) + tab
               + QStringLiteral("Peso");
    const int nn = std::min(PesiStatistici::numeriGioco(int(d.GiocoPeso)), 90);
    for (int n = 1; n <= nn; ++n)
        righe[4 + n] = QString::number(n) + tab + QString::number(valori[std::size_t(n)]);
    return righe;
}

void cl_filtro::MostraPeso(int np, Filtri::VistaDettagli &dett)
{
    dett.mostra(TestiFiltro::dettagliPeso(DescrizionePeso(np)));
}

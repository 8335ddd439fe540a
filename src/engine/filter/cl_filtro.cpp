#include "cl_filtro.h"

#include "condizionifiltro.h"

#include <core/formazione.h>
#include <core/impostazioni.h>
#include <core/testi.h>

namespace Filtri {
namespace {
FinestreFiltro &gestori()
{
    static FinestreFiltro f;
    return f;
}
} // namespace

void impostaFinestre(const FinestreFiltro &finestre) { gestori() = finestre; }
const FinestreFiltro &finestre() { return gestori(); }

} // namespace Filtri

cl_filtro::cl_filtro()
{
    GruppoFiltro base;
    base.NomeGruppo = QStringLiteral("Gruppo1");
    base.TipoLegame = LegameAND;
    base.GruppoAttivo = true;
    base.TabellaRecupero.crea(0, true);
    Gruppi.resize(1);
    Gruppi.push_back(std::move(base));
    Pesi.resize(1);
    ProprietaFiltro.autore = Principale::LeggiIni(QStringLiteral("Utente"), QStringLiteral("Nome"), QString())
                             + QLatin1Char(' ')
                             + Principale::LeggiIni(QStringLiteral("Utente"), QStringLiteral("Cognome"), QString());
}

cl_filtro::cl_filtro(const cl_filtro &altro)
    : filtrofile(altro.filtrofile), salvato(altro.salvato), ea(altro.ea),
      ProprietaFiltro(altro.ProprietaFiltro), Pesi(altro.Pesi), Gruppi(altro.Gruppi)
{
}

cl_filtro &cl_filtro::operator=(const cl_filtro &altro)
{
    if (this == &altro)
        return *this;
    filtrofile = altro.filtrofile;
    salvato = altro.salvato;
    ea = altro.ea;
    ProprietaFiltro = altro.ProprietaFiltro;
    Pesi = altro.Pesi;
    Gruppi = altro.Gruppi;
    m_presenze.svuota();
    m_compilato = nullptr;
    return *this;
}

bool cl_filtro::getStatoCond(int ng, int nc) const
{
    if (ng < 1 || ng > numerogruppi())
        return false;
    const GruppoFiltro &g = Gruppi[std::size_t(ng)];
    return nc >= 1 && nc <= g.NumCondizioni && g.condizione(nc).CondizioneAttiva;
}

bool cl_filtro::getStatoGruppo(int ng) const
{
    return ng >= 1 && ng <= numerogruppi() && Gruppi[std::size_t(ng)].GruppoAttivo;
}

QString cl_filtro::getStrNumsColsFiltro() const
{
    QList<bool> scelti(91, false);
    for (int g = 1; g <= numerogruppi(); ++g) {
        for (const CondizioneFiltro &c : Gruppi[std::size_t(g)].Condizioni) {
            if (c.TipoCondizione != 1)
                continue;
            for (int n = 1; n <= 90; ++n)
                scelti[n] = scelti[n] || c.NumeriScelti[std::size_t(n)];
        }
    }
    return Principale::StringaSelezionati(scelti);
}

std::int16_t cl_filtro::DecinaCabalistica(int n) { return CondizioniFiltro::DecinaCabalistica(n); }

void cl_filtro::aggiungiCondizione(int gr, const CondizioneFiltro &c)
{
    GruppoFiltro &g = Gruppi[std::size_t(gr)];
    m_compilato = nullptr;
    g.Condizioni.push_back(c);
    g.NumCondizioni = std::int16_t(g.Condizioni.size());
    g.TabellaRecupero.ridimensiona(2 * g.NumCondizioni);
}

void cl_filtro::Auto_Fisse(int gr)
{
    const auto &f = Filtri::finestre();
    QString testo;
    if (!f.sceltaNumeri || !f.sceltaNumeri(testo))
        return;
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(testo, 19, numeri, 90, true))
        return;
    const int k = numeri[0];
    CondizioneFiltro c;
    c.TipoCondizione = 1;
    c.CondizioneAttiva = true;
    QStringList nomi;
    for (int i = 1; i <= k; ++i) {
        c.NumeriScelti[std::size_t(numeri[i])] = true;
        nomi << QString::number(numeri[i]);
    }
    c.TabellaPres[std::size_t(k)] = Tristato::Ammesso;
    for (int i = 0; i <= k; ++i)
        c.TabellaCons[std::size_t(i)] = Tristato::Ammesso;
    for (int i = 1; i <= kPosizioniFiltro; ++i)
        c.PosizioniAttive[std::size_t(i)] = true;
    c.NomeCondizione = QStringLiteral("Fisse ") + nomi.join(QLatin1Char('-'));
    aggiungiCondizione(gr, c);
    modificato();
}

void cl_filtro::modificato(const QString &chiave)
{
    salvato = false;
    m_compilato = nullptr; // a run in progress no longer reads this filter
    disAlberoFiltri(chiave);
}

// The filter drawn into its bound tree view, and its details in a grid.
#include "cl_filtro.h"

#include "testifiltro.h"

#include <QSet>

namespace {

int gruppiAttivi(const cl_filtro &f, int g)
{
    int n = 0;
    for (int j = 2; j <= f.numerogruppi(); ++j) {
        const GruppoFiltro &gr = f.Gruppi[std::size_t(j)];
        n += gr.GruppoPadre == g && gr.GruppoAttivo ? 1 : 0;
    }
    return n;
}

} // namespace

QString cl_filtro::EtichettaCondizione(int g, int c) const
{
    const CondizioneFiltro &cond = Gruppi[std::size_t(g)].condizione(c);
    return TestiFiltro::etichetta(c, cond, getNomePeso(cond.IndicePeso));
}

void cl_filtro::setTree(Filtri::VistaAlbero *tv)
{
    m_albero = tv;
    disAlberoFiltri(QString());
}

void cl_filtro::disAlberoFiltri(const QString &keydavisualizzare)
{
    if (!m_albero)
        return;
    const QHash<QString, bool> espansi = m_albero->statiEspansi();
    QList<Filtri::NodoFiltro> nodi;
    for (int i = 1; i <= numeroPesi(); ++i)
        nodi.append({TestiFiltro::chiavePeso(i), QString(), Pesi[std::size_t(i)].NomePeso, QStringLiteral("p")});
    QSet<QString> aggiunti;
    QString padrePrecedente;
    for (int g = 1; g <= numerogruppi(); ++g) {
        const GruppoFiltro &gr = Gruppi[std::size_t(g)];
        const QString chiave = TestiFiltro::chiaveGruppo(g);
        // A parent not drawn yet: the group goes where the previous group went.
        const QString padre = TestiFiltro::chiaveGruppo(gr.GruppoPadre);
        const QString chiavePadre = aggiunti.contains(padre) ? padre : padrePrecedente;
        padrePrecedente = chiavePadre;
        nodi.append({chiave, chiavePadre, TestiFiltro::testoGruppo(gr, gruppiAttivi(*this, g)),
                     TestiFiltro::immagineGruppo(gr, chiavePadre.isEmpty()), espansi.value(chiave, false)});
        aggiunti.insert(chiave);
        for (int c = 1; c <= gr.NumCondizioni; ++c)
            nodi.append({TestiFiltro::chiaveCondizione(g, c), chiave, EtichettaCondizione(g, c),
                         TestiFiltro::immagineCondizione(gr.condizione(c))});
    }
    m_albero->ridisegna(nodi, keydavisualizzare);
}

void cl_filtro::mostraGruppo(int numg, Filtri::VistaDettagli &dett) const
{
    dett.mostra(TestiFiltro::dettagliGruppo(Gruppi[std::size_t(numg)], gruppiAttivi(*this, numg)));
}

void cl_filtro::mostraCondizione(int gr, int co, Filtri::VistaDettagli &dett) const
{
    const CondizioneFiltro &c = Gruppi[std::size_t(gr)].condizione(co);
    dett.mostra(TestiFiltro::dettagliCondizione(Gruppi[std::size_t(gr)], c, getNomePeso(c.IndicePeso)));
}

#include "testfiltro.h"

#include <common/frmgrid.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <filter/cl_filtro.h>
#include <generator/testfiltrosistema.h>
#include <platform/flexgrid.h>
#include <systems/cl_sistema.h>

namespace {

const char *const kPagina = "guida-in-linea-cerulvane/sistemi/generatore-sistemi-150";

void avviso(const char *chiave)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), modLanguage::TestoLingua(chiave, "sistemi"),
                   Avvisi::Icona::Informazione, QLatin1String(kPagina));
}

} // namespace

frmgrid *TestFiltroSuSistema(cl_filtro &filtro, QString nomefile)
{
    if (filtro.numerogruppi() == 0) {
        avviso("sistemi28");
        return nullptr;
    }
    cl_sistema s;
    if (!s.apriSistema(nomefile))
        return nullptr;
    if (s.numeroserie == 0) {
        avviso("sistemi27");
        return nullptr;
    }
    Progress &p = Notifiche::progresso();
    generatore::TabellaTestFiltro t;
    {
        const ProgressRun corsa(p, QString());
        t = generatore::TestaFiltro(filtro, s, p);
    }
    if (t.interrotto) {
        Avvisi::mostra(QString(),
                       Principale::ElaborazioneInterrotta() + QStringLiteral(" Il test del filtro non è stato completato."),
                       Avvisi::Icona::Informazione, QLatin1String(kPagina));
        return nullptr;
    }
    auto *w = new frmgrid;
    FlexGrid &g = *w->grid;
    const int colonne = int(t.intestazioni.size());
    Principale::ImpostaGriglia(g, true, 1, colonne, 1, 0);
    g.setVisible(false);
    Principale::RiempiRigaGriglia(g, 0, 0, t.intestazioni);
    Principale::LarghezzaTutteColonne(g, 2300);
    g.setColWidth(0, 1000);
    for (const QStringList &r : t.righe) {
        g.AddItem(r.mid(0, 2).join(QLatin1Char('\t')));
        Principale::RiempiRigaGriglia(g, g.Rows() - 1, 2, r.mid(2));
    }
    for (const QString &r : t.totali)
        g.AddItem(r);
    // The totals' captions span the first two columns. Each total row merges on its own: the
    // restricted mode would merge a row only under a merged row, and the series above are not.
    g.setMergeCells(GridSnapshot::MergeFree);
    for (int r = g.Rows() - 3; r < g.Rows(); ++r) {
        g.setTextMatrix(r, 1, g.TextMatrix(r, 0));
        g.setMergeRow(r, true);
    }
    g.setVisible(true);
    const QString titolo = QStringLiteral("Test filtro ")
        + (filtro.filtrofile.isEmpty() ? QStringLiteral("<filtro non salvato>") : filtro.filtrofile)
        + QStringLiteral(" sul sistema ") + s.nomeFileSist;
    w->setCaption(titolo);
    g.setTag(titolo);
    w->setDimensions(11000, 6000);
    w->setTop(400);
    w->setLeft(400);
    w->Show();
    return w;
}

#include "spogliosistema.h"

#include "frmspoglio.h"

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/frmmultitab.h>
#include <common/selezruote.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/poste.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>
#include <systems/rapportospoglio.h>

#include <QCheckBox>
#include <QFont>
#include <QIcon>
#include <QScrollBar>

namespace SpoglioSistema {

namespace {

const QString kPaginaSpoglioStorico = QStringLiteral("guida-in-linea-cerulvane/sistemi/spoglio-di-un-sistema-166");

void messaggioSpoglio(const QString &testo, const QString &pagina)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), testo, Avvisi::Icona::Informazione, pagina);
}

void impostaTabellaSpoglio(FlexGrid &g, const GridSnapshot &contenuto, const QList<int> &larghezze, int punti)
{
    g.setSnapshot(contenuto);
    for (int c = 0; c < larghezze.size() && c < g.Cols(); ++c) {
        g.setColWidth(c, larghezze[c]);
        g.setColAlignment(c, 3);
    }
    QFont f(QStringLiteral("Tahoma"));
    if (punti > 0)
        f.setPointSize(punti);
    g.setFont(f);
    // Wider where the text is wider than the column in the font of this screen.
    Principale::AdattaColonneAlTesto(g);
}

} // namespace

SpoglioStorico::Opzioni opzioni(const frmSpoglio &d)
{
    SpoglioStorico::Opzioni o;
    o.gioco = d.gioco();
    o.prima = d.slid[0]->value();
    o.ultima = d.slid[1]->value();
    o.tutte = d.chktutte->isChecked();
    for (int w = 1; w <= 11; ++w)
        o.ruote[std::size_t(w)] = d.SelezRuote1->Selected(w - 1);
    for (int p = 1; p <= 5; ++p)
        o.posizioni[std::size_t(p)] = d.chkedet[std::size_t(p - 1)]->isChecked();
    o.poste = Principale::Poste();
    o.colonnaSE = Principale::PrezzoColonnaSE();
    return o;
}

frmMultiTab *rapporto(const SpoglioStorico::Risultato &r, const cl_archivio &a, const cl_sistema &s,
                      const QString &ruote, const QIcon &icona)
{
    auto *w = new frmMultiTab;
    w->paginahelp = QStringLiteral("article/spoglio-di-un-sistema");
    const QStringList schede = RapportoSpoglio::titoliSchede();
    w->setTabs(3, schede);
    w->gioco = r.gioco;
    impostaTabellaSpoglio(*w->grid(0), RapportoSpoglio::parametri(r, a, ruote), {4000, 6000}, 12);
    const GridSnapshot righe = RapportoSpoglio::estrazioni(r, a);
    impostaTabellaSpoglio(*w->grid(1), righe, RapportoSpoglio::larghezzeEstrazioni(r.gioco, righe.cols()), 0);
    impostaTabellaSpoglio(*w->grid(2), RapportoSpoglio::sorti(r, a), RapportoSpoglio::larghezzeSorti(r.gioco), 10);
    w->setCaption(RapportoSpoglio::titoloFinestra(s));
    for (int k = 0; k < 3; ++k)
        w->grid(k)->setTag(w->windowTitle() + QStringLiteral("\r\n") + schede.value(k));
    w->setWindowIcon(icona);
    return w;
}

frmGrafico *grafico(const SpoglioStorico::Risultato &r, const cl_sistema &s)
{
    DatiGrafico dati;
    for (const SpoglioStorico::Punto &p : r.grafico)
        if (p.valida)
            dati.append({p.estrazione, Vb::fromCurrency(p.utile)});
    auto *g = new frmGrafico;
    g->paginahelp = kPaginaSpoglioStorico;
    g->graphxy(dati, RapportoSpoglio::titoloGrafico(s), QString(), QStringLiteral("Estrazioni"),
               StringTable::testo(9107).value_or(QString()));
    return g;
}

frmMultiTab *doSpoglio(QWidget *padre, const cl_sistema &s, const QIcon &icona)
{
    frmSpoglio d(padre);
    for (int n = 1; n <= 10; ++n)
        for (std::int32_t i = 1; i <= s.numeroserie; ++i)
            if (s.getNNSerie(i) == n) {
                d.setNN(n);
                break;
            }
    d.setGioco(0);
    for (;;) {
        d.exec();
        if (!d.risposta)
            return nullptr;
        const SpoglioStorico::Opzioni o = opzioni(d);
        const cl_archivio *a = Principale::ArchivioGioco(o.gioco);
        if (!a)
            return nullptr;
        const SpoglioStorico::Verifica v = SpoglioStorico::verifica(s, *a, o);
        if (v == SpoglioStorico::Verifica::TroppeEstrazioni) {
            messaggioSpoglio(SpoglioStorico::testoTroppeEstrazioni(), QStringLiteral("article/spoglio-di-un-sistema"));
            continue;
        }
        if (v == SpoglioStorico::Verifica::LunghezzeNonGiocabili) {
            messaggioSpoglio(SpoglioStorico::testoLunghezzeNonGiocabili(*a, o.gioco), Sistemi::kPaginaSistemi);
            continue;
        }
        SpoglioStorico::Risultato r;
        {
            ProgressRun run(Sistemi::progresso(), QString());
            r = SpoglioStorico::esegui(s, *a, o, Sistemi::progresso());
        }
        if (r.interrotto)
            continue;
        frmMultiTab *w = rapporto(r, *a, s, RapportoSpoglio::testoRuote(o.ruote, o.tutte), icona);
        if (o.gioco == 0 && d.chkgrafico->isChecked())
            grafico(r, s)->Show();
        w->Show();
        return w;
    }
}

} // namespace SpoglioSistema

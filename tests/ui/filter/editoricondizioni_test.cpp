// What every condition editor shares, kind by kind: the cancel button, the close box and Esc
// change nothing (salvato included), F1 opens the editors' help page, the load steps; and
// the editors reached through a tree bound to the filter, as the generator's editor does.
#include "condizioniprove.h"
#include "support/allamodale.h"

#include <common/dialogomodale.h>
#include <filter/condizioni/editorecondizione.h>
#include <filter/vistealbero.h>

#include <QTreeWidget>

namespace editoricondizioni_test {

using namespace condizioniprove;

enum class Uscita { Annulla, Chiudi, Esc };

// A filter with one stored condition of every kind, each in its own group.
cl_filtro filtroCompleto()
{
    cl_filtro f = filtroConPesi();
    for (int tipo = 1; tipo <= 11; ++tipo) {
        GruppoFiltro g;
        g.NomeGruppo = QStringLiteral("G%1").arg(tipo);
        g.GruppoPadre = 1;
        g.TabellaRecupero.crea(0, true);
        f.Gruppi.push_back(g);
        ++f.Gruppi[1].NumSottogruppi;
        CondizioneFiltro c = conPosizioni(tipo, QStringLiteral("C%1").arg(tipo), 8);
        intervalliNonUsati(c, true);
        c.TabellaPres[9] = 1; // above the length 6: warned on edit for 1, 2, 3, 6, 9
        c.TabellaCons[0] = 1;
        c.NumeriScelti[1] = c.NumeriScelti[2] = true;
        c.ModoCondizione = 1;
        c.IntervalliMin[1] = tipo == 5 ? 3 : 1;
        c.IntervalliMax[1] = 50;
        c.CriterioRip = 1;
        c.RuotaRip = 1;
        f.aggiungiCondizione(tipo + 1, c);
    }
    return f;
}

TEST(EditoriCondizione, CancelCloseAndEscChangeNothingForEveryKind)
{
    Prove::Ambiente amb;
    Installa installa;
    QStringList pagine;
    const auto prima = DialogoModale::impostaApriPagina([&pagine](const QString &p) { pagine << p; });
    cl_filtro f = filtroCompleto();
    f.salvato = true;
    const auto gruppi = f.Gruppi;
    for (Uscita u : {Uscita::Annulla, Uscita::Chiudi, Uscita::Esc}) {
        for (int tipo = 1; tipo <= 11; ++tipo) {
            for (bool nuova : {true, false}) {
                Modali::allaProssima<EditoreCondizione>([u, tipo](EditoreCondizione *d) {
                    EXPECT_EQ(d->CmdAnnulla->Caption(), QStringLiteral("Annulla")) << tipo;
                    EXPECT_EQ(d->Combo1 ? d->Combo1->count() : 26, 26) << tipo;
                    // Some input first: a position, a box, the active flag.
                    d->chkPos[0]->click();
                    if (d->pres[1])
                        premi(d->pres[1]);
                    d->Check1->click();
                    Prove::tasto(d, Qt::Key_F1);
                    EXPECT_TRUE(d->isVisible());
                    if (u == Uscita::Annulla)
                        clicca(d->CmdAnnulla);
                    else if (u == Uscita::Chiudi)
                        d->close();
                    else
                        Prove::tasto(d, Qt::Key_Escape);
                });
                if (nuova)
                    f.NuovaCondizione(tipo, tipo + 1, 6);
                else
                    f.editCond(tipo + 1, 1, 6);
                EXPECT_EQ(f.Gruppi, gruppi) << tipo;
                EXPECT_TRUE(f.salvato) << tipo;
            }
        }
    }
    ASSERT_EQ(pagine.size(), 3 * 22);
    EXPECT_EQ(pagine[0], QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151"));
    // Edits of kinds 1, 2, 3, 6 and 9 (9 above 6 allowed) warned even when cancelled; the
    // Somma table is not written by its editor, so it warns too on its stored entry.
    EXPECT_EQ(amb.messaggi.size(), 3u * 6u);
    DialogoModale::impostaApriPagina(prima);
}

// The host the generator's editor will be: a tree bound to the filter; a new condition is
// drawn and selected, an edit redraws its label.
TEST(EditoriCondizione, ReachedThroughTheFilterTree)
{
    Prove::Ambiente amb;
    Installa installa;
    cl_filtro f = filtroConPesi();
    QTreeWidget albero;
    albero.resize(300, 300);
    albero.show();
    AlberoFiltriQt vista(&albero);
    f.setTree(&vista);
    Modali::allaProssima<EditoreCondizione>([](EditoreCondizione *d) {
        clicca(d->cmdTu[0]);
        clicca(d->cmdTu[1]);
        clicca(d->CmdInser);
    });
    f.NuovaCondizione(9, 1, 6);
    ASSERT_NE(albero.currentItem(), nullptr);
    EXPECT_EQ(AlberoFiltriQt::chiave(albero.currentItem()), QStringLiteral("c001001"));
    EXPECT_EQ(albero.currentItem()->text(0), QStringLiteral("[1]  Specchi"));
    Modali::allaProssima<EditoreCondizione>([](EditoreCondizione *d) {
        d->ComboPeso->setCurrentIndex(2);
        clicca(d->CmdInser);
    });
    f.editCond(1, 1, 6);
    EXPECT_EQ(vista.nodo(QStringLiteral("c001001"))->text(0), QStringLiteral("[1]  Specchi [ --> Frequenze]"));
    Prove::fotografa(&albero, QStringLiteral("albero_condizioni"));
    f.setTree(nullptr);
}

} // namespace editoricondizioni_test

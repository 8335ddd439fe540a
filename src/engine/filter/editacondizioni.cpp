// New and changed conditions through their editor dialogs, and the warning on a presence
// table that allows more numbers than a combination holds.
#include "cl_filtro.h"

#include "editoricondizioni.h"
#include "testifiltro.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/stringtable.h>

namespace {

const QString kPaginaEditori =
    QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151");

// The warning on the first presence allowed above the combination length.
void avvisoIncongruenza(const CondizioneFiltro &c, int num1sist)
{
    for (int j = 0; j <= 20; ++j) {
        if (c.TabellaPres[std::size_t(j)] == 0 || j <= num1sist)
            continue;
        QString t = StringTable::testo(7125).value_or(QStringLiteral(
            "Rilevata una possibile incongruenza nel condizionamento.%1La condizione appena impostata richiede una "
            "presenza di numeri nella colonna maggiore della lunghezza massima dell'attuale sistema."));
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog"), t.replace(QLatin1String("%1"), QLatin1String("\r\n")),
                       Avvisi::Icona::Informazione);
        return;
    }
}

bool avvisaDopoModifica(int tipo)
{
    return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 6 || tipo == 9;
}

} // namespace

QStringList cl_filtro::vociPeso(bool prefisso) const
{
    QStringList voci{modLanguage::TestoLingua("numeri", "stat")};
    for (int p = 1; p <= numeroPesi(); ++p)
        voci << (prefisso ? QStringLiteral("[P] ") : QString()) + Pesi[std::size_t(p)].NomePeso;
    return voci;
}

void cl_filtro::NuovaCondizione(int tipo, int gr, int num1sist)
{
    if (gr < 1 || gr > numerogruppi() || !EditoriCondizione::editore(tipo))
        return;
    if (Gruppi[std::size_t(gr)].NumSottogruppi > 0) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"),
                       StringTable::testo(7100).value_or(QStringLiteral(
                           "Impossibile inserire una condizione in un gruppo di gruppi. Un gruppo può contenere o "
                           "soli gruppi o sole condizioni. Eliminare eventuali sottogruppi preesistenti per inserire "
                           "una condizione nel gruppo prescelto.")),
                       Avvisi::Icona::Informazione, kPaginaEditori);
        return;
    }
    Filtri::StatoEditore s = EditoriCondizione::statoNuovo(tipo, Gruppi[std::size_t(gr)].NomeGruppo, vociPeso(false));
    s.testoConferma = QStringLiteral("Ok");
    const auto &f = Filtri::finestre();
    if (!f.condizione || !f.condizione(s))
        return;
    aggiungiCondizione(gr, CondizioneFiltro{});
    GruppoFiltro &g = Gruppi[std::size_t(gr)];
    CondizioneFiltro &c = g.condizione(g.NumCondizioni);
    EditoriCondizione::editore(tipo)->leggi(s, c);
    if (tipo >= 1 && tipo <= 3)
        avvisoIncongruenza(c, num1sist);
    const QString chiave = TestiFiltro::chiaveCondizione(gr, g.NumCondizioni);
    modificato(chiave);
    if (m_albero)
        m_albero->seleziona(chiave);
}

void cl_filtro::editCond(int gr, int co, int num1sist)
{
    if (gr < 1 || gr > numerogruppi() || co < 1 || co > Gruppi[std::size_t(gr)].NumCondizioni)
        return;
    CondizioneFiltro &c = Gruppi[std::size_t(gr)].condizione(co);
    const EditoriCondizione::Editore *e = EditoriCondizione::editore(c.TipoCondizione);
    if (!e)
        return;
    const QString titolo = StringTable::testo(7097).value_or(QStringLiteral("Modifica Condizione - "))
                           + EtichettaCondizione(gr, co);
    Filtri::StatoEditore s = EditoriCondizione::statoModifica(c, titolo, vociPeso(true));
    s.testoConferma = modLanguage::TestoLingua("modifica", "operazioni");
    const auto &f = Filtri::finestre();
    if (f.condizione && f.condizione(s)) {
        e->leggi(s, c);
        salvato = false;
    }
    disAlberoFiltri(QString());
    if (avvisaDopoModifica(c.TipoCondizione))
        avvisoIncongruenza(c, num1sist);
}

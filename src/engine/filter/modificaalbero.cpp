// The operations that change the shape of the filter tree: new, cloned, moved, copied and
// deleted groups and conditions, a new parent above a group, renaming, switching on and off,
// and deleting a weights definition.
#include "cl_filtro.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>

namespace {

const QString kPagina = QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151");

// The message box with a Help button of the tree editor.
void errore(const QString &messaggio)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), messaggio, Avvisi::Icona::Informazione, kPagina);
}

bool conferma(const QString &titolo, const QString &domanda, Filtri::IconaDomanda icona = Filtri::IconaDomanda::Domanda)
{
    const auto &f = Filtri::finestre();
    return f.domanda && f.domanda(titolo, domanda, Filtri::Pulsanti::SiNo, icona) == Filtri::Si;
}

// Asks a name; empty when cancelled or left empty.
QString chiediNome(const QString &iniziale, const QString &titolo, const QString &domanda)
{
    const auto &f = Filtri::finestre();
    QString risposta;
    if (!f.inputTesto || !f.inputTesto(iniziale, titolo, domanda, risposta, kPagina))
        return QString();
    return risposta;
}

QString chiaveGruppo(int g) { return QStringLiteral("g") + QString::number(g); }

const QString kNuovoGruppo = QStringLiteral("Nuovo Gruppo");

} // namespace

bool cl_filtro::discendente(int g, int antenato) const
{
    for (int i = 0; g > 0 && i <= numerogruppi(); ++i) {
        if (g == antenato)
            return true;
        g = Gruppi[std::size_t(g)].GruppoPadre;
    }
    return false;
}

void cl_filtro::limitaLegame(int g, bool perGruppo)
{
    GruppoFiltro &gr = Gruppi[std::size_t(g)];
    if (gr.TipoLegame != Specifico)
        return;
    const int n = perGruppo ? gr.NumSottogruppi : gr.NumCondizioni;
    bool cambiato = false;
    if (gr.LegameMax > n) {
        gr.LegameMax = std::int16_t(n);
        cambiato = true;
    }
    if (gr.LegameMin > n) {
        gr.LegameMin = std::int16_t(n);
        cambiato = true;
    }
    if (!cambiato)
        return;
    Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog"),
                   perGruppo ? QStringLiteral("A seguito dell'eliminazione del gruppo, è stato aggiornato il legame "
                                              "specifico che era stato impostato tra i gruppi del gruppo-padre.")
                             : QStringLiteral("A seguito dell'eliminazione della condizione, è stato aggiornato il "
                                              "legame specifico che era stato impostato tra le condizioni del gruppo."),
                   Avvisi::Icona::Informazione);
}

bool cl_filtro::NuovoGruppo(int gruppopadre)
{
    if (Gruppi[std::size_t(gruppopadre)].NumCondizioni > 0) {
        errore(QStringLiteral("Impossibile inserire un gruppo in un gruppo avente delle condizioni. Un gruppo può "
                              "contenere o soli gruppi o sole condizioni. Eliminare eventuali condizioni preesistenti "
                              "per inserire un gruppo nel gruppo prescelto."));
        return false;
    }
    const QString nome = chiediNome(kNuovoGruppo, kNuovoGruppo + QStringLiteral(" di Condizioni"),
                                    QStringLiteral("Nome del gruppo di condizioni da inserire"));
    if (nome.isEmpty())
        return false;
    GruppoFiltro g;
    g.NomeGruppo = nome;
    g.TipoLegame = LegameAND;
    g.GruppoAttivo = true;
    g.TabellaRecupero.crea(0, true);
    g.GruppoPadre = std::int16_t(gruppopadre);
    Gruppi.push_back(std::move(g));
    ++Gruppi[std::size_t(gruppopadre)].NumSottogruppi;
    modificato();
    return true;
}

void cl_filtro::clonaSottogruppi(int sorgente, int padre, int limite)
{
    for (int i = 1; i <= limite; ++i) {
        if (Gruppi[std::size_t(i)].GruppoPadre != sorgente)
            continue;
        GruppoFiltro copia = Gruppi[std::size_t(i)];
        copia.GruppoPadre = std::int16_t(padre);
        Gruppi.push_back(std::move(copia));
        clonaSottogruppi(i, numerogruppi(), limite);
    }
}

bool cl_filtro::ClonaGruppo(int ng)
{
    if (ng == 1) {
        errore(QStringLiteral("Non si può clonare il gruppo base."));
        return false;
    }
    GruppoFiltro copia = Gruppi[std::size_t(ng)];
    if (!copia.NomeGruppo.contains(QLatin1String("(clonato)")))
        copia.NomeGruppo += QStringLiteral(" (clonato)");
    const int nuovo = numerogruppi() + 1;
    Gruppi.push_back(std::move(copia));
    ++Gruppi[std::size_t(Gruppi[std::size_t(ng)].GruppoPadre)].NumSottogruppi;
    if (Gruppi[std::size_t(ng)].NumSottogruppi > 0)
        clonaSottogruppi(ng, nuovo, nuovo - 1);
    modificato(chiaveGruppo(nuovo));
    return true;
}

void cl_filtro::copiaGruppo(int ngsorgente, int ngnuovopadre)
{
    const int n = numerogruppi();
    GruppoFiltro copia = Gruppi[std::size_t(ngsorgente)];
    copia.GruppoPadre = std::int16_t(ngnuovopadre);
    copia.NumSottogruppi = 0;
    Gruppi.push_back(std::move(copia));
    ++Gruppi[std::size_t(ngnuovopadre)].NumSottogruppi;
    for (int i = 1; i <= n; ++i) {
        if (Gruppi[std::size_t(i)].GruppoPadre == ngsorgente)
            copiaGruppo(i, n + 1);
    }
}

int cl_filtro::spostaInFondo(int ng, int segui)
{
    const int n = numerogruppi();
    std::vector<int> restanti, spostati, nuovo(std::size_t(n) + 1, 0);
    for (int g = 1; g <= n; ++g)
        (discendente(g, ng) ? spostati : restanti).push_back(g);
    restanti.insert(restanti.end(), spostati.begin(), spostati.end());
    for (int i = 0; i < n; ++i)
        nuovo[std::size_t(restanti[std::size_t(i)])] = i + 1;
    std::vector<GruppoFiltro> ordinati(std::size_t(n) + 1);
    for (int i = 0; i < n; ++i) {
        GruppoFiltro g = std::move(Gruppi[std::size_t(restanti[std::size_t(i)])]);
        if (g.GruppoPadre > 0)
            g.GruppoPadre = std::int16_t(nuovo[std::size_t(g.GruppoPadre)]);
        ordinati[std::size_t(i) + 1] = std::move(g);
    }
    Gruppi = std::move(ordinati);
    return nuovo[std::size_t(segui)];
}

void cl_filtro::spostaGruppo(int ng, int ngnuovopadre, bool copia)
{
    if (ng == 1 || discendente(ngnuovopadre, ng)) {
        errore(QStringLiteral("Impossibile spostare o copiare un gruppo in se stesso o in uno dei suoi sottogruppi."));
        return;
    }
    if (Gruppi[std::size_t(ngnuovopadre)].NumCondizioni > 0) {
        errore(QStringLiteral("Impossibile inserire un gruppo in un gruppo avente delle condizioni. Un gruppo può "
                              "contenere o soli gruppi o sole condizioni."));
        return;
    }
    int destinazione = ngnuovopadre;
    if (copia) {
        copiaGruppo(ng, ngnuovopadre);
    } else {
        const int p = Gruppi[std::size_t(ng)].GruppoPadre;
        --Gruppi[std::size_t(p)].NumSottogruppi;
        Gruppi[std::size_t(ng)].GruppoPadre = std::int16_t(ngnuovopadre);
        ++Gruppi[std::size_t(ngnuovopadre)].NumSottogruppi;
        limitaLegame(p, true);
        // Under a later group the moved sub-tree goes after every other group, so that
        // every parent still precedes its sub-groups.
        if (ngnuovopadre > ng)
            destinazione = spostaInFondo(ng, ngnuovopadre);
    }
    modificato(chiaveGruppo(destinazione));
}

void cl_filtro::spostaCondizione(int ng, int co, int ngnuovopadre, bool copia)
{
    if (Gruppi[std::size_t(ngnuovopadre)].NumSottogruppi > 0) {
        errore(QStringLiteral("Impossibile inserire una condizione in un gruppo avente dei sottogruppi. Un gruppo "
                              "può contenere o soli gruppi o sole condizioni."));
        return;
    }
    const CondizioneFiltro c = Gruppi[std::size_t(ng)].condizione(co);
    if (!copia) {
        GruppoFiltro &g = Gruppi[std::size_t(ng)];
        const int n = g.NumCondizioni;
        g.Condizioni.erase(g.Condizioni.begin() + (co - 1));
        g.NumCondizioni = std::int16_t(n - 1);
        if (n == 1)
            g.TabellaRecupero.svuota();
        else
            g.TabellaRecupero.ridimensiona(2 * (n - 1));
        limitaLegame(ng, false);
    }
    aggiungiCondizione(ngnuovopadre, c);
    modificato(chiaveGruppo(ngnuovopadre));
}

void cl_filtro::RendiSottoGruppo(int ng)
{
    const int p = Gruppi[std::size_t(ng)].GruppoPadre;
    GruppoFiltro nuovo;
    nuovo.NomeGruppo = kNuovoGruppo;
    nuovo.NumSottogruppi = 1;
    nuovo.TipoLegame = LegameAND;
    nuovo.GruppoAttivo = true;
    nuovo.GruppoPadre = std::int16_t(p);
    Gruppi.insert(Gruppi.begin() + ng, std::move(nuovo));
    for (int g = ng + 1; g <= numerogruppi(); ++g) {
        if (Gruppi[std::size_t(g)].GruppoPadre >= ng)
            ++Gruppi[std::size_t(g)].GruppoPadre;
    }
    Gruppi[std::size_t(ng) + 1].GruppoPadre = std::int16_t(ng);
    modificato();
}

void cl_filtro::rinominaGruppo(int ng)
{
    QString &nome = Gruppi[std::size_t(ng)].NomeGruppo;
    const QString r = chiediNome(nome, QStringLiteral("Rinomina Gruppo Condizioni"),
                                 QStringLiteral("Inserire il nuovo nome per il gruppo di condizioni:\r\n<%1>").arg(nome));
    if (r.isEmpty())
        return;
    nome = r;
    modificato();
}

void cl_filtro::rinominaCondizione(int ng, int co)
{
    QString &nome = Gruppi[std::size_t(ng)].condizione(co).NomeCondizione;
    const QString r = chiediNome(nome, QStringLiteral("Rinomina Condizione"),
                                 QStringLiteral("Inserire il nuovo nome per la condizione:\r\n<%1>").arg(nome));
    if (r.isEmpty())
        return;
    nome = r;
    modificato();
}

void cl_filtro::invertiStato(int ng, int nc)
{
    if (nc != 0) {
        bool &stato = Gruppi[std::size_t(ng)].condizione(nc).CondizioneAttiva;
        stato = !stato;
    } else if (ng == 1) {
        Avvisi::mostra(QString(), QStringLiteral("Impossibile disattivare il gruppo base."), Avvisi::Icona::Informazione);
        return;
    } else {
        bool &stato = Gruppi[std::size_t(ng)].GruppoAttivo;
        stato = !stato;
    }
    modificato();
}

void cl_filtro::ClonaCondizione(int co, int gr)
{
    const CondizioneFiltro c = Gruppi[std::size_t(gr)].condizione(co);
    aggiungiCondizione(gr, c);
    modificato();
}

void cl_filtro::eliminaCond(int ng, int nc)
{
    if (!conferma(modLanguage::TestoLingua("richconferma", "dialog"),
                  QStringLiteral("Cancellare la condizione <") + EtichettaCondizione(ng, nc) + QStringLiteral("> ?")))
        return;
    ProgressRun striscia(Notifiche::progresso(), QString());
    GruppoFiltro &g = Gruppi[std::size_t(ng)];
    g.Condizioni.erase(g.Condizioni.begin() + (nc - 1));
    g.NumCondizioni = std::int16_t(g.Condizioni.size());
    limitaLegame(ng, false);
    modificato();
}

void cl_filtro::rimuoviGruppo(int k)
{
    Gruppi.erase(Gruppi.begin() + k);
    for (int g = 1; g <= numerogruppi(); ++g) {
        std::int16_t &p = Gruppi[std::size_t(g)].GruppoPadre;
        if (p > k)
            --p;
        else if (p == k)
            p = 0;
    }
}

void cl_filtro::eliminaGruppo(int ng, bool epeso)
{
    if (epeso) {
        if (!conferma(modLanguage::TestoLingua("richconferma", "dialog"),
                      QStringLiteral("Si desidera eliminare la definizione pesi <") + Pesi[std::size_t(ng)].NomePeso
                          + QStringLiteral("> ?")))
            return;
        for (int g = 1; g <= numerogruppi(); ++g) {
            for (int c = 1; c <= Gruppi[std::size_t(g)].NumCondizioni; ++c) {
                if (Gruppi[std::size_t(g)].condizione(c).IndicePeso != ng)
                    continue;
                const QString avviso = QStringLiteral("La definizione pesi è utilizzata dalla condizione <")
                                       + EtichettaCondizione(g, c) + QStringLiteral("> del gruppo <")
                                       + Gruppi[std::size_t(g)].NomeGruppo
                                       + QStringLiteral(">. Proseguire con l'eliminazione? La condizione indicata "
                                                        "sarà applicata ai numeri.");
                if (!conferma(modLanguage::TestoLingua("attenzione", "dialog"), avviso, Filtri::IconaDomanda::Esclamazione))
                    return;
            }
        }
        for (int g = 1; g <= numerogruppi(); ++g) {
            for (CondizioneFiltro &c : Gruppi[std::size_t(g)].Condizioni) {
                if (c.IndicePeso == ng)
                    c.IndicePeso = 0;
                else if (c.IndicePeso > ng)
                    --c.IndicePeso;
            }
        }
        Pesi.erase(Pesi.begin() + ng);
        modificato();
        return;
    }
    if (ng == 1) {
        errore(QStringLiteral("Impossibile eliminare il gruppo base."));
        return;
    }
    if (!conferma(modLanguage::TestoLingua("richconferma", "dialog"), QStringLiteral("Si desidera eliminare il gruppo <")
                                                       + Gruppi[std::size_t(ng)].NomeGruppo + QStringLiteral("> ?")))
        return;
    const int p = Gruppi[std::size_t(ng)].GruppoPadre;
    --Gruppi[std::size_t(p)].NumSottogruppi;
    limitaLegame(p, true);
    rimuoviGruppo(ng);
    for (bool ancora = true; ancora;) {
        ancora = false;
        for (int j = 2; j <= numerogruppi(); ++j) {
            if (Gruppi[std::size_t(j)].GruppoPadre == 0) {
                rimuoviGruppo(j);
                ancora = true;
                break;
            }
        }
    }
    modificato(chiaveGruppo(p));
}

// The filter's file members: save, open (after the unsaved-changes question) and the
// properties dialog.
#include "cl_filtro.h"

#include "formatofiltro.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <platform/safefile.h>

namespace {

QString filtroFile() { return modLanguage::TestoLingua("filtrosistemi", "filtrifiles"); }

void mostraErrore(const QString &messaggio)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), messaggio, Avvisi::Icona::Errore);
}

} // namespace

bool cl_filtro::salvaSu(const QString &percorso, QString *errore)
{
    FormatoFiltro::Contenuto c{Gruppi, ProprietaFiltro, Pesi};
    QByteArray dati;
    if (!FormatoFiltro::codifica(c, dati, errore))
        return false;
    if (!SafeFile::save(percorso, dati, errore))
        return false;
    filtrofile = percorso;
    salvato = true;
    return true;
}

QString cl_filtro::FileSalvaFiltro()
{
    const auto &f = Filtri::finestre();
    const QString percorso = f.dialogoSalva ? f.dialogoSalva(QStringLiteral("Salva Filtro Cerulvane"), filtroFile(),
                                                             QStringLiteral("cdz"))
                                            : QString();
    if (percorso.isEmpty())
        return QString();
    ProgressRun striscia(Notifiche::progresso(), QString());
    QString errore;
    if (!salvaSu(percorso, &errore)) {
        mostraErrore(QStringLiteral("Impossibile salvare il filtro nel file \"%1\": %2").arg(percorso, errore));
        return QString();
    }
    return percorso;
}

bool cl_filtro::FileApriFiltro(const QString &nomefile)
{
    const auto &f = Filtri::finestre();
    if (!salvato) {
        const int r = f.domanda ? f.domanda(modLanguage::TestoLingua("attenzione", "dialog"),
                                            modLanguage::TestoLingua("filtrononsalvato", "filtrifiles")
                                                .replace(QLatin1String("%1"), QLatin1String("\r\n")),
                                            Filtri::Pulsanti::SiNoAnnulla, Filtri::IconaDomanda::Esclamazione)
                                : int(Filtri::Annulla);
        if (r == Filtri::Annulla)
            return false;
        // A save that is cancelled or fails stops the open: the changes are not lost.
        if (r == Filtri::Si && FileSalvaFiltro().isEmpty())
            return false;
    }
    QString percorso = nomefile;
    if (percorso.isEmpty()) {
        percorso = f.dialogoApri ? f.dialogoApri(modLanguage::TestoLingua("aprifiltro", "filtrifiles"), filtroFile(), QStringLiteral("cdz"))
                                 : QString();
        if (percorso.isEmpty())
            return false;
    }
    FormatoFiltro::Contenuto c;
    {
        ProgressRun striscia(Notifiche::progresso(), QString());
        QByteArray dati;
        QString errore;
        if (!SafeFile::load(percorso, &dati, &errore) || !FormatoFiltro::decodifica(dati, c, &errore)) {
            mostraErrore(QStringLiteral("Impossibile aprire il filtro \"%1\".\r\n%2").arg(percorso, errore));
            return false;
        }
    }
    m_compilato = nullptr;
    Gruppi = std::move(c.gruppi);
    Pesi = std::move(c.pesi);
    ProprietaFiltro = c.proprieta;
    m_presenze.svuota();
    filtrofile = percorso;
    salvato = true;
    disAlberoFiltri(QString());
    if (m_albero)
        m_albero->espandiTutto();
    return true;
}

void cl_filtro::MostraPropFiltro()
{
    const auto &f = Filtri::finestre();
    ProprietaFile testi = ProprietaFiltro;
    if (!f.proprieta || !f.proprieta(testi, filtrofile))
        return;
    ProprietaFiltro = testi;
    salvato = false;
}

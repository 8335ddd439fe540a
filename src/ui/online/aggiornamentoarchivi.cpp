#include "aggiornamentoarchivi.h"

#include "internetfile.h"
#include "richiestahttp.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <online/installazionearchivio.h>
#include <online/richiesteaggiornamento.h>
#include <online/rispostarevisioni.h>

#include <QDir>
#include <QTemporaryDir>

namespace AggiornamentoArchivi {

Revisioni verificaRevisioni(const QString &base)
{
    Revisioni r;
    const QString risposta = RichiestaHttp::testo(RichiesteAggiornamento::revisioni(base, Principale::VersioneProgramma()));
    if (risposta.isEmpty())
        return r;
    if (RichiesteAggiornamento::paginaErrore(risposta)) {
        r.erroreConnessione = true;
        return r;
    }
    const auto server = RispostaRevisioni::leggi(risposta, &r.errore);
    if (!server)
        return r;
    r.giochi = RispostaRevisioni::daAggiornare(*server, [](int g) {
        const cl_archivio *a = Principale::ArchivioGioco(g);
        return a ? a->indiceRevArchivio : INT32_MAX;
    });
    for (int g : r.giochi) {
        const auto i = std::find(RichiesteAggiornamento::kGiochi.begin(), RichiesteAggiornamento::kGiochi.end(), g)
            - RichiesteAggiornamento::kGiochi.begin();
        r.remote.push_back((*server)[std::size_t(i)]);
    }
    return r;
}

bool scaricaArchivioCompleto(const QString &base, int gioco, InternetFile &downloader, QString *errore,
                             const InstallazioneArchivio::Conferma &conferma, const std::function<bool()> &annulla)
{
    const cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (!a) {
        *errore = QStringLiteral("archivio non disponibile");
        return false;
    }
    const RichiestaHttp::Risposta r = RichiestaHttp::get(
        RichiesteAggiornamento::zipArchivio(base, gioco, Principale::VersioneProgramma()),
        RichiestaHttp::kAttesaPredefinita, annulla);
    if (r.annullata) {
        *errore = QStringLiteral("scaricamento annullato");
        return false;
    }
    const QString risposta = r.ok ? r.testo.trimmed() : QString();
    if (risposta.isEmpty()) {
        *errore = QStringLiteral("il server non ha indicato l'indirizzo dell'archivio");
        return false;
    }
    const QUrl zip(risposta);
    if (!RichiesteAggiornamento::sulServer(zip, base)) {
        *errore = QStringLiteral("l'indirizzo dell'archivio non è sul server degli aggiornamenti");
        return false;
    }
    // The zip goes to a folder of its own that disappears with everything in it.
    QTemporaryDir temporanea(Principale::CartellaDati() + QStringLiteral("Archivi/scaricamento-XXXXXX"));
    if (!temporanea.isValid()) {
        *errore = QStringLiteral("impossibile creare un file temporaneo nella cartella degli archivi");
        return false;
    }
    const QString locale = QDir(temporanea.path()).filePath(InstallazioneArchivio::nomeZip(a->getNomeArcFile()));
    QString erroreDownload;
    const auto c = QObject::connect(&downloader, &InternetFile::DownloadError, &downloader,
                                    [&](const QString &e) { erroreDownload = e; });
    bool annullato = false;
    const auto d = QObject::connect(&downloader, &InternetFile::DownloadCancelled, &downloader,
                                    [&](qint64) { annullato = true; });
    downloader.ConnectType = 2;
    downloader.Url = zip.toString();
    downloader.RequestInformation();
    downloader.LocalFile = locale;
    // A cancel while the server was asked for the size starts no transfer.
    annullato = downloader.annullamentoRichiesto();
    const bool partito = annullato || downloader.StartDownload();
    QObject::disconnect(c);
    QObject::disconnect(d);
    if (!partito || annullato || !erroreDownload.isEmpty()) {
        const QString motivo = erroreDownload.isEmpty() ? QStringLiteral("già in corso")
                                                        : InternetFile::motivo(erroreDownload);
        *errore = annullato ? QStringLiteral("scaricamento annullato")
                            : QStringLiteral("scaricamento non riuscito (%1)").arg(motivo);
        return false;
    }
    return InstallazioneArchivio::installa(locale, *a, errore, conferma);
}

namespace {

// One request of the game's draws from its archive's last day, applied to the archive.
AggiornamentoEstrazioni::Esito richiestaEstrazioni(const QString &base, cl_archivio &a, Arresto *arresto,
                                                   const std::function<bool()> &annulla, bool *segue)
{
    *segue = false;
    const double ultima = a.NumeroEstrazioni > 0 ? a.getData(a.NumeroEstrazioni) : 0;
    const RichiestaHttp::Risposta r = RichiestaHttp::get(
        RichiesteAggiornamento::estrazioni(base, ultima, a.gioco(), Principale::VersioneProgramma()),
        RichiestaHttp::kAttesaPredefinita, annulla);
    if (!r.ok) {
        if (arresto && r.stato == 503)
            *arresto = Arresto::occupato;
        else if (arresto && r.stato == 0 && !r.errore.isEmpty() && !r.annullata)
            *arresto = Arresto::senzaRisposta;
        return {-1, QString(), false, r.errore};
    }
    // A draw line cut inside its last number still reads as a draw: only a reply that gave
    // its length and ends with its end line is known to be whole.
    if (!r.fineDichiarata)
        return {-1, QString(), false,
                QStringLiteral("la risposta del server non indica la sua lunghezza: non si può sapere se è arrivata intera")};
    QString corpo, motivo;
    AggiornamentoEstrazioni::Fine fine;
    if (!AggiornamentoEstrazioni::togliFine(a.gioco(), r.testo, &corpo, &fine, &motivo))
        return {-1, QString(), false, motivo};
    *segue = fine.segue;
    return AggiornamentoEstrazioni::applica(a, corpo);
}

} // namespace

AggiornamentoEstrazioni::Esito aggiornaGioco(const QString &base, int gioco, Arresto *arresto,
                                             const std::function<bool()> &annulla)
{
    if (arresto)
        *arresto = Arresto::nessuno;
    cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (!a)
        return {-1, QString(), false, QStringLiteral("archivio non disponibile")};
    int aggiunte = 0;
    AggiornamentoEstrazioni::Esito e;
    for (int i = 0; i < kMassimoRichieste; ++i) {
        bool segue = false;
        e = richiestaEstrazioni(base, *a, arresto, annulla, &segue);
        if (e.risultato < 0) {
            e.aggiunte = aggiunte;
            if (aggiunte > 0)
                e.stato = AggiornamentoEstrazioni::statoInserite(aggiunte);
            return e;
        }
        aggiunte += e.risultato;
        // A reply that adds nothing ends the update even when the server says more follow.
        if (e.risultato == 0 || !segue || (annulla && annulla()))
            break;
    }
    if (aggiunte == 0)
        return e;
    return {aggiunte, AggiornamentoEstrazioni::statoInserite(aggiunte), e.archivioIndietro, {}};
}

} // namespace AggiornamentoArchivi

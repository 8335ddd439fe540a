#include "modificheestrazioni.h"
#include "linguaarchivi.h"
#include "testodataestrazione.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>

#include <QDate>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Archivi {

namespace {

QString testo(const char *chiave, const char *predefinito) { return testoModifica(chiave, predefinito); }

bool rifiuta(const cl_archivio &a, const QString &motivo, QString *errore)
{
    if (errore)
        *errore = motivo;
    else
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")), motivo,
                       Avvisi::Icona::Informazione, a.GetPaginaHelp());
    return false;
}

bool dataReale(double d) { return std::isfinite(d) && d >= 2.0 && d < 2958466.0; }

// A new draw comes after the one it follows: on a later day; later the same day for a game
// whose dates carry the hour (WinForLife); on the same day or a later one for a game drawn
// more than once a day whose dates are the day alone (MillionDay).
bool dopoLaPrecedente(const DatiGioco &g, double precedente, double nuova)
{
    if (g.orario)
        return nuova > precedente;
    if (g.piuAlGiorno)
        return std::trunc(nuova) >= std::trunc(precedente);
    return std::trunc(nuova) > std::trunc(precedente);
}

// WinForLife: column 0 holds the ordinal of the draw within its day, as the reader rebuilds
// it, so that the file written equals the file a later write of the same archive gives.
void ordinaliGiorno(FormatoArchivi::DatiArchivio &d)
{
    const int n = d.estrazioni();
    for (int e = 1; e <= n; ++e) {
        const bool stesso =
            e > 1 && Vb::toDate(d.date[std::size_t(e)]) == Vb::toDate(d.date[std::size_t(e - 1)]);
        const int prima = e > 1 ? d.estratti.at(e - 1, 0) : 0;
        d.estratti.set(e, 0, std::uint8_t(stesso ? std::min(255, prima + 1) : 1));
    }
}

// The 10eLotto is computed from the Lotto draw by draw: after any change of the Lotto
// draws (a new one, a correction, a deletion, an exchange or a move) it is derived again,
// so that its draw i stays the one of Lotto draw i. Its range follows the new end when asked
// (or when it would lie beyond it).
void derivaDieciELotto(const cl_archivio &a, bool finoAllUltima)
{
    if (a.gioco() != 0)
        return;
    cl_archivio *dieci = Principale::ArchivioGioco(2);
    if (!dieci)
        return;
    dieci->calcola();
    const int n = dieci->NumeroEstrazioni;
    if (finoAllUltima || dieci->finric > n || dieci->finric < 1)
        dieci->finric = n;
    if (dieci->iniric < 1 || dieci->iniric > dieci->finric)
        dieci->iniric = dieci->finric > 0 ? 1 : 0;
    dieci->resettaAmbiTerni();
}

} // namespace

QString controllaEstrazione(const cl_archivio &a, const EstrazioneNuova &e, bool permettiZeri)
{
    const int g = a.gioco();
    if (!FormatoArchivi::haFile(g))
        return testo("giocosenzafile", "Questo archivio non si modifica a mano.");
    const auto forma = FormatoArchivi::matriceVuota(g, 1);
    if (int(e.numeri.size()) != forma.larghezza())
        return testo("numerimancanti", "Non tutti i numeri dell'estrazione sono stati indicati.");
    if (!dataReale(e.data))
        return testo("datanonvalida", "La data dell'estrazione non è valida.");
    if (g == 0) {
        int estratte = 0;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *r = e.numeri.data() + (w - 1) * 5;
            const int zeri = int(std::count(r, r + 5, 0));
            if (zeri == 5) {
                if (!permettiZeri)
                    return testo("ruotamancante", "Non tutti i numeri dell'estrazione sono stati indicati.");
                continue;
            }
            ++estratte;
            for (int p = 0; p < 5; ++p) {
                if (r[p] < 1 || r[p] > 90)
                    return testo("ruotaincompleta", "Numero mancante o non valido sulla ruota di") + QLatin1Char(' ') +
                           Principale::NomeRuota(w) + QLatin1Char('.');
                for (int q = 0; q < p; ++q)
                    if (r[q] == r[p])
                        return testo("ruotaripetuto", "Ci sono due estratti uguali sulla ruota di") + QLatin1Char(' ') +
                               Principale::NomeRuota(w) + QLatin1Char('.');
            }
        }
        if (estratte == 0)
            return testo("numerimancanti", "Non tutti i numeri dell'estrazione sono stati indicati.");
        return {};
    }
    const int prima = forma.primaPosizione();
    auto at = [&](int p) { return int(e.numeri[std::size_t(p - prima)]); };
    const int principali = a.getNE() + a.getNB();
    for (int p = 1; p <= principali; ++p) {
        const int n = at(p);
        if (n < 1 || n > a.getNN())
            return testo("numerofuori", "Numero mancante o fuori dall'intervallo del gioco:") + QLatin1Char(' ') +
                   QString::number(n) + QLatin1Char('.');
        for (int q = 1; q < p; ++q)
            if (at(q) == n)
                return testo("numeroripetuto", "Un numero è stato indicato due volte:") + QLatin1Char(' ') + QString::number(n) +
                       QLatin1Char('.');
    }
    for (int p = principali + 1; p <= principali + a.getNX(); ++p) {
        const int n = at(p);
        if (n < 1 || n > a.getNNX())
            return testo("numerofuori", "Numero mancante o fuori dall'intervallo del gioco:") + QLatin1Char(' ') +
                   QString::number(n) + QLatin1Char('.');
        // The EuroJackpot's Euro numbers differ; the SuperStar may equal the Jolly.
        if (g == 5)
            for (int q = principali + 1; q < p; ++q)
                if (at(q) == n)
                    return testo("numeroripetuto", "Un numero è stato indicato due volte:") + QLatin1Char(' ') +
                           QString::number(n) + QLatin1Char('.');
    }
    return {};
}

FormatoArchivi::DatiArchivio ModificheEstrazioni::riordina(const ArchivioBase &a, const std::vector<int> &perm,
                                                           int posNuova, const EstrazioneNuova *e)
{
    const int n = int(perm.size()) - 1;
    const int g = a.gioco();
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(g, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    if (g == 1)
        d.quote.assign(std::size_t(n) + 1, QuoteConcorso{});
    d.revisione = a.indiceRevArchivio;
    const int larghezza = d.estratti.larghezza();
    for (int i = 1; i <= n; ++i) {
        const int da = perm[std::size_t(i)];
        if (i == posNuova && e) {
            std::copy_n(e->numeri.data(), larghezza, d.estratti.riga(i));
            d.date[std::size_t(i)] = e->data;
            if (g == 1 && da > 0 && da < int(a.m_quote.size()))
                d.quote[std::size_t(i)] = a.m_quote[std::size_t(da)];
            continue;
        }
        std::copy_n(a.m_estr.riga(da), larghezza, d.estratti.riga(i));
        d.date[std::size_t(i)] = a.m_date[std::size_t(da)];
        if (g == 1 && da < int(a.m_quote.size()))
            d.quote[std::size_t(i)] = a.m_quote[std::size_t(da)];
    }
    if (a.m_g.orario)
        ordinaliGiorno(d);
    return d;
}

bool ModificheEstrazioni::applica(ArchivioBase &a, FormatoArchivi::DatiArchivio &&nuovi, const std::vector<int> &perm,
                                  QString *errore)
{
    // The file first: when it cannot be written nothing changes (scriviFile shows why).
    if (!a.scriviFile(nuovi, true)) {
        if (errore)
            *errore = testo("scritturafallita", "Impossibile scrivere l'archivio.");
        return false;
    }
    // Flags set one by one (configurator, script) travel with their draws; a new draw is active.
    const bool trasporta = a.daConfig || a.daScript;
    std::vector<std::uint8_t> vecchi = a.m_estrProc;
    a.sostituisciDati(std::move(nuovi));
    if (trasporta) {
        for (int i = 1; i < int(perm.size()) && i < int(a.m_estrProc.size()); ++i) {
            const int da = perm[std::size_t(i)];
            a.m_estrProc[std::size_t(i)] = (da > 0 && da < int(vecchi.size())) ? vecchi[std::size_t(da)] : 1;
        }
    }
    a.resettaAmbiTerni();
    return true;
}

bool ModificheEstrazioni::inserisci(ArchivioBase &a, int dopo, const EstrazioneNuova &e, QString *errore)
{
    const int n = a.nValide();
    if (dopo < 0 || dopo > n)
        return rifiuta(a, testo("posizionenonvalida", "La posizione indicata è fuori dall'archivio."), errore);
    if (n + 1 > a.m_g.limite)
        return rifiuta(a, testo("archiviopieno", "L'archivio ha raggiunto il numero massimo di estrazioni."), errore);
    const QString motivo = controllaEstrazione(a, e);
    if (!motivo.isEmpty())
        return rifiuta(a, motivo, errore);
    if (dopo >= 1 && !dopoLaPrecedente(a.m_g, a.m_date[std::size_t(dopo)], e.data)) {
        const double prima = a.m_date[std::size_t(dopo)];
        const QString quando = testoDataEstrazione(a, prima);
        const QString motivo =
            a.m_g.piuAlGiorno && !a.m_g.orario
                ? testo("datanonprecedente",
                        "La data dell'estrazione non può precedere quella dell'estrazione precedente:")
                : testo("datanonsuccessiva",
                        "La data dell'estrazione deve essere successiva a quella dell'estrazione precedente:");
        return rifiuta(a, motivo + QLatin1Char(' ') + quando + QLatin1Char('.'), errore);
    }
    std::vector<int> perm(std::size_t(n) + 2, 0);
    for (int i = 1; i <= n + 1; ++i)
        perm[std::size_t(i)] = i <= dopo ? i : (i == dopo + 1 ? 0 : i - 1);
    if (!applica(a, riordina(a, perm, dopo + 1, &e), perm, errore))
        return false;
    a.finric = a.NumeroEstrazioni;
    if (a.iniric < 1 || a.iniric > a.finric)
        a.iniric = 1;
    derivaDieciELotto(a, true);
    Notifiche::aggiornaFinestre();
    return true;
}

bool ModificheEstrazioni::sostituisci(ArchivioBase &a, int estr, const EstrazioneNuova &e, QString *errore)
{
    const int n = a.nValide();
    if (estr < 1 || estr > n)
        return rifiuta(a, testo("posizionenonvalida", "La posizione indicata è fuori dall'archivio."), errore);
    const QString motivo = controllaEstrazione(a, e);
    if (!motivo.isEmpty())
        return rifiuta(a, motivo, errore);
    std::vector<int> perm(std::size_t(n) + 1);
    std::iota(perm.begin(), perm.end(), 0);
    if (!applica(a, riordina(a, perm, estr, &e), perm, errore))
        return false;
    derivaDieciELotto(a, false);
    Notifiche::aggiornaFinestre();
    return true;
}

bool ModificheEstrazioni::elimina(ArchivioBase &a, int estr, QString *errore)
{
    const int n = a.nValide();
    if (estr < 1 || estr > n)
        return rifiuta(a, testo("posizionenonvalida", "La posizione indicata è fuori dall'archivio."), errore);
    if (n <= 1)
        return rifiuta(a,
                       testo("ultimaestrazione",
                             "L'archivio contiene una sola estrazione, che non può essere cancellata: "
                             "un archivio deve contenere almeno un'estrazione."),
                       errore);
    std::vector<int> perm(std::size_t(n), 0);
    for (int i = 1; i <= n - 1; ++i)
        perm[std::size_t(i)] = i < estr ? i : i + 1;
    if (!applica(a, riordina(a, perm, 0, nullptr), perm, errore))
        return false;
    if (a.gioco() == 0 || a.finric > a.NumeroEstrazioni)
        a.finric = a.NumeroEstrazioni;
    if (a.iniric > a.finric)
        a.iniric = a.finric;
    derivaDieciELotto(a, true);
    Notifiche::aggiornaFinestre();
    return true;
}

bool ModificheEstrazioni::scambia(ArchivioBase &a, int x, int y, QString *errore)
{
    const int n = a.nValide();
    if (x < 1 || x > n || y < 1 || y > n)
        return rifiuta(a, testo("posizionenonvalida", "La posizione indicata è fuori dall'archivio."), errore);
    if (x == y)
        return true;
    std::vector<int> perm(std::size_t(n) + 1);
    std::iota(perm.begin(), perm.end(), 0);
    std::swap(perm[std::size_t(x)], perm[std::size_t(y)]);
    if (!applica(a, riordina(a, perm, 0, nullptr), perm, errore))
        return false;
    derivaDieciELotto(a, false);
    Notifiche::aggiornaFinestre();
    return true;
}

bool ModificheEstrazioni::sposta(ArchivioBase &a, int da, int a2, QString *errore)
{
    const int n = a.nValide();
    if (da < 1 || da > n || a2 < 1 || a2 > n)
        return rifiuta(a, testo("posizionenonvalida", "La posizione indicata è fuori dall'archivio."), errore);
    if (da == a2)
        return true;
    std::vector<int> ordine(static_cast<std::size_t>(n));
    std::iota(ordine.begin(), ordine.end(), 1);
    const int v = ordine[std::size_t(da - 1)];
    ordine.erase(ordine.begin() + (da - 1));
    ordine.insert(ordine.begin() + (a2 - 1), v);
    std::vector<int> perm(std::size_t(n) + 1, 0);
    std::copy(ordine.begin(), ordine.end(), perm.begin() + 1);
    if (!applica(a, riordina(a, perm, 0, nullptr), perm, errore))
        return false;
    derivaDieciELotto(a, false);
    Notifiche::aggiornaFinestre();
    return true;
}

} // namespace Archivi

#include "aggiornamentoestrazioni.h"

#include "controllonumeri.h"
#include "richiesteaggiornamento.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/progress.h>
#include <platform/vbnumerics.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <vector>

namespace AggiornamentoEstrazioni {
namespace {

QString testo(const char *chiave, const char *sezione, const char *predefinito)
{
    const QString t = modLanguage::TestoLingua(QString::fromLatin1(chiave), QString::fromLatin1(sezione));
    return t.isEmpty() ? QString::fromUtf8(predefinito) : t;
}

QString nessunDato() { return testo("nessundato", "dialog", "Nessun dato"); }

Esito fallito(const QString &motivo, const QString &stato = QString())
{
    return Esito{-1, stato, false, motivo};
}

Esito nienteDiNuovo() { return Esito{0, nessunDato(), false, {}}; }

// One draw read from a line.
struct Riga
{
    double data = 0;
    std::vector<int> numeri;           // positions 1..n (element 0 unused)
    Archivi::QuoteConcorso quote;      // the SuperEnalotto only
};

// A whole number written plainly (blanks around it allowed).
bool intero(const QString &campo, qint64 *v)
{
    bool ok = false;
    *v = campo.trimmed().toLongLong(&ok, 10);
    return ok;
}

// A winners count, "." being a thousands separator.
bool vincitori(const QString &campo, std::int32_t *v)
{
    qint64 n = 0;
    if (!intero(QString(campo).remove(QLatin1Char('.')), &n) || n < 0 || n > INT32_MAX)
        return false;
    *v = std::int32_t(n);
    return true;
}

// An amount in euros, "." being the decimal point.
bool importo(const QString &campo, Vb::Currency *v)
{
    bool ok = false;
    const double d = campo.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d) || d < 0 || d > 9.0e14)
        return false;
    *v = Vb::toCurrency(d);
    return true;
}

class Lettore
{
public:
    explicit Lettore(const cl_archivio &a) : m_a(a) {}

    // Reads one line; false with *motivo when a field cannot be read or is out of range.
    bool leggi(const QString &linea, Riga *r, QString *motivo) const
    {
        const QStringList c = linea.split(QLatin1Char(','));
        const bool orario = m_a.dateConOra();
        const int primoNumero = orario ? 3 : 2;
        const int n = m_a.getNE() + m_a.getNB() + m_a.getNX();
        const int campi = primoNumero + n + (m_a.gioco() == 1 ? 27 : 0);
        if (c.size() < campi) {
            *motivo = QStringLiteral("riga incompleta: \"%1\"").arg(linea.left(80));
            return false;
        }
        if (!data(c, orario, &r->data)) {
            *motivo = QStringLiteral("data non valida: \"%1\"").arg(linea.left(80));
            return false;
        }
        r->numeri.assign(std::size_t(n) + 1, 0);
        for (int p = 1; p <= n; ++p) {
            qint64 v = 0;
            if (!intero(c[primoNumero + p - 1], &v) || v < 0 || v > 255) {
                *motivo = QStringLiteral("numero non valido: \"%1\"").arg(c[primoNumero + p - 1].left(20));
                return false;
            }
            r->numeri[std::size_t(p)] = int(v);
        }
        if (!ControlloNumeri::estrazioneValida(m_a, r->numeri.data(), motivo))
            return false;
        if (m_a.gioco() == 1 && !quote(c, primoNumero + n, &r->quote)) {
            *motivo = QStringLiteral("quote non valide: \"%1\"").arg(linea.left(80));
            return false;
        }
        return true;
    }

private:
    static bool data(const QStringList &c, bool orario, double *d)
    {
        const QDate giorno = QDate::fromString(c[1].trimmed(), QLatin1String(RichiesteAggiornamento::kFormatoDataRiga));
        if (!giorno.isValid() || giorno.year() < 1900)
            return false;
        if (!orario) {
            *d = Vb::fromDate(giorno);
            return true;
        }
        const QTime ora = QTime::fromString(c[2].trimmed(), QLatin1String(RichiesteAggiornamento::kFormatoOraRiga));
        if (!ora.isValid())
            return false;
        *d = Vb::fromDateTime(QDateTime(giorno, ora));
        return true;
    }

    static bool quote(const QStringList &c, int da, Archivi::QuoteConcorso *q)
    {
        for (int k = 0; k < 6; ++k) {
            Vb::Currency ss = 0;
            if (!vincitori(c[da + k], &q->nvincite[std::size_t(k)]) || !importo(c[da + 6 + k], &q->vincite[std::size_t(k)])
                || !vincitori(c[da + 12 + k], &q->nvincitess[std::size_t(k)]) || !importo(c[da + 18 + k], &ss))
                return false;
            q->vincitess[std::size_t(k)] = std::int32_t(std::min<Vb::Currency>(ss / Vb::kCurrencyScale, INT32_MAX));
        }
        return importo(c[da + 24], &q->montepconc) && importo(c[da + 25], &q->ripjackpot)
            && importo(c[da + 26], &q->montepulter);
    }

    const cl_archivio &m_a;
};

// The body of a reply: after "0.", blanks removed at both ends. Nothing for a reply that is
// not one.
bool corpo(const QString &risposta, int minimo, QString *c)
{
    if (risposta.size() < minimo || RichiesteAggiornamento::paginaErrore(risposta)
        || !risposta.startsWith(QLatin1String("0.")))
        return false;
    *c = risposta.mid(2).trimmed();
    return true;
}

QString giorno(const QDate &g) { return g.toString(QLatin1String(RichiesteAggiornamento::kFormatoDataRiga)); }

QString inserite(int n) { return QString::number(n) + QLatin1Char(' ') + testo("estrinserite", "operazioni", "estrazioni inserite"); }

// Why a reply's draw of day g cannot follow an archive whose last draw is on ultimo (no date:
// no such bound): dated more than two days after today, or before the archive's last day.
// Empty when it can. Every game refuses its whole update for such a draw.
QString giornoRifiutato(const QDate &g, const QDate &ultimo)
{
    if (g > ultimoGiornoAmmesso())
        return QStringLiteral("estrazione del %1, più di due giorni dopo oggi").arg(giorno(g));
    if (ultimo.isValid() && g < ultimo)
        return QStringLiteral("estrazione del %1, precedente all'ultima dell'archivio (del %2)")
            .arg(giorno(g), giorno(ultimo));
    return {};
}

// A refusal naming where in the reply (a line, a Lotto record) and its text.
Esito rifiuta(const QString &dove, const QString &testo, const QString &perche)
{
    return fallito(QStringLiteral("%1 della risposta (\"%2\"): %3")
                       .arg(dove, testo.trimmed().left(80), perche));
}

// The Lotto's records (day, month, year and the 55 numbers) checked by giornoRifiutato
// against the archive's last day: false with the refusal of the first that fails. A record
// whose date cannot be read is left to the archive, which refuses it.
bool recordAmmessi(const QString &testo, const QDate &ultimo, Esito *esito)
{
    constexpr int kCampi = 58;
    const QStringList campi = testo.split(QLatin1Char(','));
    for (int base = 0, r = 1; base + 2 < campi.size(); base += kCampi, ++r) {
        bool ok[3] = {};
        const int g = campi[base].trimmed().toInt(&ok[0]);
        const int m = campi[base + 1].trimmed().toInt(&ok[1]);
        const int y = campi[base + 2].trimmed().toInt(&ok[2]);
        const QDate d(y, m, g);
        if (!ok[0] || !ok[1] || !ok[2] || !d.isValid())
            continue;
        const QString perche = giornoRifiutato(d, ultimo);
        if (!perche.isEmpty()) {
            const QString record = campi.mid(base, kCampi).join(QLatin1Char(','));
            *esito = rifiuta(QStringLiteral("estrazione %1").arg(r), record, perche);
            return false;
        }
    }
    return true;
}

Esito lotto(cl_archivio &a, const QString &risposta)
{
    QString c;
    if (!corpo(risposta, 2, &c) || !c.contains(QLatin1Char(',')))
        return fallito(QStringLiteral("risposta del server non valida"));
    // A draw before the archive's last day would be dropped by the archive, the rest stored.
    const QDate ultimo =
        a.NumeroEstrazioni > 0 ? Vb::toDate(a.getData(a.NumeroEstrazioni)) : QDate();
    Esito rifiutata;
    if (!recordAmmessi(c, ultimo, &rifiutata))
        return rifiutata;
    const int n = a.aggiornaArchivio(c);
    if (n > 0)
        return Esito{n, inserite(n), false, {}};
    // Refused or not written: the archive said why; the game's row does not say "no data".
    if (n < 0)
        return Esito{0, QString(), false, QStringLiteral("l'archivio ha rifiutato le estrazioni")};
    return nienteDiNuovo();
}

// Draws of the archive dated on its last draw's day (date-only games).
int nelGiornoUltima(const cl_archivio &a)
{
    const int n = a.NumeroEstrazioni;
    const QDate ultimo = Vb::toDate(a.getData(n));
    int k = 0;
    for (int e = n; e >= 1 && Vb::toDate(a.getData(e)) == ultimo; --e)
        ++k;
    return k;
}

// Most draws in a day of a game whose dates are the day alone: MillionDay is drawn at 13:00
// and 20:30, the others once.
int massimoAlGiorno(const cl_archivio &a) { return a.piuAlGiorno() ? 2 : 1; }

// Half a minute: WinForLife's times are whole minutes.
constexpr double kMezzoMinuto = 1.0 / (24 * 60 * 2);

// A refusal naming the line (1-based among the reply's lines) and its text.
Esito rifiutaRiga(int i, const QString &linea, const QString &perche)
{
    return rifiuta(QStringLiteral("riga %1").arg(i + 1), linea, perche);
}

// The numbers of the archive's last draw, as a line holds them.
std::vector<int> numeriUltima(const cl_archivio &a)
{
    const int n = a.getNE() + a.getNB() + a.getNX();
    std::vector<int> v(std::size_t(n) + 1, 0);
    for (int p = 1; p <= n && a.NumeroEstrazioni > 0; ++p)
        v[std::size_t(p)] = a.getEstratto(a.NumeroEstrazioni, p);
    return v;
}

// The lines of the reply that are new for the archive, in order; false with an Esito to
// return when the reply is refused or says the archive is behind.
bool nuove(const cl_archivio &a, const QStringList &pezzi, std::vector<Riga> *righe, Esito *esito)
{
    const Lettore lettore(a);
    const bool orario = a.dateConOra();
    const bool vuoto = a.NumeroEstrazioni == 0;
    const double ultima = vuoto ? 0 : a.getData(a.NumeroEstrazioni);
    const QDate giornoUltima = Vb::toDate(ultima);
    const int massimo = massimoAlGiorno(a);
    int daSaltare = vuoto ? 0 : nelGiornoUltima(a);
    // Date-only games: the day of the last draw kept (the archive's, then the reply's) and
    // its draws so far.
    QDate giornoPrecedente = vuoto ? QDate() : giornoUltima;
    int nelGiorno = daSaltare;
    const std::vector<int> ultimaNumeri = numeriUltima(a);
    bool trovata = !orario || vuoto;
    bool dopoUltima = false; // WinForLife: a line later than the archive's last draw
    for (int i = 0; i < pezzi.size(); ++i) {
        const QString &linea = pezzi[i];
        if (linea.trimmed().isEmpty())
            continue;
        Riga r;
        QString motivo;
        if (!lettore.leggi(linea, &r, &motivo)) {
            *esito = fallito(QStringLiteral("riga %1 della risposta: %2").arg(i + 1).arg(motivo));
            return false;
        }
        const QDate g = Vb::toDate(r.data);
        // WinForLife's lines before its last draw are passed over below, by their time.
        const QString fuori = giornoRifiutato(g, orario || vuoto ? QDate() : giornoUltima);
        if (!fuori.isEmpty()) {
            *esito = rifiutaRiga(i, linea, fuori);
            return false;
        }
        if (i == 0 && !orario && !vuoto && g > giornoUltima) {
            *esito = Esito{a.gioco() == 1 ? -1 : 0, QString(), true, {}};
            return false;
        }
        if (orario) {
            // WinForLife: new are the lines after the one of the archive's last draw.
            if (!trovata) {
                trovata = std::abs(r.data - ultima) < kMezzoMinuto;
                dopoUltima = dopoUltima || (!trovata && r.data > ultima);
                continue;
            }
            if (!vuoto && r.data <= ultima + kMezzoMinuto) {
                *esito = rifiutaRiga(i, linea, QStringLiteral("estrazione non successiva all'ultima dell'archivio"));
                return false;
            }
            if (!righe->empty() && r.data <= righe->back().data + kMezzoMinuto) {
                *esito = rifiutaRiga(i, linea,
                                     QStringLiteral("estrazione non successiva a quella della riga precedente"));
                return false;
            }
        } else {
            if (g == giornoUltima && daSaltare > 0) {
                --daSaltare; // already in the archive
                continue;
            }
            if (!righe->empty() && r.data < righe->back().data) {
                *esito = fallito(QStringLiteral("estrazioni non in ordine di data"));
                return false;
            }
            nelGiorno = g == giornoPrecedente ? nelGiorno + 1 : 1;
            giornoPrecedente = g;
            if (nelGiorno > massimo) {
                const QString perche = massimo == 1
                    ? QStringLiteral("due estrazioni nello stesso giorno: %1").arg(giorno(g))
                    : QStringLiteral("più di %1 estrazioni nel giorno %2").arg(massimo).arg(giorno(g));
                *esito = rifiutaRiga(i, linea, perche);
                return false;
            }
            // The draw before it on the same day: the reply's, or the archive's last.
            const std::vector<int> &prima = righe->empty() ? ultimaNumeri : righe->back().numeri;
            if (nelGiorno > 1 && r.numeri == prima) {
                *esito = rifiutaRiga(i, linea, QStringLiteral("la stessa estrazione della riga precedente"));
                return false;
            }
        }
        righe->push_back(std::move(r));
    }
    if (!trovata) {
        // Later draws without the archive's last one: the archive is out of line with the
        // server (a draw of its own, or one the server no longer sends), never "nothing new".
        *esito = dopoUltima ? Esito{0, QString(), true, {}} : nienteDiNuovo();
        return false;
    }
    return true;
}

Esito altroGioco(cl_archivio &a, const QString &risposta)
{
    if (risposta == QLatin1String("0."))
        return nienteDiNuovo();
    QString c;
    if (!corpo(risposta, 8, &c) || c.isEmpty())
        return fallito(QStringLiteral("risposta del server non valida"));
    std::vector<Riga> righe;
    Esito esito;
    if (!nuove(a, c.split(QLatin1String(RichiesteAggiornamento::kSeparatoreRighe)), &righe, &esito))
        return esito;
    if (righe.empty())
        return nienteDiNuovo();
    const int n = int(righe.size());
    const int posizioni = a.getNE() + a.getNB() + a.getNX();
    Archivi::Matrice2<std::uint8_t> numeri(0, posizioni, 1, n);
    std::vector<double> date(std::size_t(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const Riga &r = righe[std::size_t(i - 1)];
        date[std::size_t(i)] = r.data;
        for (int p = 1; p <= posizioni; ++p)
            numeri.set(p, i, std::uint8_t(r.numeri[std::size_t(p)]));
    }
    bool ok = false;
    if (a.gioco() == 1) {
        Archivi::Matrice2<std::int32_t> nv(0, 5, 1, n), nvss(0, 5, 1, n);
        Archivi::Matrice2<Vb::Currency> vi(0, 5, 1, n), viss(0, 5, 1, n);
        std::vector<Vb::Currency> ripj(std::size_t(n) + 1), montepc(std::size_t(n) + 1), monteulter(std::size_t(n) + 1);
        for (int i = 1; i <= n; ++i) {
            const Archivi::QuoteConcorso &q = righe[std::size_t(i - 1)].quote;
            for (int k = 0; k < 6; ++k) {
                nv.set(k, i, q.nvincite[std::size_t(k)]);
                vi.set(k, i, q.vincite[std::size_t(k)]);
                nvss.set(k, i, q.nvincitess[std::size_t(k)]);
                viss.set(k, i, Vb::Currency(q.vincitess[std::size_t(k)]) * Vb::kCurrencyScale);
            }
            ripj[std::size_t(i)] = q.ripjackpot;
            montepc[std::size_t(i)] = q.montepconc;
            monteulter[std::size_t(i)] = q.montepulter;
        }
        ok = a.addEstrazioniSil(n, numeri, date, nv, vi, nvss, viss, ripj, montepc, monteulter);
    } else {
        ok = a.addEstrazioniSil(n, numeri, date, a.NumeroEstrazioni);
    }
    if (!ok)
        return Esito{0, QString(), false, QStringLiteral("l'archivio ha rifiutato le estrazioni")};
    return Esito{n, inserite(n), false, {}};
}

} // namespace

QString statoInserite(int n) { return inserite(n); }

QDate ultimoGiornoAmmesso() { return QDate::currentDate().addDays(2); }

bool togliFine(int gioco, const QString &risposta, QString *senzaFine, Fine *fine, QString *motivo)
{
    const QLatin1String separatore(RichiesteAggiornamento::kSeparatoreRighe);
    const qsizetype i = risposta.lastIndexOf(separatore);
    const QStringList campi =
        i < 0 ? QStringList() : risposta.mid(i + separatore.size()).trimmed().split(QLatin1Char(','));
    bool ok = false;
    const int n = campi.size() == 2 ? campi[1].toInt(&ok) : -1;
    const bool fineLetta = campi.size() == 2 && (campi[0] == QLatin1String(RichiesteAggiornamento::kFine)
                                                 || campi[0] == QLatin1String(RichiesteAggiornamento::kSegue));
    if (!fineLetta || !ok || n < 0 || campi[1] != QString::number(n)) {
        *motivo = QStringLiteral("la risposta del server non termina con la riga di chiusura: è arrivata incompleta");
        return false;
    }
    *senzaFine = risposta.left(i);
    const QString c = senzaFine->startsWith(QLatin1String("0.")) ? senzaFine->mid(2).trimmed() : senzaFine->trimmed();
    int contate = 0;
    if (gioco == 0) {
        constexpr int kCampi = 58;
        const qsizetype virgole = c.count(QLatin1Char(','));
        contate = virgole % kCampi == 0 ? int(virgole / kCampi) : -1;
    } else {
        for (const QString &l : c.split(separatore))
            contate += l.trimmed().isEmpty() ? 0 : 1;
    }
    if (contate != n) {
        *motivo = QStringLiteral("la risposta del server dichiara %1 estrazioni ma ne contiene %2: "
                                 "è arrivata incompleta")
                      .arg(n)
                      .arg(contate < 0 ? QStringLiteral("una parte") : QString::number(contate));
        return false;
    }
    fine->estrazioni = n;
    fine->segue = campi[0] == QLatin1String(RichiesteAggiornamento::kSegue);
    return true;
}

Esito applica(cl_archivio &archivio, const QString &risposta)
{
    if (archivio.gioco() == 0) {
        if (risposta == QLatin1String("0."))
            return nienteDiNuovo();
        return lotto(archivio, risposta);
    }
    return altroGioco(archivio, risposta);
}

void lottoCambiato()
{
    if (cl_archivio *lotto = Principale::ArchivioGioco(0)) {
        lotto->LeggiArchivio();
        lotto->resettaAmbiTerni();
    }
    // Derived inside the caller's run: a run of its own would end the caller's on the strip.
    if (cl_archivio *dieci = Principale::ArchivioGioco(2)) {
        dieci->calcola(NullProgress::instance());
        dieci->finric = dieci->NumeroEstrazioni;
    }
}

void archivioInstallato(int gioco)
{
    if (gioco == 0) {
        lottoCambiato();
        return;
    }
    cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (!a || !a->LeggiArchivio())
        return;
    a->finric = a->NumeroEstrazioni;
    if (a->iniric < 1 || a->iniric > a->finric)
        a->iniric = 1;
}

} // namespace AggiornamentoEstrazioni

#include "reports/stampaintervallo.h"

#include "archives/cl_archivio.h"
#include "archives/statistichearchivio.h"
#include "archivewin/statistichelotto.h"
#include "core/modlanguage.h"
#include "core/nomi.h"
#include "core/testi.h"
#include "platform/vbnumerics.h"
#include "print/cl_stampa.h"

#include <QLatin1Char>

#include <algorithm>
#include <cmath>

namespace StampaIntervallo {

namespace {

constexpr int kRigheBlocco = 16;
constexpr int kLarghezzaTitolo = 22;

QString destra(int valore, int larghezza)
{
    return Principale::AllineaTesto(QString::number(valore), false, larghezza);
}

QString testoContenuto(Contenuto k)
{
    return vociContenuto().at(int(k));
}

int ruote(const Opzioni &o) { return o.nazionale ? 11 : 10; }

// The calendar day of a draw, as a date serial at midnight.
double giorno(const cl_archivio &a, int e) { return std::floor(a.getData(e)); }

// The delay of the number at (draw, wheel, position), as each layout and game reads it.
int ritardo(const cl_archivio &a, const Opzioni &o, int d, int w, int p, int c)
{
    if (o.contenuto != Contenuto::Ritardi)
        return 0;
    if (o.gioco != 0)
        return Principale::RitardoSortita(o.gioco, d, p);
    if (!o.ruoteSulleRighe)
        return a.getRitardiEstr(d, w, p);
    return d == 1 ? 0 : a.getRitardoNumero(c, w, d - 1);
}

void intestazioneColonne(const cl_archivio &a, const Opzioni &o, const Limiti &l, QStringList &out)
{
    out << Principale::NomeGioco(o.gioco) << QStringLiteral("Estrazioni") << a.stringaEstremi(l.prima, l.ultima);
    if (o.contenuto != Contenuto::Numeri)
        out << testoContenuto(o.contenuto);
    out << QString();
    if (o.gioco != 0)
        return;
    QString nomi(12, QLatin1Char(' '));
    for (int w = 1; w <= ruote(o); ++w)
        nomi += Principale::AllineaTesto(Principale::NomeRuota(w), true, 6 * o.spazi + 11);
    out << nomi << QString(180, QLatin1Char('-'));
}

QString rigaLotto(const cl_archivio &a, const Opzioni &o, int d)
{
    QString r;
    for (int w = 1; w <= ruote(o); ++w) {
        for (int p = 1; p <= 5; ++p) {
            const int c = a.getEstratto(d, w, p);
            r += destra(valoreCella(o.contenuto, c, ritardo(a, o, d, w, p, c)), o.spazi + 2);
        }
        r += QString(o.spazi + 1, QLatin1Char(' '));
    }
    return r;
}

QString rigaAltroGioco(const cl_archivio &a, const Opzioni &o, int d)
{
    QString r;
    const int ne = a.getNE();
    if (o.contenuto != Contenuto::Numeri) {
        for (int p = 1; p <= ne; ++p)
            r += destra(a.getEstratto(d, p), o.spazi + 2);
        r += QLatin1Char('\t');
    }
    const int larghezza = o.contenuto == Contenuto::DecineCabalistiche ? 4 : o.spazi + 2;
    for (int p = 1; p <= ne; ++p) {
        const int c = a.getEstratto(d, p);
        r += destra(valoreCella(o.contenuto, c, ritardo(a, o, d, 0, p, c)), larghezza);
    }
    if (o.gioco == 2 && o.contenuto == Contenuto::Numeri) {
        const QString oro = QStringLiteral("%1").arg(a.getEstratto(d, 21), 2, 10, QLatin1Char('0'));
        const QString doppio = QStringLiteral("%1").arg(a.getEstratto(d, 22), 2, 10, QLatin1Char('0'));
        r += QStringLiteral(" [") + oro + QStringLiteral("] [") + oro + QLatin1Char('.') + doppio + QLatin1Char(']');
    }
    return r;
}

QStringList ruoteSulleColonne(const cl_archivio &a, const Opzioni &o, const Limiti &l)
{
    QStringList out;
    intestazioneColonne(a, o, l, out);
    for (int d = l.prima; d <= l.ultima; ++d)
        out << a.StrData(d) + QLatin1Char('\t') + (o.gioco == 0 ? rigaLotto(a, o, d) : rigaAltroGioco(a, o, d));
    return out;
}

QString titoloBlocco(const Opzioni &o)
{
    if (o.contenuto == Contenuto::Numeri)
        return modLanguage::TestoLingua("estrazionedel", "archivio") + QLatin1Char(' ');
    return testoContenuto(o.contenuto);
}

std::optional<QStringList> ruoteSulleRighe(const cl_archivio &a, const Opzioni &o, const Limiti &l)
{
    const int perRiga = std::clamp(o.perRiga, 1, 3);
    const int ogni = std::max(1, o.ogni);
    const int salta = std::max(0, o.salta);
    // The rows of draws and the blank lines before them fix the last line written up front.
    const int file = (l.quante() + perRiga - 1) / perRiga;
    const long long ultimaRiga = 1LL * kRigheBlocco * (file - 1) + 1LL * ((file - 1) / ogni) * salta + 1 + 1 + ruote(o);
    if (ultimaRiga > kMassimoRighe)
        return std::nullopt;

    const QString titolo = titoloBlocco(o);
    const QString riempi(std::max(0, kLarghezzaTitolo - int(titolo.size())), QLatin1Char(' '));
    QStringList out;
    int g = -1, skip = 0, j = 0;
    for (int d = l.prima; d <= l.ultima; ++d) {
        ++j;
        const int q = j % perRiga == 0 ? perRiga : j % perRiga;
        if (q == 1) {
            ++g;
            if (g > 0 && g % ogni == 0)
                skip += salta;
        }
        const int L = kRigheBlocco * g + skip; // index of the row's first line, from 0
        while (out.size() < L + 2 + ruote(o))
            out << QString();
        out[L] += titolo + a.StrData(d) + riempi;
        for (int w = 1; w <= ruote(o); ++w) {
            QString &r = out[L + 1 + w];
            r += Principale::AllineaTesto(Principale::NomeRuota(w), true, 9);
            for (int p = 1; p <= 5; ++p) {
                const int c = a.getEstratto(d, w, p);
                r += destra(valoreCella(o.contenuto, c, ritardo(a, o, d, w, p, c)), 4);
            }
            if (q < perRiga)
                r += QStringLiteral("   ");
        }
    }
    while (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

QStringList vociContenuto()
{
    return {modLanguage::TestoLingua("numeri", "stat"),
            QStringLiteral("Ritardi all'estrazione"),
            QStringLiteral("Decine matematiche estratti"),
            QStringLiteral("Decine naturali estratti"),
            QStringLiteral("Decine cabalistiche estratti"),
            QStringLiteral("Cadenze estratti"),
            QStringLiteral("Figure estratti")};
}

Date dateIniziali(const cl_archivio &archivio)
{
    const int prima = std::max(archivio.iniric, archivio.finric - 9);
    return Date{Vb::toDate(archivio.getData(prima)), Vb::toDate(archivio.getData(archivio.finric))};
}

Limiti calcolaLimiti(const cl_archivio &archivio, const QDate &da, const QDate &a)
{
    const int n = archivio.NumeroEstrazioni;
    const double inizio = Vb::fromDate(da);
    const double fine = Vb::fromDate(a);
    Limiti l{n + 1, 0};
    for (int i = 1; i <= n; ++i) {
        if (giorno(archivio, i) >= inizio) {
            l.prima = i;
            break;
        }
    }
    for (int i = n; i >= 1; --i) {
        if (giorno(archivio, i) <= fine) {
            l.ultima = i;
            break;
        }
    }
    return l;
}

bool limitiCorretti(const cl_archivio &archivio, const Limiti &l)
{
    return l.prima >= 1 && l.ultima <= archivio.NumeroEstrazioni && l.ultima >= l.prima;
}

int valoreCella(Contenuto contenuto, int c, int ritardo)
{
    switch (contenuto) {
    case Contenuto::Numeri: return c;
    case Contenuto::Ritardi: return ritardo;
    case Contenuto::DecineMatematiche: return c / 10;
    case Contenuto::DecineNaturali: return c > 0 ? StatisticheLotto::decina(c, false) : 0;
    case Contenuto::DecineCabalistiche: return c / 10 < 9 ? c / 10 + 1 : 1;
    case Contenuto::Cadenze: return c % 10;
    case Contenuto::Figure: return c > 0 ? StatisticheLotto::figura(c) : 0;
    }
    return c;
}

std::optional<QStringList> righe(cl_archivio &archivio, const Opzioni &o, const Limiti &l)
{
    if (o.gioco == 0 && o.contenuto == Contenuto::Ritardi && !o.ruoteSulleRighe)
        archivio.AggiornaRitEstr();
    if (o.gioco == 0 && o.ruoteSulleRighe)
        return ruoteSulleRighe(archivio, o, l);
    Opzioni colonne = o;
    colonne.ruoteSulleRighe = false;
    return ruoteSulleColonne(archivio, colonne, l);
}

QString nomeFile(const cl_archivio &archivio, const Limiti &l)
{
    return QStringLiteral("Estrazioni ") + archivio.stringaEstremi(l.prima, l.ultima);
}

void aggiungiRighe(cl_stampa &stampa, const QStringList &righe)
{
    for (const QString &r : righe)
        stampa.addRiga(r, false, 0, false);
}

QString messaggioLimiti() { return QStringLiteral("Limiti per la stampa non corretti."); }

QString messaggioTroppoAmpio()
{
    return QStringLiteral("L'intervallo indicato risulta troppo ampio per stampare tutte le estrazioni nella "
                          "modalità selezionata (ruote sulle righe). Ridurre l'intervallo o cambiare tipologia "
                          "di stampa.");
}

} // namespace StampaIntervallo

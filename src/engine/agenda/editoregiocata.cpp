#include "agenda/editoregiocata.h"

#include "core/modlanguage.h"
#include "core/nomi.h"
#include "core/testi.h"
#include "plays/fileprogressione.h"

#include <algorithm>
#include <cmath>

namespace EditoreGiocata {

namespace {

constexpr int kAmbetto = 11;
constexpr int kMassimoPoste = GiocataAgenda::kColpi;

std::size_t cella(int tipo, int riga) { return std::size_t((tipo - 1) + GiocataAgenda::kTipi * riga); }

QString dialogo(const char *chiave) { return modLanguage::TestoLingua(chiave, "dialog"); }

void sostituisci(Verifica &v, const QString &m)
{
    v.valido = false;
    v.messaggio = m + QStringLiteral("\r\n");
}
void aggiungi(Verifica &v, const QString &m)
{
    v.valido = false;
    v.messaggio += m + QStringLiteral("\r\n");
}

int numeriDi(const QString &formazione) { return int(formazione.count(QLatin1Char('.'))) + 1; }

// The stake of kind k in the fixed boxes.
Vb::Currency postaFissa(const Stato &s, int tipo) { return s.poste[std::size_t(casella(tipo))]; }

Vb::Currency sommaDieci(const Stato &s)
{
    Vb::Currency t = 0;
    for (std::size_t i = 0; i < kImportiDieci.size(); ++i)
        t += s.dieci[i] ? kImportiDieci[i] : 0;
    return t;
}

QString sorte(int k) { return Principale::NomeSorte(k).value_or(QString()); }

// A stake the play would hold above the ticket limit, which no agenda file may carry: the
// message that blocks the tab, empty when none.
QString oltreIlLimite(const Stato &s)
{
    for (int k = 1; k <= GiocataAgenda::kTipi; ++k) {
        const bool fissa = !s.progressione && s.tipi[std::size_t(k)];
        if (fissa && postaFissa(s, k) > GiocataAgenda::kMassimaPosta)
            return QStringLiteral("Una posta supera il limite di 200 euro di una bolletta.");
        for (int r = 1; s.progressione && r <= quantePoste(s.matrice, k); ++r)
            if (s.matrice[cella(k, r)] > GiocataAgenda::kMassimaPosta)
                return QStringLiteral("Una posta della progressione supera il limite di 200 euro "
                                      "di una bolletta.");
    }
    return {};
}

int multiploDi(int voce) { return voce <= 0 ? 1 : vociMultiplo().value(voce).toInt(); }

} // namespace

int casella(int tipo) { return tipo <= 5 ? tipo - 1 : (tipo <= 10 ? 5 : 6); }

Verifica verificaNumeri(const Stato &s)
{
    Verifica v;
    if (s.sorgente == Sorgente::Formazione) {
        if (s.numeri.size() >= 11)
            sostituisci(v, dialogo("massimonumerisel").replace(QStringLiteral("%1"), QStringLiteral("10")));
        else if (s.numeri.empty())
            sostituisci(v, dialogo("numerigiocata"));
    } else {
        int piuLunga = 0;
        for (const QString &f : s.formazioni)
            piuLunga = std::max(piuLunga, numeriDi(f));
        if (piuLunga >= 11)
            aggiungi(v, dialogo("errorenumerisel").replace(QStringLiteral("%1"), QStringLiteral("10")));
        if (s.formazioni.isEmpty())
            sostituisci(v, dialogo("selezformazioni"));
    }
    const bool unaRuota = std::any_of(s.ruote.begin() + 1, s.ruote.end(), [](bool b) { return b; });
    if (!s.tutte && !unaRuota)
        aggiungi(v, dialogo("selezruote"));
    return v;
}

Verifica verificaPoste(const Stato &s, bool ambettoScelto)
{
    Verifica v;
    if (s.progressione) {
        bool qualcuna = false;
        for (int k = 1; k <= GiocataAgenda::kTipi; ++k)
            qualcuna = qualcuna || quantePoste(s.matrice, k) > 0;
        if (quantePoste(s.matrice, kAmbetto) > 0 && ambettoScelto && s.numeri.size() < 2)
            v.messaggio = dialogo("sorteambetto2num") + QStringLiteral("\r\n");
        if (!qualcuna)
            sostituisci(v, dialogo("selezposte"));
        if (const QString m = oltreIlLimite(s); !m.isEmpty())
            aggiungi(v, m);
        return v;
    }
    for (int k = 1; k <= 10; ++k)
        if (s.tipi[std::size_t(k)] && postaFissa(s, k) == 0)
            sostituisci(v, dialogo("selezposte"));
    if (s.tipi[kAmbetto]) {
        if (postaFissa(s, kAmbetto) == 0)
            sostituisci(v, modLanguage::TestoLingua("posteambetto1", "agenda"));
        if (s.numeri.size() < 2)
            sostituisci(v, dialogo("sorteambetto2num"));
    }
    if (spesaBolletta(s) == 0)
        aggiungi(v, dialogo("selezposte"));
    if (const QString m = oltreIlLimite(s); !m.isEmpty())
        aggiungi(v, m);
    return v;
}

Vb::Currency spesaBolletta(const Stato &s)
{
    Vb::Currency t = 0;
    for (int k = 1; k <= GiocataAgenda::kTipi; ++k)
        if (s.tipi[std::size_t(k)])
            t += postaFissa(s, k);
    return t;
}

Vb::Currency spesaTotale(const Stato &s)
{
    const auto ruote = std::count(s.ruote.begin() + 1, s.ruote.end(), true);
    return spesaBolletta(s) * (s.tutte ? 1 : ruote);
}

Vb::Currency arrotondaPosta(Vb::Currency v)
{
    // In cents: c = the cents beyond a multiple of five; up to two down, three or four up.
    const long long centesimi = std::llround(double(v) / 100.0);
    const long long c = centesimi % 5;
    Vb::Currency w = v - c * 100;
    if (v - w > 200)
        w += 500;
    return w;
}

int quantePoste(const Matrice &m, int tipo) { return int(m[cella(tipo, 0)] / Vb::kCurrencyScale); }

QStringList righePoste(const Matrice &m, int tipo)
{
    QStringList l;
    for (int i = 1; i <= quantePoste(m, tipo); ++i)
        l << Principale::AllineaTesto(QString::number(i), false, 3) + QStringLiteral(" - ")
                 + Principale::AllineaTesto(Principale::FormatoValuta(m[cella(tipo, i)]), false, 9) + QStringLiteral("  €");
    return l;
}

bool aggiungiPosta(Matrice &m, int tipo, Vb::Currency v)
{
    const int n = quantePoste(m, tipo);
    if (n >= kMassimoPoste || v <= 0)
        return false;
    m[cella(tipo, n + 1)] = arrotondaPosta(v);
    m[cella(tipo, 0)] = Vb::Currency(n + 1) * Vb::kCurrencyScale;
    return true;
}

bool eliminaPosta(Matrice &m, int tipo, int p)
{
    const int n = quantePoste(m, tipo);
    if (p < 1 || p > n)
        return false;
    for (int r = p; r < kMassimoPoste; ++r)
        m[cella(tipo, r)] = m[cella(tipo, r + 1)];
    m[cella(tipo, kMassimoPoste)] = 0;
    m[cella(tipo, 0)] = Vb::Currency(n - 1) * Vb::kCurrencyScale;
    return true;
}

Caricamento caricaProgressione(Matrice &m, int tipo, QByteArrayView file)
{
    const std::optional<FileProgressione::Contenuto> c = FileProgressione::leggi(file);
    if (!c)
        return Caricamento::Illeggibile;
    const int n = quantePoste(m, tipo);
    const int d = int(c->poste.size());
    if (n + d > kMassimoPoste)
        return Caricamento::Troppe;
    for (int i = 1; i <= d; ++i)
        m[cella(tipo, n + i)] = c->poste[std::size_t(i - 1)];
    m[cella(tipo, 0)] = Vb::Currency(n + d) * Vb::kCurrencyScale;
    return Caricamento::Ok;
}

int durataProgressione(const Matrice &m)
{
    int durata = 0;
    for (int k = 1; k <= GiocataAgenda::kTipi; ++k)
        for (int r = 0; r <= kMassimoPoste; ++r)
            if (m[cella(k, r)] > 0)
                durata = r;
    return durata;
}

QString nomeTipo(int tipo)
{
    if (tipo >= 1 && tipo <= 5)
        return sorte(tipo);
    if (tipo >= 6 && tipo <= 10)
        return sorte(6) + QString::number(tipo - 5);
    return tipo == kAmbetto ? sorte(7) : QString();
}

QString titoloOpzione(const Matrice &m, int tipo)
{
    const int n = quantePoste(m, tipo);
    return nomeTipo(tipo) + QStringLiteral(" (%1 colp").arg(n) + (n == 1 ? QStringLiteral("o)") : QStringLiteral("i)"));
}

QStringList vociDurata()
{
    QStringList l;
    for (int i = 1; i <= kMassimoPoste; ++i)
        l << QString::number(i) + QStringLiteral(" estrazion") + (i == 1 ? QStringLiteral("e") : QStringLiteral("i"));
    return l;
}

QStringList vociMultiplo()
{
    return {dialogo("giocatasemplice"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
            QStringLiteral("10"),       QStringLiteral("15"), QStringLiteral("20")};
}

QStringList vociInterruzione()
{
    QStringList l{QStringLiteral("no")};
    for (int k = 1; k <= 5; ++k)
        l << sorte(k);
    for (int k = 1; k <= 5; ++k)
        l << QStringLiteral("ED ") + QString::number(k);
    l << QStringLiteral("Ambetto");
    return l;
}

Stato daGiocata(const GiocataAgenda &g)
{
    Stato s;
    for (int i = 1; i <= g.quantiNumeri(); ++i)
        s.numeri.push_back(g.numeri[std::size_t(i)]);
    std::sort(s.numeri.begin(), s.numeri.end());
    s.numeri.erase(std::unique(s.numeri.begin(), s.numeri.end()), s.numeri.end());
    s.data = g.dataInizio;
    if (g.gioco == 0) {
        s.tutte = g.suTutte();
        for (int w = 1; w <= 11; ++w)
            s.ruote[std::size_t(w)] = !s.tutte && g.ruote[std::size_t(w)] != 0;
    }
    if (g.gioco == 2) {
        Vb::Currency resto = g.posta(1, 1);
        for (std::size_t i = 0; i < kImportiDieci.size(); ++i)
            if (kImportiDieci[i] <= resto) {
                s.dieci[i] = true;
                resto -= kImportiDieci[i];
            }
    } else if (g.progressione != 0) {
        s.progressione = true;
        s.matrice = g.poste;
    } else {
        for (int k = 1; k <= GiocataAgenda::kTipi; ++k) {
            s.tipi[std::size_t(k)] = g.posta(k, 1) > 0;
            if (s.tipi[std::size_t(k)])
                s.poste[std::size_t(casella(k))] = g.posta(k, 1);
        }
    }
    const QStringList multipli = vociMultiplo();
    for (int i = 1; i < multipli.size(); ++i)
        if (g.giocateMultiple != 1 && multipli[i].toInt() == g.giocateMultiple)
            s.multiplo = i;
    s.durata = std::clamp(int(g.colpi) - 1, 0, kMassimoPoste - 1);
    // A 10eLotto play keeps its stop three entries lower; a value without an entry shows "no".
    const int stop = g.gioco == 2 ? (g.interrompi == 0 || g.interrompi == 11 ? 0 : g.interrompi - 3) : g.interrompi;
    s.interruzione = stop >= 0 && stop <= 11 ? stop : 0;
    s.note = g.note;
    return s;
}

QStringList formazioni(const Stato &s)
{
    if (s.sorgente != Sorgente::Formazione)
        return s.formazioni;
    QStringList numeri;
    for (int x : s.numeri)
        numeri << QString::number(x);
    return {numeri.join(QLatin1Char('.'))};
}

std::vector<GiocataAgenda> inGiocate(const Stato &s, std::vector<GiocataAgenda> basi, const QStringList &formazioni)
{
    for (std::size_t i = 0; i < basi.size(); ++i) {
        GiocataAgenda &g = basi[i];
        if (g.gioco == 2) {
            g.colpi = std::int16_t(s.durata + 1);
            for (int d = 1; d <= g.colpi; ++d)
                g.setPosta(1, d, sommaDieci(s));
        } else {
            g.progressione = s.progressione ? -1 : 0;
            if (s.progressione) {
                g.poste = s.matrice;
                g.colpi = std::int16_t(durataProgressione(s.matrice));
            } else {
                g.colpi = std::int16_t(s.durata + 1);
                for (int k = 1; k <= GiocataAgenda::kTipi; ++k)
                    for (int d = 1; d <= g.colpi; ++d)
                        g.setPosta(k, d, s.tipi[std::size_t(k)] ? postaFissa(s, k) : 0);
            }
        }
        g.dataInizio = s.data;
        g.giocateMultiple = std::int16_t(multiploDi(s.multiplo));
        g.note = s.note;
        g.interrompi = std::uint8_t(g.gioco == 2 ? (s.interruzione == 0 ? 11 : std::min(11, s.interruzione + 3)) : s.interruzione);
        g.numeri = {};
        const QStringList parti = formazioni.value(qsizetype(i)).split(QLatin1Char('.'), Qt::SkipEmptyParts);
        int c = 0;
        for (const QString &p : parti) {
            const int x = p.trimmed().toInt();
            if (x >= 1 && x <= 90 && c < GiocataAgenda::kNumeri)
                g.numeri[std::size_t(++c)] = std::int16_t(x);
        }
        g.ruote = {};
        if (s.tutte)
            g.ruote[0] = -1;
        else
            for (int w = 1; w <= 11; ++w)
                g.ruote[std::size_t(w)] = s.ruote[std::size_t(w)] ? -1 : 0;
    }
    return basi;
}

} // namespace EditoreGiocata

// The formation search: checks, the scan and its tables, the natural delay, spy helpers.
#include "ricercaformazioni.h"

#include <stats/search/corsieformazioni.h>

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/formazione.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/vbnumerics.h>

#include <QDate>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace RicercaArchivio {

namespace {

Verifica rifiuto(const QString &messaggio, QString titolo = {})
{
    return {false, titolo.isEmpty() ? modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza") : titolo, messaggio};
}

// The extra-numbers mode and the numbers of the run (step 1 of the search).
void modoExtra(const cl_archivio &a, const QList<bool> &items, Risultato &r)
{
    const auto at = [&items](int i) { return i >= 0 && i < items.size() && items[i]; };
    r.nn = a.getNN();
    switch (r.gioco) {
    case 1: r.modoExtra = at(7); break;
    case 2: r.modoExtra = at(20) || at(21); break;
    case 5:
        r.modoExtra = at(5) || at(6);
        r.nn = r.modoExtra ? 12 : 50;
        break;
    case 6: r.modoExtra = at(10); break;
    default: r.modoExtra = false; break;
    }
}

// C(n, k) for the hit counts of one draw (at most 22), from a table built once.
std::int64_t binomiale(int n, int k)
{
    static const auto tabella = [] {
        std::array<std::array<std::int64_t, kSorti>, kSorti> t{};
        for (int i = 0; i < kSorti; ++i) {
            t[std::size_t(i)][0] = 1;
            for (int j = 1; j <= i; ++j)
                t[std::size_t(i)][std::size_t(j)] =
                    t[std::size_t(i - 1)][std::size_t(j - 1)] + (j < i ? t[std::size_t(i - 1)][std::size_t(j)] : 0);
        }
        return t;
    }();
    if (n < 0 || k < 0 || k > n)
        return 0;
    if (n >= kSorti)
        return std::llround(Principale::Combinazioni(n, k));
    return tabella[std::size_t(n)][std::size_t(k)];
}

static_assert(kMassimoFormazioni <= CorsieFormazioni::kCorsie);

// The state of the scan that is not part of the result.
struct Scan
{
    const cl_archivio &a;
    Risultato &r;
    std::vector<Maschera90> f;
    // The Lotto's formations as lanes, measured on every drawn wheel at once.
    std::unique_ptr<CorsieFormazioni> corsie;
    CorsieFormazioni::Misura misura;
    const Archivi::MatriceEstrazioni *m = nullptr; // the Lotto's draws, read in place
    std::array<int, 5> posizioni{};      // the Lotto's selected positions, 0-based
    int quantePosizioni = 0;
    int L = 0;            // cycle length
    int numeroSpia = 0;
    int cicloNumero = 1;
    int cicloPosizione = 0;
};

void aggiornaSorte(Risultato &r, int k, int e)
{
    VoceSorte &s = r.sorti[std::size_t(k)];
    const int gap = r.estrazioniContate - s.rit - 1;
    if (gap > s.sto) {
        s.sto = gap;
        s.dataSto = e;
    }
    s.rit = r.estrazioniContate;
    s.ultima = e;
    ++s.pre;
}

void presenza(Risultato &r, int e, int P)
{
    ++r.presenze;
    if (r.ultimoRitardo != -1) {
        if (P > r.ultimoRitardo) {
            r.maxSerieDecrescente = std::max(r.maxSerieDecrescente, r.serieDecrescente);
            r.serieDecrescente = 0;
            ++r.serieCrescente;
        } else if (P == r.ultimoRitardo) {
            r.maxSerieDecrescente = std::max(r.maxSerieDecrescente, r.serieDecrescente);
            r.serieDecrescente = 0;
            r.maxSerieCrescente = std::max(r.maxSerieCrescente, r.serieCrescente);
            r.serieCrescente = 0;
        } else {
            ++r.serieDecrescente;
            r.maxSerieCrescente = std::max(r.maxSerieCrescente, r.serieCrescente);
            r.serieCrescente = 0;
        }
    }
    r.ultimoRitardo = P;
    if (P > r.ritardoStorico) {
        r.ritardoStorico = P;
        r.estrStorico = e;
    }
    if (P >= 0 && P < int(r.ritardi.size())) {
        VoceRitardo &v = r.ritardi[std::size_t(P)];
        ++v.fre;
        const int gap = r.estrazioniContate - v.ultima - 1;
        if (gap > v.sto)
            v.sto = gap;
        v.ultima = r.estrazioniContate;
        v.estrUltima = e;
    }
    r.ritardiUscite.push_back(P);
    r.sommaRitardi += P;
    r.ritardoAttuale = 0;
}

void segnaPresenze(Risultato &r, int e, const Maschera90 &h)
{
    if (r.presenzeNumeri.empty())
        return;
    // Only the numbers of h are visited: a few per draw, however large the formation.
    const std::size_t base = std::size_t(e - r.iniric) * std::size_t(r.nn + 1);
    std::int32_t *riga = r.presenzeNumeri.data() + base;
    for (std::uint64_t b = h.lo; b; b &= b - 1)
        if (const int n = std::countr_zero(b); n >= 1 && n <= r.nn)
            ++riga[n];
    for (std::uint64_t b = h.hi; b; b &= b - 1)
        if (const int n = 64 + std::countr_zero(b); n <= r.nn)
            ++riga[n];
}

// The hits a formation is credited with on a wheel: its ambetti, or C(hits, sorte).
std::int64_t credito(const Risultato &r, int colpiti, int ambetti)
{
    if (r.sorte == kAmbetto)
        return ambetti;
    return colpiti >= r.sorte ? binomiale(colpiti, r.sorte) : 0;
}

// One Lotto draw; true when it was counted, with the presence flag. Every formation is
// measured on a wheel at once, lane by lane (see CorsieFormazioni); the formations credited
// are then visited in their order.
bool drawLotto(Scan &s, int e, int mese, bool &presente)
{
    Risultato &r = s.r;
    const std::uint8_t *riga = s.m->riga(e);
    if (!riga)
        return false;
    const bool una = s.f.size() == 1 && !r.presenzeNumeri.empty();
    const std::uint8_t soglia = std::uint8_t(std::clamp(r.sorte == kAmbetto ? 1 : r.sorte, 1, 255));
    bool contata = false, ambetto = false;
    int maxColpiti = 0;
    std::int64_t ambettiTotali = 0;
    std::array<std::int64_t, 6> perColpiti{}; // wheel-formation pairs by hits 1..5
    CorsieFormazioni::Misura &m = s.misura;
    for (int w = 1; w <= 11; ++w) {
        const std::uint8_t *n = riga + (w - 1) * 5;
        if (!r.ruote[std::size_t(w)] || n[0] == 0)
            continue;
        if (!contata) {
            contata = true;
            ++r.estrazioniContate;
        }
        std::array<std::uint8_t, 5> d{};
        for (int p = 0; p < s.quantePosizioni; ++p)
            d[std::size_t(p)] = n[s.posizioni[std::size_t(p)]];
        s.corsie->misura(d.data(), s.quantePosizioni, m);
        if (una)
            segnaPresenze(r, e, MascheraDi(d.data(), s.quantePosizioni) & s.f[0]);
        const InsiemeCorsie toccate = s.corsie->almeno(m.colpiti, 1);
        if (toccate.vuoto())
            continue;
        InsiemeCorsie doppie = s.corsie->almeno(m.colpiti, 2);
        maxColpiti = std::max(maxColpiti, 1);
        perColpiti[1] += toccate.conta() - doppie.conta();
        for (int i = doppie.estrai(); i >= 0; i = doppie.estrai()) {
            const int c = m.colpiti[std::size_t(i)];
            maxColpiti = std::max(maxColpiti, c);
            ++perColpiti[std::size_t(std::min(c, 5))];
        }
        InsiemeCorsie conAmbetti = s.corsie->almeno(m.ambetti, 1);
        ambetto = ambetto || !conAmbetti.vuoto();
        InsiemeCorsie premiate =
            r.sorte == kAmbetto ? conAmbetti : s.corsie->almeno(m.colpiti, soglia);
        for (int i = conAmbetti.estrai(); i >= 0; i = conAmbetti.estrai())
            ambettiTotali += m.ambetti[std::size_t(i)];
        for (int i = premiate.estrai(); i >= 0; i = premiate.estrai()) {
            const std::int64_t x = credito(r, m.colpiti[std::size_t(i)], m.ambetti[std::size_t(i)]);
            if (x <= 0)
                continue;
            r.ruoteMesi[std::size_t(w)][std::size_t(mese)] += x;
            r.ruoteMesi[0][std::size_t(mese)] += x;
            r.ruoteMesi[std::size_t(w)][13] += x;
            r.ruoteMesi[0][13] += x;
            r.frequenzaCumulata += x;
            r.ultimaPresenza = e;
            presente = true;
            r.uscite.push_back({e, r.ritardoAttuale, std::int32_t(x), std::uint8_t(w), 0, {}});
        }
    }
    if (!contata)
        return false;
    for (int v = 1; v <= 5; ++v)
        if (perColpiti[std::size_t(v)])
            for (int k = 1; k <= v; ++k)
                r.sorti[std::size_t(k)].fre += perColpiti[std::size_t(v)] * binomiale(v, k);
    r.sorti[kAmbetto].fre += ambettiTotali;
    for (int k = 0; k <= std::min(maxColpiti, 10); ++k)
        aggiornaSorte(r, k, e);
    if (ambetto)
        aggiornaSorte(r, kAmbetto, e);
    return true;
}

// One draw of the other games.
bool drawAltri(Scan &s, int e, int mese, bool &presente)
{
    Risultato &r = s.r;
    if (s.a.getEstratto(e, 1) <= 0)
        return false;
    ++r.estrazioniContate;
    const int P = PosizioniGioco(s.a);
    Maschera90 m;
    for (int p = 1; p <= P; ++p)
        if (selezionata(r, p))
            m.aggiungi(s.a.getEstratto(e, p));
    const int nf = int(s.f.size());
    for (int i = 0; i < nf; ++i) {
        const Maschera90 h = s.f[std::size_t(i)] & m;
        const int colpiti = h.conta();
        if (nf == 1)
            segnaPresenze(r, e, h);
        r.sorti[std::size_t(std::min(colpiti, kSorti - 1))].fre += 1;
        if (colpiti != r.sorte)
            continue;
        r.ruoteMesi[0][13] += 1;
        r.ruoteMesi[0][std::size_t(mese)] += 1;
        r.frequenzaCumulata += 1;
        r.ultimaPresenza = e;
        presente = true;
        r.uscite.push_back({e, r.ritardoAttuale, 1, std::uint8_t(kRuotaAltriGiochi), 0, {}});
    }
    if (presente)
        aggiornaSorte(r, r.sorte, e);
    return true;
}

// The first draw of continuous cycles, aligned on the current position.
int allinea(const cl_archivio &a, const Risultato &r)
{
    const int L = r.cicli.durataContinui;
    // The count of active draws of s..finric modulo L, from the end: walking s downwards
    // lets one pass give every start's count.
    std::vector<int> conta(std::size_t(std::max(r.finric - r.iniric + 2, 1)), 0);
    int c = 0;
    for (int s = r.finric; s >= r.iniric; --s) {
        if (a.getEstrProc(s))
            c = (c + 1) % L;
        conta[std::size_t(s - r.iniric)] = c;
    }
    for (int s = r.iniric; s <= r.finric; ++s)
        if (conta[std::size_t(s - r.iniric)] == r.cicli.posizioneAttuale)
            return s;
    return r.iniric;
}

void numeraCiclo(Scan &s, int e)
{
    Risultato &r = s.r;
    ++s.cicloPosizione;
    if (e >= 0 && e < int(r.cicloEstrazione.size()))
        r.cicloEstrazione[std::size_t(e)] = s.cicloNumero;
    if (s.cicloPosizione == s.L || (r.cicli.spia && SpiaInEstrazione(s.a, r, e, s.numeroSpia))) {
        s.cicloPosizione = 0;
        ++s.cicloNumero;
    }
}

// The Lotto wheel deciding a spy lookup: the first selected wheel holding the number.
bool spiaInLotto(const cl_archivio &a, const Risultato &r, int e, int numero, bool &trovata)
{
    for (int w = 1; w <= 11; ++w) {
        if (!r.ruote[std::size_t(w)])
            continue;
        const int p = a.getPosizione(numero, w, e);
        if (p > 0) {
            trovata = true;
            return selezionata(r, p);
        }
    }
    trovata = false;
    return false;
}

bool spiaIn(const cl_archivio &a, const Risultato &r, int e, int numero, bool &trovata)
{
    if (r.gioco == kLotto)
        return spiaInLotto(a, r, e, numero, trovata);
    const int p = a.getPosizione(numero, e);
    trovata = p > 0;
    return trovata && selezionata(r, p);
}

} // namespace

int PosizioniGioco(const cl_archivio &a)
{
    return a.gioco() == kLotto ? 5 : a.getNE() + a.getNB() + a.getNX();
}

int RuoteSelezionate(const Risultato &r)
{
    return int(std::count(r.ruote.begin() + 1, r.ruote.end(), true));
}

int PosizioniSelezionate(const Risultato &r)
{
    return int(std::count(r.posizioni.begin(), r.posizioni.end(), true));
}

Verifica Prepara(const cl_archivio &a, const Parametri &p, Risultato &r)
{
    // A new result, keeping the room of the hit list of the last run.
    std::vector<Uscita> uscite = std::move(r.uscite);
    uscite.clear();
    r = Risultato{};
    r.uscite = std::move(uscite);
    r.gioco = a.gioco();
    r.testo = p.testo;
    r.ruote = p.ruote;
    r.cicli = p.cicli;
    r.iniric = a.iniric;
    r.finric = a.finric;
    r.estrazioniAttive = a.estrAttive();
    if (const auto conflitto = Principale::ConflittoPosizioniExtra(p.posizioni, r.gioco))
        return rifiuto(*conflitto, QStringLiteral("Avvertenza sulla selezione del gioco su ")
                                       + Principale::NomeExtra(r.gioco));
    modoExtra(a, p.posizioni, r);
    r.posizioni = QList<bool>(PosizioniGioco(a) + 1, false);
    for (int i = 0; i < p.posizioni.size() && i + 1 < r.posizioni.size(); ++i)
        r.posizioni[i + 1] = p.posizioni[i];

    const QString testo = p.testo;
    if (testo.trimmed().isEmpty())
        return rifiuto(QStringLiteral("Inserire la/le formazione/i oggetto della ricerca."));
    for (QChar c : testo) {
        if (c != QLatin1Char(';') && c != QLatin1Char('.') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return rifiuto(QStringLiteral("E' stato introdotto un carattere non valido nella formazione.\r\n"
                                          "Controllare la sintassi dei numeri inseriti. Separare i numeri "
                                          "da punti e le formazioni da punto e virgola (es. 15.23;33.56)."));
    }
    if (r.gioco == kLotto && RuoteSelezionate(r) == 0) {
        const QString t = modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog"));
        return rifiuto(StringTable::testo(7153).value_or(QStringLiteral("Nessuna ruota selezionata.")),
                       t.isEmpty() ? QStringLiteral("Errore") : t);
    }
    if (p.cicli.attivi && r.estrazioniAttive < p.cicli.durataContinui)
        return rifiuto(QStringLiteral("L'intervallo di ricerca supera la durata di un ciclo."));
    r.sorte = p.sorte;
    const int sel = PosizioniSelezionate(r);
    if (r.gioco == kLotto ? (r.sorte == kAmbetto ? sel < 2 : sel < r.sorte) : sel < r.sorte)
        return rifiuto(QStringLiteral("Selezionare un numero di posizioni sufficiente per la sorte richiesta "
                                      "oppure diminuire la sorte in accordo al numero di numeri selezionati."));
    const QStringList pezzi = testo.split(QLatin1Char(';'));
    if (pezzi.size() > kMassimoFormazioni)
        return rifiuto(QStringLiteral("Sono state introdotte troppe formazioni numeriche. Il numero massimo "
                                      "di formazioni ammesse è 100."));
    const bool ambetto = r.gioco == kLotto && r.sorte == kAmbetto;
    for (QString pezzo : pezzi) {
        QList<std::int16_t> numeri;
        const auto errore = Principale::AnalizzaFormazione(pezzo, r.nn, numeri, r.nn, false);
        if (errore != Principale::ErroreFormazione::Nessuno) {
            const QString t = modLanguage::TestoLingua(QStringLiteral("erroredigitazione"), QStringLiteral("dialog"));
            return rifiuto(Principale::MessaggioFormazione(errore, r.nn, r.nn), t);
        }
        Formazione f;
        f.quanti = numeri.isEmpty() ? 0 : numeri[0];
        if (ambetto ? f.quanti < 2 : f.quanti < r.sorte)
            return rifiuto(QStringLiteral("Il numero di numeri indicati non è sufficiente per la sorte impostata."));
        for (int i = 1; i <= f.quanti && i < numeri.size(); ++i)
            f.numeri.aggiungi(numeri[i]);
        r.formazioni.push_back(f);
    }
    return {true, {}, {}};
}

void Scansione(const cl_archivio &a, Risultato &r, Progress &progresso)
{
    ProgressRun corsa(progresso, QString());
    Scan s{a, r, {}, {}, {}, {}};
    for (const Formazione &f : r.formazioni)
        s.f.push_back(f.numeri);
    if (r.gioco == kLotto) {
        s.corsie = std::make_unique<CorsieFormazioni>();
        for (std::size_t i = 0; i < s.f.size(); ++i)
            s.corsie->aggiungi(int(i), s.f[i]);
        s.m = &a.matriceEstr();
        for (int p = 1; p <= 5; ++p)
            if (selezionata(r, p))
                s.posizioni[std::size_t(s.quantePosizioni++)] = p - 1;
    }
    r.ritardi.assign(std::size_t(std::max(r.estrazioniAttive, 0)) + 1, VoceRitardo{});
    if (r.formazioni.size() == 1 && r.finric >= r.iniric)
        r.presenzeNumeri.assign(std::size_t(r.finric - r.iniric + 1) * std::size_t(r.nn + 1), 0);
    if (r.cicli.attivi) {
        r.cicloEstrazione.assign(std::size_t(std::max(r.finric, 0)) + 1, 0);
        s.L = r.cicli.spia ? r.cicli.durataSpia : r.cicli.durataContinui;
        s.numeroSpia = r.cicli.numeroSpia;
    }
    r.inizioScansione = r.cicli.attivi && !r.cicli.spia ? allinea(a, r) : r.iniric;
    const int passo = Principale::PassoAvanzamento(r.iniric, r.finric);
    const bool lotto = r.gioco == kLotto;
    for (int e = r.inizioScansione; e <= r.finric; ++e) {
        if (e % passo == 0)
            (void)corsa.step(r.inizioScansione, r.finric, e);
        if (!a.getEstrProc(e))
            continue;
        if (r.cicli.attivi && r.cicli.spia && !SpiaRecente(a, r, e, s.numeroSpia, s.L))
            continue;
        if (r.cicli.attivi)
            numeraCiclo(s, e);
        const int mese = std::clamp(Vb::toDate(a.getData(e)).month(), 1, 12);
        bool presente = false;
        const bool contata = lotto ? drawLotto(s, e, mese, presente) : drawAltri(s, e, mese, presente);
        if (presente)
            presenza(r, e, r.ritardoAttuale);
        else if (contata)
            ++r.ritardoAttuale;
    }
    r.ritardoNaturale = RitardoNaturaleFormazioni(r);
}

Verifica Cerca(const cl_archivio &a, const Parametri &p, Risultato &r, Progress &progresso)
{
    Verifica v = Prepara(a, p, r);
    if (v.ok)
        Scansione(a, r, progresso);
    return v;
}

double ProbabilitaFormazione(const Risultato &r, int n)
{
    const int s = PosizioniSelezionate(r);
    if (r.gioco == kLotto) {
        const int w = RuoteSelezionate(r);
        if (r.sorte == kAmbetto)
            return Principale::ProbabilitaAmbetto(n, w, 1, s);
        return Principale::ProbabilitaSorte(n, r.sorte, w, 1, s, 90, false);
    }
    return Principale::ProbabilitaSorte(n, r.sorte, 1, 1, s, r.nn, true);
}

double RitardoNaturaleFormazioni(const Risultato &r)
{
    double somma = 0.0;
    for (const Formazione &f : r.formazioni)
        somma += ProbabilitaFormazione(r, f.quanti);
    return somma > 0.0 ? 1.0 / somma : 0.0;
}

int PresenzeAttese(const Risultato &r)
{
    if (r.ritardoNaturale <= 0.0)
        return 0;
    return int(Vb::roundHalfEven(double(r.estrazioniAttive) / r.ritardoNaturale));
}

bool SpiaRecente(const cl_archivio &a, const Risultato &r, int e, int numero, int durata)
{
    int viste = 0;
    for (int x = e - 1; x >= 1 && viste < durata; --x) {
        if (!a.getEstrProc(x))
            continue;
        ++viste;
        bool trovata = false;
        const bool esito = spiaIn(a, r, x, numero, trovata);
        if (trovata)
            return esito;
    }
    return false;
}

bool SpiaInEstrazione(const cl_archivio &a, const Risultato &r, int e, int numero)
{
    bool trovata = false;
    return spiaIn(a, r, e, numero, trovata);
}

} // namespace RicercaArchivio

#include "superfrequenti.h"

#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/principale.h>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace SuperFrequenti {

namespace {

using CicliFormazioni::Cicli;

// The numbers of one draw (the wheel d.ruote[r] of the Lotto, the game's columns otherwise) at
// the active positions, passed to fai(number) in position order.
template <typename Fai>
void perPosizione(const Dati &d, int e, std::size_t r, Fai fai)
{
    const std::uint8_t *riga = d.matrice.riga(e);
    if (riga == nullptr)
        return;
    for (int cella : d.celle[r])
        fai(int(riga[cella]));
}

bool selezionato(const Dati &d, int n)
{
    return n > 0 && n <= 90 && d.selezionati[std::size_t(n)];
}

// A cycle counts in the coverage unless it is the last one and incomplete.
bool contaCiclo(const Cicli &c, int ciclo)
{
    return ciclo < c.numCicli() || c.ultimoCompleto;
}

int cicliContati(const Cicli &c)
{
    return c.numCicli() - (c.ultimoCompleto ? 0 : 1);
}

bool garantito(const Dati &d, int coperti, int contati)
{
    // covered / counted >= garanzia / 100, without a division; no counting cycle never passes.
    return contati > 0 && std::int64_t(coperti) * 100 >= std::int64_t(d.opzioni.garanzia) * contati;
}

// The draws the test reads of each cycle: from the cycle's first draw, at most `durata` draw
// indices, only those of the cycle. fai(cycle, draw).
template <typename Fai>
void estrazioniDelTest(const Dati &d, Fai fai)
{
    const Cicli &c = *d.cicli;
    int precedente = 0;
    for (int j = c.iniric; j <= c.finric; ++j) {
        const int ciclo = c.ciclo(j);
        if (ciclo == 0 || ciclo == precedente)
            continue;
        precedente = ciclo;
        for (int e = j; e <= std::min(c.finric, j + d.opzioni.durata - 1); ++e)
            if (c.ciclo(e) == ciclo)
                fai(ciclo, e);
    }
}

// The reduction's state: the count of formation numbers of every wheel-draw the test reads,
// each cycle's frequency, and where each number appears among those wheel-draws.
struct StatoRiduzione
{
    std::vector<int> conteggio;                  // per wheel-draw
    std::vector<int> cicloDi;                    // per wheel-draw
    std::vector<std::vector<int>> apparizioni;   // per number: its wheel-draws
    std::vector<std::int64_t> frequenza;         // per cycle 1..numCicli
    std::vector<std::int64_t> variazione;        // per cycle, of the trial
    std::vector<int> toccati;                    // cycles changed by the trial
    std::vector<bool> toccato;                   // per cycle: in toccati
    int coperti = 0;
};

StatoRiduzione preparaStato(const Dati &d, const Formazione &f)
{
    StatoRiduzione s;
    s.apparizioni.resize(91);
    s.frequenza.assign(std::size_t(d.cicli->numCicli() + 1), 0);
    s.variazione.assign(s.frequenza.size(), 0);
    s.toccato.assign(s.frequenza.size(), false);
    estrazioniDelTest(d, [&](int ciclo, int e) {
        for (std::size_t w = 0; w < d.ruote.size(); ++w) {
            const int slot = int(s.conteggio.size());
            int h = 0;
            perPosizione(d, e, w, [&](int n) {
                if (n > 0 && n <= 90 && f[std::size_t(n)]) {
                    ++h;
                    s.apparizioni[std::size_t(n)].push_back(slot);
                }
            });
            s.conteggio.push_back(h);
            s.cicloDi.push_back(ciclo);
            s.frequenza[std::size_t(ciclo)] += d.binomiale[std::size_t(h)];
        }
    });
    for (int c = 1; c <= d.cicli->numCicli(); ++c)
        s.coperti += contaCiclo(*d.cicli, c) && s.frequenza[std::size_t(c)] >= d.opzioni.presenzeMin;
    return s;
}

// Tries the formation without x: true when it passes, and then x is out of the state.
bool provaRimozione(const Dati &d, StatoRiduzione &s, int x)
{
    const std::vector<int> &app = s.apparizioni[std::size_t(x)];
    for (int slot : app) {
        int &h = s.conteggio[std::size_t(slot)];
        const int c = s.cicloDi[std::size_t(slot)];
        if (!s.toccato[std::size_t(c)]) {
            s.toccato[std::size_t(c)] = true;
            s.toccati.push_back(c);
        }
        s.variazione[std::size_t(c)] += d.binomiale[std::size_t(h - 1)] - d.binomiale[std::size_t(h)];
        --h;
    }
    int coperti = s.coperti;
    for (int c : s.toccati) {
        if (!contaCiclo(*d.cicli, c))
            continue;
        const std::int64_t prima = s.frequenza[std::size_t(c)];
        const std::int64_t dopo = prima + s.variazione[std::size_t(c)];
        coperti += int(dopo >= d.opzioni.presenzeMin) - int(prima >= d.opzioni.presenzeMin);
    }
    const bool passa = garantito(d, coperti, cicliContati(*d.cicli));
    for (int c : s.toccati) {
        if (passa)
            s.frequenza[std::size_t(c)] += s.variazione[std::size_t(c)];
        s.variazione[std::size_t(c)] = 0;
        s.toccato[std::size_t(c)] = false;
    }
    s.toccati.clear();
    if (passa) {
        s.coperti = coperti;
        return true;
    }
    for (int slot : app)
        ++s.conteggio[std::size_t(slot)];
    return false;
}

} // namespace

Dati Prepara(const cl_archivio &a, const CicliFormazioni::Cicli &cicli, const Opzioni &opzioni)
{
    Dati d;
    d.archivio = &a;
    d.matrice = a.getMatriceEstr();
    d.cicli = &cicli;
    d.opzioni = opzioni;
    d.nn = std::min(90, a.getNN());
    d.lotto = a.gioco() == 0;
    for (int n = 1; n <= d.nn; ++n)
        d.selezionati[std::size_t(n)] = a.getNumero(n);
    if (d.lotto) {
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w))
                d.ruote.push_back(w);
    } else {
        d.ruote.push_back(0);
    }
    const int ne = d.lotto ? 5 : std::min(20, a.getNE());
    const int prima = d.matrice.primaPosizione();
    const int posizioni = d.matrice.ultimaPosizione() - prima + 1;
    for (int p = 1; p <= ne; ++p)
        if (opzioni.posizioni[std::size_t(p)] && p >= prima && p < prima + posizioni)
            d.posizioni.push_back(p);
    for (int w : d.ruote) {
        std::vector<int> c;
        for (int p : d.posizioni)
            c.push_back((d.lotto ? (w - 1) * posizioni : 0) + p - prima);
        d.celle.push_back(c);
    }
    for (int h = 0; h <= 20; ++h)
        d.binomiale[std::size_t(h)] = std::int64_t(std::llround(Principale::Combinazioni(h, opzioni.sorte)));
    return d;
}

Presenze RilevaPresenze(const Dati &d, Progress &progresso)
{
    const Cicli &c = *d.cicli;
    Presenze p;
    p.numCicli = c.numCicli();
    p.valori.assign(std::size_t(91 * (p.numCicli + 1)), 0);
    progresso.msgShow(QStringLiteral("Rilevamento..."));
    const int passo = Principale::PassoAvanzamento(c.iniric, c.finric);
    for (int j = c.iniric; j <= c.finric; ++j) {
        if (j % passo == 0)
            (void)progresso.doPercent(c.iniric, c.finric, j);
        const int ciclo = c.ciclo(j);
        if (ciclo == 0)
            continue;
        for (std::size_t w = 0; w < d.ruote.size(); ++w)
            perPosizione(d, j, w, [&](int n) {
                if (!selezionato(d, n))
                    return;
                ++p.valori[std::size_t(n * (p.numCicli + 1))];
                ++p.valori[std::size_t(n * (p.numCicli + 1) + ciclo)];
            });
    }
    return p;
}

std::vector<double> QuoteCicli(const Dati &d, const Presenze &p)
{
    std::vector<double> q(std::size_t(d.nn + 1), 0.0);
    if (p.numCicli == 0)
        return q;
    for (int n = 1; n <= d.nn; ++n) {
        int presenti = 0;
        for (int c = 1; c <= p.numCicli; ++c)
            presenti += p.at(n, c) > 0;
        q[std::size_t(n)] = double(presenti) / p.numCicli;
    }
    return q;
}

std::vector<int> Graduatoria(const Dati &d, const Presenze &p)
{
    std::vector<double> quota = QuoteCicli(d, p);
    std::vector<double> totale(std::size_t(d.nn + 1), -1.0);
    int nsel = 0;
    for (int n = 1; n <= d.nn; ++n)
        if (d.archivio->getNumero(n)) {
            totale[std::size_t(n)] = p.at(n, 0);
            ++nsel;
        }
    std::vector<int> g;
    for (int r = 1; r <= nsel; ++r) {
        std::int32_t migliore = 0;
        int scelto = 0;
        for (int n = 1; n <= d.nn; ++n) {
            const double chiave = quota[std::size_t(n)] * 100000 + totale[std::size_t(n)];
            if (double(migliore) <= chiave) {
                migliore = std::int32_t(std::nearbyint(chiave));
                scelto = n;
            }
        }
        g.push_back(scelto);
        quota[std::size_t(scelto)] = -1;
        totale[std::size_t(scelto)] = -1;
    }
    return g;
}

bool VerificaFormazione(const Dati &d, const Formazione &f, std::vector<int> &frequenze, std::int64_t &totale, bool tutti)
{
    const Cicli &c = *d.cicli;
    frequenze.resize(std::size_t(c.numCicli()), 0);
    totale = 0;
    std::vector<std::int64_t> freq(std::size_t(c.numCicli() + 1), 0);
    std::vector<bool> valutato(freq.size(), false);
    estrazioniDelTest(d, [&](int ciclo, int e) {
        valutato[std::size_t(ciclo)] = true;
        for (std::size_t w = 0; w < d.ruote.size(); ++w) {
            int h = 0;
            perPosizione(d, e, w, [&](int n) { h += n > 0 && n <= 90 && f[std::size_t(n)]; });
            freq[std::size_t(ciclo)] += d.binomiale[std::size_t(h)];
        }
    });
    int coperti = 0;
    bool fallito = false;
    for (int ciclo = 1; ciclo <= c.numCicli(); ++ciclo) {
        if (!valutato[std::size_t(ciclo)])
            continue;
        const std::int64_t fr = freq[std::size_t(ciclo)];
        totale += fr;
        frequenze[std::size_t(ciclo - 1)] = int(fr);
        if (!contaCiclo(c, ciclo))
            continue;
        if (fr >= d.opzioni.presenzeMin) {
            ++coperti;
        } else if (d.opzioni.garanzia >= 100) {
            fallito = true;
            if (!tutti)
                return false;
        }
    }
    return !fallito && garantito(d, coperti, cicliContati(c));
}

Risultato Cerca(const Dati &d, Progress &progresso)
{
    Risultato r;
    r.presenze = RilevaPresenze(d, progresso);
    r.quote = QuoteCicli(d, r.presenze);
    r.graduatoria = Graduatoria(d, r.presenze);
    r.selezionati = int(r.graduatoria.size());
    for (int n = 1; n <= d.nn; ++n)
        r.formazione[std::size_t(n)] = d.archivio->getNumero(n);
    r.numeriFormazione = r.selezionati;
    std::vector<int> graduatoria = r.graduatoria;
    StatoRiduzione s = preparaStato(d, r.formazione);
    bool rimosso = true;
    while (rimosso && r.numeriFormazione > 0) {
        progresso.msgShow(QStringLiteral("Riduzione: eliminati %1 numeri").arg(r.selezionati - r.numeriFormazione));
        if (progresso.doPercent(0, r.selezionati, r.selezionati - r.numeriFormazione)) {
            r.interrotta = true;
            break;
        }
        rimosso = false;
        for (int k = int(graduatoria.size()) - 1; k >= 0; --k) {
            const int x = graduatoria[std::size_t(k)];
            if (x == 0 || !provaRimozione(d, s, x))
                continue;
            r.formazione[std::size_t(x)] = false;
            graduatoria[std::size_t(k)] = 0;
            --r.numeriFormazione;
            rimosso = true;
            break;
        }
    }
    (void)VerificaFormazione(d, r.formazione, r.frequenze, r.frequenzaTotale, true);
    r.ridotta = r.numeriFormazione < r.selezionati;
    return r;
}

StatisticaNumero Statistica(const Presenze &p, int numero)
{
    StatisticaNumero s;
    s.numero = numero;
    s.fre = p.at(numero, 0);
    int corsa = 0;
    for (int c = 1; c <= p.numCicli; ++c) {
        if (p.at(numero, c) > 0) {
            ++s.cpos;
            s.cnsMx = std::max(s.cnsMx, ++corsa);
        } else {
            corsa = 0;
        }
    }
    s.cneg = p.numCicli - s.cpos;
    s.cnsAt = corsa;
    return s;
}

std::vector<Successo> ElencaSuccessi(const Dati &d, const Formazione &f, Progress &progresso)
{
    const Cicli &c = *d.cicli;
    progresso.msgShow(QStringLiteral("Elaborazione successi..."));
    const int passo = Principale::PassoAvanzamento(c.iniric, c.finric);
    std::vector<Successo> righe;
    int precedente = 0;
    int posto = 0;
    for (int j = c.iniric; j <= c.finric; ++j) {
        if (j % passo == 0)
            (void)progresso.doPercent(c.iniric, c.finric, j);
        const int ciclo = c.ciclo(j);
        if (ciclo == 0)
            continue;
        posto = ciclo == precedente ? posto + 1 : 1;
        precedente = ciclo;
        Successo s;
        s.estrazione = j;
        s.posto = posto;
        s.ciclo = ciclo;
        s.data = d.archivio->StrData(j);
        for (std::size_t w = 0; w < d.ruote.size(); ++w) {
            QStringList l;
            perPosizione(d, j, w, [&](int n) {
                if (n > 0 && n <= 90 && f[std::size_t(n)])
                    l << QString::number(n);
            });
            if (l.size() < d.opzioni.sorte)
                continue;
            s.testo += QStringLiteral("     ") + l.join(QLatin1Char('.'));
            s.testo += d.lotto ? QLatin1Char(' ') + Principale::SiglaRuota(d.ruote[w])
                               : QStringLiteral(" - ") + Principale::NomeGioco(d.archivio->gioco());
        }
        righe.push_back(s);
    }
    return righe;
}

QString TestoFormazione(const Formazione &f)
{
    QStringList t;
    for (int n = 1; n <= 90; ++n)
        if (f[std::size_t(n)])
            t << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return t.join(QLatin1Char('.'));
}

} // namespace SuperFrequenti

#include "numerifreddi.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <stats/tables/regolaestrazioni.h>

#include <QLocale>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace NumeriFreddi {
namespace {

// Numbers 1..127 as bits.
struct Insieme
{
    std::uint64_t w[2]{};
    void metti(int n) { w[n >> 6] |= std::uint64_t(1) << (n & 63); }
    [[nodiscard]] int comuni(const Insieme &o) const
    {
        return std::popcount(w[0] & o.w[0]) + std::popcount(w[1] & o.w[1]);
    }
};

// The draws as sets per scope (Lotto: wheels 1..11; other games: the whole draw), with what
// the scan searches (bonus positions too, with the Jolly) and what the outcome searches.
struct Estrazioni
{
    int ambiti = 1;
    int fine = 0;
    int totale = 0;
    std::vector<char> attiva;         // 1..fine
    std::vector<Insieme> cerca;       // (e, ambito), 1..totale
    std::vector<Insieme> esito;
    std::vector<char> estratta;       // (e, ambito): the wheel (the draw) was drawn, a counted draw for that scope

    [[nodiscard]] std::size_t i(int e, int s) const { return std::size_t(e) * std::size_t(ambiti) + std::size_t(s); }
};

Estrazioni leggiEstrazioni(const cl_archivio &a, bool jolly)
{
    Estrazioni d;
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const bool lotto = m.ruote() > 0;
    const int nn = std::min(a.getNN(), 127);
    d.ambiti = lotto ? 12 : 1;
    d.totale = m.estrazioni();
    d.fine = std::clamp(a.finric, 0, d.totale);
    d.attiva.assign(std::size_t(d.fine) + 1, 0);
    for (int e = 1; e <= d.fine; ++e)
        d.attiva[std::size_t(e)] = a.getEstrProc(e) ? 1 : 0;
    const std::size_t celle = std::size_t(d.totale + 1) * std::size_t(d.ambiti);
    d.cerca.assign(celle, Insieme{});
    d.esito.assign(celle, Insieme{});
    d.estratta.assign(celle, 0);
    const int ne = a.getNE();
    const int posCerca = std::min(ne + (jolly ? a.getNB() : 0), m.ultimaPosizione());
    for (int e = 1; e <= d.totale; ++e) {
        const std::uint8_t *riga = m.riga(e);
        const auto leggi = [&](int s, const std::uint8_t *celleRiga, int cerca, int esito) {
            d.estratta[d.i(e, s)] = celleRiga[0] != 0;
            for (int p = 0; p < cerca; ++p) {
                const int n = celleRiga[p];
                if (n < 1 || n > nn)
                    continue;
                d.cerca[d.i(e, s)].metti(n);
                if (p < esito)
                    d.esito[d.i(e, s)].metti(n);
            }
        };
        if (lotto)
            for (int w = 1; w <= 11; ++w)
                leggi(w, riga + TabelleEstratti::offset(m, w, 1), 5, 5);
        else
            leggi(0, riga + TabelleEstratti::offset(m, 0, 1), posCerca, ne);
    }
    return d;
}

// One item: its numbers, how many of them make a hit, and the scopes it is looked for in.
struct Voce
{
    Insieme numeri;
    int perColpo = 1;
    int perEsito = 1;
    std::vector<int> ambiti;
};

struct Corsa
{
    int cicli = 0;
    int somma = 0;
    std::vector<int> ritardi; // newest first: the current delay, the run, the closing one
};

// The run looking back from the range's end (see the header).
Corsa corsa(const Estrazioni &d, const Voce &v, const Opzioni &o, int fermaSottoIniric)
{
    Corsa r;
    int c = 0, k = 0;
    for (int e = d.fine; e >= 1; --e) {
        if (!d.attiva[std::size_t(e)]) {
            if (e - 1 < fermaSottoIniric)
                break;
            continue;
        }
        bool colpo = false, contata = false;
        for (int s : v.ambiti) {
            colpo = colpo || v.numeri.comuni(d.cerca[d.i(e, s)]) >= v.perColpo;
            contata = contata || d.estratta[d.i(e, s)];
        }
        if (!colpo) {
            if (contata)
                ++c;
            if (e > 1)
                continue;
        }
        r.ritardi.push_back(c);
        if ((c < o.minimo || e == 1) && (k > 0 || o.attuale))
            break;
        if (k > 0 || o.attuale)
            r.somma += c;
        ++k;
        c = 0;
    }
    r.cicli = o.attuale ? k : k - 1;
    return r;
}

int esito(const Estrazioni &d, const Voce &v)
{
    for (int e = d.fine + 1; e <= d.totale; ++e)
        for (int s : v.ambiti)
            if (v.numeri.comuni(d.esito[d.i(e, s)]) >= v.perEsito)
                return e - d.fine;
    return 0;
}

QString testoRitardi(const std::vector<int> &r)
{
    QString t;
    for (std::size_t i = r.size(); i-- > 1;)
        t += QString::number(r[i]) + QStringLiteral(", ");
    if (!r.empty())
        t += QStringLiteral("(%1)").arg(r[0]);
    return t;
}

// Valuta one item and, with a run, its row.
void valuta(const Estrazioni &d, const Voce &v, const Opzioni &o, int fermaSottoIniric, Freddo f,
            std::vector<Freddo> &righe)
{
    const Corsa c = corsa(d, v, o, fermaSottoIniric);
    if (c.cicli <= 0)
        return;
    f.cicli = c.cicli;
    f.somma = c.somma;
    f.ultimi = testoRitardi(c.ritardi);
    f.esito = esito(d, v);
    righe.push_back(std::move(f));
}

Freddo nuovo(int a, int b, int ruota)
{
    Freddo f;
    f.a = a;
    f.b = b;
    f.ruota = ruota;
    return f;
}

} // namespace

int MinimoIniziale(Tipo t)
{
    return t == Tipo::Estratti ? 18 : t == Tipo::CoppieAmbata ? 9 : 400;
}

int MinimoMassimo(Tipo t)
{
    return t == Tipo::Estratti ? 100 : 2000;
}

Risultato Calcola(const cl_archivio &a, const Opzioni &o, Progress &p)
{
    Risultato r;
    const bool lotto = a.gioco() == 0;
    const bool separate = lotto && o.separate;
    const bool coppie = o.tipo != Tipo::Estratti;
    const Estrazioni d = leggiEstrazioni(a, o.jolly && a.getNB() > 0);
    const int nn = std::min(a.getNN(), 127);
    std::vector<int> numeri;
    for (int n = 1; n <= nn; ++n)
        if (a.getNumero(n))
            numeri.push_back(n);
    std::vector<int> ruote;
    for (int w = 1; w <= 11 && lotto; ++w)
        if (a.getRuotaSel(w))
            ruote.push_back(w);
    const std::vector<int> unite = lotto ? ruote : std::vector<int>{0};
    const auto voce = [&](int x, int y, std::vector<int> ambiti) {
        Voce v;
        v.numeri.metti(x);
        if (y > 0)
            v.numeri.metti(y);
        v.perColpo = o.tipo == Tipo::CoppieAmbo ? 2 : 1;
        v.perEsito = y > 0 ? 2 : 1;
        v.ambiti = std::move(ambiti);
        return v;
    };
    const int fermaNumeriUniti = !coppie && !separate ? a.iniric : 0;
    if (!coppie && separate) {
        // Wheel by wheel for the progress, rows number by number.
        std::vector<std::vector<Freddo>> perNumero(std::size_t(nn) + 1);
        for (int w : ruote)
            for (int n : numeri) {
                if (p.doPercent(1, 12, w + n / 90.0)) {
                    r.interrotto = true;
                    break;
                }
                valuta(d, voce(n, 0, {w}), o, 0, nuovo(n, 0, w), perNumero[std::size_t(n)]);
            }
        for (auto &v : perNumero)
            for (auto &f : v)
                r.freddi.push_back(std::move(f));
        if (r.interrotto)
            r.freddi.clear();
        return r;
    }
    if (!coppie) {
        for (int n : numeri) {
            if (p.doPercent(1, nn, n)) {
                r.interrotto = true;
                return r;
            }
            valuta(d, voce(n, 0, unite), o, fermaNumeriUniti, nuovo(n, 0, 0), r.freddi);
        }
        return r;
    }
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (p.doPercent(1, nn, numeri[i])) {
            r.interrotto = true;
            return r;
        }
        for (std::size_t j = i + 1; j < numeri.size(); ++j) {
            if (!separate) {
                valuta(d, voce(numeri[i], numeri[j], unite), o, 0, nuovo(numeri[i], numeri[j], 0), r.freddi);
                continue;
            }
            for (int w : ruote)
                valuta(d, voce(numeri[i], numeri[j], {w}), o, 0, nuovo(numeri[i], numeri[j], w), r.freddi);
        }
    }
    return r;
}

Riga TestiRiga(const Freddo &f, const cl_archivio &a, bool separate)
{
    Riga t;
    t[0] = f.b == 0 ? QString::number(f.a)
                    : QStringLiteral("%1.%2").arg(f.a, 2, 10, QLatin1Char('0')).arg(f.b, 2, 10, QLatin1Char('0'));
    if (a.gioco() != 0)
        t[1] = Principale::SiglaGioco(a.gioco());
    else
        t[1] = separate ? Principale::SiglaRuota(f.ruota) : a.StringaRuoteSel();
    t[2] = QString::number(f.cicli);
    t[3] = f.ultimi;
    t[4] = QLocale().toString(f.cicli > 0 ? double(f.somma) / f.cicli : 0.0, 'f', 1);
    t[5] = f.esito > 0 ? QString::number(f.esito) + QStringLiteral(" \u00B0") : QStringLiteral("in attesa");
    return t;
}

} // namespace NumeriFreddi

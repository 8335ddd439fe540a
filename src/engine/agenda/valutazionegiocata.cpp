#include "agenda/valutazionegiocata.h"

#include "archives/cl_archivio.h"
#include "core/combinatoria.h"
#include "core/nomi.h"
#include "core/premi.h"
#include "core/vicini.h"

#include <cmath>

namespace ValutazioneGiocata {

namespace {

constexpr int kPosizioni = 5;
constexpr int kAmbetto = 11;

bool estrattoSu(const Ruota &r, int x)
{
    for (int p = 1; p <= kPosizioni; ++p)
        if (r.estratti[std::size_t(p)] == x)
            return true;
    return false;
}

void cercaAmbetti(const GiocataAgenda &g, Ruota &r, int colpito, int posto)
{
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i) {
        const int y = g.numeri[std::size_t(i)];
        if (i == posto || y < 1)
            continue;
        for (int vicino : {Principale::VicinoSotto(y), Principale::VicinoSopra(y)})
            if (!g.contiene(vicino) && estrattoSu(r, vicino))
                r.ambetti.emplace_back(colpito, vicino);
    }
}

double valore(Vb::Currency c) { return Vb::fromCurrency(c); }

Vb::Currency termine(double x, bool netto) { return Vb::toCurrency(netto ? x * 0.92 : x); }

Vb::Currency somma(const GiocataAgenda &g, int da, int a)
{
    const int ultimoTipo = g.gioco == 2 ? 1 : GiocataAgenda::kTipi;
    Vb::Currency s = 0;
    for (int d = std::max(da, 1); d <= std::min(a, int(GiocataAgenda::kColpi)); ++d)
        for (int k = 1; k <= ultimoTipo; ++k)
            s += g.posta(k, d) * g.multiplo();
    if (g.gioco == 0 && g.numeroRuote() != -1)
        s *= g.numeroRuote();
    return s;
}

} // namespace

Ruota esamina(const cl_archivio &lotto, const GiocataAgenda &g, int e, int w)
{
    Ruota r;
    r.ruota = w;
    // The draw's row read in place when the matrix holds the wheel's five positions.
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const std::uint8_t *riga = m.riga(e);
    if (riga && w <= m.ruote() && m.primaPosizione() == 1 && m.ultimaPosizione() == kPosizioni)
        for (int p = 1; p <= kPosizioni; ++p)
            r.estratti[std::size_t(p)] = riga[(w - 1) * kPosizioni + p - 1];
    else
        for (int p = 1; p <= kPosizioni; ++p)
            r.estratti[std::size_t(p)] = lotto.getEstratto(e, w, p);
    r.estratta = r.estratti[1] > 0;
    if (!r.estratta)
        return r;
    for (int p = 1; p <= kPosizioni; ++p) {
        const int x = r.estratti[std::size_t(p)];
        for (int j = 1; j <= GiocataAgenda::kNumeri; ++j)
            if (g.numeri[std::size_t(j)] == x) {
                r.colpita[std::size_t(p)] = true;
                ++r.colpiti;
                cercaAmbetti(g, r, x, j);
            }
    }
    return r;
}

Vincita vincita(const GiocataAgenda &g, const Ruota &r, int colpo, bool netto)
{
    Vincita v;
    const int n = g.quantiNumeri();
    const double gm = g.multiplo();
    for (int k = 1; k <= r.colpiti; ++k)
        if (g.posta(k, colpo) > 0) {
            const int c = int(std::lround(Principale::Combinazioni(r.colpiti, k)));
            v.importo += termine(Principale::PremioLotto(k, n) * valore(g.posta(k, colpo)) * gm * c, netto);
            v.sorti.push_back({k, c});
        }
    for (int k = 6; k <= 10; ++k)
        if (g.posta(k, colpo) > 0 && r.colpita[std::size_t(k - 5)]) {
            v.importo += termine(Principale::PremioLotto(0, n) * valore(g.posta(k, colpo)) * gm, netto);
            v.determinati.push_back(k);
        }
    if (g.posta(kAmbetto, colpo) > 0 && !r.ambetti.empty()) {
        const int tutti = Principale::ContaAmbetti(g.listaNumeri(), 0);
        v.ambetti = int(r.ambetti.size());
        if (tutti > 0)
            v.importo += termine(valore(g.posta(kAmbetto, colpo)) * 260.0 / tutti * gm * v.ambetti, netto);
    }
    return v;
}

// The wheels' and the kinds' abbreviations, read once.
const QString &siglaRuota(int w)
{
    static const std::array<QString, 12> sigle = [] {
        std::array<QString, 12> s;
        for (int r = 1; r <= 11; ++r)
            s[std::size_t(r)] = Principale::SiglaRuota(r);
        return s;
    }();
    return sigle[std::size_t(w)];
}
const QString &siglaSorte(int k)
{
    static const std::array<QString, 12> sigle = [] {
        std::array<QString, 12> s;
        for (int t = 1; t <= 11; ++t)
            s[std::size_t(t)] = Principale::SiglaSorte(t);
        return s;
    }();
    return sigle[std::size_t(k)];
}

// A whole number 0..999 written straight into the text.
void scriviNumero(QString &t, int x)
{
    if (x >= 100)
        t += QChar(u'0' + x / 100);
    if (x >= 10)
        t += QChar(u'0' + x / 10 % 10);
    t += QChar(u'0' + x % 10);
}

Vb::Currency spesaFinoA(const GiocataAgenda &g, int q) { return somma(g, 1, q); }

Vb::Currency spesaResidua(const GiocataAgenda &g, int q) { return q >= g.colpi ? 0 : somma(g, q + 1, g.colpi); }

int primaEstrazione(const cl_archivio &archivio, const GiocataAgenda &g)
{
    // Draws are in date order: the first whose day is not before the start day.
    const double giorno = std::floor(g.dataInizio);
    int basso = 1, alto = archivio.NumeroEstrazioni + 1;
    while (basso < alto) {
        const int medio = basso + (alto - basso) / 2;
        if (std::floor(archivio.getData(medio)) >= giorno)
            alto = medio;
        else
            basso = medio + 1;
    }
    return basso <= archivio.NumeroEstrazioni ? basso : 0;
}

} // namespace ValutazioneGiocata

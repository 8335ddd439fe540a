#include "agenda/valutazionegiocata.h"

#include "agenda/ruotelotto.h"
#include "archives/cl_archivio.h"
#include "core/combinatoria.h"
#include "core/nomi.h"
#include "core/premi.h"
#include "core/vicini.h"

#include <bit>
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

void leggi(const RuoteLotto &ruote, int e, Ruota &r)
{
    const std::array<std::uint8_t, 5> n = ruote.leggi(e, r.ruota);
    for (int p = 1; p <= kPosizioni; ++p)
        r.estratti[std::size_t(p)] = n[std::size_t(p - 1)];
}

double valore(Vb::Currency c) { return Vb::fromCurrency(c); }


Vb::Currency termine(double x, bool netto) { return Vb::toCurrency(netto ? x * 0.92 : x); }

Vb::Currency somma(const GiocataAgenda &g, int da, int a)
{
    const int ultimoTipo = g.gioco == 2 ? 1 : GiocataAgenda::kTipi;
    // Whole currency units: the multiplier taken out of the sum gives the same total.
    Vb::Currency s = 0;
    for (int d = std::max(da, 1); d <= std::min(a, int(GiocataAgenda::kColpi)); ++d) {
        const Vb::Currency *poste = &g.poste[std::size_t(GiocataAgenda::kTipi * d)];
        for (int k = 0; k < ultimoTipo; ++k)
            s += poste[k];
    }
    s *= g.multiplo();
    if (g.gioco == 0 && g.numeroRuote() != -1)
        s *= g.numeroRuote();
    return s;
}

} // namespace

Ruota esamina(const cl_archivio &lotto, const GiocataAgenda &g, int e, int w)
{
    Ruota r;
    r.ruota = w;
    leggi(RuoteLotto(lotto), e, r);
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
    r.quantiAmbetti = int(r.ambetti.size());
    return r;
}

Vincita vincita(const GiocataAgenda &g, const Ruota &r, int colpo, bool netto) { return Listino(g).vincita(r, colpo, netto); }

Listino::Listino(const GiocataAgenda &g) : m_g(g), m_n(g.quantiNumeri())
{
    m_distinti = true;
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        if (const int y = g.numeri[std::size_t(i)]; y >= 1 && y <= 90) {
            const bool primo = ++m_volte[std::size_t(y)] == 1;
            m_distinti = m_distinti && primo && i <= m_n;
        }
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        if (const int y = g.numeri[std::size_t(i)]; y >= 1 && y <= 90)
            for (int vicino : {Principale::VicinoSotto(y), Principale::VicinoSopra(y)})
                if (m_volte[std::size_t(vicino)] == 0) {
                    ++m_vicino[std::size_t(vicino)];
                    m_vicini = true;
                }
    for (int y = 1; y <= 90; ++y)
        if (m_volte[std::size_t(y)] != 0) {
            int i = 0;
            for (int vicino : {Principale::VicinoSotto(y), Principale::VicinoSopra(y)})
                if (m_volte[std::size_t(vicino)] == 0)
                    m_viciniLiberi[std::size_t(y)][std::size_t(i++)] = std::uint8_t(vicino);
        }
}

Ruota Listino::esamina(const RuoteLotto &ruote, int e, int w) const
{
    Ruota r;
    r.ruota = w;
    const std::array<std::uint8_t, 5> n = ruote.leggi(e, w);
    for (int p = 1; p <= kPosizioni; ++p)
        r.estratti[std::size_t(p)] = n[std::size_t(p - 1)];
    r.estratta = n[0] > 0;
    if (!r.estratta)
        return r;
    for (int p = 1; p <= kPosizioni; ++p)
        if (const int v = m_volte[n[std::size_t(p - 1)]]; v != 0) {
            r.colpita[std::size_t(p)] = true;
            r.colpiti += v;
        }
    r.quantiAmbetti = ambetti(n);
    return r;
}

int Listino::contaAmbetti(const std::array<std::uint8_t, 5> &n, int vicini) const
{
    // Each place j holding a drawn number wins an ambetto for every other place's neighbour
    // drawn: all the places' neighbours drawn less its own.
    std::array<std::uint64_t, 4> usciti{}; // the wheel's numbers as bits
    for (std::uint8_t x : n)
        usciti[x >> 6] |= std::uint64_t(1) << (x & 63);
    usciti[0] &= ~std::uint64_t(1); // a place not drawn, and no neighbour's
    const auto uscito = [&](std::size_t y) { return int(usciti[y >> 6] >> (y & 63) & 1); };
    int quanti = 0;
    for (std::uint8_t x : n) {
        // Its neighbours not played that were drawn (none for a number not played).
        const int propri = uscito(m_viciniLiberi[x][0]) + uscito(m_viciniLiberi[x][1]);
        quanti += m_volte[x] * (vicini - propri);
    }
    return quanti;
}

Vincita Listino::vincita(const Ruota &r, int colpo, bool netto)
{
    unsigned posti = 0;
    for (int p = 1; p <= kPosizioni; ++p)
        posti |= unsigned(r.colpita[std::size_t(p)]) << (p - 1);
    return vincita(r.colpiti, posti, r.quantiAmbetti, colpo, netto);
}

Vincita Listino::vincita(int colpiti, unsigned posti, int ambetti, int colpo, bool netto)
{
    Vincita v;
    v.importo = vinci(colpiti, posti, ambetti, colpo, netto, [&v](int k, int quante) {
        if (k <= 5)
            v.sorti.push_back({k, quante});
        else if (k < kAmbetto)
            v.determinati.push_back(k);
        else
            v.ambetti = quante;
    });
    return v;
}

int Listino::combinazioniOltre(int h, int k) { return int(std::lround(Principale::Combinazioni(h, k))); }

Vb::Currency Listino::prezzoSorte(int k, int h, int combinazioni, Vb::Currency posta, bool netto)
{
    const double lordo = Principale::PremioLotto(k, m_n) * valore(posta) * m_g.multiplo() * combinazioni;
    const Vb::Currency v = termine(lordo, netto);
    if (h <= 5)
        m_sorti[indiceSorte(netto ? 1 : 0, k, h)] = {posta, v};
    return v;
}

Vb::Currency Listino::prezzoDeterminato(int k, Vb::Currency posta, bool netto)
{
    const Vb::Currency v = termine(Principale::PremioLotto(0, m_n) * valore(posta) * m_g.multiplo(), netto);
    m_determinati[(netto ? 11 : 0) + std::size_t(k)] = {posta, v};
    return v;
}

Vb::Currency Listino::prezzoAmbetti(int quanti, Vb::Currency posta, bool netto)
{
    if (m_tuttiAmbetti < 0)
        m_tuttiAmbetti = Principale::ContaAmbetti(m_g.listaNumeri(), 0);
    const int tutti = m_tuttiAmbetti;
    if (tutti <= 0)
        return 0;
    const Vb::Currency v = termine(valore(posta) * 260.0 / tutti * m_g.multiplo() * quanti, netto);
    if (quanti < 32)
        m_ambetti[(netto ? 32 : 0) + std::size_t(quanti)] = {posta, v};
    return v;
}

// The wheels' and the kinds' abbreviations (1..11), read once.
template <QString (*Sigla)(int)>
const QString &siglaLetta(int i)
{
    static const std::array<QString, 12> sigle = [] {
        std::array<QString, 12> s;
        for (int r = 1; r <= 11; ++r)
            s[std::size_t(r)] = Sigla(r);
        return s;
    }();
    return sigle[std::size_t(i)];
}
const QString &siglaRuota(int w) { return siglaLetta<Principale::SiglaRuota>(w); }
const QString &siglaSorte(int k) { return siglaLetta<Principale::SiglaSorte>(k); }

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

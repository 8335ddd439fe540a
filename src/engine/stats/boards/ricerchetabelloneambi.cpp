#include "ricerchetabelloneambi.h"

#include "vistetabelloneambi.h"

#include <core/nomi.h>

#include <QStringList>

#include <algorithm>
#include <set>

namespace TabelloneAmbi {

namespace {

constexpr std::uint32_t kGrigioRuota = Rgb(242, 242, 242);
constexpr std::uint32_t kColoreFormazioni = Rgb(233, 233, 239);
constexpr std::uint32_t kBandaGrigia = Rgb(222, 222, 222);
constexpr std::uint32_t kBandaBianca = Rgb(255, 255, 255);

// What every search shares: the model, the grid, the row cap.
struct Ricerca
{
    const Modello &m;
    const ParametriRicerca &p;
    GrigliaRisultato out;
    int primaColonnaElementi = 2;
    bool fermata = false;

    [[nodiscard]] bool intatto(std::int32_t d, int j, int w) const
    {
        if (d < 0 || d >= m.righe(w))
            return false;
        const ElementoRiga &e = m.combRiga(d, j, w);
        return !e.vuoto() && e.attuale;
    }
    // The row cap: true (after the "[ecc...]" row) when the grid is full.
    bool piena()
    {
        if (out.celle.rows() <= kRigheMassime)
            return false;
        out.aggiungi(QStringLiteral("[ecc...]"));
        fermata = true;
        return true;
    }
    // A result row: delay, wheel and the intact entries from primaColonnaElementi on.
    int aggiungiRiga(std::int32_t d, int w, const QStringList &centro = {})
    {
        QStringList c = {QString::number(d), Principale::SiglaRuota(w)};
        c << centro;
        for (int j = 1; j <= 10 && primaColonnaElementi > 0; ++j)
            c << (intatto(d, j, w) ? testoElemento(m.combRiga(d, j, w)) : QString());
        return out.aggiungi(c.join(QLatin1Char('\t')));
    }
    [[nodiscard]] bool cercata(std::int32_t d, int w) const
    {
        return p.ruote[std::size_t(w)] && d < m.righe(w);
    }
    void avanza(Progress &progress, std::int32_t d) const
    {
        if ((d + 1) % 50 == 0)
            (void)progress.doPercent(p.ritardoMinimo + 1, m.numAttive, d + 1);
    }
};

QString plurale(int modo)
{
    return modo == 2 ? QStringLiteral("Ambi") : QStringLiteral("Terni");
}

void orizzontale(Ricerca &r, Progress &progress)
{
    for (std::int32_t d = std::max(r.p.ritardoMinimo, 0); d < r.m.numAttive; ++d) {
        r.avanza(progress, d);
        for (int w = 1; w <= 11; ++w) {
            if (!r.cercata(d, w))
                continue;
            int i = 0;
            for (int j = 1; j <= 10; ++j)
                i += r.intatto(d, j, w);
            if (i == r.p.n || (r.p.almeno && i > r.p.n))
                r.aggiungiRiga(d, w);
        }
        if (r.piena())
            return;
    }
    r.out.coloraColonna(1, kGrigioRuota, 1);
    r.out.celle.setTag(r.out.celle.tag() + QStringLiteral("\r\n") + plurale(r.m.modo)
                       + QStringLiteral(" in sincronismo orizzontale"));
}

// Each run of intact entries down a column is listed once, from its first row in the
// searched delays; a run inside the group listed last (same wheel, ending no later) is not.
void verticale(Ricerca &r, Progress &progress)
{
    int w0 = 0;
    std::int32_t d0 = 0, l0 = 0;
    bool grigia = false;
    const std::int32_t inizio = std::max(r.p.ritardoMinimo, 0);
    for (std::int32_t d = inizio; d < r.m.numAttive; ++d) {
        r.avanza(progress, d);
        for (int w = 1; w <= 11; ++w) {
            if (!r.cercata(d, w))
                continue;
            for (int j = 1; j <= 10; ++j) {
                if (!r.intatto(d, j, w) || (d > inizio && r.intatto(d - 1, j, w)))
                    continue;
                std::int32_t l = 0;
                while (r.intatto(d + l, j, w))
                    ++l;
                if (l < r.p.n || (w == w0 && d + l <= d0 + l0))
                    continue;
                grigia = !grigia;
                w0 = w;
                d0 = d;
                l0 = l;
                for (std::int32_t k = 0; k < l; ++k)
                    r.out.coloraRiga(r.aggiungiRiga(d + k, w), grigia ? kBandaGrigia : kBandaBianca);
                if (r.piena())
                    return;
            }
        }
    }
    r.out.coloraColonna(1, kGrigioRuota, 1);
    r.out.celle.setTag(r.out.celle.tag() + QStringLiteral("\r\n") + plurale(r.m.modo)
                       + QStringLiteral(" in sincronismo verticale"));
}

// The groups of g positions out of 1..5 with the columns of their combinations.
std::vector<std::vector<int>> colonneGruppi(int g, int modo)
{
    std::vector<std::vector<int>> gruppi;
    for (int mask = 0; mask < 32; ++mask) {
        std::vector<int> pos;
        for (int p = 1; p <= 5; ++p)
            if (mask & (1 << (p - 1)))
                pos.push_back(p);
        if (int(pos.size()) != g)
            continue;
        std::vector<int> colonne;
        for (std::size_t a = 0; a < pos.size(); ++a)
            for (std::size_t b = a + 1; b < pos.size(); ++b) {
                if (modo == 2)
                    colonne.push_back(indiceCoppia(pos[a], pos[b]));
                else
                    for (std::size_t c = b + 1; c < pos.size(); ++c)
                        colonne.push_back(indiceTerzina(pos[a], pos[b], pos[c]));
            }
        gruppi.push_back(colonne);
    }
    // Lexicographic order of the position sets: the masks above are not.
    std::sort(gruppi.begin(), gruppi.end());
    return gruppi;
}

void intatti(Ricerca &r, Progress &progress)
{
    const int g = std::clamp(r.p.gruppo, 3, 5);
    const auto gruppi = colonneGruppi(g, r.m.modo);
    for (std::int32_t d = std::max(r.p.ritardoMinimo, 0); d < r.m.numAttive; ++d) {
        r.avanza(progress, d);
        for (int w = 1; w <= 11; ++w) {
            if (!r.cercata(d, w))
                continue;
            QStringList formazioni;
            for (const auto &colonne : gruppi) {
                std::set<int> numeri;
                bool tutte = true;
                for (int j : colonne) {
                    tutte = tutte && r.intatto(d, j, w);
                    const ElementoRiga &e = r.m.combRiga(d, j, w);
                    numeri.insert({e.num1, e.num2});
                    if (e.num3 > 0)
                        numeri.insert(e.num3);
                }
                if (!tutte)
                    continue;
                QStringList t;
                for (int n : numeri)
                    t << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                formazioni << t.join(QLatin1Char('.'));
            }
            if (formazioni.isEmpty())
                continue;
            if (r.piena())
                return;
            r.aggiungiRiga(d, w, {QString::number(formazioni.size()), formazioni.join(QLatin1Char('/'))});
        }
    }
    r.out.coloraColonna(3, kColoreFormazioni, 1);
    r.out.celle.setTag(r.out.celle.tag() + QStringLiteral("\r\nSincrononi intatti per ")
                       + (r.m.modo == 2 ? QStringLiteral("ambo") : QStringLiteral("terno")));
}

} // namespace

int indiceCoppia(int p, int q)
{
    switch (p) {
    case 1: return q - 1;
    case 2: return q + 2;
    case 3: return q + 4;
    case 4: return 10;
    default: return 0;
    }
}

int indiceTerzina(int p, int q, int s)
{
    const auto v = posizioniCombinazioni(5, 3);
    for (std::size_t k = 0; k < v.size(); ++k)
        if (v[k] == std::array<int, 3>{p, q, s})
            return int(k) + 1;
    return 0;
}

QString titoloRicerca(int modo)
{
    return QStringLiteral("Ricerca nel Tabellone Analitico ") + plurale(modo);
}

QString titoloTipo(TipoRicerca t)
{
    switch (t) {
    case TipoRicerca::Orizzontale: return QStringLiteral(" - Sincronismo Orizzontale");
    case TipoRicerca::Verticale: return QStringLiteral(" - Sincronismo Verticale Continuo");
    case TipoRicerca::Intatti: return QStringLiteral(" - Sincrononi Intatti");
    }
    return QString();
}

GrigliaRisultato ricercaTabellone(const Modello &m, const ParametriRicerca &p, Progress &progress)
{
    Ricerca r{m, p, {}};
    const int larghezza = m.modo == 2 ? 600 : 900;
    QStringList titoli = {QStringLiteral("Rit."), QStringLiteral("Ruo.")};
    const bool formazioni = p.tipo == TipoRicerca::Intatti;
    if (formazioni)
        titoli << QStringLiteral("n.f.") << QStringLiteral("Formazione/i");
    const bool elementi = !formazioni || p.gruppo < 5;
    for (int j = 1; j <= 10 && elementi; ++j)
        titoli << QString::number(j);
    r.out.intestazione(titoli, larghezza);
    r.primaColonnaElementi = elementi ? (formazioni ? 4 : 2) : 0;
    if (formazioni) {
        r.out.larghezze[3] = 1600;
        r.out.larghezze[2] = 400;
    }
    r.out.celle.setTag(titoloRicerca(m.modo));
    if (!m.lotto() || m.ruote.size() < 12)
        return r.out;
    ProgressRun corsa(progress, QString());
    switch (p.tipo) {
    case TipoRicerca::Orizzontale: orizzontale(r, progress); break;
    case TipoRicerca::Verticale: verticale(r, progress); break;
    case TipoRicerca::Intatti: intatti(r, progress); break;
    }
    return r.out;
}

} // namespace TabelloneAmbi

// The special-pairs search.
#include "ambiparticolari.h"

#include "rapportoricerca.h"

#include <archives/cl_archivio.h>
#include <core/classinumeri.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace RicercaArchivio {

namespace {

const char *const kNomiRelazioniAmbi[] = {"Stessa Somma", "Stessa Distanza Ciclometrica", "Stessa Differenza Matematica",
                                          "Vertibili", "Gemelli", "Simmetrici", "Diametrali", "Complementari"};
const char *const kDirezioniAmbi[] = {"Orizzontale", "Verticale", "Diagonale"};
const char kLettereDirezioniAmbi[] = {'O', 'V', 'D'};
const char *const kColonneValoreAmbi[] = {"Somma", "Dist", "Diff"};

bool gemelloAmbi(int x)
{
    return x > 0 && x % 11 == 0;
}

// The value of the couple (x, y) under a relation read along a direction.
int valoreCoppiaAmbi(const ParametriAmbi &p, int x, int y)
{
    switch (RelazioneAmbi(p.relazione)) {
    case RelazioneAmbi::StessaSomma:
        return p.fuori90 ? Principale::Fuori90(x + y, 90) : x + y;
    case RelazioneAmbi::StessaDistanza:
        return Principale::DistanzaCiclometrica(x, y, 90);
    default:
        return std::abs(x - y);
    }
}

// True when (x, y), the numbers at the lower and the higher position, form an ambo of the
// relation on their own (twins, partners); the relations read along a direction ask only
// for a drawn first number.
bool amboValidoAmbi(const ParametriAmbi &p, int x, int y)
{
    if (x <= 0)
        return false;
    if (RelazioneConDirezione(p.relazione))
        return true;
    if (p.relazione == int(RelazioneAmbi::Gemelli))
        return gemelloAmbi(x) && gemelloAmbi(y);
    const int c = Corrispondente(p.relazione, x, p.vertibiliEstesi);
    return c > 0 && y == c;
}

// Who scans: the draw's numbers, the counters and the hits.
struct ScansioneAmbi
{
    const ParametriAmbi &p;
    RisultatoAmbi &r;
    std::array<std::array<int, 6>, 12> x{};
    bool trovato = false;

    void registra(int e, int r1, int r2, std::array<int, 4> pos, int direzione, int valore)
    {
        ++r.frequenza;
        trovato = true;
        r.uscite.push_back({e, r.ritardo, std::int32_t(r.frequenza), std::uint8_t(r1), std::uint8_t(r2),
                            {std::uint8_t(pos[0]), std::uint8_t(pos[1]), std::uint8_t(pos[2]), std::uint8_t(pos[3])}});
        if (RelazioneConDirezione(p.relazione))
            r.valori.push_back({std::uint8_t(direzione), std::uint8_t(std::clamp(valore, 0, 255))});
    }

    void coppia(int e, int r1, int r2, std::array<int, 4> pos)
    {
        const int a1 = x[std::size_t(r1)][std::size_t(pos[0])], a2 = x[std::size_t(r1)][std::size_t(pos[1])];
        const int b1 = x[std::size_t(r2)][std::size_t(pos[2])], b2 = x[std::size_t(r2)][std::size_t(pos[3])];
        if (!RelazioneConDirezione(p.relazione)) {
            if (amboValidoAmbi(p, b1, b2))
                registra(e, r1, r2, pos, 0, 0);
            return;
        }
        if (b1 <= 0)
            return;
        const std::array<std::array<int, 4>, 3> coppie = {{{a1, a2, b1, b2}, {a1, b1, a2, b2}, {a1, b2, a2, b1}}};
        for (std::size_t d = 0; d < 3; ++d) {
            if (!p.direzioni[d])
                continue;
            const auto &c = coppie[d];
            const int v1 = valoreCoppiaAmbi(p, c[0], c[1]), v2 = valoreCoppiaAmbi(p, c[2], c[3]);
            if (v1 == v2 && (!p.prefissato || v1 == p.valore))
                registra(e, r1, r2, pos, int(d), v1);
        }
    }

    void estrazione(int e)
    {
        trovato = false;
        for (int r1 = 1; r1 <= 10; ++r1) {
            if (!p.ruote[std::size_t(r1)])
                continue;
            for (int p1 = 1; p1 <= 4; ++p1)
                for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                    if (!amboValidoAmbi(p, x[std::size_t(r1)][std::size_t(p1)], x[std::size_t(r1)][std::size_t(p2)]))
                        continue;
                    for (int r2 = r1 + 1; r2 <= 11; ++r2) {
                        if (!p.ruote[std::size_t(r2)])
                            continue;
                        for (int q1 = p.isotopi ? p1 : 1; q1 <= (p.isotopi ? p1 : 4); ++q1)
                            for (int q2 = p.isotopi ? p2 : q1 + 1; q2 <= (p.isotopi ? p2 : 5); ++q2)
                                coppia(e, r1, r2, {p1, p2, q1, q2});
                    }
                }
        }
        if (trovato) {
            r.storico = std::max(r.storico, r.ritardo);
            r.ritardo = 0;
        } else {
            ++r.ritardo;
        }
    }
};

Verifica rifiutoAmbi(const QString &testo)
{
    return {false, modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"), testo};
}

} // namespace

bool RelazioneConDirezione(int relazione)
{
    return relazione >= 0 && relazione <= 2;
}

int Corrispondente(int relazione, int x, bool vertibiliEstesi)
{
    if (x < 1 || x > 90)
        return 0;
    switch (RelazioneAmbi(relazione)) {
    case RelazioneAmbi::Vertibili:
        if (!vertibiliEstesi && (x < 10 || x % 10 == 0 || x % 11 == 0 || x % 10 == 9))
            return 0;
        return Principale::Vertibile(x, false);
    case RelazioneAmbi::Simmetrici:
        return 91 - x;
    case RelazioneAmbi::Diametrali:
        return Principale::Fuori90(x + 45, 90);
    case RelazioneAmbi::Complementari:
        return x == 90 ? 0 : 90 - x;
    default:
        return 0;
    }
}

QString DescrizioneAmbi(const ParametriAmbi &p)
{
    const int k = std::clamp(p.relazione, 0, 7);
    QString t = QStringLiteral("Ambi ") + QString::fromLatin1(kNomiRelazioniAmbi[k]);
    if (!RelazioneConDirezione(k))
        return t;
    QStringList d;
    for (std::size_t i = 0; i < 3; ++i)
        if (p.direzioni[i])
            d << QString::fromLatin1(kDirezioniAmbi[i]);
    return t + QLatin1Char(' ') + d.join(QStringLiteral(" o "));
}

Verifica CercaAmbi(const cl_archivio &lotto, const ParametriAmbi &p, RisultatoAmbi &r, Progress &progresso)
{
    r = RisultatoAmbi{};
    r.parametri = p;
    // Only the relations read along a direction need one: partners and twins have none.
    if (RelazioneConDirezione(p.relazione) && std::none_of(p.direzioni.begin(), p.direzioni.end(), [](bool b) { return b; }))
        return rifiutoAmbi(QStringLiteral("Selezionare almeno una direzione di rilevamento tra orizzontale, verticale e "
                                          "diagonale."));
    if (std::count(p.ruote.begin() + 1, p.ruote.end(), true) < 2)
        return rifiutoAmbi(QStringLiteral("Numero di ruote insufficiente. Per la ricerca di ambi è necessario "
                                          "selezionare almeno due ruote."));
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    ScansioneAmbi s{p, r};
    ProgressRun corsa(progresso, QString());
    const int passo = Principale::PassoAvanzamento(lotto.iniric, lotto.finric);
    for (int e = std::max(lotto.iniric, 1); e <= std::min(lotto.finric, m.estrazioni()); ++e) {
        if (e % passo == 0 && corsa.step(lotto.iniric, lotto.finric, e)) {
            r.interrotta = true;
            break;
        }
        if (!lotto.getEstrProc(e))
            continue;
        for (int w = 1; w <= 11; ++w)
            for (int q = 1; q <= 5; ++q)
                s.x[std::size_t(w)][std::size_t(q)] = m.at(e, w, q);
        s.estrazione(e);
        r.ultimaEsaminata = e;
    }
    return {true, {}, {}};
}

GrigliaRisultato ListaAmbi(const cl_archivio &lotto, const RisultatoAmbi &r)
{
    GrigliaRisultato g;
    const bool valore = RelazioneConDirezione(r.parametri.relazione);
    const QString data = modLanguage::TestoLingua("dataU1", "singlewords", "Data");
    QStringList titoli = {QStringLiteral("Id"),    QStringLiteral("Estr"),   data,
                          QStringLiteral("R 1"),   QStringLiteral("Ambo 1"), QStringLiteral("Pos 1"),
                          QStringLiteral("R 2"),   QStringLiteral("Ambo 2"), QStringLiteral("Pos 2")};
    if (valore)
        titoli << QString::fromLatin1(kColonneValoreAmbi[r.parametri.relazione]);
    titoli << QStringLiteral("Rit");
    g.intestazione(titoli, 0);
    g.larghezze = valore ? std::vector<int>{500, 500, 1100, 500, 700, 600, 500, 700, 600, 800, 600}
                         : std::vector<int>{500, 500, 1100, 500, 700, 600, 500, 700, 600, 0};
    const auto ambo = [&lotto](const Uscita &u, int w, int i, int j) {
        return QStringLiteral("%1.%2")
            .arg(lotto.getEstratto(u.estrazione, w, u.dati[std::size_t(i)]), 2, 10, QLatin1Char('0'))
            .arg(lotto.getEstratto(u.estrazione, w, u.dati[std::size_t(j)]), 2, 10, QLatin1Char('0'));
    };
    for (std::size_t i = 0; i < r.uscite.size() && g.celle.rows() <= kRigheLista; ++i) {
        if (g.celle.rows() == kRigheLista) {
            g.aggiungi(QStringLiteral("etc."));
            break;
        }
        const Uscita &u = r.uscite[i];
        QStringList c = {QString::number(i + 1),
                         QString::number(u.estrazione),
                         lotto.StrData(u.estrazione),
                         Principale::SiglaRuota(u.ruota),
                         ambo(u, u.ruota, 0, 1),
                         QString::number(u.dati[0]) + QLatin1Char('.') + QString::number(u.dati[1]),
                         Principale::SiglaRuota(u.ruota2),
                         ambo(u, u.ruota2, 2, 3),
                         QString::number(u.dati[2]) + QLatin1Char('.') + QString::number(u.dati[3])};
        if (valore)
            c << QString(QLatin1Char(kLettereDirezioniAmbi[std::min<int>(r.valori[i][0], 2)])) + QLatin1Char(' ')
                     + QString::number(r.valori[i][1]);
        c << QString::number(u.ritardo);
        g.aggiungi(c.join(kTab));
    }
    if (g.celle.rows() > 1 && g.celle.rows() < 5000) {
        for (int c = 3; c <= 5; ++c)
            g.coloraColonna(c, Rgb(244, 244, 255), 1);
        for (int c = 6; c <= 8; ++c)
            g.coloraColonna(c, Rgb(255, 244, 244), 1);
    }
    g.celle.setTag(QStringLiteral("Ricerca Statistica ") + DescrizioneAmbi(r.parametri) + QStringLiteral("\r\n")
                   + StringaRuote(r.parametri.ruote));
    return g;
}

GrigliaRisultato RapportoAmbi(const cl_archivio &lotto, const RisultatoAmbi &r)
{
    GrigliaRisultato g;
    g.celle.resize(0, 2);
    g.celle.setMergeCells(GridSnapshot::MergeRestrictRows);
    g.larghezze = {3000, 6000};
    g.allineamenti = {1, 1};
    QString titolo = QStringLiteral("Ricerca ") + DescrizioneAmbi(r.parametri);
    if (r.parametri.prefissato)
        titolo += QStringLiteral(" di valore prefissato ") + QString::number(r.parametri.valore);
    g.celle.setMergeRow(g.aggiungi(titolo + kTab + titolo), true);
    g.celle.setTag(titolo);
    g.aggiungi(modLanguage::TestoLingua("ruoteU1", "singlewords", "Ruote") + kTab + StringaRuote(r.parametri.ruote));
    g.aggiungi(QStringLiteral("Isotopi") + kTab + (r.parametri.isotopi ? QStringLiteral("Si") : QStringLiteral("No")));
    ScriviIntervallo(g, lotto);
    if (r.interrotta)
        g.aggiungi(QStringLiteral("Ricerca interrotta dopo l'estrazione:") + kTab + QString::number(r.ultimaEsaminata));
    g.coloraRiga(g.aggiungi(QStringLiteral("Ritardo Cronologico:") + kTab + QString::number(r.ritardo)),
                 Principale::ColoreEvidenza1);
    g.coloraRiga(g.aggiungi(QStringLiteral("Ritardo Storico:") + kTab + QString::number(r.storico)),
                 Principale::ColoreEvidenza2);
    g.coloraRiga(g.aggiungi(QStringLiteral("Frequenza Assoluta:") + kTab + QString::number(r.frequenza)),
                 Principale::ColoreEvidenza3);
    return g;
}

} // namespace RicercaArchivio

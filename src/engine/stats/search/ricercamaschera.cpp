// The draw-pattern search and the draw mask files.
#include "ricercamaschera.h"

#include <archives/cl_archivio.h>
#include <core/classinumeri.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/testi.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <algorithm>

namespace RicercaArchivio {

namespace {

// The constraints by draw block (0 N - a, 1 N, 2 N + b), wheel 1..11, position 1..5.
using TabelleVincoli = std::array<std::array<std::array<VincoloCella, 6>, 12>, 3>;

TabelleVincoli tabelleMaschera(const CelleMaschera &celle)
{
    TabelleVincoli t{};
    for (int w = 1; w <= 11; ++w)
        for (int c = 1; c <= 15; ++c)
            t[std::size_t((c - 1) / 5)][std::size_t(w)][std::size_t((c - 1) % 5 + 1)] =
                LeggiVincolo(celle[std::size_t(IndiceCellaMaschera(w, c))]);
    return t;
}

// Finds a free drawn position for constraint k, moving earlier ones when that frees one
// (an augmenting path): the constraints are met by distinct numbers whenever they can be.
bool assegnaMaschera(int k, const std::vector<VincoloCella> &vincoli, const std::array<int, 6> &x,
                     std::array<int, 6> &presa, std::array<bool, 6> &visto)
{
    for (int pos = 1; pos <= 5; ++pos) {
        if (visto[std::size_t(pos)] || !Soddisfa(vincoli[std::size_t(k)], x[std::size_t(pos)]))
            continue;
        visto[std::size_t(pos)] = true;
        if (presa[std::size_t(pos)] < 0 || assegnaMaschera(presa[std::size_t(pos)], vincoli, x, presa, visto)) {
            presa[std::size_t(pos)] = k;
            return true;
        }
    }
    return false;
}

bool liberaMaschera(const std::vector<VincoloCella> &vincoli, const std::array<int, 6> &x)
{
    std::array<int, 6> presa{};
    presa.fill(-1);
    for (int k = 0; k < int(vincoli.size()); ++k) {
        std::array<bool, 6> visto{};
        if (!assegnaMaschera(k, vincoli, x, presa, visto))
            return false;
    }
    return true;
}

bool adattaTabelle(const cl_archivio &lotto, const TabelleVincoli &t, const std::array<int, 3> &estrazioni,
                   bool posizione)
{
    for (int w = 1; w <= 11; ++w)
        for (std::size_t d = 0; d < 3; ++d) {
            std::array<int, 6> x{};
            std::vector<VincoloCella> vincoli;
            for (int pos = 1; pos <= 5; ++pos) {
                const VincoloCella &v = t[d][std::size_t(w)][std::size_t(pos)];
                if (v.tipo == Vincolo::Nessuno)
                    continue;
                vincoli.push_back(v);
                x[std::size_t(pos)] = lotto.getEstratto(estrazioni[d], w, pos);
                if (posizione && !Soddisfa(v, x[std::size_t(pos)]))
                    return false;
            }
            if (posizione || vincoli.empty())
                continue;
            for (int pos = 1; pos <= 5; ++pos)
                x[std::size_t(pos)] = lotto.getEstratto(estrazioni[d], w, pos);
            if (!liberaMaschera(vincoli, x))
                return false;
        }
    return true;
}

// A text the cell editor can write: empty, "P", "D", "PR", "G" (any case) or a whole number
// 1..90.
bool testoCellaMaschera(const QString &testo)
{
    const QString t = testo.trimmed();
    const VincoloCella v = LeggiVincolo(t);
    if (v.tipo != Vincolo::Numero)
        return t.isEmpty() || v.tipo != Vincolo::Nessuno;
    bool intero = false;
    (void)t.toInt(&intero);
    return intero && v.numero >= 1 && v.numero <= 90;
}

} // namespace

VincoloCella LeggiVincolo(const QString &testo)
{
    const QString t = testo.trimmed().toUpper();
    if (t == QLatin1String("P"))
        return {Vincolo::Pari, 0};
    if (t == QLatin1String("D"))
        return {Vincolo::Dispari, 0};
    if (t == QLatin1String("PR"))
        return {Vincolo::Primo, 0};
    if (t == QLatin1String("G"))
        return {Vincolo::Gemello, 0};
    const double v = Vb::Val(t);
    if (v == 0.0)
        return {};
    return {Vincolo::Numero, int(std::clamp(v, -1000.0, 1000.0))};
}

bool Soddisfa(const VincoloCella &v, int x)
{
    if (x <= 0)
        return false; // an undrawn wheel meets no constraint
    switch (v.tipo) {
    case Vincolo::Numero: return x == v.numero;
    case Vincolo::Pari: return x % 2 == 0;
    case Vincolo::Dispari: return x % 2 == 1;
    case Vincolo::Primo: return Principale::NumeroPrimo(x);
    case Vincolo::Gemello: return x % 11 == 0;
    case Vincolo::Nessuno: break;
    }
    return true;
}

bool AdattaMaschera(const cl_archivio &lotto, const ParametriMaschera &p, int n)
{
    return adattaTabelle(lotto, tabelleMaschera(p.celle), {n - p.prima, n, n + p.dopo}, p.posizione);
}

Verifica CercaMaschera(const cl_archivio &lotto, const ParametriMaschera &p, RisultatoMaschera &r, Progress &progresso)
{
    r = RisultatoMaschera{};
    const TabelleVincoli t = tabelleMaschera(p.celle);
    const bool vuota = std::all_of(p.celle.begin(), p.celle.end(),
                                   [](const QString &c) { return LeggiVincolo(c).tipo == Vincolo::Nessuno; });
    if (vuota)
        return {false, modLanguage::TestoLingua("errore", "dialog", "Errore"),
                QStringLiteral("Nessun vincolo inserito. Inserire i vincoli per la ricerca cliccando sulle caselle "
                               "della tabella.")};
    ProgressRun corsa(progresso, QString());
    const int a = std::clamp(p.prima, 1, 10), b = std::clamp(p.dopo, 1, 10);
    const int primo = std::max(lotto.iniric, 1) + a, ultimo = std::min(lotto.finric, lotto.NumeroEstrazioni) - b;
    const int passo = Principale::PassoAvanzamento(lotto.iniric, lotto.finric);
    for (int n = primo; n <= ultimo; ++n) {
        if (!lotto.getEstrProc(n))
            continue;
        if (n % passo == 0)
            (void)corsa.step(primo, ultimo, n);
        if (!adattaTabelle(lotto, t, {n - a, n, n + b}, p.posizione)) {
            ++r.ritardo;
            continue;
        }
        r.trovate.push_back(n);
        r.ritardi.push_back(r.ritardo);
        r.date.push_back({lotto.getData(n - a), lotto.getData(n), lotto.getData(n + b)});
        r.storico = std::max(r.storico, r.ritardo);
        r.ritardo = 0;
    }
    return {true, {}, {}};
}

bool CorrispondenzaAttuale(const cl_archivio &lotto, const ParametriMaschera &p, const RisultatoMaschera &r,
                           std::size_t k)
{
    if (k >= r.trovate.size() || k >= r.date.size())
        return false;
    const int n = r.trovate[k];
    const int estr[3] = {n - p.prima, n, n + p.dopo};
    for (std::size_t d = 0; d < 3; ++d)
        if (estr[d] < 1 || estr[d] > lotto.NumeroEstrazioni || lotto.getData(estr[d]) != r.date[k][d])
            return false;
    // A draw corrected since keeps its date: the three draws must still fit the mask.
    return AdattaMaschera(lotto, p, n);
}

GrigliaRisultato ListaMaschera(const cl_archivio &lotto, const RisultatoMaschera &r)
{
    GrigliaRisultato g;
    const QString data = modLanguage::TestoLingua(QStringLiteral("dataU1"), QStringLiteral("singlewords"));
    g.intestazione({QStringLiteral("Id"), QStringLiteral("Estr."), data.isEmpty() ? QStringLiteral("Data") : data,
                    QStringLiteral("Rit")},
                   0);
    g.larghezze = {600, 700, 1100, 800};
    for (std::size_t i = 0; i < r.trovate.size(); ++i)
        g.aggiungi(QString::number(i + 1) + kTab + QString::number(r.trovate[i]) + kTab + lotto.StrData(r.trovate[i])
                   + kTab + QString::number(r.ritardi[i]));
    return g;
}

GrigliaRisultato CorniceMaschera(int larghezza)
{
    GrigliaRisultato g;
    g.celle.resize(12, 16);
    g.celle.setFixedRows(1);
    g.celle.setFixedCols(1);
    g.larghezze.assign(16, larghezza);
    g.allineamenti.assign(16, 4);
    for (int w = 1; w <= 11; ++w) {
        g.celle.setText(w, 0, Principale::SiglaRuota(w));
        for (int c = 1; c <= 15; ++c)
            g.celle.setBackColor(w, c, c >= 6 && c <= 10 ? Rgb(200, 230, 200) : Rgb(255, 255, 255));
    }
    g.coloraRiga(0, Rgb(222, 222, 222));
    g.coloraColonna(0, Rgb(222, 222, 222), 0);
    return g;
}

GrigliaRisultato DettaglioVuotoMaschera()
{
    GrigliaRisultato g = CorniceMaschera(400);
    g.celle.setMergeCells(GridSnapshot::MergeRestrictColumns);
    g.celle.setMergeRow(0, true);
    g.celle.setTag(QStringLiteral("Dettaglio corrispondenze"));
    return g;
}

GrigliaRisultato DettaglioMaschera(const cl_archivio &lotto, const ParametriMaschera &p, int n)
{
    GrigliaRisultato g = DettaglioVuotoMaschera();
    const int estr[3] = {n - p.prima, n, n + p.dopo};
    for (int d = 0; d < 3; ++d) {
        const QString titolo = QString::number(estr[d]) + QStringLiteral(" [") + lotto.StrData(estr[d]) + QLatin1Char(']');
        for (int pos = 1; pos <= 5; ++pos)
            g.celle.setText(0, d * 5 + pos, titolo);
    }
    const TabelleVincoli t = tabelleMaschera(p.celle);
    for (int w = 1; w <= 11; ++w)
        for (int d = 0; d < 3; ++d) {
            bool blocco = false;
            for (int pos = 1; pos <= 5; ++pos)
                blocco = blocco || t[std::size_t(d)][std::size_t(w)][std::size_t(pos)].tipo != Vincolo::Nessuno;
            for (int pos = 1; pos <= 5; ++pos) {
                const int c = d * 5 + pos;
                g.celle.setText(w, c, QString::number(lotto.getEstratto(estr[d], w, pos)));
                const bool vincolata = t[std::size_t(d)][std::size_t(w)][std::size_t(pos)].tipo != Vincolo::Nessuno;
                if (p.posizione ? vincolata : blocco)
                    g.celle.setBackColor(w, c, Rgb(255, 255, 0));
            }
        }
    return g;
}

QString EsitoMaschera(const RisultatoMaschera &r)
{
    if (r.trovate.empty())
        return QStringLiteral("Nessuna corrispondenza trovata.");
    return QString::number(r.trovate.size()) + QStringLiteral(" corrispondenze trovate.   Ritardo attuale: ")
           + QString::number(r.ritardo) + QStringLiteral(" / Storico: ") + QString::number(r.storico);
}

QString TitoloMaschera(const ParametriMaschera &p, const std::array<QString, 3> &blocchi, const RisultatoMaschera &r)
{
    QString t = QStringLiteral("Vincoli:\r\n");
    for (int d = 0; d < 3; ++d)
        for (int w = 1; w <= 11; ++w)
            for (int pos = 1; pos <= 5; ++pos) {
                const QString &c = p.celle[std::size_t(IndiceCellaMaschera(w, d * 5 + pos))];
                if (!c.isEmpty())
                    t += Principale::AllineaTesto(blocchi[std::size_t(d)], true, 18) + QStringLiteral(", ruota: ")
                         + Principale::SiglaRuota(w) + QStringLiteral(", vincolo: ") + c + QStringLiteral("\r\n");
            }
    return t + QStringLiteral("\r\n") + EsitoMaschera(r) + QStringLiteral("\r\n");
}

QByteArray TestoMaschera(const CelleMaschera &celle)
{
    QString t;
    for (const QString &c : celle)
        t += QLatin1Char('"') + QString(c).remove(QLatin1Char('"')) + QStringLiteral("\"\r\n");
    return Ansi::encode(t);
}

bool AnalizzaMaschera(const QByteArray &dati, CelleMaschera &celle, QString *errore)
{
    std::vector<QString> voci;
    QByteArray voce;
    bool virgolette = false, aperta = false;
    const auto chiudi = [&] {
        voci.push_back(Ansi::decode(voce));
        voce.clear();
        aperta = false;
    };
    // A text editor may have marked the file as UTF-8 at its start.
    const qsizetype inizio = dati.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype i = inizio; i < dati.size(); ++i) {
        const char ch = dati[i];
        if (ch == '"') {
            virgolette = !virgolette;
            aperta = true;
        } else if (!virgolette && (ch == ',' || ch == '\n' || ch == '\r')) {
            if (ch == '\r' && i + 1 < dati.size() && dati[i + 1] == '\n')
                ++i;
            if (aperta || ch == ',')
                chiudi();
        } else {
            voce += ch;
            aperta = true;
        }
    }
    if (aperta)
        chiudi();
    if (virgolette || voci.size() != std::size_t(kCelleMaschera)) {
        if (errore)
            *errore = QStringLiteral("Il file non è una maschera completa: contiene %1 caselle su %2.")
                          .arg(voci.size())
                          .arg(kCelleMaschera);
        return false;
    }
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (!testoCellaMaschera(voci[i])) {
            if (errore)
                *errore = QStringLiteral("Il file non è una maschera di ricerca: la casella %1 contiene \"%2\", che non è "
                                         "un vincolo (P, D, PR, G o un numero da 1 a 90).")
                              .arg(i + 1)
                              .arg(voci[i].trimmed().left(40));
            return false;
        }
    for (std::size_t i = 0; i < voci.size(); ++i)
        celle[i] = voci[i].trimmed();
    return true;
}

bool ApriMaschera(const QString &percorso, CelleMaschera &celle, QString *errore)
{
    QByteArray dati;
    if (!SafeFile::load(percorso, &dati, errore))
        return false;
    CelleMaschera lette;
    if (!AnalizzaMaschera(dati, lette, errore))
        return false;
    celle = lette;
    return true;
}

bool SalvaMaschera(const QString &percorso, const CelleMaschera &celle, QString *errore)
{
    return SafeFile::save(percorso, TestoMaschera(celle), errore);
}

} // namespace RicercaArchivio

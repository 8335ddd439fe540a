#include "calcolovincite.h"

#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/premi.h>
#include <core/stringtable.h>
#include <core/testi.h>

#include <algorithm>

namespace CalcoloVincite {
namespace {

constexpr std::uint32_t kIntestazione = Vb::RGB(210, 210, 233);
constexpr std::uint32_t kTotale = Vb::RGB(233, 244, 222);
constexpr std::uint32_t kInGioco = Vb::RGB(255, 255, 255);
constexpr std::uint32_t kDeterminato = Vb::RGB(255, 255, 222);
constexpr std::uint32_t kAmbetto = Vb::RGB(220, 220, 255);
constexpr std::uint32_t kFuori = Vb::RGB(222, 222, 222);
constexpr std::uint32_t kVerde = Vb::RGB(20, 200, 20);
constexpr std::uint32_t kRosso = Vb::RGB(255, 0, 0);
const QString kCrLf = QStringLiteral("\r\n");

QString soldi(Vb::Currency c) { return Principale::FormatoValuta(c); }
Vb::Currency ccur(double v) { return Vb::toCurrency(v); }
double dbl(Vb::Currency c) { return Vb::fromCurrency(c); }

QString nomeGioco(int gioco) { return Principale::NomeGioco(gioco == DieciLotto ? 2 : 0); }

bool rigaInGioco(const Dati &d, int r)
{
    const int n = Giocati(d);
    if (d.gioco == DieciLotto)
        return r == 1;
    if (r >= 1 && r <= 5)
        return r <= n;
    if (r > kRigaDeterminato && r <= kRigaDeterminato + 5)
        return d.posizioni[std::size_t(r - kRigaDeterminato)];
    if (r == kRigaAmbetto)
        return n >= 2;
    return false;
}

void sfondoRiga(GridSnapshot &g, int r, std::uint32_t colore)
{
    for (int c = 0; c < g.cols(); ++c)
        g.setBackColor(r, c, colore);
}

void svuota(GridSnapshot &g, int r)
{
    for (int c = 1; c <= 5; ++c)
        g.setText(r, c, QString());
}

void impostaGriglia(GridSnapshot &g, QList<int> &larghezze, int gioco)
{
    if (gioco == DieciLotto) {
        g.resize(2, 5);
        const char *t[] = {"Giocati", "Puntata [€]", "Vincita Lorda [€]", "Vincita Netta [€]", "Guadagno [€]"};
        for (int c = 0; c < 5; ++c)
            g.setText(0, c, QString::fromUtf8(t[c]));
        larghezze = QList<int>(5, 1900);
    } else {
        g.resize(13, 6);
        const char *t[] = {"Sorte", "Puntate [€]", "N.ro comb.", "Vincita Lorda [€]", "Vincita Netta [€]", "Guadagno [€]"};
        for (int c = 0; c < 6; ++c)
            g.setText(0, c, QString::fromUtf8(t[c]));
        for (int k = 1; k <= 5; ++k)
            g.setText(k, 0, Principale::NomeSorte(k).value_or(QString()));
        for (int p = 1; p <= 5; ++p)
            g.setText(kRigaDeterminato + p, 0, Principale::NomeSorte(6).value_or(QString()) + QStringLiteral(" ") + QString::number(p));
        g.setText(kRigaAmbetto, 0, Principale::NomeSorte(7).value_or(QString()));
        larghezze = QList<int>(6, 1600);
    }
    larghezze[0] = 1300;
    g.setFixedRows(1);
    const int totale = g.rows() - 1;
    g.setText(totale, 0, StringTable::testo(9110, "Totale"));
    sfondoRiga(g, 0, kIntestazione);
    sfondoRiga(g, totale, kTotale);
}

// Gross, net and gain of a row.
void premi(GridSnapshot &g, int r, Vb::Currency posta, Vb::Currency lordo, int primaColonna)
{
    const Vb::Currency netto = ccur(dbl(lordo) * 0.92);
    g.setText(r, primaColonna, soldi(lordo));
    g.setText(r, primaColonna + 1, soldi(netto));
    g.setText(r, primaColonna + 2, soldi(netto - posta));
}

QString posizioniIndovinate(const Dati &d)
{
    QString s;
    for (int p = 1; p <= 5; ++p)
        if (d.posizioni[std::size_t(p)])
            s += QString::number(p) + QStringLiteral("^ ");
    return s.isEmpty() ? QStringLiteral("nessuna") : s;
}

void calcolaLotto(const Dati &d, Risultato &r)
{
    GridSnapshot &g = r.griglia;
    const int n = Giocati(d);
    const int h = d.indovinati;
    const double a = d.tutte ? 10.0 : 1.0;
    for (int riga = 1; riga <= kRigaAmbetto; ++riga) {
        const bool in = rigaInGioco(d, riga);
        std::uint32_t colore = kInGioco;
        if (!in)
            colore = kFuori;
        else if (riga > kRigaDeterminato && riga < kRigaAmbetto)
            colore = kDeterminato;
        else if (riga == kRigaAmbetto)
            colore = kAmbetto;
        sfondoRiga(g, riga, colore);
        if (!in)
            svuota(g, riga);
    }
    Vb::Currency lordo = 0;
    Vb::Currency poste = 0;
    for (int riga = 1; riga < kRigaAmbetto; ++riga) {
        if (!rigaInGioco(d, riga))
            continue;
        const Vb::Currency posta = d.poste[std::size_t(riga)].value_or(0);
        g.setText(riga, kColonnaPosta, soldi(posta));
        Vb::Currency l;
        if (riga <= 5) {
            const double c = Principale::Combinazioni(h, riga);
            g.setText(riga, 2, Vb::numberText(h < riga ? 0.0 : c));
            l = ccur(double(c * dbl(posta)) * Principale::PremioLotto(riga, n) / a);
        } else {
            g.setText(riga, 2, QStringLiteral("1"));
            l = ccur(dbl(posta) * Principale::PremioLotto(0, n) / a);
        }
        premi(g, riga, posta, l, 3);
        lordo += l;
        poste += posta;
    }
    if (rigaInGioco(d, kRigaAmbetto)) {
        const std::optional<Vb::Currency> posta = d.poste[kRigaAmbetto];
        if (!posta) {
            svuota(g, kRigaAmbetto);
        } else {
            g.setText(kRigaAmbetto, kColonnaPosta, soldi(*posta));
            g.setText(kRigaAmbetto, 2, QString::number(d.ambettiIndovinati));
            const int ambetti = AmbettiInGioco(d);
            const Vb::Currency l = d.ambettiIndovinati < 1 || ambetti < 1
                ? 0
                : ccur(double(260.0 * (d.ambettiIndovinati * dbl(*posta))) / ambetti / a);
            premi(g, kRigaAmbetto, *posta, l, 3);
            lordo += l;
            poste += *posta;
        }
    }
    r.lordo = lordo;
    r.poste = poste;
    r.netto = ccur(dbl(lordo) * 0.92);
    g.setText(kRigaTotaleLotto, 1, soldi(poste));
    g.setText(kRigaTotaleLotto, 3, soldi(lordo));
    g.setText(kRigaTotaleLotto, 4, soldi(r.netto));
    g.setText(kRigaTotaleLotto, 5, soldi(r.netto - poste));
    r.rigaTotale = kRigaTotaleLotto;
    r.colonnaTotale = 5;

    if (poste == 0)
        r.avviso = QStringLiteral("Indicare i numeri giocati e sortiti, quindi le poste di gioco, cliccando sulla casella "
                                  "della tabella nella colonna 'Puntate' in corrispondenza della sorte per la quale si "
                                  "desidera impostare la puntata.");
    else if (std::int64_t(Vb::roundHalfEven(double(poste) / 100.0)) % 50 != 0)
        r.avviso = QStringLiteral("Attenzione: totale non approssimato a 0.50 euro");
    else if (poste < Vb::kCurrencyScale)
        r.avviso = QStringLiteral("Attenzione: totale inferiore a 1 euro");
}

void calcolaDieciLotto(const Dati &d, Risultato &r)
{
    GridSnapshot &g = r.griglia;
    const int n = Giocati(d);
    g.setText(1, 0, QString::number(n) + QStringLiteral(" numeri"));
    const std::optional<Vb::Currency> posta = d.poste[1];
    if (posta)
        g.setText(1, 1, soldi(*posta));
    r.lordo = posta ? ccur(dbl(*posta) * Principale::PremioDieciLotto(n, d.indovinati, d.oro)) : 0;
    r.poste = posta.value_or(0);
    r.netto = ccur(dbl(r.lordo) * 0.89);
    g.setText(1, 2, soldi(r.lordo));
    g.setText(1, 3, soldi(r.netto));
    g.setText(1, 4, soldi(r.netto - r.poste));
    r.rigaTotale = 1;
    r.colonnaTotale = 4;
}

} // namespace

QString Didascalia() { return QStringLiteral("Calcolo Vincite"); }

QString PaginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/utility/calcolo-vincite-tabella-vincite-221"); }

QStringList VociGioco() { return {nomeGioco(Lotto), nomeGioco(DieciLotto)}; }

int Giocati(const Dati &d) { return d.numeri.isEmpty() ? 0 : std::max<int>(0, d.numeri[0]); }

int AmbettiInGioco(const Dati &d) { return Principale::ContaAmbetti(d.numeri, 0); }

bool CellaInGioco(const Dati &d, int riga, int colonna)
{
    return colonna == kColonnaPosta && rigaInGioco(d, riga);
}

Poste PosteDaGriglia(const GridSnapshot &g)
{
    Poste p{};
    for (int r = 1; r < std::min<int>(g.rows() - 1, int(p.size())); ++r) {
        const QString t = g.text(r, kColonnaPosta);
        if (!t.isEmpty())
            p[std::size_t(r)] = Principale::ValutaDaTesto(t);
    }
    // The 10eLotto's only row is also its total.
    if (g.rows() == 2 && !g.text(1, kColonnaPosta).isEmpty())
        p[1] = Principale::ValutaDaTesto(g.text(1, kColonnaPosta));
    return p;
}

Poste PosteAzzerate(int gioco)
{
    Poste p{};
    const int ultima = gioco == DieciLotto ? 1 : kRigaAmbetto;
    for (int r = 1; r <= ultima; ++r)
        p[std::size_t(r)] = Vb::Currency(0);
    return p;
}

int MassimoIndovinati(const Dati &d)
{
    return d.gioco == DieciLotto ? Giocati(d) : std::min(5, Giocati(d));
}

bool AmbettiVisibili(const Dati &d) { return d.gioco == Lotto && Giocati(d) >= 2 && d.indovinati >= 1; }

int MassimoAmbetti(const Dati &d) { return AmbettiVisibili(d) ? std::min(AmbettiInGioco(d), 10) : 0; }

Risultato Calcola(const Dati &d)
{
    Risultato r;
    if (d.gioco == Lotto) {
        int spuntate = 0;
        for (int p = 1; p <= 5; ++p)
            spuntate += d.posizioni[std::size_t(p)] ? 1 : 0;
        if (spuntate > d.indovinati) {
            r.rifiutato = true;
            r.avviso = QStringLiteral("Attenzione: il numero di estratti determinati indovinati supera il numero di "
                                      "estratti indovinati. Correggere i dati inseriti.")
                + kCrLf;
            return r;
        }
    }
    impostaGriglia(r.griglia, r.larghezze, d.gioco);
    if (d.gioco == DieciLotto)
        calcolaDieciLotto(d, r);
    else
        calcolaLotto(d, r);
    r.coloreTotale = r.netto - r.poste >= 0 ? kVerde : kRosso;
    r.griglia.setForeColor(r.rigaTotale, r.colonnaTotale, r.coloreTotale);
    if (r.lordo > 0)
        r.avviso += QStringLiteral("Vincita netta calcolata con ritenuta dell' ")
            + (d.gioco == DieciLotto ? QStringLiteral("11%.") : QStringLiteral("8%.")) + kCrLf;

    QStringList tag{Didascalia(), nomeGioco(d.gioco),
                    QStringLiteral("Numeri giocati:  ") + QString::number(Giocati(d)) + QStringLiteral(" (")
                        + d.testoNumeri + QStringLiteral(")"),
                    QStringLiteral("Numeri sortiti:  ") + QString::number(d.indovinati)};
    if (d.gioco == Lotto) {
        if (d.ambettiIndovinati > 0) {
            tag << QStringLiteral("Ambetti in gioco: ") + QString::number(AmbettiInGioco(d));
            tag << QStringLiteral("Ambetti indovinati:  ") + QString::number(d.ambettiIndovinati);
        }
        tag << QStringLiteral("Posizioni di estratto determinato indovinate: ") + posizioniIndovinate(d);
    } else {
        tag << QStringLiteral("Numeri oro indovinati:  ") + QString::number(d.oro);
    }
    r.griglia.setTag(tag.join(kCrLf));
    return r;
}

} // namespace CalcoloVincite

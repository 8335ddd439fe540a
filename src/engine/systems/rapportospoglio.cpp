#include "rapportospoglio.h"

#include "cl_sistema.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <core/testi.h>
#include <platform/vbnumerics.h>

namespace RapportoSpoglio {

namespace {

using SpoglioStorico::Risultato;

constexpr std::uint32_t kSenzaVincite = Vb::RGB(244, 244, 244);
constexpr std::uint32_t kConVincite = Vb::RGB(255, 244, 222);
constexpr std::uint32_t kPrimaCellaAltri = Vb::RGB(234, 234, 234);
constexpr std::uint32_t kTotaleLotto = Vb::RGB(233, 233, 233);
constexpr std::uint32_t kBlu = Vb::RGB(0, 0, 255);

QString testoRisorsa(int id) { return StringTable::testo(id).value_or(QString()); }

QString titoloData()
{
    return modLanguage::TestoLingua("dataU1", "singlewords", "Data");
}

void aggiungiRiga(GridSnapshot &g, const QString &a, const QString &b)
{
    const int r = g.rows();
    g.setRows(r + 1);
    g.setText(r, 0, a);
    g.setText(r, 1, b);
}

// The categories of the other games: heading and cell of each column or row, in order.
struct Categoria
{
    QString etichetta;
    int cella;
};

std::vector<Categoria> categorieGioco(const Risultato &r)
{
    std::vector<Categoria> c;
    if (r.gioco == 1) {
        c.push_back({QStringLiteral("(1)"), r.cella(1, 0)});
        for (int s = 2; s <= 5; ++s)
            c.push_back({QString::number(s), r.cella(s, 0)});
        c.push_back({QStringLiteral("5+1"), r.cella(5, 1)});
        c.push_back({QStringLiteral("6"), r.cella(6, 0)});
        return c;
    }
    for (int s = r.smin; s <= r.smax; ++s)
        c.push_back({QString::number(s), r.cella(s, 0)});
    return c;
}

void cellaEsito(GridSnapshot &g, int riga, int colonna, std::int32_t esito)
{
    g.setText(riga, colonna, QString::number(esito));
    g.setBackColor(riga, colonna, esito == 0 ? kSenzaVincite : kConVincite);
}

QString testoRitardo(const Risultato &r, int k, std::int32_t valore)
{
    return r.frequenza[std::size_t(k)] == 0 ? QStringLiteral("-") : QString::number(valore);
}

void coloraColonneSorti(GridSnapshot &g)
{
    const std::uint32_t colori[] = {Principale::ColoreEvidenza3, Principale::ColoreEvidenza1,
                                    Principale::ColoreEvidenza2};
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 1; c <= 3; ++c)
            g.setBackColor(r, c, colori[c - 1]);
}

} // namespace

QStringList titoliSchede() { return {testoRisorsa(9102), testoRisorsa(9103), testoRisorsa(9104)}; }

QString nomeSistema(const cl_sistema &s)
{
    return s.salvato ? s.nomeFileSist
                     : QStringLiteral("[") + modLanguage::TestoLingua("filenonsalv", "dialog") + QStringLiteral("]");
}

QString titoloFinestra(const cl_sistema &s) { return QStringLiteral("Spoglio Storico del Sistema - ") + nomeSistema(s); }

QString titoloGrafico(const cl_sistema &s)
{
    return QStringLiteral("Grafico Spoglio Storico Sistema - ") + nomeSistema(s);
}

QString testoRuote(const std::array<bool, 12> &ruote, bool tutte)
{
    if (tutte)
        return QStringLiteral("Tu");
    QStringList t;
    for (int w = 1; w <= 11; ++w)
        if (ruote[std::size_t(w)])
            t.append(Principale::SiglaRuota(w));
    return t.join(QLatin1Char('.'));
}

GridSnapshot parametri(const Risultato &r, const cl_archivio &a, const QString &ruote)
{
    GridSnapshot g(0, 2);
    const std::int32_t n = r.ultima - r.prima + 1;
    aggiungiRiga(g, QStringLiteral("Numero estrazioni:"), QString::number(n));
    aggiungiRiga(g, QStringLiteral("Di cui attive:"), QString::number(a.estrAttive(r.prima, r.ultima)));
    aggiungiRiga(g, testoRisorsa(1631) + QLatin1Char(':'), a.DataLunga(r.prima));
    aggiungiRiga(g, testoRisorsa(1632) + QLatin1Char(':'), a.DataLunga(r.ultima));
    aggiungiRiga(g, QStringLiteral("Gioco:"), Principale::NomeGioco(r.gioco));
    if (r.gioco == 0) {
        aggiungiRiga(g, QStringLiteral("Ruote selezionate: "), ruote);
        aggiungiRiga(g, QStringLiteral("Numero ruote: "),
                 QString::number(r.numeroRuote) + (r.tutte ? QStringLiteral(" (giocata su tutte)") : QString()));
        if (r.estrazioniInUtile > 0) {
            // The share of the evaluated draws: an inactive draw of the range is not played.
            const double quota = double(r.estrazioniInUtile) / double(r.righe.size()) * 100.0;
            aggiungiRiga(g, testoRisorsa(9109),
                     QString::number(r.estrazioniInUtile) + QStringLiteral(" ( ")
                         + QString::number(quota, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))
                         + QStringLiteral("% )"));
        } else {
            aggiungiRiga(g, testoRisorsa(9108), QString());
        }
    } else if (r.gioco == 1) {
        aggiungiRiga(g, QStringLiteral("Spesa totale:"), Principale::FormatoValuta(r.speseSorte[0]));
    }
    return g;
}

GridSnapshot estrazioni(const Risultato &r, const cl_archivio &a)
{
    const std::vector<Categoria> cat = categorieGioco(r);
    const int colonne = r.gioco == 0 ? 16 : int(cat.size()) + 2;
    GridSnapshot g(int(r.righe.size()) + 1, colonne);
    g.setFixedRows(1);
    g.setText(0, 0, QStringLiteral("Pos"));
    g.setText(0, 1, titoloData());
    if (r.gioco == 0) {
        g.setText(0, 2, testoRisorsa(9105));
        g.setText(0, 3, testoRisorsa(9106));
        g.setText(0, 4, testoRisorsa(9107));
        for (int k = 1; k <= SpoglioStorico::kAmbetto; ++k)
            g.setText(0, k + 4, Principale::SiglaSorte(k));
    } else {
        for (std::size_t i = 0; i < cat.size(); ++i)
            g.setText(0, int(i) + 2, cat[i].etichetta);
    }
    int riga = 1;
    for (const SpoglioStorico::Riga &x : r.righe) {
        g.setText(riga, 0, QString::number(x.estrazione - r.prima + 1));
        g.setText(riga, 1, a.StrData(x.estrazione));
        if (r.gioco == 0) {
            g.setBackColor(riga, 0, kSenzaVincite);
            g.setText(riga, 2, Principale::FormatoValuta(x.vincita));
            g.setText(riga, 3, Principale::FormatoValuta(x.spesa));
            g.setText(riga, 4, Principale::FormatoValuta(x.vincita - x.spesa));
            if (x.vincita - x.spesa > 0)
                g.setForeColor(riga, 4, kBlu);
            for (int k = 1; k <= SpoglioStorico::kAmbetto; ++k)
                cellaEsito(g, riga, k + 4, x.esiti[std::size_t(k)]);
        } else {
            g.setBackColor(riga, 0, kPrimaCellaAltri);
            for (std::size_t i = 0; i < cat.size(); ++i)
                cellaEsito(g, riga, int(i) + 2, x.esiti[std::size_t(cat[i].cella)]);
        }
        ++riga;
    }
    return g;
}

GridSnapshot sorti(const Risultato &r, const cl_archivio &a)
{
    if (r.gioco == 0) {
        GridSnapshot g(13, 7);
        g.setFixedRows(1);
        const QStringList titoli = {QStringLiteral("Sorte"), QStringLiteral("Fre"), QStringLiteral("Rit"),
                                    QStringLiteral("Sto"), testoRisorsa(9105), testoRisorsa(9106), testoRisorsa(9107)};
        for (int c = 0; c < 7; ++c)
            g.setText(0, c, titoli[c]);
        Vb::Currency vinte = 0;
        Vb::Currency spese = 0;
        for (int k = 1; k <= SpoglioStorico::kAmbetto; ++k) {
            const auto kk = std::size_t(k);
            const QString nome = k <= 5    ? Principale::NomeSorte(k).value_or(QString())
                                 : k <= 10 ? Principale::NomeSorte(6).value_or(QString()) + QString::number(k - 5)
                                           : Principale::NomeSorte(7).value_or(QString());
            g.setText(k, 0, nome);
            g.setText(k, 1, QString::number(r.frequenza[kk]));
            g.setText(k, 2, testoRitardo(r, k, r.ritardo[kk]));
            g.setText(k, 3, testoRitardo(r, k, r.ritardoStorico[kk]));
            g.setText(k, 4, Principale::FormatoValuta(r.vinciteSorte[kk]));
            g.setText(k, 5, Principale::FormatoValuta(r.speseSorte[kk]));
            g.setText(k, 6, Principale::FormatoValuta(r.vinciteSorte[kk] - r.speseSorte[kk]));
            vinte += r.vinciteSorte[kk];
            spese += r.speseSorte[kk];
        }
        coloraColonneSorti(g);
        g.setText(12, 0, testoRisorsa(9110));
        g.setText(12, 4, Principale::FormatoValuta(vinte));
        g.setText(12, 5, Principale::FormatoValuta(spese));
        g.setText(12, 6, Principale::FormatoValuta(vinte - spese));
        for (int c = 0; c < 7; ++c)
            g.setBackColor(12, c, kTotaleLotto);
        return g;
    }
    const std::vector<Categoria> cat = categorieGioco(r);
    GridSnapshot g(int(cat.size()) + 1, 5);
    g.setFixedRows(1);
    const QStringList titoli = {QStringLiteral("Sorte"), QStringLiteral("Fre"), QStringLiteral("Rit"),
                                QStringLiteral("Sto"), QStringLiteral("Data Ult")};
    for (int c = 0; c < 5; ++c)
        g.setText(0, c, titoli[c]);
    for (std::size_t i = 0; i < cat.size(); ++i) {
        const int riga = int(i) + 1;
        const int k = cat[i].cella;
        const auto kk = std::size_t(k);
        g.setText(riga, 0, cat[i].etichetta);
        g.setText(riga, 1, QString::number(r.frequenza[kk]));
        g.setText(riga, 2, testoRitardo(r, k, r.ritardo[kk]));
        g.setText(riga, 3, testoRitardo(r, k, r.ritardoStorico[kk]));
        g.setText(riga, 4, r.frequenza[kk] == 0
                               ? QStringLiteral("-")
                               : Vb::toDate(a.getData(r.ultimaUscita[kk])).toString(QStringLiteral("dd.MM.yyyy")));
    }
    coloraColonneSorti(g);
    return g;
}

QList<int> larghezzeEstrazioni(int gioco, int colonne)
{
    QList<int> l(colonne, gioco == 0 ? 500 : 900);
    if (gioco == 0) {
        const int prime[] = {800, 900, 900, 900, 900};
        for (int c = 0; c < 5 && c < colonne; ++c)
            l[c] = prime[c];
    }
    if (colonne > 1)
        l[1] = 1600;
    return l;
}

QList<int> larghezzeSorti(int gioco)
{
    return gioco == 0 ? QList<int>{1500, 900, 900, 900, 1800, 1800, 1800} : QList<int>{1500, 900, 900, 900, 2000};
}

} // namespace RapportoSpoglio

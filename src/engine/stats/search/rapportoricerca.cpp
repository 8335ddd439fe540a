// The texts of a formation search: hit list, report rows, "ritardi.txt".
#include "rapportoricerca.h"

#include "dettagliricerca.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <core/testi.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>

#include <QLocale>
#include <QStringList>

namespace RicercaArchivio {

namespace {

constexpr std::uint32_t kGrigio = Rgb(177, 177, 177);
constexpr std::uint32_t kBianco = Rgb(255, 255, 255);
constexpr std::uint32_t kVerdino = Rgb(233, 255, 233);

QString nomeGioco(int gioco)
{
    return StringTable::testo(1000 + gioco).value_or(Principale::NomeGioco(gioco));
}

// A grey title row with white bold text from column 0.
void titolo(GrigliaRisultato &g, int r)
{
    g.coloraRiga(r, kGrigio);
    for (int c = 0; c < g.celle.cols(); ++c) {
        g.celle.setForeColor(r, c, kBianco);
        g.celle.setBold(r, c, true);
    }
}

QString pct(double v, int A)
{
    return Numero(A > 0 ? v / A * 100.0 : 0.0, 2);
}

void righeParametri(GrigliaRisultato &g, const cl_archivio &a, const Risultato &r)
{
    const int nf = int(r.formazioni.size());
    g.celle.resize(nf + 1, 2);
    g.larghezze = {2200, 6700};
    g.allineamenti = {1, 1};
    // Only the rows that ask for it merge (the title rows): free merging, row by row.
    g.celle.setMergeCells(GridSnapshot::MergeFree);
    QString gioco = nomeGioco(r.gioco).toUpper();
    if (r.modoExtra)
        gioco += QStringLiteral(" (") + Principale::NomeExtra(r.gioco) + QLatin1Char(')');
    g.celle.setText(0, 0, QStringLiteral("GIOCO:"));
    g.celle.setText(0, 1, gioco);
    titolo(g, 0);
    g.celle.setText(1, 0, QStringLiteral("Combinazione/i:"));
    for (int i = 0; i < nf; ++i) {
        QList<bool> flags(91, false);
        for (int n = 1; n <= 90; ++n)
            flags[n] = r.formazioni[std::size_t(i)].numeri.contiene(n);
        QString t = Principale::StringaSelezionati(flags);
        if (r.gioco == 2 && r.formazioni[std::size_t(i)].quanti < 10)
            t += QStringLiteral(" (COMBINAZIONE NON GIOCABILE)");
        g.celle.setText(i + 1, 1, t);
    }
    g.aggiungi(QStringLiteral("Sorte:") + kTab + TestoSorte(r.gioco, r.sorte));
    if (r.gioco == kLotto)
        g.aggiungi(QStringLiteral("Ruote:") + kTab + StringaRuote(r.ruote));
    QList<int> flags;
    for (bool b : r.posizioni)
        flags << (b ? 1 : 0);
    g.aggiungi(QStringLiteral("Posizioni attive:") + kTab
               + Principale::TestoPosizioni(r.gioco, a.getNE(), a.getNB(), a.getNX(), flags));
}

void righeRisultati(GrigliaRisultato &g, const cl_archivio &a, const Risultato &r)
{
    const int A = r.estrazioniAttive;
    titolo(g, g.aggiungi(QStringLiteral("RISULTATI")));
    g.celle.setForeColor(g.celle.rows() - 1, 1, 0);
    g.coloraRiga(g.aggiungi(QStringLiteral("Frequenza:") + kTab + QString::number(r.frequenzaCumulata)),
                 Principale::ColoreEvidenza3);
    g.aggiungi(QStringLiteral("Estrazioni di presenza:") + kTab + QString::number(r.presenze) + QStringLiteral(" (")
               + pct(r.presenze, A) + QStringLiteral(" %)"));
    const int E = PresenzeAttese(r);
    g.aggiungi(QStringLiteral("Estraz. di pres. attese:") + kTab + QString::number(E) + QStringLiteral(" (")
               + pct(E, A) + QStringLiteral(" %)"));
    g.aggiungi(QStringLiteral("Scarto:") + kTab + QString::number(r.presenze - E) + QStringLiteral(" (")
               + pct(r.presenze - E, A) + QStringLiteral(" %)"));
    g.coloraRiga(g.aggiungi(QStringLiteral("Ritardo Attuale:") + kTab + QString::number(r.ritardoAttuale)),
                 Principale::ColoreEvidenza1);
    if (r.frequenzaCumulata >= 1)
        g.coloraRiga(g.aggiungi(QStringLiteral("Ultima sortita:") + kTab + a.DataLunga(r.ultimaPresenza)
                                + QStringLiteral("  [") + QString::number(r.ultimaPresenza) + QLatin1Char(']')),
                     Principale::ColoreEvidenza1);
    g.coloraRiga(g.aggiungi(QStringLiteral("Ritardo Storico:") + kTab
                            + QString::number(Principale::RitStorico() + r.ritardoStorico)),
                 Principale::ColoreEvidenza2);
    if (r.estrStorico >= 1)
        g.coloraRiga(g.aggiungi(QStringLiteral("Data storico:") + kTab + a.StrData(r.estrStorico)
                                + QStringLiteral("  [") + QString::number(r.estrStorico) + QLatin1Char(']')),
                     Principale::ColoreEvidenza2);
    if (r.ultimoRitardo >= 1)
        g.aggiungi(QStringLiteral("Ultimo Ritardo:") + kTab + QString::number(r.ultimoRitardo));
    g.aggiungi(QStringLiteral("Ritardo Naturale:") + kTab + Numero(r.ritardoNaturale, 2));
    if (r.frequenzaCumulata != 0 && r.presenze > 0) {
        const double medio = double(r.sommaRitardi) / r.presenze;
        g.aggiungi(QStringLiteral("Ritardo medio effettivo:") + kTab + Numero(medio, 2));
        g.aggiungi(QStringLiteral("Scompenso:") + kTab + Numero(medio - r.ritardoNaturale, 2));
    }
}

void righeSommario(GrigliaRisultato &g, const Risultato &r)
{
    const SommarioRitardi s = Sommario(r);
    if (s.quanti < 1)
        return;
    g.aggiungi(QStringLiteral("Somma dei ritardi:") + kTab + QString::number(s.somma));
    g.aggiungi(QStringLiteral("Media dei ritardi:") + kTab + Numero(s.media, 2));
    g.aggiungi(QStringLiteral("Varianza:") + kTab + Numero(s.varianza, 2));
    g.aggiungi(QStringLiteral("Scarto quadratico medio:") + kTab + Numero(s.scarto, 2));
    for (int i = 1; i <= 4; ++i)
        g.coloraRiga(g.celle.rows() - i, Rgb(255, 233, 233));
}

void righeSerie(GrigliaRisultato &g, const Risultato &r)
{
    const int primo = g.aggiungi(QStringLiteral("Serie del ritardo") + kTab + QStringLiteral("Serie del ritardo"));
    g.celle.setMergeRow(primo, true);
    const int maxSu = std::max(r.maxSerieCrescente, r.serieCrescente);
    const int maxGiu = std::max(r.maxSerieDecrescente, r.serieDecrescente);
    g.aggiungi(QStringLiteral("Massima serie crescente:") + kTab
               + (maxSu >= 1 ? QString::number(maxSu + 1) : QStringLiteral("-")));
    g.aggiungi(QStringLiteral("Massima serie decrescente:") + kTab
               + (maxGiu >= 1 ? QString::number(maxGiu + 1) : QStringLiteral("-")));
    if (r.ultimoRitardo != -1) {
        int su = r.serieCrescente, giu = r.serieDecrescente;
        if (r.ritardoAttuale > r.ultimoRitardo) {
            giu = 0;
            ++su;
        } else if (r.ritardoAttuale == r.ultimoRitardo) {
            su = giu = 0;
        } else {
            su = 0;
            ++giu;
        }
        if (su >= 1)
            g.aggiungi(QStringLiteral("Serie attuale:") + kTab + QStringLiteral("Crescente ( ")
                       + QString::number(su + 1) + QStringLiteral(" )"));
        if (giu >= 1)
            g.aggiungi(QStringLiteral("Serie attuale:") + kTab + QStringLiteral("Decrescente ( ")
                       + QString::number(giu + 1) + QStringLiteral(" )"));
    }
    for (int i = primo; i < g.celle.rows(); ++i)
        g.coloraRiga(i, kVerdino);
}

} // namespace

QString StringaRuote(const std::array<bool, 12> &ruote)
{
    QStringList s;
    int classiche = 0;
    for (int w = 1; w <= 10; ++w)
        if (ruote[std::size_t(w)]) {
            s << Principale::SiglaRuota(w);
            ++classiche;
        }
    if (classiche == 10)
        s = QStringList{QStringLiteral("Tu")};
    if (ruote[11])
        s << Principale::SiglaRuota(11);
    return s.join(QLatin1Char('.'));
}

QString TestoSorte(int gioco, int sorte)
{
    if (gioco != kLotto)
        return QString::number(sorte);
    return Principale::NomeSorte(sorte == kAmbetto ? 7 : sorte).value_or(QString::number(sorte));
}

QString Numero(double v, int d)
{
    return QLocale().toString(v, 'f', d);
}

QString TitoloLista(const cl_archivio &a, const Risultato &r)
{
    QStringList t;
    t << QStringLiteral("Ricerca Statistica")
      << QStringLiteral("Ricerca sulle estrazioni del ") + nomeGioco(r.gioco)
      << QStringLiteral("Formazione: ") + r.testo
      << QStringLiteral("Sorte: ") + TestoSorte(r.gioco, r.sorte);
    if (r.gioco == kLotto)
        t << QStringLiteral("Ruote: ") + StringaRuote(r.ruote);
    t << QStringLiteral("Intervallo di ricerca: ") + a.stringaEstremi();
    return t.join(QStringLiteral("\r\n"));
}

GrigliaRisultato ListaUscite(const cl_archivio &a, const Risultato &r)
{
    GrigliaRisultato g;
    const bool lotto = r.gioco == kLotto;
    const bool wfl = r.gioco == 6;
    g.rigaTitoli(8);
    const QStringList intestazioni = {QStringLiteral("Id"), QStringLiteral("Estr"), modLanguage::TestoLingua("dataU1", "singlewords", "Data"),
                                      lotto ? QStringLiteral("Ruota") : QStringLiteral("Gioco"),
                                      QStringLiteral("Rit"), QStringLiteral("Fre"), QStringLiteral("FreCumu"),
                                      QStringLiteral("Estratti")};
    for (int c = 0; c < 8; ++c)
        g.celle.setText(0, c, intestazioni[c]);
    g.larghezze = {650, 650, wfl ? 1300 : 1000, 600, 650, 600, 800, wfl ? 3000 : 2160};
    g.allineamenti.assign(8, 4);
    std::int64_t cumulata = 0;
    for (std::size_t i = 0; i < r.uscite.size(); ++i) {
        const Uscita &u = r.uscite[i];
        cumulata += u.conteggio;
        if (g.celle.rows() > kRigheLista)
            continue;
        if (g.celle.rows() == kRigheLista) {
            g.aggiungi(QStringLiteral("etc."));
            continue;
        }
        const QString estratti = lotto ? a.StringaEstr(u.estrazione, u.ruota, ".") : a.StringaEstr(u.estrazione);
        g.aggiungi(QStringList{QString::number(i + 1), QString::number(u.estrazione), a.StrData(u.estrazione),
                               lotto ? Principale::SiglaRuota(u.ruota) : Principale::SiglaGioco(r.gioco),
                               QString::number(u.ritardo), QString::number(u.conteggio),
                               QString::number(cumulata), estratti}
                       .join(kTab));
    }
    if (r.frequenzaCumulata >= 1) {
        g.coloraColonna(0, Rgb(245, 245, 245), 1);
        g.coloraColonna(4, Principale::ColoreEvidenza1, 1);
        g.coloraColonna(5, Principale::ColoreEvidenza3, 1);
        g.coloraColonna(6, Rgb(245, 245, 245), 1);
    }
    g.celle.setTag(TitoloLista(a, r));
    return g;
}

void ScriviIntervallo(GrigliaRisultato &g, const cl_archivio &a)
{
    const int t = g.aggiungi(QStringLiteral("INTERVALLO DI RICERCA") + kTab + QStringLiteral("INTERVALLO DI RICERCA"));
    g.celle.setMergeRow(t, true);
    titolo(g, t);
    const auto riga = [&g](const QString &etichetta, const QString &valore) { g.aggiungi(etichetta + kTab + valore); };
    riga(StringTable::testo(1631).value_or(QStringLiteral("Estrazione iniziale")) + QLatin1Char(':'),
         a.DataLunga(a.iniric) + QStringLiteral("   [") + QString::number(a.iniric) + QLatin1Char(']'));
    riga(StringTable::testo(1632).value_or(QStringLiteral("Estrazione finale")) + QLatin1Char(':'),
         a.DataLunga(a.finric) + QStringLiteral("   [") + QString::number(a.finric) + QLatin1Char(']'));
    riga(QStringLiteral("Estrazioni attive:"), QString::number(a.estrAttive()));
    riga(QStringLiteral("Giorni settimana:"), a.getStrIdSett());
    riga(QStringLiteral("Indici estrazioni:"), a.getStrIdPD());
    riga(QStringLiteral("Mesi attivi:"), a.getStrIdMesi());
    riga(QStringLiteral("Anni (pari e dispari):"), a.getStrIdAnniPD());
    riga(QStringLiteral("Indici mensili attivi:"), a.getStrIdMensili());
}

GrigliaRisultato Rapporto(const cl_archivio &a, const Risultato &r)
{
    GrigliaRisultato g;
    g.celle.setTag(QStringLiteral("Parametri Ricerca"));
    righeParametri(g, a, r);
    ScriviIntervallo(g, a);
    righeRisultati(g, a, r);
    righeSommario(g, r);
    righeSerie(g, r);
    return g;
}

QByteArray TestoRitardi(const cl_archivio &a, const Risultato &r)
{
    QString t = TitoloLista(a, r) + QStringLiteral("\r\n\r\nElenco ordinato dei ritardi\r\n\r\n");
    for (const Uscita &u : r.uscite)
        t += QString::number(u.ritardo) + QStringLiteral(", ");
    t += QLatin1Char('(') + QString::number(r.ritardoAttuale) + QStringLiteral(")\r\n");
    return Ansi::encode(t);
}

bool ScriviRitardi(const QString &percorso, const cl_archivio &a, const Risultato &r, QString *errore)
{
    return SafeFile::save(percorso, TestoRitardi(a, r), errore);
}

} // namespace RicercaArchivio

#include "tabelleprobabilita.h"

#include "formatonumero.h"

#include <core/combinatoria.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/premi.h>
#include <core/statovettoriale.h>
#include <core/testi.h>
#include <platform/vbnumerics.h>

#include <algorithm>
#include <vector>

namespace TabelleProbabilita {
namespace {

using Giocate::FormatoNumero;

constexpr int kColpi = 500;
constexpr std::uint32_t kGrigio = Vb::RGB(222, 222, 222);
constexpr std::uint32_t kGrigioEquita = Vb::RGB(233, 233, 233);
constexpr std::uint32_t kRigaDeterminato = Vb::RGB(244, 244, 233);
constexpr std::uint32_t kRigaAmbetto = Vb::RGB(200, 200, 233);
constexpr double kRitenutaLotto = 0.92;
const QString kCrLf = QStringLiteral("\r\n");

bool lotto(const Opzioni &o) { return o.gioco.gioco == Giocate::kLotto; }

// Numbers drawn of the probability and natural-delay tables: the jolly counts only for the
// SuperEnalotto with "Considera jolly".
int estrattiProbabilita(const Opzioni &o)
{
    return o.gioco.estratti + (o.gioco.gioco == Giocate::kSuperEnalotto && o.jolly ? o.gioco.jolly : 0);
}

QString ruoteInGioco(int w)
{
    return QString::number(w) + QStringLiteral(" ruot") + (w == 1 ? QStringLiteral("a") : QStringLiteral("e"))
        + QStringLiteral(" in gioco");
}

// The labels of the probability table's rows, "1" to "500": made once and never freed, so a
// row takes its label as it takes a literal, without a reference count.
const QString *etichetteColpi()
{
    static const QString *const etichette = [] {
        auto *testi = new QString[kColpi + 1];
        auto *caratteri = new char16_t[std::size_t(kColpi) * 3];
        char16_t *p = caratteri;
        for (int c = 1; c <= kColpi; ++c) {
            const QString t = QString::number(c);
            std::copy_n(reinterpret_cast<const char16_t *>(t.constData()), t.size(), p);
            testi[c] = QString::fromRawData(reinterpret_cast<const QChar *>(p), t.size());
            p += t.size();
        }
        return testi;
    }();
    return etichette;
}

QString nomeSorte(int s) { return Principale::NomeSorte(s).value_or(QString()); }

void ombreggiaColonna0(GridSnapshot &g, std::uint32_t colore)
{
    for (int r = 1; r < g.rows(); ++r)
        g.setBackColor(r, 0, colore);
}

QString tag(std::initializer_list<QString> righe)
{
    QStringList l{Didascalia()};
    for (const QString &r : righe)
        l << r;
    return l.join(kCrLf);
}

} // namespace

QString Didascalia() { return QStringLiteral("Calcolo delle Probabilità"); }

QString PaginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/utility/calcolo-delle-probabilità-220"); }

QStringList VociTipo()
{
    return {QStringLiteral("Probabilità di successo"), QStringLiteral("Combinazioni"),
            QStringLiteral("Indice di Equità"), QStringLiteral("Ritardo Naturale"),
            QStringLiteral("Media Teorica Massimi Ritardi"), QStringLiteral("Media Teorica Ritardi Storici")};
}

double ProbabilitaDieciLotto(int n, int h, int variante)
{
    const double g = h <= 0 ? Principale::Combinazioni(90 - n, 20) / Principale::Combinazioni(90, 20)
                            : Principale::ProbabilitaUnaProva(n, h, 20, 90, true);
    double o = 1.0;
    if (variante == 1)
        o = Principale::ProbabilitaUnaProva(n, 1, 1, 90, true);
    else if (variante == 2)
        o = Principale::ProbabilitaUnaProva(n, 2, 2, 90, true);
    return g * o;
}

Tabella Costruisci(Tipo tipo, const Opzioni &o)
{
    switch (tipo) {
    case Probabilita: return ProbabilitaSuccesso(o);
    case Combinazioni: return TabellaCombinazioni(o);
    case IndiceEquita: return Equita(o);
    case RitardoNaturale: return Ritardi(o);
    case MTMR: return MassimiRitardi(o, false);
    case MTRS: return MassimiRitardi(o, true);
    }
    return {};
}

Tabella ProbabilitaSuccesso(const Opzioni &o)
{
    Principale::PulisciStatoVettoriale();
    Tabella t;
    const bool lo = lotto(o);
    const int N = lo ? 90 : o.gioco.numeri;
    const int m = lo ? 5 : estrattiProbabilita(o);
    int s = o.sorte;
    const bool ambetto = lo && s == 7;
    if (lo && s == 6)
        s = 0;
    const int w = lo ? std::max(1, o.ruote) : 1;
    const int d = std::clamp(o.decimali, 0, 8);
    const double f = o.percento ? 100.0 : 1.0;
    const int colonne = ambetto ? 31 : N + 1;

    // One-draw probability of missing, once per column; every cell raises it to its trials.
    std::vector<double> q(std::size_t(colonne), 1.0);
    for (int n = 1; n < colonne; ++n)
        q[std::size_t(n)] = ambetto ? Principale::MancatoAmbetto(n, 5) : Principale::MancataSorte(n, s, m, N, false);

    // Fewer numbers played than the sorte show "-" (the ambetto needs two).
    const auto trattino = [&](int n) { return n < s && !(ambetto && n >= 2); };
    // The grid's columns are those of row 1: later rows only end earlier, at their first
    // certain cell. Sized once, before the cells are written.
    int limite = colonne - 1;
    for (int n = 1; n <= limite; ++n) {
        if (!trattino(n) && Principale::ProbabilitaProve(q[std::size_t(n)], w, 1) >= 1.0) {
            limite = n;
            break;
        }
    }
    GridSnapshot &g = t.griglia;
    g.resize(kColpi + 1, limite + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setText(0, 0, QStringLiteral("Colpi/Numeri giocati"));
    for (int j = 1; j <= limite; ++j)
        g.setText(0, j, QString::number(j) + QStringLiteral(" num"));
    const QString meno = QStringLiteral("-");
    const QString certo = QStringLiteral("ev.certo");
    Giocate::TestiNumeri testi(d);
    const QString *colpi = etichetteColpi();
    int righe = 1;
    for (int c = 1; c <= kColpi; ++c) {
        righe = c + 1;
        g.setText(c, 0, colpi[c]);
        const int fine = limite;
        bool certoInUno = false;
        for (int n = 1; n <= fine; ++n) {
            if (trattino(n)) {
                g.setText(c, n, meno);
                continue;
            }
            const double x = Principale::ProbabilitaProve(q[std::size_t(n)], w, c);
            if (x >= 1.0) {
                g.setText(c, n, certo);
                g.setBackColor(c, n, kGrigio);
                limite = n;
                certoInUno = n == 1;
                break;
            }
            g.setText(c, n, testi.testo(f * x));
        }
        if (certoInUno)
            break;
    }
    g.resize(righe, g.cols());

    const int larghezza = std::max(85 * d + 340, 800);
    t.larghezze = QList<int>(g.cols(), larghezza);
    t.larghezze[0] = 1600;

    const QString nome = Principale::NomeGioco(o.gioco.gioco);
    QString sottotitolo;
    if (lo) {
        t.titolo = QStringLiteral("Probabilità di sortita su almeno una ruota su ") + QString::number(w);
        sottotitolo = QStringLiteral("Sorte: ") + o.testoSorte + QStringLiteral(", ") + ruoteInGioco(w);
    } else {
        t.titolo = QStringLiteral("Probabilità di sortita - ") + nome + QStringLiteral(" [") + QString::number(N)
            + QStringLiteral(" numeri in gioco, ");
        if (o.gioco.gioco == Giocate::kSuperEnalotto)
            t.titolo += o.jolly ? QStringLiteral(" 6 numeri + jolly estratti]") : QStringLiteral(" 6 numeri estratti]");
        else
            t.titolo += QString::number(o.gioco.estratti) + QStringLiteral(" numeri estratti]");
        sottotitolo = QStringLiteral("Sorte: ") + QString::number(o.sorte);
    }
    g.setTag(tag({VociTipo()[Probabilita], t.titolo, sottotitolo}));
    t.sottotitolo = o.percento ? sottotitolo + QStringLiteral(", valori in %") : sottotitolo;
    t.notaAmbetto = ambetto;
    return t;
}

Tabella TabellaCombinazioni(const Opzioni &o)
{
    Tabella t;
    const int N = o.gioco.numeri;
    GridSnapshot &g = t.griglia;
    g.resize(N + 1, 21);
    g.setFixedRows(1);
    g.setFixedCols(1);
    t.larghezze = QList<int>(21, 0);
    for (int k = 1; k <= 20; ++k)
        t.larghezze[k] = 150 * k;
    const int prime[] = {460, 460, 560, 760, 800, 1000, 1100, 1160, 1200, 1400, 1500};
    for (int c = 0; c <= 10; ++c)
        t.larghezze[c] = prime[c];
    g.setText(0, 0, QStringLiteral("N/k"));
    for (int k = 1; k <= 20; ++k)
        g.setText(0, k, QString::number(k));
    for (int n = 1; n <= N; ++n) {
        g.setText(n, 0, QString::number(n));
        for (int k = 1; k <= 20; ++k) {
            const std::optional<Principale::Intero128> c = Principale::CombinazioniEsatte(n, k);
            if (c)
                g.setText(n, k, Giocate::FormatoIntero(*c));
            else
                g.setText(n, k, FormatoNumero(Principale::Combinazioni(n, k), 0));
        }
    }
    t.titolo = QStringLiteral("Tabella delle combinazioni");
    t.sottotitolo = QStringLiteral("Combinazioni di N numeri (N da 1 a ") + QString::number(N)
        + QStringLiteral(") in sottoinsiemi di k elementi (k da 1 a 20)");
    g.setTag(tag({t.titolo}));
    ombreggiaColonna0(g, kGrigio);
    return t;
}

namespace {

void rigaEquita(GridSnapshot &g, const QString &etichetta, double premio, double p)
{
    const int r = g.rows();
    g.setRows(r + 1);
    g.setText(r, 0, etichetta);
    g.setText(r, 1, Principale::FormatoValuta(Vb::toCurrency(premio)));
    g.setText(r, 2, FormatoNumero(1.0 / p, 5));
    g.setText(r, 3, FormatoNumero(premio * p, 5));
}

void colora(GridSnapshot &g, int r, std::uint32_t colore)
{
    for (int c = 1; c < g.cols(); ++c)
        g.setBackColor(r, c, colore);
}

void equitaLotto(GridSnapshot &g)
{
    for (int e = 1; e <= 5; ++e) {
        rigaEquita(g, nomeSorte(e), Principale::PremioLotto(e, e) * kRitenutaLotto,
                   Principale::ProbabilitaUnaProva(e, e, 5, 90, false));
        if (e == 1) {
            rigaEquita(g, QStringLiteral("Estratto Determinato"), Principale::PremioLotto(0, 1) * kRitenutaLotto,
                       Principale::ProbabilitaUnaProva(1, 0, 5, 90, false));
            colora(g, g.rows() - 1, kRigaDeterminato);
        }
    }
    rigaEquita(g, QStringLiteral("Ambetto (2 num. non cons.)"), Principale::PremioLotto(-1, 2) * kRitenutaLotto,
               Principale::ProbabilitaAmbetto(2, 1, 1, 5));
    colora(g, g.rows() - 1, kRigaAmbetto);
}

void equitaDieciLotto(GridSnapshot &g)
{
    const char *oro[] = {" vinc / ", " vinc + 1 ORO / ", " vinc + 2 ORO / "};
    for (int v = 0; v <= 2; ++v) {
        for (int h = 0; h <= 10; ++h) {
            for (int n = 1; n <= 10; ++n) {
                const double premio = Principale::PremioDieciLotto(n, h, v);
                if (premio <= 0)
                    continue;
                rigaEquita(g, QString::number(h) + QLatin1String(oro[v]) + QString::number(n) + QStringLiteral(" gioc"),
                           premio, ProbabilitaDieciLotto(n, h, v));
            }
        }
    }
}

} // namespace

Tabella Equita(const Opzioni &o)
{
    Principale::PulisciStatoVettoriale();
    Tabella t;
    if (o.gioco.gioco != Giocate::kLotto && o.gioco.gioco != Giocate::kDieciLotto) {
        t.costruita = false;
        t.titoloMessaggio = modLanguage::TestoLingua("errore", "dialog", "Errore");
        t.messaggio = QStringLiteral("Impossibile calcolare un indice di equità per il gioco selezionato, la tabella è "
                                     "calcolabile solo per il Lotto Italiano e per il 10eLotto. Cambiare tipo di "
                                     "gioco e riprovare.");
        return t;
    }
    GridSnapshot &g = t.griglia;
    g.resize(1, 4);
    g.setFixedRows(1);
    t.larghezze = QList<int>(4, 2100);
    const char *titoli[] = {"Sorte", "Premio", "RN", "I.E."};
    for (int c = 0; c < 4; ++c)
        g.setText(0, c, QLatin1String(titoli[c]));
    if (o.gioco.gioco == Giocate::kLotto)
        equitaLotto(g);
    else
        equitaDieciLotto(g);
    t.titolo = QStringLiteral("Indice di Equità - ") + Principale::NomeGioco(o.gioco.gioco);
    t.sottotitolo = QStringLiteral("Rapporto tra il premio pagato e il Ritardo Naturale");
    g.setTag(tag({t.titolo, t.sottotitolo}));
    ombreggiaColonna0(g, kGrigioEquita);
    return t;
}

Tabella Ritardi(const Opzioni &o)
{
    Principale::PulisciStatoVettoriale();
    Tabella t;
    const bool lo = lotto(o);
    const bool dieci = o.gioco.gioco == Giocate::kDieciLotto;
    const int N = lo ? 90 : o.gioco.numeri;
    const int m = estrattiProbabilita(o);
    const int smax = o.gioco.sorteMassima;
    const int w = lo ? std::max(1, o.ruote) : 1;
    const int d = std::clamp(o.decimali, 0, 8);
    GridSnapshot &g = t.griglia;
    g.resize(N + 1, smax + 1 + (lo || dieci ? 1 : 0));
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setText(0, 0, QStringLiteral("Numeri Giocati"));
    if (lo) {
        for (int k = 1; k <= 5; ++k)
            g.setText(0, k, nomeSorte(k));
        g.setText(0, 6, QStringLiteral("Estratto Det."));
    } else {
        for (int k = dieci ? 0 : 1; k <= smax; ++k)
            g.setText(0, dieci ? k + 1 : k, QStringLiteral("Sorte: ") + QString::number(k));
    }
    t.titolo = QStringLiteral("Ritardo Naturale")
        + (lo ? QStringLiteral(", ") + ruoteInGioco(w) : QStringLiteral(" ") + Principale::NomeGioco(o.gioco.gioco));
    t.larghezze = QList<int>(g.cols(), std::max(60 * d + 420, 1300));
    t.larghezze[0] = 1200;
    // p of one draw on one wheel; the delay is 1 over the chance of a win on any of the w.
    const auto cella = [&](int r, int c, double p) {
        const double su = Principale::AlmenoUnaVolta(p, w);
        g.setText(r, c, p > 0 ? FormatoNumero(1.0 / su, d) : QStringLiteral("-"));
    };
    for (int n = 1; n <= N; ++n) {
        g.setText(n, 0, QString::number(n));
        for (int k = dieci ? 0 : 1; k <= smax; ++k) {
            const double p = lo ? Principale::ProbabilitaUnaProva(n, k, 5, 90, false)
                                : Principale::ProbabilitaUnaProva(n, k, m, N, false);
            cella(n, dieci ? k + 1 : k, p);
        }
        if (lo)
            cella(n, 6, Principale::ProbabilitaUnaProva(n, 1, 1, 90, false));
    }
    g.setTag(tag({t.titolo}));
    ombreggiaColonna0(g, kGrigio);
    return t;
}

Tabella MassimiRitardi(const Opzioni &o, bool rs)
{
    Principale::PulisciStatoVettoriale();
    Tabella t;
    const QString nome = Principale::NomeGioco(o.gioco.gioco);
    if (o.gioco.gioco == Giocate::kDieciLotto) {
        t.costruita = false;
        t.titoloMessaggio = modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza");
        t.messaggio = QStringLiteral("Tabella non disponibile per il gioco ") + nome;
        return t;
    }
    const bool lo = lotto(o);
    const int N = lo ? 90 : o.gioco.numeri;
    const int m = o.gioco.estratti + (o.jolly ? o.gioco.jolly : 0);
    const int w = lo ? std::max(1, o.ruote) : 1;
    const int d = std::clamp(o.decimali, 0, 8);
    const int K = o.attive;
    GridSnapshot &g = t.griglia;
    g.resize(N + 1, 6);
    g.setFixedRows(1);
    g.setText(0, 0, modLanguage::TestoLingua("numeri", "stat", "Numeri"));
    for (int k = 1; k <= 5; ++k)
        g.setText(0, k, nomeSorte(k));
    t.titolo = (rs ? QStringLiteral("MTRS") : QStringLiteral("MTMR"))
        + (lo ? QStringLiteral(", ") + ruoteInGioco(w) : QStringLiteral(" ") + nome);
    t.sottotitolo = QStringLiteral("Valore calcolato per un intervallo di ") + QString::number(K) + QStringLiteral(" estrazioni");
    t.larghezze = QList<int>(6, std::max(70 * d + 490, 1500));
    t.larghezze[0] = 600;
    for (int n = 1; n <= N; ++n) {
        g.setText(n, 0, QString::number(n));
        for (int k = 1; k <= 5; ++k) {
            const double v = lo ? (rs ? Principale::MTRS(K, n, k, w, 5, 90) : Principale::MTMR(K, n, k, w, 5, 90))
                                : (rs ? Principale::MTRS(K, n, k, 1, m, N) : Principale::MTMR(K, n, k, 1, m, N));
            g.setText(n, k, v > 0 ? FormatoNumero(v, d) : QStringLiteral("-"));
        }
    }
    g.setTag(tag({t.titolo, t.sottotitolo}));
    ombreggiaColonna0(g, kGrigio);
    return t;
}

} // namespace TabelleProbabilita

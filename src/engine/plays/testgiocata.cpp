#include "testgiocata.h"

#include "giocoprobabilita.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <platform/vbnumerics.h>

#include <array>
#include <cmath>

namespace TestGiocata {
namespace {

constexpr std::uint32_t kVerde = Vb::RGB(100, 200, 100);
constexpr std::uint32_t kGrigio = Vb::RGB(222, 222, 222);

bool lotto(const cl_archivio &a) { return a.gioco() == Giocate::kLotto; }

// The date a draw is compared by: with its time for the WinForLife and the 10eLotto, the
// day alone for the other games.
double chiave(int gioco, double data)
{
    return gioco == Giocate::kWinForLife || gioco == Giocate::kDieciLotto ? data : std::floor(data);
}

QString dueCifre(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

void aggiungi(QString &s, int numero)
{
    if (!s.isEmpty())
        s += QLatin1Char('.');
    s += dueCifre(numero);
}

// Hits of the play in one draw.
struct Colpo
{
    int h = 0;
    QString numeri;
    int x = 0;
    QString extra;
};

Colpo colpoLotto(const Archivi::MatriceEstrazioni &m, int e, int ruota, const Giocata &g)
{
    Colpo c;
    for (int p = 1; p <= 5; ++p) {
        if (p < g.posizioni.size() && !g.posizioni[p])
            continue;
        const int v = m.at(e, ruota, p);
        // A wheel not drawn that day holds 0: no number of the game.
        if (v > 0 && v < g.numeri.size() && g.numeri[v]) {
            ++c.h;
            aggiungi(c.numeri, v);
        }
    }
    return c;
}

Colpo colpoGioco(const Archivi::MatriceEstrazioni &m, int e, int principali, int extra, const QList<bool> &valoriExtra,
                 const Giocata &g)
{
    Colpo c;
    for (int p = 1; p <= principali; ++p) {
        if (p < g.posizioni.size() && !g.posizioni[p])
            continue;
        const int v = m.at(e, p);
        if (v > 0 && v < g.numeri.size() && g.numeri[v]) {
            ++c.h;
            aggiungi(c.numeri, v);
        }
    }
    for (int p = principali + 1; p <= principali + extra; ++p) {
        const int v = m.at(e, p);
        if (v > 0 && v < valoriExtra.size() && valoriExtra[v]) {
            ++c.x;
            aggiungi(c.extra, v);
        }
    }
    return c;
}

struct Listato
{
    GridSnapshot &g;
    const cl_archivio &a;
    int durata;

    int riga(int colpo, int e, const QString &ruotaOGioco, const QString &estratti, const QString &esito)
    {
        const int r = g.rows();
        g.setRows(r + 1);
        g.setText(r, 0, QString::number(colpo) + QStringLiteral(" su ") + QString::number(durata));
        g.setText(r, 1, a.StrData(e));
        g.setText(r, 2, ruotaOGioco);
        g.setText(r, 3, estratti);
        g.setText(r, 4, esito);
        return r;
    }
};

QString esitoLotto(const Colpo &c) { return Principale::SiglaSorte(c.h) + QStringLiteral(" - ") + c.numeri; }

QString esitoGioco(const cl_archivio &a, const Colpo &c, bool positivo)
{
    QString s;
    if (c.h > 0)
        s = QString::number(c.h) + QStringLiteral(" [") + c.numeri + QStringLiteral("]");
    if (positivo) {
        if (c.x > 0)
            s += QStringLiteral(" ") + Principale::NomeExtra(a.gioco()) + QStringLiteral(" [") + c.extra + QStringLiteral("]");
        return s;
    }
    return c.h > 0 ? s + QStringLiteral(" Negativo.") : QStringLiteral("Negativo.");
}

QList<int> larghezze(int gioco)
{
    const bool larghe = gioco == Giocate::kLotto || gioco == 3 || gioco == 4;
    return larghe ? QList<int>{-1, 1300, 1800, 2000, 4500} : QList<int>{-1, 1300, 600, 6000, 2500};
}

// The checks before the walk; false with the message set.
bool controlla(const cl_archivio &a, const Giocata &g, Esito &esito)
{
    esito.errore = true;
    if (a.getNX() == 2 && g.extra1 > 0 && g.extra1 == g.extra2) {
        esito.avviso = QStringLiteral("Selezionare due numeri diversi per il gioco '") + Principale::NomeExtra(a.gioco())
            + QStringLiteral("'.");
        return false;
    }
    if (a.NumeroEstrazioni < 1 || chiave(a.gioco(), g.inizio) > a.getData(a.NumeroEstrazioni)) {
        esito.avviso = QStringLiteral("ATTENZIONE: indicata data inizio successiva a data ultima estrazione archivio.");
        return false;
    }
    int scelti = 0;
    for (int n = 1; n <= a.getNN() && n < g.numeri.size(); ++n)
        scelti += g.numeri[n] ? 1 : 0;
    const int minimo = a.getNMINDASEL();
    const int massimo = a.getNMAXDASEL();
    if (scelti < minimo || scelti > massimo) {
        esito.avviso = minimo >= massimo ? QStringLiteral("Selezionare ") + QString::number(minimo) + QStringLiteral(" numeri.")
                                         : QStringLiteral("Selezionare da ") + QString::number(minimo) + QStringLiteral(" a ")
                + QString::number(massimo) + QStringLiteral(" numeri.");
        return false;
    }
    esito.errore = false;
    return true;
}

} // namespace

QString Didascalia() { return QStringLiteral("Test Rapido Giocata"); }

QString PaginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/funzioni/test-rapido-giocata-21"); }

QStringList VociRuote()
{
    QStringList v = Principale::VociRuote(11);
    v << Principale::NomeRuota(11);
    return v;
}

int RuotaDaIndice(int indice)
{
    if (indice == 10)
        return 0;
    if (indice == 11)
        return 11;
    return indice + 1;
}

QStringList VociPosizioni(const cl_archivio &a)
{
    QStringList v;
    const int ne = a.getNE();
    for (int p = 1; p <= ne + a.getNB(); ++p)
        v << QString::number(p) + QStringLiteral("^ posizione") + (p > ne ? QStringLiteral(" (jolly)") : QString());
    return v;
}

QStringList VociExtra(const cl_archivio &a)
{
    QStringList v{QStringLiteral("<selezionare>")};
    for (int k = 1; k <= a.getNNX(); ++k)
        v << QString::number(k);
    return v;
}

int EstrazioneVicina(const cl_archivio &a, double data) { return a.NumeroEstrazioni < 1 ? 0 : a.getNearest(data); }

bool ConOra(int gioco) { return gioco == Giocate::kWinForLife; }

int PrimaEstrazione(const cl_archivio &a, double inizio)
{
    const int gioco = a.gioco();
    const double s = chiave(gioco, inizio);
    int basso = 1;
    int alto = a.NumeroEstrazioni + 1;
    while (basso < alto) {
        const int medio = basso + (alto - basso) / 2;
        if (chiave(gioco, a.getData(medio)) < s)
            basso = medio + 1;
        else
            alto = medio;
    }
    return basso;
}

GridSnapshot Intestazione(int gioco)
{
    GridSnapshot g(1, 5);
    g.setFixedRows(1);
    g.setText(0, 0, modLanguage::TestoLingua("colpoU1", "singlewords", "Colpo"));
    g.setText(0, 1, modLanguage::TestoLingua("dataU1", "singlewords", "Data"));
    g.setText(0, 2, gioco == Giocate::kLotto ? QStringLiteral("Ruote") : QStringLiteral("Gioco"));
    g.setText(0, 3, QStringLiteral("Estratti"));
    g.setText(0, 4, modLanguage::TestoLingua("esitoU1", "singlewords", "Esito"));
    return g;
}

Esito Esegui(const cl_archivio &a, const Giocata &g)
{
    Esito esito;
    const int gioco = a.gioco();
    esito.griglia = Intestazione(gioco);
    if (!controlla(a, g, esito))
        return esito;
    esito.larghezze = larghezze(gioco);

    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int durata = std::max(1, g.durata);
    const int principali = a.getNE() + a.getNB();
    const int extra = a.getNX();
    QList<bool> valoriExtra(a.getNNX() + 1, false);
    for (int k : {g.extra1, g.extra2 * (extra == 2 ? 1 : 0)})
        if (k > 0 && k < valoriExtra.size())
            valoriExtra[k] = true;
    const int sorteMinima = a.getSORTEVINCMIN();
    const QString sigla = Principale::SiglaGioco(gioco);
    Listato listato{esito.griglia, a, durata};

    int colpo = 0;
    for (int e = PrimaEstrazione(a, g.inizio); e <= a.NumeroEstrazioni && colpo < durata; ++e) {
        if (!a.getEstrProc(e))
            continue;
        ++colpo;
        int ultima = -1;
        bool positivo = false;
        if (lotto(a)) {
            const int prima = g.ruota == 0 ? 1 : g.ruota;
            const int fine = g.ruota == 0 ? 10 : g.ruota;
            for (int w = prima; w <= fine; ++w) {
                const Colpo c = colpoLotto(m, e, w, g);
                if (c.h >= 1) {
                    positivo = true;
                    ultima = listato.riga(colpo, e, Principale::SiglaRuota(w), a.StringaEstr(e, w, "."), esitoLotto(c));
                } else if (g.negativi && g.ruota != 0) {
                    ultima = listato.riga(colpo, e, Principale::SiglaRuota(w), a.StringaEstr(e, w, "."),
                                          QStringLiteral("Negativo."));
                }
            }
        } else {
            const Colpo c = colpoGioco(m, e, principali, extra, valoriExtra, g);
            positivo = c.h >= sorteMinima || c.x > 0;
            if (positivo || g.negativi)
                ultima = listato.riga(colpo, e, sigla, a.StringaEstr(e), esitoGioco(a, c, positivo));
        }
        if (positivo) {
            ++esito.positive;
            if (ultima > 0)
                esito.griglia.setForeColor(ultima, 4, kVerde);
        }
    }
    esito.colpi = colpo;
    GridSnapshot &griglia = esito.griglia;
    if (colpo < durata) {
        esito.inCorso = true;
        const int r = griglia.rows();
        griglia.setRows(r + 1);
        griglia.setText(r, 0, QString::number(colpo + 1) + QStringLiteral(" su ") + QString::number(durata));
        griglia.setText(r, 4, QStringLiteral("in corso"));
        esito.avviso = QStringLiteral("Gioco in corso: ") + QString::number(esito.positive)
            + QStringLiteral(" giocate positive su ") + QString::number(colpo) + QStringLiteral(" (durata: ")
            + QString::number(durata) + QStringLiteral(")");
    } else {
        esito.avviso = QStringLiteral("Gioco terminato: ") + QString::number(esito.positive)
            + QStringLiteral(" giocate positive su ") + QString::number(colpo);
    }
    for (int r = 1; r < griglia.rows(); ++r) {
        griglia.setBackColor(r, 1, kGrigio);
        griglia.setBackColor(r, 2, kGrigio);
    }
    return esito;
}

} // namespace TestGiocata

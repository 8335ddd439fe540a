#include "tabellapremi.h"

#include "formatonumero.h"
#include "tabelleprobabilita.h"

#include <core/combinatoria.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/premi.h>
#include <core/stringtable.h>
#include <core/testi.h>

namespace TabellaPremi {
namespace {

constexpr std::uint32_t kRigaPari = Vb::RGB(235, 235, 235);
const QString kCrLf = QStringLiteral("\r\n");

QString nomeGioco(int gioco) { return Principale::NomeGioco(gioco == DieciLotto ? 2 : 0); }

QString plurale(int s)
{
    const char *nomi[] = {"Estratto Det.", "Ambate", "Ambi", "Terni", "Quaterne", "Cinquine"};
    return StringTable::testo(7200 + s, nomi[s]);
}

void riga(GridSnapshot &g, const QStringList &celle, bool pari)
{
    const int r = g.rows();
    g.setRows(r + 1);
    for (int c = 0; c < celle.size(); ++c) {
        g.setText(r, c, celle[c]);
        if (pari)
            g.setBackColor(r, c, kRigaPari);
    }
}

QString soldi(double v) { return Principale::FormatoValuta(Vb::toCurrency(v)); }

void tabellaLotto(GridSnapshot &g, double S, double w, double a)
{
    for (int n = 1; n <= 10; ++n) {
        for (int s = 0; s <= 5 && s <= n; ++s) {
            const double premio = Principale::PremioLotto(s, n);
            const QString comb = s == 0 ? plurale(0)
                                        : Vb::numberText(Principale::Combinazioni(n, s)) + QStringLiteral("  ") + plurale(s);
            const double equita = Principale::ProbabilitaSorte(n, s, 1, 1, 5, 90, false) * w * premio;
            riga(g, {QString::number(n), comb, soldi(S * (w * premio) / a), Giocate::FormatoNumero(equita, 3)}, n % 2 == 0);
        }
        if (n >= 2) {
            const double premio = Principale::PremioLotto(-1, n);
            const double equita = Principale::ProbabilitaAmbetto(n, 1, 1, 5) * w * premio;
            riga(g, {QString::number(n), Vb::numberText(Principale::CombinazioniAmbetto(n)) + QStringLiteral(" ambetti"),
                     soldi(S * (w * premio) / a) + QStringLiteral("*"), Giocate::FormatoNumero(equita, 3) + QStringLiteral("*")},
                 false);
        }
    }
}

void tabellaDieciLotto(GridSnapshot &g, double S, double w, int oro)
{
    for (int i = 10; i >= 1; --i) {
        for (int j = 0; j <= i; ++j) {
            const double m = Principale::PremioDieciLotto(i, j, oro);
            if (m <= 0)
                continue;
            const double equita = TabelleProbabilita::ProbabilitaDieciLotto(i, j, oro) * w * m;
            riga(g, {QString::number(i), QString::number(j) + QStringLiteral(" indovinati"), soldi(S * m * w),
                     Giocate::FormatoNumero(equita, 3)},
                 i % 2 == 0);
        }
    }
}

} // namespace

QString PaginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/utility/calcolo-vincite-tabella-vincite-221"); }

QStringList VociGioco() { return {nomeGioco(Lotto), nomeGioco(DieciLotto)}; }

QStringList VociOro() { return {QStringLiteral("No"), QStringLiteral("Con numero oro"), QStringLiteral("Con doppio oro")}; }

QString TestoRitenuta(int gioco)
{
    return gioco == DieciLotto ? QStringLiteral("Calcola con ritenuta del 11%") : QStringLiteral("Calcola con ritenuta del 8%");
}

QString MessaggioMassimo()
{
    return QStringLiteral("Impossibile giocare più di 20 euro in una bolletta del gioco ") + nomeGioco(DieciLotto);
}

Tabella Calcola(const Opzioni &o)
{
    Tabella t;
    t.posta = o.posta;
    if (o.gioco == DieciLotto && o.posta > kMassimoDieciLotto) {
        t.ridotta = true;
        t.posta = kMassimoDieciLotto;
    }
    const double S = Vb::fromCurrency(t.posta);
    GridSnapshot &g = t.griglia;
    g.resize(1, 4);
    g.setFixedRows(1);
    const QString intestazione[] = {modLanguage::TestoLingua("numeri", "stat", "Numeri"), QStringLiteral("Combinazioni"),
                                    QStringLiteral("Vincita per 1 comb."), QStringLiteral("Indice di Equità")};
    for (int c = 0; c < 4; ++c)
        g.setText(0, c, intestazione[c]);
    if (o.gioco == DieciLotto)
        tabellaDieciLotto(g, S, o.ritenuta ? 0.89 : 1.0, o.oro);
    else
        tabellaLotto(g, S, o.ritenuta ? 0.92 : 1.0, o.tutte ? 10.0 : 1.0);
    // Equal numbers played next to each other show as one cell.
    g.setMergeCells(GridSnapshot::MergeFree);
    g.setMergeCol(0, true);

    t.didascalia = QStringLiteral("Tabella Vincite ") + nomeGioco(o.gioco);
    QString tag = t.didascalia + kCrLf;
    if (o.ritenuta)
        tag += (o.gioco == DieciLotto ? QStringLiteral("Valori calcolati con ritenuta dell' 11%")
                                      : QStringLiteral("Valori calcolati con ritenuta dell' 8%"))
            + kCrLf;
    if (o.gioco == DieciLotto && o.oro > 0 && o.oro < 3)
        tag += QStringLiteral(" ") + VociOro()[o.oro];
    if (o.gioco == Lotto && o.tutte)
        tag += QStringLiteral("Giocata a tutte");
    g.setTag(tag);
    return t;
}

} // namespace TabellaPremi

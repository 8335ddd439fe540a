#include "nomi.h"

#include "avvisi.h"
#include "impostazioni.h"
#include "modlanguage.h"
#include "stringtable.h"

#include <platform/vbnumerics.h>

#include <array>

namespace Principale {
namespace {

constexpr std::array<const char *, 8> kSigleGioco = {"ITA", "SUP", "10L", "SVT", "VCA", "EJP", "WFL", "MID"};
constexpr std::array<const char *, 11> kSigleSorte = {"M", "A", "T", "Q", "C", "D1", "D2", "D3", "D4", "D5", "B"};

QString voceStringTable(int id) { return StringTable::testo(id).value_or(QString()); }

bool giocoValido(int gioco) { return gioco >= 0 && gioco < 8; }

} // namespace

QString NomeRuota(int ruota)
{
    return (ruota >= 0 && ruota <= 11) ? voceStringTable(500 + ruota) : QString();
}

QString SiglaRuota(int ruota)
{
    if (ruota >= 11)
        return QStringLiteral("Nz");
    return NomeRuota(ruota).left(2);
}

QString SiglaRuote(const std::array<bool, 12> &ruote)
{
    QString s;
    int classiche = 0;
    for (int w = 1; w <= 10; ++w)
        if (ruote[std::size_t(w)]) {
            s += SiglaRuota(w) + QLatin1Char('.');
            ++classiche;
        }
    if (classiche == 10)
        s = QStringLiteral("Tu.");
    if (ruote[11])
        s += SiglaRuota(11) + QLatin1Char('.');
    s.chop(1);
    return s;
}

std::optional<QString> NomeSorte(int sorte)
{
    if (sorte < 1 || sorte > 7)
        return std::nullopt;
    return StringTable::testo(600 + sorte);
}

QString SiglaSorte(int tipoGiocata)
{
    if (tipoGiocata < 1 || tipoGiocata > 11)
        return {};
    return QString::fromLatin1(kSigleSorte[tipoGiocata - 1]);
}

QString SiglaGioco(int gioco)
{
    return giocoValido(gioco) ? QString::fromLatin1(kSigleGioco[gioco]) : QString();
}

QString NomeGioco(int gioco) { return giocoValido(gioco) ? voceStringTable(1000 + gioco) : QString(); }

QString CodiceArchivio(int gioco) { return giocoValido(gioco) ? voceStringTable(7400 + gioco) : QString(); }

QString NomeExtra(int gioco)
{
    switch (gioco) {
    case 1: return QStringLiteral("SuperStar");
    case 2: return QStringLiteral("Numeri Oro");
    case 5: return QStringLiteral("Euronumeri");
    case 6: return QStringLiteral("Numerone");
    default: return {};
    }
}

QStringList VociRuote(int quante)
{
    QStringList v;
    for (int i = 1; i <= std::min(quante, 10); ++i)
        v << NomeRuota(i);
    if (quante == 11)
        v << NomeRuota(0);
    return v;
}

VociLista VociSorti(int gioco, int massimo, int sorteDefault)
{
    VociLista l;
    if (gioco == 0) {
        for (int s = 1; s <= 5; ++s)
            l.voci << NomeSorte(s).value_or(QString());
        l.selezionata = (sorteDefault > 0 && sorteDefault <= l.voci.size()) ? sorteDefault - 1 : 0;
        return l;
    }
    const int inizio = gioco == 2 ? 0 : 1;
    for (int v = inizio; v <= massimo; ++v) {
        if (v == sorteDefault)
            l.selezionata = l.voci.size();
        l.voci << QString::number(v);
    }
    if (sorteDefault == 0 && inizio == 1 && !l.voci.isEmpty())
        l.selezionata = 0;
    return l;
}

VociLista VociSorti(int gioco, int massimo)
{
    const int d = int(Vb::Val(LeggiIni(QStringLiteral("Generale"), QStringLiteral("SorteDefault"),
                                       QStringLiteral("2"))));
    return VociSorti(gioco, massimo, d);
}

VociPosizioni VociPosizioniGioco(int gioco, int principali, int bonus, int extra)
{
    VociPosizioni p;
    const auto estratto = [](int i) { return QString::number(i) + QStringLiteral("° estratto"); };
    if (gioco == 1) {
        for (int i = 1; i <= principali; ++i) {
            p.voci << estratto(i);
            p.selezionate << true;
        }
        p.voci << QStringLiteral("7° estr. (Jolly)") << QStringLiteral("8° estr. (SuperStar)");
        p.selezionate << false << false;
        return p;
    }
    for (int i = 1; i <= principali + bonus + extra; ++i) {
        if (i <= principali) {
            p.voci << estratto(i);
            p.selezionate << true;
            continue;
        }
        const QString n = QString::number(i);
        const QString k = QString::number(i - principali);
        if (gioco == 2)
            p.voci << n + QStringLiteral("° (N.Oro ") + k + QLatin1Char(')');
        else if (gioco == 5)
            p.voci << n + QStringLiteral("° (Euronumero ") + k + QLatin1Char(')');
        else if (gioco == 6)
            p.voci << n + QStringLiteral("° (Numerone)");
        else
            p.voci << n;
        p.selezionate << false;
    }
    return p;
}

namespace {
QString etichettaExtra(int gioco, int i)
{
    if (gioco == 1 && i == 7) return QStringLiteral("J ");
    if (gioco == 1 && i == 8) return QStringLiteral("S ");
    if (gioco == 2 && i == 21) return QStringLiteral("O1 ");
    if (gioco == 2 && i == 22) return QStringLiteral("O2 ");
    if (gioco == 5 && i == 6) return QStringLiteral("E1 ");
    if (gioco == 5 && i == 7) return QStringLiteral("E2 ");
    if (gioco == 6 && i == 11) return QStringLiteral("N ");
    return {};
}
} // namespace

QString TestoPosizioni(int gioco, int principali, int bonus, int extra, const QList<int> &flags)
{
    QString t;
    int n = 0;
    for (int i = 1; i <= principali + bonus + extra && i < flags.size(); ++i) {
        if (flags[i] == 0)
            continue;
        ++n;
        t += i <= principali ? QString::number(i) + QLatin1Char(' ') : etichettaExtra(gioco, i);
    }
    if (n == principali && bonus == 0 && extra == 0)
        return QStringLiteral("Tutte");
    t.chop(1);
    return t;
}

std::optional<QString> ConflittoPosizioniExtra(const QList<bool> &sel, int gioco)
{
    const auto at = [&sel](int i) { return i >= 0 && i < sel.size() && sel[i]; };
    const auto qualcuna = [&at](int da, int a) {
        for (int i = da; i <= a; ++i) {
            if (at(i))
                return true;
        }
        return false;
    };
    switch (gioco) {
    case 1:
        if (at(7) && sel.count(true) >= 2)
            return StringTable::testo(7131);
        break;
    case 2:
        if ((at(20) || at(21)) && qualcuna(0, 19))
            return StringTable::testo(7178);
        break;
    case 5:
        if ((at(5) || at(6)) && qualcuna(0, 4))
            return modLanguage::TestoLingua(QStringLiteral("euronumeri"), QStringLiteral("dialog"));
        break;
    case 6:
        if (at(10) && qualcuna(0, 9))
            return modLanguage::TestoLingua(QStringLiteral("numerone"), QStringLiteral("dialog"));
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool ControllaPosizioniExtra(const QList<bool> &selezionate, int gioco)
{
    const auto conflitto = ConflittoPosizioniExtra(selezionate, gioco);
    if (!conflitto)
        return true;
    Avvisi::mostra(QStringLiteral("Avvertenza sulla selezione del gioco su ") + NomeExtra(gioco),
                   *conflitto, Avvisi::Icona::Informazione,
                   QStringLiteral("guida-in-linea-cerulvane/informazioni-generali/"
                                  "giochi-abbinati-al-gioco-principale-246"));
    return false;
}

} // namespace Principale

#include "testifiltro.h"

#include <core/modlanguage.h>
#include <core/nomi.h>

#include <QLocale>

namespace TestiFiltro {
namespace {

constexpr std::uint32_t kSfondoEtichette = 0x00EADEDE; // RGB(222, 222, 234)
constexpr std::uint32_t kSfondoTitoloPeso = 0x00DEFFDE; // RGB(222, 255, 222)
constexpr std::uint32_t kSfondoIntestazione = 0x00E9E9E9; // RGB(233, 233, 233)

int condizioniAttive(const GruppoFiltro &g)
{
    int n = 0;
    for (const CondizioneFiltro &c : g.Condizioni)
        n += c.CondizioneAttiva ? 1 : 0;
    return n;
}

QString numero(double d) { return QLocale::c().toString(d, 'g', QLocale::FloatingPointShortest); }

void aggiungi(Filtri::Dettagli &d, const QString &etichetta, const QString &valore, int altezza = 0)
{
    d.righe.append(Filtri::RigaDettaglio{etichetta, valore, altezza});
}

void righeIntervalli(Filtri::Dettagli &d, const std::array<double, 11> &mn, const std::array<double, 11> &mx,
                     const QString &etichetta)
{
    for (int k = 1; k <= 10; ++k) {
        if (mn[std::size_t(k)] > -1 || mx[std::size_t(k)] > -1)
            aggiungi(d, etichetta,
                     QStringLiteral("da ") + numero(mn[std::size_t(k)]) + QStringLiteral(" a ") + numero(mx[std::size_t(k)]));
    }
}

void righeSlot(Filtri::Dettagli &d, int slot)
{
    if (slot > 0)
        aggiungi(d, QStringLiteral("Livello di recupero"), lettera(slot));
}

int ultimoTabella(const CondizioneFiltro &c) { return c.TipoCondizione == 6 || c.TipoCondizione == 9 ? 19 : 20; }

void righePresenze(Filtri::Dettagli &d, const CondizioneFiltro &c)
{
    aggiungi(d, QStringLiteral("Presenze:"), testoTabella(c.TabellaPres, ultimoTabella(c)), 500);
    righeSlot(d, c.SlotPres);
}

void righeConsecutivita(Filtri::Dettagli &d, const CondizioneFiltro &c)
{
    aggiungi(d, QStringLiteral("Consecutività:"), testoTabella(c.TabellaCons, ultimoTabella(c)), 500);
    righeSlot(d, c.SlotCons);
}

QString numeriScelti(const CondizioneFiltro &c, const QString &separatore)
{
    QStringList t;
    for (int n = 1; n <= 90; ++n) {
        if (c.NumeriScelti[std::size_t(n)])
            t << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    return t.join(separatore);
}

void righeTipo(Filtri::Dettagli &d, const CondizioneFiltro &c)
{
    const bool pesi = c.IndicePeso > 0;
    switch (c.TipoCondizione) {
    case 1:
        if (pesi)
            righeIntervalli(d, c.IntervalliMin, c.IntervalliMax, QStringLiteral("Valori ammessi"));
        else
            aggiungi(d, QStringLiteral("Numeri filtro"), numeriScelti(c, QStringLiteral(" ")), 1400);
        righePresenze(d, c);
        righeConsecutivita(d, c);
        break;
    case 2: case 3: case 6: case 9:
        righePresenze(d, c);
        righeConsecutivita(d, c);
        break;
    case 4: {
        righeIntervalli(d, c.IntervalliMin, c.IntervalliMax, QStringLiteral("Intervalli ammessi"));
        if (c.SlotPres > 0)
            righeIntervalli(d, c.RecuperoMin, c.RecuperoMax, QStringLiteral("Intervalli in recupero"));
        if (!pesi) {
            bool tutti = true;
            for (int n = 1; n <= 90; ++n)
                tutti = tutti && c.NumeriScelti[std::size_t(n)];
            aggiungi(d, QStringLiteral("Numeri da sommare"),
                     tutti ? QStringLiteral("tutti") : numeriScelti(c, QStringLiteral(".")));
        }
        righeSlot(d, c.SlotPres);
        break;
    }
    case 5: {
        // A divisor out of range (a damaged file) is shown as stored, with no values.
        const int divisore = c.Divisore();
        aggiungi(d, QStringLiteral("Divisore"),
                 divisore != 0 ? QString::number(divisore) : numero(c.IntervalliMin[1]));
        aggiungi(d, QStringLiteral("Valori ammessi"),
                 testoTabella(c.TabellaPres, std::min(divisore - 1, 20)).trimmed());
        righeSlot(d, c.SlotPres);
        break;
    }
    case 7:
        righeIntervalli(d, c.IntervalliMin, c.IntervalliMax, QStringLiteral("Intervalli ammessi"));
        if (c.SlotPres > 0)
            righeIntervalli(d, c.RecuperoMin, c.RecuperoMax, QStringLiteral("Intervalli in recupero"));
        righeSlot(d, c.SlotPres);
        break;
    case 8: {
        static const char *misure[] = {"", "Distanza Minima", "Distanza Media", "Distanza Massima",
                                       "Presenza della distanza", "Distanza Specifica"};
        const int m = c.ModoCondizione;
        aggiungi(d, QStringLiteral("Tipo distanza:"), m >= 1 && m <= 5 ? QString::fromUtf8(misure[m]) : QString());
        if (m >= 1 && m < 4) {
            righeIntervalli(d, c.IntervalliMin, c.IntervalliMax, QStringLiteral("Intervalli ammessi"));
            if (c.SlotPres > 0)
                righeIntervalli(d, c.RecuperoMin, c.RecuperoMax, QStringLiteral("Intervalli in recupero"));
        } else if (m == 4) {
            aggiungi(d, QStringLiteral("Distanza"), QString::number(c.DistanzaSpecifica()));
            aggiungi(d, QStringLiteral("Valori ammessi"), testoTabella(c.TabellaPres, 19).trimmed());
        } else if (m == 5) {
            aggiungi(d, QStringLiteral("Posizione 1"), QString::number(c.Parametro1));
            aggiungi(d, QStringLiteral("Posizione 2"), QString::number(c.Parametro2));
            if (!pesi) {
                // Each entry followed by one blank, not trimmed.
                QString t;
                for (int v = 1; v <= 89; ++v) {
                    const int e = c.ValoriDistanze[std::size_t(v)];
                    if (e == Tristato::Ammesso)
                        t += QString::number(v) + QLatin1Char(' ');
                    else if (e == Tristato::InRecupero)
                        t += QLatin1Char('(') + QString::number(v) + QStringLiteral(") ");
                }
                aggiungi(d, QStringLiteral("Valori ammessi"), t);
            } else {
                righeIntervalli(d, c.IntervalliMin, c.IntervalliMax, QStringLiteral("Intervalli ammessi"));
            }
        }
        righeSlot(d, c.SlotPres);
        break;
    }
    case 10: {
        if (c.RuotaRip < 0)
            aggiungi(d, QStringLiteral("Gioco:"), Principale::NomeGioco(-c.RuotaRip));
        else
            aggiungi(d, QStringLiteral("Ruota:"), Principale::NomeRuota(c.RuotaRip));
        // Every archive position a game draws (20 for the 10eLotto), as the editor stores them.
        QString pos;
        for (int k = 1; k <= kPosizioniFiltro; ++k) {
            if (c.NumeriScelti[std::size_t(k)])
                pos += QString::number(k) + QLatin1Char(' ');
        }
        aggiungi(d, QStringLiteral("Pos.Archivio"), pos);
        if (c.ModoCondizione == 1) {
            righePresenze(d, c);
            righeConsecutivita(d, c);
        } else {
            righeSlot(d, c.SlotPres);
        }
        break;
    }
    case 11: {
        static const char *classi[] = {"Decine Naturali", "Decine Cabalistiche", "Cadenze", "Figure", "Cifre"};
        if (c.ClasseUD() >= 0 && c.ClasseUD() <= 4)
            aggiungi(d, QStringLiteral("Gruppo Omogeneo:"), QString::fromUtf8(classi[c.ClasseUD()]));
        aggiungi(d, QStringLiteral("Tipo Presenze:"),
                 c.ModoUD() != 0 ? QStringLiteral("Distinte") : QStringLiteral("Massime uguali"));
        righePresenze(d, c);
        break;
    }
    default:
        break;
    }
}

QString testoPosizioni(const CondizioneFiltro &c)
{
    QStringList p;
    for (int i = 1; i <= kPosizioniFiltro; ++i) {
        if (c.PosizioniAttive[std::size_t(i)])
            p << QString::number(i);
    }
    QString t = p.size() == kPosizioniFiltro ? QStringLiteral("Tutte")
                : p.isEmpty()                ? QStringLiteral("Nessuna")
                                             : p.join(QLatin1Char(' '));
    if (c.TipoCondizione == 8 && c.Parametro1 == 1)
        t += QStringLiteral(" (combin.)");
    return t;
}

} // namespace

QString chiaveGruppo(int g) { return QStringLiteral("g") + QString::number(g); }
QString chiavePeso(int p) { return QStringLiteral("p") + QString::number(p); }
QString chiaveCondizione(int g, int c)
{
    return QStringLiteral("c%1%2").arg(g, 3, 10, QLatin1Char('0')).arg(c, 3, 10, QLatin1Char('0'));
}

QString testoLegame(const GruppoFiltro &g)
{
    static const char *nomi[] = {"", "AND", "OR", "XOR", "NOT"};
    QString t = QStringLiteral(" <");
    if (g.TipoLegame >= 1 && g.TipoLegame <= 4)
        t += QString::fromLatin1(nomi[g.TipoLegame]);
    else if (g.TipoLegame == Specifico)
        t += QStringLiteral("min:%1 - max:%2").arg(g.LegameMin).arg(g.LegameMax);
    return t + QLatin1Char('>');
}

QString testoGruppo(const GruppoFiltro &g, int gruppiAttivi)
{
    QString t = g.NomeGruppo;
    if (g.NumCondizioni == 0 && g.NumSottogruppi == 0)
        t += QStringLiteral(" [vuoto]");
    else if (g.NumSottogruppi > 0)
        t += QStringLiteral(" [%1 gruppi]").arg(gruppiAttivi);
    else
        t += QStringLiteral(" [%1 condizioni]").arg(condizioniAttive(g));
    return t + testoLegame(g);
}

QString immagineGruppo(const GruppoFiltro &g, bool radice)
{
    QString t = g.NumSottogruppi > 0 ? QStringLiteral("gg") : QStringLiteral("g");
    if (!radice && !g.GruppoAttivo)
        t += QStringLiteral("off");
    return t;
}

QString immagineCondizione(const CondizioneFiltro &c)
{
    // ORDER of TipoCondizione.
    static const char *radici[] = {"", "cf", "pari", "disp", "somma", "resti", "cons", "rango",
                                   "dist", "specchi", "ripetizioni", "ud"};
    const bool on = c.CondizioneAttiva;
    if (c.TipoCondizione < 1 || c.TipoCondizione > 11)
        return on ? QStringLiteral("c") : QStringLiteral("u");
    return QString::fromLatin1(radici[c.TipoCondizione]) + (on ? QStringLiteral("on") : QStringLiteral("off"));
}

QString etichetta(int c, const CondizioneFiltro &cond, const QString &nomePeso)
{
    QString t = QStringLiteral("[%1]  ").arg(c) + cond.NomeCondizione;
    if (cond.IndicePeso > 0)
        t += QStringLiteral(" [ --> ") + nomePeso + QLatin1Char(']');
    return t;
}

QString testoTabella(std::span<const std::int16_t> tabella, int ultimo)
{
    QString t;
    for (int v = 0; v <= ultimo && v < int(tabella.size()); ++v) {
        if (tabella[std::size_t(v)] == Tristato::Ammesso)
            t += QString::number(v) + QLatin1Char(' ');
        else if (tabella[std::size_t(v)] == Tristato::InRecupero)
            t += QLatin1Char('(') + QString::number(v) + QStringLiteral(") ");
    }
    return t.isEmpty() ? t : t.chopped(1);
}

QString lettera(int slot)
{
    return slot >= 1 && slot <= kSlotRecupero ? QString(QChar(u'A' + slot - 1)) : QString();
}

QString nomeTipo(int tipo)
{
    static const char *nomi[] = {"", "Colonna Filtro", "Numeri Pari", "Numeri Dispari", "Somma", "Resto",
                                 "Numeri Consecutivi", "Rango", "Distanza", "Specchi", "Ripetizioni",
                                 "Uguali-Distinte"};
    return tipo >= 1 && tipo <= 11 ? QString::fromLatin1(nomi[tipo]) : QString();
}

Filtri::Dettagli dettagliGruppo(const GruppoFiltro &g, int gruppiAttivi)
{
    Filtri::Dettagli d;
    d.larghezza0 = 2200;
    d.riduzione1 = 2250;
    aggiungi(d, g.NumSottogruppi > 0 ? QStringLiteral("Gruppo di gruppi") : QStringLiteral("Gruppo di condizioni"),
             g.NomeGruppo);
    int n = 0;
    if (g.NumCondizioni > 0) {
        n = condizioniAttive(g);
        aggiungi(d, QStringLiteral("Numero condizioni"), QString::number(g.NumCondizioni));
        aggiungi(d, QStringLiteral("Condizioni attive"), QString::number(n));
        aggiungi(d, QStringLiteral("Legame condizioni"), QString());
        aggiungi(d, QStringLiteral("Condiz.esatte richieste"), QString());
    } else {
        n = gruppiAttivi;
        aggiungi(d, QStringLiteral("Numero gruppi"), QString::number(g.NumSottogruppi));
        aggiungi(d, QStringLiteral("Gruppi attivi"), QString::number(n));
        aggiungi(d, QStringLiteral("Legame gruppi"), QString());
        aggiungi(d, QStringLiteral("Gruppi esatti richiesti"), QString());
    }
    QString legame, limiti;
    const auto minMax = [](int a, int b) { return QStringLiteral("Min: %1  Max: %2").arg(a).arg(b); };
    switch (g.TipoLegame) {
    case Specifico: legame = QStringLiteral("Specifico"); limiti = minMax(g.LegameMin, g.LegameMax); break;
    case LegameAND: legame = QStringLiteral("AND"); limiti = minMax(n, n); break;
    case LegameOR: legame = QStringLiteral("OR"); limiti = minMax(1, n); break;
    case LegameXOR: legame = QStringLiteral("XOR"); limiti = minMax(1, 1); break;
    case LegameNOT: legame = QStringLiteral("NOT"); limiti = minMax(0, 0); break;
    default: break;
    }
    d.righe[3].valore = legame;
    d.righe[4].valore = limiti;
    return d;
}

Filtri::Dettagli dettagliCondizione(const GruppoFiltro &g, const CondizioneFiltro &c, const QString &nomePeso)
{
    Filtri::Dettagli d;
    d.larghezza0 = 1600;
    d.riduzione1 = 1900;
    d.unisciColonna0 = true;
    d.aCapo = true;
    d.sfondoColonna0 = kSfondoEtichette;
    aggiungi(d, QStringLiteral("Stato:"), (c.CondizioneAttiva ? QString() : QStringLiteral("non ")) + QStringLiteral("attiva"));
    aggiungi(d, QStringLiteral("Gruppo:"), g.NomeGruppo);
    aggiungi(d, QStringLiteral("Tipo:"), nomeTipo(c.TipoCondizione));
    righeTipo(d, c);
    if (!(c.TipoCondizione == 8 && c.ModoCondizione == 5))
        aggiungi(d, QStringLiteral("Posizioni attive:"), testoPosizioni(c), 500);
    aggiungi(d, QStringLiteral("Applica a:"),
             c.IndicePeso > 0 ? QStringLiteral("Def.pesi: ") + nomePeso
                              : modLanguage::TestoLingua(QStringLiteral("numeri"), QStringLiteral("stat")));
    return d;
}

Filtri::Dettagli dettagliPeso(const QStringList &righe)
{
    Filtri::Dettagli d;
    d.larghezza0 = 1900;
    d.larghezza1 = 1900;
    aggiungi(d, QStringLiteral("Definizione Pesi"), QString());
    d.righe[0].sfondo = kSfondoTitoloPeso;
    for (int i = 0; i < righe.size(); ++i) {
        if (righe[i].isEmpty())
            continue;
        const qsizetype tab = righe[i].indexOf(QLatin1Char('\t'));
        aggiungi(d, tab < 0 ? righe[i] : righe[i].left(tab), tab < 0 ? QString() : righe[i].mid(tab + 1));
        if (i == 4)
            d.righe.last().sfondo = kSfondoIntestazione;
    }
    return d;
}

} // namespace TestiFiltro

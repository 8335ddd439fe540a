#include "tabellepalette.h"

#include <core/impostazioni.h>
#include <platform/vbnumerics.h>

#include <algorithm>
#include <cmath>

namespace TabellePalette {
namespace {

const std::array<Definizione, 4> &definizioni()
{
    static const std::array<Definizione, 4> d = {{
        {Tipo::Statistiche, "frmtoolstat", "Statistiche", 11775, 5010, 2565, 1815, "statistiche",
         "ToolBarStatistichePosX", "ToolBarStatistichePosY", "ToolBarStatAttiva", nullptr,
         {
             {"estratti", "Statistiche Estratti", "mnuestratti(0)", "mnustatistica(11)"},
             {"ambi", "Statistiche Ambi", "mnuTabAmbi(1)", "mnustatistica(12)"},
             {"tvergini", "Terni Vergini", "mnuterni(1)"},
             {"tabut", "Tabelle Utente", "mnutabut(0)", "mnustatistica(16)"},
             {"analitico", "Tabellone Analitico", "mnustat_tab(0)", "mnustatistica(14)"},
             {"superena", "SuperEnalotto"},
             {"ricerca", "Ricerca Statistica", "mnustatistica(0)"},
             {"estrazionale", "Ricerca Estrazionale", "mnustatistica(1)"},
             {"classifica", "Classifica Ritardi e Frequenze", "mnustatistica(2)"},
             {"maxsto", "Massimi Storici", "mnustatistica(3)"},
             {"omog", "Gruppi Omogenei", "mnustatistica(8)"},
             {"spia", "Formazioni Spia", "mnustatistica(4)"},
             {"sincro", "Sincronismi", "sincromenu(1)", "mnustatistica(10)"},
             {"superfre", "Formazioni superfrequenti per cicli", "mnustatistica(7)"},
             {"equilibrio", "Equilibrio Instabile", "mnustatistica(5)"},
             {"ritrec", "Ritardi Recenti", "mnustatistica(9)"},
         }},
        {Tipo::Economia, "frmtoolecon", "Economia e gestione giocate", 6975, 4920, 2535, 945, "economia",
         "ToolBarEcoPosX", "ToolBarEcoPosY", "ToolBarEcoAttiva", nullptr,
         {
             {"agenda", "Agenda Giocate", "mnufunzioni(9)"},
             {"progressioni", "Elabora Progressioni", "mnufunzioni(8)"},
             {"poste", "Poste di gioco Lotto Italiano"},
             {"calcvinc", "Calcolo Vincite", "calcvincmenu"},
             {"tabvinc", "Tabella Vincite", "tabvinmenu"},
             {"calcolatrice", "Calcolatrice"},
             {"tabstat", "Tabelle economiche e probabilistiche", "mnuutility(2)"},
             {"testgiocata", "Test Rapido Giocata", "mnufunzioni(0)"},
         }},
        {Tipo::Lotterie, "frmToolInter", "Lotterie", 13050, 7215, 2070, 915, "giochi", "ToolBarInternazPosX",
         "ToolBarInternazPosY", "ToolBarInternazAttiva", "guida-in-linea-cerulvane/introduzione-all-uso/la-finestra-principale-8",
         {
             // By position: the first opens the Lotto window, from the third on the game is
             // the position minus one.
             {"ita", "Lotto Italiano", nullptr, nullptr, 0},
             {"se", "SuperEnalotto"},
             {"10l", "10 e Lotto", nullptr, nullptr, 2},
             {"svt", "SiVinceTutto", nullptr, nullptr, 3},
             {"vca", "VinciCasa", nullptr, nullptr, 4},
             {"ej", "Eurojackpot", nullptr, nullptr, 5},
             {"wfl", "WinForLife", nullptr, nullptr, 6},
             {"mid", "Million Day", nullptr, nullptr, 7},
         }},
        {Tipo::Sistemi, "frmtoolsistemi", "Sistemi", 5175, 2520, 2400, 720, "sistemi", "ToolBarSistemiPosX",
         "ToolBarSistemiPosY", "ToolBarSistemiAttiva", nullptr,
         {
             {"gestsist", "Editor Sistemi", "mnusist(4)"},
             {"sistemigen", "Generatore Sistemi", "mnusist(1)"},
             {"dbmat", "Database Matrici", "mnusist(3)"},
         }},
    }};
    return d;
}

QString leggi(const char *chiave, const char *predefinito)
{
    return Principale::LeggiIni(QLatin1String(kSezione), QLatin1String(chiave), QLatin1String(predefinito));
}

// A coordinate read back; the first place when the text is not a number.
int coordinata(const char *chiave, const char *predefinito, int iniziale)
{
    const QString t = leggi(chiave, predefinito).trimmed();
    if (!Vb::IsNumeric(t))
        return iniziale;
    const double v = Vb::toNumber(t);
    if (!std::isfinite(v) || std::fabs(v) > 1.0e9)
        return iniziale;
    return int(Vb::roundHalfEven(v));
}

} // namespace

const Definizione &definizione(Tipo tipo)
{
    for (const Definizione &d : definizioni()) {
        if (d.tipo == tipo)
            return d;
    }
    return definizioni().front();
}

std::optional<Tipo> perChiaveToolbar(const QString &chiave)
{
    for (const Definizione &d : definizioni()) {
        if (chiave == QLatin1String(d.chiaveToolbar))
            return d.tipo;
    }
    return std::nullopt;
}

const Pulsante *pulsante(Tipo tipo, const QString &chiave)
{
    for (const Pulsante &p : definizione(tipo).pulsanti) {
        if (chiave == QLatin1String(p.chiave))
            return &p;
    }
    return nullptr;
}

Posizione leggiPosizione(Tipo tipo)
{
    const Definizione &d = definizione(tipo);
    return {coordinata(d.chiaveX, kPredefinitoX, d.left), coordinata(d.chiaveY, kPredefinitoY, d.top)};
}

void scriviPosizione(Tipo tipo, const Posizione &p)
{
    const Definizione &d = definizione(tipo);
    Principale::ScriviIni(QLatin1String(kSezione), QLatin1String(d.chiaveY), QString::number(p.top));
    Principale::ScriviIni(QLatin1String(kSezione), QLatin1String(d.chiaveX), QString::number(p.left));
}

bool apertaAllUscita(Tipo tipo) { return Vb::Val(leggi(definizione(tipo).chiaveAttiva, "0")) > 0; }

int sinistraNelloSchermo(int left, int larghezzaInterna, int larghezzaSchermo)
{
    return left + larghezzaInterna > larghezzaSchermo ? larghezzaSchermo - larghezzaInterna : left;
}

int righe(int larghezza, int larghezzaPulsante, int n)
{
    if (n <= 0)
        return 0;
    const int perRiga = std::max(1, larghezzaPulsante > 0 ? larghezza / larghezzaPulsante : n);
    return (n + perRiga - 1) / perRiga;
}

} // namespace TabellePalette

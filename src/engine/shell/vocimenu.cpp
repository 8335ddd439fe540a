#include "vocimenu.h"

#include "indirizziweb.h"

#include <core/classinumeri.h>
#include <core/impostazioni.h>
#include <core/modmersenne.h>
#include <core/nomi.h>
#include <core/testi.h>

#include <QStandardPaths>

namespace VociMenu {
namespace {

struct Riga
{
    const char *voce;
    const char *immagine;
    const char *aiuto;
};

// Rows up to the archive items, then the rest; the per-game rows are made in between.
constexpr Riga kModifica[] = {
    {"mnumodifica(0)", "cut", "Taglia il testo selezionato"},
    {"mnumodifica(1)", "copy", "Copia il testo selezionato negli appunti"},
    {"mnumodifica(2)", "paste", "Incolla il contenuto degli appunti"},
    {"mnumodifica(3)", "undo", "Annulla l'ultima modifica del testo"},
    {"mnumodifica(4)", "seltutto", "Seleziona tutto il testo"},
    {"mnumodifica(5)", "delete", "Cancella il contenuto degli appunti"},
    {"mnumodifica(6)", "clip", "Visualizzatore appunti"},
};

constexpr Riga kDopoArchivi[] = {
    {"mnuarchivio(10)", "espsist", "Esporta le estrazioni dell'archivio come sistema"},
    {"mnuarchivio(11)", "stint", "Stampa un intervallo di estrazioni"},
    {"mnuarchivio(15)", "agg", "Aggiorna l'archivio da internet o da file"},
    {"mnuarchivio(18)", "mini", "Minibrowser delle estrazioni"},
    {"mnuarccfg(0)", "configuratore", "Seleziona le estrazioni di archivio da includere nei calcoli"},
    {"mnuarchivio(21)", "esci", "Esci da Cerulvane"},
    {"mnuspazio(1)", "spaziale", "Tabella grafica di spaziometria"},
    {"mnuspazio(2)", "spacetxt", "Tabella testuale di spaziometria"},
    {"mnufunzioni(0)", "testgiocata", "Resoconto rapido di una giocata"},
    {"mnusist(0)", "open", "Apre un sistema in Gestione Sistemi"},
    {"mnusist(1)", "generatore", "Generatore di sistemi integrali, filtrati e ridotti"},
    {"mnusist(3)", "dbsistemi", "Database delle matrici dei sistemi"},
    {"mnusist(4)", "gestores", "Gestione dei sistemi"},
    {"mnusist(6)", "importasist", "Importa le formazioni di un sistema da file di testo"},
    {"mnufunzioni(8)", "progressioni", "Progressioni delle poste di gioco"},
    {"mnufunzioni(9)", "age", "Agenda delle giocate"},
    {"mnufunzioni(1)", "simulazione", "Funzioni di simulazione"},
    {"mnufunzioni(4)", "ciclo", "Cerchio ciclometrico"},
    {"mnufunzioni(6)", "quillex", "Quillex: per gestire ed eseguire programmi personali"},
    {"mnuQX(1)", "nuovoqx", "Nuovo script Quillex"},
    {"mnuQX(2)", "openqx", "Apre uno script Quillex"},
    {"mnufunzioni(14)", "contenitore", "Contenitore dei pronostici"},
    {"mnustatistica(0)", "ricerca", "Ricerca Statistica"},
    {"mnustatistica(1)", "estrazionale", "Ricerca estrazionale sul Lotto Italiano"},
    {"mnustatistica(2)", "classifica", "Classifica dei ritardi e delle presenze"},
    {"mnustatistica(3)", "max", "Massimi ritardi storici"},
    {"mnustatistica(4)", "spia", "Ricerca dei numeri spia"},
    {"mnustatistica(5)", "equilibrio", "Equilibrio instabile dei numeri"},
    {"mnustatistica(6)", "nr", "Statistiche su più ruote"},
    {"mnustatistica(7)", "superciclo", "Ricerca per cicli"},
    {"mnustatistica(8)", "gruppiomo", "Gruppi omogenei di numeri"},
    {"mnustatistica(9)", "ritrec", "Ritardi recenti"},
    {"mnustatistica(10)", "sincro", "Funzioni relative al Sincronismo"},
    {"mnustatistica(18)", "statscomm", "Statistiche delle scommesse"},
    {"sincromenu(1)", "sincro", "Analisi sincronismi"},
    {"sincromenu(2)", "sincrorizz", "Numeri isocroni"},
    {"sincromenu(3)", "csp", "Filtro delle cinquine sincrone"},
    {"mnustatistica(11)", "tabelleest", "Funzioni relative agli estratti"},
    {"mnuestratti(0)", "tabelleest", "Tabelle Estratti"},
    {"mnuestratti(2)", "prerec", "Presenze negli ultimi cicli"},
    {"mnuestratti(3)", "sodi", "Somme e distanze"},
    {"mnuestratti(4)", "rit", "Statistiche dei ritardi"},
    {"mnuestratti(5)", "rip", "Ripetizioni dei numeri"},
    {"mnuestratti(6)", "multipresenza", "Presenze multiple"},
    {"mnuestratti(7)", "nf", "Numeri freddi"},
    {"mnuestratti(8)", "ritcons", "Ritardi consecutivi"},
    {"mnuestratti(9)", "ritglob", "Ritardi globali"},
    {"mnuestratti(10)", "rrcomp", "Ritardi comparati"},
    {"mnuestratti(11)", "freultciclo", "Frequenze dell'ultimo ciclo"},
    {"mnuestratti(12)", "serierit", "Serie di ritardi"},
    {"mnuestratti(13)", "spazidet", "Spazi determinati"},
    {"mnuestratti(14)", "gruppicicl", "Gruppi ciclici"},
    {"mnuestratti(15)", "anadin", "Analisi dinamica dei parametri statistici degli estratti"},
    {"mnuestratti(16)", "metsom", "Metodi sommativi"},
    {"mnuestratti(17)", "tuttonumero", "Tutto su un numero"},
    {"mnuestratti(18)", "estrattibiv", "Estratti bivalenti e trivalenti"},
    {"mnustatistica(12)", "ambo", "Funzioni relative agli ambi"},
    {"mnuTabAmbi(1)", "tutti", "Tabelle ambi"},
    {"mnuTabAmbi(2)", "situambi", "Tabellone analitico degli ambi"},
    {"mnuTabAmbi(3)", "spinaci", "Triangolo degli ambi"},
    {"mnuTabAmbi(4)", "ambifreddi", "Ambi freddi"},
    {"mnuTabAmbi(5)", "ambibiv", "Ambi bivalenti e trivalenti"},
    {"mnuTabAmbi(6)", "espa", "Esporta i dati degli ambi su file di testo"},
    {"mnustatistica(13)", "terno", "Funzioni relative ai terni"},
    {"mnuterni(1)", "tvergini", "Terni vergini"},
    {"mnuterni(2)", "tva", "Terni vergini per ambo"},
    {"mnuterni(3)", "tabanaterni", "Tabellone analitico dei terni"},
    {"mnuterni(4)", "espt", "Esporta i dati dei terni su file di testo"},
    {"mnustatistica(14)", "situ", "Funzioni relative al tabellone analitico"},
    {"mnustat_tab(0)", "situ", "Tabellone analitico"},
    {"mnustat_tab(1)", "situtxt", "Tabellone analitico testuale del Lotto Italiano"},
    {"mnustat_tab(2)", "situr", "Tabellone analitico su una ruota"},
    {"mnustat_tab(3)", "statanalitico", "Statistiche del tabellone analitico"},
    {"mnustat_tab(4)", "statcolana", "Statistiche delle colonne del tabellone"},
    {"mnustat_tab(5)", "geometria", "Analisi geometrica"},
    {"mnustat_tab(6)", "colonne", "Analisi delle colonne"},
    {"mnustat_tab(7)", "rpd", "Posti determinati"},
    {"mnustat_tab(8)", "anasincro", "Analisi dei livelli di sincronismo"},
    {"mnustat_tab(9)", "tau", "Tabellone analitico universale"},
    {"mnustat_tab(10)", "fasce", "Suddivide i numeri per fasce di ritardo"},
    {"mnustat_tab(11)", "statprimirit", "Statistiche dei primi ritardatari"},
    {"mnustatistica(16)", "tabelle", "Funzioni relative alle tabelle utente"},
    {"mnutabut(0)", "tabelle", "Ricerche sulle tabelle utente"},
    {"mnutabut(1)", "ritarditab", "Ritardi delle tabelle utente"},
    {"mnutabut(2)", "rappformtab", "Report di una formazione"},
    {"mnutabut(3)", "editor", "Editor delle tabelle utente"},
    {"mnutabut(4)", "gentab", "Generatore di tabelle"},
    {"mnutabut(6)", "tabesp", "Esporta le tabelle utente"},
    {"mnutabut(7)", "tabimp", "Importa le tabelle utente"},
    {"mnutstampa(0)", "setfont", "Imposta il carattere della tabella"},
    {"mnutstampa(1)", "esphtml", "Esporta la tabella in un file Html"},
    {"mnutstampa(2)", "espexcel", "Esporta la tabella in un foglio Excel"},
    {"mnutstampa(3)", "copy", "Copia il contenuto della tabella negli appunti"},
    {"mnutstampa(5)", "stampadialogo", "Stampa la tabella dopo la finestra di dialogo"},
    {"mnutstampa(7)", "stampatab", "Stampa la tabella secondo la configurazione di stampa"},
    {"mnustampe(1)", "pagina", "Imposta i margini della pagina"},
    {"mnustampe(2)", "impostaprinter", "Imposta la stampante"},
    {"mnustampe(4)", "moduli", "Stampa dei moduli da esposizione"},
    {"mnuutility(2)", "tabstat", "Tabelle delle combinazioni e delle probabilità"},
    {"mnuutility(3)", "vincite", "Funzioni relative alle vincite"},
    {"mnuutility(7)", "notadesk", "Crea una nota sul desktop"},
    {"tabvinmenu", "vincite", "Tabella vincite"},
    {"calcvincmenu", "calcolovincite", "Calcolo delle vincite di una giocata"},
    {"mnuutility(5)", "notepad", "Apre l'editor di testo"},
    {"mnuutility(6)", "calc", "Apre la calcolatrice"},
    {"mnuutility(8)", "lente", "Lente d'ingrandimento"},
    {"mnuutility(10)", "cap", "Cattura un'immagine dello schermo o di una finestra"},
    {"mnuutility(11)", "sistema", "Utilità di sistema"},
    {"mnuutility(13)", "simulazione", "Estrazione casuale di numeri"},
    {"mnuutility(15)", "clock", "Orologio trasparente"},
    {"mnuopzioni(1)", "sfondo", "Sfondo della finestra principale"},
    {"mnuopzioni(2)", "barrepuls", "Barre dei pulsanti"},
    {"mnuopzioni(5)", "r", "Selezione delle ruote"},
    {"mnuopzioni(7)", "inizioe", "Selezione rapida estrazione iniziale dell'archivio"},
    {"mnuopzioni(12)", "config", "Configurazione del programma"},
    {"mnuopzioni(13)", "configqx", "Configurazione Quillex"},
    {"mnuopzioni(14)", "parla", "Configurazione della sintesi vocale"},
    {"mnuFinestra(1)", "sovrapponi", "Sovrappone le finestre aperte"},
    {"mnuFinestra(2)", "disponi", "Dispone le icone delle finestre ridotte"},
    {"mnuFinestra(3)", "riduci", "Riduce tutte le finestre a icona"},
    {"mnuFinestra(4)", "chiuditutte", "Chiude tutte le finestre"},
};

constexpr Riga kAiuto[] = {
    {"mnuhelp(0)", "help", "Guida in linea del programma"},
    {"mnuhelp(2)", "glossario", "Glossario sui giochi"},
    {"mnuhelp(4)", "web", "Collegamento al sito Internet del programma"},
    {"mnuhelp(6)", "assistenza", "Assistenza Cerulvane"},
    {"mnuhelp(8)", "youtube", "Canale YouTube di Cerulvane"},
    {"mnuhelp(9)", "facebook", "Pagina Facebook di Cerulvane"},
    {"mnuhelp(10)", "twitter", "Profilo Twitter di Cerulvane"},
    {"mnuhelp(12)", "about", "Informazioni sul programma"},
};

void aggiungi(QList<IconaVoce> &t, const Riga &r)
{
    t.append({QLatin1String(r.voce), QLatin1String(r.immagine), QString::fromUtf8(r.aiuto)});
}

QString codice(int gioco) { return Principale::SiglaGioco(gioco).toLower(); }

QList<IconaVoce> costruisci()
{
    QList<IconaVoce> t;
    for (const Riga &r : kModifica)
        aggiungi(t, r);
    // Archive items by their menu order: Lotto, the extended view, then the other games.
    const std::pair<int, int> archivi[] = {{0, 0}, {2, 2}, {3, 1}, {4, 7}, {5, 5}, {6, 4}, {7, 3}, {8, 6}};
    for (const auto &[indice, gioco] : archivi) {
        t.append({QStringLiteral("mnuarchivio(%1)").arg(indice), codice(gioco),
                  QStringLiteral("Archivio ") + Principale::NomeGioco(gioco)});
        if (indice == 0)
            t.append({QStringLiteral("mnuarchivio(1)"), QStringLiteral("esteso"),
                      QStringLiteral("Archivio con visualizzazione di un anno intero")});
    }
    for (const Riga &r : kDopoArchivi)
        aggiungi(t, r);
    for (int g = 0; g < 8; ++g)
        t.append({QStringLiteral("mnupar(%1)").arg(g), codice(g),
                  QStringLiteral("Parametri di Ricerca ") + Principale::NomeGioco(g)});
    for (const Riga &r : kAiuto)
        aggiungi(t, r);
    return t;
}

} // namespace

const QList<IconaVoce> &tabellaIcone()
{
    static const QList<IconaVoce> t = costruisci();
    return t;
}

QString indirizzoAiuto(int indice)
{
    auto leggi = [](const char *chiave, const char *predefinito) {
        return Principale::LeggiIni(QStringLiteral("Generale"), QLatin1String(chiave), QLatin1String(predefinito))
            .trimmed();
    };
    switch (indice) {
    case 0: return IndirizziWeb::sitoAiuto();
    case 2: return leggi("IndirizzoGlossario", "https://www.cerulvane.it/glossario/");
    case 4: return IndirizziWeb::sitoProdotto();
    case 6: {
        QString s = leggi("IndirizzoAssistenza", "https://assistenza.cerulvane.it/");
        if (!s.endsWith(QLatin1Char('/')))
            s += QLatin1Char('/');
        return s + QLatin1String("login");
    }
    case 8: return leggi("IndirizzoYouTube", "https://www.youtube.com/@cerulvane");
    case 9: return leggi("IndirizzoFacebook", "https://www.facebook.com/cerulvane");
    case 10: return leggi("IndirizzoTwitter", "https://twitter.com/cerulvane");
    default: return {};
    }
}

QStringList candidatiCalcolatrice()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("mate-calc"),
            QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"), QStringLiteral("qalculate-qt"),
            QStringLiteral("speedcrunch"), QStringLiteral("xcalc")};
}

QStringList candidatiEditor()
{
    return {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kwrite"),
            QStringLiteral("kate"), QStringLiteral("mousepad"), QStringLiteral("xed"),
            QStringLiteral("pluma"), QStringLiteral("featherpad"), QStringLiteral("leafpad")};
}

QStringList candidatiSistema(int indice)
{
    switch (indice) {
    case 1:
        return {QStringLiteral("gnome-control-center"), QStringLiteral("systemsettings"),
                QStringLiteral("systemsettings5"), QStringLiteral("xfce4-settings-manager"),
                QStringLiteral("mate-control-center"), QStringLiteral("cinnamon-settings")};
    case 2:
        return {QStringLiteral("gnome-control-center display"), QStringLiteral("kcmshell5 kcm_kscreen"),
                QStringLiteral("xfce4-display-settings"), QStringLiteral("mate-display-properties"),
                QStringLiteral("arandr")};
    case 5:
        return {QStringLiteral("gnome-control-center network"), QStringLiteral("nm-connection-editor"),
                QStringLiteral("kcmshell5 kcm_networkmanagement")};
    default:
        return {};
    }
}

std::optional<Comando> trovaProgramma(const QStringList &candidati)
{
    for (const QString &c : candidati) {
        QStringList parti = c.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parti.isEmpty())
            continue;
        const QString percorso = QStandardPaths::findExecutable(parti.takeFirst());
        if (!percorso.isEmpty())
            return Comando{percorso, parti};
    }
    return std::nullopt;
}

QStringList dimensioniGioco()
{
    return {QStringLiteral("90"), QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("50"),
            QStringLiteral("55")};
}

QString testoTroppiNumeri()
{
    return QStringLiteral("Il numero di numeri da estrarre deve essere inferiore o uguale al numero dei "
                          "numeri del gioco.");
}

QList<std::int16_t> estraiOrdinati(int k, int n)
{
    if (k < 1 || n < 1 || k > n || n > 90)
        return {};
    QList<std::int16_t> numeri = Principale::EstraiNumeri(k, false, n);
    if (numeri.size() != k + 1)
        return {};
    Principale::OrdinaNumeri(numeri);
    numeri.removeFirst();
    return numeri;
}

QString testoFormazione(const QList<std::int16_t> &numeri)
{
    QList<std::int16_t> l;
    l.reserve(numeri.size() + 1);
    l.append(0);
    l.append(numeri);
    return Principale::StringaNumeri(l, true);
}

QString testoRisultato(const QString &formazione)
{
    return QStringLiteral("La formazione estratta è:\r\n\r\n") + formazione
        + QStringLiteral("\r\n\r\nPremere 'Copia' per copiarla negli appunti.");
}

} // namespace VociMenu

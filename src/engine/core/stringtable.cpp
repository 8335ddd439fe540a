#include "stringtable.h"

#include <QHash>

namespace StringTable {
namespace {

const QHash<int, QString> &tabella()
{
    static const QHash<int, QString> t = {
        {500, QStringLiteral("Tutte")},
        {501, QStringLiteral("Bari")},
        {502, QStringLiteral("Cagliari")},
        {503, QStringLiteral("Firenze")},
        {504, QStringLiteral("Genova")},
        {505, QStringLiteral("Milano")},
        {506, QStringLiteral("Napoli")},
        {507, QStringLiteral("Palermo")},
        {508, QStringLiteral("Roma")},
        {509, QStringLiteral("Torino")},
        {510, QStringLiteral("Venezia")},
        {511, QStringLiteral("Nazionale")},
        {601, QStringLiteral("Ambata")},
        {602, QStringLiteral("Ambo")},
        {603, QStringLiteral("Terno")},
        {604, QStringLiteral("Quaterna")},
        {605, QStringLiteral("Cinquina")},
        {606, QStringLiteral("Estratto Det.")},
        {607, QStringLiteral("Ambetto")},
        {1000, QStringLiteral("Lotto Italiano")},
        {1001, QStringLiteral("SuperEnalotto")},
        {1002, QStringLiteral("10eLotto")},
        {1003, QStringLiteral("SiVinceTutto")},
        {1004, QStringLiteral("VinciCasa")},
        {1005, QStringLiteral("EuroJackpot")},
        {1006, QStringLiteral("WinForLife")},
        {1007, QStringLiteral("MillionDay")},
        {7400, QStringLiteral("ita")},
        {7401, QStringLiteral("sup")},
        {7402, QStringLiteral("*")},
        {7403, QStringLiteral("svt")},
        {7404, QStringLiteral("vca")},
        {7405, QStringLiteral("ejp")},
        {7406, QStringLiteral("wfl")},
        {7407, QStringLiteral("mid")},
        {1533, QStringLiteral("Il numero di numeri attivi è insufficiente per la ricerca "
                              "richiesta.%1Attivare un maggior numero di numeri dalla finestra "
                              "<Parametri di Ricerca> e riprovare.")},
        {7153, QStringLiteral("Nessuna ruota selezionata: selezionare almeno una ruota. Cliccare "
                              "col tasto destro del mouse sullo sfondo della finestra principale, "
                              "oppure attivare la barra di selezione ruote, oppure selezionare le "
                              "ruote dal menu Opzioni/Ruote.")},
        {1514, QStringLiteral("Cattura eseguita con successo.%1L'immagine è stata salvata nel file ")},
        {1630, QStringLiteral("Tabella elaborata con Cerulvane per Windows")},
        {1631, QStringLiteral("Estrazione iniziale")},
        {1632, QStringLiteral("Estrazione finale")},
        {2001, QStringLiteral("&Archivi")},
        {2002, QStringLiteral("&Modifica")},
        {2003, QStringLiteral("&Funzioni")},
        {2004, QStringLiteral("&Sistemi")},
        {2005, QStringLiteral("S&tatistiche")},
        {2007, QStringLiteral("&Tabella")},
        {2008, QStringLiteral("St&ampe")},
        {2009, QStringLiteral("&Utility")},
        {2010, QStringLiteral("&Opzioni")},
        {2011, QStringLiteral("F&inestra")},
        {2012, QStringLiteral("A&iuto")},
        {6004, QStringLiteral("L'estrazione selezionata non e' piu' disponibile in archivio. "
                              "L'archivio non risulta completo.")},
        {6007, QStringLiteral("Impossibile trovare il file ")},
        {6011, QStringLiteral("delle tabelle utente. Ripristinare il file mancante o reinstallare "
                              "il programma.")},
        {7154, QStringLiteral("Nessuna stampante installata nel sistema, impossibile procedere.")},
        {7131, QStringLiteral("Selezionando il numero SuperStar occorre deselezionare le altre "
                              "posizioni in quanto esso appartiene a un set diverso rispetto ai "
                              "primi 7 numeri: con tale numero ha senso pertanto solamente la "
                              "ricerca per ambata, separatamente dalle altre posizioni.")},
        {7178, QStringLiteral("Selezionando uno o più Numeri Oro occorre deselezionare le altre "
                              "posizioni in quanto essi appartengono a un set diverso rispetto ai "
                              "primi 20 numeri: con tali numeri ha senso pertanto solamente la "
                              "ricerca per ambata o ambo, separatamente dalle altre posizioni.")},
    };
    return t;
}

} // namespace

std::optional<QString> testo(int id)
{
    const auto it = tabella().constFind(id);
    if (it == tabella().constEnd())
        return std::nullopt;
    return *it;
}

} // namespace StringTable

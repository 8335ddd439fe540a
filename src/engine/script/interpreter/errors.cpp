// Quillex errors: Italian descriptions of the run-time and syntax errors.
#include "errors.h"

#include <QHash>

namespace Quillex {

namespace {

struct ErrorText {
    int number;
    const char *text;
};

// Sorted by number.
const ErrorText kErrors[] = {
    {3, "Return senza GoSub"},
    {5, "Chiamata di routine o argomento non validi"},
    {6, "Overflow"},
    {7, "Memoria esaurita"},
    {9, "Indice non incluso nell'intervallo"},
    {10, "Matrice fissa o temporaneamente bloccata"},
    {11, "Divisione per zero"},
    {13, "Tipo non corrispondente"},
    {14, "Spazio stringa esaurito"},
    {17, "Impossibile eseguire l'operazione richiesta"},
    {18, "Si è verificata un'interruzione da parte dell'utente"},
    {28, "Spazio dello stack insufficiente"},
    {35, "Sub o Function non definita"},
    {48, "Errore durante il caricamento della DLL"},
    {51, "Errore interno"},
    {52, "Nome o numero di file non valido"},
    {53, "Impossibile trovare il file"},
    {70, "Autorizzazione negata"},
    {91, "Variabile oggetto non impostata"},
    {92, "Ciclo For non inizializzato"},
    {94, "Utilizzo non valido di Null"},
    {322, "Impossibile creare il file temporaneo necessario"},
    {424, "Necessario oggetto"},
    {429, "Il componente ActiveX non può creare l'oggetto"},
    {438, "Proprietà o metodo non supportati dall'oggetto"},
    {445, "Azione non supportata dall'oggetto"},
    {450, "Numero di argomenti errato o assegnazione di proprietà non valida"},
    {451, "L'oggetto non è un insieme"},
    {457, "Chiave già associata a un elemento dell'insieme"},
    {458, "Tipo di automazione non supportato da VBScript"},
    {462, "Computer server remoto inesistente o non disponibile"},
    {481, "Immagine non valida"},
    {500, "Variabile non definita"},
    {501, "Assegnazione non valida"},
    {502, "Oggetto non sicuro per lo scripting"},
    {503, "Oggetto non sicuro per l'inizializzazione"},
    {505, "Riferimento non valido o non qualificato"},
    {506, "Classe non definita"},
    {507, "Si è verificata un'eccezione"},
    {1001, "Memoria esaurita"},
    {1002, "Errore di sintassi"},
    {1003, "Previsto ':'"},
    {1005, "Previsto '('"},
    {1006, "Previsto ')'"},
    {1007, "Previsto ']'"},
    {1010, "Previsto identificatore"},
    {1011, "Previsto '='"},
    {1012, "Previsto 'If'"},
    {1013, "Previsto 'To'"},
    {1014, "Previsto 'End'"},
    {1015, "Previsto 'Function'"},
    {1016, "Previsto 'Sub'"},
    {1017, "Previsto 'Then'"},
    {1018, "Previsto 'Wend'"},
    {1019, "Previsto 'Loop'"},
    {1020, "Previsto 'Next'"},
    {1021, "Previsto 'Case'"},
    {1022, "Previsto 'Select'"},
    {1023, "Prevista espressione"},
    {1024, "Prevista istruzione"},
    {1025, "Prevista fine istruzione"},
    {1026, "Previsto numero intero costante"},
    {1027, "Previsto 'While' o 'Until'"},
    {1028, "Previsto 'While', 'Until' o fine istruzione"},
    {1029, "Previsto 'With'"},
    {1030, "Identificatore troppo lungo"},
    {1031, "Numero non valido"},
    {1032, "Carattere non valido"},
    {1033, "Costante di stringa non terminata"},
    {1034, "Commento non terminato"},
    {1037, "Utilizzo non valido della parola chiave 'Me'"},
    {1038, "'loop' senza 'do'"},
    {1039, "Istruzione 'exit' non valida"},
    {1040, "Variabile di controllo del ciclo 'for' non valida"},
    {1041, "Nome ridefinito"},
    {1042, "Deve essere la prima istruzione della riga"},
    {1044, "Impossibile utilizzare parentesi per chiamare una Sub"},
    {1045, "Prevista costante letterale"},
    {1046, "Previsto 'In'"},
    {1047, "Previsto 'Class'"},
    {1048, "Deve essere definito all'interno di una classe"},
    {1049, "Previsto Let, Set o Get nella dichiarazione di proprietà"},
    {1050, "Previsto 'Property'"},
    {1051, "Il numero di argomenti deve essere coerente nelle specifiche delle proprietà"},
    {1052, "Impossibile avere più valori predefiniti in una classe"},
    {1053, "Class_Initialize e Class_Terminate non accettano argomenti"},
    {1054, "Property Let o Set deve avere almeno un argomento"},
    {1055, "'Next' imprevisto"},
    {1057, "'Default' può essere specificato solo su 'Property Get'"},
    {5008, "Assegnazione non valida"},
    {32811, "Elemento non trovato"},
};

} // namespace

QString errorDescription(int number)
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        for (const ErrorText &e : kErrors)
            t.insert(e.number, QString::fromUtf8(e.text));
        return t;
    }();
    const auto it = table.constFind(number);
    return it != table.constEnd() ? *it : QStringLiteral("Errore sconosciuto");
}

void raiseError(int number)
{
    throw ScriptError{number, errorDescription(number), QString(), -1, false};
}

void raiseError(int number, const QString &description)
{
    throw ScriptError{number, description, QString(), -1, false};
}

} // namespace Quillex

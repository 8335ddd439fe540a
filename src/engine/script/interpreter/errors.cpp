// Quillex errors: Italian descriptions of the run-time and syntax errors.
#include "errors.h"

#include <algorithm>
#include <string>

namespace Quillex {

namespace {

struct ErrorText {
    int number;
    const char16_t *text;
};

// Sorted by number.
constexpr ErrorText kErrors[] = {
    {3, u"Return senza GoSub"},
    {5, u"Chiamata di routine o argomento non validi"},
    {6, u"Overflow"},
    {7, u"Memoria esaurita"},
    {9, u"Indice non incluso nell'intervallo"},
    {10, u"Matrice fissa o temporaneamente bloccata"},
    {11, u"Divisione per zero"},
    {13, u"Tipo non corrispondente"},
    {14, u"Spazio stringa esaurito"},
    {17, u"Impossibile eseguire l'operazione richiesta"},
    {18, u"Si è verificata un'interruzione da parte dell'utente"},
    {28, u"Spazio dello stack insufficiente"},
    {35, u"Sub o Function non definita"},
    {48, u"Errore durante il caricamento della DLL"},
    {51, u"Errore interno"},
    {52, u"Nome o numero di file non valido"},
    {53, u"Impossibile trovare il file"},
    {70, u"Autorizzazione negata"},
    {91, u"Variabile oggetto non impostata"},
    {92, u"Ciclo For non inizializzato"},
    {94, u"Utilizzo non valido di Null"},
    {322, u"Impossibile creare il file temporaneo necessario"},
    {424, u"Necessario oggetto"},
    {429, u"Il componente ActiveX non può creare l'oggetto"},
    {438, u"Proprietà o metodo non supportati dall'oggetto"},
    {445, u"Azione non supportata dall'oggetto"},
    {450, u"Numero di argomenti errato o assegnazione di proprietà non valida"},
    {451, u"L'oggetto non è un insieme"},
    {457, u"Chiave già associata a un elemento dell'insieme"},
    {458, u"Tipo di automazione non supportato da VBScript"},
    {462, u"Computer server remoto inesistente o non disponibile"},
    {481, u"Immagine non valida"},
    {500, u"Variabile non definita"},
    {501, u"Assegnazione non valida"},
    {502, u"Oggetto non sicuro per lo scripting"},
    {503, u"Oggetto non sicuro per l'inizializzazione"},
    {505, u"Riferimento non valido o non qualificato"},
    {506, u"Classe non definita"},
    {507, u"Si è verificata un'eccezione"},
    {1001, u"Memoria esaurita"},
    {1002, u"Errore di sintassi"},
    {1003, u"Previsto ':'"},
    {1005, u"Previsto '('"},
    {1006, u"Previsto ')'"},
    {1007, u"Previsto ']'"},
    {1010, u"Previsto identificatore"},
    {1011, u"Previsto '='"},
    {1012, u"Previsto 'If'"},
    {1013, u"Previsto 'To'"},
    {1014, u"Previsto 'End'"},
    {1015, u"Previsto 'Function'"},
    {1016, u"Previsto 'Sub'"},
    {1017, u"Previsto 'Then'"},
    {1018, u"Previsto 'Wend'"},
    {1019, u"Previsto 'Loop'"},
    {1020, u"Previsto 'Next'"},
    {1021, u"Previsto 'Case'"},
    {1022, u"Previsto 'Select'"},
    {1023, u"Prevista espressione"},
    {1024, u"Prevista istruzione"},
    {1025, u"Prevista fine istruzione"},
    {1026, u"Previsto numero intero costante"},
    {1027, u"Previsto 'While' o 'Until'"},
    {1028, u"Previsto 'While', 'Until' o fine istruzione"},
    {1029, u"Previsto 'With'"},
    {1030, u"Identificatore troppo lungo"},
    {1031, u"Numero non valido"},
    {1032, u"Carattere non valido"},
    {1033, u"Costante di stringa non terminata"},
    {1034, u"Commento non terminato"},
    {1037, u"Utilizzo non valido della parola chiave 'Me'"},
    {1038, u"'loop' senza 'do'"},
    {1039, u"Istruzione 'exit' non valida"},
    {1040, u"Variabile di controllo del ciclo 'for' non valida"},
    {1041, u"Nome ridefinito"},
    {1042, u"Deve essere la prima istruzione della riga"},
    {1044, u"Impossibile utilizzare parentesi per chiamare una Sub"},
    {1045, u"Prevista costante letterale"},
    {1046, u"Previsto 'In'"},
    {1047, u"Previsto 'Class'"},
    {1048, u"Deve essere definito all'interno di una classe"},
    {1049, u"Previsto Let, Set o Get nella dichiarazione di proprietà"},
    {1050, u"Previsto 'Property'"},
    {1051, u"Il numero di argomenti deve essere coerente nelle specifiche delle proprietà"},
    {1052, u"Impossibile avere più valori predefiniti in una classe"},
    {1053, u"Class_Initialize e Class_Terminate non accettano argomenti"},
    {1054, u"Property Let o Set deve avere almeno un argomento"},
    {1055, u"'Next' imprevisto"},
    {1057, u"'Default' può essere specificato solo su 'Property Get'"},
    {5008, u"Assegnazione non valida"},
    {32811, u"Elemento non trovato"},
};

static_assert(std::is_sorted(std::begin(kErrors), std::end(kErrors),
                             [](const ErrorText &a, const ErrorText &b) { return a.number < b.number; }));

} // namespace

QString errorDescription(int number)
{
    // The texts stay where they are: a description costs no allocation, not even when the
    // memory is exhausted.
    const auto it = std::lower_bound(std::begin(kErrors), std::end(kErrors), number,
                                     [](const ErrorText &e, int n) { return e.number < n; });
    if (it == std::end(kErrors) || it->number != number)
        return QStringLiteral("Errore sconosciuto");
    return QString::fromRawData(reinterpret_cast<const QChar *>(it->text),
                                qsizetype(std::char_traits<char16_t>::length(it->text)));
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

// What a betting system asks the user and where it shows its progress: the windows layer
// installs the dialogs (questions, file dialogs, the option dialog, the add-number and import
// dialogs, the number picker, the properties and print dialogs, the clipboard); tests answer
// in their place. Without a handler a question is answered as cancelled and nothing changes.
#pragma once

#include <filter/recordfiltro.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class Progress;

namespace Sistemi {

// Answers of a question box (the message box's button ids).
enum Risposta { Si = 6, No = 7, Annulla = 2 };
enum class Pulsanti { SiNo, SiNoAnnulla };
enum class IconaDomanda { Domanda, Informazione };

// The generic option dialog (frmSistOp): filled before it opens, read after Ok.
struct SceltaOpzioni
{
    QString titolo;      // empty: the dialog's own caption
    QString etichetta;   // empty: the dialog's own explanation
    QStringList voci;    // Combo1; empty hides it
    int scelta = 0;      // selected index of Combo1
    bool caratteriGrandi = false; // Combo1 in a 12-point font
    bool cursori = false;         // the two column sliders
    int minimo = 1;
    int massimo = 1;
    int primo = 1;
    int secondo = 1;
    QString paginaAiuto;
};

// The add-number dialog (frmaddnumsist).
struct SceltaAggiungiNumero
{
    QStringList numeri;       // Combo1 after the random item: the numbers not in the system
    bool tutteAbilitata = true;
    bool limiteAbilitato = true;
    QList<int> lunghezze;     // Combo2
    bool mostraIncluso = false;
    // Answers.
    int voce = 0;             // 0 random, k: numeri[k - 1]
    bool incluso = false;
    bool soloCorte = false;   // Option1(1)
    int limite = 0;           // chosen length bound
};

// The import dialog (frmImportaSist): 0 cancelled, 1 a file, 2 the clipboard.
struct SceltaImporta
{
    int risposta = 0;
    QString file;
    int salto = 0;
};

// The properties dialog of a system.
struct SceltaProprieta
{
    ProprietaFile testi;
    QStringList informazioni; // the four lines of numbers
    QString file;
};

struct FinestreSistemi
{
    std::function<int(const QString &titolo, const QString &testo, Pulsanti, IconaDomanda)> domanda;
    std::function<bool(SceltaOpzioni &)> opzioni;
    std::function<bool(SceltaAggiungiNumero &)> aggiungiNumero;
    std::function<bool(SceltaImporta &)> importa;
    std::function<bool(SceltaProprieta &)> proprieta;
    // The number picker on a text (game g); true when confirmed.
    std::function<bool(QString &numeri, int gioco)> sceltaNumeri;
    // One-line input box; true when confirmed.
    std::function<bool(const QString &titolo, const QString &domanda, QString &risposta,
                       const QString &pagina)> inputTesto;
    // Save and open dialogs: the chosen path, empty when cancelled.
    std::function<QString(const QString &titolo, const QString &filtro, const QString &estensione,
                          const QString &proposto)> dialogoSalva;
    std::function<QString(const QString &titolo, const QString &filtro, const QString &estensione)> dialogoApri;
    // The listing print dialog (frmstampa): 3 print, 0 cancel; *piuColonne its check box.
    std::function<int(bool *piuColonne)> dialogoStampa;
    // The clipboard's text.
    std::function<QString()> appunti;
    // True while Esc is held (the import's and the explosion's stop test).
    std::function<bool()> esc;
    // The main window's progress strip; null: none.
    Progress *progresso = nullptr;
};

void impostaFinestre(const FinestreSistemi &finestre);
[[nodiscard]] const FinestreSistemi &finestre();

// Shortcuts that answer "cancelled" without a handler.
int chiedi(const QString &titolo, const QString &testo, Pulsanti p = Pulsanti::SiNo,
           IconaDomanda i = IconaDomanda::Domanda);
bool chiediOpzioni(SceltaOpzioni &s);
[[nodiscard]] Progress &progresso();
[[nodiscard]] bool escPremuto();

// Random numbers: the generator is seeded from the clock at the first draw, unless a seed
// was given (tests).
void impostaSeme(std::uint32_t seme);
void assicuraSeme();

// Help page of the system operations.
inline const QString kPaginaSistemi = QStringLiteral("guida-in-linea-cerulvane/sistemi/introduzione-ai-sistemi-in-cerulvane-149");
inline const QString kPaginaGestione = QStringLiteral("guida-in-linea-cerulvane/sistemi/gestione-sistemi-163");

} // namespace Sistemi

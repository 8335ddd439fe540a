// What the filter asks the user and where it draws itself: the windows layer installs the
// dialogs (names, confirmations, file dialogs, the properties, weights and link dialogs,
// the number picker) and binds a tree view and a details grid; tests answer in their place.
// Without a handler a question is answered as cancelled and nothing changes.
#pragma once

#include "recordfiltro.h"
#include "statoeditore.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace Filtri {

// Answers of a question box (the message box's button ids).
enum Risposta { Si = 6, No = 7, Annulla = 2 };
// Buttons of a question: Yes-No or Yes-No-Cancel, each with a Help button.
enum class Pulsanti { SiNo, SiNoAnnulla };
enum class IconaDomanda { Domanda, Esclamazione };

// The weights window's content: filled from a definition before it opens, read after Ok.
struct SceltaPeso
{
    QString titolo; // the window's caption
    QString nome;
    std::int16_t tipo = PesoUtente;
    int gioco = 0;
    std::array<bool, 12> ruote{};        // 1..11
    bool jolly = false;                  // the bonus-numbers box ticked
    std::array<std::int16_t, 91> valori{}; // kind 0: the typed weights 1..NN
};

// The link dialog's content.
struct SceltaLegame
{
    QString titolo;
    int numeroElementi = 0;
    bool gruppi = false;                // a group of groups: no recovery tab
    TabellaRecuperoGruppo recuperi;     // counts 0..2 x numeroElementi
    std::array<QString, kSlotRecupero + 1> testiLink; // slot 1..26
    bool specifico = false;
    std::int16_t tipo = LegameAND;      // predefined link 1..4
    int minimo = 0;
    int massimo = 0;
};

struct FinestreFiltro
{
    // One-line input box; true when confirmed (risposta then holds the text).
    std::function<bool(const QString &iniziale, const QString &titolo, const QString &domanda,
                       QString &risposta, const QString &pagina)> inputTesto;
    // Question box; answers Si, No or Annulla.
    std::function<int(const QString &titolo, const QString &testo, Pulsanti, IconaDomanda)> domanda;
    // Save and open dialogs: the chosen path, empty when cancelled.
    std::function<QString(const QString &titolo, const QString &filtro, const QString &estensione)> dialogoSalva;
    std::function<QString(const QString &titolo, const QString &filtro, const QString &estensione)> dialogoApri;
    // The properties dialog on the filter's texts; true after Ok.
    std::function<bool(ProprietaFile &testi, const QString &file)> proprieta;
    // The weights window (nuovo: a new definition); true after Ok.
    std::function<bool(SceltaPeso &scelta, bool nuovo)> pesi;
    // The link and recovery dialog; true after Ok.
    std::function<bool(SceltaLegame &scelta)> legami;
    // The number picker (game 0, no check box); true when confirmed.
    std::function<bool(QString &numeri)> sceltaNumeri;
    // The editor dialog of a condition kind (stato.tipo), filled from stato; true after Ok,
    // with stato then holding what the dialog's controls hold.
    std::function<bool(StatoEditore &stato)> condizione;
};
void impostaFinestre(const FinestreFiltro &finestre);
[[nodiscard]] const FinestreFiltro &finestre();

// ---- Drawing ----------------------------------------------------------------------------

// One node of the filter tree.
struct NodoFiltro
{
    QString chiave;
    QString chiavePadre; // empty for a root
    QString testo;
    QString immagine;
    bool espanso = false;
};

// The tree view a filter draws itself into.
class VistaAlbero
{
public:
    virtual ~VistaAlbero() = default;
    // Expanded state of every node now shown, by key.
    [[nodiscard]] virtual QHash<QString, bool> statiEspansi() const = 0;
    // Replaces every node; then scrolls the node of chiaveDaMostrare (if any) into view.
    virtual void ridisegna(const QList<NodoFiltro> &nodi, const QString &chiaveDaMostrare) = 0;
    virtual void espandiTutto() = 0;
    // Makes the node of a key the selected node (nothing when absent).
    virtual void seleziona(const QString &chiave) { (void)chiave; }
};

// One row of the details grid: a label and its value.
struct RigaDettaglio
{
    QString etichetta;
    QString valore;
    int altezzaTwips = 0; // 0: the grid's default
    std::uint32_t sfondo = 0xFFFFFFFF; // 0x00BBGGRR, or none
};

// The details of a group, a condition or a weights definition.
struct Dettagli
{
    QList<RigaDettaglio> righe;
    int larghezza0 = 0;      // twips
    int larghezza1 = 0;      // twips, when riduzione1 is 0
    int riduzione1 = 0;      // column 1 = grid width less this many twips
    bool unisciColonna0 = false;
    bool aCapo = false;
    std::uint32_t sfondoColonna0 = 0xFFFFFFFF;
};

// The grid the details are shown in.
class VistaDettagli
{
public:
    virtual ~VistaDettagli() = default;
    virtual void mostra(const Dettagli &dettagli) = 0;
};

} // namespace Filtri

// The settings the configuration dialog edits: every key with its section, its kind and the
// program's default (the same default its readers use), the values as the dialog shows
// them, the writing of what changed, the shop-data file and the start-draw presets.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

class cl_archivio;

namespace Configurazione {

// How a stored text becomes the value the dialog shows (and writes back when changed).
enum class Tipo {
    Interruttore,   // check box, on when the stored number is above 0: "1" / "0"
    InterruttoreUno, // check box, on only when the stored number equals 1: "1" / "0"
    Intero,         // a whole number (halves to even), kept as read
    Limitato,       // a whole number limited to 0..massimo
    DimensioneHtml, // "8" when the stored number is 8, else "10"
    RitardoStorico, // "0" when the stored number is 0, else "1"
    Testo,          // the text as read
};

struct Voce
{
    QString sezione;
    QString chiave;
    Tipo tipo;
    // The default of the program's readers, shown when the key is missing or empty.
    QString predefinito;
    int massimo = 0; // Limitato only
};

// Every settings key of the dialog, in the order Ok writes them (the shop-data file goes
// after "Sovrascrivi"). [Generale] "CartellaDocumenti", [Interfaccia] "FileSfondoMenu" and
// [Archivio] "URLAgg" have their own rules (see Valori::leggi); the "GiochiAttivi" keys are taken from memory.
[[nodiscard]] const QList<Voce> &voci();
// The entry of a key; nullptr when the dialog does not edit it.
[[nodiscard]] const Voce *voce(const QString &sezione, const QString &chiave);
// The value shown for a stored text (empty: missing).
[[nodiscard]] QString normalizza(const Voce &v, const QString &memorizzato);

// The dialog's values by section and key.
class Valori
{
public:
    // Reads every key: the normalised stored value, or the default when missing. The
    // documents folder shows the stored folder only when it exists, else the program's
    // documents folder; the menu picture only an existing file, else empty; the update server's
    // address as the updater reads it (RichiesteAggiornamento::indirizzoImpostato); the active games
    // come from Principale::GiochiAttivi; the shop data from "datiricevitoria.txt".
    [[nodiscard]] static Valori leggi();

    [[nodiscard]] QString valore(const QString &sezione, const QString &chiave) const;
    void imposta(const QString &sezione, const QString &chiave, const QString &valore);
    [[nodiscard]] bool acceso(const QString &sezione, const QString &chiave) const;
    void accendi(const QString &sezione, const QString &chiave, bool acceso);
    [[nodiscard]] int numero(const QString &sezione, const QString &chiave) const;

    QString datiRicevitoria;

    bool operator==(const Valori &altri) const = default;

private:
    QHash<QString, QString> m_valori;
};

// Writes, in the table's order, each key whose value differs from the one read when the
// dialog opened (so an untouched dialog changes nothing), and the shop-data file when its
// text changed. Applies at once the moon flag and the active games in memory. False when a
// write failed (errore: which one); the writes before it stay done.
bool scrivi(const Valori &letti, const Valori &nuovi, QString *errore = nullptr);

// ---- Shop data ("datiricevitoria.txt" in the data folder) ----------------------------------
// One delimited field: a double quote, the text (lines separated by CR LF, a double quote
// inside written twice), a double quote, CR LF; Windows-1252.
[[nodiscard]] QByteArray codificaDatiRicevitoria(const QString &testo);
// The field back: a text that begins with a double quote runs to the closing one (two double
// quotes inside stand for one, line breaks included); a text without it to the first comma
// or line end, leading blanks skipped.
[[nodiscard]] QString decodificaDatiRicevitoria(const QByteArray &contenuto);
[[nodiscard]] QString fileDatiRicevitoria();
// The text of the file; empty when it is missing.
[[nodiscard]] QString leggiDatiRicevitoria();
// Saves through a backup-free temporary file and rename.
bool scriviDatiRicevitoria(const QString &testo, QString *errore = nullptr);

// ---- Start-draw presets of the dialog --------------------------------------------------------
struct PresetInizio
{
    int gioco;
    QDate data;
    QString testo; // "08-01-1871  Inizio del gioco del lotto"
};
// The dated items of one game (Lotto, SuperEnalotto, EuroJackpot; none for the others).
[[nodiscard]] QList<PresetInizio> presetInizio(int gioco);
// The first draw of the archive held on that date; 0 when none.
[[nodiscard]] int estrazioneDelGiorno(const cl_archivio &a, const QDate &data);
// The start-draw label: "Estrazione n. 5 / 100  di  <long date>".
[[nodiscard]] QString testoEstrazioneInizio(const cl_archivio &a, int estrazione);
// The slider's tick step: the larger of 1 and draws / 100 rounded halves to even.
[[nodiscard]] int passoTacche(int estrazioni);

// ---- Texts of the about and splash windows ---------------------------------------------------
// "perinfo" with every "%1" replaced by CR LF.
[[nodiscard]] QString testoPerInfo(const QString &perinfo);
// Major.minor and ".revision" of the program's version.
[[nodiscard]] QString versioneBreve();
[[nodiscard]] QString revisione();

} // namespace Configurazione

// Desktop notes: the list of notes the main window keeps, their file "note.dat" in the data
// folder and their alarms. The list changes in memory and is written whole, through a
// temporary file and a rename, each time it changes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// One note. Dates are day numbers (days since 1899-12-30, the fraction the time of day),
// the alarm moment in local time; geometry in twips.
struct NotaDesktop
{
    QString testo;
    double dataCreazione = 0;
    std::int32_t colore = 0; // 0x00BBGGRR
    bool allarme = false;
    double dataAllarme = 0;
    QString titolo;
    QString indirizzo;
    std::int16_t riservato = 0;
    float sinistra = 0;
    float alto = 0;
    float larghezza = 0;
    float altezza = 0;
    std::int32_t id = 0;

    friend bool operator==(const NotaDesktop &, const NotaDesktop &) = default;
};

namespace NoteDesktop {

inline constexpr const char *kNomeFile = "note.dat";
// The default background of a note's text: RGB(255, 255, 192).
inline constexpr std::int32_t kColorePredefinito = 0x00C0FFFF;
// Longest text, title or address the file can hold (bytes of a 16-bit length).
inline constexpr int kLunghezzaMassima = 32767;

// The file's bytes for a list of notes: the count, then the records back to back. A text
// longer than kLunghezzaMassima is cut there.
[[nodiscard]] QByteArray codifica(const QList<NotaDesktop> &note);

// Reads the file's bytes. Returns false when the bytes end before the count says, hold a
// negative count or a moment that is no date; *note then keeps the records read whole
// before the damage.
bool decodifica(const QByteArray &dati, QList<NotaDesktop> *note);

// "dd.mm.yyyy hh:nn:ss" of a moment.
[[nodiscard]] QString testoMomento(double data);

} // namespace NoteDesktop

// The notes of the main window in creation order, with the file they are kept in.
class ElencoNote
{
public:
    ElencoNote() = default;
    // The file (usually CartellaDati + "note.dat"). Without one nothing is written.
    explicit ElencoNote(QString percorso) : m_percorso(std::move(percorso)) {}

    [[nodiscard]] const QList<NotaDesktop> &note() const { return m_note; }
    [[nodiscard]] qsizetype NumeroNote() const { return m_note.size(); }
    [[nodiscard]] const QString &percorso() const { return m_percorso; }

    // The first note with the id; nullptr when none.
    [[nodiscard]] const NotaDesktop *trova(std::int32_t id) const;

    // Reads the file. A missing file gives no notes and true. A damaged file (short, or with a
    // moment that is no date) keeps the notes read whole before the damage, is copied beside
    // itself as "note.dat.danneggiato" (or ".danneggiato2", ..., never over an earlier copy)
    // so that the next save does not destroy what could still be recovered, and gives false
    // with *errore saying where the copy is; when no copy could be made the file is never
    // written over.
    bool leggi(QString *errore = nullptr);
    // Writes the whole list (temporary file and rename; the old file stays on failure).
    bool salva(QString *errore = nullptr) const;

    // The smallest id 1, 2, 3, ... no note carries.
    [[nodiscard]] std::int32_t nuovoId() const;
    // A new note at the end: 3000 x 2000 twips, the default colour, created and alarmed
    // "adesso"; returns its id.
    std::int32_t nuova(double adesso, std::int32_t colore = NoteDesktop::kColorePredefinito);

    // Changes of one note by id; false (and nothing changed) when no note has it.
    bool ridimensiona(std::int32_t id, float w, float h, float x, float y);
    bool scrivi(std::int32_t id, const QString &testo);
    bool cestina(std::int32_t id);
    bool opzioni(std::int32_t id, const QString &titolo, const QString &indirizzo, bool allarme,
                 double dataAllarme, std::int32_t colore);

    // The notes whose armed alarm has passed by at least a whole second at "adesso" (local
    // time), in list order. Each is disarmed here, before the caller shows it, so that an
    // alarm is reported exactly once whatever happens while its message is open.
    QList<NotaDesktop> allarmiScaduti(double adesso);

    // After any change: true when the last write failed and its error.
    [[nodiscard]] const QString &ultimoErrore() const { return m_errore; }

    // Writes the file after each change (default on).
    void impostaSalvataggioAutomatico(bool on) { m_automatico = on; }

private:
    NotaDesktop *trovaModificabile(std::int32_t id);
    void cambiato();

    QString m_percorso;
    QList<NotaDesktop> m_note;
    QString m_errore;
    bool m_automatico = true;
    bool m_fileDanneggiato = false;
};

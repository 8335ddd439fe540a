// The user tables of one number set (90, 40, 50, 20 or 55 numbers): named tables, each an
// ordered list of formations, each formation a list of groups of numbers with an optional
// note. The whole file is kept in memory and rewritten after each editing operation.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

struct SottoFormazione
{
    QList<std::uint8_t> numeri;
    bool operator==(const SottoFormazione &) const = default;
};

struct FormazioneTabella
{
    QList<SottoFormazione> gruppi;
    QString nota;
    bool operator==(const FormazioneTabella &) const = default;
};

struct TabellaUtente
{
    QString nome;
    QList<FormazioneTabella> formazioni;
    bool operator==(const TabellaUtente &) const = default;
};

// The dialogs the store asks through; the windows install them. Without them every question
// reads as cancelled, so nothing changes.
namespace DialoghiTabelle {
struct Gestori
{
    // One-line input box; true when confirmed, risposta then holds the typed text.
    std::function<bool(const QString &iniziale, const QString &titolo, const QString &domanda,
                       QString &risposta, const QString &paginaAiuto)>
        inputTesto;
    // Yes/No question; true for Yes.
    std::function<bool(const QString &titolo, const QString &testo)> domanda;
    // The check-list dialog: true when confirmed, spunte then holds one flag per item.
    std::function<bool(const QString &titolo, const QString &etichetta, const QString &pulsante,
                       const QStringList &voci, const QString &paginaAiuto, QList<bool> &spunte)>
        scegliVoci;
    // The save-as dialog: true when a file was chosen, file then holding its full path.
    std::function<bool(QString &file, const QString &filtro, const QString &titolo,
                       const QString &estensione)>
        salvaFile;
};
void imposta(const Gestori &gestori);
[[nodiscard]] const Gestori &gestori();
} // namespace DialoghiTabelle

// The file layouts, apart from the store so that they can be checked byte by byte.
namespace FileTabelle {
constexpr int kMassimoTabelle = 32767;
constexpr int kMassimoFormazioni = 32767;
constexpr int kMassimoGruppi = 255;
constexpr int kMassimaLunghezzaNome = 255;
constexpr int kMassimaLunghezzaNota = 40;
// Numbers of a formation are 1..90 in every set.
constexpr int kMassimoNumero = 90;

// One table record: Byte name length, name, Int16 formation count, per formation Byte note
// length, note, Byte group count, per group Byte number count and the numbers.
void scriviTabella(QByteArray &out, const TabellaUtente &t);
// The user-tables file: Int16 table count, then the table records.
[[nodiscard]] QByteArray codifica(const QList<TabellaUtente> &tabelle);
// The exchange file: Int16 set code, Int16 table count, then the table records.
[[nodiscard]] QByteArray codificaScambio(int tipoTabella, const QList<TabellaUtente> &tabelle);

// Reads `quante` table records from `dati` at `pos`. Every table read completely is appended
// to `tabelle`; false at the first fault (a short file, a group or number count of 0, a
// number outside 1..kMassimoNumero).
bool leggiTabelle(const QByteArray &dati, qsizetype &pos, int quante, QList<TabellaUtente> &tabelle);

struct Letto
{
    bool ok = false;
    int dichiarate = 0;            // the table count in the file
    QList<TabellaUtente> tabelle;  // the tables read completely
};
[[nodiscard]] Letto decodifica(const QByteArray &file);
struct LettoScambio
{
    bool ok = false;
    int tipo = 0;
    QList<TabellaUtente> tabelle;
};
[[nodiscard]] LettoScambio decodificaScambio(const QByteArray &file);

// Group texts "01.02;03" (numbers two digits, "." inside a group, ";" between groups).
[[nodiscard]] QString testoFormazione(const FormazioneTabella &f, int gruppo = 0);
} // namespace FileTabelle

class cl_tabelle
{
public:
    cl_tabelle() = default;

    int tipoTabella = 0;
    int numTabelle = 0;

    void setTipoTabella(int tipo);
    bool spostatab(int vecchiapos, int nuovapos);
    bool CommentaTabella(int ntab, int nf);
    bool CreaTabellaNuova();
    bool AddFormazione(int ntab, const QString &formazione);
    [[nodiscard]] int getNumero(int nt, int nf, int nsf, int NN) const;
    bool TabEliminaForm(int ng, int nf);
    bool TabElimina(int nt);
    bool TabRinomina(int nt);
    [[nodiscard]] int getNumSottoForm(int nt, int nf) const;
    [[nodiscard]] QString getCommento(int nt, int nf) const;
    [[nodiscard]] QString getNome(int ntab) const;
    [[nodiscard]] int getNumForm(int I) const;
    [[nodiscard]] int getNumNumeri(int nt, int nf, int nsf) const;
    [[nodiscard]] QList<std::uint8_t> getVettore(int nt, int nf, int nsf) const;
    void TABscambiaFormaz(int nt, int f1, int f2);
    [[nodiscard]] QString getFormazione(int ntabella, int nriga, int nsottof) const;
    bool TabEditaForm(int ng, int nf, const QString &formazione);
    // Reads the file. A damaged file keeps the tables read whole before the damage and is
    // copied aside ("tabelle90.kvb.danneggiato", ...) before anything is written over it.
    void LetturaTabelle();
    // Rewrites the whole file (backup first, then a temporary file renamed over it); false,
    // with the live file untouched, when it cannot be written.
    bool ScriviTabelle();
    void ImportaTabelle(const QString &nomefilescambio);
    void EsportaTabelle();

    // The set size (90, 40, 50, 20, 55) and the file path.
    [[nodiscard]] int numeriSet() const { return m_numeri; }
    [[nodiscard]] QString percorsoFile() const;
    [[nodiscard]] QString percorsoBackup() const;
    // The tables, read-only.
    [[nodiscard]] const QList<TabellaUtente> &tabelle() const { return m_tabelle; }

private:
    [[nodiscard]] QString ChiediNomeTabella(const QString &iniziale, bool rinomina) const;
    // The highest number a formation of this set may hold.
    [[nodiscard]] int numeroPiuAlto() const;
    [[nodiscard]] const FormazioneTabella *formazione(int nt, int nf) const;
    [[nodiscard]] bool parseGruppi(const QString &testo, int piuAlto, bool richiesta,
                                   QList<SottoFormazione> &gruppi) const;

    QList<TabellaUtente> m_tabelle; // index 0 is table 1
    QString m_nomeFile;
    int m_numeri = 0;
    // The file was found damaged and could not be copied aside: it is never written.
    bool m_fileDanneggiato = false;
};

// The start-up of the five stores.
namespace AvvioTabelle {
// Creates the stores of 90, 40, 50, 20 and 55 numbers, registers them with
// Principale::ImpostaTabelle and, when [Default] "LeggiTabelle" is 1, reads them in that order.
void CreaTabelle();
// Unregisters and frees them (nothing is written).
void RilasciaTabelle();
} // namespace AvvioTabelle

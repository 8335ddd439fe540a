// The two stored forms of a system: the system file ("sis": the formation texts and the
// name, description and author) and the matrix file ("kvs": one reduced matrix of the matrix
// database, named by its four parameters). Readers check every count against the file's
// length before they allocate and refuse a truncated or damaged file whole.
#pragma once

#include "matricesviluppo.h"

#include <filter/recordfiltro.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// One reduced matrix: v numbers, columns of k, guaranteeing sorte g with i numbers guessed.
struct MatriceRidotta
{
    std::uint8_t numeri = 0;
    std::uint8_t lunghezza = 0;
    std::uint8_t garanzia = 0;
    std::uint8_t indovinati = 0;
    std::int32_t numerocolonne = 0;
    // Columns 1..numerocolonne, positions 1..lunghezza.
    MatriceSviluppo sviluppo;
    // The 30-character author note, as stored (space-padded).
    QString autore;
};

namespace FileSistema {

constexpr int kLunghezzaAutore = 30;

// ---- System file ----------------------------------------------------------------------
struct ContenutoSis
{
    QStringList testi;
    ProprietaFile proprieta;
};
[[nodiscard]] QByteArray scriviSis(const QStringList &testi, const ProprietaFile &p);
// Null when the bytes are not a whole system file; *errore says why.
[[nodiscard]] std::optional<ContenutoSis> leggiSis(const QByteArray &dati, QString *errore = nullptr);

// ---- Matrix file ------------------------------------------------------------------------
[[nodiscard]] QByteArray scriviKvs(const MatriceRidotta &m);
// Null when the bytes are not one whole matrix file, with nothing after it; *errore says why.
[[nodiscard]] std::optional<MatriceRidotta> leggiKvs(const QByteArray &dati, QString *errore = nullptr);
// The bytes of a matrix's header, and the length of the file a header gives: the header, the
// (n + 1)(k + 1) cells of its n columns of k and the author note (the header alone when it
// is short or out of its ranges).
constexpr int kIntestazioneKvs = 33;
[[nodiscard]] qint64 massimaLunghezzaKvs(QByteArrayView intestazione);
// Reads a matrix file; one longer than its header gives is refused unread, *errore naming the
// file and the limit (or the cause of another failure to read).
[[nodiscard]] bool caricaKvs(const QString &percorso, QByteArray *dati, QString *errore = nullptr);
// The header's k without reading further; null for a file shorter than its header.
[[nodiscard]] std::optional<int> lunghezzaKvs(const QByteArray &dati);
// "vvkkggii.kvs" for the four values.
[[nodiscard]] QString nomeMatrice(int v, int k, int g, int i);
// The description a matrix read as a system carries.
[[nodiscard]] QString descrizioneMatrice(const MatriceRidotta &m);
// "Cinquine" for k = 5 (resource texts 5001..5025); empty outside 1..25.
[[nodiscard]] QString nomeColonne(int k);
// "terno" for g = 3 (resource texts 6311..6320); empty outside 1..10.
[[nodiscard]] QString nomeGaranzia(int g);
// The author note cut or padded to 30 characters.
[[nodiscard]] QString adattaAutore(const QString &testo);

} // namespace FileSistema

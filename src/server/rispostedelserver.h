// The replies of the update server, in the formats the program reads
// (RichiesteAggiornamento, RispostaRevisioni, AggiornamentoEstrazioni, RispostaProgramma).
#pragma once

#include <QDate>
#include <QString>

class ArchiviServer;

namespace RisposteDelServer {

// Most Lotto draws in one reply (the most the program reads at once), and most lines of the
// other games: a longer reply ends with RichiesteAggiornamento::kSegue and the program asks
// again from the last draw it got, so that no request holds the server long.
inline constexpr int kMassimoLotto = 500;
inline constexpr int kMassimoRighe = 2000;

// "r0,r1,r3,r4,r5,r6,r7".
[[nodiscard]] QString revisioni(const ArchiviServer &archivi);

// The draws reply of a game from a day on: "0." and the end line alone when there is none.
// The Lotto gets its update text with the draws after the day (at most kMassimoLotto); the
// other games get one line per draw dated from the day on (the first is the one the program
// has; at most kMassimoRighe). Every reply ends with its end line: kFine or kSegue and the
// number of draws it holds.
[[nodiscard]] QString estrazioni(const ArchiviServer &archivi, int gioco, const QDate &dal);

// The version the publish folder offers ("pubblica.ini", section "Programma": versione,
// file, note, notizie) against the program's; the reply of the update check: the version
// only when it is newer than the program's.
struct Pubblicazione
{
    QString versione, file, note, notizie;
};
[[nodiscard]] Pubblicazione leggiPubblicazione(const QString &cartella);
[[nodiscard]] QString controlloProgramma(const Pubblicazione &p, const QString &base, int major, int minor,
                                         int revision);
// Folder of the published files below the base address.
inline constexpr char kCartellaPubblica[] = "pubblica";
inline constexpr char kCartellaArchivi[] = "archivi";

} // namespace RisposteDelServer

// What the main window's menus carry besides their captions: the icon and the help line of
// each item, the web addresses of the Aiuto menu, the outside programs of the Utility menu
// and the formation of the random-number draw. No widget here.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace VociMenu {

// One row of the icon table: the item (control name and index, "mnuarchivio(3)"), the key of
// its picture in the program's image list and its help line.
struct IconaVoce
{
    QString voce;
    QString immagine;
    QString aiuto;
};

// Every row in the order the set-up applies them (153 rows). The archive and the search
// parameters items of each game take the game code in lower case as picture and the game's
// name in their help line.
[[nodiscard]] const QList<IconaVoce> &tabellaIcone();

// ---- Aiuto ---------------------------------------------------------------------------------
// The web address each Aiuto item opens ([Generale] settings with the program's defaults);
// empty for an item that opens no address.
[[nodiscard]] QString indirizzoAiuto(int indice);

// ---- Outside programs ----------------------------------------------------------------------
// The programs each Utility command may start, in order of preference; the first one found
// on PATH is used. The command's arguments follow the program name, separated by blanks.
[[nodiscard]] QStringList candidatiCalcolatrice();
[[nodiscard]] QStringList candidatiEditor();
// System utilities mnusisutil(1), (2), (5): control panel, display settings, network settings.
[[nodiscard]] QStringList candidatiSistema(int indice);
// The first candidate whose program is on PATH: the full path of the program followed by
// its arguments; nullopt when none is installed.
struct Comando
{
    QString programma;
    QStringList argomenti;
};
[[nodiscard]] std::optional<Comando> trovaProgramma(const QStringList &candidati);

// ---- Estrai N numeri -----------------------------------------------------------------------
// The game set sizes the dialog offers, in its order.
[[nodiscard]] QStringList dimensioniGioco();
// The message shown when more numbers are asked than the game has.
[[nodiscard]] QString testoTroppiNumeri();
// k distinct numbers of 1..n, ascending; empty when k is not within 1..n.
[[nodiscard]] QList<std::int16_t> estraiOrdinati(int k, int n);
// The formation text: two digits per number, joined by ".".
[[nodiscard]] QString testoFormazione(const QList<std::int16_t> &numeri);
// The text of the result box around the formation.
[[nodiscard]] QString testoRisultato(const QString &formazione);

} // namespace VociMenu

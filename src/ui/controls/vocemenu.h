// One item of the icon menu: what the menu itself does not carry (key, help text, icon,
// tag, the caller's value, access letter, shortcut text, column breaks, default), kept next
// to the item's QAction and following it: an item that goes away takes its record along.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QWidget>

struct VoceMenu
{
    QPointer<QAction> azione;        // the item itself
    QPointer<QWidget> hMenuOwner;    // the menu or menu bar it lives in (null: in none)
    QString sHelpText;
    QString sItemCaption;            // without shortcut and column markers; "-" separator
    QString sAccel;                  // access letter, upper case; empty: none
    QString sShortcut;               // shortcut text as given after the tab
    QString sItemKey;
    QString sItemTag;
    int lItemValue = 0;
    int lIcon = -1;                  // position in the image list; -1 none
    bool bFromForm = false;          // taken over from the window's own menus
    bool bBarBreak = false;          // begins a new column with a bar
    bool bBreak = false;             // begins a new column
    bool bDefault = false;           // drawn in bold
    bool bCreata = false;            // the action belongs to the icon menu

    [[nodiscard]] bool separatore() const { return sItemCaption.trimmed() == QLatin1String("-"); }
};

namespace VociIconeMenu {

// The parts of a caption: "|" starts a column with a bar, "^" one without ("||" and "^^"
// are the characters themselves), a tab puts the shortcut after it; the access letter is the
// character after the first "&".
struct Didascalia
{
    QString testo;
    QString scorciatoia;   // text after the first tab; null when there is no tab
    QKeySequence tasti;    // the shortcut as keys
    QString accel;
    bool barBreak = false;
    bool breakColonna = false;
};
[[nodiscard]] Didascalia ParseCaption(const QString &caption);
// The character after the first "&", upper case ("&&" gives "&"); empty when none.
[[nodiscard]] QString AccelFromCaption(const QString &caption);

// Height of a popup row and width of the icon column for a menu font whose "yY" is that
// many pixels high: 22 at least, else the text and 6 pixels of air.
[[nodiscard]] constexpr int altezzaRiga(int altezzaYY) { return altezzaYY > 22 ? altezzaYY + 6 : 22; }
// Popup rows that fit in a work area that many pixels high.
[[nodiscard]] constexpr int righePerSchermo(int altezza, int riga) { return riga > 0 ? altezza / riga : 0; }

} // namespace VociIconeMenu

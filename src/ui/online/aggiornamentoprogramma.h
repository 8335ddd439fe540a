// The two steps of the start-up that look after the program itself: the offer to delete the
// packages earlier updates left in the data folder, and the update check, which opens the
// program update window when the server offers a newer version and the news window when it
// names a news page. Offline, or without a usable reply, nothing is shown.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace AggiornamentoProgramma {

// The wait of the update check, milliseconds (tests shorten it).
int &attesa();

// The reply body; "T" when no reply came in time; empty after any other failure.
[[nodiscard]] QString RichiestaHttp(const QUrl &indirizzo);

// Asks about every leftover package, one question each; Yes deletes it.
void RimuoviFileAggiornamento(QWidget *owner);
// The update check; opens frmUpdate and the news window as the reply says.
void CercaAggiornamenti(QWidget *owner);

} // namespace AggiornamentoProgramma

// Messages the core has to show the user. The core never opens a window: it hands the
// message to the handler the windows layer installs (a message box with "Ok" and "Help");
// without one, messages go to the log.
#pragma once

#include <QString>

#include <functional>

namespace Avvisi {

// Icons of the message box: information, critical error, warning, exclamation.
enum class Icona { Informazione = 64, Errore = 16, Avvertenza = 48 };

struct Messaggio
{
    QString titolo;
    QString testo;
    Icona icona = Icona::Informazione;
    // Help page path below the help site; empty for none.
    QString paginaAiuto;
};

using Gestore = std::function<void(const Messaggio &)>;

// Installs the handler (the windows layer does it at start-up; tests may capture messages).
// Returns the previous handler.
Gestore imposta(Gestore gestore);

// Shows a message through the installed handler.
void mostra(const Messaggio &m);
void mostra(const QString &titolo, const QString &testo, Icona icona,
            const QString &paginaAiuto = QString());

} // namespace Avvisi

#include "applicazione.h"

#include "kvmain.h"

#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/cartelladati.h>

#include <QApplication>
#include <QMessageBox>

namespace Applicazione {
namespace {

void mostraAvviso(const Avvisi::Messaggio &m)
{
    QMessageBox box;
    box.setWindowTitle(m.titolo);
    box.setText(m.testo);
    switch (m.icona) {
    case Avvisi::Icona::Errore: box.setIcon(QMessageBox::Critical); break;
    case Avvisi::Icona::Avvertenza: box.setIcon(QMessageBox::Warning); break;
    default: box.setIcon(QMessageBox::Information); break;
    }
    box.exec();
}

// Data folder, laid from the template on the first start; false when it cannot be had.
bool preparaDati()
{
    const QString cartella = CartellaDatiSetup::percorsoPredefinito();
    QString errore;
    if (!CartellaDatiSetup::preparaCartella(cartella, CartellaDatiSetup::cartellaModello(), &errore)) {
        QMessageBox::critical(nullptr, QStringLiteral("Impossibile avviare Cerulvane"), errore);
        return false;
    }
    Avvio::PreparaStatoComune(cartella);
    return true;
}

} // namespace

int esegui(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cerulvane"));
    Avvisi::imposta(mostraAvviso);
    if (!preparaDati())
        return 1;
    kvmain finestra;
    finestra.show();
    return app.exec();
}

} // namespace Applicazione

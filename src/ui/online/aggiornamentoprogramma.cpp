#include "aggiornamentoprogramma.h"

#include "frmmsgchild.h"
#include "frmupdate.h"
#include "richiestahttp.h"

#include <core/modcvdialog.h>
#include <core/principale.h>
#include <online/pacchettoprogramma.h>
#include <online/richiesteaggiornamento.h>
#include <online/rispostaprogramma.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>

namespace AggiornamentoProgramma {

int &attesa()
{
    static int ms = 10000;
    return ms;
}

QString RichiestaHttp(const QUrl &indirizzo)
{
    const RichiestaHttp::Risposta r = RichiestaHttp::get(indirizzo, attesa());
    if (r.scaduta)
        return QStringLiteral("T");
    return r.ok ? r.testo : QString();
}

void RimuoviFileAggiornamento(QWidget *owner)
{
    const QString cartella = Principale::CartellaDati();
    for (const QString &nome : PacchettoProgramma::residui(cartella)) {
        const QString testo = QStringLiteral("Trovato file di installazione di un aggiornamento del programma.\r\n\r\n")
            + QDir::toNativeSeparators(cartella + nome)
            + QStringLiteral("\r\n\r\nSe l'aggiornamento è già stato installato si consiglia la rimozione del file per "
                             "liberare spazio. Si desidera rimuoverlo?");
        const int r = modMsgBox::MsgBoxPulsanti(owner, QStringLiteral("Avviso"), testo, 64 + 4, QStringLiteral("Sì"),
                                                QStringLiteral("No"));
        // A file that cannot be deleted is left; the start-up goes on.
        if (r == modMsgBox::Primo)
            QFile::remove(cartella + nome);
    }
}

void CercaAggiornamenti(QWidget *owner)
{
    QLabel stato(QStringLiteral("Ricerca aggiornamenti..."), nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    stato.setObjectName(QStringLiteral("frmStato"));
    stato.setMargin(20);
    stato.show();
    QApplication::processEvents();
    const QString base = RichiesteAggiornamento::indirizzoBase();
    const QString risposta = RichiestaHttp(RichiesteAggiornamento::controlloProgramma(
        base, CERULVANE_VERSION_MAJOR, CERULVANE_VERSION_MINOR, CERULVANE_VERSION_PATCH));
    stato.close();
    auto offerta = RispostaProgramma::leggi(risposta);
    if (!offerta)
        return;
    // The notes and the news are fetched from the update server alone, never from another
    // host its reply names.
    for (QString *indirizzo : {&offerta->note, &offerta->notizie}) {
        if (!RichiesteAggiornamento::sulServer(QUrl(*indirizzo), base))
            indirizzo->clear();
    }
    if (!offerta->versione.isEmpty()) {
        frmUpdate finestra(owner);
        finestra.lblveratt->setText(QStringLiteral("Versione attuale: ") + Principale::VersioneProgramma());
        finestra.lblvernuova->setText(QStringLiteral("Versione disponibile: ") + offerta->versione);
        finestra.setFileName(offerta->cartella + QLatin1Char('/') + offerta->file);
        finestra.setLocalFileName(offerta->file);
        if (!offerta->note.isEmpty())
            finestra.CaricaNote(offerta->note);
        finestra.exec();
    }
    if (!offerta->notizie.isEmpty())
        frmmsgchild::mostra(QUrl(offerta->notizie));
}

} // namespace AggiornamentoProgramma

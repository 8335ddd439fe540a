#include "esportazioni.h"

#include "modcvdialog.h"

#include <core/esportahtml.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <platform/flexgrid.h>
#include <platform/salvaimmagine.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>

namespace Principale {

bool EsportaHtml(FlexGrid &griglia, const QString &titolo, const QString &percorso, QWidget *owner)
{
    const GridSnapshot &g = griglia.snapshot();
    QString file = percorso;
    if (file.isEmpty()) {
        file = NomeFileHtml(titolo.isEmpty() ? g.tag() : titolo);
        if (!modCvDialog::DialogoSalva(file, QStringLiteral("File Html (*.htm)|*.htm"),
                                       QStringLiteral("Esporta tabella"), QStringLiteral("htm"), owner,
                                       true))
            return false;
    }
    QString errore;
    if (!ScriviPaginaHtml(g, titolo, file, Notifiche::progresso(), &errore)) {
        modCvDialog::MsgBoxHelp(owner, modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                                errore, QString(), 16);
        return false;
    }
    return true;
}

bool SalvaImmagine(const QImage &immagine, const QString &nome, QWidget *owner)
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(immagine);
    return SalvaImmagineConTitolo(
        immagine, nome, modLanguage::TestoLingua(QStringLiteral("stampa"), QStringLiteral("operazioni")), owner);
}

bool SalvaImmagineConTitolo(const QImage &immagine, const QString &nome, const QString &titolo, QWidget *owner)
{
    QString file = nome;
    // The save dialog starts in the folder of the last file chosen.
    if (!modCvDialog::DialogoSalva(file, modLanguage::TestoLingua(QStringLiteral("immagine"), QStringLiteral("filtrifiles")),
                                   titolo, QStringLiteral("jpg"), owner, true))
        return false;
    ProgressRun run(Notifiche::progresso(), QString());
    return SalvaImmagine::salvaPerEstensione(immagine, file);
}

} // namespace Principale

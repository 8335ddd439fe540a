#include "dialogosalva.h"

#include <QFileDialog>

namespace DialogoSalva {

QString chiedi(QWidget *owner, const QString &titolo, const QString &iniziale, const QString &filtri,
               const QString &estensione, bool chiediSovrascrittura)
{
    QFileDialog d(owner, titolo, iniziale, filtri);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(estensione);
    d.setOption(QFileDialog::DontConfirmOverwrite, !chiediSovrascrittura);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().constFirst();
}

} // namespace DialogoSalva

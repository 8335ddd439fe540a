#include "dialoghiscript.h"

#include <script/interpreter/scriptapi.h>

#include <QInputDialog>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace DialoghiScript {

namespace {

using Pulsante = std::pair<QMessageBox::StandardButton, int>;

std::vector<Pulsante> pulsanti(int gruppo)
{
    using B = QMessageBox;
    switch (gruppo) {
    case 1: return {{B::Ok, Quillex::MsgOk}, {B::Cancel, Quillex::MsgCancel}};
    case 2: return {{B::Abort, Quillex::MsgAbort}, {B::Retry, Quillex::MsgRetry}, {B::Ignore, Quillex::MsgIgnore}};
    case 3: return {{B::Yes, Quillex::MsgYes}, {B::No, Quillex::MsgNo}, {B::Cancel, Quillex::MsgCancel}};
    case 4: return {{B::Yes, Quillex::MsgYes}, {B::No, Quillex::MsgNo}};
    case 5: return {{B::Retry, Quillex::MsgRetry}, {B::Cancel, Quillex::MsgCancel}};
    default: return {{B::Ok, Quillex::MsgOk}};
    }
}

QMessageBox::Icon icona(int stile)
{
    switch (stile & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int msgBox(QWidget *proprietario, const QString &testo, int stile, const QString &titolo)
{
    QMessageBox m(icona(stile), titolo.isEmpty() ? QStringLiteral("Quillex") : titolo, testo,
                  QMessageBox::NoButton, proprietario);
    m.setObjectName(QStringLiteral("msgBoxScript"));
    const std::vector<Pulsante> p = pulsanti(stile & 0x7);
    for (const Pulsante &b : p)
        m.addButton(b.first);
    const int predefinito = (stile >> 8) & 0x3;
    if (predefinito < static_cast<int>(p.size()))
        m.setDefaultButton(p[predefinito].first);
    const auto scelto = static_cast<QMessageBox::StandardButton>(m.exec());
    for (const Pulsante &b : p) {
        if (b.first == scelto)
            return b.second;
    }
    // Closed without a button: the cancel of the group, or its only button.
    return p.size() == 1 ? p.front().second : Quillex::MsgCancel;
}

std::optional<QString> inputBox(QWidget *proprietario, const QString &testo, const QString &titolo,
                                const QString &predefinito)
{
    QInputDialog d(proprietario);
    d.setObjectName(QStringLiteral("inputBoxScript"));
    d.setWindowTitle(titolo.isEmpty() ? QStringLiteral("Quillex") : titolo);
    d.setLabelText(testo);
    d.setTextValue(predefinito);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

} // namespace DialoghiScript

#include "modcvdialog.h"

#include "documenti.h"

#include <core/avvisi.h>
#include <core/regolefinestre.h>
#include <platform/colorevb.h>
#include <platform/dialogosalva.h>

#include <QApplication>
#include <QCoreApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace modMsgBox {

int MsgBoxPulsanti(QWidget *owner, const QString &titolo, const QString &testo, int stile,
                   const QString &c1, const QString &c2, const QString &c3, const QString &c4)
{
    Q_UNUSED(c4);
    QMessageBox box(owner ? owner : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBoxPulsanti"));
    box.setWindowTitle(titolo);
    box.setText(testo);
    switch (stile & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Pulsante { QString testo; int id; };
    std::vector<Pulsante> pulsanti;
    switch (stile & 0x7) {
    case 4: pulsanti = {{c1, Primo}, {c2, Secondo}}; break;
    case 3: pulsanti = {{c1, Primo}, {c2, Secondo}, {c3, Terzo}}; break;
    case 1: pulsanti = {{c1, Unico}, {c2, Terzo}}; break;
    default: pulsanti = {{c1.isEmpty() ? QStringLiteral("OK") : c1, Unico}}; break;
    }
    std::vector<QPushButton *> creati;
    for (const Pulsante &p : pulsanti) {
        QPushButton *b = box.addButton(p.testo, QMessageBox::ActionRole);
        b->setObjectName(QStringLiteral("pulsante%1").arg(p.id));
        creati.push_back(b);
    }
    box.setDefaultButton(creati.front());
    const std::size_t esc = creati.size() - ((stile & ConAiuto) && creati.size() > 1 ? 2 : 1);
    box.setEscapeButton(creati[esc]);
    box.exec();
    for (std::size_t i = 0; i < creati.size(); ++i) {
        if (box.clickedButton() == creati[i])
            return pulsanti[i].id;
    }
    return pulsanti[esc].id;
}

} // namespace modMsgBox

namespace modCvDialog {
namespace {

QString &ultima()
{
    static QString u;
    return u;
}

RispostaDialogo &risposta()
{
    static RispostaDialogo r = nullptr;
    return r;
}

QString iniziale(const QString &file, const QString &cartella)
{
    if (file.isEmpty())
        return cartella;
    if (QFileInfo(file).isAbsolute())
        return file;
    return cartella + file;
}

bool concludi(QString &file, const QString &scelto, QString *titoloFile)
{
    if (scelto.isEmpty()) {
        file.clear();
        if (titoloFile)
            titoloFile->clear();
        return false;
    }
    file = scelto;
    if (titoloFile)
        *titoloFile = QFileInfo(scelto).fileName();
    ImpostaUltimaCartella(scelto);
    return true;
}

} // namespace

void MsgBoxHelp(QWidget *owner, const QString &titolo, const QString &testo, const QString &pagina,
                int icona)
{
    // The help button reads as the standard one in the language of Qt's texts.
    const int r = modMsgBox::MsgBoxPulsanti(owner, titolo, testo, icona + 4 + modMsgBox::ConAiuto, QStringLiteral("Ok"),
                                            QCoreApplication::translate("QPlatformTheme", "Help"));
    if (r == modMsgBox::Secondo)
        Principale::ApriPaginaAiuto(pagina);
}

void InstallaAvvisi()
{
    Avvisi::imposta([](const Avvisi::Messaggio &m) {
        MsgBoxHelp(nullptr, m.titolo, m.testo, m.paginaAiuto, int(m.icona));
    });
}

QString UltimaCartella() { return ultima(); }

void ImpostaUltimaCartella(const QString &percorso)
{
    if (percorso.isEmpty())
        return;
    const QString c = RegoleFinestre::cartellaDi(percorso);
    if (!c.isEmpty())
        ultima() = c;
}

void ImpostaRispostaDialoghi(RispostaDialogo r) { risposta() = r; }

bool DialogoApri(QString &file, const QString &filtro, const QString &titolo, const QString &estensione,
                 QWidget *owner, QString *titoloFile, QString &cartella)
{
    Q_UNUSED(estensione);
    if (cartella.isEmpty())
        cartella = ultima();
    QString scelto;
    if (risposta()) {
        scelto = risposta()(titolo, iniziale(file, cartella));
    } else {
        QFileDialog d(owner, titolo, iniziale(file, cartella));
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilters(RegoleFinestre::filtriDialogo(filtro));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            scelto = d.selectedFiles().first();
    }
    return concludi(file, scelto, titoloFile);
}

bool DialogoSalva(QString &file, const QString &filtro, const QString &titolo, const QString &estensione,
                  QWidget *owner, QString *titoloFile, bool chiediSovrascrittura, QString &cartella)
{
    if (cartella.isEmpty())
        cartella = ultima();
    QString scelto;
    if (risposta()) {
        scelto = risposta()(titolo, iniziale(file, cartella));
    } else {
        scelto = DialogoSalva::chiedi(owner, titolo, iniziale(file, cartella),
                                      RegoleFinestre::filtriDialogo(filtro).join(QStringLiteral(";;")), estensione,
                                      chiediSovrascrittura);
    }
    return concludi(file, scelto, titoloFile);
}

bool DialogoApri(QString &file, const QString &filtro, const QString &titolo, const QString &estensione,
                 QWidget *owner)
{
    QString cartella;
    return DialogoApri(file, filtro, titolo, estensione, owner, nullptr, cartella);
}

bool DialogoSalva(QString &file, const QString &filtro, const QString &titolo, const QString &estensione,
                  QWidget *owner, bool chiediSovrascrittura)
{
    QString cartella;
    return DialogoSalva(file, filtro, titolo, estensione, owner, nullptr, chiediSovrascrittura, cartella);
}

namespace {

std::uint32_t aBgr(const QColor &c) { return Vb::RGB(c.red(), c.green(), c.blue()); }

void coloriIniziali()
{
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    const QPalette p = QApplication::palette();
    const std::array<QColor, 16> sistema = {
        p.color(QPalette::Mid), p.color(QPalette::Window), p.color(QPalette::Highlight),
        p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Button),
        p.color(QPalette::Base), p.color(QPalette::Shadow), p.color(QPalette::ButtonText),
        p.color(QPalette::Text), p.color(QPalette::HighlightedText), p.color(QPalette::Light),
        p.color(QPalette::Midlight), p.color(QPalette::Dark), p.color(QPalette::Highlight),
        p.color(QPalette::HighlightedText), p.color(QPalette::Button)};
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, sistema[std::size_t(i)]);
}

} // namespace

bool ScegliColore(std::uint32_t &colore, bool qualsiasi, bool aperto, bool impedisciAperto, QWidget *owner)
{
    Q_UNUSED(qualsiasi);
    Q_UNUSED(aperto);
    Q_UNUSED(impedisciAperto);
    coloriIniziali();
    const QColor c = QColorDialog::getColor(ColoreVb(colore), owner);
    if (!c.isValid()) {
        colore = 0xFFFFFFFFu;
        return false;
    }
    colore = aBgr(c);
    return true;
}

void ScegliColoreSfondo(QWidget *controllo, QWidget *owner)
{
    if (!controllo)
        return;
    std::uint32_t c = aBgr(controllo->palette().color(controllo->backgroundRole()));
    if (ScegliColore(c, true, true, false, owner)) {
        QPalette p = controllo->palette();
        p.setColor(controllo->backgroundRole(), ColoreVb(c));
        controllo->setPalette(p);
        controllo->setAutoFillBackground(true);
    }
}

} // namespace modCvDialog

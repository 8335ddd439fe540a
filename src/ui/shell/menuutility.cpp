#include "menuutility.h"

#include "kvmain.h"

#include <common/frmsistop.h>
#include <core/documenti.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <platform/disposizione.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <shell/vocimenu.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QToolButton>

namespace MenuUtility {
namespace {

Avvio &avvioProva()
{
    static Avvio a = nullptr;
    return a;
}

bool avvia(const VociMenu::Comando &c)
{
    if (avvioProva())
        return avvioProva()(c.programma, c.argomenti);
    return QProcess::startDetached(c.programma, c.argomenti);
}

QString avvertenza() { return modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")); }

void nonAvviato(QWidget *finestra, const QString &cosa)
{
    modCvDialog::MsgBoxHelp(finestra, avvertenza(), QStringLiteral("Impossibile avviare %1.").arg(cosa), QString(),
                            64);
}

// The text editor: an installed one is started empty; without one the desktop opens the
// program's own text file in the documents folder with its default editor.
void bloccoNote(QWidget *finestra)
{
    if (const auto c = VociMenu::trovaProgramma(VociMenu::candidatiEditor())) {
        if (!avvia(*c))
            nonAvviato(finestra, QStringLiteral("l'editor di testo"));
        return;
    }
    const QString file = Principale::CartellaDocumenti() + QLatin1String("blocconote.txt");
    QFile f(file);
    if (!f.exists() && f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.close();
    if (!Principale::ApriDocumento(file))
        nonAvviato(finestra, QStringLiteral("l'editor di testo"));
}

void programma(QWidget *finestra, const QStringList &candidati, const QString &cosa)
{
    const auto c = VociMenu::trovaProgramma(candidati);
    if (!c || !avvia(*c))
        nonAvviato(finestra, cosa);
}

void collega(kvmain &finestra, const QString &nome, std::function<void()> f)
{
    QAction *a = finestra.voce(nome);
    if (!a)
        return;
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, &finestra, std::move(f));
}

} // namespace

void ImpostaAvvio(Avvio a) { avvioProva() = a; }

void aggiorna(kvmain &finestra)
{
    auto abilita = [&finestra](const QString &nome, bool si) {
        if (QAction *a = finestra.voce(nome))
            a->setEnabled(si);
    };
    abilita(QStringLiteral("mnuutility(6)"),
            VociMenu::trovaProgramma(VociMenu::candidatiCalcolatrice()).has_value());
    for (int i : {1, 2, 5})
        abilita(QStringLiteral("mnusisutil(%1)").arg(i),
                VociMenu::trovaProgramma(VociMenu::candidatiSistema(i)).has_value());
}

void Installa(kvmain &finestra)
{
    QWidget *w = &finestra;
    collega(finestra, QStringLiteral("mnuutility(5)"), [w] { bloccoNote(w); });
    collega(finestra, QStringLiteral("mnuutility(6)"), [w] {
        programma(w, VociMenu::candidatiCalcolatrice(), QStringLiteral("la calcolatrice"));
    });
    collega(finestra, QStringLiteral("mnuutility(13)"), [&finestra] { finestra.EstrazioneCasuale(); });
    const std::pair<int, const char *> sistema[] = {
        {1, "il pannello di controllo"}, {2, "le proprietà dello schermo"}, {5, "le proprietà di rete"}};
    for (const auto &[i, cosa] : sistema) {
        const int indice = i;
        const QString descrizione = QString::fromUtf8(cosa);
        collega(finestra, QStringLiteral("mnusisutil(%1)").arg(i), [w, indice, descrizione] {
            programma(w, VociMenu::candidatiSistema(indice), descrizione);
        });
    }
    // The program's own windows stand for the desktop's.
    collega(finestra, QStringLiteral("mnusisutil(3)"), [&finestra] { Disposizione::affianca(*finestra.area()); });
    collega(finestra, QStringLiteral("mnusisutil(4)"), [&finestra] { Disposizione::sovrapponi(*finestra.area()); });
    for (int i : {0, 2, 4, 6, 8, 9, 10})
        collega(finestra, QStringLiteral("mnuhelp(%1)").arg(i), [w, i] { apriAiuto(w, i); });
    if (QToolButton *b = finestra.pulsanteToolbar(QStringLiteral("notepad"))) {
        b->setEnabled(true);
        QObject::connect(b, &QToolButton::clicked, &finestra, [w] { bloccoNote(w); });
    }
    for (const char *m : {"utimenu", "mnuutility(11)"}) {
        if (QMenu *menu = finestra.menu(QLatin1String(m)))
            QObject::connect(menu, &QMenu::aboutToShow, &finestra, [&finestra] { aggiorna(finestra); });
    }
    aggiorna(finestra);
}

bool apriAiuto(QWidget *finestra, int indice)
{
    const QString indirizzo = VociMenu::indirizzoAiuto(indice);
    if (Principale::ApriDocumento(indirizzo))
        return true;
    modCvDialog::MsgBoxHelp(finestra, avvertenza(),
                            QStringLiteral("Impossibile aprire l'indirizzo \"%1\".").arg(indirizzo), QString(), 64);
    return false;
}

void EstrazioneCasuale(QWidget *finestra)
{
    frmSistOp d;
    d.paginahelp = QStringLiteral("guida-in-linea-cerulvane/utility/estrai-n-numeri-234");
    d.setWindowTitle(QStringLiteral("Estrazione casuale numeri"));
    d.Label1->setText(QStringLiteral("Indicare il numero di numeri da estrarre"));
    d.Label1->setGeometry(d.Label1->x(), d.Combo1->y() - Twips::toPixelsY(300), d.Label1->width(),
                          Twips::toPixelsY(285));
    d.Combo2->addItems(VociMenu::dimensioniGioco());
    d.Combo2->setCurrentIndex(0);
    d.Combo2->setVisible(true);
    d.lblcombo2->setText(QStringLiteral("Numero di numeri del gioco"));
    d.lblcombo2->setVisible(true);
    Principale::RiempiListaNumeri(*d.Combo1, 89, 1, 4);
    d.exec();
    if (!d.risposta)
        return;
    const int n = int(Vb::Val(d.Combo2->currentText()));
    const int k = d.Combo1->currentIndex() + 1;
    if (k > n) {
        modMsgBox::MsgBoxPulsanti(finestra, modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                                  VociMenu::testoTroppiNumeri(), 48, QStringLiteral("Ok"));
        return;
    }
    const QString formazione = VociMenu::testoFormazione(VociMenu::estraiOrdinati(k, n));
    const int r = modMsgBox::MsgBoxPulsanti(finestra, QStringLiteral("Risultato estrazione"),
                                            VociMenu::testoRisultato(formazione), 64 + 4, QStringLiteral("Copia"),
                                            QStringLiteral("Chiudi"));
    if (r == modMsgBox::Primo) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(formazione);
    }
}

} // namespace MenuUtility

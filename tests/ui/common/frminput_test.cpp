// Text input dialog and Principale::InputTesto.
#include "selettoriprove.h"
#include "support/qtprinters.h"
#include "support/allamodale.h"

#include <common/frminput.h>
#include <controls/vqbuttons_h.h>

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace frminput_test {

TEST(frminput, EnterConfirmsTheTypedText)
{
    Prove::Ambiente amb;
    QString risposta = QStringLiteral("prima");
    Modali::allaProssima<frminput>([](frminput *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Nuova tabella"));
        EXPECT_EQ(f->Label1->text(), QStringLiteral("Nome della tabella:"));
        auto *t = f->findChild<QLineEdit *>(QStringLiteral("Text1"));
        EXPECT_EQ(t->selectedText(), QStringLiteral("Tabella 1")); // initial text selected
        EXPECT_EQ(f->CmdAnnulla->Caption(), QStringLiteral("Annulla"));
        EXPECT_EQ(f->CmdOk->Caption(), QStringLiteral("Ok"));
        Prove::fotografa(f, QStringLiteral("frminput"));
        Prove::tasto(t, Qt::Key_Escape); // Esc does nothing
        EXPECT_TRUE(f->isVisible());
        t->setFocus();
        Prove::scrivi(t, QStringLiteral("Ambi"));
        Prove::tasto(t, Qt::Key_Return);
    });
    EXPECT_TRUE(Principale::InputTesto(QStringLiteral("Tabella 1"), QStringLiteral("Nuova tabella"),
                                       QStringLiteral("Nome della tabella:"), risposta));
    EXPECT_EQ(risposta, QStringLiteral("Ambi"));
}

TEST(frminput, CancelLeavesTheAnswer)
{
    Prove::Ambiente amb;
    QString risposta = QStringLiteral("prima");
    Modali::allaProssima([](QWidget *m) {
        auto *t = m->findChild<QLineEdit *>(QStringLiteral("Text1"));
        t->setText(QStringLiteral("altro"));
        Prove::clicca(m->findChild<vqButtons_H *>(QStringLiteral("CmdAnnulla")));
    });
    EXPECT_FALSE(Principale::InputTesto(QStringLiteral("x"), QStringLiteral("T"),
                                        QStringLiteral("?"), risposta));
    EXPECT_EQ(risposta, QStringLiteral("prima"));
}

TEST(frminput, F1OpensTheHelpPageAndOkButtonConfirms)
{
    QStringList aperte;
    const auto prima = DialogoModale::impostaApriPagina(
        [&aperte](const QString &p) { aperte << p; });
    QString risposta;
    Modali::allaProssima([](QWidget *m) {
        Prove::tasto(m->findChild<QLineEdit *>(QStringLiteral("Text1")), Qt::Key_F1);
        Prove::clicca(m->findChild<vqButtons_H *>(QStringLiteral("CmdOk")));
    });
    EXPECT_TRUE(Principale::InputTesto(QStringLiteral("5"), QStringLiteral("T"),
                                       QStringLiteral("?"), risposta,
                                       QStringLiteral("guida-in-linea-cerulvane/pagina-1")));
    DialogoModale::impostaApriPagina(prima);
    EXPECT_EQ(risposta, QStringLiteral("5"));
    EXPECT_EQ(aperte, QStringList{QStringLiteral("guida-in-linea-cerulvane/pagina-1")});
}

} // namespace frminput_test

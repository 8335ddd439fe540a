// F1 on the desktop tools opens their help page and goes no further; other keys pass.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"
#include "modaliprova.h"

#include <shell/frmclock.h>
#include <shell/frmlente.h>
#include <shell/tastoaiuto.h>

#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <shell/indirizziweb.h>

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tastoaiuto_test {

using ModaliProva::indirizziAperti;
using ModaliProva::registraIndirizzo;

class TastoAiutoProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        indirizziAperti().clear();
        Principale::ImpostaApertura(registraIndirizzo);
    }
    void TearDown() override { Principale::ImpostaApertura(nullptr); }
    TempDataFolder m_dati;
};

TEST_F(TastoAiutoProva, OnlyF1OpensThePageAndIsTaken)
{
    QKeyEvent altro(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    altro.ignore();
    EXPECT_FALSE(TastoAiuto(&altro, QStringLiteral("pagina")));
    EXPECT_FALSE(altro.isAccepted());
    QKeyEvent rilascio(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    EXPECT_FALSE(TastoAiuto(&rilascio, QStringLiteral("pagina")));
    EXPECT_TRUE(indirizziAperti().isEmpty());

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    f1.ignore();
    EXPECT_TRUE(TastoAiuto(&f1, QStringLiteral("pagina")));
    EXPECT_TRUE(f1.isAccepted());
    EXPECT_EQ(indirizziAperti(), QStringList{IndirizziWeb::paginaAiuto(QStringLiteral("pagina"))});
}

TEST_F(TastoAiutoProva, TheClockAndTheMagnifierOpenTheirPage)
{
    const QString pagina = IndirizziWeb::paginaAiuto(QStringLiteral("guida-in-linea-cerulvane/utility/lente-orologio-223"));
    std::unique_ptr<QWidget> finestre[] = {std::make_unique<frmclock>(), std::make_unique<Zoom>()};
    for (auto &w : finestre) {
        indirizziAperti().clear();
        QTest::keyClick(w.get(), Qt::Key_F1);
        EXPECT_EQ(indirizziAperti(), QStringList{pagina}) << w->metaObject()->className();
    }
}

TEST_F(TastoAiutoProva, WithoutABrowserTheHelpKeySaysSo)
{
    QStringList messaggi;
    const Avvisi::Gestore prima = Avvisi::imposta([&](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    Principale::ImpostaApertura([](const QString &) { return false; });
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    EXPECT_TRUE(TastoAiuto(&f1, QStringLiteral("pagina")));
    Avvisi::imposta(prima);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(IndirizziWeb::paginaAiuto(QStringLiteral("pagina")))) << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Impossibile aprire la pagina della guida")));
}

} // namespace tastoaiuto_test

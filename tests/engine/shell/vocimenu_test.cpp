// What the menus carry: the icon table, the Aiuto addresses, the outside programs and the
// random draw's formation.
#include "support/pathprova.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <core/impostazioni.h>
#include <shell/indirizziweb.h>
#include <shell/vocimenu.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace vocimenu_test {

TEST(VociMenuTabella, HasEveryRowOnceWithAPictureAndTheGameRows)
{
    const QList<VociMenu::IconaVoce> &t = VociMenu::tabellaIcone();
    ASSERT_EQ(t.size(), 153);
    QSet<QString> voci;
    for (const VociMenu::IconaVoce &r : t) {
        EXPECT_FALSE(r.immagine.isEmpty()) << r.voce.toStdString();
        EXPECT_FALSE(r.aiuto.isEmpty()) << r.voce.toStdString();
        EXPECT_FALSE(voci.contains(r.voce)) << "repeated " << r.voce.toStdString();
        voci.insert(r.voce);
    }
    auto riga = [&t](const char *voce) {
        for (const VociMenu::IconaVoce &r : t) {
            if (r.voce == QLatin1String(voce))
                return r;
        }
        return VociMenu::IconaVoce{};
    };
    struct Atteso { const char *voce, *immagine, *aiuto; };
    const Atteso attesi[] = {
        {"mnumodifica(0)", "cut", "Taglia il testo selezionato"},
        {"mnuarchivio(0)", "ita", "Archivio Lotto Italiano"},
        {"mnuarchivio(2)", "10l", "Archivio 10eLotto"},
        {"mnuarchivio(4)", "mid", "Archivio MillionDay"},
        {"mnuarchivio(8)", "wfl", "Archivio WinForLife"},
        {"mnupar(2)", "10l", "Parametri di Ricerca 10eLotto"},
        {"mnupar(7)", "mid", "Parametri di Ricerca MillionDay"},
        {"mnuopzioni(2)", "barrepuls", "Barre dei pulsanti"},
        {"mnuTabAmbi(1)", "tutti", "Tabelle ambi"},
        {"mnuutility(2)", "tabstat", "Tabelle delle combinazioni e delle probabilità"},
        {"mnuhelp(12)", "about", "Informazioni sul programma"},
    };
    for (const Atteso &a : attesi) {
        const VociMenu::IconaVoce r = riga(a.voce);
        EXPECT_EQ(r.immagine, QLatin1String(a.immagine)) << a.voce;
        EXPECT_EQ(r.aiuto, QString::fromUtf8(a.aiuto)) << a.voce;
    }
    // The first and last rows, in the order the set-up applies them.
    EXPECT_EQ(t.first().voce, QStringLiteral("mnumodifica(0)"));
    EXPECT_EQ(t.last().voce, QStringLiteral("mnuhelp(12)"));
    EXPECT_FALSE(voci.contains(QStringLiteral("mnuopzioni(3)")));
}

TEST(VociMenuAiuto, AddressesAreWebPagesAndFollowTheSettings)
{
    TempDataFolder dati;
    for (int i : {0, 2, 4, 6, 8, 9, 10}) {
        const QString a = VociMenu::indirizzoAiuto(i);
        EXPECT_EQ(IndirizziWeb::classifica(a), IndirizziWeb::Destinazione::Web) << i << " " << a.toStdString();
    }
    EXPECT_TRUE(VociMenu::indirizzoAiuto(6).endsWith(QLatin1String("/login")));
    EXPECT_EQ(VociMenu::indirizzoAiuto(0), IndirizziWeb::sitoAiuto());
    EXPECT_TRUE(VociMenu::indirizzoAiuto(1).isEmpty());
    EXPECT_TRUE(VociMenu::indirizzoAiuto(12).isEmpty());
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoAssistenza"),
                          QStringLiteral("https://aiuto.example.org"));
    EXPECT_EQ(VociMenu::indirizzoAiuto(6), QStringLiteral("https://aiuto.example.org/login"));
}

class VociMenuProgrammi : public ::testing::Test
{
protected:
    void installa(const QString &nome) { m_programmi.installa(nome); }
    PathProva m_programmi;
};

TEST_F(VociMenuProgrammi, FindsTheFirstInstalledCandidateWithItsArguments)
{
    EXPECT_FALSE(VociMenu::trovaProgramma(VociMenu::candidatiCalcolatrice()).has_value());
    installa(QStringLiteral("xcalc"));
    auto c = VociMenu::trovaProgramma(VociMenu::candidatiCalcolatrice());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->programma, m_programmi.percorso(QStringLiteral("xcalc")));
    installa(QStringLiteral("kcalc"));
    c = VociMenu::trovaProgramma(VociMenu::candidatiCalcolatrice());
    EXPECT_EQ(c->programma, m_programmi.percorso(QStringLiteral("kcalc"))); // kcalc comes before xcalc
    EXPECT_TRUE(c->argomenti.isEmpty());

    installa(QStringLiteral("gnome-control-center"));
    c = VociMenu::trovaProgramma(VociMenu::candidatiSistema(2));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->argomenti, QStringList{QStringLiteral("display")});
    // A file that is not executable is no program.
    QFile f(m_programmi.percorso(QStringLiteral("gedit")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(VociMenu::trovaProgramma(VociMenu::candidatiEditor()).has_value());
}

TEST(VociMenuEstrazione, DrawsDistinctSortedNumbersWithinTheSet)
{
    const QList<std::int16_t> tutti = VociMenu::estraiOrdinati(55, 55);
    ASSERT_EQ(tutti.size(), 55);
    for (int i = 0; i < 55; ++i)
        EXPECT_EQ(tutti[i], i + 1);
    QString atteso;
    for (int i = 1; i <= 55; ++i)
        atteso += (i > 1 ? QStringLiteral(".") : QString()) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(VociMenu::testoFormazione(tutti), atteso);

    for (int giro = 0; giro < 20; ++giro) {
        const QList<std::int16_t> c = VociMenu::estraiOrdinati(5, 20);
        ASSERT_EQ(c.size(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_GE(c[i], 1);
            EXPECT_LE(c[i], 20);
            if (i > 0) {
                EXPECT_LT(c[i - 1], c[i]);
            }
        }
    }
    EXPECT_TRUE(VociMenu::estraiOrdinati(25, 20).isEmpty());
    EXPECT_TRUE(VociMenu::estraiOrdinati(0, 20).isEmpty());
    EXPECT_EQ(VociMenu::testoFormazione({7, 12, 90}), QStringLiteral("07.12.90"));
    EXPECT_EQ(VociMenu::testoRisultato(QStringLiteral("07.12")),
              QStringLiteral("La formazione estratta è:\r\n\r\n07.12\r\n\r\nPremere 'Copia' per copiarla negli appunti."));
}

} // namespace vocimenu_test

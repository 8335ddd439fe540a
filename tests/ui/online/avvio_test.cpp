// The archive update window reached from the main window's menu (Ctrl+A) and toolbar, and
// the start-up that checks for a program update before the archives exist.
#include "serverprova.h"

#include "support/cartelladatiimpostata.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <archives/avvioarchivi.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <online/agg.h>
#include <platform/inifile.h>
#include <shell/applicazione.h>
#include <shell/kvmain.h>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace avvio_test {

using namespace serverprova;

TEST(AggiornamentoDalMenu, MenuEToolbarApronoLaFinestra)
{
    TempDataFolder dati;
    Avvio::PreparaStatoComune(dati.path());
    ServerFinto finto;
    // Revisions no higher than the local ones: nothing to offer.
    finto.imposta(QStringLiteral("/cerulvane_aggversarc.php"), {200, "0,0,0,0,0,0,0", 0});
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoAggiornamenti"), finto.base());
    QStringList messaggi;
    const auto vecchio = Avvisi::imposta([&](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    AvvioArchivi::CreaArchivi();
    {
        kvmain w;
        w.chiediConferma = false;
        w.show();
        QAction *voce = w.voce(QStringLiteral("mnuarchivio(15)"));
        ASSERT_TRUE(voce);
        EXPECT_TRUE(voce->isEnabled());
        EXPECT_EQ(voce->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        GuardiaModali guardia;
        voce->trigger();
        ASSERT_EQ(w.findChildren<agg *>().size(), 1);
        auto *pulsante = w.findChild<QToolButton *>(QStringLiteral("agg"));
        ASSERT_TRUE(pulsante);
        EXPECT_TRUE(pulsante->isEnabled());
        pulsante->click();
        const QList<agg *> finestre = w.findChildren<agg *>();
        ASSERT_EQ(finestre.size(), 2);
        EXPECT_TRUE(guardia.viste.isEmpty());
        EXPECT_EQ(finto.richieste.count(QStringLiteral("GET /cerulvane_aggversarc.php")), 2);
        // Seven rows, the Lotto first, with their draw counts.
        auto *lista = finestre[0]->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->topLevelItemCount(), 7);
        EXPECT_EQ(lista->topLevelItem(0)->text(0), Principale::NomeGioco(0));
        EXPECT_EQ(lista->topLevelItem(0)->text(2), QString::number(Principale::ArchivioGioco(0)->NumeroEstrazioni));
        Fotografie::aRichiesta(*finestre[0]->cornice(), QStringLiteral("agg.png"));
        for (agg *f : finestre)
            f->Unload();
    }
    AvvioArchivi::RilasciaArchivi();
    Avvisi::imposta(vecchio);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
}

TEST(AggiornamentoAllAvvio, ControlloPrimaDegliArchivi)
{
    TempDataFolder dati;
    ServerFinto finto;
    finto.imposta(QStringLiteral("/cerulvaneupdate.php"), {200, "9.0.0#pubblica#cerulvaneupdate-9.0.0.sh##", 0});
    finto.imposta(QStringLiteral("/cerulvane_aggversarc.php"), {200, "0,0,0,0,0,0,0", 0});
    ASSERT_TRUE(IniFile::write(dati.file(QStringLiteral("cerulvane.ini")), u"Generale", u"IndirizzoAggiornamenti",
                               finto.base()));
    {
        QFile resto(dati.file(QStringLiteral("cerulvaneupdate-1.0.0.sh")));
        ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
        resto.write("x");
    }
    const CartellaDatiImpostata impostata(dati.path());
    int archiviAllaFinestra = -1; // seen: 0 before the archives, 1 after
    GuardiaModali guardia; // "No" to the leftover package, "Procedi senza aggiornare"
    guardia.osserva = [&](QWidget *m) {
        if (m->objectName() == QLatin1String("frmUpdate"))
            archiviAllaFinestra = Principale::ArchivioGioco(0) != nullptr;
    };
    auto sessione = Applicazione::avvia(0);
    ASSERT_TRUE(sessione);
    EXPECT_TRUE(guardia.viste.contains(QStringLiteral("frmUpdate"))) << guardia.viste.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(archiviAllaFinestra, 0) << "the update window showed after the archives were made";
    EXPECT_TRUE(std::any_of(guardia.viste.begin(), guardia.viste.end(),
                            [](const QString &v) { return v.contains(QStringLiteral("cerulvaneupdate-1.0.0.sh")); }));
    EXPECT_TRUE(QFile::exists(dati.file(QStringLiteral("cerulvaneupdate-1.0.0.sh"))));
    EXPECT_EQ(finto.richieste.value(0), QStringLiteral("GET /cerulvaneupdate.php"));
    ASSERT_NE(Principale::ArchivioGioco(0), nullptr);
    sessione->finestra->chiediConferma = false;
    Applicazione::chiudi(std::move(sessione));
}

} // namespace avvio_test

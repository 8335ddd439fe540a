// The recent-scripts menu of the script window: scripts opened push the oldest out, a listed
// one reopened moves up without rewriting the settings, a new window reads the list back and
// leaves out files that are gone.
#include <support/tempdatafolder.h>

#include <core/impostazioni.h>
#include <script/frmquillex.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace recenti_test {

QStringList voci(frmQuillex &f)
{
    QStringList l;
    for (QAction *a : f.findChild<QToolButton *>("open")->menu()->actions())
        l << a->text();
    return l;
}

TEST(MenuRecenti, TheOpenMenuListsTheSixNewestScripts)
{
    TempDataFolder dati;
    QStringList percorsi;
    for (int i = 1; i <= 7; ++i) {
        percorsi << dati.file(QStringLiteral("s%1.qx").arg(i));
        QFile file(percorsi.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Sub Main()\r\nEnd Sub\r\n");
    }
    {
        frmQuillex f;
        for (const QString &p : percorsi)
            f.apriScript(p);
        const QStringList attese = {percorsi[6], percorsi[5], percorsi[4], percorsi[3], percorsi[2], percorsi[1]};
        EXPECT_EQ(voci(f), attese);
        EXPECT_EQ(Principale::LeggiIni("Quillex", "Recente1", ""), percorsi[6]);
        EXPECT_EQ(Principale::LeggiIni("Quillex", "Recente6", ""), percorsi[1]);
        // The third entry reopened from the menu goes on top; the settings keep their order.
        f.findChild<QToolButton *>("open")->menu()->actions().at(2)->trigger();
        EXPECT_EQ(voci(f).first(), percorsi[4]);
        EXPECT_EQ(f.nomeFile(), percorsi[4]);
        EXPECT_EQ(Principale::LeggiIni("Quillex", "Recente1", ""), percorsi[6]);
    }
    QFile::remove(percorsi[5]);
    frmQuillex g;
    EXPECT_EQ(voci(g), QStringList({percorsi[6], percorsi[4], percorsi[3], percorsi[2], percorsi[1]}));
}

} // namespace recenti_test

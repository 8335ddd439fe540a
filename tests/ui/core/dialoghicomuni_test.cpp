// Placement of the common dialogs: the print engine's dialogs, the font dialog and the
// folder browser all follow the one placement rule once a caller asked for it.
#include "support/allamodale.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <core/dialoghicomuni.h>
#include <core/regolefinestre.h>
#include <print/stampantecorrente.h>

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFontDialog>
#include <QScreen>

#include <gtest/gtest.h>

namespace dialoghicomuni_test {

QRect areaLavoro() { return QApplication::primaryScreen()->availableGeometry(); }

class Collocazione : public ::testing::Test
{
protected:
    void TearDown() override { modApiCommonDialog::ImpostaCentratura(0, 0); }

    // Runs a dialog procedure, noting where its dialog (of that class) showed and closing it.
    template <typename Dialogo, typename F>
    QRect dove(F &&apri)
    {
        QRect r;
        Modali::allaProssima<Dialogo>([&r](Dialogo *d) {
            r = d->frameGeometry();
            d->reject();
        });
        apri();
        return r;
    }
};

TEST_F(Collocazione, ThePrintDialogsPlacementFollowsTheRuleAlsoAtTheRightEdge)
{
    const QRect w = areaLavoro();
    QWidget owner;
    owner.setGeometry(w.right() - 300, w.top() + 100, 200, 200);
    QWidget dialogo;
    dialogo.resize(300, 200);
    struct Caso { int modo; int scarto; };
    for (const Caso c : {Caso{1, 30}, Caso{2, 0}, Caso{3, 30}, Caso{3, 0}, Caso{4, 30}}) {
        modApiCommonDialog::ImpostaCentratura(c.modo, c.scarto);
        modApiCommonDialog::PosizionaDialogo(&dialogo, &owner);
        EXPECT_EQ(dialogo.pos(), RegoleFinestre::posizioneDialogo(c.modo, c.scarto, w, owner.frameGeometry(),
                                                                  dialogo.frameGeometry().size(), QCursor::pos()))
            << "mode " << c.modo << " offset " << c.scarto;
    }
    // Mode 3 beside an owner near the right edge: the dialog ends where the owner ends,
    // less the offset (not merely pushed back inside the work area).
    modApiCommonDialog::ImpostaCentratura(3, 30);
    modApiCommonDialog::PosizionaDialogo(&dialogo, &owner);
    EXPECT_EQ(dialogo.x(), owner.frameGeometry().x() + owner.frameGeometry().width() - 300 - 30);
    // Mode 0 leaves the dialog where it was.
    dialogo.move(7, 9);
    modApiCommonDialog::ImpostaCentratura(0, 30);
    modApiCommonDialog::PosizionaDialogo(&dialogo, &owner);
    EXPECT_EQ(dialogo.pos(), QPoint(7, 9));
}

TEST_F(Collocazione, FontDialogAndFolderBrowserAreCentredOnceAskedAndCancelChangesNothing)
{
    TempDataFolder dati;
    modApiCommonDialog::ImpostaCentratura(1, 30);
    QFont f(QStringLiteral("Sans"), 11);
    std::int32_t colore = 0x123456;
    const QRect font = dove<QFontDialog>([&] { EXPECT_FALSE(modApiCommonDialog::ScegliFont(nullptr, f, colore)); });
    ASSERT_TRUE(font.isValid());
    const QRect w = areaLavoro();
    EXPECT_EQ(font.topLeft(), RegoleFinestre::posizioneDialogo(1, 30, w, w, font.size(), QPoint()));
    EXPECT_EQ(f.pointSize(), 11);
    EXPECT_EQ(colore, 0x123456);

    QString scelta;
    const QRect cartella = dove<QFileDialog>(
        [&] { scelta = modApiCommonDialog::ScegliCartella(nullptr, QStringLiteral("Cartella"), dati.path() + QStringLiteral("Documenti")); });
    ASSERT_TRUE(cartella.isValid());
    EXPECT_EQ(cartella.topLeft(), RegoleFinestre::posizioneDialogo(1, 30, w, w, cartella.size(), QPoint()));
    EXPECT_EQ(scelta, dati.path() + QStringLiteral("Documenti/"));
}

} // namespace dialoghicomuni_test

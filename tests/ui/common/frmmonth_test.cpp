// Date dialog: the date text, the year list and its limits.
#include "selettoriprove.h"
#include "support/qtprinters.h"
#include "support/allamodale.h"

#include <common/frmmonth.h>
#include <controls/vqbuttons_h.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace frmmonth_test {

TEST(frmmonth, CallerOrderAndDateText)
{
    Prove::Ambiente amb;
    frmmonth f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selezionare la data"));
    EXPECT_EQ(f.Combo1->count(), 3000 - 1871 + 1);
    EXPECT_EQ(f.Combo1->currentIndex(), QDate::currentDate().year() - 1871);
    f.Combo1->setCurrentIndex(2024 - 1871);
    f.setValue(QDate(2024, 3, 5));
    f.scrividata();
    EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Data selezionata: martedì 05 marzo 2024"));
    Modali::allaProssima<frmmonth>([](frmmonth *d) {
        d->MonthView1->setSelectedDate(QDate(2024, 3, 8)); // picking a date writes it
        EXPECT_EQ(d->Label1->text(), QStringLiteral("Data selezionata: venerdì 08 marzo 2024"));
        Prove::fotografa(d, QStringLiteral("frmmonth"));
        Prove::clicca(d->findChild<vqButtons_H *>(QStringLiteral("CmdOk")));
    });
    f.exec();
    EXPECT_TRUE(f.risposta);
    EXPECT_EQ(f.Value(), QDate(2024, 3, 8));
}

TEST(frmmonth, YearLimitsTheCalendar)
{
    frmmonth f;
    f.Combo1->setCurrentIndex(0);
    EXPECT_EQ(f.MonthView1->minimumDate(), QDate(1871, 1, 1));
    EXPECT_EQ(f.MonthView1->maximumDate(), QDate(1871, 12, 31));
    EXPECT_EQ(f.Value().year(), 1871);
    Prove::clicca(f.CmdPrecedente); // already the first year
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    Prove::clicca(f.CmdSuccessivo);
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("1872"));
    EXPECT_EQ(f.MonthView1->maximumDate(), QDate(1872, 12, 31));
    f.Combo1->setCurrentIndex(f.Combo1->count() - 1);
    Prove::clicca(f.CmdSuccessivo);
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("3000"));
    // A leap day moves to the 28th in a common year.
    f.setValue(QDate(2024, 2, 29));
    Prove::clicca(f.CmdSuccessivo);
    EXPECT_EQ(f.Value(), QDate(2025, 2, 28));
}

TEST(frmmonth, AnnullaAnswersFalse)
{
    Prove::Ambiente amb;
    frmmonth f;
    EXPECT_EQ(f.CmdAnnulla->Caption(), QStringLiteral("Annulla"));
    Modali::allaProssima([](QWidget *m) {
        Prove::clicca(m->findChild<vqButtons_H *>(QStringLiteral("CmdAnnulla")));
    });
    f.exec();
    EXPECT_FALSE(f.risposta);
}

} // namespace frmmonth_test

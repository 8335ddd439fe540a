// The main window as it opens.
#include "support/qtprinters.h"

#include <shell/kvmain.h>

#include <core/principale.h>

#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

TEST(Kvmain, OpensTitledWithTheProgramVersion)
{
    kvmain w;
    EXPECT_EQ(w.windowTitle(), Principale::TitoloProgramma());
    EXPECT_TRUE(w.windowTitle().startsWith(QLatin1String("Cerulvane 2.0 rev.")));
    EXPECT_NE(w.findChild<QMdiArea *>(QStringLiteral("MDIArea")), nullptr);
}

} // namespace

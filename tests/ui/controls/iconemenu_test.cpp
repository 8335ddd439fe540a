// The icon menu's item list: captions, keys, indexes, adding and removing items, the
// hierarchy, and the row metrics.
#include <controls/iconemenu.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace iconemenu_test {

// A window with File (Open, -, Print\tCtrl+P, Recent > (One, Two)) and a hidden Edit menu
// before Tools (Options).
struct Finestra
{
    QMainWindow w;
    IconeMenu im;
    Finestra()
    {
        QMenu *file = w.menuBar()->addMenu(QStringLiteral("&File"));
        file->menuAction()->setObjectName(QStringLiteral("mnufile"));
        file->addAction(QStringLiteral("&Open"))->setObjectName(QStringLiteral("mnuapri"));
        file->addSeparator()->setObjectName(QStringLiteral("mnusep"));
        QAction *stampa = file->addAction(QStringLiteral("&Print"));
        stampa->setObjectName(QStringLiteral("mnustampa(0)"));
        stampa->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
        QMenu *recenti = file->addMenu(QStringLiteral("&Recent"));
        recenti->menuAction()->setObjectName(QStringLiteral("mnurecenti"));
        recenti->addAction(QStringLiteral("One"))->setObjectName(QStringLiteral("mnuuno"));
        recenti->addAction(QStringLiteral("&Item"))->setObjectName(QStringLiteral("mnudue"));
        QMenu *modifica = w.menuBar()->addMenu(QStringLiteral("&Edit"));
        modifica->menuAction()->setObjectName(QStringLiteral("mnumodifica"));
        modifica->addAction(QStringLiteral("Cut"))->setObjectName(QStringLiteral("mnumodifica(0)"));
        modifica->menuAction()->setVisible(false);
        QMenu *strumenti = w.menuBar()->addMenu(QStringLiteral("&Tools"));
        strumenti->menuAction()->setObjectName(QStringLiteral("mnustrumenti"));
        strumenti->addAction(QStringLiteral("Options"))->setObjectName(QStringLiteral("mnuopzioni(3)"));
        im.SubClassMenu(w);
    }
};

} // namespace iconemenu_test

using namespace iconemenu_test;

TEST(IconeMenuVoci, CaptionsAreReadIntoTextShortcutAndColumnMarkers)
{
    struct Caso
    {
        const char *caption;
        const char *testo;
        const char *scorciatoia;
        const char *accel;
        bool barBreak;
        bool breakColonna;
    };
    const Caso casi[] = {
        {"Save\tCtrl+S", "Save", "Ctrl+S", "", false, false},
        {"|Tools", "Tools", nullptr, "", true, false},
        {"A||B", "A|B", nullptr, "", false, false},
        {"^Col", "Col", nullptr, "", false, true},
        {"A^^B", "A^B", nullptr, "", false, false},
        {"Ap&ri", "Ap&ri", nullptr, "R", false, false},
        {"&&Tab&o", "&&Tab&o", nullptr, "&", false, false},
        {"Fine&", "Fine&", nullptr, "", false, false},
        {"|&Stampa\tCtrl+Shift+P", "&Stampa", "Ctrl+Shift+P", "S", true, false},
    };
    for (const Caso &c : casi) {
        const VociIconeMenu::Didascalia d = VociIconeMenu::ParseCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(d.testo, QString::fromUtf8(c.testo)) << c.caption;
        EXPECT_EQ(d.scorciatoia.isNull(), c.scorciatoia == nullptr) << c.caption;
        if (c.scorciatoia) {
            EXPECT_EQ(d.tasti, QKeySequence(QString::fromUtf8(c.scorciatoia))) << c.caption;
        }
        EXPECT_EQ(d.accel, QString::fromUtf8(c.accel)) << c.caption;
        EXPECT_EQ(d.barBreak, c.barBreak) << c.caption;
        EXPECT_EQ(d.breakColonna, c.breakColonna) << c.caption;
    }
    EXPECT_EQ(VociIconeMenu::ParseCaption(QStringLiteral("Save\tCtrl+S")).tasti,
              QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST(IconeMenuVoci, RowsAndRowsPerScreen)
{
    EXPECT_EQ(VociIconeMenu::altezzaRiga(16), 22);
    EXPECT_EQ(VociIconeMenu::altezzaRiga(22), 22);
    EXPECT_EQ(VociIconeMenu::altezzaRiga(23), 29);
    EXPECT_EQ(VociIconeMenu::altezzaRiga(24), 30);
    EXPECT_EQ(VociIconeMenu::righePerSchermo(1000, 22), 45);
    EXPECT_EQ(VociIconeMenu::righePerSchermo(1000, 30), 33);
    Finestra f;
    EXPECT_GE(f.im.lRowHeight(), 22);
    EXPECT_GT(f.im.MenuItemsPerScreen(), 0);
}

TEST(IconeMenuVoci, TakeOverNamesTheShownItemsDepthFirst)
{
    Finestra f;
    const QStringList attese{"mnufile", "mnuapri", "mnusep", "mnustampa(0)", "mnurecenti", "mnuuno", "mnudue",
                             "mnustrumenti", "mnuopzioni(3)"};
    ASSERT_EQ(f.im.count(), attese.size());
    for (int i = 1; i <= f.im.count(); ++i)
        EXPECT_EQ(f.im.MenuKey(i), attese.at(i - 1)) << i;
    // The hidden menu shifts no key: the item after it is still found by name.
    EXPECT_EQ(f.im.MenuIndex(QStringLiteral("mnumodifica(0)")), -1);
    EXPECT_EQ(f.im.Caption(QStringLiteral("mnuopzioni(3)")), QStringLiteral("Options"));
    EXPECT_EQ(f.im.Caption(QStringLiteral("mnusep")), QStringLiteral("-"));
    EXPECT_TRUE(f.im.voce(3)->separatore());
    EXPECT_EQ(f.im.voce(4)->sShortcut, QKeySequence(QStringLiteral("Ctrl+P")).toString(QKeySequence::NativeText));
    EXPECT_EQ(f.im.voce(2)->sAccel, QStringLiteral("O"));
    EXPECT_TRUE(f.im.voce(2)->bFromForm);
}

TEST(IconeMenuVoci, IndexesKeysAndRepeatedKeys)
{
    Finestra f;
    // A text that reads as a number is an index, even when an item has it as its key.
    ASSERT_TRUE(f.im.setMenuKey(5, QStringLiteral("3")));
    EXPECT_EQ(f.im.ResolveIndex(QStringLiteral("3")), 3);
    EXPECT_EQ(f.im.ResolveIndex(QStringLiteral(" 3 ")), 3);
    EXPECT_EQ(f.im.ResolveIndex(0), -1);
    EXPECT_EQ(f.im.ResolveIndex(f.im.count() + 1), -1);
    EXPECT_EQ(f.im.ResolveIndex(QStringLiteral("nessuna")), -1);
    EXPECT_EQ(f.im.ResolveIndex(QStringLiteral("MNUAPRI")), -1); // keys are case-sensitive
    // A repeated key is refused with error 457; blank keys may repeat and are stored empty.
    const int n = f.im.count();
    EXPECT_EQ(f.im.AddItem(QStringLiteral("Altro"), QStringLiteral("mnuapri")), 0);
    EXPECT_EQ(f.im.UltimoErrore(), IconeMenu::kChiaveUsata);
    EXPECT_EQ(f.im.count(), n);
    EXPECT_FALSE(f.im.setMenuKey(2, QStringLiteral("mnufile")));
    EXPECT_EQ(f.im.UltimoErrore(), 457);
    EXPECT_EQ(f.im.MenuKey(2), QStringLiteral("mnuapri"));
    const int a = f.im.AddItem(QStringLiteral("Uno"), QStringLiteral("  "));
    const int b = f.im.AddItem(QStringLiteral("Due"), QString());
    EXPECT_EQ(f.im.UltimoErrore(), 0);
    EXPECT_EQ(a, n + 1);
    EXPECT_EQ(b, n + 2);
    EXPECT_TRUE(f.im.MenuKey(a).isEmpty());
    EXPECT_TRUE(f.im.MenuKey(b).isEmpty());
}

TEST(IconeMenuVoci, AddingAndRemovingKeepsIndexesAndParentLinksWhole)
{
    Finestra f;
    const int strumenti = f.im.MenuIndex(QStringLiteral("mnustrumenti"));
    const int opzioni = f.im.MenuIndex(QStringLiteral("mnuopzioni(3)"));
    // An item without a submenu gets one for its first child.
    const int padre = f.im.AddItem(QStringLiteral("&Grafici"), QStringLiteral("grafici"), QStringLiteral("Aiuto"), 7,
                                   strumenti, 2);
    EXPECT_EQ(f.im.Parent(padre), strumenti);
    EXPECT_EQ(f.im.ItemData(QStringLiteral("grafici")), 7);
    EXPECT_EQ(f.im.ItemIcon(QStringLiteral("grafici")), 2);
    EXPECT_EQ(f.im.HelpText(QStringLiteral("grafici")), QStringLiteral("Aiuto"));
    EXPECT_EQ(f.im.HasChildren(QStringLiteral("grafici")), false);
    const int figlio = f.im.AddItem(QStringLiteral("Torta\tCtrl+T"), QStringLiteral("torta"), {}, 0, padre, -1, true);
    const int nipote = f.im.AddItem(QStringLiteral("Fetta"), QStringLiteral("fetta"), {}, 0, figlio);
    ASSERT_NE(f.im.hPopupMenu(QStringLiteral("grafici")), nullptr);
    EXPECT_EQ(f.im.HasChildren(QStringLiteral("grafici")), true);
    EXPECT_EQ(f.im.HasChildren(QStringLiteral("nessuna")), std::nullopt);
    EXPECT_EQ(f.im.FirstChild(padre), figlio);
    EXPECT_EQ(f.im.Parent(nipote), figlio);
    EXPECT_EQ(f.im.UltimateParent(nipote), strumenti);
    EXPECT_EQ(f.im.UltimateParent(strumenti), strumenti);
    EXPECT_TRUE(f.im.Checked(QStringLiteral("torta")));
    EXPECT_EQ(f.im.voce(figlio)->azione->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(f.im.NextSibling(opzioni), padre);
    EXPECT_EQ(f.im.SiblingCount(padre), 2);
    EXPECT_EQ(f.im.HierarchyPath(QStringLiteral("fetta"), 1, QStringLiteral("/")),
              QStringLiteral("&Tools/&Grafici/Torta/Fetta"));

    // Removing the parent takes its descendants and their submenus along, closing the gaps.
    const QPointer<QMenu> sotto = f.im.hPopupMenu(QStringLiteral("grafici"));
    const int prima = f.im.count();
    f.im.RemoveItem(QStringLiteral("grafici"));
    EXPECT_EQ(f.im.count(), prima - 3);
    EXPECT_EQ(f.im.MenuIndex(QStringLiteral("torta")), -1);
    EXPECT_EQ(f.im.MenuIndex(QStringLiteral("fetta")), -1);
    EXPECT_EQ(f.im.MenuIndex(QStringLiteral("mnuopzioni(3)")), opzioni);
    EXPECT_EQ(f.im.NextSibling(opzioni), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sotto.isNull());

    // ClearSubMenusOfItem empties a submenu and leaves the item itself.
    const int recenti = f.im.MenuIndex(QStringLiteral("mnurecenti"));
    EXPECT_EQ(f.im.ClearSubMenusOfItem(QStringLiteral("mnurecenti")), recenti);
    EXPECT_EQ(f.im.FirstChild(recenti), 0);
    EXPECT_EQ(f.im.MenuIndex(QStringLiteral("mnustrumenti")), recenti + 1);
    EXPECT_EQ(f.im.Parent(f.im.MenuIndex(QStringLiteral("mnuopzioni(3)"))), recenti + 1);

    // A record follows its action: an action deleted elsewhere leaves no record behind.
    delete f.im.voce(f.im.MenuIndex(QStringLiteral("mnuapri")))->azione.data();
    EXPECT_EQ(f.im.MenuIndex(QStringLiteral("mnuapri")), -1);
    f.im.Clear();
    EXPECT_EQ(f.im.count(), 0);
}

TEST(IconeMenuVoci, PathsOfPositionsRoundTrip)
{
    Finestra f;
    for (int i = 1; i <= f.im.count(); ++i) {
        const QList<int> p = f.im.GetHierarchyForIndexPosition(QString::number(i));
        ASSERT_FALSE(p.isEmpty()) << i;
        EXPECT_EQ(f.im.IndexForMenuHierarchy(p), i) << i;
    }
    // Tools is the second shown menu: the hidden Edit has no place.
    EXPECT_EQ(f.im.GetHierarchyForIndexPosition(QStringLiteral("mnuopzioni(3)")), (QList<int>{2, 1}));
    EXPECT_EQ(f.im.GetHierarchyForIndexPosition(QStringLiteral("mnudue")), (QList<int>{1, 4, 2}));
    EXPECT_EQ(f.im.IndexForMenuHierarchy({99}), 0);
    EXPECT_EQ(f.im.IndexForMenuHierarchy({1, 1, 1}), 0);
    EXPECT_EQ(f.im.IndexForMenuHierarchy({}), 0);
    EXPECT_EQ(f.im.HierarchyPath(QStringLiteral("mnudue"), 1, QStringLiteral(" > ")),
              QStringLiteral("&File > &Recent > &Item"));
    EXPECT_EQ(f.im.HierarchyPath(QStringLiteral("mnudue"), 3, QStringLiteral("/")), QStringLiteral("&Item"));
    EXPECT_TRUE(f.im.HierarchyPath(QStringLiteral("mnudue"), 4, QStringLiteral("/")).isEmpty());
    EXPECT_TRUE(f.im.HierarchyPath(QStringLiteral("nessuna"), 1, QStringLiteral("/")).isEmpty());
}

TEST(IconeMenuVoci, PropertiesFollowTheirActionsAndSystemMenuIsEmpty)
{
    Finestra f;
    f.im.setEnabled(QStringLiteral("mnuapri"), false);
    f.im.setChecked(QStringLiteral("mnuapri"), true);
    EXPECT_FALSE(f.im.Enabled(QStringLiteral("mnuapri")));
    EXPECT_TRUE(f.im.Checked(QStringLiteral("mnuapri")));
    f.im.setCaption(QStringLiteral("mnuapri"), QStringLiteral("&Apri\tCtrl+O"));
    QAction *a = f.im.voce(2)->azione;
    EXPECT_EQ(a->text(), QStringLiteral("&Apri"));
    EXPECT_EQ(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    f.im.setMenuDefault(QStringLiteral("mnuapri"), true);
    EXPECT_EQ(qobject_cast<QMenu *>(f.im.voce(2)->hMenuOwner.data())->defaultAction(), a);
    f.im.setMenuTag(QStringLiteral("mnuapri"), QStringLiteral("t"));
    EXPECT_EQ(f.im.MenuTag(QStringLiteral("mnuapri")), QStringLiteral("t"));
    EXPECT_EQ(f.im.SystemMenuCount(), 0);
    EXPECT_EQ(f.im.SystemMenuAppendItem(QStringLiteral("x")), 0);
    EXPECT_TRUE(f.im.SystemMenuCaption(1).isEmpty());
    // The properties' first values.
    IconeMenu nuovo;
    EXPECT_EQ(nuovo.HighlightStyle(), 0);
    EXPECT_EQ(nuovo.HighlightColor(), QColor(181, 190, 214));
    EXPECT_EQ(nuovo.BorderColor(), QColor(8, 36, 107));
    EXPECT_TRUE(nuovo.ShadowXPHighlight());
    EXPECT_TRUE(nuovo.HighlightCheckedItems());
    EXPECT_EQ(nuovo.TickIconIndex(), -1);
}

TEST(IconeMenuEventi, HighlightsClicksSubmenusAndSettingChanges)
{
    Finestra f;
    f.w.resize(400, 300);
    f.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.w));
    QList<QList<QVariant>> luci;
    int uscite = 0;
    QList<int> click;
    QList<int> aperture;
    int cambi = 0;
    QObject::connect(&f.im, &IconeMenu::ItemHighlight, [&](int i, bool abil, bool sep) { luci << QList<QVariant>{i, abil, sep}; });
    QObject::connect(&f.im, &IconeMenu::MenuExit, [&] { ++uscite; });
    QObject::connect(&f.im, &IconeMenu::Click, [&](int i) { click << i; });
    QObject::connect(&f.im, &IconeMenu::InitPopupMenu, [&](int i) { aperture << i; });
    QObject::connect(&f.im, &IconeMenu::WinIniChange, [&] { ++cambi; });

    // The highlighted item is the action itself; a separator under the mouse says so.
    auto *file = qobject_cast<QMenu *>(f.im.hPopupMenu(QStringLiteral("mnufile")));
    ASSERT_NE(file, nullptr);
    file->popup(QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_EQ(aperture, QList<int>{1});
    file->setActiveAction(f.im.voce(4)->azione);
    EXPECT_EQ(luci.value(0), (QList<QVariant>{4, true, false}));
    QTest::mouseMove(file, QPoint(file->width() - 3, file->height() - 3));
    QTest::mouseMove(file, file->actionGeometry(f.im.voce(3)->azione).center());
    ASSERT_FALSE(luci.isEmpty());
    EXPECT_EQ(luci.last(), (QList<QVariant>{3, true, true}));
    file->hide();
    EXPECT_GE(uscite, 1);

    // Items the control added report their choice.
    const int nuovo = f.im.AddItem(QStringLiteral("Nuovo"), QStringLiteral("nuovo"), {}, 0, 1);
    f.im.voce(nuovo)->azione->trigger();
    EXPECT_EQ(click, QList<int>{nuovo});

    // A new application font: rows measured again and the host told.
    const QFont prima = QApplication::font();
    QFont grande = prima;
    grande.setPixelSize(30);
    QApplication::setFont(grande);
    EXPECT_GE(cambi, 1);
    EXPECT_EQ(f.im.lRowHeight(), VociIconeMenu::altezzaRiga(QFontMetrics(QApplication::font("QMenu")).height()));
    EXPECT_GT(f.im.lRowHeight(), 30);
    QApplication::setFont(prima);
    EXPECT_EQ(f.im.lRowHeight(), VociIconeMenu::altezzaRiga(QFontMetrics(QApplication::font("QMenu")).height()));
}

TEST(IconeMenuEventi, ShowPopupMenuReportsTheChosenItem)
{
    Finestra f;
    f.w.resize(400, 300);
    f.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.w));
    QList<int> click;
    QObject::connect(&f.im, &IconeMenu::Click, [&](int i) { click << i; });
    QMenu *recenti = f.im.hPopupMenu(QStringLiteral("mnurecenti"));
    QAction *due = f.im.voce(f.im.MenuIndex(QStringLiteral("mnudue")))->azione;
    QTimer::singleShot(50, recenti, [recenti, due] {
        recenti->setActiveAction(due);
        QTest::keyClick(recenti, Qt::Key_Return);
    });
    EXPECT_EQ(f.im.ShowPopupMenu(&f.w, QStringLiteral("mnurecenti"), QPoint(20, 20)), 0);
    EXPECT_EQ(click, QList<int>{f.im.MenuIndex(QStringLiteral("mnudue"))});
    // An item without a submenu shows nothing.
    EXPECT_EQ(f.im.ShowPopupMenu(&f.w, QStringLiteral("mnuapri"), QPoint(20, 20)), 0);
    EXPECT_EQ(click.size(), 1);
}

// Windows opened at their default size in a main window of 1600 x 1000 (a screen of that
// size) on the real archives show their content whole (support/contenutointero.h): no child
// outside its window or under a sibling, no control smaller than its content, no label,
// option or grid cell narrower than its text, no toolbar hiding buttons, the first row and
// column of each grid in view, no grid cut while its window could grow. Every item of the
// main window's menus is chosen in turn: each window it opens is looked at on each of its
// tabs, before and after its run button with the default values, and each dialog on the way;
// a few windows are also looked at alone. Pictures of each go to CERULVANE_SCREENSHOTS when
// it names a folder.
#include "archivireali.h"
#include "vocimenu.h"
#include "support/contenutointero.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include "support/allamodale.h"

#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/modcvdialog.h>
#include <shell/menuutility.h>
#include <platform/picturebox.h>
#include <shell/frmmonitor.h>
#include <stats/cycles/ciclo.h>
#include <stats/cycles/frmfreultciclo.h>
#include <common/selezruote.h>
#include <shell/kvmain.h>
#include <systems/frmspoglio.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace finestreintere_test {

// Programs the menus start and pages they send to the browser are not opened.
bool nessunProgramma(const QString &, const QStringList &) { return true; }
bool nessunaPagina(const QString &) { return true; }

// Items that open no window of the program: the exit and the help site.
bool senzaFinestra(const QAction &a)
{
    return a.objectName() == QLatin1String("mnuarchivio(21)")
        || a.objectName().startsWith(QLatin1String("mnuhelp("));
}

QString senzaTasto(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

// The dialogs that choose what a window shows before it opens: a player confirms them.
constexpr const char *kScelte[] = {"Selezione ruota", "Ordine delle righe"};

// Closes a dialog as Esc does, or confirms it with its "Ok" when it is one of kScelte.
void chiudiDialogo(QWidget &m)
{
    const QString titolo = m.windowTitle();
    if (std::any_of(std::begin(kScelte), std::end(kScelte),
                    [&](const char *t) { return titolo == QLatin1String(t); }))
        for (QAbstractButton *b : m.findChildren<QAbstractButton *>())
            if (senzaTasto(b->text()).compare(QLatin1String("Ok"), Qt::CaseInsensitive) == 0) {
                b->click();
                return;
            }
    if (auto *d = qobject_cast<QDialog *>(&m))
        d->reject();
    else
        m.close();
}

// Brings `w` into view inside `finestra`: every tab that holds it becomes the current one.
void portaInVista(QWidget *w, QWidget *finestra)
{
    for (QWidget *p = w; p && p != finestra; p = p->parentWidget())
    {
        QWidget *pila = p->parentWidget();
        auto *t = pila ? qobject_cast<QTabWidget *>(pila->parentWidget()) : nullptr;
        if (t && t->indexOf(p) >= 0)
            t->setCurrentWidget(p);
    }
}

// The grids of a window in the MDI area whose columns go beyond their view while the window,
// `larga` px wide, could still grow to show them in the area, `area` px wide.
QStringList griglieStrette(QWidget &f, int larga, int area)
{
    QStringList r;
    for (FlexGrid *g : f.findChildren<FlexGrid *>()) {
        const int oltre = g->horizontalScrollBar()->maximum();
        if (g->isVisibleTo(&f) && oltre > 0 && oltre < area - larga)
            r << QStringLiteral("FlexGrid %1 columns beyond its view in a window %2 px wide of %3")
                     .arg(g->objectName()).arg(larga).arg(area);
    }
    return r;
}

// Presses the window's run button ("Elabora", or the one in its place, a button or a toolbar
// item), as a player starts the computation with the default values; false when there is none.
bool avviaElaborazione(QWidget &finestra)
{
    const QString elabora = QStringLiteral("Elabora");
    for (QAbstractButton *b : finestra.findChildren<QAbstractButton *>()) {
        const bool corsa = senzaTasto(b->text()) == elabora
            || b->objectName() == QLatin1String("CmdElabora");
        if (b->isEnabled() && corsa) {
            portaInVista(b, &finestra);
            if (!b->isVisibleTo(&finestra))
                continue;
            b->click();
            return true;
        }
    }
    for (QAction *a : finestra.findChildren<QAction *>()) {
        if (a->isEnabled() && senzaTasto(a->text()) == elabora) {
            a->trigger();
            return true;
        }
    }
    return false;
}

class FinestreIntere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([](const Avvisi::Messaggio &) {});
        if (TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")).isEmpty())
            GTEST_SKIP() << "real archive lotto-storico.txt not found in ../shared/data: test skipped";
        ASSERT_TRUE(ArchiviReali::prepara());
        w = std::make_unique<kvmain>();
        w->chiediConferma = false;
        w->setGeometry(QRect(QPoint(0, 0), kSchermo));
        w->show();
        w->mostraBarra(0);
        QTest::qWait(50);
    }
    void TearDown() override
    {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("mini") || t->objectName() == QLatin1String("frmMonitor"))
                t->close();
        w.reset();
        ArchiviReali::rilascia();
        Avvisi::imposta(m_avvisi);
    }

    // The child window that the menu item opened, checked inside the main window's area.
    QWidget *apri(const QString &voce)
    {
        const qsizetype prima = w->area()->subWindowList().size();
        w->voce(voce)->trigger();
        QTest::qWait(50);
        if (w->area()->subWindowList().size() != prima + 1)
            return nullptr;
        QMdiSubWindow *s = w->area()->subWindowList().last();
        EXPECT_TRUE(w->area()->viewport()->rect().contains(s->geometry()))
            << voce.toStdString() << " lies outside the main window's area";
        return s->widget();
    }

    // Checks the window as it shows now, and takes its picture.
    static void verifica(QWidget &f, const QString &nome)
    {
        Fotografie::aRichiesta(f.parentWidget() && qobject_cast<QMdiSubWindow *>(f.parentWidget()) ? *f.parentWidget() : f,
                               nome + QStringLiteral(".png"));
        const QStringList t = contenutoTagliato(f);
        EXPECT_TRUE(t.isEmpty()) << nome.toStdString() << ":\n  " << t.join(QStringLiteral("\n  ")).toStdString();
    }

    static constexpr QSize kSchermo{1600, 1000};
    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    std::unique_ptr<kvmain> w;
};

TEST_F(FinestreIntere, EveryWindowShowsItsContentWholeAtItsDefaultSize)
{
    struct Caso
    {
        const char *voce;
        const char *nome;
    } casi[] = {
        {"mnustat_tab(0)", "tabellone-analitico"},
        {"mnustatistica(4)", "numeri-spia"},
        {"mnustatistica(0)", "ricerca"},
    };
    for (const Caso &c : casi) {
        QWidget *f = apri(QString::fromLatin1(c.voce));
        ASSERT_NE(f, nullptr) << c.voce;
        QList<QTabWidget *> schede = f->findChildren<QTabWidget *>();
        verifica(*f, QString::fromLatin1(c.nome));
        for (QTabWidget *t : schede) {
            for (int i = 0; i < t->count(); ++i) {
                // The result tabs, enabled by a run, are laid out from the start.
                t->setTabEnabled(i, true);
                t->setCurrentIndex(i);
                QTest::qWait(10);
                verifica(*f, QStringLiteral("%1-%2-%3").arg(QLatin1String(c.nome), t->objectName()).arg(i));
            }
        }
    }

    frmSpoglio spoglio(w.get());
    spoglio.setGioco(0);
    spoglio.show();
    QTest::qWait(10);
    verifica(spoglio, QStringLiteral("spoglio-storico"));

    // The floating windows lie within the screen.
    w->voce(QStringLiteral("mnuarchivio(18)"))->trigger();
    QTest::qWait(50);
    QWidget *mini = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("mini") && t->isVisible())
            mini = t;
    ASSERT_NE(mini, nullptr);
    verifica(*mini, QStringLiteral("minibrowser"));
    const QRect schermo = mini->screen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(mini->frameGeometry()))
        << mini->frameGeometry().x() << "," << mini->frameGeometry().y() << " " << mini->frameGeometry().width() << "x"
        << mini->frameGeometry().height() << " on " << schermo.width() << "x" << schermo.height();

    frmMonitor *monitor = ApriMonitorSistema(w.get());
    QTest::qWait(10);
    verifica(*monitor, QStringLiteral("monitor"));
    EXPECT_TRUE(schermo.contains(monitor->frameGeometry()));
    // Not over the main window's menu bar.
    const QRect barra(w->menuWidget()->mapToGlobal(QPoint(0, 0)), w->menuWidget()->size());
    EXPECT_FALSE(barra.intersects(monitor->frameGeometry()));
    monitor->close();
    mini->close();
}

// The circle's option panel folds to its ">>" label and opens again from it, and the picture
// is drawn again at the width the panel leaves, whole both ways.
TEST_F(FinestreIntere, TheCirclePanelFoldsAndOpensAgainWithThePictureAtItsWidth)
{
    auto *c = qobject_cast<ciclo *>(apri(QStringLiteral("mnufunzioni(4)")));
    ASSERT_NE(c, nullptr);
    const int aperto = c->Picture1->width();
    for (const char *passo : {"chiuso", "aperto"}) {
        SCOPED_TRACE(passo);
        QTest::mouseClick(c->Label6, Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_GE(c->Label6->width(), c->Label6->minimumSizeHint().width());
        EXPECT_EQ(c->Picture1->Image().size(), c->Picture1->size());
        if (QLatin1String(passo) == QLatin1String("chiuso")) {
            EXPECT_GT(c->Picture1->width(), aperto);
        }
        verifica(*c, QStringLiteral("cerchio-") + QLatin1String(passo));
    }
    EXPECT_EQ(c->Label6->text(), QStringLiteral(">>"));
    EXPECT_EQ(c->Picture1->width(), aperto);
}

// The last-cycle frequencies count nothing until a wheel is ticked (the walk's run stops at
// its message): with every wheel ticked, its grid shows whole from its first column.
TEST_F(FinestreIntere, TheLastCycleFrequenciesShowWholeAfterACount)
{
    auto *f = qobject_cast<frmfreultciclo *>(apri(QStringLiteral("mnuestratti(11)")));
    ASSERT_NE(f, nullptr);
    f->SelezRuote1->selTutte(true);
    QTest::qWait(50);
    ASSERT_GT(f->grid->Rows(), 1);
    verifica(*f, QStringLiteral("frequenze-ultimo-ciclo-dopo"));
}

// Every item of the main window's menus chosen in turn as a player does: every window it
// opens is looked at on each of its tabs at its default size, then again after its run button
// with the default values; every dialog that shows on the way is looked at and closed.
class OgniFinestra : public FinestreIntere
{
protected:
    void SetUp() override
    {
        FinestreIntere::SetUp();
        MenuUtility::ImpostaAvvio(nessunProgramma);
        Principale::ImpostaApertura(nessunaPagina);
        modCvDialog::ImpostaRispostaDialoghi(
            [](const QString &, const QString &) { return QString(); });
        QObject::connect(&m_guardia, &QTimer::timeout, &m_guardia, [this] { guardaDialogo(); });
        m_guardia.start(20);
    }
    void TearDown() override
    {
        m_guardia.stop();
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        Principale::ImpostaApertura(nullptr);
        MenuUtility::ImpostaAvvio(nullptr);
        FinestreIntere::TearDown();
    }

    // The faults of the window as it shows now, kept under its name.
    void annota(QWidget &f, const QString &nome, const QString &foto)
    {
        QWidget *cornice = qobject_cast<QMdiSubWindow *>(f.parentWidget()) ? f.parentWidget() : &f;
        Fotografie::aRichiesta(*cornice, foto + QStringLiteral(".png"));
        QStringList guasti = contenutoTagliato(f);
        if (auto *s = qobject_cast<QMdiSubWindow *>(f.parentWidget()))
            guasti << griglieStrette(f, s->frameGeometry().width(), w->area()->viewport()->width());
        for (const QString &t : guasti)
            if (!m_guasti[nome].contains(t))
                m_guasti[nome] << t;
    }
    // The window on its current tab, then on each tab a player can choose.
    void annotaSchede(QWidget &f, const QString &nome, const QString &fase)
    {
        annota(f, nome, nome + fase);
        int n = 0;
        for (QTabWidget *t : f.findChildren<QTabWidget *>()) {
            const int corrente = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabEnabled(i) || !t->isTabVisible(i))
                    continue;
                portaInVista(t, &f);
                t->setCurrentIndex(i);
                QTest::qWait(10);
                annota(f, nome, QStringLiteral("%1%2-%3").arg(nome, fase).arg(++n));
            }
            t->setCurrentIndex(corrente);
        }
    }
    // A modal dialog: looked at once, then closed as Esc does or confirmed (chiudiDialogo).
    void guardaDialogo()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (m_occupato || !m || !m->isVisible())
            return;
        m_occupato = true;
        if (!m_dialoghi.contains(m)) {
            m_dialoghi.insert(m);
            const QString nome = QStringLiteral("%1 dialog %2").arg(m_voce, m->windowTitle());
            QTest::qWait(20);
            annotaSchede(*m, nome, QString());
        }
        chiudiDialogo(*m);
        m_occupato = false;
    }
    // A window the item opened: in view, on each tab, before and after its run.
    void esamina(QWidget &f, const QString &nome)
    {
        annotaSchede(f, nome, QStringLiteral("-prima"));
        if (avviaElaborazione(f)) {
            QTest::qWait(100);
            annotaSchede(f, nome, QStringLiteral("-dopo"));
        }
    }
    // Chooses one item and looks at what it opened; the windows are closed after.
    void scegli(QAction *a)
    {
        m_voce = a->objectName() + QLatin1Char(' ') + senzaTasto(a->text());
        QSet<QWidget *> prima;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible())
                prima.insert(t);
        QSet<QMdiSubWindow *> primeFiglie;
        for (QMdiSubWindow *s : w->area()->subWindowList())
            primeFiglie.insert(s);
        a->trigger();
        QTest::qWait(50);
        QList<QPointer<QWidget>> nuove;
        for (QMdiSubWindow *s : w->area()->subWindowList()) {
            if (primeFiglie.contains(s) || !s->widget())
                continue;
            EXPECT_TRUE(w->area()->viewport()->rect().contains(s->geometry()))
                << m_voce.toStdString() << " lies outside the main window's area";
            nuove << s->widget();
        }
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (!t->isVisible() || prima.contains(t) || t->inherits("QMenu") || t == w.get())
                continue;
            EXPECT_TRUE(t->screen()->availableGeometry().contains(t->frameGeometry()))
                << m_voce.toStdString() << " lies outside the screen";
            nuove << t;
        }
        int n = 0;
        for (const QPointer<QWidget> &f : nuove) {
            if (!f)
                continue;
            const QString nome = a->objectName() + (n++ ? QStringLiteral("-%1").arg(n) : QString());
            m_didascalie[nome] = senzaTasto(a->text());
            esamina(*f, nome);
            if (!f)
                continue;
            QWidget *cornice = qobject_cast<QMdiSubWindow *>(f->parentWidget()) ? f->parentWidget()
                                                                                 : f.data();
            cornice->close();
            QTest::qWait(10);
        }
    }

    QTimer m_guardia;
    bool m_occupato = false;
    QString m_voce;
    QSet<QWidget *> m_dialoghi;
    QMap<QString, QStringList> m_guasti;
    QMap<QString, QString> m_didascalie;
};

TEST_F(OgniFinestra, EveryWindowOfTheMenusShowsItsContentWholeBeforeAndAfterARun)
{
    QList<QAction *> voci;
    for (QAction *m : w->menuBar()->actions())
        if (m->menu() && m->isVisible())
            VociMenu::foglie(m->menu(), &voci);
    ASSERT_GT(voci.size(), 100);
    for (QAction *a : voci) {
        if (!a->isEnabled() || senzaFinestra(*a))
            continue;
        scegli(a);
        ASSERT_TRUE(w->isVisible()) << m_voce.toStdString();
    }
    for (auto i = m_guasti.cbegin(); i != m_guasti.cend(); ++i)
        EXPECT_TRUE(i.value().isEmpty())
            << i.key().toStdString() << " " << m_didascalie.value(i.key()).toStdString() << ":\n  "
            << i.value().join(QStringLiteral("\n  ")).toStdString();
}

} // namespace finestreintere_test

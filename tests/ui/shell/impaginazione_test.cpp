// What a new player meets, on the real archives of a fresh data folder: at their
// default size no control is cut off by its parent, every toolbar command is on its bar
// (none in the overflow), child windows open inside the main window's area; a command that
// cannot run says why.
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <shell/frmabout.h>
#include <shell/icone.h>
#include <shell/frmmonitor.h>
#include <shell/kvmain.h>
#include <shell/lunabarra.h>
#include <shell/cfgform.h>

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <archives/frmparametri.h>
#include <archivewin/aprifinestrearchivio.h>
#include <archivewin/archivio2.h>
#include <archivewin/irish.h>
#include <common/frmgrafico.h>
#include <common/frmgrid.h>
#include <common/tipog.h>
#include <common/tabesp.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/larghezzatitolo.h>
#include <platform/twips.h>
#include <print/prestampa.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/frmestratti.h>
#include <usertables/cl_tabelle.h>
#include <usertables/frmtabelleutente.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace impaginazione_test {

void fotografa(QWidget &w, const QString &nome)
{
    Fotografie::aRichiesta(w, nome + QStringLiteral(".png"));
}

QString nomeDi(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The shown controls below w that stick out of the widget they sit in (scrolled contents
// excepted): each as "class name (geometry in parent size)".
QStringList tagliati(const QWidget *w)
{
    QStringList fuori;
    for (const QObject *o : w->children()) {
        const auto *c = qobject_cast<const QWidget *>(o);
        if (!c || c->isWindow() || !c->isVisibleTo(w))
            continue;
        const bool scorre = qobject_cast<const QAbstractScrollArea *>(w) != nullptr
                         || (w->parentWidget() && qobject_cast<const QAbstractScrollArea *>(w->parentWidget())
                             && static_cast<const QAbstractScrollArea *>(w->parentWidget())->viewport() == w);
        if (!scorre && !w->rect().contains(c->geometry()))
            fuori << QStringLiteral("%1 (%2,%3 %4x%5 in %6x%7 of %8)")
                         .arg(nomeDi(c)).arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                         .arg(w->width()).arg(w->height()).arg(nomeDi(w));
        if (!scorre)
            fuori << tagliati(c);
    }
    return fuori;
}

// Every tab of the tab widgets below w, one after the other, so that each page is laid out.
template <typename F>
void perOgniScheda(QWidget &w, F controlla)
{
    controlla(QString());
    for (QTabWidget *t : w.findChildren<QTabWidget *>()) {
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            QApplication::processEvents();
            controlla(t->objectName() + QLatin1Char(':') + QString::number(i));
        }
    }
}

// The shown actions of the toolbars below w whose button is not on the bar (in its overflow).
QStringList comandiNascosti(QWidget &w)
{
    QStringList nascosti;
    for (QToolBar *tb : w.findChildren<QToolBar *>()) {
        if (!tb->isVisibleTo(&w))
            continue;
        for (QAction *a : tb->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            QWidget *b = tb->widgetForAction(a);
            if (!b || !b->isVisibleTo(tb) || !tb->rect().contains(b->geometry()))
                nascosti << a->text();
        }
    }
    return nascosti;
}

class Impaginazione : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dati = new TempDataFolder;
        Avvio::PreparaStatoComune(s_dati->path());
        AvvioArchivi::CreaArchivi();
        AvvioTabelle::CreaTabelle();
    }
    static void TearDownTestSuite()
    {
        AvvioTabelle::RilasciaTabelle();
        AvvioArchivi::RilasciaArchivi();
        delete s_dati;
        s_dati = nullptr;
    }
    void SetUp() override
    {
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override { Avvisi::imposta(m_avvisi); }

    static TempDataFolder *s_dati;
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
};
TempDataFolder *Impaginazione::s_dati = nullptr;

struct Finestra
{
    const char *nome;
    std::function<QWidget *()> crea;
};

// The window made, shown at its default size and laid out; kept when it is closed.
std::unique_ptr<QWidget> mostrata(const Finestra &f)
{
    std::unique_ptr<QWidget> w(f.crea());
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    QApplication::processEvents();
    return w;
}

TEST_F(Impaginazione, NoControlIsCutOffAtTheDefaultSize)
{
    const Finestra finestre[] = {
        {"Stampa", [] { return new preStampa; }},
        {"Dati Statistici", [] {
             auto *d = new tabesp;
             d->setWindowTitle(QStringLiteral("Dati Statistici Tabelle Estratti Lotto"));
             return d;
         }},
        {"Posizioni attive", [] {
             auto *d = new tabesp;
             d->setWindowTitle(QStringLiteral("Posizioni attive Lotto Italiano"));
             return d;
         }},
        {"Parametri di Ricerca", [] {
             auto *f = new frmParametri;
             f->setGioco(0);
             f->setDateEstr(Principale::ArchivioGioco(0)->getMatriceDate());
             f->impostaLimiti(Principale::ArchivioGioco(0)->NumeroEstrazioni);
             return f;
         }},
        {"Configurazione", [] { return new cfgform; }},
        {"About", [] { return new about; }},
        {"Monitor", [] { return new frmMonitor; }},
        {"Fasi lunari", [] {
             auto *immagine = new QLabel;
             auto *luna = new LunaBarra(immagine, immagine);
             QWidget *f = luna->apriFinestraLuna();
             immagine->hide();
             immagine->setParent(f);
             return f;
         }},
        {"Tabella Estratti", [] { return ApriFrmEstratti(nullptr, 0); }},
        {"Archivio Lotto", [] { return new archivio2; }},
        {"Tabelle Utente", [] { return new frmTabelleUtente; }},
    };
    for (const Finestra &f : finestre) {
        std::unique_ptr<QWidget> w = mostrata(f);
        // The caption is written whole; a dialog has a fixed size (no resize handle).
        EXPECT_GE(w->width(), LarghezzaTitolo::minima(*w)) << f.nome;
        if (qobject_cast<QDialog *>(w.get())) {
            EXPECT_EQ(w->minimumSize(), w->maximumSize()) << f.nome;
        }
        perOgniScheda(*w, [&](const QString &scheda) {
            const QString nome = QLatin1String(f.nome) + scheda;
            fotografa(*w, QString(nome).replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(':'), QLatin1Char('_')));
            const QStringList fuori = tagliati(w.get());
            EXPECT_TRUE(fuori.isEmpty()) << nome.toStdString() << ":\n  "
                                         << fuori.join(QStringLiteral("\n  ")).toStdString();
        });
    }
}

TEST_F(Impaginazione, EveryToolbarCommandIsOnItsBarAtTheDefaultSize)
{
    {
        std::unique_ptr<frmEstratti> f(ApriFrmEstratti(nullptr, 0));
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        // Each kind of table, the wheel detail with its measure list among them.
        for (int tipo = 0; tipo < f->Combo1->count(); ++tipo) {
            f->Combo1->setCurrentIndex(tipo);
            QApplication::processEvents();
            fotografa(*f, QStringLiteral("Tabella_Estratti_tipo%1").arg(tipo));
            EXPECT_EQ(comandiNascosti(*f), QStringList()) << "table kind " << tipo;
        }
    }
    const Finestra finestre[] = {
        {"Archivio Lotto", [] { return new archivio2; }},
        {"Tabelle Utente", [] { return new frmTabelleUtente; }},
        {"Principale", [] { return new kvmain; }},
    };
    for (const Finestra &f : finestre) {
        std::unique_ptr<QWidget> w = mostrata(f);
        EXPECT_EQ(comandiNascosti(*w), QStringList()) << f.nome;
    }
}

TEST_F(Impaginazione, ChildWindowsOpenInsideTheMainWindowsArea)
{
    kvmain w;
    w.chiediConferma = false;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::function<QWidget *()> apri[] = {
        [] { return ApriArchivioLotto(); }, [] { return ApriArchivioLotto(); },
        [] { return ApriArchivioGioco(1); }, [] { return ApriFrmEstratti(nullptr, 0); },
    };
    const QRect area = w.area()->viewport()->rect();
    for (const auto &a : apri) {
        QWidget *f = a();
        QApplication::processEvents();
        auto *sub = qobject_cast<QMdiSubWindow *>(f->parentWidget());
        ASSERT_NE(sub, nullptr) << nomeDi(f).toStdString();
        EXPECT_TRUE(area.contains(sub->geometry()))
            << nomeDi(f).toStdString() << " at " << sub->x() << "," << sub->y() << " " << sub->width() << "x"
            << sub->height() << " in " << area.width() << "x" << area.height();
        EXPECT_EQ(comandiNascosti(*f), QStringList()) << nomeDi(f).toStdString();
    }
    fotografa(w, QStringLiteral("Principale_con_finestre"));
}

// The chart of the table is a window of its own in the area, not a panel over the grid.
TEST_F(Impaginazione, TheTablesChartOpensBesideTheTableInTheArea)
{
    kvmain w;
    w.chiediConferma = false;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    cl_archivio *a = Principale::ArchivioGioco(0);
    a->attivaTutte();
    a->iniric = 1;
    a->finric = a->NumeroEstrazioni;
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, true);
    for (int r = 1; r <= 11; ++r)
        a->setRuotaSel(r, true);
    frmEstratti *f = ApriFrmEstratti(w.area(), 0);
    f->pulsante(QStringLiteral("elabora"))->trigger();
    ASSERT_TRUE(f->pulsante(QStringLiteral("grafico"))->isEnabled());
    f->pulsante(QStringLiteral("grafico"))->trigger();
    QApplication::processEvents();
    frmGrafico *g = f->ultimoGrafico();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(f->subWindow()->isAncestorOf(g)) << "drawn inside the table's window";
    ASSERT_NE(g->subWindow(), nullptr);
    EXPECT_TRUE(w.area()->subWindowList().contains(g->subWindow()));
    EXPECT_TRUE(w.area()->viewport()->rect().contains(g->subWindow()->geometry()));
    // Where the area has room, the chart hides no part of the table.
    const QRect tabella = f->subWindow()->geometry();
    const QRect area = w.area()->viewport()->rect();
    if (area.width() >= tabella.right() + 1 + g->subWindow()->width()
        || area.height() >= tabella.bottom() + 1 + g->subWindow()->height()) {
        EXPECT_FALSE(g->subWindow()->geometry().intersects(tabella));
    }
    fotografa(w, QStringLiteral("Tabella_Estratti_grafico"));
    g->subWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(f->ultimoGrafico(), nullptr) << "a closed chart is forgotten";
}

// The program's icon is its own picture, in the sizes the desktop asks for.
TEST_F(Impaginazione, TheProgramHasAnIconOfItsOwn)
{
    const QIcon i = IconeShell::iconaProgramma();
    for (int lato : {16, 32, 48, 256})
        EXPECT_TRUE(i.availableSizes().contains(QSize(lato, lato))) << lato;
    const QImage img = i.pixmap(QSize(64, 64)).toImage();
    ASSERT_EQ(img.size(), QSize(64, 64));
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << "round, on a clear ground";
    const QColor bordo = img.pixelColor(32, 8);
    EXPECT_GT(bordo.blue(), bordo.red() + 60) << "a blue ball";
    EXPECT_EQ(img.pixelColor(32, 32), QColor(Qt::white)) << "with a white face";
}

// A fresh data folder has no user table: Elabora says so instead of doing nothing.
TEST_F(Impaginazione, UserTablesWithoutATableSaySo)
{
    frmTabelleUtente w;
    w.show();
    for (int gioco : {0, 4}) {
        messaggi.clear();
        w.tipog1->setGioco(gioco);
        ASSERT_EQ(w.Combo1->count(), 0);
        EXPECT_EQ(w.Elabora(false), nullptr);
        ASSERT_EQ(messaggi.size(), 1) << gioco;
        EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Nessuna tabella da elaborare"))) << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].contains(Principale::NomeGioco(gioco))) << messaggi[0].toStdString();
    }
}

TEST_F(Impaginazione, MoonPhaseDatesAreWrittenInFull)
{
    QLabel immagine;
    LunaBarra luna(&immagine);
    std::unique_ptr<frmgrid> f(luna.apriFinestraLuna());
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    QApplication::processEvents();
    FlexGrid &g = *f->grid;
    const QFontMetrics fm(g.font());
    int colonne = 0;
    for (int c = 0; c < g.Cols(); ++c) {
        const int larga = Twips::toPixelsX(g.ColWidth(c));
        colonne += larga;
        for (int r = 0; r < g.Rows(); ++r)
            EXPECT_LT(fm.horizontalAdvance(g.TextMatrix(r, c)), larga) << g.TextMatrix(r, c).toStdString();
    }
    EXPECT_GE(g.width(), colonne);
}

} // namespace impaginazione_test

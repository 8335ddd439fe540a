#include "palette.h"

#include "icone.h"
#include "kvmain.h"
#include "tastoaiuto.h"

#include <archivewin/aprifinestrearchivio.h>
#include <common/risorse.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/modlanguage.h>
#include <platform/disposizione.h>
#include <platform/larghezzatitolo.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <shell/programmiesterni.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QToolButton>

#include <array>

using TabellePalette::Definizione;
using TabellePalette::Pulsante;
using TabellePalette::Tipo;

namespace {

constexpr int kIcona = 20;

QHash<QString, AperturaPalette> &aperture()
{
    static QHash<QString, AperturaPalette> a;
    return a;
}

// The palettes open on a main window, one reference per kind.
class GestorePalette : public QObject
{
public:
    explicit GestorePalette(kvmain &finestra) : QObject(&finestra)
    {
        setObjectName(QStringLiteral("GestorePalette"));
    }
    std::array<QPointer<PaletteStrumenti>, 4> aperte;
};

GestorePalette *gestore(kvmain &finestra)
{
    auto *g = finestra.findChild<GestorePalette *>(QStringLiteral("GestorePalette"), Qt::FindDirectChildrenOnly);
    return g ? g : new GestorePalette(finestra);
}

std::size_t posto(Tipo t) { return std::size_t(t); }

QIcon iconaPulsante(Tipo tipo, const Pulsante &b)
{
    if (tipo == Tipo::Lotterie) {
        const int g = b.gioco >= 0 ? b.gioco : 1;
        const QIcon i = Risorse::iconaGioco(g, true);
        if (!i.isNull())
            return i;
    }
    static const QHash<QString, QString> glifi = {
        {QStringLiteral("estratti"), QStringLiteral("E")},     {QStringLiteral("ambi"), QStringLiteral("A")},
        {QStringLiteral("tvergini"), QStringLiteral("TV")},    {QStringLiteral("tabut"), QStringLiteral("TU")},
        {QStringLiteral("analitico"), QStringLiteral("TA")},   {QStringLiteral("superena"), QStringLiteral("SE")},
        {QStringLiteral("ricerca"), QStringLiteral("R")},      {QStringLiteral("estrazionale"), QStringLiteral("RE")},
        {QStringLiteral("classifica"), QStringLiteral("CR")},  {QStringLiteral("maxsto"), QStringLiteral("MS")},
        {QStringLiteral("omog"), QStringLiteral("GO")},        {QStringLiteral("spia"), QStringLiteral("S")},
        {QStringLiteral("sincro"), QStringLiteral("Si")},      {QStringLiteral("superfre"), QStringLiteral("SF")},
        {QStringLiteral("equilibrio"), QStringLiteral("EI")},  {QStringLiteral("ritrec"), QStringLiteral("RR")},
        {QStringLiteral("agenda"), QStringLiteral("Ag")},      {QStringLiteral("progressioni"), QStringLiteral("Pr")},
        {QStringLiteral("poste"), QStringLiteral("€")},        {QStringLiteral("calcvinc"), QStringLiteral("CV")},
        {QStringLiteral("tabvinc"), QStringLiteral("Vi")},     {QStringLiteral("calcolatrice"), QStringLiteral("=")},
        {QStringLiteral("tabstat"), QStringLiteral("%")},      {QStringLiteral("testgiocata"), QStringLiteral("T")},
        {QStringLiteral("gestsist"), QStringLiteral("ES")},    {QStringLiteral("sistemigen"), QStringLiteral("GS")},
        {QStringLiteral("dbmat"), QStringLiteral("DB")},
    };
    QColor colore;
    switch (tipo) {
    case Tipo::Statistiche: colore = QColor(170, 60, 60); break;
    case Tipo::Economia: colore = QColor(180, 130, 20); break;
    case Tipo::Lotterie: colore = QColor(120, 60, 160); break;
    case Tipo::Sistemi: colore = QColor(30, 120, 110); break;
    }
    const QString chiave = QLatin1String(b.chiave);
    return QIcon(IconeShell::distintivo(colore, glifi.value(chiave, chiave.left(2)), kIcona));
}

// The windows open now: the main window's child windows and the top-level windows.
QSet<QWidget *> finestre(kvmain &principale)
{
    QSet<QWidget *> s;
    for (QMdiSubWindow *sub : principale.area()->subWindowList()) {
        if (sub->widget())
            s.insert(sub->widget());
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != &principale)
            s.insert(w);
    }
    return s;
}

QWidget *nuovaFinestra(const QSet<QWidget *> &prima, kvmain &principale, const char *nome)
{
    for (QWidget *w : finestre(principale)) {
        if (!prima.contains(w) && w->objectName() == QLatin1String(nome))
            return w;
    }
    return nullptr;
}

// A palette opening on the place of another one open (all of them share the first place
// until they are moved) goes below it, or beside it when the screen ends; then it is kept
// inside the screen.
void colloca(PaletteStrumenti &p, const GestorePalette &g)
{
    const QScreen *s = p.screen() ? p.screen() : QApplication::primaryScreen();
    const QRect schermo = s ? s->availableGeometry() : QRect();
    constexpr int kDistacco = 8;
    QRect r(p.pos(), p.frameGeometry().size());
    bool spostata = false;
    for (std::size_t giro = 0; giro < g.aperte.size(); ++giro) {
        const PaletteStrumenti *sotto = nullptr;
        for (const QPointer<PaletteStrumenti> &altra : g.aperte) {
            if (altra && altra != &p && altra->isVisible() && altra->frameGeometry().intersects(r))
                sotto = altra;
        }
        if (!sotto)
            break;
        spostata = true;
        r.moveTop(sotto->frameGeometry().bottom() + 1 + kDistacco);
        if (!schermo.isEmpty() && r.bottom() > schermo.bottom())
            r.moveTopLeft(QPoint(sotto->frameGeometry().right() + 1 + kDistacco, sotto->frameGeometry().top()));
    }
    // A place beyond the screen's edges moves back so that the palette fits.
    QPoint posto = Disposizione::dentro(r, schermo).topLeft();
    // A window not shown yet has no frame: the window manager adds its title bar above the
    // place given, so a place below another palette is lowered by the title bar of a palette
    // already framed.
    if (spostata && !p.isVisible()) {
        for (const QPointer<PaletteStrumenti> &altra : g.aperte) {
            if (altra && altra != &p && altra->isVisible()) {
                posto.ry() += altra->geometry().top() - altra->frameGeometry().top();
                break;
            }
        }
    }
    p.move(posto);
}

} // namespace

// ---- BarraPalette ------------------------------------------------------------------------

BarraPalette::BarraPalette(QWidget *parent) : QWidget(parent) {}

QToolButton *BarraPalette::aggiungi(const QString &chiave, const QString &tooltip, const QIcon &icona)
{
    auto *b = new QToolButton(this);
    b->setObjectName(chiave);
    b->setToolTip(tooltip);
    b->setIcon(icona);
    b->setIconSize(QSize(kIcona, kIcona));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    m_pulsanti << b;
    disponi();
    return b;
}

QSize BarraPalette::cella() const
{
    QSize s(kIcona + 8, kIcona + 6);
    for (const QToolButton *b : m_pulsanti)
        s = s.expandedTo(b->sizeHint());
    return s;
}

int BarraPalette::righePer(int larghezza) const
{
    return TabellePalette::righe(larghezza, cella().width(), int(m_pulsanti.size()));
}

int BarraPalette::altezzaPer(int larghezza) const { return righePer(larghezza) * cella().height(); }

void BarraPalette::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    disponi();
}

void BarraPalette::disponi()
{
    const QSize c = cella();
    const int perRiga = std::max(1, width() / std::max(1, c.width()));
    for (int i = 0; i < m_pulsanti.size(); ++i)
        m_pulsanti[i]->setGeometry((i % perRiga) * c.width(), (i / perRiga) * c.height(), c.width(), c.height());
}

// ---- PaletteStrumenti --------------------------------------------------------------------

PaletteStrumenti::PaletteStrumenti(Tipo tipo, kvmain &principale)
    : QWidget(&principale, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_tipo(tipo), m_principale(principale)
{
    const Definizione &d = TabellePalette::definizione(tipo);
    setObjectName(QLatin1String(d.nome));
    setWindowTitle(QString::fromUtf8(d.didascalia));
    setAttribute(Qt::WA_DeleteOnClose);
    m_barra = new BarraPalette(this);
    m_barra->setObjectName(QStringLiteral("Toolbar1"));
    for (const Pulsante &p : d.pulsanti) {
        QToolButton *b = m_barra->aggiungi(QLatin1String(p.chiave), QString::fromUtf8(p.tooltip), iconaPulsante(tipo, p));
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, &p] { clic(p); });
        if (p.voce) {
            if (QAction *a = m_principale.voce(QLatin1String(p.voce)))
                connect(a, &QAction::changed, this, [this, b, &p] { aggiornaPulsante(b, p); });
        }
    }
    aggiornaPulsanti();
    setMinimumWidth(m_barra->cella().width());

    // Load: the first place, then the saved one where it reads as a number.
    // Wide enough for the window manager to write the caption whole.
    resize(std::max({minimumWidth(), Twips::toPixelsX(d.width), LarghezzaTitolo::minima(*this)}),
           Twips::toPixelsY(d.height));
    const TabellePalette::Posizione p = TabellePalette::leggiPosizione(tipo);
    move(Twips::toPixelsX(p.left), Twips::toPixelsY(p.top));
}

QToolButton *PaletteStrumenti::pulsante(const QString &chiave) const
{
    for (QToolButton *b : m_barra->pulsanti()) {
        if (b->objectName() == chiave)
            return b;
    }
    return nullptr;
}

void PaletteStrumenti::aggiornaPulsanti()
{
    const Definizione &d = TabellePalette::definizione(m_tipo);
    for (std::size_t i = 0; i < d.pulsanti.size() && qsizetype(i) < m_barra->pulsanti().size(); ++i)
        aggiornaPulsante(m_barra->pulsanti()[qsizetype(i)], d.pulsanti[i]);
}

void PaletteStrumenti::aggiornaPulsante(QToolButton *b, const Pulsante &p)
{
    const QString chiave = QLatin1String(p.chiave);
    bool disponibile = aperture().contains(chiave) || p.gioco >= 0;
    if (!disponibile && p.voce) {
        const QAction *a = m_principale.voce(QLatin1String(p.voce));
        disponibile = a && a->isEnabled();
    }
    if (!disponibile && chiave == QLatin1String("calcolatrice"))
        disponibile = !ProgrammiEsterni::calcolatrice().isEmpty();
    QMenu *sotto = p.sottomenu ? m_principale.menu(QLatin1String(p.sottomenu)) : nullptr;
    if (sotto) {
        // The arrow always opens the submenu; without its own window the whole button does.
        b->setMenu(sotto);
        b->setPopupMode(disponibile ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
        b->setEnabled(true);
    } else {
        b->setEnabled(disponibile);
    }
    b->setProperty("disponibile", disponibile);
}

void PaletteStrumenti::clic(const Pulsante &p)
{
    const QString chiave = QLatin1String(p.chiave);
    if (const AperturaPalette apri = aperture().value(chiave)) {
        apri(this);
        return;
    }
    if (p.gioco == 0) {
        ApriArchivioLotto();
        return;
    }
    if (p.gioco > 0) {
        ApriArchivioGioco(p.gioco);
        return;
    }
    if (chiave == QLatin1String("calcolatrice")) {
        avviaCalcolatrice();
        return;
    }
    QAction *a = p.voce ? m_principale.voce(QLatin1String(p.voce)) : nullptr;
    if (!a || !a->isEnabled())
        return;
    const QSet<QWidget *> prima = finestre(m_principale);
    a->trigger();
    // What the palette sets on its window beyond the menu item.
    if (chiave == QLatin1String("omog")) {
        if (QWidget *w = nuovaFinestra(prima, m_principale, "frmOmog"))
            QMetaObject::invokeMethod(w, "setGioco", Q_ARG(int, 0));
    } else if (chiave == QLatin1String("tvergini")) {
        if (QWidget *w = nuovaFinestra(prima, m_principale, "frmTVA")) {
            w->setWindowTitle(QStringLiteral("Terni Vergini a Tutte"));
            QMetaObject::invokeMethod(w, "mostraScheda", Q_ARG(int, 1), Q_ARG(bool, false));
        }
    }
}

void PaletteStrumenti::avviaCalcolatrice()
{
    const QString programma = ProgrammiEsterni::calcolatrice();
    if (!programma.isEmpty() && QProcess::startDetached(programma, {}))
        return;
    Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                   QStringLiteral("Impossibile avviare la calcolatrice."), Avvisi::Icona::Errore);
}

void PaletteStrumenti::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window always fits its toolbar: as many rows as the width needs.
    const int h = m_barra->altezzaPer(width());
    m_barra->setGeometry(0, 0, width(), h);
    if (height() != h)
        setFixedHeight(h);
}

bool PaletteStrumenti::tastoAiuto(QEvent *event)
{
    const char *pagina = TabellePalette::definizione(m_tipo).paginaAiuto;
    return pagina && TastoAiuto(event, QLatin1String(pagina));
}

void PaletteStrumenti::keyPressEvent(QKeyEvent *event)
{
    if (!tastoAiuto(event))
        QWidget::keyPressEvent(event);
}

bool PaletteStrumenti::eventFilter(QObject *watched, QEvent *event)
{
    // The palette sees the keys before its buttons.
    if (tastoAiuto(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void PaletteStrumenti::closeEvent(QCloseEvent *event)
{
    const Definizione &d = TabellePalette::definizione(m_tipo);
    if (QToolButton *b = m_principale.pulsanteToolbar(QLatin1String(d.chiaveToolbar)))
        b->setChecked(false);
    const QPoint p = pos();
    TabellePalette::scriviPosizione(m_tipo, {int(Vb::roundHalfEven(Twips::fromPixelsX(p.x()))),
                                             int(Vb::roundHalfEven(Twips::fromPixelsY(p.y())))});
    if (GestorePalette *g = gestore(m_principale); g->aperte[posto(m_tipo)] == this)
        g->aperte[posto(m_tipo)] = nullptr;
    event->accept();
}

// ---- Main toolbar ---------------------------------------------------------------------------

PaletteStrumenti *PaletteAperta(kvmain &finestra, Tipo tipo) { return gestore(finestra)->aperte[posto(tipo)]; }

void ApriPalette(kvmain &finestra, Tipo tipo)
{
    const Definizione &d = TabellePalette::definizione(tipo);
    if (QToolButton *b = finestra.pulsanteToolbar(QLatin1String(d.chiaveToolbar)))
        b->setChecked(true);
    GestorePalette *g = gestore(finestra);
    PaletteStrumenti *p = g->aperte[posto(tipo)];
    if (!p) {
        p = new PaletteStrumenti(tipo, finestra);
        g->aperte[posto(tipo)] = p;
        colloca(*p, *g);
    }
    p->show();
    p->raise();
}

void ChiudiPalette(kvmain &finestra, Tipo tipo)
{
    if (PaletteStrumenti *p = PaletteAperta(finestra, tipo))
        p->close();
    const Definizione &d = TabellePalette::definizione(tipo);
    if (QToolButton *b = finestra.pulsanteToolbar(QLatin1String(d.chiaveToolbar)))
        b->setChecked(false);
}

void InstallaPalette(kvmain &finestra)
{
    gestore(finestra);
    for (Tipo t : TabellePalette::kTutte) {
        QToolButton *b = finestra.pulsanteToolbar(QLatin1String(TabellePalette::definizione(t).chiaveToolbar));
        if (!b || b->property("paletteInstallata").toBool())
            continue;
        b->setProperty("paletteInstallata", true);
        b->setCheckable(true);
        b->setEnabled(true);
        kvmain *k = &finestra;
        QObject::connect(b, &QToolButton::clicked, &finestra, [k, t](bool premuto) {
            if (premuto)
                ApriPalette(*k, t);
            else
                ChiudiPalette(*k, t);
        });
    }
}

void RipristinaPalette(kvmain &finestra)
{
    for (Tipo t : {Tipo::Statistiche, Tipo::Economia, Tipo::Lotterie}) {
        if (TabellePalette::apertaAllUscita(t))
            ApriPalette(finestra, t);
    }
}

void RipristinaPaletteSistemi(kvmain &finestra)
{
    if (TabellePalette::apertaAllUscita(Tipo::Sistemi))
        ApriPalette(finestra, Tipo::Sistemi);
}

void ImpostaAperturaPalette(const QString &chiave, AperturaPalette apertura)
{
    if (apertura)
        aperture().insert(chiave, std::move(apertura));
    else
        aperture().remove(chiave);
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *p = qobject_cast<PaletteStrumenti *>(w))
            p->aggiornaPulsanti();
    }
}

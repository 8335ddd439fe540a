#include "frmspace.h"

#include "disegnospazio.h"

#include <stats/finestrestatistiche.h>

#include <archives/cl_archivio.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/liste.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/gdiplusapi.h>
#include <platform/salvaimmagine.h>
#include <platform/serviziui.h>
#include <platform/twips.h>
#include <stats/classes/spaziometria.h>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include <cmath>

namespace {

const QString kPaginaSpazio = QStringLiteral("guida-in-linea-cerulvane/funzioni/spaziometria-23");
const QColor kGuida(0, 0, 192);

// The drawing surface: the persistent picture, the guides over it, the pointer in twips.
class Superficie : public QWidget
{
public:
    explicit Superficie(frmSpace *f) : QWidget(f), m_f(f)
    {
        setObjectName(QStringLiteral("superficie"));
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_f->immagine());
        const frmSpace::Guide &g = m_f->guide();
        if (!g.linea && !g.rettangolo && !g.cerchio)
            return;
        p.setPen(QPen(kGuida, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        if (g.linea)
            p.drawLine(g.segmento);
        if (g.rettangolo)
            p.drawRect(g.riquadro);
        if (g.cerchio)
            p.drawEllipse(g.tondo);
    }
    void mousePressEvent(QMouseEvent *e) override { m_f->premi(twips(e), e->button()); }
    void mouseMoveEvent(QMouseEvent *e) override { m_f->muovi(twips(e), e->buttons()); }
    void mouseReleaseEvent(QMouseEvent *e) override { m_f->rilascia(twips(e), e->button()); }

private:
    static QPointF twips(const QMouseEvent *e)
    {
        return {std::round(Twips::fromPixelsX(e->position().x())), std::round(Twips::fromPixelsY(e->position().y()))};
    }
    frmSpace *m_f;
};

QPointF pixel(QPointF twips) { return {DisegnoSpazio::pixelX(twips.x()), DisegnoSpazio::pixelY(twips.y())}; }

} // namespace

QString frmSpace::paginaAiuto() { return kPaginaSpazio; }

frmSpace::frmSpace(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmSpace"));
    setProperty("Tag", QStringLiteral("spaziale"));
    setCaption(QStringLiteral("Spaziometria"));
    paginahelp = kPaginaSpazio;

    superficie = new Superficie(this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(100);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    strumenti = new QActionGroup(this);
    strumenti->setExclusive(true);
    const char *suggerimenti[] = {"Traccia una retta", "Traccia una linea varia", "Traccia un rettangolo",
                                  "Traccia un cerchio"};
    const char *segni[] = {"╱", "~", "▭", "◯"};
    for (int k = 0; k < 4; ++k) {
        QAction *a = Toolbar1->addAction(QString::fromUtf8(segni[k]));
        a->setToolTip(QString::fromLatin1(suggerimenti[k]));
        a->setCheckable(true);
        a->setData(k);
        strumenti->addAction(a);
    }
    strumenti->actions().at(2)->setObjectName(QStringLiteral("rett"));
    strumenti->actions().at(0)->setChecked(true);

    Command1 = new QToolButton(Toolbar1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFixedSize(29, 19);
    Command1->setAutoFillBackground(true);
    setColorePenna(m_penna);
    Toolbar1->addWidget(Command1);
    tipog1 = new tipog(Toolbar1);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    Toolbar1->addWidget(tipog1);
    Combo1 = new QComboBox(Toolbar1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(192,255,192); }"));
    Principale::RiempiListaRuote(*Combo1, 10);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo1->setCurrentIndex(0);
    QAction *azioneRuote = Toolbar1->addWidget(Combo1);
    chkjolly = new QCheckBox(QStringLiteral("Numeri Jolly / Extra"), Toolbar1);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    QAction *azioneExtra = Toolbar1->addWidget(chkjolly);
    Combo1->setProperty("azione", QVariant::fromValue(static_cast<QObject *>(azioneRuote)));
    chkjolly->setProperty("azione", QVariant::fromValue(static_cast<QObject *>(azioneExtra)));
    Toolbar1->addSeparator();
    azionePulisci = Toolbar1->addAction(QStringLiteral("Cancella"));
    azionePulisci->setObjectName(QStringLiteral("clear"));
    azionePulisci->setToolTip(QStringLiteral("Cancella i disegni"));
    azioneSalva = Toolbar1->addAction(QStringLiteral("Salva"));
    azioneSalva->setObjectName(QStringLiteral("salva"));
    azioneSalva->setToolTip(QStringLiteral("Salva l'immagine"));

    auto *l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(superficie, 0, 0);
    l->addWidget(VScroll1, 0, 1);
    l->addWidget(Toolbar1, 1, 0, 1, 2);
    l->setRowStretch(0, 1);
    l->setColumnStretch(0, 1);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { ridisegna(); });
    connect(chkjolly, &QCheckBox::toggled, this, [this] { ridisegna(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { ridisegna(); });
    connect(azionePulisci, &QAction::triggered, this, [this] { ridisegna(); });
    connect(azioneSalva, &QAction::triggered, this, [this] { salvaDisegno(); });
    connect(Command1, &QToolButton::clicked, this, [this] {
        modCvDialog::ScegliColoreSfondo(Command1, this);
        m_penna = Command1->palette().color(Command1->backgroundRole());
    });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
    m_gioco = -1;
    Principale::PreparaForm(*this, true);
}

frmSpace::~frmSpace() = default;

void frmSpace::setColorePenna(const QColor &c)
{
    m_penna = c;
    QPalette p = Command1->palette();
    p.setColor(Command1->backgroundRole(), c);
    p.setColor(QPalette::Button, c);
    Command1->setPalette(p);
}

frmSpace::Strumento frmSpace::strumento() const
{
    const QAction *a = strumenti->checkedAction();
    return a ? Strumento(a->data().toInt()) : Retta;
}

void frmSpace::scegliStrumento(Strumento s) { strumenti->actions().at(int(s))->setChecked(true); }

int frmSpace::righe() const { return DisegnoSpazio::righe(superficie->height()); }

void frmSpace::impostaGioco(int gioco)
{
    m_gioco = gioco;
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    FinestreStatistiche::mostraBarra(gioco);
    m_archivio = Principale::ArchivioGioco(gioco);
    auto mostra = [](QWidget *w, bool si) { qobject_cast<QAction *>(w->property("azione").value<QObject *>())->setVisible(si); };
    mostra(Combo1, gioco == 0);
    const QString extra = m_archivio ? Spaziometria::didascaliaExtra(*m_archivio, gioco) : QString();
    if (!extra.isEmpty())
        chkjolly->setText(extra);
    mostra(chkjolly, !extra.isEmpty());
    // The range of the new archive first, so that the picture is drawn once at its finric.
    {
        const QSignalBlocker b(VScroll1);
        VScroll1->setRange(1, std::max(1, m_archivio ? m_archivio->NumeroEstrazioni : 1));
        VScroll1->setValue(m_archivio ? m_archivio->finric : 1);
    }
    ridisegna();
}

void frmSpace::ridisegna() { disegna(VScroll1->value()); }

void frmSpace::disegna(int e)
{
    const QSize dim = superficie->size().expandedTo(QSize(1, 1));
    if (m_immagine.size() != dim)
        m_immagine = QImage(dim, QImage::Format_RGB32);
    m_immagine.fill(palette().color(QPalette::Window));
    const int ruota = Combo1->currentIndex() + 1;
    if (m_archivio) {
        QPainter p(&m_immagine);
        DisegnoSpazio::disegna(p, dim, {m_archivio, m_gioco, ruota, chkjolly->isChecked(), e});
        setCaption(Spaziometria::didascalia(m_gioco, ruota));
    }
    m_ancora = {};
    superficie->update();
}

void frmSpace::resizeEvent(QResizeEvent *event)
{
    FinestraFiglia::resizeEvent(event);
    if (m_gioco >= 0)
        ridisegna();
}

void frmSpace::segna(const std::function<void(QPainter &)> &tratto)
{
    QPainter p(&m_immagine);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(m_penna, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    tratto(p);
    superficie->update();
}

bool frmSpace::informa(QPointF t)
{
    if (t.y() <= Spaziometria::kIntestazione) {
        ServiziUi::soloMessaggio(QString());
        return false;
    }
    const int i = Spaziometria::estrazioneAllaQuota(VScroll1->value(), righe(), t.y());
    if (!m_archivio || i < 1 || i > m_archivio->NumeroEstrazioni)
        return false;
    ServiziUi::soloMessaggio(Spaziometria::testoPassaggio(*m_archivio, m_gioco, Combo1->currentIndex() + 1, i));
    return true;
}

void frmSpace::premi(QPointF t, Qt::MouseButton b)
{
    if (b != Qt::LeftButton)
        return;
    m_ancora = t;
    m_matita = t;
}

void frmSpace::muovi(QPointF t, Qt::MouseButtons b)
{
    const bool sinistro = b & Qt::LeftButton;
    const bool ancora = !m_ancora.isNull();
    const Strumento s = strumento();
    if (sinistro && ancora && s == Retta) {
        m_guide.linea = true;
        m_guide.segmento = QLineF(pixel(m_ancora), pixel(t));
        ServiziUi::soloMessaggio(QStringLiteral("Distanza (in estrazioni): ")
                                 + QString::number(Spaziometria::distanzaEstrazioni(t.y() - m_ancora.y())));
        superficie->update();
        return;
    }
    if (sinistro && ancora && s == Cerchio) {
        const QPointF c = pixel(m_ancora), q = pixel(t);
        const double raggio = QLineF(c, q).length();
        m_guide.cerchio = m_guide.linea = true;
        m_guide.tondo = QRectF(c.x() - raggio, c.y() - raggio, 2 * raggio, 2 * raggio);
        m_guide.segmento = QLineF(c, q);
        superficie->update();
        return;
    }
    if (sinistro && s == Rettangolo) {
        m_guide.rettangolo = true;
        m_guide.riquadro = QRectF(pixel(m_ancora), pixel(t)).normalized();
        superficie->update();
    }
    if (!informa(t))
        return;
    if (sinistro && s == Libera) {
        const QLineF tratto(pixel(m_matita), pixel(t));
        segna([&](QPainter &p) { p.drawLine(tratto); });
        m_matita = t;
    }
}

void frmSpace::rilascia(QPointF t, Qt::MouseButton b)
{
    if (b != Qt::LeftButton)
        return;
    const Strumento s = strumento();
    if (s == Retta && !m_ancora.isNull()) {
        const QLineF tratto(pixel(m_ancora), pixel(t));
        segna([&](QPainter &p) { p.drawLine(tratto); });
        m_ancora = {};
    } else if (s == Rettangolo) {
        const QRectF r = m_guide.riquadro;
        segna([&](QPainter &p) { p.drawRect(r); });
    } else if (s == Cerchio && !m_ancora.isNull()) {
        const QRectF r = m_guide.tondo;
        segna([&](QPainter &p) { p.drawEllipse(r); });
        m_ancora = {};
    }
    m_guide.linea = m_guide.rettangolo = m_guide.cerchio = false;
    superficie->update();
}

bool frmSpace::salvaFile(const QString &percorso)
{
    const QString fine = percorso.section(QLatin1Char('.'), -1).toLower();
    bool scritto = false;
    if (percorso.contains(QLatin1Char('.')) && fine == QLatin1String("jpeg"))
        scritto = GDIPlusAPI::salvaJpeg(m_immagine, percorso);
    else if (SalvaImmagine::formato(percorso) != SalvaImmagine::Formato::Nessuno)
        scritto = SalvaImmagine::salvaPerEstensione(m_immagine, percorso);
    else
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                       QStringLiteral("Formato di immagine non riconosciuto: indicare un file .bmp, .jpg o .gif."),
                       Avvisi::Icona::Informazione, kPaginaSpazio);
    return scritto;
}

void frmSpace::salvaDisegno()
{
    QString file = Caption();
    if (!modCvDialog::DialogoSalva(file, modLanguage::TestoLingua(QStringLiteral("immagine"), QStringLiteral("filtrifiles")),
                                   modLanguage::TestoLingua(QStringLiteral("stampa"), QStringLiteral("operazioni")),
                                   QStringLiteral("jpg"), this, true))
        return;
    ProgressRun corsa(Notifiche::progresso(), QString());
    salvaFile(file);
}

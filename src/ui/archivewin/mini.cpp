#include "mini.h"

#include <archives/cl_archivio.h>
#include <archivewin/cercaestrazione.h>
#include <archivewin/testominibrowser.h>
#include <common/frminput.h>
#include <common/frmmonth.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/serviziui.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <shell/frmlettore.h>
#include <stats/finestrestatistiche.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace {

const QString kPaginaMini = QStringLiteral("guida-in-linea-cerulvane/archivi/minibrowser-estrazioni-19");

QPointer<mini> &aperto()
{
    static QPointer<mini> m;
    return m;
}

void errore(const QString &testo)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), testo, Avvisi::Icona::Informazione, kPaginaMini);
}

QPushButton *pulsante(QWidget *padre, const char *nome, const char *testo, const char *suggerimento)
{
    auto *b = new QPushButton(QString::fromUtf8(testo), padre);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QString::fromUtf8(suggerimento));
    b->setFixedHeight(24);
    return b;
}

} // namespace

mini::mini(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mini"));
    setWindowTitle(QStringLiteral("Minibrowser Estrazioni"));
    Qt::WindowFlags f = Qt::Tool | Qt::FramelessWindowHint;
    if (Principale::LeggiIni(QStringLiteral("Interfaccia"), QStringLiteral("MiniBrowserOnTop"), QStringLiteral("1")).toInt() > 0)
        f |= Qt::WindowStaysOnTopHint;
    setWindowFlags(f);
    setAttribute(Qt::WA_DeleteOnClose);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(QFont(QStringLiteral("Courier New"), 9));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(QFont(QStringLiteral("Tahoma"), 8));
    Label1->setStyleSheet(QStringLiteral("color: white"));
    Label1->installEventFilter(this);
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    CmdVaia = pulsante(this, "CmdVaia", "N°", "Vai all'estrazione con numero...");
    CmdVaiAData = pulsante(this, "CmdVaiAData", "Data", "Vai all'estrazione con data...");
    CmdCopy = pulsante(this, "CmdCopy", "Copia", "Copia l'estrazione negli appunti");
    cmdLeggi = pulsante(this, "cmdLeggi", "Leggi", "Legge l'estrazione con sintesi vocale");
    CmdClose = pulsante(this, "CmdClose", "X", "Chiude la finestra");

    auto *l = new QGridLayout(this);
    l->setContentsMargins(30, 6, 4, 6);
    l->addWidget(tipog1, 0, 0, 1, 4);
    l->addWidget(CmdClose, 0, 4);
    l->addWidget(Text1, 1, 0, 1, 5);
    l->addWidget(VScroll1, 1, 5);
    l->addWidget(Label1, 2, 0, 1, 6);
    l->addWidget(CmdVaia, 3, 0);
    l->addWidget(CmdVaiAData, 3, 1);
    l->addWidget(CmdCopy, 3, 2);
    l->addWidget(cmdLeggi, 3, 3, 1, 2);
    // The size its buttons and game selector ask for, so that the default place below
    // leaves it whole on the screen.
    resize(QSize(260, 330).expandedTo(sizeHint()));

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { mostra(); });
    connect(tipog1, &tipog::giococambiato, this, [this] { setGioco(tipog1->gioco()); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdCopy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(Text1->toPlainText()); });
    connect(CmdVaia, &QPushButton::clicked, this, [this] {
        const cl_archivio *a = Principale::ArchivioGioco(m_gioco);
        QString r;
        if (a && Principale::InputTesto(QString(), QStringLiteral("Vai all'estrazione numero..."),
                                        QStringLiteral("Inserisci il numero dell'estrazione dell'archivio che vuoi "
                                                       "visualizzare (valore compreso tra 1 e %1) :")
                                            .arg(a->NumeroEstrazioni),
                                        r, kPaginaMini, this))
            vaiANumero(r);
    });
    connect(CmdVaiAData, &QPushButton::clicked, this, [this] {
        const cl_archivio *a = Principale::ArchivioGioco(m_gioco);
        if (!a || a->NumeroEstrazioni < 1)
            return;
        frmmonth d(this);
        d.paginahelp = kPaginaMini;
        const QDate attuale = Vb::toDate(a->getData(std::max(1, VScroll1->value())));
        d.Combo1->setCurrentIndex(std::max(0, attuale.year() - 1871));
        d.setValue(attuale);
        d.scrividata();
        d.exec();
        if (d.risposta)
            vaiAData(d.Value());
    });
    connect(cmdLeggi, &QPushButton::clicked, this, [this] {
        // The utterances are taken when the reading starts: the draw then shown is read whole.
        if (const cl_archivio *a = Principale::ArchivioGioco(m_gioco); a && VScroll1->value() >= 1)
            LeggiTesti(TestoMiniBrowser::letture(*a, VScroll1->value()), true, this);
    });

    const QRect schermo = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int x = Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("MiniBrowserX"),
                                       QString::number(int((schermo.width() - width()) * Twips::perPixelX()) - 600))
                      .toInt();
    const int y = Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("MiniBrowsery"), QStringLiteral("1500")).toInt();
    move(Twips::toPixelsX(x), Twips::toPixelsY(y));
}

void mini::setGioco(int ng)
{
    const cl_archivio *a = Principale::ArchivioGioco(ng);
    if (!a)
        return;
    m_gioco = ng;
    Text1->setFont(QFont(QStringLiteral("Courier New"), ng == 0 ? 8 : 9));
    const QSignalBlocker blocco(VScroll1);
    VScroll1->setMaximum(a->NumeroEstrazioni);
    VScroll1->setMinimum(std::min(1, a->NumeroEstrazioni));
    VScroll1->setValue(std::min(a->finric, a->NumeroEstrazioni));
    mostra();
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(ng);
    }
    FinestreStatistiche::mostraBarra(ng);
}

void mini::mostra()
{
    const cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    const int n = VScroll1->value();
    if (!a || n < 1 || n > a->NumeroEstrazioni) {
        Text1->clear();
        Label1->clear();
        return;
    }
    Text1->setPlainText(TestoMiniBrowser::testo(*a, n));
    Label1->setText(TestoMiniBrowser::contatore(*a, n));
}

bool mini::vaiANumero(const QString &risposta)
{
    const cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    if (!a || risposta.trimmed().isEmpty())
        return false;
    const int e = CercaEstrazione::perNumero(*a, risposta);
    if (e < 1) {
        errore(modLanguage::TestoLingua("valorenonvalido", "dialog"));
        return false;
    }
    VScroll1->setValue(e);
    return true;
}

bool mini::vaiAData(const QDate &data)
{
    const cl_archivio *a = Principale::ArchivioGioco(m_gioco);
    const int e = a ? CercaEstrazione::perData(*a, data) : 0;
    if (e < 1) {
        errore(QStringLiteral("Estrazione non trovata.\r\nVerificare che la data indicata rientri nei limiti temporali "
                              "dell'archivio storico."));
        return false;
    }
    VScroll1->setValue(e);
    return true;
}

void mini::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 0, 0));
    g.setColorAt(1, QColor(144, 144, 255));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 18, 700));
    p.translate(6 + QFontMetrics(p.font()).ascent(), 125 + 60);
    p.rotate(-90);
    p.drawText(0, 0, QStringLiteral("Cerulvane"));
}

void mini::trascina()
{
    if (QWindow *w = windowHandle())
        w->startSystemMove();
}

void mini::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        trascina();
    QWidget::mousePressEvent(event);
}

bool mini::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        trascina();
    return QWidget::eventFilter(watched, event);
}

void mini::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ServiziUi::apriAiuto(kPaginaMini);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void mini::closeEvent(QCloseEvent *event)
{
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("MiniBrowserX"),
                          QString::number(int(Vb::roundHalfEven(x() * Twips::perPixelX()))));
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("MiniBrowsery"),
                          QString::number(int(Vb::roundHalfEven(y() * Twips::perPixelY()))));
    QWidget::closeEvent(event);
}

mini *ApriMiniBrowser(int gioco, QAbstractButton *pulsante)
{
    if (!aperto()) {
        aperto() = new mini;
        aperto()->setGioco(gioco);
        if (pulsante) {
            QPointer<QAbstractButton> p(pulsante);
            QObject::connect(aperto(), &QObject::destroyed, pulsante, [p] {
                if (p)
                    p->setChecked(false);
            });
        }
    }
    if (pulsante)
        pulsante->setChecked(true);
    aperto()->show();
    aperto()->raise();
    return aperto();
}

void ChiudiMiniBrowser()
{
    if (aperto())
        aperto()->close();
}

void RipristinaMiniBrowser(QAbstractButton *pulsante)
{
    if (Vb::Val(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("Minibrowser"), QStringLiteral("0"))) <= 0)
        return;
    const int gioco = Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("GiocoMinibrowser"), QStringLiteral("0")).toInt();
    ApriMiniBrowser(std::clamp(gioco, 0, 7), pulsante);
}

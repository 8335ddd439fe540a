#include "ciclo.h"

#include <archives/cl_archivio.h>
#include <common/frmselnum.h>
#include <common/modgdipluslogo.h>
#include <common/risorse.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/classinumeri.h>
#include <core/formazione.h>
#include <core/impostazioni.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/modcvdialog.h>
#include <core/nomi.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/colorevb.h>
#include <platform/picturebox.h>
#include <platform/serviziui.h>
#include <platform/vbnumerics.h>
#include <stats/finestrestatistiche.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace CerchioCiclometrico;

namespace {

const QString kPaginaCiclo = QStringLiteral("guida-in-linea-cerulvane/funzioni/cerchio-ciclometrico-24");
const char *const kChiavi[5] = {"CicloLinea", "CicloCerchio", "CicloArea", "CicloSN1", "CicloSN2"};
const char *const kPredefiniti[5] = {"&H007AC1D6", "&H00800000", "&H00FFFF80", "&H00800000", "&H00FF8080"};
const char *const kEtichetteColori[5] = {"Colore linea", "Colore cerchio", "Area interna poligono",
                                         "Contorno segnanumero", "Interno segnanumero"};

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

} // namespace

// The rubber band of hand tracing and the mark of the number under the mouse, drawn over the
// picture without touching it.
class ciclo::Sovrapposizione : public QWidget
{
public:
    explicit Sovrapposizione(ciclo *c, QWidget *parent) : QWidget(parent), m_c(c)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    bool linea = false;
    QPointF da, a;
    bool marca = false;
    QPointF centro;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (linea) {
            p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
            p.drawLine(da, a);
        }
        if (marca) {
            p.setPen(QPen(QColor(255, 0, 0), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centro, 7, 7);
        }
        (void)m_c;
    }

private:
    ciclo *m_c;
};

ciclo::ciclo(int gioco, QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("ciclo"));
    setCaption(QStringLiteral("Cerchio Ciclometrico"));
    paginahelp = kPaginaCiclo;

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setScaleMode(PictureBox::Twip);
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    Picture1->setMinimumSize(200, 200);
    m_sopra = new Sovrapposizione(this, Picture1);

    picmenu = new QWidget(this);
    picmenu->setObjectName(QStringLiteral("picmenu"));
    auto *pm = new QGridLayout(picmenu);
    pm->setContentsMargins(2, 2, 2, 2);
    Label6 = new QLabel(QStringLiteral(">>"), picmenu);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setToolTip(QStringLiteral("Menu opzioni"));
    Label6->installEventFilter(this);
    tipog1 = new tipog(picmenu);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    Check5 = new QCheckBox(QStringLiteral("Tracc. manuale"), picmenu);
    Check5->setObjectName(QStringLiteral("Check5"));
    chkCont = new QCheckBox(QStringLiteral("Continuo"), picmenu);
    chkCont->setObjectName(QStringLiteral("chkCont"));
    chkCont->setEnabled(false);
    Command4 = new QPushButton(QStringLiteral("↺"), picmenu);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Rotazione in senso antiorario"));
    Command5 = new QPushButton(QStringLiteral("↻"), picmenu);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("Rotazione in senso orario"));
    Option1[0] = new QRadioButton(QStringLiteral("Numeri"), picmenu);
    Option1[1] = new QRadioButton(QStringLiteral("Estrazione"), picmenu);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    Option1[1]->setChecked(true);
    Text1 = new QLineEdit(picmenu);
    Text1->setObjectName(QStringLiteral("Text1"));
    CmdSelNum = new QPushButton(QStringLiteral("..."), picmenu);
    CmdSelNum->setObjectName(QStringLiteral("CmdSelNum"));
    CmdSelNum->setToolTip(QStringLiteral("Selezione avanzata dei numeri"));
    Command1 = new QPushButton(QStringLiteral("Traccia"), picmenu);
    Command1->setObjectName(QStringLiteral("Command1"));
    Label1 = new QLabel(QStringLiteral("Ruota"), picmenu);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(picmenu);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    UpDown1 = new QSpinBox(picmenu);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(1, 1);
    Label3 = new QLabel(picmenu);
    Label3->setObjectName(QStringLiteral("Label3"));
    chkjolly = new QCheckBox(QStringLiteral("Numero/i jolly"), picmenu);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    cmdErase = new QPushButton(QStringLiteral("Cancella"), picmenu);
    cmdErase->setObjectName(QStringLiteral("cmdErase"));
    cmdErase->setToolTip(QStringLiteral("Cancella il disegno"));

    SSTab1 = new QTabWidget(picmenu);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *opzioni = new QWidget;
    auto *lo = new QVBoxLayout(opzioni);
    Combo2 = new QComboBox(opzioni);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Cerchio Tradizionale"), QStringLiteral("Cadenze")});
    auto casella = [&](const char *nome, const char *testo, bool spunta) {
        auto *c = new QCheckBox(QString::fromUtf8(testo), opzioni);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(spunta);
        lo->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &ciclo::ridisegna);
        return c;
    };
    lo->addWidget(Combo2);
    Check1 = casella("Check1", "Traccia Distanze", true);
    Check2 = casella("Check2", "Area piena", true);
    Check3 = casella("Check3", "Contorno spesso", true);
    Check4 = casella("Check4", "Indica valori distanze", false);
    chksegnanumeri = casella("chksegnanumeri", "Segnanumeri", true);
    lo->addStretch(1);
    SSTab1->addTab(opzioni, QStringLiteral("Opzioni"));
    auto *colori = new QWidget;
    auto *lc = new QGridLayout(colori);
    for (int i = 0; i < 5; ++i) {
        Command6[std::size_t(i)] = new QPushButton(colori);
        Command6[std::size_t(i)]->setObjectName(QStringLiteral("Command6_%1").arg(i));
        Command6[std::size_t(i)]->setFixedSize(28, 20);
        Command6[std::size_t(i)]->setFlat(true);
        const auto c = std::uint32_t(Vb::Val(Principale::LeggiIni(QStringLiteral("Colori"), QString::fromLatin1(kChiavi[i]),
                                                                 QString::fromLatin1(kPredefiniti[i]))));
        impostaColore(i, c);
        auto *l = new QLabel(QString::fromLatin1(kEtichetteColori[i]), colori);
        l->setObjectName(QStringLiteral("Label5_%1").arg(i));
        lc->addWidget(Command6[std::size_t(i)], i, 0);
        lc->addWidget(l, i, 1);
        connect(Command6[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            modCvDialog::ScegliColoreSfondo(Command6[std::size_t(i)], this);
            ridisegna();
        });
    }
    lc->setRowStretch(5, 1);
    SSTab1->addTab(colori, QStringLiteral("Colori"));
    auto *figure = new QWidget;
    auto *lf = new QVBoxLayout(figure);
    lf->addWidget(new QLabel(QStringLiteral("Evidenzia distanze particolari:"), figure));
    const char *nomiFigure[4] = {"Nessuna figura", "Quadrato", "Pentagono", "Esagono"};
    for (int i = 0; i < 4; ++i) {
        Option2[std::size_t(i)] = new QRadioButton(QString::fromLatin1(nomiFigure[i]), figure);
        Option2[std::size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        lf->addWidget(Option2[std::size_t(i)]);
        connect(Option2[std::size_t(i)], &QRadioButton::clicked, this, &ciclo::ridisegna);
    }
    Option2[0]->setChecked(true);
    lf->addStretch(1);
    SSTab1->addTab(figure, QStringLiteral("Figure Geometriche"));

    for (int i = 0; i < 4; ++i) {
        Label2[std::size_t(i)] = new QLabel(picmenu);
        Label2[std::size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[std::size_t(i)]->setWordWrap(true);
    }
    Label2[0]->setText(QStringLiteral("Numeri:"));
    Label2[1]->setText(QStringLiteral("Distanze:"));

    int r = 0;
    pm->addWidget(Label6, r, 0);
    pm->addWidget(tipog1, r++, 1, 1, 3);
    pm->addWidget(Check5, r, 0, 1, 2);
    pm->addWidget(Command4, r, 2);
    pm->addWidget(Command5, r++, 3);
    pm->addWidget(chkCont, r++, 0, 1, 4);
    pm->addWidget(Option1[0], r, 0, 1, 2);
    pm->addWidget(Option1[1], r++, 2, 1, 2);
    pm->addWidget(Text1, r, 0, 1, 2);
    pm->addWidget(CmdSelNum, r, 2);
    pm->addWidget(Command1, r++, 3);
    pm->addWidget(Label1, r, 0);
    pm->addWidget(Combo1, r++, 1, 1, 3);
    pm->addWidget(UpDown1, r, 0, 1, 2);
    pm->addWidget(cmdErase, r++, 2, 1, 2);
    pm->addWidget(Label3, r++, 0, 1, 4);
    pm->addWidget(chkjolly, r++, 0, 1, 4);
    pm->addWidget(SSTab1, r++, 0, 1, 4);
    pm->addWidget(Label2[0], r, 0);
    pm->addWidget(Label2[2], r++, 1, 1, 3);
    pm->addWidget(Label2[1], r, 0);
    pm->addWidget(Label2[3], r++, 1, 1, 3);
    pm->setRowStretch(r, 1);
    // As wide as its controls ask, down to the ">>" label alone when collapsed.
    picmenu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    pannello1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(pannello1, 1);

    auto *riga = new QHBoxLayout;
    riga->setContentsMargins(0, 0, 0, 0);
    riga->addWidget(Picture1, 1);
    riga->addWidget(picmenu);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addLayout(riga, 1);
    colonna->addWidget(StatusBar1);

    connect(tipog1, &tipog::giococambiato, this, &ciclo::giocoCambiato);
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible() && !m_caricamento)
            ridisegna();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        doTracciaNumeri();
        intestazione(Principale::NomeGioco(m_gioco), QStringLiteral("Cerchio Ciclometrico"));
    });
    connect(Text1, &QLineEdit::returnPressed, this, &ciclo::doTracciaNumeri);
    connect(CmdSelNum, &QPushButton::clicked, this, [this] {
        QString t = Text1->text();
        if (Principale::ScegliNumeri(t, false, m_gioco, this))
            Text1->setText(t);
    });
    connect(Command4, &QPushButton::clicked, this, [this] { ruota(false); });
    connect(Command5, &QPushButton::clicked, this, [this] { ruota(true); });
    connect(cmdErase, &QPushButton::clicked, this, [this] {
        m_numeri.clear();
        disegnaCerchio();
    });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
        if (isVisible() && !m_caricamento && m_archivio) {
            Label3->setText(QStringLiteral("%1 - ").arg(v, 4, 10, QLatin1Char('0'))
                            + QLocale(QLocale::Italian).toString(Vb::toDate(m_archivio->getData(v)), QStringLiteral("dddd dd.MM.yyyy")));
            tracciaEstr();
        }
    });
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (isVisible())
            tracciaEstr();
    });
    connect(chkjolly, &QCheckBox::clicked, this, [this] {
        if (isVisible() && !m_caricamento)
            tracciaEstr();
    });
    auto modo = [this] {
        const bool numeri = Option1[0]->isChecked();
        CmdSelNum->setEnabled(numeri);
        Command1->setEnabled(numeri);
        Text1->setEnabled(numeri);
        Combo1->setEnabled(!numeri);
        UpDown1->setEnabled(!numeri);
    };
    connect(Option1[0], &QRadioButton::toggled, this, modo);
    connect(Option1[1], &QRadioButton::clicked, this, [this] { tracciaEstr(); });
    connect(Check5, &QCheckBox::clicked, this, [this](bool on) {
        chkCont->setEnabled(on);
        if (!on)
            fermaTraccia();
    });
    connect(chkCont, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            fermaTraccia();
    });
    modo();

    setWidth(11000);
    setHeight(6600);
    SSTab1->setCurrentIndex(0);
    Principale::PreparaForm(*this, true);
    impostaGioco(gioco);
    Principale::RiempiListaRuote(*Combo1, 10);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo1->setCurrentIndex(0);
    m_caricamento = false;
    adattaImmagine();
    tracciaEstr();
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

ciclo::~ciclo()
{
    for (int i = 0; i < 5; ++i)
        Principale::ScriviIni(QStringLiteral("Colori"), QString::fromLatin1(kChiavi[i]), QString::number(colore(i)));
}

std::uint32_t ciclo::colore(int i) const
{
    const QColor c = Command6[std::size_t(i)]->palette().color(Command6[std::size_t(i)]->backgroundRole());
    return Vb::RGB(c.red(), c.green(), c.blue());
}

void ciclo::impostaColore(int i, std::uint32_t c)
{
    QPushButton *b = Command6[std::size_t(i)];
    QPalette p = b->palette();
    p.setColor(b->backgroundRole(), ColoreVb(c & 0xFFFFFF));
    b->setPalette(p);
    b->setAutoFillBackground(true);
}

CerchioCiclometrico::Ordine ciclo::ordine() const
{
    return OrdineGioco(m_gioco, Combo2->currentIndex() == 1 ? Ordine::Cadenze : Ordine::Tradizionale);
}

void ciclo::impostaGioco(int gioco)
{
    if (tipog1->gioco() == gioco && m_archivio) {
        FinestreStatistiche::mostraBarra(gioco);
        return;
    }
    tipog1->setGioco(gioco); // raises giococambiato
    if (!m_archivio || m_gioco != gioco)
        giocoCambiato();
}

void ciclo::giocoCambiato()
{
    m_gioco = tipog1->gioco();
    m_archivio = Principale::ArchivioGioco(m_gioco);
    if (!m_archivio)
        return;
    {
        const QSignalBlocker b(UpDown1);
        UpDown1->setMaximum(std::max(1, m_archivio->NumeroEstrazioni));
        UpDown1->setValue(std::max(1, m_archivio->NumeroEstrazioni));
    }
    Combo1->setVisible(m_gioco == 0);
    Label1->setVisible(m_gioco == 0);
    Combo2->setEnabled(m_gioco == 0 || m_gioco == 1);
    m_nn = m_archivio->getNN();
    Option2[1]->setEnabled(FiguraAmmessa(4, m_nn));
    Option2[2]->setEnabled(FiguraAmmessa(5, m_nn));
    Option2[3]->setEnabled(FiguraAmmessa(6, m_nn));
    for (int i = 1; i <= 3; ++i)
        if (Option2[std::size_t(i)]->isChecked() && !Option2[std::size_t(i)]->isEnabled())
            Option2[0]->setChecked(true);
    chkjolly->setVisible(m_archivio->getNB() > 0);
    if (!m_caricamento)
        ridisegna();
    FinestreStatistiche::mostraBarra(m_gioco);
}

void ciclo::adattaImmagine()
{
    const QSize s = Picture1->size();
    if (s.width() > 0 && s.height() > 0 && (Picture1->Image().size() != s))
        Picture1->setDimensioni(s.width(), s.height());
    m_sopra->setGeometry(Picture1->rect());
}

void ciclo::resizeEvent(QResizeEvent *e)
{
    FinestraFiglia::resizeEvent(e);
    adattaImmagine();
}

void ciclo::tracciaEstr()
{
    if (!m_archivio)
        return;
    const int v = UpDown1->value();
    m_estrazione = v;
    if (v < 1 || v > m_archivio->NumeroEstrazioni)
        return;
    std::vector<int> n;
    if (m_gioco == 0) {
        m_ruota = Combo1->currentIndex() + 1;
        for (int i = 1; i <= 5; ++i)
            n.push_back(m_archivio->getEstratto(v, m_ruota, i));
    } else {
        m_ruota = 0;
        const bool jolly = !chkjolly->isHidden() && chkjolly->isChecked();
        const int k = m_archivio->getNE() + (jolly ? m_archivio->getNB() : 0);
        for (int i = 1; i <= k; ++i)
            n.push_back(m_archivio->getEstratto(v, i));
    }
    m_numeri = OrdinaPerPosizione(n, m_nn, ordine());
    disegnaFigura();
    const QDate data = Vb::toDate(m_archivio->getData(v));
    const QLocale it(QLocale::Italian);
    intestazione(m_gioco == 0 ? Principale::NomeRuota(m_ruota) : QString(), it.toString(data, QStringLiteral("dddd dd MMMM yyyy")));
    Label3->setText(QStringLiteral("%1 - ").arg(v, 4, 10, QLatin1Char('0')) + it.toString(data, QStringLiteral("dddd dd MMM yyyy")));
}

void ciclo::doTracciaNumeri()
{
    m_ruota = 0;
    m_estrazione = 0;
    m_numeri.clear();
    QString testo = Text1->text();
    QList<std::int16_t> letti;
    if (!Principale::LeggiFormazione(testo, 10, letti, m_nn, false))
        return;
    std::vector<int> n;
    for (qsizetype i = 1; i < letti.size(); ++i)
        n.push_back(letti[i]);
    m_numeri = OrdinaPerPosizione(n, m_nn, ordine());
    disegnaFigura();
}

void ciclo::ridisegna()
{
    if (m_caricamento)
        return;
    QString testo = Label2[2]->text().remove(QChar(0x200B));
    QList<std::int16_t> letti;
    m_numeri.clear();
    if (Principale::LeggiFormazione(testo, 20, letti, 90, false)) {
        // After a change of game the numbers above its N go, with the formation reader's message
        // when they were typed ("Numeri"); a plotted draw is plotted again on the new game.
        std::vector<int> n;
        bool oltre = false;
        for (qsizetype i = 1; i < letti.size(); ++i) {
            if (letti[i] <= m_nn)
                n.push_back(letti[i]);
            else
                oltre = true;
        }
        if (oltre && !Option1[1]->isChecked())
            Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("erroredigitazione"), QStringLiteral("dialog")),
                           Principale::MessaggioFormazione(Principale::ErroreFormazione::NumeriMaggioriDi, 20, m_nn),
                           Avvisi::Icona::Avvertenza);
        m_numeri = OrdinaPerPosizione(n, m_nn, ordine());
    }
    disegnaFigura();
    if (Option1[1]->isChecked())
        tracciaEstr();
}

void ciclo::disegnaCerchio()
{
    adattaImmagine();
    m_geo = Calcola(Picture1->ScaleWidth(), Picture1->ScaleHeight(), m_nn, ordine());
    Picture1->Cls();
    QPainter p(&Picture1->immagine());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    auto px = [this](double v) { return Picture1->aPixelX(v); };
    auto py = [this](double v) { return Picture1->aPixelY(v); };
    // The watermark under everything else.
    QFont filigrana(QStringLiteral("verdana"));
    filigrana.setPointSize(30);
    filigrana.setBold(true);
    p.setFont(filigrana);
    p.setPen(rgb(248, 248, 255));
    const QString riga = QStringLiteral("Cerulvane ").repeated(10);
    const double h = QFontMetricsF(filigrana).height();
    for (int i = 0; i < 30; ++i)
        p.drawText(QPointF(0, QFontMetricsF(filigrana).ascent() + i * h), riga);
    p.setPen(QPen(rgb(222, 222, 222), 2));
    p.drawLine(QPointF(0, py(kFasciaTitolo)), QPointF(px(Picture1->ScaleWidth()), py(kFasciaTitolo)));
    p.setPen(QPen(ColoreVb(colore(1)), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(px(m_geo.centroX), py(m_geo.centroY)), px(m_geo.raggio), py(m_geo.raggio));
    const double fs = DimensioneEtichette(m_geo.raggio);
    QFont piccolo(QStringLiteral("Small"));
    piccolo.setPointSizeF(fs);
    p.setFont(piccolo);
    for (int pos = 1; pos <= m_nn; ++pos) {
        const int n = NumeroInPosizione(pos, m_nn, m_geo.ordine);
        const bool tracciato = std::find(m_numeri.begin(), m_numeri.end(), n) != m_numeri.end();
        const QColor c = tracciato ? QColor(Qt::black) : pos % 2 == 0 ? rgb(200, 200, 200) : rgb(150, 150, 220);
        p.setPen(QPen(c, 1));
        const Punto e = PosizioneEtichetta(m_geo, pos, fs);
        p.drawText(QRectF(px(e.x), py(e.y), px(2000), py(2000)), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
        const Punto fuori = m_geo.puntoPosizione(pos, m_geo.raggio + 60);
        const Punto dentro = m_geo.puntoPosizione(pos, m_geo.raggio);
        p.drawLine(QPointF(px(fuori.x), py(fuori.y)), QPointF(px(dentro.x), py(dentro.y)));
    }
    p.end();
    Picture1->update();
}

void ciclo::segnanumero(int numero)
{
    QPainter p(&Picture1->immagine());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColoreVb(colore(3)), 1));
    p.setBrush(ColoreVb(colore(4)));
    const Punto c = m_geo.punto(numero);
    p.drawEllipse(QPointF(Picture1->aPixelX(c.x), Picture1->aPixelY(c.y)), Picture1->aPixelX(60), Picture1->aPixelY(60));
}

void ciclo::scriviNumeroEsterno(int numero)
{
    QPainter p(&Picture1->immagine());
    QFont f(QStringLiteral("Small"));
    f.setPointSize(8);
    p.setFont(f);
    p.setPen(Qt::black);
    const double a = double(numero) / m_nn * 2 * std::numbers::pi;
    const double x = std::sin(a) * (m_geo.raggio + 200) + m_geo.centroX - 80;
    const double y = m_geo.centroY - std::cos(a) * (m_geo.raggio + 200) - 80;
    p.drawText(QRectF(Picture1->aPixelX(x), Picture1->aPixelY(y), 60, 30), Qt::AlignLeft | Qt::AlignTop, QString::number(numero));
}

void ciclo::intestazione(const QString &titolo, const QString &sottotitolo)
{
    QPainter p(&Picture1->immagine());
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    if (!titolo.isEmpty())
        p.drawText(QPointF(Picture1->aPixelX(600), Picture1->aPixelY(60) + QFontMetricsF(f).ascent()), titolo);
    f.setBold(false);
    f.setPointSize(10);
    p.setFont(f);
    p.setPen(rgb(0, 0, 200));
    if (!sottotitolo.isEmpty())
        p.drawText(QPointF(Picture1->aPixelX(60), Picture1->aPixelY(400) + QFontMetricsF(f).ascent()), sottotitolo);
    p.end();
    Picture1->update();
}

void ciclo::disegnaFigura()
{
    const std::vector<int> &v = m_numeri;
    const std::size_t k = v.size();
    const Partenze partenze = PartenzeParticolari(v, m_nn);
    disegnaCerchio();
    auto px = [this](double x) { return Picture1->aPixelX(x); };
    auto py = [this](double y) { return Picture1->aPixelY(y); };
    auto punto = [&](int n) {
        const Punto q = m_geo.punto(n);
        return QPointF(px(q.x), py(q.y));
    };
    QPainter p(&Picture1->immagine());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Heading: the game's icon, and its name for the games other than the Lotto.
    const QPixmap icona = Risorse::iconaGioco(m_gioco, false).pixmap(24, 24);
    p.drawPixmap(QPointF(px(60), py(60)), icona);
    if (m_gioco != 0) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(16);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(px(600), py(60) + QFontMetricsF(f).ascent()), Principale::NomeGioco(m_gioco));
    }
    QFont valori(QStringLiteral("Arial"));
    valori.setPointSize(10);
    p.setFont(valori);
    auto scriviValore = [&](QPointF a, QPointF b, int d) {
        const double x = std::nearbyint(Picture1->daPixelX((a.x() + b.x()) / 2)) - 80;
        const double y = std::nearbyint(Picture1->daPixelY((a.y() + b.y()) / 2)) - 80;
        p.setPen(Qt::black);
        p.drawText(QRectF(px(x), py(y), 40, 20), Qt::AlignLeft | Qt::AlignTop, QString::number(d));
    };
    if (Check2->isChecked() && k >= 3) {
        QPolygonF poligono;
        for (int n : v)
            poligono << punto(n);
        p.setPen(QPen(ColoreVb(colore(2)), 1));
        p.setBrush(ColoreVb(colore(2)));
        p.drawPolygon(poligono);
        p.setBrush(Qt::NoBrush);
    }
    for (std::size_t i = 0; i < k; ++i) {
        if (Check1->isChecked()) {
            for (std::size_t j = 0; j + 1 < k; ++j) {
                if (j + 1 == i || j == i || j == i + 1)
                    continue;
                p.setPen(QPen(rgb(88, 88, 88), 1, Qt::DotLine));
                p.drawLine(punto(v[i]), punto(v[j]));
                if (Check4->isChecked())
                    scriviValore(punto(v[i]), punto(v[j]), Principale::DistanzaCiclometrica(v[j], v[i], m_nn));
            }
        }
        const int prossimo = v[(i + 1) % k];
        p.setPen(QPen(ColoreVb(colore(0)), Check3->isChecked() ? 2 : 1));
        p.drawLine(punto(v[i]), punto(prossimo));
        if (Check4->isChecked())
            scriviValore(punto(v[i]), punto(prossimo), Principale::DistanzaCiclometrica(v[i], prossimo, m_nn));
    }
    // Markers over the sides.
    if (chksegnanumeri->isChecked()) {
        p.setPen(QPen(ColoreVb(colore(3)), 1));
        p.setBrush(ColoreVb(colore(4)));
        for (int n : v)
            p.drawEllipse(punto(n), px(60), py(60));
        p.setBrush(Qt::NoBrush);
    }
    const std::array<std::pair<int, int>, 3> figure{{{1, partenze.quadrato}, {2, partenze.pentagono}, {3, partenze.esagono}}};
    for (const auto &[opzione, partenza] : figure) {
        if (!Option2[std::size_t(opzione)]->isChecked() || partenza <= 0)
            continue;
        const std::vector<int> vertici = VerticiFigura(partenza, opzione + 3, m_nn);
        p.setPen(QPen(rgb(0, 0, 255), 1, Qt::DashDotDotLine));
        for (std::size_t i = 0; i < vertici.size(); ++i)
            p.drawLine(punto(vertici[i]), punto(vertici[(i + 1) % vertici.size()]));
    }
    p.end();
    // The list of numbers at the top right.
    QFont &f = Picture1->Font();
    f = QFont(QStringLiteral("Arial"));
    f.setPointSize(18);
    f.setBold(true);
    const float w = float(Picture1->Image().width() / Picture1->pixelPerMm());
    const auto scrivi = [&](const QString &t, float x, float y, float larghezza) {
        float a = 8;
        modGDIPlusLogo::scriviTestoGrafico(*Picture1, t, x, y, larghezza, a, std::int32_t(0xFFF08080), -1, 2, 1, false,
                                           std::int32_t(0xFF000000));
    };
    if (k <= 10) {
        scrivi(ListaNumeri(v), w - 80, 6, 80);
    } else {
        const QStringList righe = RigheNumeri(v);
        scrivi(righe.at(0), w - 100, 0, 100);
        scrivi(righe.at(1), w - 100, 6, 100);
    }
    // The lists wrap after their dots in the narrow panel.
    const QString aCapo = QStringLiteral(".") + QChar(0x200B);
    Label2[3]->setText(ListaDistanze(v, m_nn).replace(QLatin1Char('.'), aCapo));
    Label2[2]->setText(ListaNumeri(v).replace(QLatin1Char('.'), aCapo));
    Picture1->update();
    m_figuraPresente = true;
}

void ciclo::ruota(bool avanti)
{
    if (!m_figuraPresente)
        return;
    m_ruota = 0;
    for (int &n : m_numeri) {
        if (n == 0)
            return;
        n = CerchioCiclometrico::Ruota(n, m_nn, avanti);
    }
    disegnaFigura();
    intestazione(Principale::NomeGioco(m_gioco), QStringLiteral("Cerchio Ciclometrico"));
}

int ciclo::numeroSotto(double x, double y) const
{
    for (int n = 1; n <= m_nn; ++n) {
        const Punto q = m_geo.punto(n);
        if (std::abs(q.x - x) < 100 && std::abs(q.y - y) < 100)
            return n;
    }
    return 0;
}

void ciclo::fermaTraccia()
{
    m_inizioTraccia = 0;
    m_sopra->linea = false;
    m_sopra->update();
}

void ciclo::clicTraccia(double x, double y)
{
    const int n = numeroSotto(x, y);
    if (n == 0)
        return;
    if (m_inizioTraccia == 0) {
        m_inizioTraccia = n;
        return;
    }
    const int s = m_inizioTraccia;
    {
        QPainter p(&Picture1->immagine());
        p.setRenderHint(QPainter::Antialiasing);
        const Punto a = m_geo.punto(s), b = m_geo.punto(n);
        p.setPen(QPen(ColoreVb(colore(0)), 2));
        p.drawLine(QPointF(Picture1->aPixelX(a.x), Picture1->aPixelY(a.y)), QPointF(Picture1->aPixelX(b.x), Picture1->aPixelY(b.y)));
        if (Check4->isChecked()) {
            p.setPen(Qt::black);
            p.drawText(QPointF(Picture1->aPixelX((a.x + b.x) / 2.0 - 80), Picture1->aPixelY((a.y + b.y) / 2.0 - 80) + 10),
                       QString::number(Principale::DistanzaCiclometrica(s, n, m_nn)));
        }
    }
    scriviNumeroEsterno(s);
    scriviNumeroEsterno(n);
    if (chksegnanumeri->isChecked()) {
        segnanumero(s);
        segnanumero(n);
    }
    Picture1->update();
    m_inizioTraccia = chkCont->isChecked() ? n : 0;
    if (!m_inizioTraccia)
        fermaTraccia();
}

bool ciclo::eventFilter(QObject *o, QEvent *e)
{
    if (o == Label6 && e->type() == QEvent::MouseButtonPress) {
        const bool chiudi = Label6->text() == QLatin1String(">>");
        Label6->setText(chiudi ? QStringLiteral("<<") : QStringLiteral(">>"));
        for (QWidget *w : picmenu->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != Label6)
                w->setVisible(!chiudi);
        picmenu->updateGeometry();
        if (!chiudi)
            cresciFinoAlMinimo();
        return true;
    }
    if (o != Picture1)
        return FinestraFiglia::eventFilter(o, e);
    if (e->type() == QEvent::Resize) {
        // The picture takes the width the panel leaves, whether the window or the panel changed.
        adattaImmagine();
        if (!m_caricamento)
            ridisegna();
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::RightButton) {
            if (m_inizioTraccia) {
                fermaTraccia();
                return true;
            }
            Picture1->Tag = QStringLiteral("Cerchio Ciclometrico");
            ServiziUi::mostraMenuGrafico(Picture1, 1, m->globalPosition().toPoint());
            return true;
        }
        if (Check5->isChecked())
            clicTraccia(Picture1->daPixelX(m->position().x()), Picture1->daPixelY(m->position().y()));
        return true;
    }
    if (e->type() == QEvent::MouseMove && Check5->isChecked()) {
        auto *m = static_cast<QMouseEvent *>(e);
        const double x = Picture1->daPixelX(m->position().x()), y = Picture1->daPixelY(m->position().y());
        const int h = numeroSotto(x, y);
        if (h == 0) {
            pannello1->clear();
            m_sopra->marca = false;
        } else {
            const Punto q = m_geo.punto(h);
            m_sopra->marca = true;
            m_sopra->centro = QPointF(Picture1->aPixelX(q.x), Picture1->aPixelY(q.y));
            QString t = QStringLiteral("Numero:  %1").arg(h);
            if (m_inizioTraccia)
                t += QStringLiteral("     Distanza ciclometrica:  %1").arg(Principale::DistanzaCiclometrica(h, m_inizioTraccia, m_nn));
            pannello1->setText(t);
        }
        m_sopra->linea = m_inizioTraccia != 0;
        if (m_sopra->linea) {
            const Punto s = m_geo.punto(m_inizioTraccia);
            m_sopra->da = QPointF(Picture1->aPixelX(s.x), Picture1->aPixelY(s.y));
            m_sopra->a = m->position();
        }
        m_sopra->update();
    }
    return FinestraFiglia::eventFilter(o, e);
}

#include "frmdyn.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/picturebox.h>
#include <platform/vbnumerics.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kPaginaDinamica = QStringLiteral("guida-in-linea-cerulvane/statistiche/analisi-dinamica-194");

// The chart's drawing in twips on the picture box.
struct Tela
{
    PictureBox &pic;
    double u = 0;

    void barra(int j, double y1, double y2, std::uint32_t colore)
    {
        const double x = u * j + 60;
        const double a = pic.aPixelY(std::min(y1, y2));
        const double b = pic.aPixelY(std::max(y1, y2));
        QPainter p(&pic.immagine());
        p.fillRect(QRectF(pic.aPixelX(x), a, pic.aPixelX(0.6 * u), std::max(1.0, b - a)), colore3(colore));
    }
    void linea(double y, std::uint32_t colore) { pic.Line(60, y, 60 + 90 * u, y, colore); }
    void testo(double x, double y, const QString &t)
    {
        pic.CurrentX = x;
        pic.CurrentY = y;
        pic.Print(t);
    }
    void scala(double y0)
    {
        for (int k = 1; k <= 10; ++k)
            testo(u * 10 * k + 40, y0, QString::number(10 * k));
    }
    static QColor colore3(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
};

constexpr std::uint32_t kBlu = Vb::RGB(0, 0, 255);
constexpr std::uint32_t kRosso = Vb::RGB(255, 0, 0);
constexpr std::uint32_t kLinea = Vb::RGB(100, 222, 255);

} // namespace

bool DisegnaDinamica(PictureBox &pic, const AnalisiDinamica::Serie &s, int e, int tipo)
{
    using namespace AnalisiDinamica;
    pic.setScaleMode(PictureBox::Twip);
    const double W = pic.ScaleWidth();
    const double H = pic.ScaleHeight();
    Rapporti rap;
    if (tipo == 3) {
        rap = CalcolaRapporti(s, e);
        if (!rap.valido)
            return false;
    }
    pic.Cls();
    pic.Font() = QFont(QStringLiteral("Small Fonts"), 7);
    Tela t{pic, W / 92};
    const double y0 = 0.9 * H;
    if (tipo <= 1) {
        const double S = 0.85 * H / std::max(1, ScalaRitardi(s));
        const Capo c = Massimo(s, s.ritardo, e);
        const Capo f = Massimo(s, s.ritardoMassimo, e);
        for (int j = 1; j <= 90; ++j) {
            t.barra(j, y0, y0 - S * s.ritardoMassimo[s.cella(e, j)], Vb::RGB(222, 222, 222));
            const int r = s.ritardo[s.cella(e, j)];
            const std::uint32_t col = j == c.numero ? kBlu : kRosso;
            if (tipo == 0)
                t.barra(j, y0, y0 - S * r, col);
            else if (r > 0)
                t.barra(j, y0 - S * (r - 1), y0 - S * r, col);
        }
        const double yc = y0 - S * c.valore;
        const double yf = y0 - S * f.valore;
        t.linea(yc, kLinea);
        t.linea(yf, Vb::RGB(100, 255, 100));
        t.testo(60, yc - 150, QString::number(c.valore));
        t.testo(60, yf - 150, QString::number(f.valore));
        t.testo(t.u * c.numero + 60, yc - 150, QString::number(c.numero));
    } else if (tipo == 2) {
        const double S = 0.85 * H / std::max(1, ScalaFrequenze(s));
        const Capo c = Massimo(s, s.frequenza, e);
        for (int j = 1; j <= 90; ++j)
            t.barra(j, y0, y0 - S * s.frequenza[s.cella(e, j)], j == c.numero ? kBlu : kRosso);
        const double yc = y0 - S * c.valore;
        t.linea(yc, kLinea);
        t.testo(60, yc - 150, QString::number(c.valore));
        t.testo(t.u * c.numero + 60, yc - 150, QString::number(c.numero));
    } else {
        const double ym = y0 / 2;
        const double A = 0.85 * H;
        auto altezza = [&](double r) { return ym - (r - 1) * 2 * A; };
        for (int j = 1; j <= 90; ++j)
            t.barra(j, ym, altezza(rap.r[std::size_t(j)]), j == rap.h || j == rap.g ? kBlu : Vb::RGB(222, 100, 222));
        t.linea(altezza(rap.massimo), kLinea);
        t.linea(altezza(rap.minimo), kLinea);
        t.linea(altezza(rap.media), Vb::RGB(222, 222, 100));
        const QLocale l;
        t.testo(60, ym - 150, QStringLiteral("1"));
        t.testo(60, altezza(rap.massimo) - 150, l.toString(rap.massimo, 'f', 3));
        t.testo(60, altezza(rap.minimo) - 150, l.toString(rap.minimo, 'f', 3));
        t.testo(t.u * rap.h + 60, altezza(rap.massimo) - 150, QString::number(rap.h));
        t.testo(t.u * rap.g + 60, altezza(rap.minimo), QString::number(rap.g));
    }
    t.scala(y0);
    pic.update();
    return true;
}

frmdyn::frmdyn(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmdyn"));
    setCaption(QStringLiteral("Analisi Dinamica"));
    setProperty("Tag", QStringLiteral("anadin"));
    paginahelp = kPaginaDinamica;

    Label1 = new QLabel(QStringLiteral("Premere il pulsante elabora per avviare l'elaborazione."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("Tahoma"), 9));
    pic = new PictureBox(this);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setMinimumSize(400, 200);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setEnabled(false);
    cmdAv = new QToolButton(this);
    cmdAv->setObjectName(QStringLiteral("cmdAv"));
    cmdAv->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x3"), QStringLiteral("x4"), QStringLiteral("x5")});
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Rit."), QStringLiteral("Rit. Livelli"), QStringLiteral("Fre."), QStringLiteral("Fre/Fre.Teo.")});
    Timer1 = new QTimer(this);
    Timer1->setInterval(AnalisiDinamica::Intervallo(0));

    auto *sotto = new QHBoxLayout;
    sotto->addWidget(CmdElabora);
    sotto->addWidget(Slider1, 1);
    sotto->addWidget(cmdAv);
    auto *scelte = new QVBoxLayout;
    scelte->addWidget(Combo1);
    scelte->addWidget(Combo2);
    sotto->addLayout(scelte);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->addWidget(Label1);
    colonna->addWidget(pic, 1);
    colonna->addLayout(sotto);

    const cl_archivio *a = Principale::ArchivioGioco(0);
    Slider1->setRange(1, a ? std::max(1, a->NumeroEstrazioni) : 1);
    connect(CmdElabora, &vqButtons_H::Click, this, &frmdyn::elabora);
    connect(Slider1, &QSlider::valueChanged, this, &frmdyn::ridisegna);
    connect(Slider1, &QSlider::sliderPressed, this, [this] { m_riproduzione = false; });
    connect(cmdAv, &QToolButton::clicked, this, [this] { m_riproduzione = !m_riproduzione; });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) { Timer1->setInterval(AnalisiDinamica::Intervallo(std::max(0, i))); });
    connect(Timer1, &QTimer::timeout, this, &frmdyn::passo);
    Timer1->start();
    Principale::PreparaForm(*this, true);
    setWidth(9555);
    setHeight(4770);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmdyn::~frmdyn() = default;

void frmdyn::elabora()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return;
    if (a->ErroreRuoteSel()) {
        Slider1->setEnabled(false);
    } else {
        {
            ProgressRun corsa(Notifiche::progresso(), QString());
            if (!m_serie)
                m_serie.emplace();
            AnalisiDinamica::Calcola(*a, *m_serie, Notifiche::progresso());
        }
        // The slider runs over the draws of the series, whatever the archive becomes.
        const QSignalBlocker b(Slider1);
        Slider1->setRange(1, std::max(1, m_serie->n));
        Slider1->setEnabled(m_serie->n > 0);
    }
    Label1->setText(QStringLiteral("Selezionare l'estrazione o avviare l'animazione."));
}

void frmdyn::ridisegna()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!Slider1->isEnabled() || !m_serie || !a)
        return;
    const int e = Slider1->value();
    if (e < 0 || e > m_serie->n)
        return;
    Label1->setText(m_serie->testoRuote + QStringLiteral("     ") + a->DataLunga(e) + QStringLiteral("     ")
                    + QLocale().toString(100.0 * e / std::max(1, a->NumeroEstrazioni), 'f', 2) + QStringLiteral(" %"));
    if (pic->immagine().size() != pic->size())
        pic->setDimensioni(pic->width(), pic->height());
    DisegnaDinamica(*pic, *m_serie, e, Combo2->currentIndex());
}

void frmdyn::passo()
{
    if (!m_riproduzione)
        return;
    if (Slider1->value() < Slider1->maximum())
        Slider1->setValue(Slider1->value() + 1);
    else
        m_riproduzione = false;
}

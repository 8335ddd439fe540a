#include "colonne.h"

#include <stats/finestrestatistiche.h>

#include <archives/cl_archivio.h>
#include <common/frmgrid.h>
#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/disegno.h>
#include <core/griglie.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/picturebox.h>
#include <platform/safefile.h>
#include <platform/serviziui.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kPaginaColonne = QStringLiteral("guida-in-linea-cerulvane/statistiche/analisi-colonne-207");
constexpr int kPuntiMassimi = 201;
constexpr int kMinimoBarra = 50;

QColor qcolore(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

int px(double twips)
{
    return Twips::toPixelsX(twips);
}

int py(double twips)
{
    return Twips::toPixelsY(twips);
}

} // namespace

colonne::colonne(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("colonne"));
    setCaption(QStringLiteral("Analisi Colonne"));
    setProperty("Tag", QStringLiteral("colonne"));
    paginahelp = kPaginaColonne;

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(px(10635), py(4275));
    Picture1->setDimensioni(px(10635), py(4275));
    Picture1->setEnabled(false);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    CmdEsp = new QPushButton(QStringLiteral("Esporta Dati"), this);
    CmdEsp->setObjectName(QStringLiteral("CmdEsp"));
    CmdEsp->setEnabled(false);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setEnabled(false);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    CvCaption1 = new CvCaption(QStringLiteral("Visualizza"), this);
    Check2 = new QCheckBox(QStringLiteral("Valori effettivi"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral("Media Mobile"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("9")});
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmdcolore_%1").arg(i));
        b->setFixedSize(22, 18);
        b->setFlat(true);
        cmdcolore[std::size_t(i)] = b;
        impostaColore(i, i == 0 ? Vb::RGB(0, 0, 192) : Vb::RGB(255, 0, 0));
        connect(b, &QPushButton::clicked, this, [this, b] {
            modCvDialog::ScegliColoreSfondo(b, this);
            aggiornaGrafico(HScroll1->value());
        });
    }
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->addItems({QStringLiteral("Quantità Numeri"), QStringLiteral("Somma Ritardi Numeri")});
    chkTabella = new QCheckBox(QStringLiteral("Tabella"), this);
    chkTabella->setObjectName(QStringLiteral("chkTabella"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);

    auto *scorri = new QHBoxLayout;
    scorri->addWidget(Combo2);
    scorri->addWidget(CmdEsp);
    scorri->addWidget(HScroll1, 1);
    scorri->addWidget(Label5);
    auto *vista = new QGridLayout;
    vista->addWidget(CvCaption1, 0, 0, 1, 4);
    vista->addWidget(Check2, 1, 0);
    vista->addWidget(cmdcolore[0], 1, 1);
    vista->addWidget(Check1, 2, 0);
    vista->addWidget(cmdcolore[1], 2, 1);
    vista->addWidget(Combo1, 2, 2);
    vista->addWidget(new QLabel(QStringLiteral("valori"), this), 2, 3);
    auto *corsa = new QGridLayout;
    corsa->addWidget(Combo3, 0, 0);
    corsa->addWidget(chkTabella, 0, 1);
    corsa->addWidget(Label1, 1, 0);
    corsa->addWidget(CmdElabora, 1, 1);
    auto *sotto = new QHBoxLayout;
    sotto->addLayout(vista);
    sotto->addStretch(1);
    sotto->addLayout(corsa);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->addWidget(Picture1);
    colonna->addLayout(scorri);
    colonna->addLayout(sotto);
    colonna->addStretch(1);

    riempiColonne();
    connect(Combo3, &QComboBox::activated, this, [this] {
        riempiColonne();
        aggiornaGrafico(HScroll1->value());
    });
    connect(Combo2, &QComboBox::activated, this, [this] { aggiornaGrafico(HScroll1->value()); });
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!HScroll1->isEnabled())
            return;
        calcolaMediaMobile();
        aggiornaGrafico(HScroll1->value());
    });
    connect(Check1, &QCheckBox::clicked, this, [this] { aggiornaGrafico(HScroll1->value()); });
    connect(Check2, &QCheckBox::clicked, this, [this] { aggiornaGrafico(HScroll1->value()); });
    connect(HScroll1, &QScrollBar::valueChanged, this, &colonne::aggiornaGrafico);
    connect(CmdElabora, &vqButtons_H::Click, this, &colonne::elabora);
    connect(CmdEsp, &QPushButton::clicked, this, &colonne::scegliEsportazione);
    Picture1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Picture1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        Picture1->Tag = Caption();
        ServiziUi::mostraMenuGrafico(Picture1, 1, Picture1->mapToGlobal(p));
    });
    Principale::PreparaForm(*this, true);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

colonne::~colonne() = default;

void colonne::riempiColonne()
{
    Combo2->clear();
    for (int c = 1; c <= 5; ++c)
        Combo2->addItem(QStringLiteral("Colonna %1").arg(c));
    if (Combo3->currentIndex() == 1)
        Combo2->addItem(QStringLiteral("Tutte le colonne"));
    Combo2->setCurrentIndex(0);
}

int colonne::colonnaScelta() const
{
    const int i = Combo2->currentIndex();
    return i >= 0 && i < 5 ? i + 1 : 0;
}

std::uint32_t colonne::colore(int indice) const
{
    const QWidget *b = cmdcolore[std::size_t(indice)];
    const QColor c = b->palette().color(b->backgroundRole());
    return Vb::RGB(c.red(), c.green(), c.blue());
}

void colonne::impostaColore(int indice, std::uint32_t colore)
{
    QWidget *b = cmdcolore[std::size_t(indice)];
    QPalette p = b->palette();
    p.setColor(b->backgroundRole(), qcolore(colore));
    b->setPalette(p);
    b->setAutoFillBackground(true);
    if (HScroll1)
        aggiornaGrafico(HScroll1->value());
}

void colonne::elabora()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a || a->ErroreRuoteSel())
        return;
    if (a->estrAttive(0, 0) < 1) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"),
                       AnalisiColonne::MessaggioNessunaEstrazione(), Avvisi::Icona::Informazione, kPaginaColonne);
        return;
    }
    if (!m_serie)
        m_serie.emplace();
    {
        // The series of the earlier run lend their buffers.
        ProgressRun corsa(Notifiche::progresso(), QString());
        AnalisiColonne::Calcola(*a, AnalisiColonne::Tipo(Combo3->currentIndex()), *m_serie, Notifiche::progresso());
    }
    if (m_serie->interrotta) {
        HScroll1->setEnabled(false);
        CmdEsp->setEnabled(false);
        Picture1->Cls();
        QPainter p(&Picture1->immagine());
        p.drawText(Picture1->immagine().rect(), Qt::AlignCenter,
                   modLanguage::TestoLingua("ricercanoncompl", "stat", "Ricerca non completata"));
        p.end();
        Picture1->update();
        return;
    }
    if (chkTabella->isChecked())
        apriTabella();
    calcolaMediaMobile();
    {
        const QSignalBlocker b(HScroll1);
        HScroll1->setRange(std::min(kMinimoBarra, m_serie->n), m_serie->n);
        HScroll1->setValue(m_serie->n);
        HScroll1->setEnabled(true);
    }
    Picture1->setEnabled(true);
    CmdEsp->setEnabled(true);
    Combo2->setCurrentIndex(0);
    aggiornaGrafico(HScroll1->value());
    Label1->setText(QString::number(a->ContaNumeriSel()) + QStringLiteral(" numeri selezionati per la ricerca."));
}

void colonne::calcolaMediaMobile()
{
    if (!m_serie)
        return;
    ProgressRun corsa(Notifiche::progresso(), QStringLiteral("Calcolo media mobile..."));
    m_media = AnalisiColonne::MediaMobile(*m_serie, Combo1->currentText().toInt());
}

void colonne::aggiornaGrafico(int v)
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!HScroll1->isEnabled() || !m_serie || !a || v < 1 || v > m_serie->n)
        return;
    const AnalisiColonne::Serie &s = *m_serie;
    const int m = std::min(kPuntiMassimi, v);
    const int c = colonnaScelta();
    const auto punti = static_cast<std::size_t>(m);
    std::vector<int> x(punti);
    std::vector<double> y(punti), mm(punti);
    for (int i = 0; i < m; ++i) {
        const int k = v - m + 1 + i;
        x[std::size_t(i)] = s.estrazioni[std::size_t(k)];
        y[std::size_t(i)] = s.valore(k, c, 0);
        mm[std::size_t(i)] = m_media[std::size_t((k * 6 + c) * 12)];
    }
    const QString q = Combo3->itemText(int(s.tipo));
    const QString r = a->StringaRuoteSel();
    const QString titolo = c > 0 ? QStringLiteral("Colonna %1 - ").arg(c) + q + QStringLiteral(" - Ruote: ") + r
                                 : q + QStringLiteral(" -  Tutte le colonne - Ruote: ") + r;
    disegna(x, y, mm, titolo, QStringLiteral("Estrazioni"), q);
    Label5->setText(a->StrData(x.back()) + QStringLiteral(" [") + QString::number(x.back()) + QLatin1Char(']'));
}

void colonne::disegna(const std::vector<int> &X, const std::vector<double> &Y, const std::vector<double> &M,
                      const QString &titolo, const QString &titoloX, const QString &titoloY)
{
    const double s = 600;
    const double W = Twips::fromPixelsX(Picture1->immagine().width());
    const double H = Twips::fromPixelsY(Picture1->immagine().height());
    const int minX = *std::min_element(X.begin(), X.end());
    const int maxX = *std::max_element(X.begin(), X.end());
    const double minY = *std::min_element(Y.begin(), Y.end());
    const double maxY = *std::max_element(Y.begin(), Y.end());
    // The scale: a span of at least one step, so that one draw or equal values still plot.
    const int passo = std::max(1, int(Vb::CLng((maxY - minY) / 10)));
    double b0 = 0;
    if (minY != 0)
        for (b0 = maxY; b0 > minY;)
            b0 -= passo;
    double b1 = minY;
    while (b1 < maxY)
        b1 += passo;
    if (b1 <= b0)
        b1 = b0 + passo;
    const double xL = s + 300;
    const double u = W - 2 * s - 300;
    const double yB = H - 800;
    const double A = u / std::max(1, maxX - minX);
    const double t = (H - 1600) / (b1 - b0);
    auto punto = [&](double x, double y) { return QPointF(px(xL + A * (x - minX)), py(yB - t * (y - b0))); };

    Picture1->Cls();
    QPainter p(&Picture1->immagine());
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("Arial"), 12, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, py(160), Picture1->immagine().width(), py(400)), Qt::AlignHCenter | Qt::AlignTop, titolo);
    f.setBold(false);
    f.setPointSize(8);
    p.setFont(f);
    const QColor griglia(222, 222, 222);
    for (double v = b0; v <= b1; v += passo) {
        const int yy = py(yB - t * (v - b0));
        p.setPen(griglia);
        p.drawLine(px(xL), yy, px(xL + u), yy);
        p.setPen(Qt::black);
        p.drawText(px(380), yy - py(100) + p.fontMetrics().ascent() / 2,
                   Principale::AllineaTesto(QString::number(qint64(v)), false, 4));
        p.drawText(px(xL + u + 60), yy - py(100) + p.fontMetrics().ascent() / 2, QString::number(qint64(v)));
    }
    const int passoX = std::max(1, (maxX - minX) / 20);
    for (int x = minX; x <= maxX; x += passoX) {
        const int xx = px(xL + A * (x - minX));
        p.setPen(griglia);
        p.drawLine(xx, py(800), xx, py(H - 800));
        p.setPen(Qt::black);
        p.drawText(xx - px(150), py(yB + 120) + p.fontMetrics().ascent(), QString::number(x));
    }
    f.setPointSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(px(((u + s) - 56.0 * titoloX.size()) / 2 + 300), py(yB + 120) + 2 * p.fontMetrics().height(), titoloX);
    modCvGraph::ScriviTestoRuotato(90, p, QStringLiteral("Arial"), 10, 5, int(std::lround((100.0 * titoloY.size() + H) / 2 / 15)),
                                   titoloY, 0, 700);
    p.setPen(Qt::black);
    p.drawLine(px(xL), py(800), px(xL), py(H - 800));
    p.drawLine(px(xL), py(yB), px(xL + u), py(yB));
    const QPen valori(qcolore(colore(0)), 1);
    const QPen media(qcolore(colore(1)), 1);
    for (std::size_t i = 1; i < X.size(); ++i) {
        if (Check2->isChecked()) {
            p.setPen(valori);
            p.drawLine(punto(X[i - 1], Y[i - 1]), punto(X[i], Y[i]));
        }
        if (Check1->isChecked() && M[i - 1] > 0) {
            p.setPen(media);
            p.drawLine(punto(X[i - 1], M[i - 1]), punto(X[i], M[i]));
        }
    }
    p.end();
    Picture1->update();
}

bool colonne::esporta(const QString &file)
{
    if (!m_serie || m_serie->interrotta)
        return false;
    QString errore;
    if (SafeFile::save(file, AnalisiColonne::Esportazione(*m_serie, colonnaScelta()), &errore))
        return true;
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                   QStringLiteral("Impossibile esportare i dati in ") + file + QStringLiteral(":\n") + errore,
                   Avvisi::Icona::Errore, kPaginaColonne);
    return false;
}

void colonne::scegliEsportazione()
{
    QString file;
    QString cartella;
    if (!modCvDialog::DialogoSalva(file, modLanguage::TestoLingua("filetesto", "filtrifiles", "File di testo (*.txt)|*.txt"),
                                   QStringLiteral("Esporta dati"), QStringLiteral("txt"), this, nullptr, true, cartella))
        return;
    esporta(file);
}

void colonne::apriTabella()
{
    const AnalisiColonne::Serie &s = *m_serie;
    auto *f = new frmgrid;
    f->setAttribute(Qt::WA_DeleteOnClose);
    FlexGrid &g = *f->grid;
    Principale::ImpostaGriglia(g, true, 26, 14, 2, 1);
    Principale::LarghezzaTutteColonne(g, 780);
    g.setMergeCells(GridSnapshot::MergeRestrictAll);
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    g.setMergeCol(1, true);
    for (int r = 0; r < 2; ++r) {
        g.setTextMatrix(r, 0, QStringLiteral("Colonna"));
        g.setTextMatrix(r, 1, QStringLiteral("Dato"));
        g.setTextMatrix(r, 13, QStringLiteral("Totale"));
    }
    for (int w = 1; w <= 11; ++w) {
        g.setTextMatrix(0, w + 1, modLanguage::TestoLingua("ruoteU1", "singlewords", "Ruote"));
        g.setTextMatrix(1, w + 1, Principale::SiglaRuota(w));
    }
    static const char *const dati[4] = {"Min", "Max", "Med", "Att"};
    for (int b = 1; b <= 6; ++b) {
        const int c = b == 6 ? 0 : b;
        for (int i = 0; i < 4; ++i) {
            const int riga = 4 * b - 2 + i;
            g.setTextMatrix(riga, 0, b == 6 ? QStringLiteral("Tutte") : QString::number(b));
            g.setTextMatrix(riga, 1, QString::fromLatin1(dati[i]));
            for (int w = 0; w <= 11; ++w) {
                const int col = w == 0 ? 13 : w + 1;
                QString t = QStringLiteral("-");
                if (w == 0 || s.ruote[std::size_t(w)]) {
                    switch (i) {
                    case 0: t = AnalisiColonne::Estremo(s, w, c, false); break;
                    case 1: t = AnalisiColonne::Estremo(s, w, c, true); break;
                    case 2: t = AnalisiColonne::Media(s, w, c); break;
                    default: t = QString::number(s.valore(s.n, c, w)); break;
                    }
                }
                g.setTextMatrix(riga, col, t);
            }
        }
    }
    f->setCaption(Caption());
    f->setWindowIcon(windowIcon());
    f->paginahelp = kPaginaColonne;
    g.setTag(Caption());
    f->setDimensions(11000, 6000);
    f->Show();
    m_tabella = f;
}

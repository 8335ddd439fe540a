#include "cdzdist.h"

#include "cvtristate.h"

#include <common/campofiltrato.h>
#include <common/multiint.h>
#include <controls/vqbuttons_h.h>
#include <filter/editoricondizioni.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QGroupBox *riquadroDistanze(const QString &titolo, const QString &nome, QWidget *padre)
{
    auto *f = new QGroupBox(titolo, padre);
    f->setObjectName(nome);
    return f;
}

bool carattereDistanza(QChar c)
{
    return c.isDigit() || c == QLatin1Char('\'') || c == QLatin1Char('%');
}

} // namespace

cdzDist::cdzDist(QWidget *parent) : EditoreCondizione(parent)
{
    setWindowTitle(QStringLiteral("Distanza"));
    auto *g = new QGridLayout(this);

    auto *parametri = riquadroDistanze(QStringLiteral("Parametri"), QStringLiteral("Frame1(1)"), this);
    auto *vp = new QVBoxLayout(parametri);
    vp->addWidget(new QLabel(QStringLiteral("Tipo di filtro:"), parametri));
    const char *misure[] = {"Distanza minima", "Distanza media", "Distanza massima", "Presenza della distanza",
                            "Distanza Specifica"};
    for (int i = 0; i < 5; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(misure[i]), parametri);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        vp->addWidget(o);
        Option1[std::size_t(i)] = o;
        connect(o, &QRadioButton::toggled, this, [this](bool acceso) {
            if (acceso)
                layoutMisura();
        });
    }
    vp->addWidget(creaPeso(QStringLiteral("Applica la condizione a")));
    QHBoxLayout *riga = creaRigaRecupero();
    riga->addStretch(1);
    vp->addLayout(riga);
    vp->addStretch(1);
    g->addWidget(parametri, 0, 0, 2, 1);

    Frame3 = creaPosizioni(QStringLiteral("Posizioni attive"));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    chkcombdist = new QCheckBox(QStringLiteral("Considera tutte le distanze a combinazioni di posizioni"), Frame3);
    chkcombdist->setObjectName(QStringLiteral("chkcombdist"));
    static_cast<QGridLayout *>(Frame3->layout())->addWidget(chkcombdist, 2, 0, 1, 11);
    riservaSpazio(Frame3);
    g->addWidget(Frame3, 0, 1);

    // The three measure frames share one place; the largest sets its size.
    auto *pagine = new QGridLayout;
    frameint = riquadroDistanze(QStringLiteral("Intervalli ammessi"), QStringLiteral("frameint"), this);
    auto *gi = new QGridLayout(frameint);
    MultiInt1 = creaIntervalli(QStringLiteral("MultiInt1"), frameint);
    Check2 = new QCheckBox(QStringLiteral("Intervalli in recupero"), frameint);
    Check2->setObjectName(QStringLiteral("Check2"));
    MultiInt2 = creaIntervalli(QStringLiteral("MultiInt2"), frameint);
    MultiInt2->hide();
    gi->addWidget(MultiInt1, 0, 0, 2, 1);
    gi->addWidget(Check2, 0, 1);
    gi->addWidget(MultiInt2, 1, 1);
    pagine->addWidget(frameint, 0, 0);

    framePres = riquadroDistanze(QString(), QStringLiteral("framePres"), this);
    auto *gp = new QVBoxLayout(framePres);
    auto *rd = new QHBoxLayout;
    auto *l3 = new QLabel(QStringLiteral("Distanza"), framePres);
    l3->setObjectName(QStringLiteral("Label3"));
    Combo2 = new QComboBox(framePres);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (int d = 1; d <= 89; ++d)
        Combo2->addItem(QString::number(d));
    Combo2->setCurrentIndex(0);
    Text1 = new CampoFiltrato(carattereDistanza, framePres);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    rd->addWidget(l3);
    auto *scambio = new QGridLayout;
    scambio->addWidget(Combo2, 0, 0);
    scambio->addWidget(Text1, 0, 0);
    rd->addLayout(scambio);
    rd->addStretch(1);
    gp->addLayout(rd);
    QGroupBox *presenze = creaTabella(0, QStringLiteral("Presenze"), 0, 19, 10);
    presenze->setObjectName(QStringLiteral("framePresenze"));
    gp->addWidget(presenze);
    pagine->addWidget(framePres, 0, 0);

    frameDS = riquadroDistanze(QString(), QStringLiteral("frameDS"), this);
    auto *gd = new QGridLayout(frameDS);
    Combo3 = new QComboBox(frameDS);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo4 = new QComboBox(frameDS);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    for (int p = 1; p <= 20; ++p) {
        Combo3->addItem(QString::number(p));
        Combo4->addItem(QString::number(p));
    }
    Combo3->setCurrentIndex(0);
    Combo4->setCurrentIndex(1);
    const char *etichette[] = {"Prima posizione", "Seconda posizione", "Distanze ammesse per la coppia"};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromLatin1(etichette[i]), frameDS);
        l->setObjectName(QStringLiteral("Label4(%1)").arg(i));
        gd->addWidget(l, i == 2 ? 2 : 0, i == 1 ? 1 : 0, 1, i == 2 ? 2 : 1);
    }
    gd->addWidget(Combo3, 1, 0);
    gd->addWidget(Combo4, 1, 1);
    auto *colonna = new QWidget(frameDS);
    colonna->setObjectName(QStringLiteral("colonnaDS"));
    auto *gc = new QGridLayout(colonna);
    gc->setContentsMargins(0, 0, 0, 0);
    gc->setSpacing(1);
    for (int k = 0; k < 10; ++k) {
        auto *b = new CvTristate(colonna);
        b->setObjectName(QStringLiteral("dis(%1)").arg(k));
        b->setMinimumSize(40, 18);
        gc->addWidget(b, k, 0);
        dis[std::size_t(k)] = b;
        connect(b, &CvTristate::Click, this, [this, k] { clickDistanza(k); });
    }
    VScroll1 = new QScrollBar(Qt::Vertical, colonna);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, 80);
    VScroll1->setValue(1);
    gc->addWidget(VScroll1, 0, 1, 10, 1);
    const char *tune[] = {"Tutte", "Nessuna"};
    for (int i = 0; i < 2; ++i) {
        cmdTuNe[std::size_t(i)] = new vqButtons_H(QString::fromLatin1(tune[i]), colonna);
        cmdTuNe[std::size_t(i)]->setObjectName(QStringLiteral("cmdTuNe(%1)").arg(i));
        gc->addWidget(cmdTuNe[std::size_t(i)], 10 + i, 0, 1, 2);
        connect(cmdTuNe[std::size_t(i)], &vqButtons_H::Click, this, [this, i] {
            for (int d = 1; d <= 89; ++d)
                m_tabellaDS[std::size_t(d)] = i == 0 ? 1 : 0;
            disDS();
        });
    }
    MultiInt3 = creaIntervalli(QStringLiteral("MultiInt3"), frameDS);
    Check3 = new QCheckBox(QStringLiteral("Distanze ammesse in recupero"), frameDS);
    Check3->setObjectName(QStringLiteral("Check3"));
    MultiInt4 = creaIntervalli(QStringLiteral("MultiInt4"), frameDS);
    // The column of distances and the interval editors of the weights share one place.
    auto *pesi = new QWidget(frameDS);
    pesi->setObjectName(QStringLiteral("intervalliDS"));
    auto *gw = new QGridLayout(pesi);
    gw->setContentsMargins(0, 0, 0, 0);
    MultiInt3->setParent(pesi);
    Check3->setParent(pesi);
    MultiInt4->setParent(pesi);
    gw->addWidget(MultiInt3, 0, 0, 2, 1);
    gw->addWidget(Check3, 0, 1);
    gw->addWidget(MultiInt4, 1, 1);
    riservaSpazio(colonna);
    riservaSpazio(pesi);
    riservaSpazio(Check3);
    gd->addWidget(colonna, 3, 0, 1, 2);
    gd->addWidget(pesi, 3, 0, 1, 2);
    gd->setRowStretch(4, 1);
    pagine->addWidget(frameDS, 0, 0);
    for (QWidget *w : {static_cast<QWidget *>(frameint), static_cast<QWidget *>(framePres),
                       static_cast<QWidget *>(frameDS)})
        riservaSpazio(w);
    g->addLayout(pagine, 1, 1);
    g->addWidget(creaPulsanti(), 2, 0, 1, 2);

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { disDS(); });
    connect(Check2, &QCheckBox::toggled, this, [this] {
        Combo1->setEnabled(Check2->isChecked());
        MultiInt2->setVisible(Check2->isChecked());
    });
    connect(Check3, &QCheckBox::toggled, this, [this] {
        Combo1->setEnabled(Check3->isChecked());
        MultiInt4->setVisible(Check3->isChecked());
    });
    Option1[0]->setChecked(true);
    disDS();
}

std::int16_t cdzDist::getDS(int i) const { return i >= 1 && i <= 89 ? m_tabellaDS[std::size_t(i)] : 0; }

void cdzDist::setDS(int i, int valore)
{
    if (i >= 1 && i <= 89)
        m_tabellaDS[std::size_t(i)] = std::int16_t(valore);
}

void cdzDist::disDS()
{
    const int v = VScroll1->value();
    for (int k = 0; k < 10; ++k) {
        dis[std::size_t(k)]->setCaption(QString::number(v + k));
        dis[std::size_t(k)]->setValore(getDS(v + k));
    }
}

void cdzDist::aggiornaDS() { Combo1->setEnabled(Filtri::haRecupero(m_tabellaDS.data(), 1, 89)); }

void cdzDist::clickDistanza(int k)
{
    setDS(VScroll1->value() + k, dis[std::size_t(k)]->valore());
    aggiornaDS();
}

int cdzDist::misura() const
{
    for (int i = 0; i < 5; ++i)
        if (Option1[std::size_t(i)]->isChecked())
            return i + 1;
    return 1;
}

void cdzDist::layoutMisura()
{
    const int m = misura();
    Combo1->setEnabled(false);
    chkcombdist->setVisible(m <= 4);
    frameint->setVisible(m <= 3);
    framePres->setVisible(m == 4);
    frameDS->setVisible(m == 5);
    if (m <= 3)
        Combo1->setEnabled(Check2->isChecked());
    else if (m == 4)
        aggiornaRecupero(0);
    else
        aggiornaDS();
    regolaPesi();
    Frame3->setVisible(m <= 4);
}

void cdzDist::regolaPesi()
{
    const bool pesi = ComboPeso && ComboPeso->currentIndex() > 0;
    const int m = misura();
    if (m == 4) {
        Combo2->setVisible(!pesi);
        Text1->setVisible(pesi);
    } else if (m == 5) {
        frameDS->findChild<QWidget *>(QStringLiteral("colonnaDS"))->setVisible(!pesi);
        frameDS->findChild<QWidget *>(QStringLiteral("intervalliDS"))->setVisible(pesi);
        MultiInt3->setVisible(pesi);
        Check3->setVisible(pesi);
        MultiInt4->setVisible(pesi && Check3->isChecked());
    }
}

void cdzDist::clickPeso() { regolaPesi(); }

MultiInt *cdzDist::intervalli(int k) const
{
    switch (k) {
    case 1: return MultiInt1;
    case 2: return MultiInt2;
    case 3: return MultiInt3;
    case 4: return MultiInt4;
    default: return nullptr;
    }
}

void cdzDist::caricaTipo(const Filtri::StatoEditore &s)
{
    const int m = std::clamp(s.misura, 1, 5);
    Option1[std::size_t(m - 1)]->setChecked(true);
    layoutMisura();
    for (int i = 0; i < 5; ++i)
        Option1[std::size_t(i)]->setEnabled(!s.misuraBloccata || i == m - 1);
    chkcombdist->setChecked(s.tutteLeCoppie);
    caricaIntervalli(*MultiInt1, s.intervalli1);
    caricaIntervalli(*MultiInt2, s.intervalli2);
    caricaIntervalli(*MultiInt3, s.intervalli3);
    caricaIntervalli(*MultiInt4, s.intervalli4);
    Check2->setChecked(s.check2);
    Check3->setChecked(s.check3);
    MultiInt2->setVisible(s.check2);
    Text1->setText(s.testoDistanza);
    Combo2->setCurrentIndex(s.distanza - 1);
    caricaTabella(0, s.pres, 0, 19);
    m_tabellaDS = s.distanze;
    disDS();
    Combo3->setCurrentIndex(s.posizione1 - 1);
    Combo4->setCurrentIndex(s.posizione2 - 1);
    caricaRecupero(Combo1, s.combo1Attivo, s.combo1);
}

void cdzDist::leggiTipo(Filtri::StatoEditore &s) const
{
    s.misura = misura();
    s.tutteLeCoppie = chkcombdist->isChecked();
    s.check2 = Check2->isChecked();
    s.check3 = Check3->isChecked();
    s.distanza = Combo2->currentIndex() + 1;
    s.testoDistanza = Text1->text();
    s.posizione1 = Combo3->currentIndex() + 1;
    s.posizione2 = Combo4->currentIndex() + 1;
    s.distanze = m_tabellaDS;
    leggiIntervalli(*MultiInt1, s.intervalli1);
    leggiIntervalli(*MultiInt2, s.intervalli2);
    leggiIntervalli(*MultiInt3, s.intervalli3);
    leggiIntervalli(*MultiInt4, s.intervalli4);
}

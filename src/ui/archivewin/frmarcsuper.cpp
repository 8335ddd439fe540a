#include "frmarcsuper.h"

#include "aprifinestrearchivio.h"

#include <archives/cl_archivio.h>
#include <archivewin/quotesuperenalotto.h>
#include <common/risorse.h>
#include <core/principale.h>
#include <platform/serviziui.h>
#include <stats/finestrestatistiche.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString kPaginaQuote = QStringLiteral("guida-in-linea-cerulvane/archivi/superenalotto-15");

cl_archivio *superenalotto() { return Principale::ArchivioGioco(1); }

QLineEdit *casella(QWidget *padre, const QString &nome)
{
    auto *t = new QLineEdit(padre);
    t->setObjectName(nome);
    t->setReadOnly(true);
    t->setEnabled(false);
    t->setAlignment(Qt::AlignRight);
    return t;
}

} // namespace

frmArcSuper::frmArcSuper(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmArcSuper"));
    setCaption(QStringLiteral("Archivio Quote SuperEnalotto"));
    paginahelp = kPaginaQuote;
    auto *esterno = new QHBoxLayout;
    auto *colonna = new QVBoxLayout;
    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image2"));
    banner->setPixmap(QPixmap::fromImage(Risorse::immagineGif(123)).scaledToWidth(560, Qt::SmoothTransformation));
    colonna->addWidget(banner);

    auto *testa = new QGridLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont grande = Label1->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    Label1->setFont(grande);
    lbljolly = new QLabel(this);
    lbljolly->setObjectName(QStringLiteral("lbljolly"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    testa->addWidget(Label1, 0, 0);
    testa->addWidget(new QLabel(QStringLiteral("Jolly"), this), 0, 1);
    testa->addWidget(lbljolly, 0, 2);
    testa->addWidget(new QLabel(QStringLiteral("SuperStar"), this), 0, 3);
    testa->addWidget(Label4, 0, 4);
    testa->addWidget(Label2, 1, 0);
    testa->addWidget(Label5, 1, 1, 1, 4);
    colonna->addLayout(testa);

    const char *categorie[] = {"Punti 6", "Punti 5+1", "Punti 5", "Punti 4", "Punti 3", "Punti 2",
                               "5 stella", "4 stella", "3 stella", "2 stella", "1 stella", "0 stella"};
    auto *blocchi = new QHBoxLayout;
    for (int b = 0; b < 2; ++b) {
        auto *g = new QGroupBox(b == 0 ? QStringLiteral("Quote SuperEnalotto") : QStringLiteral("Quote SuperStar"), this);
        auto *l = new QGridLayout(g);
        for (int i = 0; i < 6; ++i) {
            const int k = b * 6 + i;
            txtnv[std::size_t(k)] = casella(g, QStringLiteral("txtnv_%1").arg(k));
            txteuro[std::size_t(k)] = casella(g, QStringLiteral("txteuro_%1").arg(k));
            l->addWidget(new QLabel(QString::fromUtf8(categorie[k]), g), i, 0);
            l->addWidget(txtnv[std::size_t(k)], i, 1);
            l->addWidget(txteuro[std::size_t(k)], i, 2);
            l->addWidget(new QLabel(QStringLiteral("€"), g), i, 3);
        }
        blocchi->addWidget(g);
    }
    colonna->addLayout(blocchi);
    auto *monte = new QGroupBox(QStringLiteral("Montepremi"), this);
    auto *ml = new QGridLayout(monte);
    const char *voci[] = {"Montepremi concorso", "Riporto Jackpot prec.", "DD 16/12/11 art. 2 comma 2 "};
    for (int i = 0; i < 3; ++i) {
        txteuro[std::size_t(12 + i)] = casella(monte, QStringLiteral("txteuro_%1").arg(12 + i));
        ml->addWidget(new QLabel(QString::fromUtf8(voci[i]), monte), i, 0);
        ml->addWidget(txteuro[std::size_t(12 + i)], i, 1);
        ml->addWidget(new QLabel(QStringLiteral("€"), monte), i, 2);
    }
    Label3_15 = new QLabel(monte);
    Label3_15->setObjectName(QStringLiteral("Label3_15"));
    ml->addWidget(new QLabel(QStringLiteral("Totale montepremi:"), monte), 3, 0);
    ml->addWidget(Label3_15, 3, 1);
    colonna->addWidget(monte);
    CmdArchivioEstr = new QPushButton(QStringLiteral("Archivio Estrazioni"), this);
    CmdArchivioEstr->setObjectName(QStringLiteral("CmdArchivioEstr"));
    CmdArchivioEstr->setToolTip(QStringLiteral("Apre la finestra archivio estrazioni"));
    colonna->addWidget(CmdArchivioEstr, 0, Qt::AlignLeft);
    colonna->addStretch();
    esterno->addLayout(colonna, 1);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    esterno->addWidget(VScroll1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    m_pannello = new QLabel(this);
    StatusBar1->addWidget(m_pannello, 1);
    auto *tutto = new QVBoxLayout(this);
    tutto->setContentsMargins(4, 4, 0, 0);
    tutto->addLayout(esterno, 1);
    tutto->addWidget(StatusBar1);

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { elabora(); });
    connect(CmdArchivioEstr, &QPushButton::clicked, this, [] { ApriArchivio(1); });
    impostabarra();
    elabora();
    FinestreStatistiche::barraAllAttivazione(this, [] { return 1; });
}

QString frmArcSuper::pannello() const { return m_pannello->text(); }

void frmArcSuper::impostabarra()
{
    const cl_archivio *a = superenalotto();
    const int n = a ? a->NumeroEstrazioni : 0;
    const bool prima = m_occupato;
    m_occupato = true;
    VScroll1->setMinimum(std::min(1, n));
    VScroll1->setMaximum(n);
    VScroll1->setValue(n);
    m_occupato = prima;
}

void frmArcSuper::elabora()
{
    const cl_archivio *a = superenalotto();
    if (m_occupato || !a)
        return;
    m_occupato = true;
    const int e = VScroll1->value();
    // An archive without draws shows no draw and no prizes.
    const bool c = e >= 1 && e <= a->NumeroEstrazioni;
    Label1->setText(c ? a->StringaEstr(e, true, false, false) : QString());
    lbljolly->setText(c ? QString::number(a->getEstratto(e, 7)) : QString());
    Label4->setText(c ? QString::number(a->getEstratto(e, 8)) : QString());
    Label2->setText(c ? a->DataLunga(e) : QString());
    Label5->setText(c ? QString::number(e) + QStringLiteral(" - Concorso n. ") + QString::number(a->getIndiceAnn(e))
                      : QString());
    m_pannello->setText(QStringLiteral("Estrazioni totali in archivio: ") + a->stringaEstremi(0, 0, true));
    mostraQuote(c ? e : 0);
    m_occupato = false;
}

void frmArcSuper::mostraQuote(int e)
{
    const QuoteSuperEnalotto::Quote q = QuoteSuperEnalotto::quote(*superenalotto(), e);
    for (std::size_t i = 0; i < txtnv.size(); ++i)
        txtnv[i]->setText(e ? q.vincitori[i] : QString());
    for (std::size_t i = 0; i < txteuro.size(); ++i)
        txteuro[i]->setText(e ? q.importi[i] : QString());
    Label3_15->setText(e ? q.totale : QString());
}

void frmArcSuper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ServiziUi::apriAiuto(kPaginaQuote);
        event->accept();
        return;
    }
    FinestraFiglia::keyPressEvent(event);
}

frmArcSuper *ApriArchivioQuote()
{
    auto *w = new frmArcSuper;
    FinestreStatistiche::mostraInArea(nullptr, w);
    return w;
}

#include "barraruote.h"

#include "icone.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <platform/twips.h>

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

const QColor kColoreRuota(200, 45, 45);
const QColor kColoreNazionale(30, 110, 190);

QLabel *riquadro(QWidget *parent, const char *nome, int larghezzaTwips, const QString &tooltip)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nome));
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(Twips::toPixelsX(larghezzaTwips));
    l->setToolTip(tooltip);
    return l;
}

} // namespace

BarraRuote::BarraRuote(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("tb_ruote"));
    setWindowTitle(QStringLiteral("Barra di Stato"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(22, 22));

    lblData = riquadro(this, "lblData", 1635, QString());
    addWidget(lblData);
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFixedSize(17, 17);
    Image3->hide();
    addWidget(Image3);
    addSeparator();

    auto aggiungi = [this](int indice, const QString &sigla, const QString &tooltip, const QColor &c) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("tb_ruote(%1)").arg(indice));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setToolTip(tooltip);
        b->setProperty("sigla", sigla);
        b->setProperty("coloreOn", c);
        b->setIcon(IconeShell::ruota(sigla, false, c));
        connect(b, &QToolButton::clicked, this, [this, indice] { emit pulsanteCliccato(indice); });
        m_pulsanti[std::size_t(indice)] = b;
        addWidget(b);
    };
    for (int w = 1; w <= 10; ++w)
        aggiungi(w + 4, Principale::SiglaRuota(w), Principale::NomeRuota(w), kColoreRuota);
    addSeparator();
    aggiungi(16, QStringLiteral("Tu"), QStringLiteral("Seleziona tutte le ruote tradizionali"), QColor(40, 140, 60));
    aggiungi(17, QStringLiteral("—"), QStringLiteral("De-seleziona tutte le ruote tradizionali"), QColor(90, 90, 90));
    addSeparator();
    aggiungi(19, QStringLiteral("Nz"), Principale::NomeRuota(11), kColoreNazionale);

    pulsanteRuote = new QToolButton(this);
    pulsanteRuote->setObjectName(QStringLiteral("ruote"));
    pulsanteRuote->setText(QStringLiteral("Ruote"));
    pulsanteRuote->setToolTip(QStringLiteral("Selezione delle ruote"));
    pulsanteRuote->setAutoRaise(true);
    connect(pulsanteRuote, &QToolButton::clicked, this, [this] {
        if (m_menuRuote)
            m_menuRuote->popup(pulsanteRuote->mapToGlobal(QPoint(0, 0)));
    });
    addWidget(pulsanteRuote);

    auto *spazio = new QWidget(this);
    spazio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spazio);

    lblnum = riquadro(this, "lblnum", 525, QStringLiteral("Numeri selezionati per le ricerche"));
    QFont f = lblnum->font();
    f.setBold(true);
    lblnum->setFont(f);
    lblnum->setCursor(Qt::PointingHandCursor);
    lblnum->installEventFilter(this);
    addWidget(lblnum);
    picNestr = riquadro(this, "picNestr", 1755, QStringLiteral("Estrazioni attive / Estrazioni intervallo"));
    addWidget(picNestr);
    aggiornaData();
}

QToolButton *BarraRuote::pulsante(int indice) const
{
    return indice >= 0 && indice < int(m_pulsanti.size()) ? m_pulsanti[std::size_t(indice)] : nullptr;
}

void BarraRuote::impostaMenuRuote(QMenu *menu) { m_menuRuote = menu; }

void BarraRuote::sincronizza(const cl_archivio *lotto)
{
    auto imposta = [this](int indice, bool on) {
        QToolButton *b = m_pulsanti[std::size_t(indice)];
        if (!b)
            return;
        b->setChecked(on);
        b->setIcon(IconeShell::ruota(b->property("sigla").toString(), on,
                                     b->property("coloreOn").value<QColor>()));
    };
    int c = 0;
    for (int w = 1; w <= 10; ++w) {
        const bool sel = lotto && lotto->getRuotaSel(w);
        c += sel ? 1 : 0;
        imposta(w + 4, sel);
    }
    imposta(16, c == 10);
    imposta(17, c == 0);
    imposta(19, lotto && lotto->getRuotaSel(11));
}

void BarraRuote::abilitaRuote(bool abilita)
{
    for (int i = 5; i <= 19; ++i) {
        if (m_pulsanti[std::size_t(i)])
            m_pulsanti[std::size_t(i)]->setEnabled(abilita);
    }
}

void BarraRuote::aggiornaData()
{
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const QDate oggi = QDate::currentDate();
    lblData->setText(it.toString(oggi, QStringLiteral("ddd  d MMM yyyy")));
    lblData->setToolTip(it.toString(oggi, QStringLiteral("dddd  d MMMM yyyy")));
}

bool BarraRuote::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblnum && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit numeriCliccati();
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}

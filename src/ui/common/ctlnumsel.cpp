// Number grid widget over the number-selection model.
#include "ctlnumsel.h"

#include <platform/twips.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor kSelezionato(0, 0, 255);    // &HFF0000
const QColor kLibero(220, 220, 240);
const QColor kCompleto(0, 255, 0);
const QColor kIntestazione(224, 224, 224);

constexpr int kRighe = 10;   // header + 9
constexpr int kColonne = 11; // header + 10

} // namespace

ctlNumSel::ctlNumSel(QWidget *parent)
    : QWidget(parent)
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    m_griglia = new QTableWidget(kRighe, kColonne, this);
    m_griglia->setObjectName(QStringLiteral("Grid1"));
    m_griglia->horizontalHeader()->hide();
    m_griglia->verticalHeader()->hide();
    m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_griglia->setSelectionMode(QAbstractItemView::NoSelection);
    m_griglia->setFocusPolicy(Qt::NoFocus);
    m_griglia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_griglia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_griglia->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    QFont f = m_griglia->font();
    f.setBold(true);
    for (int r = 0; r < kRighe; ++r) {
        for (int c = 0; c < kColonne; ++c) {
            auto *it = new QTableWidgetItem;
            it->setTextAlignment(Qt::AlignCenter);
            it->setFlags(Qt::ItemIsEnabled);
            if (r == 0 || c == 0)
                it->setBackground(kIntestazione);
            else
                it->setFont(f);
            m_griglia->setItem(r, c, it);
        }
    }
    v->addWidget(m_griglia);
    m_conta = new QLabel(this);
    m_conta->setObjectName(QStringLiteral("Label1"));
    v->addWidget(m_conta);
    connect(m_griglia, &QTableWidget::cellClicked, this, &ctlNumSel::cellaCliccata);
    // The header row and column are thin marker strips.
    m_griglia->setColumnWidth(0, Twips::toPixelsX(150));
    m_griglia->setRowHeight(0, Twips::toPixelsY(120));
    setdim(9, 360, 270);
}

void ctlNumSel::setdim(double dimfont, int lcella, int hcella)
{
    m_griglia->setVisible(false);
    const int w = Twips::toPixelsX(lcella);
    const int h = Twips::toPixelsY(hcella);
    for (int c = 1; c < kColonne; ++c)
        m_griglia->setColumnWidth(c, w);
    for (int r = 1; r < kRighe; ++r)
        m_griglia->setRowHeight(r, h);
    for (int r = 1; r < kRighe; ++r) {
        for (int c = 1; c < kColonne; ++c) {
            QTableWidgetItem *it = m_griglia->item(r, c);
            QFont f = it->font();
            f.setPointSizeF(dimfont);
            it->setFont(f);
        }
    }
    int larghezza = 2 * m_griglia->frameWidth();
    for (int c = 0; c < kColonne; ++c)
        larghezza += m_griglia->columnWidth(c);
    int altezza = 2 * m_griglia->frameWidth();
    for (int r = 0; r < kRighe; ++r)
        altezza += m_griglia->rowHeight(r);
    m_griglia->setFixedSize(larghezza, altezza);
    m_griglia->setVisible(true);
    ridisegna();
}

void ctlNumSel::setGioco(int ngioco)
{
    m_sel.setGioco(ngioco);
    ridisegna();
}

void ctlNumSel::setNumero(int i, bool valore, bool silent)
{
    if (!m_sel.setNumero(i, valore))
        return;
    ridisegna();
    if (!silent)
        emit selezione();
}

void ctlNumSel::selTutti()
{
    m_sel.selTutti();
    ridisegna();
    emit selezione();
}

bool ctlNumSel::setNumsbyStr(const QString &s)
{
    QString t = s;
    const bool ok = m_sel.setNumsbyStr(t);
    if (ok)
        ridisegna();
    return ok;
}

bool ctlNumSel::aggiungiFormazioni(const QString &testo)
{
    const bool ok = m_sel.aggiungiFormazioni(testo);
    ridisegna();
    return ok;
}

void ctlNumSel::Reset()
{
    m_sel.Reset();
    ridisegna();
}

void ctlNumSel::cellaCliccata(int riga, int colonna)
{
    if (riga < 1 || colonna < 1)
        return;
    const int n = (riga - 1) * 10 + colonna;
    if (n > m_sel.numeri())
        return;
    m_sel.inverti(n);
    ridisegna();
    emit selezione();
}

void ctlNumSel::ridisegna()
{
    const int nn = m_sel.numeri();
    for (int r = 1; r < kRighe; ++r) {
        for (int c = 1; c < kColonne; ++c) {
            const int n = (r - 1) * 10 + c;
            QTableWidgetItem *it = m_griglia->item(r, c);
            it->setText(n <= nn ? QString::number(n) : QString());
            it->setForeground(m_sel.getNumero(n) ? kSelezionato : kLibero);
        }
        m_griglia->item(r, 0)->setBackground(m_sel.rigaCompleta(r - 1) ? kCompleto
                                                                       : kIntestazione);
    }
    for (int c = 1; c < kColonne; ++c)
        m_griglia->item(0, c)->setBackground(m_sel.colonnaCompleta(c) ? kCompleto
                                                                      : kIntestazione);
    m_conta->setText(QString::number(m_sel.contaSel()));
}

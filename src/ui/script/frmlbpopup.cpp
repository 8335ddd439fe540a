#include "frmlbpopup.h"

#include <QListWidget>
#include <QVBoxLayout>

frmlbpopup::frmlbpopup(const QStringList &voci, QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmlbpopup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("List1"));
    m_lista->setFocusPolicy(Qt::NoFocus);
    m_lista->addItems(voci);
    QPalette p = m_lista->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
    m_lista->setPalette(p);
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    m_lista->setFont(f);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_lista);
    // 3375 x 1950 twips.
    resize(225, 130);
    connect(m_lista, &QListWidget::itemPressed, this, [this] {
        emit selezionato();
        hide();
    });
}

void frmlbpopup::scorriA(int indice)
{
    m_cima = indice;
    m_lista->setCurrentRow(-1);
    m_lista->clearSelection();
    m_lista->scrollToItem(m_lista->item(indice), QAbstractItemView::PositionAtTop);
}

int frmlbpopup::scelto() const
{
    const QList<QListWidgetItem *> s = m_lista->selectedItems();
    return s.isEmpty() ? -1 : m_lista->row(s.first());
}

void frmlbpopup::scegli(int indice)
{
    m_lista->setCurrentRow(indice);
}

int frmlbpopup::inCima() const
{
    const QModelIndex i = m_lista->indexAt(QPoint(2, 2));
    return i.isValid() ? i.row() : m_cima;
}

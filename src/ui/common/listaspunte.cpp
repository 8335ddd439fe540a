// Check-box list on QListWidget.
#include "listaspunte.h"

#include <QKeyEvent>

ListaSpunte::ListaSpunte(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_riempimento)
            emit ItemCheck(row(item));
    });
    // A double click on an item toggles its tick; so does the space bar.
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
}

void ListaSpunte::AddItem(const QString &testo)
{
    m_riempimento = true;
    auto *item = new QListWidgetItem(testo, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    m_riempimento = false;
}

QString ListaSpunte::List(int i) const
{
    const QListWidgetItem *it = item(i);
    return it ? it->text() : QString();
}

bool ListaSpunte::Selected(int i) const
{
    const QListWidgetItem *it = item(i);
    return it && it->checkState() == Qt::Checked;
}

void ListaSpunte::setSelected(int i, bool valore)
{
    if (QListWidgetItem *it = item(i)) {
        const Qt::CheckState s = valore ? Qt::Checked : Qt::Unchecked;
        if (it->checkState() != s)
            it->setCheckState(s);
    }
}

int ListaSpunte::SelCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += Selected(i) ? 1 : 0;
    return n;
}

void ListaSpunte::selezionaTutti(bool valore)
{
    for (int i = 0; i < count(); ++i)
        setSelected(i, valore);
}

void ListaSpunte::setFontSize(double punti)
{
    QFont f = font();
    f.setPointSizeF(punti);
    setFont(f);
}

void ListaSpunte::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && currentItem()) {
        setSelected(currentRow(), !Selected(currentRow()));
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

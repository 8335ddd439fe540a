#include "kvmain.h"

#include <core/principale.h>

#include <QMdiArea>

kvmain::kvmain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("kvmain"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(m_area);
    setWindowTitle(Principale::TitoloProgramma());
    resize(1024, 720);
}

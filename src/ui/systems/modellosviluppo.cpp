#include "modellosviluppo.h"

#include <systems/cl_sistema.h>

void ModelloSviluppo::imposta(const cl_sistema *sistema)
{
    beginResetModel();
    m_sistema = sistema;
    m_cifre = sistema ? int(QString::number(sistema->numeroserie).size()) : 1;
    endResetModel();
}

int ModelloSviluppo::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_sistema ? 0 : m_sistema->numeroserie;
}

QString ModelloSviluppo::riga(int i) const
{
    return QString::number(i).rightJustified(m_cifre, QLatin1Char(' ')) + QStringLiteral("] ")
           + m_sistema->getStringa(i);
}

QVariant ModelloSviluppo::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !m_sistema || !index.isValid())
        return {};
    return riga(index.row() + 1);
}

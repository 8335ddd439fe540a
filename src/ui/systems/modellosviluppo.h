// The list of a system's series as a model over the system itself: one line per series,
// "<index right-aligned>] <series>", built when shown; nothing is copied per series, so a
// system of 100,000 series opens at once.
#pragma once

#include <QAbstractListModel>

class cl_sistema;

class ModelloSviluppo : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ModelloSviluppo(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    // Points the model at a system (or none) and refreshes every line.
    void imposta(const cl_sistema *sistema);
    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    // The line of series i (1-based).
    [[nodiscard]] QString riga(int i) const;

private:
    const cl_sistema *m_sistema = nullptr;
    int m_cifre = 1;
};

// The recent-scripts list of the script window: at most six paths, newest first, kept in
// the settings as "Recente1" .. "Recente6" of section "Quillex".
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class RecentiQuillex
{
public:
    static constexpr int massimo = 6;

    // The stored values in key order; empty ones and paths whose file no longer exists are
    // left out.
    void carica(const QStringList &valori, const std::function<bool(const QString &)> &esiste);
    // A script opened or saved. A new path goes on top (the oldest out when the list is full)
    // and the answer is true: the list is to be written. A path already listed moves to the
    // top and nothing is written; one already on top changes nothing. A file that does not
    // exist is not listed.
    bool aggiungi(const QString &percorso, bool esiste);

    [[nodiscard]] const QStringList &voci() const { return m_voci; }
    // "Recente<i>" = entry i for every entry; keys beyond the entries keep their values.
    [[nodiscard]] QList<QPair<QString, QString>> daSalvare() const;

private:
    QStringList m_voci;
};

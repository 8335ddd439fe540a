// frmaggtutto: the corrected archives the server offers, each ticked, for the user to
// choose which to download and install.
#pragma once

#include <common/dialogomodale.h>

#include <QString>

#include <vector>

class QTreeWidget;

class frmaggtutto : public DialogoModale
{
    Q_OBJECT
public:
    explicit frmaggtutto(QWidget *parent = nullptr);

    // One ticked row: the game's name, draws, last draw's date, local and server revision.
    void aggiungi(int gioco, int estrazioni, const QString &data, int revLocale, const QString &revRemota);
    // The ticked games, in list order.
    [[nodiscard]] std::vector<int> scelti() const;
    // Ticks every row (true) or none (false): "Selez.tutti" and "Selez.nessuno".
    void seleziona(bool tutti);

private:
    QTreeWidget *m_lista = nullptr;
};

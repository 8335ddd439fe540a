// The completion list of the script editor: a frameless list beside the caret that never
// takes the focus; the editor's keys move its selection and a click chooses an item.
#pragma once

#include <QWidget>

class QListWidget;

class frmlbpopup : public QWidget
{
    Q_OBJECT

public:
    explicit frmlbpopup(const QStringList &voci, QWidget *parent = nullptr);

    [[nodiscard]] QListWidget *List1() const { return m_lista; }
    // Scrolls item i to the top with no item selected.
    void scorriA(int indice);
    // The selected row, -1 with none.
    [[nodiscard]] int scelto() const;
    void scegli(int indice);
    // The item shown at the top of the list.
    [[nodiscard]] int inCima() const;

signals:
    void selezionato();

private:
    QListWidget *m_lista;
    int m_cima = 0;
};

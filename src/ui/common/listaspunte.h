// The list box with a check box per item, where a ticked item counts as selected.
#pragma once

#include <QListWidget>
#include <QString>

// ListaSpunte: Clear, AddItem, ListCount, List(i), Selected(i) (= the tick), ListIndex.
// ItemCheck(i) is raised whenever an item's tick changes, by the user or by code.
class ListaSpunte : public QListWidget
{
    Q_OBJECT

public:
    explicit ListaSpunte(QWidget *parent = nullptr);

    void Clear() { clear(); }
    void AddItem(const QString &testo);
    [[nodiscard]] int ListCount() const { return count(); }
    // Text of item i; empty outside the list.
    [[nodiscard]] QString List(int i) const;
    // Tick of item i; false outside the list.
    [[nodiscard]] bool Selected(int i) const;
    void setSelected(int i, bool valore);
    // Count of ticked items.
    [[nodiscard]] int SelCount() const;
    // Ticks or clears every item.
    void selezionaTutti(bool valore);

    // Current item (-1 none).
    [[nodiscard]] int ListIndex() const { return currentRow(); }
    void setListIndex(int i) { setCurrentRow(i); }

    // Font size in points.
    void setFontSize(double punti);

signals:
    void ItemCheck(int indice);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_riempimento = false;
};

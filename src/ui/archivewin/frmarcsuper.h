// "Archivio Quote SuperEnalotto": one SuperEnalotto draw at a time with its prize data
// (winners and prizes of the categories and of the SuperStar, the pools and their total),
// moved with a vertical scroll bar. Nothing in it can be changed.
#pragma once

#include <platform/finestrafiglia.h>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QStatusBar;

class frmArcSuper : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmArcSuper(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;   // the six numbers
    QLabel *lbljolly = nullptr;
    QLabel *Label4 = nullptr;   // SuperStar
    QLabel *Label2 = nullptr;   // date
    QLabel *Label5 = nullptr;   // index and contest number
    QLabel *Label3_15 = nullptr; // total of the pools
    std::array<QLineEdit *, 12> txtnv{};
    std::array<QLineEdit *, 15> txteuro{};
    QScrollBar *VScroll1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QPushButton *CmdArchivioEstr = nullptr;

    [[nodiscard]] QString pannello() const;

    // The scroll bar over the draws, on the last one.
    Q_INVOKABLE void impostabarra();
    // Shows the draw at the scroll bar and its prize data.
    Q_INVOKABLE void elabora();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void mostraQuote(int e);

    bool m_occupato = false;
    QLabel *m_pannello = nullptr;
};

// A new window on the SuperEnalotto archive, shown.
frmArcSuper *ApriArchivioQuote();

// A hidden window holding one picture canvas (white, keeps what is drawn, sizes itself to
// its picture); callers draw on it and take its image or save it. Created per use.
#pragma once

#include <QWidget>

class PictureBox;

class frmsfondo : public QWidget
{
    Q_OBJECT

public:
    explicit frmsfondo(QWidget *parent = nullptr);

    PictureBox *Picture1 = nullptr;
};

#include "frmsfondo.h"

#include <platform/picturebox.h>

frmsfondo::frmsfondo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmsfondo"));
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(0xFFFFFF);
    Picture1->setAutoSize(true);
}

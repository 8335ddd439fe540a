#include "cloadrespicture.h"

#include "risorse.h"

QImage cLoadResPicture::LoadResPicture(int ID, int) const
{
    return Risorse::immagine(ID).toImage();
}

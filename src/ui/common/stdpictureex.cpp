#include "stdpictureex.h"

namespace {

double dpi(const QImage &img, bool horizontal)
{
    const int dpm = horizontal ? img.dotsPerMeterX() : img.dotsPerMeterY();
    return dpm > 0 ? dpm * 0.0254 : 96.0;
}

} // namespace

int StdPicture::Width() const
{
    return Handle.isNull() ? 0 : int(Handle.width() * 2540.0 / dpi(Handle, true) + 0.5);
}

int StdPicture::Height() const
{
    return Handle.isNull() ? 0 : int(Handle.height() * 2540.0 / dpi(Handle, false) + 0.5);
}

StdPicture StdPictureEx::LoadPicture(const QVariant &ImageSource, int, int, int, int, bool,
                                     int) const
{
    StdPicture p;
    switch (ImageSource.typeId()) {
    case QMetaType::QImage:
        p.Handle = ImageSource.value<QImage>();
        break;
    case QMetaType::QByteArray:
        p.Handle.loadFromData(ImageSource.toByteArray());
        break;
    case QMetaType::QString:
        p.Handle.load(ImageSource.toString());
        break;
    default:
        break;
    }
    p.Type = p.Handle.isNull() ? 0 : 1;
    return p;
}

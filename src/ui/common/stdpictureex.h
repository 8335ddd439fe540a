// Loading a picture from a file, from bytes or from another picture (the posters' loader).
#pragma once

#include <QImage>
#include <QVariant>

// A loaded picture: the image ("handle"), its kind (1 bitmap) and its size in hundredths
// of a millimetre (pixels x 2540 / the picture's resolution, 96 dpi when it has none).
struct StdPicture
{
    QImage Handle;
    int Type = 0;
    [[nodiscard]] bool isNull() const { return Handle.isNull(); }
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
};

class StdPictureEx
{
public:
    // ImageSource: a file name (QString), the file's bytes (QByteArray) or a QImage. The
    // other arguments are kept for the callers; icons are read at their own size. A null
    // picture when the data cannot be decoded.
    [[nodiscard]] StdPicture LoadPicture(const QVariant &ImageSource, int IconSize = -1,
                                         int IconColorDepth = 0, int DesiredIconCx = 0,
                                         int DesiredIconCy = 0, bool KeepOriginalFormat = false,
                                         int RequiredFormat = 0) const;
};

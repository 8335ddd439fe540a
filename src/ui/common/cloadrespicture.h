// A picture of the program's resources by its numeric id (cLoadResPicture).
#pragma once

#include <QImage>

class cLoadResPicture
{
public:
    // Format is kept for the callers (bitmap, icon, custom "GIF"); null when the id is absent.
    [[nodiscard]] QImage LoadResPicture(int ID, int Format = 0) const;
};

#include "twips.h"

#include <platform/vbnumerics.h>

#include <QGuiApplication>
#include <QScreen>

namespace Twips {
namespace {

double dpi(bool horizontal)
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return 96.0;
    const double d = horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
    return d > 0 ? d : 96.0;
}

} // namespace

double perPixelX() { return 1440.0 / dpi(true); }
double perPixelY() { return 1440.0 / dpi(false); }
int toPixelsX(double twips) { return int(Vb::roundHalfEven(twips / perPixelX())); }
int toPixelsY(double twips) { return int(Vb::roundHalfEven(twips / perPixelY())); }
double fromPixelsX(double pixels) { return pixels * perPixelX(); }
double fromPixelsY(double pixels) { return pixels * perPixelY(); }

} // namespace Twips

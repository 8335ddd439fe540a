// Twips (1/1440 inch), the unit of the windows' sizes and positions: 15 twips per pixel at
// 96 dpi, following the screen's logical resolution.
#pragma once

namespace Twips {

// Twips per pixel horizontally and vertically (TwipsPerPixelX / Y).
[[nodiscard]] double perPixelX();
[[nodiscard]] double perPixelY();

// Conversions, rounded to the nearest pixel (halves to even).
[[nodiscard]] int toPixelsX(double twips);
[[nodiscard]] int toPixelsY(double twips);
[[nodiscard]] double fromPixelsX(double pixels);
[[nodiscard]] double fromPixelsY(double pixels);

} // namespace Twips

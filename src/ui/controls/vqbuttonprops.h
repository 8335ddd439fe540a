// Property rules of the owner-drawn button: picture size codes, font style bits, hover colours.
#pragma once

#include "vqbuttoncolors.h"

class QFont;

// PictureSize 0..4 as picture pixels (16, 24, 32, 40 stretched, 48 fitted) and back; pixels of
// 0 read as 16.
[[nodiscard]] int vqPicturePixels(int pictureSize);
[[nodiscard]] int vqPictureSizeOf(int picturePixels);

// FontStyle bits: 2 bold, 4 italic, 8 underline.
void vqApplyFontStyle(QFont &font, int fontStyle);
[[nodiscard]] int vqFontStyleOf(const QFont &font);

// A stored back colour of black (or none) comes back as the button face.
[[nodiscard]] int vqLoadedBackColor(int stored);

// The colour properties of a button with their hover locks: while a hover colour is not kept it
// follows its base colour (the hover back colour follows the gradient colour while a gradient is
// on); setting a hover colour apart from its base keeps it.
class VqButtonColorSet
{
public:
    enum Lock { KeepBack = 1, KeepFore = 2 };

    [[nodiscard]] int back() const { return m_back; }
    [[nodiscard]] int fore() const { return m_fore; }
    [[nodiscard]] int gradient() const { return m_gradient; }
    [[nodiscard]] int gradientMode() const { return m_gradientMode; }
    [[nodiscard]] int hoverBack() const { return m_hoverBack; }
    [[nodiscard]] int hoverFore() const { return m_hoverFore; }
    [[nodiscard]] int locks() const { return m_locks; }

    void setBack(int colour);
    // False when the value was unchanged.
    bool setFore(int colour);
    void setGradient(int colour);
    bool setGradientMode(int mode);
    void setLocks(int locks);
    void setHoverBack(int colour);
    void setHoverFore(int colour);
    // Back and text colours to the system's, the gradient off, both hover colours following.
    void reset();

private:
    [[nodiscard]] bool followsBack() const { return (m_locks & KeepBack) == 0; }
    [[nodiscard]] bool followsFore() const { return (m_locks & KeepFore) == 0; }
    [[nodiscard]] int hoverBackBase() const { return m_gradientMode != 0 ? m_gradient : m_back; }

    int m_back = VqColors::ButtonFace;
    int m_fore = VqColors::ButtonText;
    int m_gradient = VqColors::Black;
    int m_gradientMode = 0;
    int m_hoverBack = VqColors::ButtonFace;
    int m_hoverFore = VqColors::ButtonText;
    int m_locks = 0;
};

// The character height in pixels of a font of the given points on a screen of logicalDpi.
[[nodiscard]] int vqFontPixelHeight(double points, double logicalDpi);

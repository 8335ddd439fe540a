// Property rules of the owner-drawn button: picture size codes, font style bits, hover colours.
#include "vqbuttonprops.h"

#include <QFont>

#include <cmath>

int vqPicturePixels(int pictureSize)
{
    return 8 * pictureSize + 16;
}

int vqPictureSizeOf(int picturePixels)
{
    return (picturePixels == 0 ? 16 : picturePixels) / 8 - 2;
}

void vqApplyFontStyle(QFont &font, int fontStyle)
{
    font.setBold((fontStyle & 2) != 0);
    font.setItalic((fontStyle & 4) != 0);
    font.setUnderline((fontStyle & 8) != 0);
}

int vqFontStyleOf(const QFont &font)
{
    return (font.bold() ? 2 : 0) + (font.italic() ? 4 : 0) + (font.underline() ? 8 : 0);
}

int vqLoadedBackColor(int stored)
{
    return stored == 0 ? VqColors::ButtonFace : stored;
}

void VqButtonColorSet::setBack(int colour)
{
    m_back = colour;
    if (followsBack())
        setHoverBack(hoverBackBase());
}

bool VqButtonColorSet::setFore(int colour)
{
    if (colour == m_fore)
        return false;
    m_fore = colour;
    if (followsFore())
        setHoverFore(colour);
    return true;
}

void VqButtonColorSet::setGradient(int colour)
{
    if (followsBack() && m_gradientMode > 0)
        m_hoverBack = colour;
    m_gradient = colour;
}

bool VqButtonColorSet::setGradientMode(int mode)
{
    if (mode < 0 || mode > 4)
        return false;
    m_gradientMode = mode;
    if (followsBack())
        m_hoverBack = hoverBackBase();
    return true;
}

void VqButtonColorSet::setLocks(int locks)
{
    m_locks = locks;
    if (followsBack())
        m_hoverBack = hoverBackBase();
    if (followsFore())
        m_hoverFore = m_fore;
}

void VqButtonColorSet::setHoverBack(int colour)
{
    if (colour == m_hoverBack)
        return;
    m_hoverBack = colour;
    if (colour != m_back && followsBack())
        m_locks |= KeepBack;
}

void VqButtonColorSet::setHoverFore(int colour)
{
    if (colour == m_hoverFore)
        return;
    m_hoverFore = colour;
    if (colour != m_fore && followsFore())
        m_locks |= KeepFore;
}

void VqButtonColorSet::reset()
{
    m_back = VqColors::ButtonFace;
    setFore(VqColors::ButtonText);
    setGradient(VqColors::ButtonFace);
    setGradientMode(0);
    setLocks(0);
}

int vqFontPixelHeight(double points, double logicalDpi)
{
    return int(std::nearbyint(points * logicalDpi / 72.0));
}

// The eight looks of the owner-drawn button: colours and lines chosen per style and state.
#pragma once

#include "vqbuttoncolors.h"
#include "vqbuttonlayout.h"

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QSize>

#include <array>

// What the looks depend on: the button's settings and its state at the time of painting.
struct VqPaintState
{
    int style = 0;
    int shape = 0;
    int mode = 0;
    bool value = false;
    bool enabled = true;
    bool defaultLook = false;   // the default button or the one with the focus
    bool leftDown = false;      // left button or space bar down on the button
    bool pointerInside = false;
    bool hovering = false;
    bool heldDown = false;
    bool showFocusRect = true;
    int gradientMode = 0;
    int gradientColor = 0;      // translated
    int foreColor = 0;          // translated
    int hoverForeColor = 0;     // translated
    int containerColor = VqColors::rgb(240, 240, 240);
    QSize size;
    int insetLeft = 0;
    int insetRight = 0;
    VqColors::DerivedColors colors;

    [[nodiscard]] bool pressed() const { return leftDown && pointerInside; }
    [[nodiscard]] bool heldSet() const { return (heldDown && mode > 0) || value; }
};

// The colours and switches one style chooses for one painting pass. A negative colour is a side
// or a layer not drawn.
struct VqStyleChoice
{
    int face = 0;
    int gradient = 0;
    int text = -1;              // the text colour argument of the caption layer
    bool captionDown = false;
    bool captionSecondary = false;
    int drawState = 0;
    // Entries 1..12: inner, middle, outer ring, each left, top, right, bottom.
    std::array<int, 13> bevel{};
    bool drawBevel = false;     // shapes 0..3
    QList<QPair<QPoint, int>> pixels; // single pixels set after the bevel
    bool frame = false;         // shapes 4..8: the outline frame in bevel entry 12
    bool focus = true;
    int focusColor = -1;
    bool focusSolid = false;
    bool focusAroundContent = false;
    int hoverForeColor = 0;     // the hover text colour the caption uses in this pass
};

// The draw state the face layer starts from: 2 pressed, 1 default look, 0 at rest.
[[nodiscard]] int vqBaseDrawState(const VqPaintState &s);

[[nodiscard]] VqStyleChoice vqStyleChoice(const VqPaintState &s);

// The sixteen bevel points of a face W x H with its straight part from insetLeft to insetRight.
[[nodiscard]] std::array<QPoint, 16> vqBevelPoints(QSize size, int insetLeft, int insetRight);

struct VqBevelSegment
{
    int from = 0;  // point index
    int to = 0;
    int entry = 0; // bevel colour entry
};

// The twelve bevel segments in drawing order.
[[nodiscard]] const std::array<VqBevelSegment, 12> &vqBevelSegments();

// The focus decoration: nothing, the dotted focus rectangle, or a solid line.
struct VqFocusOutline
{
    enum Kind { None, Dotted, Solid } kind = None;
    QRect rect;         // Dotted: the rectangle (right and bottom exclusive)
    QPolygon polyline;  // Solid: the points, the last one not drawn
    int color = 0;
};

[[nodiscard]] VqFocusOutline vqFocusOutline(const VqPaintState &s, const VqLayout &layout,
                                            bool hasCaption, const VqStyleChoice &c);

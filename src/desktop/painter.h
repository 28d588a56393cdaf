// The painter proper: paints a form's model with QPainter, 15 twips to a
// logical pixel, so that Qt's device pixel ratio keeps lines and text sharp
// on high-DPI screens. It draws through the tile cache (tile_cache.h), sets
// figures a few pixels high as small type (small_type.h) in their label's
// room (label_room.h), and hands a number on a circle to
// numbers_on_figures.h.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstddef>

#include "desktop/pixels.h"
#include "forms/runtime.h"

namespace desktop {

QColor toQColor(forms::Colour colour);
// At `scale` times its size, for widgets of a scaled window.
QFont toQFont(const forms::Font& font, double scale = 1);
// The picture of a canvas, sharing its pixels (valid while the canvas is).
QImage canvasImage(const forms::Canvas& canvas);

// The form's back colour, its drawing and every painted control. Windowed
// controls that Qt shows as widgets are left out unless `blocks` asks for
// them as plain rectangles of their colour.
void paintForm(QPainter& painter, const forms::Runtime& runtime, const forms::Form& form);
// The form at `scale` on a surface of `area`, the band its design leaves
// over in its back colour. At scale 1 exactly paintForm.
void paintFormScaled(QPainter& painter, const forms::Runtime& runtime, const forms::Form& form, double scale,
                     const QRect& area);
// Only the controls inside `container` (the form when null), over nothing.
void paintControls(QPainter& painter, const forms::Runtime& runtime, const forms::Form& form,
                   const forms::Control* container, bool blocks);

// A value that changes whenever anything painted on the form changes,
// apart from the pixels of its canvases.
std::size_t fingerprint(const forms::Form& form);

// Controls that Qt shows as widgets of their own.
bool isNative(const forms::Control& c);

}  // namespace desktop

/*
 * Paints a form and its controls with QPainter in logical pixels, each twip measure divided by
 * twipsPerPixel. paintForm lays the form's ground and canvas, then paintControlsOf walks the
 * controls in two passes, hands each to the painter for its kind and recurses into frames and
 * picture boxes under their clip. Round shapes, lines and text rings go through tiles keyed by
 * their geometry and colours, so a shape drawn again with the same key is copied rather than
 * painted. One Taken list per paintControls call collects the room small texts claim, and labels
 * painted later keep clear of it. fingerprint folds the form's drawn properties into one hash.
 */
#include "desktop/painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRegion>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/label_room.h"
#include "desktop/numbers_on_figures.h"
#include "desktop/pixels.h"
#include "desktop/small_type.h"
#include "desktop/tile_cache.h"

namespace desktop {

using namespace forms;

namespace {

// Solid and any style not listed fall to a solid pen.
Qt::PenStyle penStyle(LineStyle style) {
  switch (style) {
    case LineStyle::Transparent: return Qt::NoPen;
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    default: return Qt::SolidLine;
  }
}

// Transparent and any style not listed fall to no brush.
Qt::BrushStyle brushStyle(FillStyle style) {
  switch (style) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// A sunken edge two pixels wide, as fixed-border labels and pictures have.
void sunkenEdge(QPainter& p, const QRectF& r) {
  p.save();
  // Without antialiasing the one-pixel lines land on whole pixels: grey above and left, white
  // below and right reads as sunken.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRect b = r.toRect();
  p.setPen(QColor(128, 128, 128));
  p.drawLine(b.topLeft(), b.topRight());
  p.drawLine(b.topLeft(), b.bottomLeft());
  p.setPen(Qt::white);
  p.drawLine(b.bottomLeft(), b.bottomRight());
  p.drawLine(b.topRight(), b.bottomRight());
  p.restore();
}

void paintLine(QPainter& p, const Line& line) {
  if (line.borderStyle == LineStyle::Transparent) return;
  QPen pen(toQColor(line.borderColour));
  // The width is at least one pixel, and dashes and dots only apply to one-pixel lines; wider ones
  // are solid with round caps.
  pen.setWidthF(std::max(1, line.borderWidth));
  pen.setStyle(line.borderWidth > 1 ? Qt::SolidLine : penStyle(line.borderStyle));
  pen.setCapStyle(line.borderWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
  const double ox = line.absLeft(), oy = line.absTop();
  // Thin lines sit on pixel centres so they stay one pixel wide.
  const double shift = line.borderWidth <= 1 ? 0.5 : 0.0;
  const QPointF from((ox + line.x1) / twipsPerPixel + shift, (oy + line.y1) / twipsPerPixel + shift);
  const QPointF to((ox + line.x2) / twipsPerPixel + shift, (oy + line.y2) / twipsPerPixel + shift);
  auto draw = [&](QPainter& on) {
    on.setPen(pen);
    on.drawLine(from, to);
  };
  // The kind mixes style and cap: Qt's cap values are multiples of 16, so cap/16 is 0, 1 or 2 and
  // style*4 keeps each pair apart.
  TileKey key{tileKind(StyledLine, pen.style() * 4 + pen.capStyle() / 16),
              {from.x(), from.y(), to.x(), to.y(), pen.widthF()},
              pen.color().rgba()};
  // The bounds reach a pen width past both ends so caps and width lie inside the area the tile
  // covers.
  const double reach = pen.widthF();
  paintThroughTile(p, key, QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach), draw);
}

void paintShape(QPainter& p, const Shape& shape) {
  const QRectF r = shapeRect(shape);
  // A stroke is centred on its path, so insetting half the border keeps it inside the shape's box:
  // width 3 gives an inset of 1.5.
  const double inset = std::max(1, shape.borderWidth) / 2.0;
  const QRectF inner = r.adjusted(inset, inset, -inset, -inset);
  // The painter's own ellipse and rectangle calls: much faster than filling
  // and stroking a path, and a board may show dozens of hatched circles.
  const double radius = std::min(inner.width(), inner.height()) / 6;
  const bool ellipse = shape.shape == ShapeKind::Oval || shape.shape == ShapeKind::Circle;
  const bool round = ellipse || shape.shape == ShapeKind::RoundedRectangle || shape.shape == ShapeKind::RoundedSquare;
  auto draw = [&](QPainter& on) {
    switch (shape.shape) {
      case ShapeKind::Oval:
      case ShapeKind::Circle: on.drawEllipse(inner); break;
      case ShapeKind::RoundedRectangle:
      case ShapeKind::RoundedSquare: on.drawRoundedRect(inner, radius, radius); break;
      default: on.drawRect(inner); break;
    }
  };
  // A fill or border of a round shape: copied from its tile where it lays
  // one solid colour on each pixel once, else laid again over the same
  // ground.
  auto drawRound = [&](bool border, int style, QColor colour, double width, bool tiled,
                       const std::function<void(QPainter&)>& setUp) {
    // Four tile kinds, fill or border of an ellipse or a rounded rectangle; style, box, width and
    // colour complete the key, so the same figure in the same colour finds the same tile.
    const TileKind kind = border ? (ellipse ? EllipseBorder : RoundedBorder) : (ellipse ? EllipseFill : RoundedFill);
    TileKey key{tileKind(kind, style), {inner.x(), inner.y(), inner.width(), inner.height(), width}, colour.rgba()};
    const QRectF bounds = inner.adjusted(-width, -width, width, width);
    auto call = [&](QPainter& on) {
      setUp(on);
      draw(on);
    };
    if (tiled)
      paintThroughTile(p, key, bounds, call);
    else
      paintOverKeptGround(p, std::move(key), bounds, call);
  };
  p.save();
  // Only curves are antialiased; rectangles keep hard pixel edges.
  p.setRenderHint(QPainter::Antialiasing, round);
  p.setPen(Qt::NoPen);
  auto fill = [&](const QBrush& brush) {
    if (!round) {
      p.setBrush(brush);
      draw(p);
      return;
    }
    // A hatch keeps to the painter's grid, not the tile's.
    drawRound(false, brush.style(), brush.color(), 0, brush.style() == Qt::SolidPattern, [&](QPainter& on) {
      on.setPen(Qt::NoPen);
      on.setBrush(brush);
    });
  };
  // Back, then fill, then border, so the border lies over both.
  if (shape.backStyle == BackStyle::Opaque) fill(toQColor(shape.backColour));
  if (shape.fillStyle != FillStyle::Transparent) fill(QBrush(toQColor(shape.fillColour), brushStyle(shape.fillStyle)));
  if (shape.borderStyle != LineStyle::Transparent) {
    QPen pen(toQColor(shape.borderColour));
    pen.setWidthF(std::max(1, shape.borderWidth));
    pen.setStyle(shape.borderWidth > 1 ? Qt::SolidLine : penStyle(shape.borderStyle));
    if (round && pen.style() == Qt::SolidLine) {
      // An antialiased pen one device pixel wide blends its joints twice.
      drawRound(true, pen.style(), pen.color(), pen.widthF(), pen.widthF() * tileScale(p) > 1, [&](QPainter& on) {
        on.setBrush(Qt::NoBrush);
        on.setPen(pen);
      });
    } else {
      p.setBrush(Qt::NoBrush);
      p.setPen(pen);
      draw(p);
    }
  }
  p.restore();
}

// How a label sets its text in its box.
int textFlagsOf(const Label& label) {
  // Word wrap applies only when the label wraps and does not size itself.
  int flags = label.centredDown ? Qt::AlignVCenter : Qt::AlignTop;
  switch (label.alignment) {
    case Alignment::Right: flags |= Qt::AlignRight; break;
    case Alignment::Center: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
  }
  if (label.wordWrap && !label.autoSize) flags |= Qt::TextWordWrap;
  return flags;
}

void paintLabel(QPainter& p, const Runtime& rt, const Label& label, Taken& taken) {
  int x, y, w, h;
  // The runtime gives the label's box in twips, which pixelRect turns to logical pixels.
  rt.bounds(label, x, y, w, h);
  const QRectF r = pixelRect(x, y, w, h);
  const bool backed = label.backStyle == BackStyle::Opaque;
  // A back that fits its text is filled later, behind the text's bounds only.
  if (backed && !label.backFitsText) p.fillRect(r, toQColor(label.backColour));
  if (label.fixedBorder) sunkenEdge(p, r);
  if (label.caption.empty()) return;
  // The caption is known not to be empty here, so a label with no text never counts as a number.
  const bool number = std::ranges::all_of(label.caption, [](char c) { return c >= '0' && c <= '9'; });
  // A bare number may go on a figure; where circleUnder finds none it is painted as any label.
  if (number && (!backed || label.backFitsText) && !label.fixedBorder)
    if (const Shape* figure = circleUnder(rt, label)) {
      paintNumberOnFigure(p, label, *figure, taken);
      return;
    }
  p.save();
  p.setFont(toQFont(label.font));
  p.setPen(toQColor(label.foreColour));
  const int flags = textFlagsOf(label);
  const QRectF textArea = label.fixedBorder ? r.adjusted(2, 2, -2, -2) : r;
  p.setClipRect(r);
  const double ascent = QFontMetricsF(p.font()).ascent();
  // m11 is the horizontal scale to device pixels, so ascent times scale is the figures' height in
  // device pixels.
  const double scale = p.deviceTransform().m11();
  // Figures only a few pixels high would drown in a ring: they stand on a
  // plate of the ring's colour instead.
  const bool smallFigures = isSmallType(ascent * scale);
  // A fitted window's fraction of the design size blurs every stroke: small
  // figures are set on the device's pixels, on a plate of the ring's colour
  // or of their own back, large enough to read where the room round them
  // allows.
  if (smallFigures && scale != std::floor(scale)) {
    // A bare number stands on a plate of the ground its label stands on:
    // whatever the board draws there (a circle's outline, a claimed fill)
    // gives way round its figures.
    const Control* within = label.container();
    const QString caption = text(label.caption);
    auto [box, free, freeOfLines] =
        roomOfLabel(rt, label, r, p.boundingRect(textArea, flags, caption), taken, 1 / scale);
    if (label.fixedBorder) box = box.adjusted(2, 2, -2, -2);
    // The ring's colour comes first, then the label's own back, then for a bare number the ground
    // beneath it; other labels get no plate.
    const std::optional<QColor> plate = label.textRing ? std::optional(toQColor(*label.textRing))
                                        : backed       ? std::optional(toQColor(label.backColour))
                                        : number       ? std::optional(toQColor(groundOf(label)))
                                                       : std::nullopt;
    // The room a plate may use is the container's box, else the form's client area.
    const QRectF container = within ? pixelRect(within->absLeft(), within->absTop(), within->width, within->height)
                                    : pixelRect(0, 0, label.form().clientWidth(), label.form().clientHeight());
    // Its back fills the pixels it touches; an edge takes the outermost.
    const QRectF shownBox = p.deviceTransform().mapRect(label.fixedBorder ? r.adjusted(1, 1, -1, -1) : r);
    // A fixed border keeps the text to the pixels wholly inside its edge; a full back owns every
    // pixel it touches; other labels own none.
    std::optional<QRect> ownBox;
    if (label.fixedBorder)
      ownBox = pixelsInside(shownBox);
    else if (backed && !label.backFitsText)
      ownBox = shownBox.toAlignedRect();
    const auto drawn = paintOnPlate(p, box, free, freeOfLines, container, textArea, flags, caption, plate,
                                    label.textRing.has_value(), ownBox, label.textRing.has_value());
    // Only a plate that spills past the label's own box is recorded, so labels after it keep
    // clear.
    if (drawn && !drawn->inOwnBox) taken.push_back(drawn->taken);
    // A ringed label stops here even when nothing was drawn; any other falls through to plain
    // painting.
    if (drawn || label.textRing) {
      p.restore();
      return;
    }
  }
  if (backed && label.backFitsText)
    p.fillRect(p.boundingRect(textArea, flags, text(label.caption)).adjusted(-1, 0, 1, 0), toQColor(label.backColour));
  if (label.textRing) {
    // A ring a pixel and a half wide round each figure's outline, and a
    // pixel wide round each figure as it is drawn: fitted to the pixels, a
    // figure may stand up to half a pixel off its outline.
    p.save();
    const QColor ring = toQColor(*label.textRing);
    const QRectF at = p.boundingRect(textArea, flags, text(label.caption));
    // Small figures get a plate of the ring's colour instead of a ring.
    if (smallFigures) {
      p.fillRect(at.adjusted(-1, 0, 1, 0), ring);
    } else {
      // The outline is taken afresh each time: Qt may give a figure's
      // outline a shade apart once it has drawn the figure.
      QPainterPath figures;
      figures.addText(at.left(), at.top() + ascent, p.font(), text(label.caption));
      // Read into memory kept from one ring to the next: only a ring drawn
      // afresh keeps a copy.
      static std::vector<double> outline;
      outline.clear();
      for (int i = 0; i < figures.elementCount(); ++i) {
        const QPainterPath::Element e = figures.elementAt(i);
        outline.insert(outline.end(), {static_cast<double>(e.type), e.x, e.y});
      }
      TileKey key{tileKind(TextRing, 0), {}, ring.rgba()};
      key.outline.swap(outline);
      // Two pixels past the control points hold the three-pixel pen, which reaches one and a half
      // beyond the outline.
      const QRectF reach = figures.controlPointRect().adjusted(-2, -2, 2, 2);
      paintThroughTile(
          p, key, reach,
          [&](QPainter& on) { on.strokePath(figures, QPen(ring, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }, r);
      // Swapped back, the buffer returns to the static vector with its capacity, and the key holds
      // an empty outline.
      key.outline.swap(outline);
    }
    p.setPen(ring);
    // Eight copies one pixel off, 45 degrees apart, in the ring's colour; the plain text at 417 is
    // drawn last over them.
    for (int step = 0; step < 8 && !smallFigures; ++step) {
      const double angle = step * std::numbers::pi / 4;
      p.drawText(textArea.translated(std::cos(angle), std::sin(angle)), flags, text(label.caption));
    }
    p.restore();
  }
  p.drawText(textArea, flags, text(label.caption));
  p.restore();
}

void paintCanvas(QPainter& p, const Canvas& canvas, const QRectF& r) {
  if (canvas.empty()) return;
  p.drawImage(r.topLeft(), canvasImage(canvas));
}

void paintBlock(QPainter& p, const Control& c, Colour colour) {
  p.fillRect(pixelRect(c.absLeft(), c.absTop(), c.width, c.height), toQColor(colour));
}

// Kinds without a back colour of their own show the system button face.
Colour blockColour(const Control& c) {
  switch (c.kind()) {
    case ControlKind::ListBox: return static_cast<const ListBox&>(c).backColour;
    case ControlKind::TextBox: return static_cast<const TextBox&>(c).backColour;
    case ControlKind::CommandButton: return static_cast<const CommandButton&>(c).backColour;
    case ControlKind::CheckBox: return static_cast<const CheckBox&>(c).backColour;
    case ControlKind::OptionButton: return static_cast<const OptionButton&>(c).backColour;
    default: return colours::systemButtonFace;
  }
}

void paintContainerFrame(QPainter& p, const Frame& frame) {
  const QRectF r = pixelRect(frame.absLeft(), frame.absTop(), frame.width, frame.height);
  p.fillRect(r, toQColor(frame.backColour));
  p.save();
  p.setFont(toQFont(frame.font));
  const QFontMetricsF metrics(p.font());
  // The border starts half the caption's height down, so the caption sits across its top line.
  const double top = r.top() + metrics.height() / 2;
  p.setPen(QColor(128, 128, 128));
  // Grey, then white a pixel lower and right, gives an etched line; the half pixel puts each
  // one-pixel stroke on pixel centres.
  p.drawRect(QRectF(r.left() + 0.5, top + 0.5, r.width() - 2, r.bottom() - top - 2));
  p.setPen(Qt::white);
  p.drawRect(QRectF(r.left() + 1.5, top + 1.5, r.width() - 2, r.bottom() - top - 2));
  if (!frame.caption.empty()) {
    const QString caption = text(frame.caption);
    // Six pixels in and two wider each side than the caption, filled with the back so the border
    // breaks behind it.
    const QRectF captionArea(r.left() + 6, r.top(), metrics.horizontalAdvance(caption) + 4, metrics.height());
    p.fillRect(captionArea, toQColor(frame.backColour));
    p.setPen(toQColor(frame.foreColour));
    p.drawText(captionArea, Qt::AlignCenter, caption);
  }
  p.restore();
}

}  // namespace

QColor toQColor(Colour colour) {
  const Colour c = resolveColour(colour);
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

QFont toQFont(const forms::Font& font, double scale) {
  // The designs name the classic desktop faces; the metric-compatible free
  // faces keep their texts inside their boxes.
  static const QStringList installed = QFontDatabase::families();
  auto pick = [](std::initializer_list<const char*> choices) {
    for (const char* name : choices)
      if (installed.contains(QString::fromLatin1(name))) return QString::fromLatin1(name);
    return QString::fromLatin1("Sans Serif");
  };
  static const QString serif = pick({"Liberation Serif", "DejaVu Serif"});
  static const QString sans = pick({"Liberation Sans", "Arial", "DejaVu Sans"});
  // Only Times New Roman gets the serif face; every other name gets the sans one.
  QFont f(font.name == "Times New Roman" ? serif : sans);
  // Points become pixels at four thirds: 9 points give 12 pixels, rounded half up and never under
  // 1.
  f.setPixelSize(std::max(1, static_cast<int>(font.size * 4.0 / 3.0 * scale + 0.5)));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

QImage canvasImage(const Canvas& canvas) {
  // QImage reads the canvas's pixels in place without copying them, so the canvas has to outlive
  // the image; rows are width times four bytes, and RGB32 ignores the top byte.
  return QImage(reinterpret_cast<const uchar*>(canvas.argb()), canvas.width(), canvas.height(), canvas.width() * 4,
                QImage::Format_RGB32);
}

bool isNative(const Control& c) {
  switch (c.kind()) {
    case ControlKind::ListBox:
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return true;
    default: return false;
  }
}

namespace {

// The logical pixels painting `c` may reach; none where what it paints may
// move what the controls after it paint, as a small text set on a plate at
// a fraction of a device pixel keeps the texts after it clear of its plate.
std::optional<QRectF> reachOf(const QPainter& p, const Runtime& rt, const Control& c) {
  const double scale = p.deviceTransform().m11();
  // A scale of 1.5 has fractional pixels; 1 or 2 does not.
  const bool wholePixels = scale == std::floor(scale);
  const QRectF box = pixelRect(c.absLeft(), c.absTop(), c.width, c.height);
  switch (c.kind()) {
    case ControlKind::Line: {
      const auto& line = static_cast<const Line&>(c);
      // The pen width and two more pixels of margin round the line's box.
      const double reach = std::max(1, line.borderWidth) + 2;
      return QRectF(QPointF((c.absLeft() + line.x1) / twipsPerPixel, (c.absTop() + line.y1) / twipsPerPixel),
                    QPointF((c.absLeft() + line.x2) / twipsPerPixel, (c.absTop() + line.y2) / twipsPerPixel))
          .normalized()
          .adjusted(-reach, -reach, reach, reach);
    }
    case ControlKind::Shape: {
      const double reach = std::max(1, static_cast<const Shape&>(c).borderWidth) + 2;
      return shapeRect(static_cast<const Shape&>(c)).adjusted(-reach, -reach, reach, reach);
    }
    case ControlKind::Label: {
      // A label at a fractional scale may set its text on a plate past its box, so it is never
      // left out.
      if (!wholePixels) return std::nullopt;
      int x, y, w, h;
      rt.bounds(c, x, y, w, h);
      return pixelRect(x, y, w, h).adjusted(-2, -2, 2, 2);
    }
    case ControlKind::PictureBox:
    case ControlKind::Frame:
      if (!wholePixels) return std::nullopt;
      return box.adjusted(-2, -2, 2, 2);
    default: return box.adjusted(-2, -2, 2, 2);
  }
}

void paintControlsOf(QPainter& p, const Runtime& rt, const Form& form, const Control* container, bool blocks,
                     Taken& taken) {
  const auto& all = form.controls();
  // A widget that repaints itself has the surface repaint the few pixels
  // under it: what cannot reach them is left out.
  const QRect repainted = p.paintEngine()->systemClip().boundingRect();
  auto outside = [&](const Control& c) {
    if (repainted.isEmpty()) return false;
    const auto reach = reachOf(p, rt, c);
    // A control is left out only when its reach, mapped to device pixels and widened two more,
    // misses the repainted area.
    return reach && !p.deviceTransform().mapRect(*reach).toAlignedRect().adjusted(-2, -2, 2, 2).intersects(repainted);
  };
  // Painted controls first, windowed ones above them, each in design order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& owned : all) {
      const Control& c = *owned;
      // Only direct children of this container; the recursion at 587 paints those nested deeper.
      if (c.container() != container || !c.visible || c.windowed() != (pass == 1) || outside(c)) continue;
      switch (c.kind()) {
        case ControlKind::Line: paintLine(p, static_cast<const Line&>(c)); break;
        case ControlKind::Shape: paintShape(p, static_cast<const Shape&>(c)); break;
        case ControlKind::Label: paintLabel(p, rt, static_cast<const Label&>(c), taken); break;
        case ControlKind::Image: {
          const auto& image = static_cast<const Image&>(c);
          const QRectF r = pixelRect(c.absLeft(), c.absTop(), c.width, c.height);
          if (image.picture.empty()) break;
          // A stretched image fills its box; otherwise it is drawn at its own size and clipped to
          // the box.
          if (image.stretch)
            p.drawImage(r, canvasImage(image.picture));
          else {
            p.save();
            p.setClipRect(r);
            paintCanvas(p, image.picture, r);
            p.restore();
          }
          break;
        }
        case ControlKind::PictureBox:
        case ControlKind::Frame: {
          const QRectF r = pixelRect(c.absLeft(), c.absTop(), c.width, c.height);
          p.save();
          // IntersectClip keeps a nested container inside every container round it.
          p.setClipRect(r, Qt::IntersectClip);
          if (c.kind() == ControlKind::Frame) {
            paintContainerFrame(p, static_cast<const Frame&>(c));
          } else {
            const auto& box = static_cast<const PictureBox&>(c);
            p.fillRect(r, toQColor(box.backColour));
            if (box.hasCanvas()) paintCanvas(p, const_cast<PictureBox&>(box).canvas(), r);
            if (box.fixedBorder) sunkenEdge(p, r);
          }
          // Children are painted after the container's own back and border, under its clip,
          // sharing the same taken list.
          paintControlsOf(p, rt, form, &c, blocks, taken);
          p.restore();
          break;
        }
        default:
          // Block colours are painted only when asked for; paintForm passes false.
          if (blocks) paintBlock(p, c, blockColour(c));
          break;
      }
    }
  }
}

}  // namespace

void paintControls(QPainter& p, const Runtime& rt, const Form& form, const Control* container, bool blocks) {
  // A fresh taken list per call, so no room claimed on an earlier paint carries over.
  Taken taken;
  paintControlsOf(p, rt, form, container, blocks, taken);
}

void paintForm(QPainter& p, const Runtime& rt, const Form& form) {
  // One pixel more than the client size covers a partial pixel at the right and bottom.
  p.fillRect(QRectF(0, 0, form.clientWidth() / twipsPerPixel + 1, form.clientHeight() / twipsPerPixel + 1),
             toQColor(form.backColour));
  // paintCanvas uses only the rectangle's top left, so the form's canvas is drawn from the origin.
  if (form.hasCanvas()) paintCanvas(p, const_cast<Form&>(form).canvas(), QRectF(0, 0, 1, 1));
  paintControls(p, rt, form, nullptr, false);
}

void paintFormScaled(QPainter& p, const Runtime& rt, const Form& form, double scale, const QRect& area) {
  if (scale != 1) {
    // paintForm lays the design's ground: the band round it is left.
    const QRectF design(0, 0, (form.clientWidth() / twipsPerPixel + 1) * scale,
                        (form.clientHeight() / twipsPerPixel + 1) * scale);
    const QColor ground = toQColor(form.backColour);
    // The band of the area outside the scaled design is filled with the form's ground, since
    // paintForm covers only the design.
    for (const QRect& band : QRegion(area).subtracted(pixelsInside(design))) p.fillRect(band, ground);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
  }
  paintForm(p, rt, form);
}

std::size_t fingerprint(const Form& form) {
  // Each value is xored in and then multiplied, so both the values and their order change the
  // result.
  std::size_t h = 1469598103934665603ull;
  auto mix = [&h](std::size_t v) { h = (h ^ v) * 1099511628211ull; };
  auto mixText = [&mix](const std::string& s) { mix(std::hash<std::string>{}(s)); };
  auto mixFont = [&](const forms::Font& f) {
    mixText(f.name);
    // Size times 100 keeps two decimals: 8.25 points mix as 825.
    mix(static_cast<std::size_t>(f.size * 100));
    mix(f.bold | f.italic << 1 | f.underline << 2);
  };
  mixText(form.caption);
  mix(form.backColour);
  mix(static_cast<std::size_t>(form.width));
  mix(static_cast<std::size_t>(form.height));
  for (const auto& owned : form.controls()) {
    const Control& c = *owned;
    // The second value is shifted 20 bits before the xor, so left 100 and top 0 mix differently
    // from left 0 and top 100.
    mix(static_cast<std::size_t>(c.left) ^ (static_cast<std::size_t>(c.top) << 20));
    mix(static_cast<std::size_t>(c.width) ^ (static_cast<std::size_t>(c.height) << 20));
    mix(c.visible | c.enabled << 1);
    switch (c.kind()) {
      case ControlKind::Line: {
        const auto& l = static_cast<const Line&>(c);
        mix(static_cast<std::size_t>(l.x1) ^ (static_cast<std::size_t>(l.y1) << 20));
        mix(static_cast<std::size_t>(l.x2) ^ (static_cast<std::size_t>(l.y2) << 20));
        mix(static_cast<std::size_t>(l.borderWidth) ^ (static_cast<std::size_t>(l.borderStyle) << 8));
        mix(l.borderColour);
        break;
      }
      case ControlKind::Shape: {
        const auto& s = static_cast<const Shape&>(c);
        mix(s.fillColour);
        mix(s.borderColour);
        mix(s.backColour);
        mix(static_cast<std::size_t>(s.shape) | static_cast<std::size_t>(s.fillStyle) << 4 |
            static_cast<std::size_t>(s.backStyle) << 8 | static_cast<std::size_t>(s.borderWidth) << 12 |
            static_cast<std::size_t>(s.borderStyle) << 20);
        break;
      }
      case ControlKind::Label: {
        const auto& l = static_cast<const Label&>(c);
        mixText(l.caption);
        mix(l.foreColour);
        mix(l.backColour);
        // One is added so a ring of colour 0 differs from no ring.
        mix(l.textRing ? 1 + static_cast<std::size_t>(*l.textRing) : 0);
        mix(static_cast<std::size_t>(l.backStyle) | static_cast<std::size_t>(l.alignment) << 2 | l.autoSize << 4 |
            l.wordWrap << 5 | l.fixedBorder << 6 | l.backFitsText << 7 | l.centredDown << 8);
        mixFont(l.font);
        break;
      }
      case ControlKind::PictureBox: {
        const auto& b = static_cast<const PictureBox&>(c);
        mix(b.backColour);
        mix(b.fixedBorder);
        break;
      }
      // An image counts only by its picture's width.
      case ControlKind::Image: mix(static_cast<std::size_t>(static_cast<const Image&>(c).picture.width())); break;
      case ControlKind::Frame: mixText(static_cast<const Frame&>(c).caption); break;
      default: break;
    }
  }
  return h;
}

}  // namespace desktop

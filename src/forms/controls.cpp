#include "forms/controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/form.h"
#include "forms/unseen_characters.h"

namespace forms {

double HitLine::distance(int x, int y) const {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 == 0 ? 0 : std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0);
  return std::hypot(x1 + t * dx - x, y1 + t * dy - y);
}

bool Control::windowed() const {
  switch (kind_) {
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Label:
    case ControlKind::Image:
      return false;
    default:
      return true;
  }
}

bool Control::receivesMouse() const { return kind_ != ControlKind::Line && kind_ != ControlKind::Shape; }

bool Control::shownOnScreen() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible) return false;
  return true;
}

int Control::absLeft() const {
  const int own = kind_ == ControlKind::Line ? 0 : left;
  return container_ ? container_->absLeft() + own : own;
}

int Control::absTop() const {
  const int own = kind_ == ControlKind::Line ? 0 : top;
  return container_ ? container_->absTop() + own : own;
}

Label& dress(Label& label, std::string caption, Colour fore, Colour back, double size, bool bold) {
  label.caption = std::move(caption);
  label.foreColour = fore;
  label.backColour = back;
  label.font.size = size;
  label.font.bold = bold;
  return label;
}

Canvas& PictureBox::canvas() {
  if (canvas_.empty()) canvas_ = Canvas(width / 15, height / 15, backColour);
  return canvas_;
}

void PictureBox::drawLine(int x1, int y1, int x2, int y2, Colour colour, int penWidth) {
  canvas().drawLine(toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2), colour, penWidth);
}

DefaultMark& DefaultMark::operator=(bool on) {
  if (on)
    for (const auto& other : button_.form().controls())
      if (other->kind() == ControlKind::CommandButton) static_cast<CommandButton&>(*other).isDefault.on_ = false;
  on_ = on;
  return *this;
}

void TextBox::fill(std::string newText) {
  // What the box shows goes in first, then the bound counts it, as the box
  // on the screen takes a paste, so that both hold the same text.
  text = boxText(newText);
  if (maxLength > 0) {
    int units = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      const auto byte = static_cast<unsigned char>(text[at]);
      if ((byte & 0xC0) == 0x80) continue;  // inside a character
      units += byte >= 0xF0 ? 2 : 1;
      if (units > maxLength) {
        text.resize(at);
        break;
      }
    }
  }
}

void CheckBox::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  if (onClick) {
    auto handler = onClick;
    handler(index());
  }
}

void OptionButton::setValue(bool v) {
  if (v == value_) return;
  value_ = v;
  if (!v) return;
  for (const auto& other : form().controls())
    if (other.get() != this && other->kind() == ControlKind::OptionButton && other->container() == container())
      static_cast<OptionButton&>(*other).value_ = false;
  if (onClick) {
    auto handler = onClick;
    handler(index());
  }
}

}  // namespace forms

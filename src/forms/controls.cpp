#include "forms/controls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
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

namespace {

// The UTF-16 units of the character a UTF-8 byte starts: two beyond the
// basic plane, none for a byte inside a character.
int unitsStartedBy(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
}

int unitsOf(std::string_view utf8) {
  int units = 0;
  for (const char c : utf8) units += unitsStartedBy(c);
  return units;
}

// Cuts `utf8` before the first character that does not fit in `units`.
void cutAt(std::string& utf8, int units) {
  int held = 0;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    held += unitsStartedBy(utf8[at]);
    if (held > units) {
      utf8.resize(at);
      return;
    }
  }
}

}  // namespace

void TextBox::fill(std::string newText, std::size_t cursor) {
  // What the box shows goes in first, then the bound counts it, as the box
  // on the screen takes a paste, so that both hold the same text. The box
  // held what lies behind the cursor, and the start of what lies before it;
  // of the rest, which the edit brought, what fits stays.
  cursor = std::min(cursor, newText.size());
  while (cursor > 0 && cursor < newText.size() && (static_cast<unsigned char>(newText[cursor]) & 0xC0) == 0x80)
    --cursor;
  text = boxText(std::string_view(newText).substr(0, cursor));
  const std::string behind = boxText(std::string_view(newText).substr(cursor));
  if (maxLength > 0) {
    const int behindUnits = unitsOf(behind);
    if (behindUnits > maxLength) {
      // The box held more than it now may: its start stays.
      text += behind;
      cutAt(text, maxLength);
      return;
    }
    cutAt(text, maxLength - behindUnits);
  }
  text += behind;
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

// The controls a window is built from. Their properties are plain data and
// part of the game state: the rules read a line's width and colour back, the
// status line's text colour tells whose turn it is. Positions and sizes are
// twips relative to the control's container (the form or a picture box or
// frame); line widths are pixels, as the designs give them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/canvas.h"
#include "forms/colour.h"

namespace forms {

class Form;

enum class ControlKind { Line, Shape, Label, PictureBox, Image, ListBox, TextBox, CommandButton, CheckBox, OptionButton, Frame };

enum class LineStyle { Transparent = 0, Solid = 1, Dash = 2, Dot = 3, DashDot = 4 };
enum class FillStyle { Solid = 0, Transparent = 1, HorizontalLine, VerticalLine, UpwardDiagonal, DownwardDiagonal, Cross, DiagonalCross };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

namespace mouse {
constexpr int left = 1;
constexpr int right = 2;
constexpr int middle = 4;
}  // namespace mouse

// Key codes as the window events report them.
namespace keys {
constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int enter = 13;
constexpr int escape = 27;
constexpr int space = 32;
constexpr int left = 37;
constexpr int up = 38;
constexpr int right = 39;
constexpr int down = 40;
constexpr int del = 46;
constexpr int digit0 = 48;  // '0'..'9' are 48..57
constexpr int f1 = 112;     // F1..F12 are 112..123
}  // namespace keys

// The stroke a click area lies over (coordinates relative to the
// container). Where the rectangles of such areas overlap, a point goes to
// the area with the nearest stroke, so that neighbouring strokes share the
// ground between them and a click just beside a stroke still plays it.
struct HitLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double distance(int x, int y) const;  // twips from the point to the stroke
};

struct MouseArgs {
  int button = mouse::left;
  int shift = 0;
  int x = 0;  // twips, relative to the control
  int y = 0;
};

class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  Form& form() const { return *form_; }
  Control* container() const { return container_; }

  // Windowed controls lie above every painted one and take their own input.
  bool windowed() const;
  // Lines and shapes are drawn only; they never receive the mouse.
  bool receivesMouse() const;
  bool shownOnScreen() const;  // visible, and every container visible
  int absLeft() const;         // twips in the form's client area
  int absTop() const;

  void setBounds(int l, int t, int w, int h) {
    left = l;
    top = t;
    width = w;
    height = h;
  }

  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  std::string tag;  // a spare text property
  // Input to this control while a move of its window is paused interrupts
  // the move (a New Game button) instead of being ignored.
  bool interruptsMove = false;
  // Runs when the runtime ignores this control's click, or Enter in it,
  // because a move of its window is under way; not while events are held,
  // when input is dropped whole.
  std::function<void(int index)> onIgnored;
  // The stroke under a click area, which shares its rectangle with others.
  std::optional<HitLine> hitLine;

  std::function<void(int index)> onClick;
  std::function<void(int index)> onDblClick;
  std::function<void(int index, const MouseArgs&)> onMouseDown;
  std::function<void(int index, const MouseArgs&)> onMouseMove;
  std::function<void(int index, const MouseArgs&)> onMouseUp;
  std::function<void(int index, int& keyCode, int shift)> onKeyDown;
  std::function<void(int index)> onGotFocus;

 protected:
  explicit Control(ControlKind kind) : kind_(kind) {}

 private:
  friend class Form;
  ControlKind kind_;
  std::string name_;
  int index_ = -1;
  Form* form_ = nullptr;
  Control* container_ = nullptr;
};

class Line : public Control {
 public:
  Line() : Control(ControlKind::Line) {}
  void set(int ax1, int ay1, int ax2, int ay2) {
    x1 = ax1;
    y1 = ay1;
    x2 = ax2;
    y2 = ay2;
  }
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int borderWidth = 1;  // pixels
  Colour borderColour = colours::systemWindowText;
  LineStyle borderStyle = LineStyle::Solid;
};

class Shape : public Control {
 public:
  Shape() : Control(ControlKind::Shape) {}
  ShapeKind shape = ShapeKind::Rectangle;
  Colour fillColour = colours::black;
  FillStyle fillStyle = FillStyle::Transparent;
  BackStyle backStyle = BackStyle::Transparent;
  Colour backColour = colours::systemWindowBackground;
  Colour borderColour = colours::systemWindowText;
  int borderWidth = 1;
  LineStyle borderStyle = LineStyle::Solid;
};

class Label : public Control {
 public:
  Label() : Control(ControlKind::Label) {}
  std::string caption;
  Colour foreColour = colours::systemButtonText;
  Colour backColour = colours::systemButtonFace;
  BackStyle backStyle = BackStyle::Opaque;
  Alignment alignment = Alignment::Left;
  bool autoSize = false;
  bool wordWrap = true;
  bool fixedBorder = false;
  // An opaque back behind the text alone, not the whole label.
  bool backFitsText = false;
  // One row of text midway down the label, not at its top.
  bool centredDown = false;
  // A ring of this colour round each figure, over the label's back or, where
  // it has none, over whatever lies under it, which still shows between and
  // around the figures.
  std::optional<Colour> textRing;
  Font font;
};

// A label's text, colours and type in one go, as a design lists them.
Label& dress(Label& label, std::string caption, Colour fore, Colour back, double size, bool bold);

class PictureBox : public Control {
 public:
  PictureBox() : Control(ControlKind::PictureBox) {}
  Colour backColour = colours::systemButtonFace;
  bool fixedBorder = false;
  // The picture box's persistent surface: its picture and what was drawn
  // on it. Created on first use with the box's size and back colour.
  Canvas& canvas();
  bool hasCanvas() const { return !canvas_.empty(); }
  // The picture and what was drawn on it: empty until either comes.
  const Canvas& drawing() const { return canvas_; }
  void setPicture(Canvas picture) { canvas_ = std::move(picture); }
  // Draws on the surface; coordinates in twips inside the box.
  void drawLine(int x1, int y1, int x2, int y2, Colour colour, int penWidth = 1);

 private:
  Canvas canvas_;
};

class Image : public Control {
 public:
  Image() : Control(ControlKind::Image) {}
  Canvas picture;
  bool stretch = false;
};

class ListBox : public Control {
 public:
  ListBox() : Control(ControlKind::ListBox) {}
  void addItem(std::string item) { items_.push_back(std::move(item)); }
  void clear() {
    items_.clear();
    listIndex = -1;
  }
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int i) const { return items_.at(static_cast<std::size_t>(i)); }
  const std::vector<std::string>& items() const { return items_; }
  int listIndex = -1;
  Colour backColour = colours::systemWindowBackground;
  Colour foreColour = colours::systemWindowText;
  Font font;
  // Where a TAB in a row moves the text on to: stops in twips from the
  // list's left edge, ascending, a TAB going on to the first stop past the
  // text before it. Past the last stop, and in a list without any, there is
  // a stop every 8 average letters of the list's font from the rows' start.
  std::vector<int> tabStops;

 private:
  std::vector<std::string> items_;
};

class TextBox : public Control {
 public:
  TextBox() : Control(ControlKind::TextBox) {}
  std::string text;
  // The whole text is selected: what is typed next replaces it.
  bool textSelected = false;
  // The most characters the box holds, however they come; 0 for no limit.
  // A character counts as a text box counts it, one beyond the basic plane
  // as two, so that the box on the screen holds just what this one holds.
  int maxLength = 0;
  // Sets the text as the box shows it (boxText: the characters that show
  // nothing dropped, those that show as a space a space) after an edit that
  // brought what lies just before `cursor` (a byte of `newText`; npos: at the
  // end). The bound never changes what the box held: of what the edit
  // brought, the part that fits stays, from its start.
  void fill(std::string newText, std::size_t cursor = std::string::npos);
  Colour backColour = colours::systemWindowBackground;
  Colour foreColour = colours::systemWindowText;
  Alignment alignment = Alignment::Left;
  Font font;
};

class CommandButton;

// The mark of the button that Enter presses. A window has one such button
// at most: marking a button takes the mark from every other button of its
// window.
class DefaultMark {
 public:
  explicit DefaultMark(CommandButton& button) : button_(button) {}
  DefaultMark(const DefaultMark&) = delete;
  DefaultMark& operator=(const DefaultMark&) = delete;
  DefaultMark& operator=(bool on);
  operator bool() const { return on_; }

 private:
  CommandButton& button_;
  bool on_ = false;
};

class CommandButton : public Control {
 public:
  CommandButton() : Control(ControlKind::CommandButton) {}
  std::string caption;
  DefaultMark isDefault{*this};
  Colour backColour = colours::systemButtonFace;
  Font font;
};

class CheckBox : public Control {
 public:
  CheckBox() : Control(ControlKind::CheckBox) {}
  int value() const { return value_; }
  // Click follows every change of the value, also one made by code.
  void setValue(int v);
  std::string caption;
  Colour backColour = colours::systemButtonFace;
  Colour foreColour = colours::systemButtonText;
  Font font;

 private:
  int value_ = 0;
};

class OptionButton : public Control {
 public:
  OptionButton() : Control(ControlKind::OptionButton) {}
  bool value() const { return value_; }
  // Selecting one option clears the others of the same container; Click
  // follows a selection.
  void setValue(bool v);
  std::string caption;
  Colour backColour = colours::systemButtonFace;
  Colour foreColour = colours::systemButtonText;
  Font font;

 private:
  bool value_ = false;
};

class Frame : public Control {
 public:
  Frame() : Control(ControlKind::Frame) {}
  std::string caption;
  Colour backColour = colours::systemButtonFace;
  Colour foreColour = colours::systemButtonText;
  Font font;
};

}  // namespace forms

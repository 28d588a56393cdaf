#include "desktop/form_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "desktop/painter.h"
#include "desktop/qt_host.h"
#include "forms/focus_reports.h"
#include "forms/unseen_characters.h"

namespace desktop {

using namespace forms;

namespace {

int toTwips(double pixels) { return static_cast<int>(pixels * twipsPerPixel + 0.5); }

int scaled(int pixels, double scale) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); }

int shiftState(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int buttonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return mouse::right;
    case Qt::MiddleButton: return mouse::middle;
    default: return mouse::left;
  }
}

int buttonsCode(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? mouse::left : 0) | (b & Qt::RightButton ? mouse::right : 0) |
         (b & Qt::MiddleButton ? mouse::middle : 0);
}

// Qt's keys as the window events number them; 0 for keys they do not know.
int keyCode(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keys::digit0 + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return keys::f1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::enter;
    case Qt::Key_Backspace: return keys::backspace;
    case Qt::Key_Tab: return keys::tab;
    case Qt::Key_Escape: return keys::escape;
    case Qt::Key_Space: return keys::space;
    case Qt::Key_Left: return keys::left;
    case Qt::Key_Up: return keys::up;
    case Qt::Key_Right: return keys::right;
    case Qt::Key_Down: return keys::down;
    case Qt::Key_Delete: return keys::del;
    default: return 0;
  }
}

QKeySequence shortcutKey(Shortcut s) {
  if (s == Shortcut::None) return {};
  return QKeySequence(Qt::Key_F1 + (static_cast<int>(s) - static_cast<int>(Shortcut::F1)));
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// What a box holds of what reaches it, by every route (typing, a paste by
// keys, menu or the middle button, a drop, an input method): the characters
// that show nothing go and those that show as a space are spaces
// (forms::boxText), and only then does its bound count, so that a paste
// from a chat holds what it shows. The bound is the validator's, not the
// widget's, which would count first: a paste past it keeps what fits of
// what it brought, as the widget's own would, and never half a character
// beyond the basic plane, which nobody typed and which would reach the
// board as "?".
class BoxText : public QValidator {
 public:
  using QValidator::QValidator;

  // The most UTF-16 units the box holds; 0 for no bound.
  void setBound(int units) { bound_ = units; }
  int bound() const { return bound_; }

  State validate(QString& text, int& cursor) const override {
    for (qsizetype i = 0; i < text.size();) {
      const bool paired = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
      const qsizetype length = paired ? 2 : 1;
      const char32_t c = paired ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
      if ((text[i].isSurrogate() && !paired) || forms::unseenCharacter(c)) {
        text.remove(i, length);
        if (cursor > i) cursor -= static_cast<int>(std::min(length, cursor - i));
      } else {
        // Every character that shows as a space is in the basic plane.
        if (forms::showsAsSpace(c)) text[i] = u' ';
        i += length;
      }
    }
    if (bound_ > 0 && text.size() > bound_) keepWhatFits(text, cursor);
    return Acceptable;
  }

 private:
  // An edit brings its text in just before the cursor (a typed key, a
  // paste, a drop and an input method's text leave it there), in place of
  // any selection. So the box held what lies behind the cursor before the
  // edit, and the text before the edit's start too, wherever that start
  // is: keeping both, and of what came in what fits from its start, is
  // cutting what lies before the cursor at the bound less what lies behind.
  void keepWhatFits(QString& text, int& cursor) const {
    cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    const qsizetype behind = text.size() - cursor;
    if (behind > bound_) {
      // The box held more than it now may: its start stays.
      qsizetype cut = bound_;
      if (text[cut - 1].isHighSurrogate()) --cut;
      text.truncate(cut);
      cursor = std::min(cursor, static_cast<int>(cut));
      return;
    }
    qsizetype kept = bound_ - behind;
    if (kept > 0 && text[kept - 1].isHighSurrogate()) --kept;
    text.remove(kept, cursor - kept);
    cursor = static_cast<int>(kept);
  }

  int bound_ = 0;
};

// A form's text box on the screen.
class BoxEdit : public QLineEdit {
 public:
  explicit BoxEdit(QWidget* parent) : QLineEdit(parent), boxText_(new BoxText(this)) { setValidator(boxText_); }
  BoxText& boxText() const { return *boxText_; }
  bool full() const { return boxText_->bound() > 0 && text().size() >= boxText_->bound(); }

 private:
  BoxText* boxText_;
};

// List rows line their columns up at TAB stops, as the results lists do: a
// TAB moves on to the next stop, the list's own where it has them, else one
// every 32 dialog units (8 average letter widths) of the list's font. A row
// is one line of that font high and is never elided; what does not fit is
// cut at the list's edge.
class TabDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString row = opt.text;
    // The style draws the row's background, selection and focus; the text
    // is placed here, as the style knows no TAB stops.
    opt.text.clear();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QFontMetrics metrics(opt.font);
    const int baseline = opt.rect.top() + (opt.rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(opt.state & QStyle::State_Selected ? opt.palette.highlightedText().color()
                                                       : opt.palette.text().color());
    for (const auto& [x, column] : columns(opt, row))
      painter->drawText(QPoint(opt.rect.left() + margin + x, baseline), column);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QFontMetrics metrics(opt.font);
    int width = 0;
    for (const auto& [x, column] : columns(opt, opt.text)) width = x + metrics.horizontalAdvance(column);
    return {2 * margin + width, metrics.height()};
  }

 private:
  static constexpr int margin = 2;

 public:
  static constexpr const char* designFontProperty = "thwonkDesignFont";
  static constexpr const char* scaleProperty = "thwonkScale";
  // The list's own stops, in twips from its left edge.
  static constexpr const char* tabStopsProperty = "thwonkTabStops";

 private:

  // The pieces of a row between its TABs, each with where it starts. The
  // stops are laid out in the design's font and scaled with the window, so
  // that a column never jumps to a further stop because the scaled font
  // does not shrink exactly with the scale.
  static std::vector<std::pair<int, QString>> columns(const QStyleOptionViewItem& opt, const QString& row) {
    const QVariant designFont = opt.widget ? opt.widget->property(designFontProperty) : QVariant();
    const double scale = opt.widget ? opt.widget->property(scaleProperty).toDouble() : 0;
    if (!designFont.isValid() || scale <= 0) return columns(QFontMetrics(opt.font), 1, {}, row);
    // The list's stops, from where its rows start, in the design's pixels.
    std::vector<double> stops;
    const auto* view = qobject_cast<const QAbstractScrollArea*>(opt.widget);
    const double rowsStart = ((view ? view->viewport()->x() : 0) + opt.rect.left() + margin) / scale;
    for (const QVariant& stop : opt.widget->property(tabStopsProperty).toList())
      stops.push_back(stop.toInt() / twipsPerPixel - rowsStart);
    std::vector<std::pair<int, QString>> out = columns(QFontMetrics(designFont.value<QFont>()), scale, stops, row);
    // Shrunk far, the smallest face that reads is wider than the design's
    // scaled: a column then starts no nearer the last one's end than a
    // figure's width, so that "Subtotal -Blue" and its count read as two.
    const QFontMetrics shown(opt.font);
    const int apart = shown.horizontalAdvance(QLatin1Char('0'));
    for (std::size_t i = 1; i < out.size(); ++i)
      out[i].first = std::max(out[i].first, out[i - 1].first + shown.horizontalAdvance(out[i - 1].second) + apart);
    return out;
  }
  static std::vector<std::pair<int, QString>> columns(const QFontMetrics& metrics, double scale,
                                                      const std::vector<double>& stops, const QString& row) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int letterWidth = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    const int every = std::max(1, 8 * letterWidth);
    std::vector<std::pair<int, QString>> out;
    double x = 0;
    for (const QString& column : row.split(QLatin1Char('\t'))) {
      if (!out.empty()) {
        const auto own = std::upper_bound(stops.begin(), stops.end(), x);
        x = own != stops.end() ? *own : (std::floor(x / every) + 1) * every;
      }
      out.emplace_back(static_cast<int>(std::lround(x * scale)), column);
      x += metrics.horizontalAdvance(column);
    }
    return out;
  }
};

void setColours(QWidget* w, Colour back, Colour fore, QPalette::ColorRole backRole) {
  QPalette palette = w->palette();
  palette.setColor(backRole, toQColor(back));
  palette.setColor(QPalette::Window, toQColor(back));
  palette.setColor(QPalette::Text, toQColor(fore));
  palette.setColor(QPalette::WindowText, toQColor(fore));
  palette.setColor(QPalette::ButtonText, toQColor(fore));
  if (palette != w->palette()) w->setPalette(palette);
}

}  // namespace

// ---- Surface ----------------------------------------------------------------

Surface::Surface(QtHost& host, Form& form, QWidget* parent) : QWidget(parent), host_(host), form_(form) {
  setMouseTracking(true);
  // A click on a painted control or on the ground moves no focus, as in the
  // forms: the keypad's entry keeps the keyboard, and Enter plays its number.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

FormWindow& Surface::formWindow() const { return *static_cast<FormWindow*>(parentWidget()); }

void Surface::paintEvent(QPaintEvent*) {
  if (!form_.loaded() || formWindow().retired()) return;
  QPainter painter(this);
  paintFormScaled(painter, host_.runtime(), form_, formWindow().scale(), rect());
}

void Surface::mousePressEvent(QMouseEvent* e) {
  const double scale = formWindow().scale();
  const int x = toTwips(e->position().x() / scale), y = toTwips(e->position().y() / scale);
  const int button = buttonCode(e->button()), shift = shiftState(e->modifiers());
  formWindow().send([&] { host_.runtime().mouseDown(form_, x, y, button, shift); });
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
  const double scale = formWindow().scale();
  const int x = toTwips(e->position().x() / scale), y = toTwips(e->position().y() / scale);
  const int button = buttonCode(e->button()), shift = shiftState(e->modifiers());
  formWindow().send([&] { host_.runtime().mouseUp(form_, x, y, button, shift); });
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
  const double scale = formWindow().scale();
  const int x = toTwips(e->position().x() / scale), y = toTwips(e->position().y() / scale);
  const int buttons = buttonsCode(e->buttons()), shift = shiftState(e->modifiers());
  formWindow().send([&] { host_.runtime().mouseMove(form_, x, y, buttons, shift); });
}

void Surface::mouseDoubleClickEvent(QMouseEvent* e) {
  const double scale = formWindow().scale();
  const int x = toTwips(e->position().x() / scale), y = toTwips(e->position().y() / scale);
  formWindow().send([&] { host_.runtime().dblClick(form_, x, y); });
}

void Surface::keyPressEvent(QKeyEvent* e) {
  if (formWindow().chooseByShortcut(*e)) return;
  const int code = keyCode(e->key());
  if (!code) return QWidget::keyPressEvent(e);
  formWindow().send([&] { host_.runtime().keyDown(form_, code, shiftState(e->modifiers())); });
}

// The window itself has the focus now, none of its controls: Enter goes to
// the default button, not to a button that had the focus before.
void Surface::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (formWindow().placingWidgets()) return;
  formWindow().send([&] { host_.runtime().focusWindow(form_); });
}

// ---- FormWindow ---------------------------------------------------------------

FormWindow::FormWindow(QtHost& host, Form& form) : QWidget(nullptr), host_(host), form_(form) {
  Qt::WindowFlags flags = Qt::Window;
  switch (form.borderStyle) {
    case FormBorder::None: flags |= Qt::FramelessWindowHint; break;
    case FormBorder::Sizable: break;
    default:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
               Qt::MSWindowsFixedSizeDialogHint;
      break;
  }
  setWindowFlags(flags);
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (!form.menuBar().empty()) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    layout->setMenuBar(menuBar_);
    buildMenus();
  }
  surface_ = new Surface(host, form, this);
  layout->addWidget(surface_);
  syncWidgets();
  syncGeometry();
  surface_->setFocus();
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::widgetFor(const Control& c) const {
  auto it = widgets_.find(&c);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormWindow::actionFor(const MenuItem& item) const {
  auto it = actions_.find(&item);
  if (it != actions_.end()) return it->second;
  auto menu = menus_.find(&item);
  return menu == menus_.end() ? nullptr : menu->second->menuAction();
}

void FormWindow::buildMenus() {
  std::function<void(MenuItem&, QMenu*)> add = [&](MenuItem& item, QMenu* parent) {
    if (!item.children().empty()) {
      QMenu* menu = parent ? parent->addMenu(text(item.caption)) : menuBar_->addMenu(text(item.caption));
      menus_[&item] = menu;
      for (MenuItem* child : item.children()) add(*child, menu);
      return;
    }
    QAction* action = nullptr;
    if (item.isSeparator()) {
      action = parent ? parent->addSeparator() : menuBar_->addSeparator();
    } else {
      action = parent ? parent->addAction(text(item.caption)) : menuBar_->addAction(text(item.caption));
      action->setShortcut(shortcutKey(item.shortcut));
      action->setShortcutContext(Qt::WindowShortcut);
      MenuItem* target = &item;
      connect(action, &QAction::triggered, this, [this, target] {
        send([&] { host_.runtime().chooseMenu(*target); });
      });
    }
    actions_[&item] = action;
  };
  for (MenuItem* top : form_.menuBar()) add(*top, nullptr);
  syncMenus();
}

void FormWindow::syncMenus() {
  for (const auto& owned : form_.menuItems()) {
    const MenuItem& item = *owned;
    QAction* action = actionFor(item);
    if (!action) continue;
    if (!item.isSeparator() && action->text() != text(item.caption)) action->setText(text(item.caption));
    // Only checked items carry a check box, as unchecked ones show no mark.
    if (!item.isSeparator() && item.children().empty()) {
      if (action->isCheckable() != item.checked) action->setCheckable(item.checked);
      if (action->isChecked() != item.checked) action->setChecked(item.checked);
    }
    if (action->isEnabled() != item.enabled) action->setEnabled(item.enabled);
    if (action->isVisible() != item.visible) action->setVisible(item.visible);
  }
}

QWidget* FormWindow::makeWidget(Control& c) {
  QWidget* w = nullptr;
  switch (c.kind()) {
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(surface_);
      button->setAutoDefault(false);
      button->setDefault(false);
      connect(button, &QPushButton::clicked, this, [this, &c] { send([&] { host_.runtime().clickControl(c); }); });
      w = button;
      break;
    }
    case ControlKind::TextBox: {
      auto* edit = new BoxEdit(surface_);
      auto& box = static_cast<TextBox&>(c);
      connect(edit, &QLineEdit::textEdited, this, [this, &box](const QString& t) {
        send([&] { host_.runtime().textEdited(box, t.toStdString()); });
      });
      w = edit;
      break;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(surface_);
      list->setItemDelegate(new TabDelegate(list));
      list->setUniformItemSizes(true);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      auto& model = static_cast<ListBox&>(c);
      connect(list, &QListWidget::itemClicked, this, [this, &model, list](QListWidgetItem* item) {
        const int row = list->row(item);
        send([&] { host_.runtime().listSelected(model, row); });
      });
      connect(list, &QListWidget::itemDoubleClicked, this,
              [this, &c] { send([&] { host_.runtime().dblClickControl(c); }); });
      w = list;
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(surface_);
      connect(box, &QCheckBox::clicked, this, [this, &c] { send([&] { host_.runtime().clickControl(c); }); });
      w = box;
      break;
    }
    case ControlKind::OptionButton: {
      auto* radio = new QRadioButton(surface_);
      radio->setAutoExclusive(false);
      connect(radio, &QRadioButton::clicked, this, [this, &c] { send([&] { host_.runtime().clickControl(c); }); });
      w = radio;
      break;
    }
    default: return nullptr;
  }
  w->installEventFilter(this);
  controlOf_[w] = &c;
  widgets_[&c] = w;
  return w;
}

void FormWindow::syncWidget(Control& c, QWidget* w) {
  QRect geometry = toPixels(c.absLeft(), c.absTop(), c.width, c.height);
  geometry.setSize(geometry.size().expandedTo(QSize(1, 1)));
  if (w->geometry() != geometry) w->setGeometry(geometry);
  // Check boxes and option buttons keep the desktop's font, at the scale.
  if (c.kind() == ControlKind::CheckBox || c.kind() == ControlKind::OptionButton) {
    if (scale_ == 1) {
      if (w->testAttribute(Qt::WA_SetFont)) {
        w->setFont(QFont());
        w->setAttribute(Qt::WA_SetFont, false);
      }
    } else {
      const QFont desktopFont = QApplication::font(w);
      QFont font = desktopFont;
      if (desktopFont.pointSizeF() > 0)
        font.setPointSizeF(desktopFont.pointSizeF() * scale_);
      else
        font.setPixelSize(scaled(desktopFont.pixelSize(), scale_));
      if (w->font() != font) w->setFont(font);
    }
  }
  if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
  switch (c.kind()) {
    case ControlKind::CommandButton: {
      auto& model = static_cast<CommandButton&>(c);
      auto* button = static_cast<QPushButton*>(w);
      if (button->text() != text(model.caption)) button->setText(text(model.caption));
      if (const QFont font = scaledFont(model.font); button->font() != font) button->setFont(font);
      // The mark only: Enter reaches the runtime, which presses the button.
      if (button->isDefault() != model.isDefault) button->setDefault(model.isDefault);
      break;
    }
    case ControlKind::TextBox: {
      auto& model = static_cast<TextBox&>(c);
      auto* edit = static_cast<QLineEdit*>(w);
      static_cast<BoxEdit*>(edit)->boxText().setBound(model.maxLength);
      if (edit->text() != text(model.text)) edit->setText(text(model.text));
      // Whatever the player did with the cursor since, a text the model
      // holds selected stays selected until something is typed.
      if (model.textSelected && !model.text.empty() && edit->selectedText() != edit->text()) edit->selectAll();
      if (const QFont font = scaledFont(model.font); edit->font() != font) edit->setFont(font);
      setColours(edit, model.backColour, model.foreColour, QPalette::Base);
      break;
    }
    case ControlKind::ListBox: {
      auto& model = static_cast<ListBox&>(c);
      auto* list = static_cast<QListWidget*>(w);
      auto& shown = listItems_[w];
      if (shown != model.items()) {
        list->clear();
        for (const auto& row : model.items()) list->addItem(text(row));
        shown = model.items();
        list->scrollToBottom();
      }
      if (list->currentRow() != model.listIndex) list->setCurrentRow(model.listIndex);
      if (const QFont font = scaledFont(model.font); list->font() != font) list->setFont(font);
      QVariantList stops;
      for (const int stop : model.tabStops) stops.push_back(stop);
      if (list->property(TabDelegate::scaleProperty).toDouble() != scale_ ||
          list->property(TabDelegate::designFontProperty).value<QFont>() != toQFont(model.font, 1) ||
          list->property(TabDelegate::tabStopsProperty).toList() != stops) {
        list->setProperty(TabDelegate::designFontProperty, toQFont(model.font, 1));
        list->setProperty(TabDelegate::scaleProperty, scale_);
        list->setProperty(TabDelegate::tabStopsProperty, stops);
        list->viewport()->update();
      }
      setColours(list, model.backColour, model.foreColour, QPalette::Base);
      break;
    }
    case ControlKind::CheckBox: {
      auto& model = static_cast<CheckBox&>(c);
      auto* box = static_cast<QCheckBox*>(w);
      if (box->text() != text(model.caption)) box->setText(text(model.caption));
      const Qt::CheckState state =
          model.value() == 1 ? Qt::Checked : model.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
      if (box->checkState() != state) box->setCheckState(state);
      setColours(box, model.backColour, model.foreColour, QPalette::Window);
      box->setAutoFillBackground(true);
      break;
    }
    case ControlKind::OptionButton: {
      auto& model = static_cast<OptionButton&>(c);
      auto* radio = static_cast<QRadioButton*>(w);
      if (radio->text() != text(model.caption)) radio->setText(text(model.caption));
      if (radio->isChecked() != model.value()) radio->setChecked(model.value());
      setColours(radio, model.backColour, model.foreColour, QPalette::Window);
      radio->setAutoFillBackground(true);
      break;
    }
    default: break;
  }
  // A control shows only inside its containers: a button laid out past a
  // frame's edge shows the sliver inside it.
  QRect inside(geometry);
  for (const Control* a = c.container(); a; a = a->container())
    inside &= toPixels(a->absLeft(), a->absTop(), a->width, a->height);
  // One the design parks past its edge shows nothing, in the spare band of
  // a window stretched past the design's shape too.
  if (!geometry.intersects(toPixels(0, 0, designWidth_, designHeight_))) inside = QRect();
  // A windowed control designed later covers this one where they overlap.
  QRegion visibleArea(inside.translated(-geometry.topLeft()));
  bool after = false;
  for (const auto& owned : form_.controls()) {
    const Control& other = *owned;
    if (&other == &c) {
      after = true;
      continue;
    }
    if (!after || !other.windowed() || !other.shownOnScreen()) continue;
    bool ancestor = false;
    for (const Control* a = c.container(); a; a = a->container()) ancestor |= a == &other;
    if (ancestor) continue;
    // A control shows only inside its containers, and covers only there.
    QRect cover = toPixels(other.absLeft(), other.absTop(), other.width, other.height);
    for (const Control* a = other.container(); a; a = a->container())
      cover &= toPixels(a->absLeft(), a->absTop(), a->width, a->height);
    // Most lie nowhere near it.
    if (const QRect over = cover.translated(-geometry.topLeft()); over.intersects(visibleArea.boundingRect()))
      visibleArea -= QRegion(over);
  }
  if (visibleArea.isEmpty()) {
    w->setVisible(false);
    return;
  }
  if (visibleArea.rectCount() == 1 && visibleArea.boundingRect() == QRect(QPoint(0, 0), geometry.size()))
    w->clearMask();
  else
    w->setMask(visibleArea);
  const bool shown = c.shownOnScreen();
  if (w->isVisible() != shown) w->setVisible(shown);
}

void FormWindow::syncWidgets() {
  // Hiding the focused control hands Qt's focus to the next widget in its
  // chain; were the model told, that widget would take the focus the board
  // asks for below (Enter after GAME OVER pressing the keypad's "V", not New
  // game).
  QWidget* const focusBefore = QApplication::focusWidget();
  placingWidgets_ = true;
  for (const auto& owned : form_.controls()) {
    Control& c = *owned;
    if (!isNative(c)) continue;
    QWidget* w = widgetFor(c);
    if (!w) w = makeWidget(c);
    syncWidget(c, w);
  }
  placingWidgets_ = false;
  QWidget* const focusAfter = QApplication::focusWidget();
  if (form_.focusRequests() == lastFocusRequest_ && focusAfter != focusBefore && focusAfter &&
      focusAfter->window() == this) {
    auto it = controlOf_.find(focusAfter);
    if (it != controlOf_.end())
      send([&] { host_.runtime().focusControl(*it->second); });
    else if (focusAfter == surface_)
      send([&] { host_.runtime().focusWindow(form_); });
  }
  if (form_.focusRequests() != lastFocusRequest_) {
    lastFocusRequest_ = form_.focusRequests();
    focusAsAsked();
  }
}

void FormWindow::focusAsAsked() {
  QWidget* target = form_.focus() ? widgetFor(*form_.focus()) : nullptr;
  (target ? target : surface_)->setFocus();
}

bool FormWindow::takeKeyboardAskedSince(std::uint64_t request) {
  if (retired_ || !form_.loaded() || form_.focusRequests() == request) return false;
  activateWindow();
  focusAsAsked();
  return true;
}

void FormWindow::syncGeometry() {
  const QString title = text(form_.caption);
  if (windowTitle() != title) setWindowTitle(title);
  if (geometryApplied_ && appliedLeft_ == form_.left && appliedTop_ == form_.top && appliedWidth_ == form_.width &&
      appliedHeight_ == form_.height)
    return;
  // A form that only moved its window (a board recentring itself) moves it
  // and keeps the size it has, the player's included: only a size of the
  // form's own fits the window afresh. One it gives itself again (a panel
  // that opens setting the design's width) is no change: the window keeps
  // the player's size, and the form reads that size again.
  const bool sized = ownSizeChanged();
  const bool held = heldByWindowManager();
  if (sized) {
    // A dimension the form left as the window told it stays its own.
    if (geometryApplied_ && form_.width == appliedWidth_) form_.width = ownWidth_;
    if (geometryApplied_ && form_.height == appliedHeight_) form_.height = ownHeight_;
    ownWidth_ = form_.width;
    ownHeight_ = form_.height;
    designWidth_ = form_.clientWidth();
    designHeight_ = form_.clientHeight();
  }
  if (!sized || held) {
    form_.width = appliedWidth_;
    form_.height = appliedHeight_;
  } else {
    appliedWidth_ = form_.width;
    appliedHeight_ = form_.height;
  }
  geometryApplied_ = true;
  appliedLeft_ = form_.left;
  appliedTop_ = form_.top;
  if (menuBar_) menuBar_->setVisible(form_.hasMenuBar());
  if (held) {
    // Maximised, full screen or minimised, the window is the window
    // manager's: moved or resized, it would lose that state. A size of the
    // form's own is only the design its content fits into the window; a
    // place it writes is taken up once the player restores the window, from
    // wherever it stands then.
    if (sized) {
      const QSize client = fitContent();
      form_.width = appliedWidth_ = client.width() + form_.frameWidth();
      form_.height = appliedHeight_ = client.height() + form_.frameHeight();
    }
    return;
  }
  QScreen* screen = host_.screen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), designPixels());
  QSize whole = size();
  if (sized) {
    double fitted = 1;
    whole = fittedSize(fitted);
    rescale(fitted);
    const QSize design = designPixels();
    const QSize client = scaledSize(design, scale_);
    if (form_.borderStyle == FormBorder::Sizable) {
      const int menuHeight = whole.height() - client.height();
      minScale_ = std::min(smallestReadableScale, scale_);
      setMinimumSize(scaled(design.width(), minScale_), scaled(design.height(), minScale_) + menuHeight);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      surface_->setMinimumSize(0, 0);
      surface_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      syncing_ = true;
      resize(whole);
      syncing_ = false;
    } else {
      surface_->setFixedSize(client);
      setFixedSize(whole);
    }
  }
  // Where the form put it, moved only as far as it takes to lie on the
  // available area, frame and all. The form's place counts from that
  // area's corner, as its screen size is that area's.
  const QSize outer = whole + frameAllowance();
  const QPoint at = placeOnScreen(form_.left, form_.top);
  move(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())),
       std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
}

// A dimension counts as written where the form's size is no longer what the
// window told it; written as the form's own size again, it is no change.
bool FormWindow::ownSizeChanged() const {
  if (!geometryApplied_) return true;
  return (form_.width != appliedWidth_ && form_.width != ownWidth_) ||
         (form_.height != appliedHeight_ && form_.height != ownHeight_);
}

bool FormWindow::heldByWindowManager() const {
  return isVisible() && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QSize FormWindow::fittedSize(double& scale) const {
  const QSize design = desktop::designPixels(form_);
  const int menuHeight = menuBar_ && form_.hasMenuBar() ? menuBar_->sizeHint().height() : 0;
  QScreen* screen = host_.screen();
  const QSize available = screen ? screen->availableGeometry().size() : design;
  scale = openingScale(design, fittingFrame() + QSize(0, menuHeight), available, host_.windowScale());
  const QSize client = scaledSize(design, scale);
  return {client.width(), client.height() + menuHeight};
}

QSize FormWindow::outerSize() const {
  if (!ownSizeChanged()) return size() + frameAllowance();
  double scale = 1;
  return fittedSize(scale) + frameAllowance();
}

// The form's place in twips counts from the available area's corner, at the
// scale windows open at.
QPoint FormWindow::placeOnScreen(int left, int top) const {
  QScreen* screen = host_.screen();
  const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint(0, 0);
  const double placing = host_.windowScale() / twipsPerPixel;
  return origin + QPoint(static_cast<int>(std::lround(left * placing)), static_cast<int>(std::lround(top * placing)));
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  takePlace();
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Restored, the window stands where the window manager put it back.
  if (e->type() == QEvent::WindowStateChange) takePlace();
}

void FormWindow::takePlace() {
  // The form reads where its window stands, whoever put it there (the
  // player, a window manager, the host keeping it on the screen): a board
  // that centres its window moves it from there, where it would otherwise
  // write the numbers it wrote before and leave it. Where a maximised or
  // full-screen window stands is the window manager's, not a place of the
  // form's.
  if (retired_ || !form_.loaded() || !isVisible() || heldByWindowManager()) return;
  QScreen* screen = host_.screen();
  const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint(0, 0);
  const QPoint from = pos() - origin;
  const double placing = host_.windowScale();
  form_.left = appliedLeft_ = static_cast<int>(std::lround(from.x() * twipsPerPixel / placing));
  form_.top = appliedTop_ = static_cast<int>(std::lround(from.y() * twipsPerPixel / placing));
}

namespace {

QSize pixelsOf(int widthTwips, int heightTwips) {
  return {std::max(1, widthTwips / 15), std::max(1, heightTwips / 15)};
}

// The frame the window manager puts round a window, before it is shown:
// the style's title bar and border.
QSize guessedFrame(const Form& form, const QStyle& style) {
  if (form.borderStyle == FormBorder::None) return {0, 0};
  const int border = style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  return {2 * border, 2 * border + style.pixelMetric(QStyle::PM_TitleBarHeight)};
}

}  // namespace

QSize designPixels(const Form& form) { return pixelsOf(form.clientWidth(), form.clientHeight()); }

QSize chromeBeforeShown(const Form& form) {
  int menuHeight = 0;
  if (form.hasMenuBar()) {
    QMenuBar bar;
    bar.setNativeMenuBar(false);
    for (const MenuItem* top : form.menuBar())
      if (top->visible) bar.addMenu(text(top->caption));
    menuHeight = bar.sizeHint().height();
  }
  return guessedFrame(form, *QApplication::style()) + QSize(0, menuHeight);
}

QSize FormWindow::designPixels() const { return pixelsOf(designWidth_, designHeight_); }

// The frame a window is fitted with: the one guessed before it is shown,
// whether it is shown yet or not, so that the same design on the same screen
// is always fitted to the size it opened at.
QSize FormWindow::fittingFrame() const { return guessedFrame(form_, *style()); }

// The frame the window manager puts round the window: known once it is
// shown; before, the one it says it will put there, where the window system
// can tell, else guessed.
QSize FormWindow::frameAllowance() const {
  if (form_.borderStyle == FormBorder::None) return {0, 0};
  if (isVisible()) return frameGeometry().size() - size();
  if (!frameBeforeShown_) {
    // In the window's pixels, which Qt may scale: each side may be half a
    // pixel, their sum is rounded once.
    const std::optional<QMargins> asked = host_.frameBeforeShown(*this);
    const double ratio = devicePixelRatioF();
    const auto pixels = [ratio](int real) { return static_cast<int>(std::lround(real / ratio)); };
    frameBeforeShown_ = asked ? QSize(pixels(asked->left() + asked->right()), pixels(asked->top() + asked->bottom()))
                              : guessedFrame(form_, *style());
  }
  return *frameBeforeShown_;
}

QRect FormWindow::toPixels(int left, int top, int width, int height) const {
  if (scale_ == 1) return {left / 15, top / 15, width / 15, height / 15};
  const double k = scale_ / twipsPerPixel;
  const int x0 = static_cast<int>(std::lround(left * k)), y0 = static_cast<int>(std::lround(top * k));
  const int x1 = static_cast<int>(std::lround((left + width) * k));
  const int y1 = static_cast<int>(std::lround((top + height) * k));
  return {x0, y0, x1 - x0, y1 - y0};
}

QFont FormWindow::scaledFont(const forms::Font& font) const { return toQFont(font, scale_); }

void FormWindow::rescale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (auto& [control, widget] : widgets_) syncWidget(*const_cast<Control*>(control), widget);
  surface_->update();
}

double fittingScale(QSize design, QSize area) {
  if (design.isEmpty()) return 1;
  return std::max(0.0, std::min(static_cast<double>(area.width()) / design.width(),
                                static_cast<double>(area.height()) / design.height()));
}

double openingScale(QSize design, QSize chrome, QSize available, double largest) {
  return std::min(largest, fittingScale(design, available - chrome));
}

QSize scaledSize(QSize design, double scale) {
  return scale == 1 ? design : QSize(scaled(design.width(), scale), scaled(design.height(), scale));
}

void FormWindow::send(const std::function<void()>& input) {
  if (!retired_) host_.deliver(input);
}

void FormWindow::retire() {
  if (retired_) return;
  retired_ = true;
  // Keys and clicks of a burst may still be queued for the widgets, and the
  // window lives on until the event loop deletes it: cut every path from a
  // widget or an action to the freed model.
  for (const auto& [object, control] : controlOf_) {
    auto* widget = const_cast<QObject*>(object);
    widget->removeEventFilter(this);
    disconnect(widget, nullptr, this, nullptr);
  }
  for (const auto& [item, action] : actions_) disconnect(action, nullptr, this, nullptr);
  controlOf_.clear();
  widgets_.clear();
  listItems_.clear();
  actions_.clear();
  menus_.clear();
  overlays_.clear();
}

void FormWindow::refresh() {
  if (!form_.loaded() || retired_) return;
  syncGeometry();
  syncMenus();
  syncWidgets();
  const std::size_t now = fingerprint(form_);
  std::vector<std::pair<QPointF, PixelRect>> dirty;
  if (form_.hasCanvas())
    for (const PixelRect& r : form_.canvas().takeDirty()) dirty.push_back({QPointF(0, 0), r});
  for (const auto& owned : form_.controls())
    if (owned->kind() == ControlKind::PictureBox) {
      auto& box = static_cast<PictureBox&>(*owned);
      if (!box.hasCanvas()) continue;
      const QPointF origin(box.absLeft() / twipsPerPixel, box.absTop() / twipsPerPixel);
      for (const PixelRect& r : box.canvas().takeDirty()) dirty.push_back({origin, r});
    }
  if (now != lastFingerprint_) {
    lastFingerprint_ = now;
    surface_->update();
    return;
  }
  for (const auto& [origin, r] : dirty) {
    const QRect area(static_cast<int>(origin.x()) + r.x - 1, static_cast<int>(origin.y()) + r.y - 1, r.width + 2,
                     r.height + 2);
    if (scale_ == 1)
      surface_->update(area);
    else
      surface_->update(QRectF(QPointF(area.topLeft()) * scale_, QSizeF(area.size()) * scale_)
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1));
  }
}

namespace {

std::optional<Colour> overlayPixel(const QImage& overlay, int x, int y) {
  const int px = x / 15, py = y / 15;
  if (overlay.isNull() || px < 0 || py < 0 || px >= overlay.width() || py >= overlay.height()) return std::nullopt;
  const QRgb pixel = overlay.pixel(px, py);
  if (qAlpha(pixel) == 0) return std::nullopt;
  const QColor c = QColor::fromRgba(pixel);
  return rgb(c.red(), c.green(), c.blue());
}

}  // namespace

// What the painted controls of `within` show, painted afresh once they
// changed; a null image where the container holds no control.
QImage FormWindow::overlayOf(const Control* within) {
  const int width = (within ? within->width : form_.clientWidth()) / 15 + 1;
  const int height = (within ? within->height : form_.clientHeight()) / 15 + 1;
  bool anyChild = false;
  for (const auto& owned : form_.controls()) anyChild |= owned->container() == within && owned->visible;
  if (!anyChild) return {};
  const std::size_t key = fingerprint(form_);
  auto& [cachedKey, overlay] = overlays_[within];
  if (overlay.isNull() || cachedKey != key || overlay.width() != width || overlay.height() != height) {
    overlay = QImage(width, height, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    if (within) painter.translate(-within->absLeft() / twipsPerPixel, -within->absTop() / twipsPerPixel);
    paintControls(painter, host_.runtime(), form_, within, true);
    cachedKey = key;
  }
  return overlay;
}

std::optional<Colour> FormWindow::paintedPixel(const Control* within, int x, int y) {
  return overlayPixel(overlayOf(within), x, y);
}

// The overlay is looked up once for all the points: a star field's tick
// reads dozens of them while the controls stay as they are.
forms::Host::PixelReader FormWindow::paintedPixels(const Control* within) {
  return [overlay = overlayOf(within)](int x, int y) { return overlayPixel(overlay, x, y); };
}

void FormWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (host_.ended()) return;
  send([&] { host_.runtime().closeWindow(form_); });
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (syncing_ || retired_ || form_.borderStyle != FormBorder::Sizable || !form_.loaded() || !isVisible()) return;
  // With no window manager to keep to the window's smallest size, another
  // program can shrink it further, and the board would show a corner of
  // itself from then on, as a move of the window keeps its size: it grows
  // back to its smallest.
  if (width() < minimumWidth() || height() < minimumHeight()) {
    resize(size().expandedTo(minimumSize()));
    return;
  }
  const QSize client = fitContent();
  const int clientW = client.width(), clientH = client.height();
  if (clientW == form_.clientWidth() && clientH == form_.clientHeight()) return;
  // The size the form is told is the window's, not one the form chose: the
  // repaint that follows the resize steps must not fit the window to it.
  send([&] {
    host_.runtime().resized(form_, clientW, clientH);
    appliedWidth_ = form_.width;
    appliedHeight_ = form_.height;
  });
}

QSize FormWindow::fitContent() {
  const int menuHeight = menuBar_ && menuBar_->isVisible() ? menuBar_->height() : 0;
  const QSize client(width(), height() - menuHeight);
  rescale(std::max(minScale_, fittingScale(designPixels(), client)));
  // The form sees a window at least as large as its design, in its units.
  return {std::max(designWidth_, static_cast<int>(std::lround(client.width() / scale_ * twipsPerPixel))),
          std::max(designHeight_, static_cast<int>(std::lround(client.height() / scale_ * twipsPerPixel)))};
}

void FormWindow::takeKeyFromABox(const QKeyEvent& key, QWidget* typingIn) {
  if (retired_ || chooseByShortcut(key)) return;
  QWidget* target = typingIn && typingIn->window() == this ? typingIn : surface_;
  std::unique_ptr<QEvent> copy(key.clone());
  QCoreApplication::sendEvent(target, copy.get());
}

// Qt's shortcuts take only the keys of the active window. A box over the
// window that has just closed (F5 right behind the Return that answered it)
// leaves the window with the keys before the window system has made it
// active again: its menu's shortcut then reaches a widget as a plain key,
// and chooses its item from here.
bool FormWindow::chooseByShortcut(const QKeyEvent& key) {
  if (retired_ || key.type() != QEvent::KeyPress) return false;
  const QKeySequence pressed(key.keyCombination());
  for (const auto& [item, action] : actions_)
    if (!item->isSeparator() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
      action->trigger();
      return true;
    }
  return false;
}

// A key for a widget while the runtime keeps the window's input (a pause
// holds events, or a handler waits on its box and the key came behind the
// one that closed it) goes to it once that is over, in its place among the
// window's keys, clicks and menu choices: the runtime keeps them all in one
// order. Enter goes to the runtime at once, which keeps it too unless it
// presses a button that interrupts the move.
bool FormWindow::keepKeyInOrder(QObject* widget, const QKeyEvent& key) {
  if (!host_.runtime().keeps(form_) || (key.type() == QEvent::KeyPress && keyCode(key.key()) == keys::enter))
    return false;
  std::shared_ptr<QEvent> copy(key.clone());
  // Tab, and an arrow on a button, move the keyboard on from whatever holds
  // it now: once the widget has lost it (a click sent it back to the entry),
  // such a key would carry it off from there.
  const bool movesKeyboard = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab ||
                             (qobject_cast<QAbstractButton*>(widget) &&
                              (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_Left ||
                               key.key() == Qt::Key_Right));
  return host_.runtime().keepInOrder(form_, [widget = QPointer<QObject>(widget), copy, movesKeyboard] {
    if (!widget || (movesKeyboard && QApplication::focusWidget() != widget)) return;
    QCoreApplication::sendEvent(widget, copy.get());
  });
}

// A list or a button the mouse gave the keyboard to hands it back as a click
// would, also where the click itself plays nothing. Kept while a pause holds
// events (or a handler waits on its box), the report is dropped once the
// window has asked for the keyboard since: it tells where the keyboard was,
// not where it is to go.
void FormWindow::focused(Control& c, bool byMouse) {
  send([&] {
    auto take = [this, &c, byMouse] {
      host_.runtime().focusControl(c);
      if (byMouse) host_.runtime().returnKeyboard(form_);
    };
    if (!host_.runtime().keepInOrder(form_, forms::unlessAskedSince(form_, take))) take();
    // Kept or not, the keyboard goes back at once: keys typed next belong to
    // the home's entry, not to the button.
    else if (byMouse) host_.runtime().returnKeyboard(form_);
  });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  auto it = controlOf_.find(watched);
  if (it == controlOf_.end()) return QWidget::eventFilter(watched, event);
  Control& c = *it->second;
  if (event->type() == QEvent::FocusIn) {
    if (!placingWidgets_) focused(c, static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason);
  } else if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
             !isActiveWindow() && focusWidget() == watched) {
    // A press in a window without the keyboard leaves the window's keyboard
    // with the control, unannounced: were it not sent home now, the window
    // would hand it to the control on its next activation, before the click
    // that a move keeps sends it home.
    focused(c, true);
  } else if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
             keepKeyInOrder(watched, *static_cast<QKeyEvent*>(event))) {
    return true;
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (chooseByShortcut(*key)) return true;
    const int code = keyCode(key->key());
    // A character that a full box refuses changes nothing: nothing sees it,
    // so that a long burst of them costs the window nothing. A box whose
    // text the next key replaces is not full, nor one that shows a text the
    // board has since changed.
    if (auto* edit = dynamic_cast<BoxEdit*>(watched); edit && code != keys::enter && !key->text().isEmpty() &&
        key->text().front().isPrint() && !edit->hasSelectedText() && edit->full()) {
      const auto& box = static_cast<const TextBox&>(c);
      if (!box.textSelected && edit->text() == text(box.text)) return true;
    }
    if (code == keys::enter || (code && c.kind() == ControlKind::TextBox)) {
      send([&] {
        host_.runtime().focusControl(c);
        host_.runtime().keyDown(form_, code, shiftState(key->modifiers()));
      });
      return code == keys::enter;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace desktop

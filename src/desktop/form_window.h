// One top-level Qt window per loaded form: its menu bar, a surface that
// paints the painted controls and takes the mouse, and real widgets for the
// buttons, text boxes, lists, check boxes and option buttons.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/runtime.h"

class QMenuBar;
class QMenu;
class QAction;
class QKeyEvent;
class QMoveEvent;

namespace desktop {

class QtHost;

class FormWindow;

// The scale at which a design of `design` pixels shows whole in `area`, its
// aspect kept.
double fittingScale(QSize design, QSize area);
// The scale a window opens at: `largest` (1 unless the player asked for
// smaller windows) when its client area of `design` pixels and its `chrome`
// (frame and menu bar) fit the `available` screen, else the largest that
// fits.
double openingScale(QSize design, QSize chrome, QSize available, double largest = 1);
// The client area of a design drawn at `scale`.
QSize scaledSize(QSize design, double scale);
// Smaller than this, captions and numbers can no longer be read: the
// program shrinks no window further of its own accord.
inline constexpr double smallestReadableScale = 0.5;
// The client area of `form`'s design in pixels, and the frame and menu bar
// its window opens with, as far as they are known before it is shown.
QSize designPixels(const forms::Form& form);
QSize chromeBeforeShown(const forms::Form& form);

class Surface : public QWidget {
  Q_OBJECT
 public:
  Surface(QtHost& host, forms::Form& form, QWidget* parent);
  FormWindow& formWindow() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;

 private:
  QtHost& host_;
  forms::Form& form_;
};

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  FormWindow(QtHost& host, forms::Form& form);
  ~FormWindow() override;

  forms::Form& form() const { return form_; }
  Surface* surface() const { return surface_; }
  QWidget* widgetFor(const forms::Control& c) const;
  // Pixels on the screen per pixel of the design: the window's content is
  // drawn at one scale, exactly 1 at the design size.
  double scale() const { return scale_; }
  QAction* actionFor(const forms::MenuItem& item) const;
  // How big the window shows, frame and all: as it stands, the player's size
  // included, or as the size the form has given itself since will fit it.
  QSize outerSize() const;

  // Brings the window in line with its model: geometry, caption, menus,
  // widgets; repaints what changed.
  void refresh();
  // Input from this window's widgets goes to the runtime, unless the form
  // has been unloaded: a window on its way out may still see late events.
  void send(const std::function<void()>& input);
  // The form has unloaded: its controls and menu items are freed, and
  // events already queued for this window's widgets must not lead to them.
  void retire();
  bool retired() const { return retired_; }
  // Qt moves the focus on its own while the widgets are brought in line
  // (the focused one hidden or disabled); the model does not learn of it.
  bool placingWidgets() const { return placingWidgets_; }
  // A key that came behind the one that closed a message box over this
  // window: a menu's shortcut chooses its item, any other key goes to
  // `typingIn`, the widget that had the keyboard before the box.
  void takeKeyFromABox(const QKeyEvent& key, QWidget* typingIn);
  // A key press that is the shortcut of one of the window's menu items
  // chooses it (as far as the item is enabled); false for any other key.
  bool chooseByShortcut(const QKeyEvent& key);
  // Where the form has asked for the keyboard since its request `request`,
  // the window takes it there, and says so.
  bool takeKeyboardAskedSince(std::uint64_t request);
  // The colour painted controls show at a point, as last painted.
  std::optional<forms::Colour> paintedPixel(const forms::Control* within, int x, int y);
  forms::Host::PixelReader paintedPixels(const forms::Control* within);

 protected:
  void closeEvent(QCloseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void moveEvent(QMoveEvent*) override;
  void changeEvent(QEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keepKeyInOrder(QObject* widget, const QKeyEvent& key);
  // The player put the keyboard on `c`, with the mouse or otherwise.
  void focused(forms::Control& c, bool byMouse);
  void buildMenus();
  void syncMenus();
  void syncWidgets();
  void focusAsAsked();
  QWidget* makeWidget(forms::Control& c);
  void syncWidget(forms::Control& c, QWidget* w);
  void syncGeometry();
  // Maximised, full screen or minimised: the window manager's to place and
  // size, not the form's.
  bool heldByWindowManager() const;
  // The form's place is where the window stands now.
  void takePlace();
  // Scales the design to fit the window's client area as it is, and says
  // how large a client area, in twips, the form sees there.
  QSize fitContent();
  // The form has given itself a size other than its own since the window
  // last fitted it (the sizes the window tells it are not its own).
  bool ownSizeChanged() const;
  // The window, menu bar included, that the form's size fits on the screen,
  // and the scale it draws the design at there.
  QSize fittedSize(double& scale) const;
  // Where a place of the form's, in twips, lies on the screen.
  QPoint placeOnScreen(int left, int top) const;
  // A rectangle in twips as it lies on the scaled surface.
  QRect toPixels(int left, int top, int width, int height) const;
  QFont scaledFont(const forms::Font& font) const;
  QSize designPixels() const;
  QSize fittingFrame() const;
  QSize frameAllowance() const;
  void rescale(double scale);

  QtHost& host_;
  forms::Form& form_;
  QMenuBar* menuBar_ = nullptr;
  Surface* surface_ = nullptr;
  std::map<const forms::MenuItem*, QAction*> actions_;
  std::map<const forms::MenuItem*, QMenu*> menus_;
  std::map<const forms::Control*, QWidget*> widgets_;
  std::map<const QObject*, forms::Control*> controlOf_;
  std::map<const QWidget*, std::vector<std::string>> listItems_;
  std::size_t lastFingerprint_ = 0;
  std::uint64_t lastFocusRequest_ = 0;
  bool geometryApplied_ = false;
  int appliedLeft_ = 0, appliedTop_ = 0, appliedWidth_ = 0, appliedHeight_ = 0;
  // The size the form last gave itself, in twips: only a change of it fits
  // the window afresh.
  int ownWidth_ = 0, ownHeight_ = 0;
  // The frame the window is to get as it first shows, once asked.
  mutable std::optional<QSize> frameBeforeShown_;
  bool syncing_ = false;
  bool placingWidgets_ = false;
  double scale_ = 1;
  // The smallest scale the player can shrink a board to.
  double minScale_ = 1;
  // The client size as the form itself last set it, in twips: what the
  // scale fits into the window.
  int designWidth_ = 0, designHeight_ = 0;
  bool retired_ = false;
  QImage overlayOf(const forms::Control* within);
  // Pixel reads: the painted controls over nothing, per container.
  std::map<const forms::Control*, std::pair<std::size_t, QImage>> overlays_;
};

}  // namespace desktop

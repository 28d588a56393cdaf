#include "desktop/window_frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <xcb/xcb.h>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace desktop {

namespace {

// Replies of xcb are freed with free().
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply) {
  return Reply<T>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const auto reply =
      owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property, as many as asked for, or none.
template <std::size_t N>
std::optional<std::array<std::uint32_t, N>> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                                     xcb_atom_t type) {
  const auto reply = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, N), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < static_cast<int>(4 * N))
    return std::nullopt;
  std::array<std::uint32_t, N> values{};
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  std::copy(data, data + N, values.begin());
  return values;
}

// A window manager that keeps to the desktop conventions names its own
// window on the root window, and that window names itself: a name left
// behind by one that has gone names a window that is gone or says nothing.
bool windowManagerRuns(xcb_connection_t* c, xcb_window_t root) {
  const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
  const auto named = property<1>(c, root, check, XCB_ATOM_WINDOW);
  if (!named) return false;
  const auto itself = property<1>(c, (*named)[0], check, XCB_ATOM_WINDOW);
  return itself && (*itself)[0] == (*named)[0];
}

// One that does not answer is asked once: every window would wait for it.
bool unanswered = false;

}  // namespace

std::optional<QMargins> askWindowManagersFrame(const QWidget& window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return std::nullopt;
  // Asked of a stand-in of the same kind: a window created before it first
  // shows would leave Qt placing its client where its frame is to go.
  QWidget standIn(nullptr, window.windowFlags());
  standIn.setMinimumSize(window.minimumSize());
  standIn.setMaximumSize(window.maximumSize());
  standIn.resize(window.size());
  const auto id = static_cast<xcb_window_t>(standIn.winId());
  const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
  if (!tree) return std::nullopt;
  if (!windowManagerRuns(c, tree->root)) return QMargins();
  if (unanswered) return std::nullopt;
  // The window manager writes the frame it would give the window into the
  // window's frame extents once asked: left, right, top and bottom, in the
  // screen's real pixels.
  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(c, 0, tree->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(c);
  QElapsedTimer waited;
  waited.start();
  std::optional<std::array<std::uint32_t, 4>> frame;
  while (!(frame = property<4>(c, id, extents, XCB_ATOM_CARDINAL)) && waited.elapsed() < 1000) QThread::msleep(2);
  if (!frame) {
    unanswered = true;
    return std::nullopt;
  }
  const auto [left, right, top, bottom] = *frame;
  return QMargins(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
}

}  // namespace desktop

// Reports of where the keyboard went (a control or the window took it),
// kept while a pause holds events.
#pragma once

#include <functional>
#include <utility>

#include "forms/form.h"

namespace forms {

// A kept report says where the keyboard was when the report came. Once the
// window has asked for the keyboard since (the keypad opened by a key kept
// before it, a click that sent it home), the report is out of date and must
// not take it back: `report`, to be run only while the window has not.
inline std::function<void()> unlessAskedSince(const Form& form, std::function<void()> report) {
  return [&form, asked = form.focusRequests(), report = std::move(report)] {
    if (form.focusRequests() == asked) report();
  };
}

}  // namespace forms

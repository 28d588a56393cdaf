/*
 * Restarts a timer's wait from the runtime's clock whenever it is enabled or its interval changes.
 */
#include "forms/timer.h"

#include "forms/form.h"
#include "forms/runtime.h"

namespace forms {

void Timer::restart() {
  if (form_) due_ = form_->runtime().now() + interval_;
}

void Timer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  if (enabled_) restart();
}

void Timer::setEnabled(bool on) {
  // Re-enabling an already enabled timer leaves its due time alone.
  if (on == enabled_) return;
  enabled_ = on;
  if (on) restart();
}

}  // namespace forms

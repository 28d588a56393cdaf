// A window's timer. It ticks on the runtime's clock while it is enabled and
// has an interval; enabling it or changing its interval restarts the wait.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace forms {

class Form;

class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  Form& form() const { return *form_; }

  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  void setInterval(int ms);
  void setEnabled(bool on);
  bool running() const { return enabled_ && interval_ > 0; }
  std::int64_t due() const { return due_; }

  std::function<void(int index)> onTimer;

 private:
  friend class Form;
  friend class Runtime;
  void restart();

  std::string name_;
  int index_ = -1;
  Form* form_ = nullptr;
  int interval_ = 0;
  bool enabled_ = true;
  std::int64_t due_ = 0;
};

}  // namespace forms

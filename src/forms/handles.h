// Handles through which a window class reaches its controls, menu items and
// timers. They exist while the window is loaded; unloading empties them, and
// reaching through an empty handle, or to an index that a sparse array does
// not have, is a programming error and throws.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

struct MissingControl : std::logic_error {
  using std::logic_error::logic_error;
};

template <typename T>
class Ctl {
 public:
  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  T& get() const {
    if (!item_) throw MissingControl("control is not loaded: " + name_);
    return *item_;
  }
  bool loaded() const { return item_ != nullptr; }
  T* pointer() const { return item_; }

  void bind(T* item, const std::string& name) {
    item_ = item;
    name_ = name;
  }
  void reset() { item_ = nullptr; }

 private:
  T* item_ = nullptr;
  std::string name_;
};

// A sparse control array: indices such as 10, 20 .. 360, or 0-3 and 10-13.
// The slots from the lowest index to the highest are kept in one vector,
// empty where the array has no item: boards reach their strokes by index
// thousands of times a move.
template <typename T>
class Array {
 public:
  T& operator[](int index) const {
    T* item = find(index);
    if (!item) throw MissingControl(name_ + "(" + std::to_string(index) + ") does not exist");
    return *item;
  }
  bool contains(int index) const { return find(index) != nullptr; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::vector<int> indices() const {
    std::vector<int> out;
    out.reserve(count_);
    forEachSlot([&](int index, T&) { out.push_back(index); });
    return out;
  }
  template <typename Fn>
  void forEach(Fn&& fn) const {
    forEachSlot([&](int index, T& item) { fn(index, item); });
  }

  void bind(int index, T* item, const std::string& name) {
    name_ = name;
    if (slots_.empty()) {
      first_ = index;
    } else if (index < first_) {
      slots_.insert(slots_.begin(), static_cast<std::size_t>(first_ - index), nullptr);
      first_ = index;
    }
    const auto slot = static_cast<std::size_t>(index - first_);
    if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
    count_ += slots_[slot] == nullptr;
    slots_[slot] = item;
  }
  void reset() {
    slots_.clear();
    count_ = 0;
  }

 private:
  T* find(int index) const {
    if (index < first_) return nullptr;
    const auto slot = static_cast<std::size_t>(index - first_);
    return slot < slots_.size() ? slots_[slot] : nullptr;
  }
  template <typename Fn>
  void forEachSlot(Fn&& fn) const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
      if (slots_[slot]) fn(first_ + static_cast<int>(slot), *slots_[slot]);
  }

  std::vector<T*> slots_;  // slot i holds index first_ + i
  int first_ = 0;
  std::size_t count_ = 0;
  std::string name_;
};

}  // namespace forms

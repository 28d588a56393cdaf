// Handles through which a window class reaches its controls, menu items and
// timers. They exist while the window is loaded; unloading empties them, and
// reaching through an empty handle, or to an index that a sparse array does
// not have, is a programming error and throws.
#pragma once

#include <map>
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
template <typename T>
class Array {
 public:
  T& operator[](int index) const {
    auto it = items_.find(index);
    if (it == items_.end())
      throw MissingControl(name_ + "(" + std::to_string(index) + ") does not exist");
    return *it->second;
  }
  bool contains(int index) const { return items_.count(index) != 0; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  std::vector<int> indices() const {
    std::vector<int> out;
    out.reserve(items_.size());
    for (const auto& [index, item] : items_) out.push_back(index);
    return out;
  }
  template <typename Fn>
  void forEach(Fn&& fn) const {
    for (const auto& [index, item] : items_) fn(index, *item);
  }

  void bind(int index, T* item, const std::string& name) {
    name_ = name;
    items_[index] = item;
  }
  void reset() { items_.clear(); }

 private:
  std::map<int, T*> items_;
  std::string name_;
};

}  // namespace forms

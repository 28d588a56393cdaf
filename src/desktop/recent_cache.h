// A map that stays within a budget of bytes: what does not fit any more is
// what was used least lately, so a cache that holds what a repaint needs
// keeps it, and what a window showed long ago makes way.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace desktop {

template <class Key, class Value, class Hash>
class RecentCache {
  struct Entry {
    Key key;
    Value value;
    std::size_t bytes;
  };
  using Entries = std::list<Entry>;
  struct Same {
    bool operator()(const Key& a, const Key& b) const { return a == b; }
  };
  using Index = std::unordered_map<std::reference_wrapper<const Key>, typename Entries::iterator, Hash, Same>;

 public:
  // What each entry costs beyond its key's and value's own bytes: its list
  // node and index node with their links, and a bucket.
  static constexpr std::size_t entryBytes =
      sizeof(Entry) + 2 * sizeof(void*) + sizeof(typename Index::value_type) + 3 * sizeof(void*);

  explicit RecentCache(std::size_t budget) : budget_(budget) {}

  // What is kept for `key`, now the most lately used; null if nothing is.
  Value* find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->value;
  }

  // Keeps `value` for `key`, which holds nothing yet, as the most lately
  // used; `bytes` is what the two hold beyond themselves. The least lately
  // used make way until it fits; a value larger than the whole budget is
  // not kept.
  void keep(Key key, Value value, std::size_t bytes) {
    bytes += entryBytes;
    if (bytes > budget_) return;
    while (bytes_ + bytes > budget_) forget(std::prev(entries_.end()));
    entries_.push_front(Entry{std::move(key), std::move(value), bytes});
    index_.emplace(std::cref(entries_.front().key), entries_.begin());
    bytes_ += bytes;
  }

  // Forgets the least lately used until what is kept fits `budget`.
  void setBudget(std::size_t budget) {
    budget_ = budget;
    while (bytes_ > budget_) forget(std::prev(entries_.end()));
  }

  void clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
  }

  // The bytes kept, the bookkeeping of each entry counted in.
  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }

 private:
  void forget(typename Entries::iterator entry) {
    bytes_ -= entry->bytes;
    index_.erase(entry->key);
    entries_.erase(entry);
  }

  std::size_t budget_;
  std::size_t bytes_ = 0;
  Entries entries_;
  Index index_;
};

}  // namespace desktop

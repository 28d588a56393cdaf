// A game table indexed the way the boards number things: by int, from a
// first index (1 unless told) to a last one, both included. Lines, cells and
// sides are numbered from 1, so `lineowner[line]` reads as the rule says it.
// Debug and sanitizer builds check every index and throw on one outside the
// table; release builds trust the rules.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace forms {

struct TableIndexOutOfRange : std::out_of_range {
  using std::out_of_range::out_of_range;
};

#if !defined(NDEBUG) || defined(THWONK_CHECKED_TABLES)
inline constexpr bool tablesCheckIndices = true;
#else
inline constexpr bool tablesCheckIndices = false;
#endif

template <typename T, int Last, int First = 1>
class Table {
  static_assert(Last >= First, "a table holds at least one entry");

 public:
  static constexpr int first = First;
  static constexpr int last = Last;
  static constexpr int count = Last - First + 1;

  constexpr T& operator[](int index) { return items_[slot(index)]; }
  constexpr const T& operator[](int index) const { return items_[slot(index)]; }

  constexpr void fill(const T& value) { items_.fill(value); }
  static constexpr bool contains(int index) { return index >= First && index <= Last; }

  // Every entry in index order, for loops that visit them all.
  constexpr auto begin() { return items_.begin(); }
  constexpr auto end() { return items_.end(); }
  constexpr auto begin() const { return items_.begin(); }
  constexpr auto end() const { return items_.end(); }

  friend constexpr bool operator==(const Table&, const Table&) = default;

 private:
  static constexpr std::size_t slot(int index) {
    if (tablesCheckIndices && !contains(index))
      throw TableIndexOutOfRange("table index " + std::to_string(index) + " outside " + std::to_string(First) +
                                 ".." + std::to_string(Last));
    return static_cast<std::size_t>(index - First);
  }

  std::array<T, count> items_{};
};

// Every entry of each table, tables of tables too, back to zero.
template <typename... Tables>
constexpr void clearTables(Tables&... tables) {
  ((tables = Tables{}), ...);
}

}  // namespace forms

#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace tl {

/// A growable array whose storage is public. Indexing is checked against the capacity, not `size`.
template <class T>
class GrowList {
 public:
  using CompareFunc = std::function<int(const T& left, const T& right)>;

  /// Walks the items, reading `size` afresh at each step, so the list may change on the way.
  class Enumerator {
   public:
    explicit Enumerator(const GrowList& list) : list_(&list) {}
    bool MoveNext() { return ++index_ < list_->size; }
    const T& Current() const { return (*list_)[index_]; }
    [[noreturn]] void Reset() { throw std::logic_error("an enumerator cannot be reset"); }

   private:
    const GrowList* list_;
    int index_ = -1;
  };

  std::vector<T> buffer;  // its length is the capacity
  int size = 0;

  T& operator[](int index) { return buffer.at(static_cast<std::size_t>(index)); }
  const T& operator[](int index) const { return buffer.at(static_cast<std::size_t>(index)); }
  int Capacity() const { return static_cast<int>(buffer.size()); }

  Enumerator GetEnumerator() const { return Enumerator(*this); }
  auto begin() const { return buffer.begin(); }
  auto end() const { return buffer.begin() + size; }

  void Add(T item) {
    if (size == Capacity()) Grow();
    (*this)[size++] = std::move(item);
  }

  /// Appends when the index is not that of an item.
  void Insert(int index, T item) {
    const bool inside = index >= 0 && index < size;
    Add(std::move(item));
    if (inside) std::rotate(At(index), At(size - 1), At(size));
  }

  /// -1 when absent. Throws at an empty reference met before the match.
  int IndexOf(const T& item) const {
    for (int i = 0; i < size; ++i) {
      if constexpr (requires(const T& reference) { reference.operator->(); }) {
        if (!(*this)[i]) ThrowNullReference(typeid(T));
      }
      if ((*this)[i] == item) return i;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  bool Remove(const T& item) {
    const auto found = std::find(begin(), end(), item);
    if (found == end()) return false;
    RemoveAt(static_cast<int>(found - begin()));
    return true;
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::rotate(At(index), At(index + 1), At(size));
    Pop();
  }

  /// The default value when the list is empty.
  T Pop() { return size > 0 ? std::exchange((*this)[--size], T{}) : T{}; }

  /// The buffer and its contents stay.
  void Clear() { size = 0; }
  void Release() {
    Clear();
    Trim();
  }
  void Trim() {
    buffer.resize(static_cast<std::size_t>(size));
    buffer.shrink_to_fit();
  }
  std::vector<T>& ToArray() {
    Trim();
    return buffer;
  }

  void Grow() { buffer.resize(std::max(2 * buffer.size(), kFirstCapacity)); }

  /// A stable bubble sort. Each pass starts just before the first change of the pass before.
  void Sort(const CompareFunc& compare) {
    const int last = size - 1;
    if (last > 0 && !compare) throw NullReferenceError("GrowList.Sort has no compare function");
    int start = 0;
    for (bool changed = true; changed;) {
      changed = false;
      for (int i = start; i < last; ++i) {
        if (compare((*this)[i], (*this)[i + 1]) > 0) {
          std::swap((*this)[i], (*this)[i + 1]);
          changed = true;
        } else if (!changed) {
          start = std::max(i - 1, 0);
        }
      }
    }
  }

 private:
  static constexpr std::size_t kFirstCapacity = 32;

  auto At(int index) { return buffer.begin() + index; }
};

}  // namespace tl

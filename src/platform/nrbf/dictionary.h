#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace pg {

/// A small map from text to value that keeps its entries in the order of their insertion, as a stored one does.
/// References to values stay valid until their own entry is erased.
template <class Value>
class Dictionary {
 public:
  using value_type = std::pair<std::string, Value>;

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  auto find(std::string_view key) { return std::ranges::find(entries_, key, &value_type::first); }
  auto find(std::string_view key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(std::string_view key) const { return find(key) != end(); }

  Value& at(std::string_view key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(std::string_view key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("no entry " + std::string(key));
    return found->second;
  }

  Value& operator[](std::string_view key) {
    const auto found = find(key);
    return found != end() ? found->second : entries_.emplace_back(key, Value{}).second;
  }

  void erase(std::string_view key) {
    if (const auto found = find(key); found != end()) entries_.erase(found);
  }
  void clear() { entries_.clear(); }

  bool operator==(const Dictionary&) const = default;

 private:
  std::list<value_type> entries_;
};

}  // namespace pg

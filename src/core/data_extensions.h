#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

/// Turns a record whose members are declared to the JSON library into text and back. Include it from sources only.
namespace pg::DataExtensions {

template <class Record>
std::string ToJson(const Record& record) {
  return nlohmann::json(record).dump();
}

/// Nothing for a text that is no JSON object, or has a member of the wrong kind.
template <class Record>
std::optional<Record> ToDeserialized(std::string_view json) {
  try {
    const auto object = nlohmann::json::parse(json);
    if (object.is_object()) return object.get<Record>();
  } catch (const nlohmann::json::exception&) {
  }
  return std::nullopt;
}

}  // namespace pg::DataExtensions

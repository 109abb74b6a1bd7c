#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pg {

/// The stored form of a record of records.h or of the cloud record: one MS-NRBF object stream.
template <class Record>
struct RecordFormat {
  static std::string Encode(const Record& record);
  /// Nothing, and a log line, for damaged bytes, another type of record or a record that is not valid.
  static std::optional<Record> Decode(std::string_view bytes);
};

}  // namespace pg

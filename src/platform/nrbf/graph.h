#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/date_time.h"

/// Object streams in the MS-NRBF format, as far as the game's records use it.
namespace pg::nrbf {

/// Bytes that are no object stream, or a stream that does not hold what was asked for.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The numbers of these enumerations are the format's.
enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  NullRun256 = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};
enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};
enum class PrimitiveType : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11, DateTime = 13 };
enum class ArrayShape : uint8_t { Single, Jagged };

/// The declared type of a member or of an array's elements.
struct Type {
  BinaryType binary = BinaryType::Object;
  /// For primitives and arrays of them.
  PrimitiveType primitive = PrimitiveType::Int32;
  /// For classes.
  std::string name;
};

/// What the objects of one class share.
struct ClassLayout {
  struct Member {
    std::string name;
    Type type;
  };
  std::string name;
  /// A class of the system library rather than of the game's.
  bool isSystem = false;
  /// Written in place rather than referred to.
  bool isValueType = false;
  std::vector<Member> members;
};

/// The position of an object in its graph.
struct Reference {
  size_t index;
};
using Value = std::variant<std::monostate, bool, int32_t, int64_t, double, DateTime, Reference>;

struct Instance {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;
};

struct Array {
  Type element;
  std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Array>;

/// The contents of a stream as plain data. Every reference in it is valid.
struct Graph {
  std::vector<Object> objects;
  Reference root{};
};

/// Throws FormatError. Memory and time stay in proportion to the number of bytes, whatever they claim.
Graph ReadGraph(std::string_view bytes);
std::string WriteGraph(const Graph& graph);

/// The full name of the game's library as streams carry it.
std::string GameLibraryName();

}  // namespace pg::nrbf

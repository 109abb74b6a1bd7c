#pragma once

#include <bit>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/dictionary.h"
#include "platform/nrbf/graph.h"

// Maps C++ values to object streams and back. An empty array or text is stored as an absent one.

namespace pg::nrbf {

/// Specialised for each stored class with its `kName` in the stream and `Members(record, visit)`, which calls
/// `visit(name, field)` for every member in stored order.
template <class Record>
struct Schema;

/// A sequence stored as the standard list rather than as an array.
template <class T>
struct List {
  std::vector<T> items;
};

/// Builds a graph from its leaves up.
class Encoder {
 public:
  using Members = std::vector<std::pair<ClassLayout::Member, Value>>;

  Reference Add(Object object);
  Reference AddInstance(const Type& type, Members members, bool isValueType = false);
  /// Equal texts share one object.
  Reference AddText(const std::string& text);
  /// `valueClass` is the name of a game class.
  Reference AddDictionary(const std::string& valueClass, const std::vector<std::pair<std::string, Value>>& entries);
  std::string Finish(Value root);

 private:
  Graph graph_;
  std::map<std::string, Reference> texts_;
  std::optional<Reference> comparer_;
};

/// Takes values out of a graph; anything that is not of the asked type is a FormatError.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes);

  Value Root() const { return graph_.root; }
  const std::string& Text(const Value& value);
  const std::vector<Value>& Elements(const Value& value);
  /// An object of the named class; of a generic class only the name before the type arguments counts.
  const Instance& InstanceOf(const Value& value, std::string_view className);
  /// The keys and values of a dictionary.
  std::vector<std::pair<std::string, Value>> Entries(const Value& value);
  /// Null when the object has no such member.
  static Value Member(const Instance& instance, std::string_view name);

 private:
  template <class T>
  const T& Resolve(const Value& value);
  void Spend(size_t amount);

  Graph graph_;
  /// Many references to one large object must not multiply it beyond all proportion.
  size_t budget_;
};

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
/// A system type as an argument in a generic type's name.
std::string SystemTypeArgument(std::string_view name);
Type DictionaryType(const std::string& valueClass);

/// How one C++ type is stored. This general form is a game class with a Schema.
template <class T>
struct Codec {
  static Type StoredType() { return {BinaryType::Class, {}, Schema<T>::kName}; }

  static Value Encode(Encoder& encoder, const T& record) {
    Encoder::Members members;
    Schema<T>::Members(record, [&]<class Field>(const char* name, const Field& field) {
      members.push_back({{name, Codec<Field>::StoredType()}, Codec<Field>::Encode(encoder, field)});
    });
    return encoder.AddInstance(StoredType(), std::move(members));
  }

  static T Decode(Decoder& decoder, const Value& value) {
    const Instance& instance = decoder.InstanceOf(value, Schema<T>::kName);
    T record{};
    Schema<T>::Members(record, [&]<class Field>(const char* name, Field& field) {
      const Value stored = Decoder::Member(instance, name);
      if (!std::holds_alternative<std::monostate>(stored)) field = Codec<Field>::Decode(decoder, stored);
    });
    return record;
  }
};

template <class T, PrimitiveType kPrimitive>
struct PrimitiveCodec {
  static Type StoredType() { return {BinaryType::Primitive, kPrimitive}; }
  static Value Encode(Encoder&, T value) { return value; }
  static T Decode(Decoder&, const Value& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw FormatError("a value of the wrong type");
  }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {};
template <>
struct Codec<int32_t> : PrimitiveCodec<int32_t, PrimitiveType::Int32> {
  static constexpr auto kSystemName = "System.Int32";
};
template <>
struct Codec<int64_t> : PrimitiveCodec<int64_t, PrimitiveType::Int64> {};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double> {};
template <>
struct Codec<DateTime> : PrimitiveCodec<DateTime, PrimitiveType::DateTime> {
  static constexpr auto kSystemName = "System.DateTime";
};

template <>
struct Codec<std::string> {
  static Type StoredType() { return {BinaryType::String}; }
  static Value Encode(Encoder& encoder, const std::string& text) {
    return text.empty() ? Value() : encoder.AddText(text);
  }
  static std::string Decode(Decoder& decoder, const Value& value) { return decoder.Text(value); }
};

template <class T>
struct Codec<std::optional<T>> {
  static Type StoredType() { return Codec<T>::StoredType(); }
  static Value Encode(Encoder& encoder, const std::optional<T>& object) {
    return object ? Codec<T>::Encode(encoder, *object) : Value();
  }
  static std::optional<T> Decode(Decoder& decoder, const Value& value) { return Codec<T>::Decode(decoder, value); }
};

template <class T>
struct Codec<std::vector<T>> {
  static Type StoredType() {
    if constexpr (std::is_same_v<T, DateTime>) return {BinaryType::SystemClass, {}, "System.DateTime[]"};
    if constexpr (std::is_same_v<T, std::vector<int32_t>>) return {BinaryType::SystemClass, {}, "System.Int32[][]"};
    return {BinaryType::PrimitiveArray, Codec<T>::StoredType().primitive};
  }

  static Value EncodePresent(Encoder& encoder, const std::vector<T>& items) {
    Array array{Codec<T>::StoredType()};
    for (const auto& item : items) array.values.push_back(Codec<T>::Encode(encoder, item));
    return encoder.Add(std::move(array));
  }

  static Value Encode(Encoder& encoder, const std::vector<T>& items) {
    return items.empty() ? Value() : EncodePresent(encoder, items);
  }

  static std::vector<T> Decode(Decoder& decoder, const Value& value) {
    std::vector<T> items;
    for (const Value& element : decoder.Elements(value)) items.push_back(Codec<T>::Decode(decoder, element));
    return items;
  }
};

template <class T>
struct Codec<List<T>> {
  using Items = Codec<std::vector<T>>;

  static Type StoredType() {
    return {
        BinaryType::SystemClass, {}, std::string(kListClass) + "[" + SystemTypeArgument(Codec<T>::kSystemName) + "]"};
  }

  static Value Encode(Encoder& encoder, const List<T>& list) {
    // The item array has the capacity that the standard list would have grown to.
    constexpr size_t kFirstCapacity = 4;
    std::vector<T> items = list.items;
    if (!items.empty()) items.resize(std::max(kFirstCapacity, std::bit_ceil(items.size())));
    const auto size = static_cast<int32_t>(list.items.size());
    return encoder.AddInstance(StoredType(), {{{"_items", Items::StoredType()}, Items::EncodePresent(encoder, items)},
                                              {{"_size", Codec<int32_t>::StoredType()}, size},
                                              {{"_version", Codec<int32_t>::StoredType()}, size}});
  }

  static List<T> Decode(Decoder& decoder, const Value& value) {
    const Instance& instance = decoder.InstanceOf(value, kListClass);
    List<T> list{Items::Decode(decoder, Decoder::Member(instance, "_items"))};
    const int32_t size = Codec<int32_t>::Decode(decoder, Decoder::Member(instance, "_size"));
    if (size < 0 || static_cast<size_t>(size) > list.items.size()) throw FormatError("a list longer than its items");
    list.items.resize(size);
    return list;
  }
};

template <class T>
struct Codec<Dictionary<T>> {
  static Type StoredType() { return DictionaryType(Schema<T>::kName); }

  static Value Encode(Encoder& encoder, const Dictionary<T>& dictionary) {
    std::vector<std::pair<std::string, Value>> entries;
    for (const auto& [key, record] : dictionary) entries.emplace_back(key, Codec<T>::Encode(encoder, record));
    return encoder.AddDictionary(Schema<T>::kName, entries);
  }

  static Dictionary<T> Decode(Decoder& decoder, const Value& value) {
    Dictionary<T> dictionary;
    for (const auto& [key, record] : decoder.Entries(value)) {
      if (dictionary.contains(key)) throw FormatError("a key used twice");
      dictionary[key] = Codec<T>::Decode(decoder, record);
    }
    return dictionary;
  }
};

template <class T>
std::string Serialize(const T& root) {
  Encoder encoder;
  return encoder.Finish(Codec<T>::Encode(encoder, root));
}

/// Throws FormatError.
template <class T>
T Deserialize(std::string_view bytes) {
  Decoder decoder(bytes);
  return Codec<T>::Decode(decoder, decoder.Root());
}

}  // namespace pg::nrbf

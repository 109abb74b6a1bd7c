/*
 * Builds object graphs from values and takes values back out of them, as the non-template half of
 * the codecs. The encoder appends children before the parents that refer to them, and shares equal
 * texts and one comparer among its dictionaries. The decoder checks the kind of object behind each
 * reference and charges what it hands out to a budget set by the stream's size.
 */
#include "platform/nrbf/codec.h"

#include <fmt/format.h>

namespace pg::nrbf {
namespace {

constexpr auto kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr auto kDictionaryClass = "System.Collections.Generic.Dictionary`2";
constexpr auto kPairClass = "System.Collections.Generic.KeyValuePair`2";
constexpr auto kComparerClass = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr auto kStringClass = "System.String";

// A stream of 1,100 bytes allows 8,800 units. A text of 1,000 characters in it can be read eight
// times, and the ninth read throws.
constexpr size_t kBudgetPerByte = 8;
/// Looking a key up takes linear time, and the game's largest dictionary has a few dozen entries.
constexpr size_t kMaxEntries = 1000;

// The type name of a generic system class whose key is a string and whose value is a class from
// the game's library.
Type KeyedType(std::string_view generic, const std::string& valueClass) {
  return {BinaryType::SystemClass,
          {},
          fmt::format("{}[{},[{}, {}]]", generic, SystemTypeArgument(kStringClass), valueClass, GameLibraryName())};
}

/// The bucket count that the standard dictionary would have grown to.
int32_t HashSize(int32_t count) {
  // Five entries give 7 and none give 0; beyond 919 the count itself is used.
  for (const int32_t size : {0, 3, 7, 17, 37, 89, 197, 431, 919}) {
    if (size >= count) return size;
  }
  return count;
}

}  // namespace

std::string SystemTypeArgument(std::string_view name) { return fmt::format("[{}, {}]", name, kSystemLibrary); }

Type DictionaryType(const std::string& valueClass) { return KeyedType(kDictionaryClass, valueClass); }

// Objects are only appended, so a reference handed out earlier keeps pointing at the same object.
Reference Encoder::Add(Object object) {
  graph_.objects.push_back(std::move(object));
  return {graph_.objects.size() - 1};
}

// The layout's members and the values are filled in step, because Decoder::Member finds a value by
// its member's position.
Reference Encoder::AddInstance(const Type& type, Members members, bool isValueType) {
  ClassLayout layout{type.name, type.binary == BinaryType::SystemClass, isValueType};
  std::vector<Value> values;
  for (auto& [member, value] : members) {
    layout.members.push_back(std::move(member));
    values.push_back(value);
  }
  return Add(Instance{std::make_shared<ClassLayout>(std::move(layout)), std::move(values)});
}

Reference Encoder::AddText(const std::string& text) {
  const auto [entry, isNew] = texts_.try_emplace(text);
  // A new entry holds a placeholder until the text has been added to the graph.
  if (isNew) entry->second = Add(text);
  return entry->second;
}

Reference Encoder::AddDictionary(const std::string& valueClass,
                                 const std::vector<std::pair<std::string, Value>>& entries) {
  const Type comparerType{
      BinaryType::SystemClass, {}, fmt::format("{}[{}]", kComparerClass, SystemTypeArgument(kStringClass))};
  // Made on first use and then referred to by all later dictionaries of this encoder.
  if (!comparer_) comparer_ = AddInstance(comparerType, {});

  const auto count = static_cast<int32_t>(entries.size());
  const Type integer = Codec<int32_t>::StoredType();
  Members members{{{"Version", integer}, count},
                  {{"Comparer", comparerType}, *comparer_},
                  {{"HashSize", integer}, HashSize(count)}};
  // An empty dictionary gets no pairs member at all; Entries recognises it by that and by its hash
  // size of 0.
  if (!entries.empty()) {
    const Type pairType = KeyedType(kPairClass, valueClass);
    Array pairs{pairType};
    for (const auto& [key, value] : entries) {
      Members pair{{{"key", {BinaryType::String}}, AddText(key)},
                   {{"value", {BinaryType::Class, {}, valueClass}}, value}};
      pairs.values.emplace_back(AddInstance(pairType, std::move(pair), /*isValueType=*/true));
    }
    members.push_back({{"KeyValuePairs", {BinaryType::SystemClass, {}, pairType.name + "[]"}}, Add(std::move(pairs))});
  }
  return AddInstance(DictionaryType(valueClass), std::move(members));
}

// The root must be a reference. An empty text or vector encodes to null, and std::get throws on
// that.
std::string Encoder::Finish(Value root) {
  graph_.root = std::get<Reference>(root);
  return WriteGraph(graph_);
}

Decoder::Decoder(std::string_view bytes) : graph_(ReadGraph(bytes)), budget_(bytes.size() * kBudgetPerByte) {}

template <class T>
const T& Decoder::Resolve(const Value& value) {
  const auto* reference = std::get_if<Reference>(&value);
  const T* object = reference ? std::get_if<T>(&graph_.objects[reference->index]) : nullptr;
  if (!object) throw FormatError("an object of the wrong type");
  return *object;
}

void Decoder::Spend(size_t amount) {
  // Compared before subtracting, since an unsigned budget would wrap around.
  if (amount > budget_) throw FormatError("too many references to the same objects");
  budget_ -= amount;
}

const std::string& Decoder::Text(const Value& value) {
  const auto& text = Resolve<std::string>(value);
  // Charged on each read, even of a text read before, because callers may copy it every time.
  Spend(text.size());
  return text;
}

const std::vector<Value>& Decoder::Elements(const Value& value) {
  const auto& array = Resolve<Array>(value);
  Spend(array.values.size());
  return array.values;
}

const Instance& Decoder::InstanceOf(const Value& value, std::string_view className) {
  const auto& instance = Resolve<Instance>(value);
  const std::string_view name = instance.layout->name;
  // A name without a bracket is compared whole, as find then returns npos. A list of integers is
  // cut down to the bare list name before its type arguments.
  if (name.substr(0, name.find('[')) != className) throw FormatError(fmt::format("not a {}", className));
  Spend(instance.values.size());
  return instance;
}

std::vector<std::pair<std::string, Value>> Decoder::Entries(const Value& value) {
  const Instance& dictionary = InstanceOf(value, kDictionaryClass);
  const Value pairs = Member(dictionary, "KeyValuePairs");
  if (std::holds_alternative<std::monostate>(pairs)) {
    // Missing pairs are accepted only with a stored hash size of 0; a missing hash size fails in
    // Decode.
    if (Codec<int32_t>::Decode(*this, Member(dictionary, "HashSize")) != 0) throw FormatError("no dictionary entries");
    return {};
  }
  std::vector<std::pair<std::string, Value>> entries;
  for (const Value& element : Elements(pairs)) {
    // The thousandth entry still passes and the next one throws. Repeated keys are left for the
    // dictionary's codec to reject.
    if (entries.size() == kMaxEntries) throw FormatError("too many dictionary entries");
    const Instance& pair = InstanceOf(element, kPairClass);
    entries.emplace_back(Text(Member(pair, "key")), Member(pair, "value"));
  }
  return entries;
}

Value Decoder::Member(const Instance& instance, std::string_view name) {
  const auto& members = instance.layout->members;
  const auto found = std::ranges::find(members, name, &ClassLayout::Member::name);
  // A missing member and one stored as null look the same to the caller.
  return found == members.end() ? Value() : instance.values[found - members.begin()];
}

}  // namespace pg::nrbf

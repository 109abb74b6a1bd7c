/*
 * Turns a Graph into a binary record stream, starting at the root and going breadth first. Write
 * takes objects from a queue, and each reference met for the first time puts its object at the end
 * of that queue, except for texts and value types, which are written on the spot. Objects, value
 * types and the library draw ids from one counter, so changing the order of calls changes the
 * numbers in the output. An object that the root does not lead to is not written.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <queue>

#include "platform/build_settings.h"
#include "platform/nrbf/graph.h"

namespace pg::nrbf {
namespace {

/// Writes objects in the order and with the ids that the format's standard serializer gives them.
class Writer {
 public:
  // Zero in ids_ means that the object has no id yet; real ones start at 1.
  explicit Writer(const Graph& graph) : graph_(graph), ids_(graph.objects.size()) {}

  std::string Write() {
    Put(RecordType::Header);
    for (const int32_t field : {AssignId(graph_.root), /*headers*/ -1, /*major version*/ 1, /*minor*/ 0}) Put(field);
    // The front is popped only after it has been written, while its references are pushed behind
    // it.
    for (waiting_.push(graph_.root); !waiting_.empty(); waiting_.pop()) {
      const size_t index = waiting_.front().index;
      std::visit([&](const auto& object) { PutObject(object, ids_[index]); }, graph_.objects[index]);
    }
    Put(RecordType::MessageEnd);
    return std::move(bytes_);
  }

 private:
  template <class T>
  void Put(T value) {
    // The bytes go out as they lie in memory, so the width of each enum is its width in the
    // stream.
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void PutCount(size_t count) { Put(static_cast<int32_t>(count)); }

  void PutString(std::string_view text) {
    size_t length = text.size();
    // The cast keeps the low eight bits, of which the top one is set to mean "more follows": 300
    // gives 0xAC, then 0x02. An empty text is a single zero byte.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    bytes_ += text;
  }

  /// Every mention of an object uses up an id, unless it repeats the mention before it.
  int32_t AssignId(Reference object) {
    // Mentioning A, A, B, A takes id 1 for A, nothing for the repeat, 2 for B, and uses up 3
    // although A keeps 1. The next new object gets 4.
    if (lastMentioned_ != object.index) {
      const int32_t id = nextId_++;
      if (ids_[object.index] == 0) ids_[object.index] = id;
    }
    lastMentioned_ = object.index;
    return ids_[object.index];
  }

  // Runs before the record that needs the library is begun, since a library record cannot stand
  // inside another. Later calls do nothing.
  void DeclareLibrary() {
    if (libraryId_ != 0) return;
    libraryId_ = nextId_++;
    Put(RecordType::Library);
    Put(libraryId_);
    PutString(GameLibraryName());
  }

  void PutTypeDetails(const Type& type) {
    if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) Put(type.primitive);
    if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) PutString(type.name);
    // Relies on DeclareLibrary having run; PutLayout and the array's PutObject see to that.
    if (type.binary == BinaryType::Class) Put(libraryId_);
  }

  void PutLayout(const ClassLayout& layout, int32_t id) {
    const auto isGameClass = [](const auto& member) { return member.type.binary == BinaryType::Class; };
    // A system class needs the library as well when one of its members is of a game class.
    if (!layout.isSystem || std::ranges::any_of(layout.members, isGameClass)) DeclareLibrary();
    Put(layout.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Put(id);
    PutString(layout.name);
    PutCount(layout.members.size());
    for (const auto& member : layout.members) PutString(member.name);
    for (const auto& member : layout.members) Put(member.type.binary);
    for (const auto& member : layout.members) PutTypeDetails(member.type);
    if (!layout.isSystem) Put(libraryId_);
  }

  void PutObject(const std::string& text, int32_t id) {
    Put(RecordType::String);
    Put(id);
    PutString(text);
  }

  void PutObject(const Instance& instance, int32_t id) {
    const ClassLayout& layout = *instance.layout;
    // The first instance of a class carries the layout, and later ones name that instance. If
    // object 2 brought it, object 5 is written as ClassWithId, 5, 2.
    if (const auto [first, isNew] = layoutIds_.try_emplace({layout.name, layout.members.size()}, id); isNew) {
      PutLayout(layout, id);
    } else {
      Put(RecordType::ClassWithId);
      Put(id);
      Put(first->second);
    }
    for (const Value& value : instance.values) PutValue(value);
  }

  void PutObject(const Array& array, int32_t id) {
    if (array.element.binary == BinaryType::Class) DeclareLibrary();
    const bool primitive = array.element.binary == BinaryType::Primitive;
    Put(primitive ? RecordType::PrimitiveArray : RecordType::BinaryArray);
    Put(id);
    // A primitive array has its own short record without shape, rank or element kind.
    if (!primitive) {
      Put(array.element.binary == BinaryType::PrimitiveArray ? ArrayShape::Jagged : ArrayShape::Single);
      PutCount(/*rank*/ 1);
    }
    PutCount(array.values.size());
    if (!primitive) Put(array.element.binary);
    PutTypeDetails(array.element);
    for (const Value& value : array.values) PutValue(value);
  }

  void PutValue(const Value& value) {
    std::visit([this](auto held) { PutHeld(held); }, value);
  }

  // Takes each alternative that has no overload of its own below, and writes its raw bytes.
  void PutHeld(auto number) { Put(number); }
  void PutHeld(DateTime date) { Put(date.Pack()); }
  void PutHeld(std::monostate) { Put(RecordType::Null); }

  void PutHeld(Reference reference) {
    const Object& object = graph_.objects[reference.index];
    if (const auto* instance = std::get_if<Instance>(&object); instance && instance->layout->isValueType) {
      // A value type is written anew at each mention, under a negative id from the same counter:
      // with nextId_ at 7 it gets -7, and the next id is 8. It gets no entry in ids_.
      PutObject(*instance, -nextId_++);
      return;
    }
    // Has to be read before AssignId, which fills the entry in.
    const bool isNew = ids_[reference.index] == 0;
    const int32_t id = AssignId(reference);
    // A text stands in full where it is first mentioned; later mentions are references to its id.
    if (const auto* text = std::get_if<std::string>(&object); text && isNew) {
      PutObject(*text, id);
      return;
    }
    // Queued at the first mention only, so each object is written once and cycles come to an end.
    if (isNew) waiting_.push(reference);
    Put(RecordType::Reference);
    Put(id);
  }

  const Graph& graph_;
  std::string bytes_;
  std::vector<int32_t> ids_;
  int32_t nextId_ = 1;
  int32_t libraryId_ = 0;
  // Empty at first, so that a root at index 0 still counts as a new mention.
  std::optional<size_t> lastMentioned_;
  std::queue<Reference> waiting_;
  /// By class name and member count: an empty dictionary has one member less than a filled one.
  std::map<std::pair<std::string, size_t>, int32_t> layoutIds_;
};

}  // namespace

std::string WriteGraph(const Graph& graph) { return Writer(graph).Write(); }

std::string GameLibraryName() {
  return std::string(BuildSettings::kRecordLibraryName) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

}  // namespace pg::nrbf

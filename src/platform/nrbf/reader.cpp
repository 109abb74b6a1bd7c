/*
 * Turns a binary stream of tagged records into a Graph, a flat list of objects that point at each
 * other by index. Read checks the header and then takes records until the end record; ReadObject,
 * ReadBody and ReadValues call each other in turn, because an object may stand where a value is
 * expected. Everything is taken off the front of one shared view, so the order of the calls is the
 * order of the format. Slot ties stream ids to indices, which lets a reference come before its
 * object. Input that breaks a rule ends in a FormatError.
 */
#include <bit>
#include <cstring>
#include <map>
#include <set>

#include "platform/nrbf/graph.h"

namespace pg::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in the stream");

/// The game's records nest three deep: an array, a pair in it, the pair's key.
constexpr int kMaxDepth = 16;

void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError(problem);
}

class Reader {
 public:
  // The value budget starts at the size of the stream: 100 bytes may yield at most 100 values,
  // over all objects together.
  explicit Reader(std::string_view bytes) : rest_(bytes), valuesLeft_(bytes.size()) {}

  Graph Read() {
    Require(Take<RecordType>() == RecordType::Header, "not an object stream");
    const auto rootId = Take<int32_t>();
    Take<int32_t>();  // The id of the message headers, which only remote calls have.
    Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "unknown stream version");
    // The root is the first id to ask for a slot, so it gets index 0 before any object has been
    // read.
    graph_.root = Slot(rootId);
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 0);
    // Each object read has both a slot and an entry in defined_, so the sizes differ only when an
    // id was mentioned but never defined. With root 1 read and a reference to 7 left open, there
    // are two slots and one definition.
    Require(defined_.size() == graph_.objects.size(), "reference to a missing object");
    return std::move(graph_);
  }

 private:
  // The view still points into the caller's bytes; nothing is copied here.
  std::string_view TakeBytes(size_t count) {
    Require(count <= rest_.size(), "the stream ends early");
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  template <class T>
  T Take() {
    // Values lie unaligned in the stream, hence the copy. An enum may come out with a number that
    // has no name, so whoever uses it has to refuse that.
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  /// A number of things that each take at least one byte.
  size_t TakeCount() {
    const auto count = Take<int32_t>();
    // The sign is tested before the cast, which would turn -1 into a huge size.
    Require(count >= 0 && static_cast<size_t>(count) <= rest_.size(), "length beyond the stream");
    return count;
  }

  std::string TakeString() {
    size_t length = 0;
    // Each byte carries seven bits of the length, lowest first, and its top bit says that another
    // follows: 0xAC 0x02 gives 44 + (2 << 7) = 300. A sixth byte would mean shift 35 and is
    // refused.
    for (int shift = 0;; shift += 7) {
      Require(shift <= 28, "bad string length");
      const auto byte = Take<uint8_t>();
      length |= static_cast<size_t>(byte & 0x7f) << shift;
      if (byte < 0x80) return std::string(TakeBytes(length));
    }
  }

  Value TakePrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: return Take<uint8_t>() != 0;
      case PrimitiveType::Double: return Take<double>();
      case PrimitiveType::Int32: return Take<int32_t>();
      case PrimitiveType::Int64: return Take<int64_t>();
      case PrimitiveType::Single: return static_cast<double>(Take<float>());
      case PrimitiveType::DateTime: {
        const auto date = DateTime::Unpack(Take<uint64_t>());
        Require(date.has_value(), "date out of range");
        return *date;
      }
    }
    throw FormatError("unsupported primitive type");
  }

  void TakeLibraryId() { Require(libraries_.contains(Take<int32_t>()), "unknown library"); }

  // What follows a type depends on its kind: a primitive tag, a class name, a class name and then
  // a library id, or nothing.
  Type TakeTypeDetails(BinaryType binary) {
    Require(binary <= BinaryType::PrimitiveArray, "unknown member type");
    Type type{binary};
    if (binary == BinaryType::Primitive || binary == BinaryType::PrimitiveArray) type.primitive = Take<PrimitiveType>();
    if (binary == BinaryType::SystemClass || binary == BinaryType::Class) type.name = TakeString();
    if (binary == BinaryType::Class) TakeLibraryId();
    return type;
  }

  /// Library records may stand before any other record.
  RecordType NextRecord() {
    auto type = Take<RecordType>();
    for (; type == RecordType::Library; type = Take<RecordType>()) {
      libraries_.insert(Take<int32_t>());
      // The name is taken only to get past it; later records are checked against the id alone.
      TakeString();
    }
    return type;
  }

  /// The place of the object with this id, whether it has been read yet or not.
  Reference Slot(int32_t id) {
    // An id seen before keeps its index, and a new one gets the next free index: ids 5, 9, 5 give
    // 0, 1, 0.
    const auto [slot, isNew] = slots_.try_emplace(id, graph_.objects.size());
    if (isNew) graph_.objects.emplace_back();
    return {slot->second};
  }

  Reference ReadObject(RecordType type, int depth) {
    // The stream decides how deep the calls go, so this bounds the stack. Top-level objects have
    // depth 0, and 15 is the deepest allowed.
    Require(depth < kMaxDepth, "objects nested too deeply");
    const auto id = Take<int32_t>();
    // The id is entered before the body is read, so an object nested inside cannot reuse it.
    Require(defined_.insert(id).second, "object id used twice");
    // The object is built apart and stored by index afterwards. Reading the body may add slots and
    // move the list, so a reference into it must not be held across this call.
    Object object = ReadBody(type, id, depth);
    const Reference slot = Slot(id);
    graph_.objects[slot.index] = std::move(object);
    return slot;
  }

  Object ReadBody(RecordType type, int32_t id, int depth) {
    switch (type) {
      case RecordType::String: return TakeString();
      case RecordType::ClassWithId: {
        // This record names an earlier object whose layout it shares instead of repeating the
        // layout.
        const auto layout = layouts_.find(Take<int32_t>());
        Require(layout != layouts_.end(), "unknown class");
        return ReadInstance(layout->second, depth);
      }
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        // The layout is stored before the values are read, so that an instance nested in this one
        // can already refer to it.
        return ReadInstance(layouts_[id] = ReadLayout(type == RecordType::SystemClassWithMembersAndTypes), depth);
      case RecordType::PrimitiveArray: {
        // The length comes first in the stream. It is taken in a statement of its own because the
        // order in which call arguments are evaluated is not fixed.
        const size_t length = TakeCount();
        return ReadArray(TakeTypeDetails(BinaryType::Primitive), length, depth);
      }
      case RecordType::ObjectArray: return ReadArray({BinaryType::Object}, TakeCount(), depth);
      case RecordType::StringArray: return ReadArray({BinaryType::String}, TakeCount(), depth);
      case RecordType::BinaryArray: {
        Require(Take<ArrayShape>() <= ArrayShape::Jagged && Take<int32_t>() == 1, "unsupported array shape");
        const size_t length = TakeCount();
        return ReadArray(TakeTypeDetails(Take<BinaryType>()), length, depth);
      }
      default: throw FormatError("unexpected record");
    }
  }

  std::shared_ptr<const ClassLayout> ReadLayout(bool isSystem) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = TakeString();
    layout->isSystem = isSystem;
    // The stream groups members by property: all the names, then all the kinds, then all the
    // details. Hence three loops that cannot be merged.
    for (size_t left = TakeCount(); left > 0; --left) layout->members.push_back({TakeString()});
    for (auto& member : layout->members) member.type.binary = Take<BinaryType>();
    for (auto& member : layout->members) member.type = TakeTypeDetails(member.type.binary);
    if (!isSystem) TakeLibraryId();
    return layout;
  }

  Instance ReadInstance(std::shared_ptr<const ClassLayout> layout, int depth) {
    const auto typeOf = [&](size_t i) -> const Type& { return layout->members[i].type; };
    // The layout is copied and not moved: the first initialiser runs first, and typeOf still needs
    // the layout during the second.
    return {layout, ReadValues(layout->members.size(), typeOf, depth)};
  }

  Array ReadArray(const Type& element, size_t length, int depth) {
    const auto typeOf = [&](size_t) -> const Type& { return element; };
    return {element, ReadValues(length, typeOf, depth)};
  }

  std::vector<Value> ReadValues(size_t count, const auto& typeOf, int depth) {
    // Runs of nulls take no bytes for each value, so the values are also counted over the whole stream.
    Require(count <= valuesLeft_, "more values than bytes");
    // Taken off before any nested object is read, so those share what is left. In a 100-byte
    // stream, an array of 60 leaves 40, and one of 50 is then refused.
    valuesLeft_ -= count;
    std::vector<Value> values;
    values.reserve(count);
    while (values.size() < count) {
      // A value whose declared type is primitive has no record tag before it; the others do.
      if (const Type& type = typeOf(values.size()); type.binary == BinaryType::Primitive) {
        values.push_back(TakePrimitive(type.primitive));
        continue;
      }
      switch (const RecordType record = NextRecord()) {
        case RecordType::Null: values.emplace_back(); break;
        case RecordType::NullRun256:
        case RecordType::NullRun: {
          const size_t run = record == RecordType::NullRun ? Take<uint32_t>() : Take<uint8_t>();
          // A run may fill the places left but not pass them: with 3 of 5 values read, a run of 2
          // fits and 3 throws.
          Require(run <= count - values.size(), "too many nulls");
          values.resize(values.size() + run);
          break;
        }
        case RecordType::TypedPrimitive: values.push_back(TakePrimitive(Take<PrimitiveType>())); break;
        case RecordType::Reference: values.emplace_back(Slot(Take<int32_t>())); break;
        // The nested object goes into the graph's list, and only a reference to it stays here.
        // ReadBody refuses records that are no objects.
        default: values.emplace_back(ReadObject(record, depth + 1));
      }
    }
    return values;
  }

  std::string_view rest_;
  size_t valuesLeft_;
  Graph graph_;
  std::map<int32_t, size_t> slots_;
  std::set<int32_t> defined_;
  std::set<int32_t> libraries_;
  // By the id of the object that brought the layout; its instances share it.
  std::map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
};

}  // namespace

Graph ReadGraph(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace pg::nrbf

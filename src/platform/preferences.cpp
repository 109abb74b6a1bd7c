/*
 * Keeps the key-value store in a map and turns it into checksummed text and back. The constructor
 * takes the main file, or else the previous copy, and keeps aside what it could not use. Changes
 * go through Changed, which sets the flags that say whether a write is due and whether it may
 * wait. Save first collects the gathered values, then encodes the whole map and hands it to the
 * folder.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/log.h"

// The file has a line "TYPE<tab>KEY<tab>VALUE" for each key, and a last line with the checksum of those before it.

namespace pg {
namespace {

// In the order of the alternatives of Value, since Encode picks the name by index. The names stand
// in saved files: after renaming "int", old numbers would be read as texts.
constexpr std::string_view kTypeNames[] = {"int", "float", "text"};

// The line is 26 characters long whatever the text is, and Decode counts on that to cut it off.
std::string ChecksumLine(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("checksum\t{:016x}\n", hash);
}

// Tabs and line ends separate fields, so they may not appear raw in a key or value. The backslash
// is doubled so that a real one followed by "t" does not come back as a tab.
std::string Escape(std::string_view text) {
  std::string result;
  for (const char c : text) {
    switch (c) {
      case '\\': result += "\\\\"; break;
      case '\t': result += "\\t"; break;
      case '\n': result += "\\n"; break;
      default: result += c;
    }
  }
  return result;
}

/// Takes the text up to `end` off the front of `rest` and undoes its escapes.
std::string TakeField(std::string_view& rest, char end) {
  std::string result;
  size_t i = 0;
  for (; i < rest.size() && rest[i] != end; ++i) {
    // A backslash that is the last character has nothing to escape and stands for itself.
    if (rest[i] != '\\' || i + 1 == rest.size()) {
      result += rest[i];
      continue;
    }
    const char escaped = rest[++i];
    result += escaped == 't' ? '\t' : escaped == 'n' ? '\n' : escaped;
  }
  // Drops the end mark too; the limit matters when the text ran out before a mark was found.
  rest.remove_prefix(std::min(i + 1, rest.size()));
  return result;
}

template <class Number>
Number NumberOf(std::string_view text) {
  // Text that is no number, or does not fit the type, leaves the zero in place.
  Number value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string Encode(const Preferences::Values& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    // For a float this gives the shortest text that reads back as the same value.
    const std::string written = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    text += fmt::format("{}\t{}\t{}\n", kTypeNames[value.index()], Escape(key), Escape(written));
  }
  return text + ChecksumLine(text);
}

std::optional<Preferences::Values> Decode(const std::optional<std::string>& file) {
  const size_t checksumSize = ChecksumLine({}).size();
  // No result means missing or damaged. A sound file without keys gives an empty map instead, and
  // the constructor treats the two differently.
  if (!file || file->size() < checksumSize) return std::nullopt;
  std::string_view rest = std::string_view(*file).substr(0, file->size() - checksumSize);
  if (!file->ends_with(ChecksumLine(rest))) return std::nullopt;

  Preferences::Values values;
  while (!rest.empty()) {
    const std::string type = TakeField(rest, '\t');
    // The key has to be taken between type and value, as the fields lie. If a key occurs twice,
    // the later line wins.
    Preferences::Value& value = values[TakeField(rest, '\t')];
    const std::string text = TakeField(rest, '\n');
    if (type == kTypeNames[0]) {
      value = NumberOf<int>(text);
    } else if (type == kTypeNames[1]) {
      value = NumberOf<float>(text);
    } else {
      // Also takes a type name that is not known, keeping its value as text.
      value = text;
    }
  }
  return values;
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
  auto values = Decode(folder_.Read(kFileName));
  fileIsSound_ = values.has_value();
  if (!values) {
    values = Decode(folder_.Read(kPreviousFileName));
    // With the previous copy in use, the store counts as changed, so that the next save writes a
    // good main file again.
    changed_ = urgent_ = values.has_value();
    if (changed_) Log("The preference store is unreadable; using its previous copy");
  }
  if (values) {
    // With no values from either file, a disk that failed to read is told apart from damaged
    // content: the first throws, the second starts empty. The main file is asked about before the
    // previous copy.
    values_ = std::move(*values);
  } else if (const auto* unread = folder_.CouldNotRead(kFileName) ? kFileName : kPreviousFileName;
             folder_.CouldNotRead(unread)) {
    throw std::runtime_error(fmt::format("cannot read the saved game in {}: {}: {}", folder_.path().string(), unread,
                                         folder_.ReadTrouble(unread)));
  } else if (folder_.Exists(kFileName) || folder_.Exists(kPreviousFileName)) {
    Log("The preference store and its previous copy are damaged or missing; the damaged ones are kept aside");
  }
  // What the files held may be all of the player's progress, and the next writes would replace them.
  if (!fileIsSound_) folder_.SetAside(kFileName);
  // A previous copy that was read well stays where it is, as it is the only good one until the
  // next write.
  if (!values) folder_.SetAside(kPreviousFileName);
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  // Find gives null for a missing key, and get_if passes null on, so a missing key and one of
  // another type both end in the fallback. A key set as float 1 is not found as an int.
  const auto* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void Preferences::Changed() {
  changed_ = true;
  // Once set, it stays until a save; a later change that may wait does not lower it.
  urgent_ = urgent_ || waiting_ == 0;
}

void Preferences::Set(std::string_view key, Value value) {
  // Type and value both count: int 1 over float 1 is a change. Setting an equal value causes no
  // write.
  if (const Value* old = Find(key); old && *old == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  Changed();
}

void Preferences::DeleteKey(std::string_view key) {
  // Deleting a key that is not there causes no write.
  if (values_.erase(std::string(key))) Changed();
}

void Preferences::DeleteAll() {
  values_.clear();
  Changed();
}

bool Preferences::Save() {
  {
    // Ends with the block, so that only changes made by the listeners are covered. They have to be
    // in before changed_ is tested, as they may be the only ones.
    const MayWait steady(*this);
    gather.Emit();
  }
  if (!changed_) return true;
  // A damaged file must not take the place of the good previous copy.
  const bool handed =
      folder_.Keep(kFileName, Encode(values_), {.last = true, .previous = fileIsSound_ ? kPreviousFileName : ""});
  // The writer holds what the disk refuses, and tries it again.
  fileIsSound_ = true;
  // Cleared whatever Keep answered, so the store counts as changed again only after a new change.
  changed_ = urgent_ = false;
  return handed;
}

}  // namespace pg

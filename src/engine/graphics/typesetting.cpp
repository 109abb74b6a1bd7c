/*
 * Walks UTF-8 text character by character with GLib to find its scripts, set its numbers apart and
 * cut it into phrases. The scripts present decide whether a text is cut at all. The phrases are
 * views into the caller's text, which must outlive them.
 */
#include "engine/graphics/typesetting.h"

#include <glib.h>

#include <memory>

namespace pg {
namespace {

// In characters. Thai has spaces only between clauses; a longer one may break between any two of its words.
constexpr long kLongestThaiPhrase = 28;

bool HasScript(std::string_view text, GUnicodeScript script) {
  for (const char* next = text.data(); next < text.data() + text.size(); next = g_utf8_next_char(next)) {
    if (g_unichar_get_script(g_utf8_get_char(next)) == script) return true;
  }
  return false;
}

bool IsOneOf(char32_t letter, std::u32string_view letters) { return letters.find(letter) != letters.npos; }

/// Japanese has no spaces, but a phrase ends where a particle meets the next word, which seldom starts in hiragana.
bool PhraseEndsBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kStops = U" \n、。！？：・", kClosers = U"、。！？：」…ー";
  constexpr std::u32string_view kParticles = U"はがにでとのもへてらやく", kPolitePrefixes = U"おご";
  // Checked before the stops, so closing marks stay with what they follow: "！？" is not parted
  // although "！" is a stop.
  if (IsOneOf(after, kClosers)) return false;
  if (IsOneOf(before, kStops) || before == U'を') return true;
  // In 猫が好き the particle が meets a kanji, giving 猫が and 好き. In です the で meets hiragana, so nothing
  // ends there.
  const bool startsWord = g_unichar_get_script(after) != G_UNICODE_SCRIPT_HIRAGANA || IsOneOf(after, kPolitePrefixes);
  return startsWord && IsOneOf(before, kParticles);
}

}  // namespace

bool HasRightToLeftLetters(std::string_view text) { return HasScript(text, G_UNICODE_SCRIPT_ARABIC); }

std::string IsolateNumbers(const std::string& text) {
  // The first alternative matches a whole span mark, then fails and resumes behind it, so the
  // digits in <color=#3FA9F5> stay untouched. Each match is wrapped in U+2066, the left-to-right
  // isolate, and U+2069, which closes it.
  static const std::unique_ptr<GRegex, decltype(&g_regex_unref)> number(
      g_regex_new(R"(<[^>]*>(*SKIP)(*FAIL)|[-+×]?[0-9]+([.,:][0-9]+)*[%A-Za-z]*)", {}, {}, nullptr), g_regex_unref);
  const std::unique_ptr<char, decltype(&g_free)> isolated(
      g_regex_replace(number.get(), text.c_str(), -1, 0, "\u2066\\0\u2069", {}, nullptr), g_free);
  return isolated ? isolated.get() : text;
}

std::vector<std::string_view> UnbreakablePhrases(std::string_view text) {
  const bool thai = HasScript(text, G_UNICODE_SCRIPT_THAI);
  if (!thai && !HasScript(text, G_UNICODE_SCRIPT_HANGUL) && !HasScript(text, G_UNICODE_SCRIPT_HIRAGANA) &&
      !HasScript(text, G_UNICODE_SCRIPT_KATAKANA)) {
    return {};
  }
  std::vector<std::string_view> phrases;
  const char *start = text.data(), *const end = start + text.size();
  for (const char* letter = start; letter < end;) {
    const char* next = g_utf8_next_char(letter);
    // The end is tested first, since decoding a character there would read past the view; it also
    // closes the last phrase.
    if (next >= end || PhraseEndsBetween(g_utf8_get_char(letter), g_utf8_get_char(next))) {
      // A longer Thai clause is left out rather than cut, which allows breaks inside it. The count
      // is in characters because a Thai letter takes three bytes.
      if (!thai || g_utf8_strlen(start, next - start) <= kLongestThaiPhrase) phrases.emplace_back(start, next);
      start = next;
    }
    letter = next;
  }
  return phrases;
}

}  // namespace pg

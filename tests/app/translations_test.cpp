/*
 * Holds the localization tables against the English one, and the source code against the English
 * keys. The first test walks the table files, gathers the faults of one language in a single text
 * and reports them together. The second searches the sources as plain text, without parsing them:
 * kKeyPlaces tells after which words a key stands, and LiteralsOfArgument picks the literals out
 * of that argument.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/engine.h"
#include "frame/localization/languages.h"
#include "frame/localization/localization_table.h"
#include "platform/test_platform.h"

namespace pg {

namespace {

namespace fs = std::filesystem;

// Links are resolved, so the parent from which the second test reaches src is the folder that
// really holds the assets, even where the program sees them through a link.
fs::path AssetFolder() { return fs::canonical(fs::path(ProgramFolder()) / "assets"); }

/// The placeholders and span marks of a text, in any order.
std::multiset<std::string> Marks(const std::string& text) {
  // "{0} of <u>{1}</u>" gives four marks: {0}, <u>, {1} and </u>. The word boundary keeps a longer
  // tag that merely begins with u from matching.
  static const std::regex mark(R"(\{[^}]*\}|</?(color|u)\b[^>]*>)");
  return {std::sregex_token_iterator(text.begin(), text.end(), mark), {}};
}

TEST(Translations, EveryTableHasTheEnglishKeysAndPlaceholders) {
  const LocalizationTable english = LocalizationTable::Read(kEnglish).value();
  for (const fs::path& file : fs::directory_iterator(AssetFolder() / "Localization")) {
    if (file.extension() != ".csv") continue;
    const std::string language = file.stem();
    std::string problems;
    if (!FindLanguage(language)) problems += "the game has no such language\n";

    // Must exist before the table is read, since a repeated key is known only from what the reader
    // logs.
    const LogCapture log;
    const LocalizationTable table = LocalizationTable::Read(language).value();
    for (const std::string& key : english.keys()) {
      const std::string* text = table.Find(key);
      if (!text) problems += key + ": missing\n";
      if (text && Marks(*text) != Marks(*english.Find(key))) problems += key + ": other placeholders than in English\n";
      // The words on both sides keep a longer key that begins or ends alike from being counted.
      if (log.Count("Key " + key + " already")) problems += key + ": given twice, or a comma outside quotes\n";
    }
    for (const std::string& key : table.keys()) {
      if (!english.Find(key)) problems += key + ": not in English\n";
    }
    if (!problems.empty()) ADD_FAILURE() << language << '\n' << problems;
  }
}

/// Where code names a key: the text before it, and how many arguments lie between.
constexpr std::pair<std::string_view, int> kKeyPlaces[] = {
    {"Localized(", 0},       {"GetTextByKey(", 0},       {"SpawnPopupWithText(", 0}, {"ui::SetKey(", 1},
    {"ui::Ribbon(", 1},      {"ui::Caption(", 1},        {"ui::LocalizedText(", 2},  {"ui::TextButton(", 2},
    {"ui::VideoButton(", 2}, {"ui::IconTextButton(", 3}, {".title = ", 0},           {".titleKey = ", 0},
    {".textKey = ", 0},      {".buttonKey = ", 0}};

/// The string literals that stand directly in one argument of the list that `code` begins with.
std::vector<std::string> LiteralsOfArgument(std::string_view code, int argument) {
  // The text starts behind the opening bracket, so the matching closing one takes the depth to -1
  // and ends the search. For `label, "exit_question", 2)` and argument 1, the first comma brings
  // the count to 0, the literal is taken, and the second comma ends the loop. Both literals of a
  // conditional expression are found, but none inside a nested call.
  std::vector<std::string> literals;
  int depth = 0;
  for (std::size_t i = 0; i < code.size() && depth >= 0 && argument >= 0 && code[i] != ';'; ++i) {
    if (code[i] == '"') {
      const std::size_t end = code.find('"', i + 1);
      if (depth == 0 && argument == 0 && end > i + 1) literals.emplace_back(code.substr(i + 1, end - i - 1));
      // Going on from the closing quote keeps brackets, commas and semicolons inside the literal
      // from being counted.
      i = end;
    }
    if (std::string_view("({[").find(code[i]) != code.npos) ++depth;
    if (std::string_view(")}]").find(code[i]) != code.npos) --depth;
    if (code[i] == ',' && depth == 0) --argument;
  }
  return literals;
}

// Keys that code keeps in tables are caught when they are looked up, which is a fault in every play script.
TEST(Translations, EveryKeyInTheCodeHasAnEnglishText) {
  const LocalizationTable english = LocalizationTable::Read(kEnglish).value();
  std::set<std::string> used;
  for (const fs::path& file : fs::recursive_directory_iterator(AssetFolder().parent_path() / "src")) {
    if (!fs::is_regular_file(file)) continue;
    const std::string code = ReadFile(file);
    for (const auto& [before, argument] : kKeyPlaces) {
      for (std::size_t at = code.find(before); at != code.npos; at = code.find(before, at + 1)) {
        for (const std::string& key : LiteralsOfArgument(std::string_view(code).substr(at + before.size()), argument)) {
          used.insert(key);
          if (!english.Find(key)) ADD_FAILURE() << file.filename() << " uses " << key;
        }
      }
    }
  }
  // If the search phrases no longer matched the code, the loops above would find no fault and
  // pass; one key known to be in use rules that out.
  EXPECT_TRUE(used.contains("exit_question")) << "the search finds no keys";
}

}  // namespace

}  // namespace pg

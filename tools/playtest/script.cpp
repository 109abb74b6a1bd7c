/*
 * Runs play scripts line by line against a session. Each line is split into words and matched with
 * the forms in a table of commands, whose functions drive the session, change the stored
 * preferences or check what is there. A check or command that fails throws, Run puts the line's
 * number and text in front, and PlayScript adds what is on screen. Included scripts run in an
 * Interpreter of their own that shares the session and the output.
 */
#include "playtest/script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include "core/saver.h"
#include "platform/platform.h"
#include "playtest/event_setup.h"
#include "playtest/garden_setup.h"

namespace pg {
namespace {

using Words = std::vector<std::string>;

/// Blanks part the words, except inside double quotes; a `#` outside them starts a comment.
Words Split(const std::string& line) {
  Words words;
  std::istringstream stream(line);
  // Blanks are skipped before the peek, so a `#` counts only where a word would begin, and `a#b`
  // stays one word. An empty pair of quotes gives an empty word, which lets a script pass an empty
  // list of slots.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return words;
}

template <class Number>
std::optional<Number> TryNumber(std::string_view text) {
  // `from_chars` takes a minus sign but no plus, so the plus is dropped here.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up: "12x" is no number, and neither is "3.5" when an int is asked
  // for.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

template <class Number>
Number ToNumber(std::string_view text) {
  if (const auto number = TryNumber<Number>(text)) return *number;
  throw PlayError(fmt::format("{} is not a number", text));
}

std::string ToText(const Preferences::Value& value) {
  return std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
}

void Require(bool condition, std::string reason) {
  // The reason is put together before the call, so whatever it is made from must be valid even
  // when the condition holds.
  if (!condition) throw PlayError(std::move(reason));
}

// The functions in `commands_` hold this object's address, so a copy's commands would still act on
// the original.
class Interpreter {
 public:
  Interpreter(Session& session, std::ostream& output, std::filesystem::path folder)
      : session_(session), output_(output), folder_(std::move(folder)) {}

  void Run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
      try {
        if (const Words words = Split(line); !words.empty()) Execute(words);
        // Whoever reads the folders after a line finds them as a game that moment would have written them.
        if (session_.running()) Platform::Get().WaitForWriters();
        // Faults gathered while the line ran are thrown inside the `try`, so they are blamed on
        // that line even if its command succeeded.
        for (const std::string& fault : TakeFaults()) throw PlayError(fault);
      } catch (const std::runtime_error& error) {
        // An error in an included script carries its own line first and then gets the including
        // line in front, which gives the path down to it.
        throw PlayError(fmt::format("line {}: {}: {}", number, line, error.what()));
      }
    }
  }

 private:
  struct Command {
    /// The line's form: lower-case words stand for themselves, capitals for arguments.
    std::string form;
    std::function<void(const Words& arguments)> run;
  };

  void Execute(const Words& words) {
    for (const Command& command : commands_) {
      // The form is split just as the line is, so the two can be compared word by word.
      const Words form = Split(command.form);
      Words arguments;
      const auto matches = [&](const std::string& expected, const std::string& word) {
        if (!std::isupper(expected[0])) return expected == word;
        // Matching and collecting are one step: for "drag T T" the word `drag` must be equal and
        // the next two become a[0] and a[1]. The list starts empty for each form, so a partial
        // match leaves nothing behind.
        arguments.push_back(word);
        return true;
      };
      if (std::ranges::equal(form, words, matches)) return command.run(arguments);
    }
    throw PlayError("no such command");
  }

  std::optional<Preferences::Value> Stored(const std::string& key) {
    std::optional<Preferences::Value> value;
    session_.WithPreferences([&](Preferences& store) {
      // The value is copied out, so that no pointer into the store outlives the callback.
      if (const auto* found = store.Find(key)) value = *found;
    });
    return value;
  }

  void Set(const std::string& key, const Preferences::Value& value) {
    session_.WithPreferences([&](Preferences& store) { store.Set(key, value); });
  }

  /// `expected` is the value, or a range LOW..HIGH that a number must lie in.
  void ExpectKey(const std::string& key, const std::string& expected) {
    const auto value = Stored(key);
    Require(value.has_value(), "the key is missing");
    // Any expected text with two dots in it is read as a range, both ends included: "5..10"
    // accepts 5, 7.5 and 10.
    if (const std::size_t dots = expected.find(".."); dots != expected.npos) {
      const auto number = TryNumber<double>(ToText(*value));
      Require(number.has_value(), "it is " + ToText(*value) + ", not a number");
      const double low = ToNumber<double>(expected.substr(0, dots)), high = ToNumber<double>(expected.substr(dots + 2));
      Require(low <= *number && *number <= high, "it is " + ToText(*value));
      return;
    }
    const float* real = std::get_if<float>(&*value);
    // A float is compared as a number, so "0.50" matches a stored 0.5. All else is compared as
    // text, where "07" does not match 7.
    Require(real ? TryNumber<float>(expected) == *real : ToText(*value) == expected, "it is " + ToText(*value));
  }

  void UntilTappable(const std::string& target) {
    const auto tappable = [&] {
      // The target is looked up again at each check, as it may appear, go or be replaced during
      // the wait.
      const Object* object = session_.Find(target);
      return object && !session_.WhyNotTappable(*object);
    };
    Require(session_.WaitUntil(tappable), "it cannot be tapped");
  }

  void ExpectUntappable(const std::string& target) {
    const Object* object = session_.Find(target);
    // A target that is hidden fails here instead of passing as untappable, so a misspelt name does
    // not go unnoticed.
    Require(object, "it is hidden or not there");
    Require(session_.WhyNotTappable(*object).has_value(), "it can be tapped");
  }

  void MoveClock(const std::string& text) {
    if (const auto time = DateTime::FromIso(text)) return session_.clock().Set(*time);
    // A full time was tried first. A span needs its sign here, so "+8h" moves the clock on and a
    // bare "8h" is refused.
    Require(text[0] == '+' || text[0] == '-', "that is not a time or a span");
    session_.clock().Shift(TimeSpan::FromSeconds(ToSeconds(text)));
  }

  /// A span such as "8h", "+90s" or "-5m".
  static double ToSeconds(std::string_view text) {
    static const std::map<char, double> kUnits{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    Require(!text.empty() && kUnits.contains(text.back()), "that is not a span");
    // The last letter is the unit and the rest the number: "-5m" gives -5 * 60 = -300 seconds.
    return ToNumber<double>(text.substr(0, text.size() - 1)) * kUnits.at(text.back());
  }

  void Sleep(const std::string& text) {
    const double seconds = ToSeconds(text);
    Require(seconds >= 0, "a sleep cannot go back");
    session_.Sleep(seconds);
  }

  void Include(const std::string& name) {
    const std::filesystem::path file = folder_ / name;
    std::ifstream script(file);
    Require(script.is_open(), "cannot read " + file.string());
    // The file's own folder is passed on, so its includes are found relative to it and not to the
    // script that included it.
    Interpreter(session_, output_, file.parent_path()).Run(script);
  }

  /// For what comes by chance, so that a script holds under any seed.
  void Repeat(const std::string& name, const std::string& target) {
    constexpr int kMostRounds = 100;
    // The target is looked for before each round, so the script may not run at all, and it runs at
    // most 100 times.
    for (int round = 0; !session_.Find(target); ++round) {
      Require(round < kMostRounds, "it never comes");
      Include(name);
    }
  }

  /// Gives the player a prepared record file.
  void CopyToDataFolder(const std::string& name) {
    const std::filesystem::path file = folder_ / name, data = session_.options().platform.dataFolder;
    std::error_code error;
    std::filesystem::create_directories(data, error);
    // Only the file's name is kept, so a script's subfolder is not recreated. This call overwrites
    // `error`, but a folder that could not be made fails the copy as well.
    std::filesystem::copy_file(file, data / file.filename(), std::filesystem::copy_options::overwrite_existing, error);
    Require(!error, error.message());
  }

  std::string ActiveScene() const { return session_.running() ? Scenes::Get().activeName() : "none"; }

  Session& session_;
  std::ostream& output_;
  std::filesystem::path folder_;
  // The first form that fits wins, so the order counts. "until no T" and "until tappable T" must
  // stand before "until T S", which would take `no` for the target and the next word for a number
  // of seconds.
  const std::vector<Command> commands_{
      {"start", [this](auto&) { session_.Start(); }},
      {"quit", [this](auto&) { session_.Quit(); }},
      {"kill", [this](auto&) { session_.Kill(); }},
      {"pause", [this](auto&) { session_.Pause(); }},
      {"resume", [this](auto&) { session_.Resume(); }},
      {"focus off", [this](auto&) { session_.SetFocused(false); }},
      {"focus on", [this](auto&) { session_.SetFocused(true); }},
      {"back", [this](auto&) { session_.Back(); }},
      {"tap T", [this](auto& a) { session_.Tap(a[0]); }},
      {"drag T T", [this](auto& a) { session_.Drag(a[0], a[1]); }},
      {"drag T T S", [this](auto& a) { session_.Drag(a[0], a[1], ToNumber<double>(a[2])); }},
      {"scroll T", [this](auto& a) { session_.ScrollTo(a[0]); }},
      {"fingers N", [this](auto& a) { session_.Fingers(ToNumber<int>(a[0])); }},
      {"wait S", [this](auto& a) { session_.Wait(ToNumber<double>(a[0])); }},
      {"until no T",
       [this](auto& a) { Require(session_.WaitUntil([&] { return !session_.Find(a[0]); }), "it stays"); }},
      {"until tappable T", [this](auto& a) { UntilTappable(a[0]); }},
      {"until T", [this](auto& a) { session_.Until(a[0]); }},
      {"until T S", [this](auto& a) { session_.Until(a[0], ToNumber<double>(a[1])); }},
      {"expect T", [this](auto& a) { Require(session_.Find(a[0]), "it is hidden or not there"); }},
      {"expect no T", [this](auto& a) { Require(!session_.Find(a[0]), "it is visible"); }},
      {"expect untappable T", [this](auto& a) { ExpectUntappable(a[0]); }},
      {"expect scene NAME", [this](auto& a) { Require(ActiveScene() == a[0], "it is " + ActiveScene()); }},
      {"expect key KEY VALUE", [this](auto& a) { ExpectKey(a[0], a[1]); }},
      {"expect no key KEY", [this](auto& a) { Require(!Stored(a[0]), "the key is there"); }},
      {"expect text T TEXT",
       [this](auto& a) { Require(session_.TextOf(a[0]) == a[1], "it is " + session_.TextOf(a[0])); }},
      {"set KEY int VALUE", [this](auto& a) { Set(a[0], ToNumber<int>(a[1])); }},
      {"set KEY float VALUE", [this](auto& a) { Set(a[0], ToNumber<float>(a[1])); }},
      {"set KEY text VALUE", [this](auto& a) { Set(a[0], a[1]); }},
      {"garden LEVEL",
       [this](auto& a) {
         const int level = ToNumber<int>(a[0]);
         // The short form puts one flower of the garden's own level in the first pot and leaves
         // the beds empty.
         SetUpGarden(session_, {.level = level, .pots = {level}});
       }},
      {"garden LEVEL BEDS POTS",
       [this](auto& a) {
         SetUpGarden(session_, {.level = ToNumber<int>(a[0]), .beds = ParseSlots(a[1]), .pots = ParseSlots(a[2])});
       }},
      {"delete KEY", [this](auto& a) { session_.WithPreferences([&](Preferences&) { Saver::DeleteKey(a[0]); }); }},
      {"board EVENT BEDS POTS",
       [this](auto& a) { SetUpEventBoard(session_, EventNamed(a[0]), ParseSlots(a[1]), ParseSlots(a[2])); }},
      {"get KEY", [this](auto& a) { output_ << a[0] << '=' << ToText(Stored(a[0]).value_or("")) << std::endl; }},
      {"clock TIME", [this](auto& a) { MoveClock(a[0]); }},
      {"sleep SPAN", [this](auto& a) { Sleep(a[0]); }},
      {"culture NAME", [this](auto& a) { session_.options().platform.culture = a[0]; }},
      {"network on", [this](auto&) { session_.outside().reachable = true; }},
      {"network off", [this](auto&) { session_.outside().reachable = false; }},
      {"ads on", [this](auto&) { session_.outside().ads.failing = false; }},
      {"ads off", [this](auto&) { session_.outside().ads.failing = true; }},
      {"see", [this](auto&) { output_ << session_.See() << std::flush; }},
      {"shot FILE", [this](auto& a) { session_.Shot(a[0]); }},
      {"copy FILE", [this](auto& a) { CopyToDataFolder(a[0]); }},
      {"include FILE", [this](auto& a) { Include(a[0]); }},
      {"repeat FILE until T", [this](auto& a) { Repeat(a[0], a[1]); }},
  };
};

}  // namespace

void PlayScript(Session& session, std::istream& script, std::ostream& output, const std::filesystem::path& folder) {
  try {
    Interpreter(session, output, folder).Run(script);
  } catch (const PlayError& error) {
    // The screen is added here and not in Run, so it appears once however deeply the scripts are
    // nested.
    throw PlayError(fmt::format("{}\n{}", error.what(), session.See()));
  }
}

void Play(Session& session, std::string_view lines) {
  std::istringstream script{std::string(lines)};
  // Lines given in code have no file of their own, so their includes are looked up in the test
  // data folder.
  PlayScript(session, script, std::cout, ProgramFolder() + "/test_data/play");
}

}  // namespace pg

/*
 * Tests the way from a language choice to what a label shows. The device's language counts until a
 * choice is stored; the chosen table then supplies texts by key, and labels follow each change
 * with their text, font, alignment and position. The fixture replaces four language tables with
 * small ones of its own, so expected texts don't depend on the game's. Casing and glyph tests
 * cover the rules that differ by language.
 */
#include <gmock/gmock.h>

#include "core/saver.h"
#include "frame/frame_fixture.h"
#include "frame/localization/languages.h"
#include "frame/settings/language_picker.h"

namespace pg {

namespace {

using Manager = LocalizationManager;

class LocalizationTest : public FrameFixture {
 protected:
  void StartOnDevice(const std::string& language, const std::string& culture = "en-US") {
    // The engine goes before the platform it runs on. The new platform gets the same folder, so
    // saved data lives through the restart, and the last call creates the manager, which settles
    // the language.
    engine.reset();
    platform->Flush();
    platform.reset();
    platform.emplace(PlatformOptions{.dataFolder = folder, .culture = culture, .language = language});
    engine.emplace();
    Manager::I();
  }

  // The tables differ on purpose: Russian lacks "rare", Arabic has "hello" alone, and French has
  // no table. The doubled backslash puts a written \n into the table, which the label shows as a
  // line break.
  ResourceOverride english{"Localization/English", "key,text\nhello,Hello\nscore,{1} of {0}\\n{2}\nrare,Rare\n"};
  ResourceOverride russian{"Localization/Russian", "key,text\nhello,Привет\nscore,{1} из {0}\n"};
  ResourceOverride arabic{"Localization/Arabic", "key,text\nhello,مرحبا\n"};
  ResourceOverride french{"Localization/French", std::nullopt};
};

TEST_F(LocalizationTest, TheDeviceChoosesOnlyUntilAChoiceIsStored) {
  for (const auto& [device, expected] : std::vector<std::pair<std::string, std::string>>{
           {"Arabic", "Arabic"}, {"Greek", "English"}, {"Belarusian", "Russian"}, {"Ukrainian", "Russian"}}) {
    // Without this, the language stored in the round before would win over the device.
    Saver::DeleteKey("localization");
    StartOnDevice(device);
    EXPECT_EQ(Manager::Localization(), expected) << device;
  }
  // The last round left Russian stored, so an Arabic device changes nothing.
  StartOnDevice("Arabic");
  EXPECT_EQ(Localized("hello"), "Привет");
}

TEST_F(LocalizationTest, ALanguageWithoutATableBecomesEnglish) {
  // The second name is a path that leads out of the localization folder; it must end in English
  // like a language without a table.
  for (const char* name : {"French", "../FontsSettings/DefaultFontSettings"}) {
    // Starting from Russian makes the fall back to English a real change, which listeners must
    // hear of once, not twice.
    Manager::ChangeLocalization("Russian");
    int changes = 0;
    const Owner listener;
    Manager::OnChangeLocalization.Connect(&listener, [&] { ++changes; });
    Manager::ChangeLocalization(name);
    EXPECT_EQ(Saver::GetString("localization"), "English") << name;
    EXPECT_EQ(Localized("hello"), "Hello");
    EXPECT_EQ(changes, 1);
  }
}

TEST_F(LocalizationTest, TheFirstTextOfAKeyStays) {
  // The first row is the header and is skipped, though it reads like an entry. A row without a key
  // is dropped, and an empty cell gives way to the next, so "late" gets "Spät". "Salut" and
  // "Again" come after "Hi" and account for the two log lines.
  const ResourceOverride german("Localization/German",
                                "hello,Header\nhello,Hi,Salut\n,Nobody\nlate,,Spät\nhello,Again\n");
  const LogCapture log;
  Manager::ChangeLocalization("German");
  EXPECT_THAT(Manager::GetLocalizations(), testing::ElementsAre("hello", "late"));
  EXPECT_EQ(Localized("hello"), "Hi");
  EXPECT_EQ(Localized("late"), "Spät");
  EXPECT_EQ(log.Count("Key hello already exist"), 2);
  // Keys are matched by case. A missing key shows an error text and raises a fault naming it,
  // while an empty key raises none.
  EXPECT_EQ(Localized("Hello"), "[ERROR KEY Hello]");
  EXPECT_EQ(Localized(""), "[EMPTY]");
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Hello")));
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageUntilItGetsAnotherText) {
  // The arguments are put in once: {1} becomes the literal "{0}", which is not replaced again, and
  // {2} has no argument and stays.
  Label& score = ui::LocalizedText(root(), "score", "score", {}, {}, ui::kBody, {"5", "{0}"});
  Label& overwritten = ui::LocalizedText(root(), "price", "hello", {}, {});
  Label& untranslated = ui::LocalizedText(root(), "rare", "rare", {}, {});
  Label& forgiving = ui::LocalizedText(root(), "rare", "rare", {}, {});
  TextLocalization::Of(forgiving).useDefaultLanguage = true;
  EXPECT_EQ(score.text, "{0} of 5\n{2}");

  // Text written by hand cuts the label loose from its key, so the language change must leave it
  // alone.
  overwritten.text = "25";
  // A hidden label has to follow the change too, or it would show the old language when it comes
  // back.
  score.object().Hide();
  Manager::ChangeLocalization("Russian");
  EXPECT_EQ(score.text, "{0} из 5");
  EXPECT_EQ(overwritten.text, "25");
  EXPECT_EQ(untranslated.text, "[ERROR KEY rare]");
  EXPECT_EQ(untranslated.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(forgiving.text, "Rare");
}

TEST_F(LocalizationTest, ArabicTurnsTextsAroundAndEnglishTurnsThemBack) {
  const Vec2 start{30, 40};
  Label& left = ui::LocalizedText(root(), "left", "hello", start, {}, ui::kBody.Left());
  Label& centred = ui::LocalizedText(root(), "centred", "hello", start, {});
  // With this flag the label moves to the origin in Arabic, instead of keeping its start less the
  // font's vertical offset.
  FontPresetController::Of(centred).ignoreArabicPos = true;
  const TextStyle before = left.style;

  Manager::ChangeLocalization("Arabic");
  const FontsSettingsHolder& font = FontController::Get().arabicFont;
  EXPECT_TRUE(left.style.rightToLeft);
  EXPECT_EQ(left.style.font, font.font);
  EXPECT_EQ(left.style.align, Align::Right);
  EXPECT_EQ(left.object().position, (start - Vec2{0, font.deltaYPosition}));
  EXPECT_EQ(centred.style.align, Align::Center);
  EXPECT_EQ(centred.object().position, Vec2());

  // Restores one label while the language is still Arabic; LoadDefault below turns the language
  // itself back.
  Manager::SetDefaultFont(centred);
  EXPECT_EQ(centred.style.font, before.font);
  EXPECT_EQ(centred.object().position, start);

  Manager::LoadDefault();
  EXPECT_EQ(left.style, before);
  EXPECT_EQ(left.object().position, start);
}

// Countdowns and rates are written into their labels as they change, without a key: the direction must come with the
// label, made before the language changes or after it.
TEST_F(LocalizationTest, TextsWrittenStraightIntoALabelReadFromTheRightInArabicButNotNumbersOrLatin) {
  // Digits mixed with Arabic letters read from the right; digits or Latin letters alone keep their
  // direction.
  const struct {
    const char* text;
    bool rightToLeft;
  } kCases[] = {{"06 ي 23 س 59 د", true}, {"0.0 / ث", true}, {"12.5K", false}, {"00:59", false}, {"VIP", false}};
  std::vector<Label*> before;
  for (const auto& each : kCases) before.push_back(&ui::Text(root(), "before", each.text, {}, {600, 80}));
  Manager::ChangeLocalization("Arabic");
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    Label& after = ui::Text(root(), "after", "", {}, {600, 80});
    after.text = kCases[i].text;
    EXPECT_EQ(before[i]->Measure().rightToLeft, kCases[i].rightToLeft) << kCases[i].text;
    EXPECT_EQ(after.Measure().rightToLeft, kCases[i].rightToLeft) << kCases[i].text;
  }
  Manager::LoadDefault();
  // Even the Arabic samples read from the left again, so the direction depends on the language as
  // well as on the letters.
  for (const Label* label : before) EXPECT_FALSE(label->Measure().rightToLeft) << label->text;
}

TEST_F(LocalizationTest, CasingFollowsTheTextsLanguageAndNotTheDevice) {
  // Spaces stay as they are, at the end too, and letters after the first of a word become small.
  EXPECT_EQ(Manager::UppercaseFirst("hello  WORLD "), "Hello  World ");
  EXPECT_EQ(Manager::UppercaseFirst("ГРИБНАЯ éTÉ"), "Грибная Été");
  // The escape is a Cyrillic letter that looks like a Latin C; typing the Latin one here would
  // fail the comparison.
  EXPECT_EQ(MainSettingPanelController::ReturnLanguageName("German"), "DEUTS\u0421H");
  const struct {
    const char* device;
    const char* language;
    const char* text;
    const char* title;
  } cases[] = {{"tr-TR", "English", "iCE FAIR", "Ice Fair"},
               {"tr-TR", "Turkish", "iyi", "İyi"},
               {"en-US", "Turkish", "İNCİR ŞÖLENİ", "İncir Şöleni"}};
  for (const auto& [device, language, text, title] : cases) {
    StartOnDevice("English", device);
    Manager::ChangeLocalization(language);
    EXPECT_EQ(Manager::UppercaseFirst(text), title) << language << " on " << device;
  }
}

TEST_F(LocalizationTest, EveryScriptHasItsGlyphs) {
  for (const Language& language : kLanguages) {
    Label& label = ui::Text(root(), "name", std::string(language.nativeName), {}, {});
    // The language's own font has to be set before measuring, since the glyphs are looked up in
    // it.
    Manager::SetAlignmentAndLineInterval(label, FontController::Get().ReturnFontDataByParameter(language.name));
    EXPECT_EQ(label.Measure().missingGlyphs, 0) << language.name;
  }
}

}  // namespace

}  // namespace pg

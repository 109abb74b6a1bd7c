/*
 * Reads the font settings of five scripts from CSV resources and keeps labels in the one that
 * suits the language. FontController holds the settings, and a label's FontPresetController
 * applies them and listens for language changes. On a change it goes through
 * LocalizationManager::SetSuitableFont, which picks the settings and comes back to Apply. The
 * label is moved by a remembered shift, so applying settings again does not pile up offsets.
 */
#include "frame/localization/font_controller.h"

#include <fmt/format.h>

#include "core/tables/csv_reader.h"
#include "engine/engine.h"
#include "frame/localization/localization_manager.h"
#include "platform/culture.h"

namespace pg {

namespace {

FontsSettingsHolder ReadOrDefault(std::string_view name) {
  // Without a file the struct's defaults stand; they hold no materials, so SetFace then changes
  // the font name alone.
  return DataAssetLoader::ReadFontsDataFromAsset(name).value_or(FontsSettingsHolder());
}

}  // namespace

std::optional<FontsSettingsHolder> DataAssetLoader::ReadFontsDataFromAsset(std::string_view languageFontSettings) {
  const auto file = ReadResource(fmt::format("FontsSettings/{}", languageFontSettings));
  if (!file) return std::nullopt;

  const CsvGrid grid = CSVReader::SplitCsvGrid(*file);
  FontsSettingsHolder settings;
  for (int row = 0; row < grid.rows(); ++row) {
    const std::string& field = grid.Cell(0, row);
    const auto number = [&](int column) {
      // A cell that is no number counts as 0.
      return static_cast<float>(ParseInvariantNumber(grid.Cell(column, row)).value_or(0));
    };
    if (field == "font") settings.font = grid.Cell(1, row);
    if (field == "lineSpacing") settings.lineSpacing = number(1);
    if (field == "deltaYPosition") settings.deltaYPosition = number(1);
    // The order of the material rows matters: the first serves FontPreset::Plain, the second Heavy
    // and the third Outlined. Column 1 is not read.
    if (field == "material") settings.fontMaterials.push_back({number(2), number(3), number(4)});
  }
  return settings;
}

FontController::FontController()
    : koreanFont(ReadOrDefault("KoreanFontSettings")),
      defaultFont(ReadOrDefault("DefaultFontSettings")),
      japaneseFont(ReadOrDefault("JapaneseFontSettings")),
      thaiFont(ReadOrDefault("ThaiFontSettings")),
      arabicFont(ReadOrDefault("ArabicFontSettings")) {}

FontController& FontController::Get() { return instance ? *instance : AddPersistent<FontController>("FontController"); }

const FontsSettingsHolder& FontController::ReturnFontDataByParameter(std::string_view langName) const {
  if (langName == "Korean") return koreanFont;
  if (langName == "Japanese") return japaneseFont;
  if (langName == "Thai") return thaiFont;
  if (langName == "Arabic") return arabicFont;
  return defaultFont;
}

FontPresetController::FontPresetController(Label& label, FontPreset material) : preset(material), label_(label) {
  LocalizationManager::OnChangeLocalization.Connect(this, [this] { LocalizationManager::SetSuitableFont(label_); });
}

FontPresetController& FontPresetController::Of(Label& label) {
  auto* controller = label.object().Get<FontPresetController>();
  return controller ? *controller : label.object().Add<FontPresetController>(label);
}

void FontPresetController::Apply(const FontsSettingsHolder& settings, bool arabic) {
  SetFace(settings);
  label_.style.lineSpacing = settings.lineSpacing;
  label_.style.rightToLeft = arabic;
  // Minus the start position puts the text at zero: a label placed at {40, 10} gets the shift
  // {-40, -10}, and taking that off later gives {40, 10} again.
  Shift(arabic && ignoreArabicPos ? -startPosition() : Vec2{0, -settings.deltaYPosition});
  if (isRightAlignment) label_.style.align = arabic ? Align::Right : Align::Left;
}

void FontPresetController::ApplyDefault(const FontsSettingsHolder& settings) {
  if (label_.style.font == settings.font) return;
  SetFace(settings);
  label_.style.rightToLeft = false;
  Shift({});
}

void FontPresetController::SetFace(const FontsSettingsHolder& settings) {
  TextStyle& style = label_.style;
  style.font = settings.font;
  const auto index = static_cast<std::size_t>(preset);
  // With too few materials the label keeps the embolden, outline and shadow it had.
  if (index >= settings.fontMaterials.size()) return;
  const FontMaterial& material = settings.fontMaterials[index];
  style.embolden = material.embolden * style.size;
  style.outline = material.outline * style.size;
  style.shadow = material.shadow * style.size;
}

void FontPresetController::Shift(Vec2 shift) {
  // startPosition() takes off the old shift_, so this line has to come before the new one is
  // stored.
  object().position = startPosition() + shift;
  shift_ = shift;
}

}  // namespace pg

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/graphics/label.h"
#include "engine/scene/object.h"

namespace pg {

/// How the glyphs are dressed, in shares of the font size.
struct FontMaterial {
  float embolden = 0;
  float outline = 0;
  float shadow = 0;
};

/// The materials that every font setting has, in this order.
enum class FontPreset { Plain, Heavy, Outlined };

/// The font of one script and how it is set.
struct FontsSettingsHolder : Asset {
  std::string font = TextStyle().font;
  float lineSpacing = 1;
  float deltaYPosition = 0;
  std::vector<FontMaterial> fontMaterials;
};

namespace DataAssetLoader {
/// The file of that name in the FontsSettings folder.
std::optional<FontsSettingsHolder> ReadFontsDataFromAsset(std::string_view languageFontSettings);
}  // namespace DataAssetLoader

/// Holds the five font settings.
class FontController : public Singleton<FontController> {
 public:
  FontController();
  /// The instance, which is created for the first text that needs it.
  static FontController& Get();

  const FontsSettingsHolder& ReturnFontDataByParameter(std::string_view langName) const;

  FontsSettingsHolder koreanFont;
  FontsSettingsHolder defaultFont;
  FontsSettingsHolder japaneseFont;
  FontsSettingsHolder thaiFont;
  FontsSettingsHolder arabicFont;
};

/// Keeps the label on its object in the current language's font.
class FontPresetController : public Component {
 public:
  explicit FontPresetController(Label& label, FontPreset material = FontPreset::Plain);
  /// The label's controller, which is added if it has none.
  static FontPresetController& Of(Label& label);

  FontPreset ReturnCurrentMaterialPreset() const { return preset; }
  void Apply(const FontsSettingsHolder& settings, bool arabic);
  /// Changes nothing if the label has that font already, and never its spacing or alignment.
  void ApplyDefault(const FontsSettingsHolder& settings);

  FontPreset preset;
  /// In Arabic the text sits on its parent's position.
  bool ignoreArabicPos = false;
  /// The text starts at the side where its language starts a line.
  bool isRightAlignment = false;

 private:
  void SetFace(const FontsSettingsHolder& settings);
  Vec2 startPosition() const { return object().position - shift_; }
  void Shift(Vec2 shift);

  Label& label_;
  /// Only the shift is remembered, so that the label stays free to be moved by others.
  Vec2 shift_;
};

}  // namespace pg

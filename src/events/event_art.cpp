/*
 * Assembles event artwork from kit pictures and the art that an EventRules names, under a parent
 * that the caller passes. The Add functions return the object, label or button for the caller to
 * fill or connect. Level texts start empty: a tag's is set through the returned label, a
 * showcase's by Show, which sets picture and number together.
 */
#include "events/event_art.h"

namespace pg::CommonEventLogic {
namespace {

constexpr Vec2 kScenerySize{1080, 860};
/// How far the picture frame reaches beyond what it holds.
constexpr float kFrameOverhang = 18;

/// The items on a poster, at the scenery's own size.
struct Exhibit {
  int level;
  Vec2 foot;
  float size;
};
constexpr Exhibit kExhibits[] = {{7, {-270, 215}, 250}, {13, {270, 215}, 250}, {18, {0, 170}, 350}};

}  // namespace

std::string DisplayName(const EventRules& rules) {
  return LocalizationManager::UppercaseFirst(Localized(rules.texts.name));
}

Label& AddLevelTag(Object& parent, Vec2 at) {
  Object& tag = ui::Picture(parent, "level", "garden/level_tag", at, {84, 57}).object();
  return ui::Text(tag, "levelText", "", {0, -1}, {}, ui::kHeading.Sized(35));
}

Button& AddMedallionButton(Object& parent, const ui::Art& icon) {
  Button& button = ui::PictureButton(parent, "button", "ui/medallion", {}, {146, 146});
  ui::Picture(button.object(), "icon", icon, {0, -4}, {104, 104});
  return button;
}

Object& AddPoster(Object& parent, const EventRules& rules, Vec2 at, float width) {
  // Only the view inside the frame is scaled: a width of 1000 leaves 1000 - 36 = 964 for 1080 of
  // scenery, so zoom is about 0.893 and the poster is about 768 + 36 = 804 high.
  const float zoom = (width - 2 * kFrameOverhang) / kScenerySize.x;
  Object& poster = parent.AddChild("poster", at, kScenerySize * zoom + Vec2::All(2 * kFrameOverhang));
  Object& view = ui::Picture(poster, "scenery", rules.Picture("scenery")).object();
  view.scale = Vec2::All(zoom);
  for (const auto& [level, foot, size] : kExhibits) {
    Object& stand = view.AddChild("exhibit", foot);
    // Scaling the stand rather than the item keeps the bed in proportion.
    stand.scale = Vec2::All(size / kItemArtSize);
    ui::Picture(stand, "bed", rules.Picture("bed"), {0, -4}, {250, 162});
    // Moves the centred picture so that the point kItemFootY below the top of its art lands on the
    // stand's origin, the exhibit's foot.
    ui::Picture(stand, "item", rules.ItemPicture(level), {0, kItemArtSize / 2 - kItemFootY});
  }
  ui::Picture(poster, "frame", "events/picture_frame", {}, poster.size());
  return poster;
}

void ItemShowcase::Show(const EventRules& rules, int itemLevel) const {
  picture.sprite = rules.ItemPicture(itemLevel);
  level.text = std::to_string(itemLevel);
}

ItemShowcase AddShowcase(Object& parent, Vec2 at) {
  Object& showcase = parent.AddChild("showcase", at);
  ui::Rays(showcase, {}, 560);
  Image& picture = ui::Picture(showcase, "fruitImage", {}, {0, -10}, {350, 350});
  ui::Bob(picture.object(), 8);
  ui::Sparkles(showcase, {}, {460, 340});
  Object& badge = ui::Picture(showcase, "level", "events/level_badge", {165, 125}, {116, 116}).object();
  return {picture, ui::Text(badge, "levelText", "", {0, -1}, {}, ui::kLight.Sized(56))};
}

}  // namespace pg::CommonEventLogic

/*
 * Builds every part of the reward display once, in the constructor; SetIncomeText then switches
 * the parts by level and fills in the sums. The amounts stay blank until that call.
 */
#include "event_variants/new_cactus_window.h"

#include "core/text/big_sum_formatter.h"

namespace pg::CommonEventLogic {
namespace {

constexpr int kPotLevel = 6;
constexpr int kHugeLevel = 15;

}  // namespace

NewCactusWindow::NewCactusWindow(const EventRules& rules)
    : heading_(ui::LocalizedText(object(), "heading", "event_your_reward", {0, -72}, {680, 70}, ui::kHeading)),
      smallPanel_(AddPanel(rules, "smallPanel", 86)),
      hugePanel_(AddPanel(rules, "hugePanel", 104)),
      potPanel_(object().AddChild("potPanel", {0, -66})) {
  ui::Sparkles(hugePanel_.root, {}, {680, 160});
  ui::Picture(potPanel_, "pot", rules.Picture("pot"), {-280, 0}, {140, 110});
  ui::LocalizedText(potPanel_, "text", "event_more_pots", {76, 0}, {540, 110}, ui::kBody.Sized(36));
}

NewCactusWindow::RewardPanel NewCactusWindow::AddPanel(const EventRules& rules, std::string name, float height) {
  Object& root = object().AddChild(std::move(name), {0, 48});
  Object& row = ui::Row(root, "row", {}, 0);
  // The text grows with the panel: a height of 86 gives a size of about 57, and 104 gives about
  // 69.
  const ui::Style style = ui::kAmount.Sized(height * 0.66f);
  return {root, ui::Amount(row, "pepper", rules.Picture("currency"), "", {}, {430, height}, style),
          ui::Amount(row, "crystals", "ui/crystal", "", {}, {280, height}, style)};
}

void NewCactusWindow::SetIncomeText(int level, int crystalIncome, double pepperIncome) {
  const bool huge = level == kHugeLevel;
  // The word about pots takes the heading's place, as both sit at nearly the same height. Level 6
  // thus shows it above the small panel, while level 15 shows the heading above the huge one.
  potPanel_.SetActive(level == kPotLevel);
  heading_.object().SetActive(level != kPotLevel);
  smallPanel_.root.SetActive(!huge);
  hugePanel_.root.SetActive(huge);
  const RewardPanel& panel = huge ? hugePanel_ : smallPanel_;
  panel.pepper.label.text = (huge ? "+" : "") + BigSumFormatter::FormatEveryThirdPower(pepperIncome);
  panel.crystals.label.text = fmt::format("+{}", crystalIncome);
  // Hidden at zero, so that no "+0" appears.
  panel.crystals.object().SetActive(crystalIncome != 0);
}

}  // namespace pg::CommonEventLogic

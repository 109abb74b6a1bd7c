/*
 * Builds the window that sells VIP membership and the one that hands out the daily crystals. Both
 * leave the granting to VipMembershipSystem: a tap calls it, and it answers through a signal that
 * turns the join button into a notice that membership is held. The system also decides when the
 * daily window appears.
 */
#include "shop/vip/vip_windows.h"

#include "core/cloud/save_manager.h"
#include "frame/kit/kit.h"
#include "garden/income/fly_animations.h"
#include "shop/vip/vip_membership_system.h"

namespace pg {
namespace {

struct Perk {
  const char* name;
  const char* art;
  const char* key;
};

// The cards appear in this order, from top to bottom.
constexpr Perk kPerks[] = {
    {"noAds", "shop/no_ads", "vip_no_ads"},
    {"slots", "shop/vip_slots", "vip_slots"},
    {"speed", "progression/icon_acceleration", "vip_speed"},
    {"daily", "shop/daily_crystals", "vip_daily"},
};

const std::string kDailyCrystals = std::to_string(VipMembershipSystem::kDailyCrystals);

}  // namespace

VIPMembershipWindow::VIPMembershipWindow() {
  // As large as the shop, which it covers.
  Object& panel =
      ui::MakeWindow(object(), {.title = "vip_title", .size = {990, 1520}, .at = {0, 70}, .tone = ui::Tone::Orange})
          .panel;
  constexpr Vec2 kCrownAt{0, -460};
  ui::Rays(panel, kCrownAt, 540);
  ui::Bob(ui::Picture(panel, "crown", "shop/crown", kCrownAt, {400, 334}).object(), 6);
  ui::Sparkles(panel, kCrownAt, {520, 240});

  // Four cards of 174 with gaps of 14 take 4 * 174 + 3 * 14 = 738. Centred on 104 they reach from
  // -265 to 473, between the crown, which ends at -293, and the button, which starts at 510. A
  // further perk would need a new layout.
  Object& perks = ui::Column(panel, "perks", {0, 104}, 14);
  for (const Perk& perk : kPerks) {
    Object& card = ui::Card(perks, perk.name, {}, {840, 174});
    ui::Picture(card, "icon", perk.art, {-324, -4}, {136, 136});
    // Every text is given the crystal count, whether it uses it or not, so no perk needs a case of
    // its own.
    ui::LocalizedText(card, "text", perk.key, {80, -4}, {630, 140}, ui::kBody.Sized(38).Left(), {kDailyCrystals});
  }

  buyVipBtn_ = &ui::TextButton(panel, "buyVipBtn", "vip_join", {0, 590}, {840, 160});
  // BuyVIPMembership also runs whenever a member's garden starts, so the cloud save is made here,
  // for the click alone, and after the grant so that it includes it.
  buyVipBtn_->clicked.Connect(this, [] {
    VipMembershipSystem::instance->BuyVIPMembership();
    SaveManager::SaveDataToCloud();
  });
  // Must be connected before the system's OnStart, which sends false for a member; otherwise the
  // button would still offer membership.
  VipMembershipSystem::MakeBuyBtnActive.Connect(this, &VIPMembershipWindow::MakeBtnInteractableByParameter);
}

// The label shrinks from 60 to 40 when membership is held, as a sentence then replaces the single
// word.
void VIPMembershipWindow::MakeBtnInteractableByParameter(bool param) {
  constexpr float kWordSize = 60;
  constexpr float kSentenceSize = 40;
  buyVipBtn_->SetAvailable(param);
  buyVipBtn_->label.style.size = param ? kWordSize : kSentenceSize;
  ui::SetKey(buyVipBtn_->label, param ? "vip_buy" : "vip_bought");
}

VIPDailyRewardWindow::VIPDailyRewardWindow() {
  const ui::Window window = ui::MakeWindow(
      object(), {.title = "vip_daily_title", .size = {820, 940}, .tone = ui::Tone::Orange, .closeButton = false});
  // Going back claims the reward just as the button does, so neither way out loses the day's
  // crystals.
  window.back->action = [this] { OkBtnListener(); };
  constexpr Vec2 kPictureAt{0, -150};
  ui::Rays(window.panel, kPictureAt, 640);
  ui::Bob(ui::Picture(window.panel, "picture", "shop/daily_crystals", kPictureAt, {360, 360}).object());
  ui::Sparkles(window.panel, kPictureAt, {520, 360});
  ui::Amount(window.panel, "amount", "ui/crystal", kDailyCrystals, {0, 140}, {660, 110}, ui::kAmount.Sized(84));
  ui::TextButton(window.panel, "okBtn", "vip_daily_claim", {0, 310})
      .clicked.Connect(this, &VIPDailyRewardWindow::OkBtnListener);
}

// ClaimDailyReward does not look at the stored day; the check made before the window is shown is
// what keeps it to once a day. The window is therefore hidden as part of the claim, and not
// destroyed, because another day will show it again.
void VIPDailyRewardWindow::OkBtnListener() {
  VipMembershipSystem::ClaimDailyReward();
  CrystalFlyAnimController::instance->ShowHardCoinAnimationWithoutAddingIncome();
  object().Hide();
}

}  // namespace pg

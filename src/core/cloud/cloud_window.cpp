/*
 * Shows the cloud record beside the local progress and passes the player's answer to the save
 * manager. The constructor builds the window once; each opening refills the question and both
 * columns before it shows. Each of the two buttons gives its answer and hides the window.
 */
#include "core/cloud/cloud_window.h"

#include "core/cloud/save_manager.h"
#include "core/text/big_sum_formatter.h"
#include "frame/kit/kit.h"
#include "frame/windows/save_trouble_notice.h"

namespace pg {
namespace {

// Three resets show as "+30%". The 64-bit type widens the product, so that a large count does not
// overflow an int.
constexpr int64_t kBonusPercentPerReset = 10;
// With their centres 216 to either side of the middle, cards 412 wide leave 216 - 206 = 10 on each
// side, a gap of 20.
constexpr float kColumnX = 216;
constexpr Vec2 kCardSize{412, 720};
constexpr Vec2 kChoiceSize{412, 150};

Label& AddFigure(Object& card, std::string name, std::string_view captionKey, std::string_view icon, float y) {
  Object& row = ui::Inset(card, name + "Row", {0, y}, {368, 116});
  ui::Picture(row, "icon", icon, {-126, 0}, {84, 84});
  ui::LocalizedText(row, "caption", captionKey, {48, -26}, {248, 44}, ui::kNote);
  // The name is moved only here, after the row has made its own from it. The text stays empty
  // until Column::Show fills it.
  return ui::Text(card, std::move(name), "", {48, y + 22}, {248, 56}, ui::kHeading.Sized(44));
}

}  // namespace

CloudWindow::CloudWindow() {
  const ui::Window window = ui::MakeWindow(object(), {.title = "cloud_title",
                                                      .size = {980, 1300},
                                                      .tone = ui::Tone::Blue,
                                                      .closeButton = false,
                                                      .backKey = false,
                                                      .layer = 2});
  // Above the tutorial of a fresh installation, which would otherwise cover the choice.
  object().order += Order::kOverlay - Order::kWindows;
  Object& panel = window.panel;
  question_ = &ui::LocalizedText(panel, "question", "cloud_question", {0, -440}, {830, 160}, ui::kBody.Sized(38));
  cloud_ = AddColumn(ui::Card(panel, "cloud", {-kColumnX, 20}, kCardSize), "cloud_in_cloud", "cloud/cloud");
  local_ = AddColumn(ui::Card(panel, "local", {kColumnX, 20}, kCardSize), "cloud_on_device", "cloud/device");
  ui::TextButton(panel, "loadFromCloudBtn", "cloud_load", {-kColumnX, 480}, kChoiceSize, ui::Tone::Blue)
      .clicked.Connect(this, &CloudWindow::LoadFromCloudBtnListener);
  ui::TextButton(panel, "saveLocalSaving", "cloud_keep", {kColumnX, 480}, kChoiceSize)
      .clicked.Connect(this, &CloudWindow::SaveLocalSavingBtnListener);
}

CloudWindow::Column CloudWindow::AddColumn(Object& card, std::string_view titleKey, std::string_view art) {
  ui::LocalizedText(card, "title", titleKey, {0, -300}, {370, 76}, ui::kHeading.Sized(42));
  ui::Picture(card, "picture", art, {0, -160}, {240, 200});
  // Rows 116 high at steps of 126 leave 10 between them.
  return {&AddFigure(card, "maxLevelText", "cloud_level", "ui/blossom", 16),
          &AddFigure(card, "coinsText", "cloud_coins", "ui/coin", 142),
          &AddFigure(card, "resetBonusText", "cloud_bonus", "progression/icon_reset", 268)};
}

void CloudWindow::Column::Show(const Progress& progress) const {
  maxLevelText->text = std::to_string(progress.level);
  coinsText->text = BigSumFormatter::FormatEveryThirdPower(progress.coins);
  resetBonusText->text = fmt::format("+{}%", progress.resetCount * kBonusPercentPerReset);
}

void CloudWindow::SpawnCloudWindow(const Progress& cloud, const Progress& local) {
  // The window is reused, so both branches set the question; otherwise the cause of an earlier
  // failure would stay.
  if (const std::optional<std::string>& trouble = SaveManager::instance->restoreTrouble()) {
    ui::SetKey(*question_, "cloud_not_loaded", {SaveTroubleNotice::Cause(*trouble)});
  } else {
    ui::SetKey(*question_, "cloud_question");
  }
  cloud_.Show(cloud);
  local_.Show(local);
  object().Show();
}

void CloudWindow::LoadFromCloudBtnListener() {
  // This leaves the choosing state before the window hides. Were the choice still open,
  // CheckCloudAndLocalSave would find the window closed and open it again.
  SaveManager::instance->LoadProgressFromCloud();
  object().Hide();
}

void CloudWindow::SaveLocalSavingBtnListener() {
  SaveManager::instance->KeepLocalProgress();
  object().Hide();
}

}  // namespace pg

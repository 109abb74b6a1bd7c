/*
 * Gives the service tests a session that goes through the real start-up into a small garden, along
 * with helpers for scripts, for waiting on servers and for reading the journal. Start may be
 * called again to restart over the same stored data, while ForgetEverything clears the preferences
 * between cases.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "core/saver.h"
#include "frame/kit/kit.h"
#include "platform/services/outside_services.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "services/ads/rewarded_video.h"
#include "services/services.h"

namespace pg {

/// Stands for any window that offers something for a video.
class VideoOffer : public Component {
 public:
  explicit VideoOffer(int& rewards) {
    Button& video = ui::VideoButton(object(), "videoBtn", "notice_ok", {0, 700});
    Button& leave = ui::TextButton(object(), "leaveBtn", "notice_ok", {0, 860});
    video.clicked.Connect(this, [&] {
      PlayRewardedVideo(this, {.reward = [&rewards] { ++rewards; }, .button = &video, .closeButton = &leave});
    });
  }
};

/// The real start-up, followed by a garden that holds only the services' windows and a video offer.
class ServicesFixture : public testing::Test {
 protected:
  // A test also fails if it leaves an unexpected fault behind.
  ~ServicesFixture() override { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

  void Start() {
    session.Quit();
    session.Launch();
    // Registered after the launch and before the first step, so the start-up finds this scene when
    // it gets to the garden.
    Scenes::Get().Register("GameScene", [this](Object& scene) {
      const ui::SceneSkeleton skeleton = ui::BuildSceneSkeleton(scene);
      skeleton.hud.AddChild("offer").Add<VideoOffer>(rewards);
      skeleton.manager.newsWindow = ui::AddWindow(skeleton.windows, "NewsWindow", {}).root;
      AddServicesToGarden(skeleton.scripts, skeleton.windows);
    });
    StepInRealTimeUntil([] { return Scenes::Get().activeName() == "GameScene"; });
    session.Wait(0.1);
  }

  /// For whatever waits on a server.
  void StepInRealTimeUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      // A failed ASSERT leaves this helper only. The test records the failure and goes on.
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      session.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  void Run(std::string_view script) { Play(session, script); }
  void ForgetEverything() {
    // Only the preferences are deleted, so files such as the journal stay.
    session.Quit();
    session.WithPreferences([](Preferences& preferences) { preferences.DeleteAll(); });
  }

  /// The journal's game events since the last call, each as its name followed by its parameters' JSON.
  std::vector<std::string> TakeEvents() {
    if (session.running()) Platform::Get().WaitForWriters();
    const auto path = session.options().platform.dataFolder / "analytics.jsonl";
    constexpr std::string_view kBetween = R"(","parameters":)";
    std::vector<std::string> events;
    std::ifstream journal(path);
    for (std::string line; std::getline(journal, line);) {
      const std::size_t name = line.find("MERGE_");
      if (name == line.npos) continue;
      // Drops the brace that closes the whole record, so the line ends with that of the
      // parameters.
      line.pop_back();
      // Turns ..."MERGE_BlockADS","parameters":{...} into MERGE_BlockADS {...}. The name lies
      // before the replaced part, so its position still holds.
      events.push_back(line.replace(line.find(kBetween), kBetween.size(), " ").substr(name));
    }
    std::filesystem::remove(path);
    return events;
  }

  int rewards = 0;
  Session session;
  // Must stay below session, since members are initialized in the order of their declaration.
  OutsideOptions& outside = session.outside();
};

}  // namespace pg

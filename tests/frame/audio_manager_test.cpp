/*
 * Checks that the audio manager keeps volume apart from playback: a switch changes source gains,
 * while a clip's own loop flag decides whether it goes on.
 */
#include <gmock/gmock.h>

#include "core/saver.h"
#include "frame/frame_fixture.h"

namespace pg {

namespace {

using AudioManagerTest = FrameFixture;

TEST_F(AudioManagerTest, EachSwitchSilencesItsOwnKindWithoutStoppingIt) {
  // Stored before the manager is added, so that it starts with both music sources silent and the
  // sound at full gain.
  Saver::SetData("musicVolume", 0);
  AudioManager& audio = AddPersistent<AudioManager>("audio");
  const auto gains = [&] {
    return std::vector{audio.Find("Music")->source->gain(), audio.Find("delivery_music")->source->gain(),
                       audio.Find("buy")->source->gain()};
  };
  audio.Play("Music");
  EXPECT_THAT(gains(), testing::ElementsAre(0, 0, 1));

  audio.SetMusicOn(true);
  audio.SetSoundOn(false);
  EXPECT_THAT(gains(), testing::ElementsAre(1, 1, 0));
  EXPECT_TRUE(audio.CheckPlayingSound("Music"));
}

TEST_F(AudioManagerTest, EveryNameHasAClipAndOnlyMusicGoesOn) {
  AudioManager& audio = AddPersistent<AudioManager>("audio");
  // Drops faults from setting up, so the next check sees those of the plays alone.
  TakeFaults();
  for (const Sound& sound : audio.sounds) audio.Play(sound.name);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  // Ten seconds outlast the clips that do not loop.
  engine->Run(10);
  for (const Sound& sound : audio.sounds) EXPECT_EQ(audio.CheckPlayingSound(sound.name), sound.loop) << sound.name;

  const LogCapture log;
  audio.Play("music");
  audio.Stop("music");
  EXPECT_FALSE(audio.CheckPlayingSound("music"));
  EXPECT_EQ(log.Count("s == null"), 2);
}

}  // namespace

}  // namespace pg

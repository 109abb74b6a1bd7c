/*
 * Plays WAV clips through OpenAL and times every voice on the real clock, so that playing() works
 * the same without a device. The Mixer owns the device and its context. A Voice reads its file at
 * the first Play and creates an OpenAL source only if the Mixer is audible; a `source_` of 0 marks
 * a silent voice, and the OpenAL calls after loading are skipped for it.
 */
#include "engine/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/base/time.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace pg {
namespace {

// Filled straight from the first 16 bytes of the file's "fmt " chunk, so the order and widths of
// the fields must stay as they are.
struct WaveFormat {
  std::uint16_t encoding, channels;
  std::uint32_t sampleRate, bytesPerSecond;
  std::uint16_t bytesPerFrame, bitsPerSample;
};

/// Reads up to the samples and gives their size in bytes, or 0.
std::uint32_t ReadWaveHeader(std::istream& file, WaveFormat& format) {
  constexpr int kRiffHeaderSize = 12;
  struct {
    char id[4];
    std::uint32_t size;
  } chunk;
  file.seekg(kRiffHeaderSize);
  while (file.read(reinterpret_cast<char*>(&chunk), sizeof chunk)) {
    const std::string_view id(chunk.id, sizeof chunk.id);
    // Stops with the file standing at the first sample, where Load reads on. If no format came
    // before, `bitsPerSample` is still 0 and so is the result; the check on `bytesPerSecond`
    // protects Load's division.
    if (id == "data") return format.bitsPerSample == 16 && format.bytesPerSecond > 0 ? chunk.size : 0;
    // Worked out before the format is read, as that chunk may be longer than the struct: of 18
    // bytes, 16 are read and the seek passes the other 2.
    const auto next = file.tellg() + std::streamoff{chunk.size};
    if (id == "fmt ") file.read(reinterpret_cast<char*>(&format), sizeof format);
    file.seekg(next);
  }
  return 0;
}

/// On a machine without sound the system's libraries complain at length, and there is nothing to complain of.
ALCdevice* OpenDeviceQuietly() {
  // `errors` keeps the real stderr, so that it can be put back once the device is open.
  const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(errors);
  close(nowhere);
  return device;
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it was made on.
// Keep `handle` first.
struct Mixer::Device {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{OpenDeviceQuietly(), alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{
      handle ? alcCreateContext(handle.get(), nullptr) : nullptr, alcDestroyContext};
};

Mixer::Mixer(bool openDevice) {
  if (!openDevice) return;
  device_ = std::make_unique<Device>();
  if (!device_->context || !alcMakeContextCurrent(device_->context.get())) device_.reset();
}

Mixer::~Mixer() {
  // OpenAL does not destroy a context that is still current, so it is let go before `device_` is.
  if (device_) alcMakeContextCurrent(nullptr);
}

void Mixer::SetPaused(bool paused) {
  paused_ = paused;
  if (device_) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle.get());
}

Voice::Voice(std::string clipName, bool loop, float pitch)
    : clipName_(std::move(clipName)), loop_(loop), pitch_(pitch) {}

Voice::~Voice() {
  if (!source_) return;
  alDeleteSources(1, &source_);
  alDeleteBuffers(1, &buffer_);
}

void Voice::Load() {
  std::ifstream file(fmt::format("{}/sounds/{}.wav", ProgramFolder(), clipName_), std::ios::binary);
  WaveFormat format{};
  const std::uint32_t bytes = ReadWaveHeader(file, format);
  if (bytes == 0) return ReportFault(fmt::format("There is no sound {}", clipName_));
  // 88200 bytes at 44100 bytes per second last 2 s, or 1 s at pitch 2. Set before the return
  // below, because silent voices need it too.
  length_ = static_cast<double>(bytes) / format.bytesPerSecond / pitch_;
  if (!Mixer::Get().audible()) return;

  std::vector<char> samples(bytes);
  file.read(samples.data(), bytes);
  alGenBuffers(1, &buffer_);
  alBufferData(buffer_, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(bytes), static_cast<ALsizei>(format.sampleRate));
  alGenSources(1, &source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
  alSourcei(source_, AL_LOOPING, loop_);
  alSourcef(source_, AL_PITCH, pitch_);
  alSourcef(source_, AL_GAIN, gain_);
}

void Voice::Play() {
  // Marked as loaded even when loading fails, so a missing clip is reported once and not at every
  // Play.
  if (!std::exchange(loaded_, true)) Load();
  // Paused after 3 s, `mark_` holds 3; resuming at clock time 10 makes it 7, so the elapsed time
  // goes on from 3. From any other state the clip starts over.
  mark_ = Time::realNow() - (state_ == State::Paused ? mark_ : 0);
  state_ = State::Playing;
  if (source_) alSourcePlay(source_);
  Mixer::Get().played.Emit(clipName_);
}

void Voice::Stop() {
  state_ = State::Stopped;
  if (source_) alSourceStop(source_);
}

void Voice::Pause() {
  // A clip that has run out is not paused, so its next Play starts from the beginning.
  if (!playing()) return;
  state_ = State::Paused;
  mark_ = Time::realNow() - mark_;
  if (source_) alSourcePause(source_);
}

// Nothing resets `state_` when a clip runs out; the clock alone ends it, and a loop ends only by
// Stop or Pause.
bool Voice::playing() const { return state_ == State::Playing && (loop_ || Time::realNow() - mark_ < length_); }

void Voice::SetGain(float gain) {
  gain_ = gain;
  if (source_) alSourcef(source_, AL_GAIN, gain);
}

}  // namespace pg

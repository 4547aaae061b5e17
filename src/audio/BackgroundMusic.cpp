#include "audio/BackgroundMusic.h"

#include <optional>

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "platform/playback/AudioOutput.h"
#include "platform/engine/Api.h"

namespace audio {

void BackgroundMusic::Start() {
  // The check lives on the screen's object: a screen left before the device
  // opened never starts its piece.
  static_cast<void>(engine::StartRoutine(host(), [this]() -> std::optional<float> {
    const playback::AudioOutput* output = engine::Current().backend().audioOutput();
    const auto device = output ? output->device() : playback::AudioOutput::Device::kAbsent;
    if (device == playback::AudioOutput::Device::kOpening) return config::kDeviceCheckSeconds;
    if (device == playback::AudioOutput::Device::kOpen) AudioSystem::Instance().PlayBGM(piece);
    return std::nullopt;
  }));
}

}  // namespace audio

// The image button's sounds: WAVE bytes played from memory, or the program's built-in
// click clip, both asynchronously through the system's player. A new sound replaces one
// still playing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvane {

// The name of the built-in click clip among the program's WAVE resources.
inline constexpr char kBuiltinClickResource[] = "movu2_IDR_WAVE1";

// A sound's bytes, shared so that the player can keep them while it still reads them.
using WaveBytes = std::shared_ptr<const std::vector<uint8_t>>;

// Shares a copy of `bytes`; nullptr for none.
WaveBytes ShareWaveBytes(const std::vector<uint8_t>& bytes);

// Plays a whole RIFF WAVE file from memory (SND_MEMORY | SND_ASYNC | SND_NODEFAULT |
// SND_NOWAIT). Nothing for null or empty bytes. The bytes stay alive until a later sound
// has taken the player over, even if their owner lets them go.
void PlayWaveBytes(const WaveBytes& bytes);

// Plays the built-in click clip of the program's own module (SND_RESOURCE | SND_ASYNC |
// SND_NODEFAULT | SND_NOWAIT).
void PlayBuiltinClick();

// What was asked of the player, for tests: the sound (bytes or the resource name), the
// flags and what PlaySoundA answered.
struct SoundRequest {
  const void* sound = nullptr;
  DWORD flags = 0;
  bool accepted = false;
};
using SoundObserver = void (*)(const SoundRequest& request);

// Calls `observer` after every PlaySoundA call of the buttons; nullptr stops it.
void SetSoundObserver(SoundObserver observer);

}  // namespace quorvane

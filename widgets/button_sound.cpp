#include "widgets/button_sound.h"

#include <mmsystem.h>

#include "app/binding/late_bound_system_function.h"

namespace quorvane {
namespace {

SoundObserver g_observer = nullptr;

// The bytes the player may still be reading. Never freed: the player thread can outlive
// the static destructors at exit.
WaveBytes& BytesInPlayer() {
  static auto* held = new WaveBytes;
  return *held;
}

bool Play(const void* sound, HMODULE module, DWORD flags) {
  // The sound library is loaded with the first sound, not at start-up.
  static const auto play_sound = LateBoundSystemFunction<decltype(&::PlaySoundA)>("winmm.dll", "PlaySoundA");
  const bool accepted = play_sound != nullptr && play_sound(static_cast<LPCSTR>(sound), module, flags) != FALSE;
  if (g_observer != nullptr) g_observer({sound, flags, accepted});
  return accepted;
}

}  // namespace

WaveBytes ShareWaveBytes(const std::vector<uint8_t>& bytes) {
  return bytes.empty() ? nullptr : std::make_shared<const std::vector<uint8_t>>(bytes);
}

void PlayWaveBytes(const WaveBytes& bytes) {
  if (!bytes || bytes->empty()) return;
  // A call that the player accepted has stopped the sound before it, so those bytes may
  // go; after a refusal the earlier sound may still be playing and keeps its bytes.
  if (Play(bytes->data(), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT | SND_NOWAIT)) BytesInPlayer() = bytes;
}

void PlayBuiltinClick() {
  Play(kBuiltinClickResource, ::GetModuleHandleA(nullptr), SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOWAIT);
}

void SetSoundObserver(SoundObserver observer) { g_observer = observer; }

}  // namespace quorvane

/*
 * Synthesises the button sounds from decaying sine waves, the longer click with a burst of noise
 * as well, and wraps them as WAVE files. Each sound starts from a fixed data size, derives its
 * frame count from it, computes float samples with a fade at the end, and passes them through
 * Pcm16Bytes to WriteWave. The rate used for the sample times must equal the one given in the
 * format, or pitch and length change.
 */
#include "tools/media/sounds.h"

#include <cmath>

#include "tools/media/canvas.h"
#include "tools/media/wave_writer.h"

namespace quorvane::media {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Short fade at the end so no sound stops on a jump.
float EndFade(size_t frame, size_t frames) {
  // About a twentieth of the sound; the + 1 keeps the divisor above zero. For 2,593 frames the
  // fade is 130 long: frame 2,463 still has gain 1 and the last frame 1/130.
  const size_t fade = frames / 20 + 1;
  return frame + fade >= frames ? static_cast<float>(frames - frame) / fade : 1.0f;
}

// Interleaved stereo samples: `left` and `right` give each channel at time t (seconds).
template <typename Left, typename Right>
std::vector<float> Stereo(size_t frames, double rate, Left left, Right right) {
  std::vector<float> samples;
  samples.reserve(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const double t = i / rate;
    samples.push_back(left(t) * EndFade(i, frames));
    samples.push_back(right(t) * EndFade(i, frames));
  }
  return samples;
}

}  // namespace

std::vector<uint8_t> MakeOverSound() {
  constexpr size_t kDataBytes = 5187;
  constexpr double kRate = 11025;
  // Two bytes per mono sample, rounded down: 5,187 / 2 = 2,593 frames.
  const size_t frames = kDataBytes / 2;
  std::vector<float> samples;
  for (size_t i = 0; i < frames; ++i) {
    const double t = i / kRate;
    // The amplitudes add up to 0.77, so the tick stays below clipping.
    const double tick = 0.55 * std::exp(-t / 0.004) * std::sin(kTwoPi * 2900 * t) +
                        0.22 * std::exp(-t / 0.015) * std::sin(kTwoPi * 1250 * t);
    samples.push_back(static_cast<float>(tick) * EndFade(i, frames));
  }
  // 5,187 is odd: the last byte is half a sample, kept silent.
  return WriteWave({1, 11025, 16, true}, Pcm16Bytes(samples, kDataBytes));
}

std::vector<uint8_t> MakeClickSound() {
  constexpr size_t kDataBytes = 115436;
  constexpr double kRate = 22050;
  // A fixed seed keeps the noise, and with it the file, identical on every run.
  SeededRandom noise(7);
  std::vector<float> burst(256);
  for (float& n : burst) n = noise.Between(-1, 1);
  auto click = [&](double t, double delay, double ring_hz) {
    t -= delay;
    // Silent before the delay has passed; this also keeps a negative time from being cast to the
    // unsigned index below.
    if (t < 0) return 0.0f;
    const size_t n = static_cast<size_t>(t * kRate);
    // The 256 noise values last about 11.6 ms at 22,050 Hz, after which the snap is zero.
    const double snap = n < burst.size() ? 0.6 * burst[n] * std::exp(-t / 0.0015) : 0.0;
    const double knock = 0.5 * std::exp(-t / 0.018) * std::sin(kTwoPi * 190 * t);
    const double ring = 0.14 * std::exp(-t / 0.32) * std::sin(kTwoPi * ring_hz * t) *
                        (1 + 0.25 * std::sin(kTwoPi * 4 * t));
    return static_cast<float>(snap + knock + ring);
  };
  // Four bytes per stereo frame: 28,859 frames, about 1.31 seconds.
  const size_t frames = kDataBytes / 4;
  return WriteWave({2, 22050, 16, false},
                   Pcm16Bytes(Stereo(frames, kRate, [&](double t) { return click(t, 0, 660); },
                                     [&](double t) { return click(t, 0.0004, 664); }),
                              kDataBytes));
}

std::vector<uint8_t> MakeBuiltinClickSound() {
  constexpr size_t kDataBytes = 5104;
  constexpr double kRate = 22050;
  auto click = [](double t) {
    return static_cast<float>(0.6 * std::exp(-t / 0.006) * std::sin(kTwoPi * 1500 * t) +
                              0.3 * std::exp(-t / 0.012) * std::sin(kTwoPi * 420 * t));
  };
  const size_t frames = kDataBytes / 4;
  // One function serves both channels, so left and right are identical.
  return WriteWave({2, 22050, 16, false},
                   Pcm16Bytes(Stereo(frames, kRate, click, click), kDataBytes));
}

}  // namespace quorvane::media

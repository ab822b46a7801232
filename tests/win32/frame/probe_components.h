// Component types of the frame tests: a probe box (a static control that records the
// frame's messages and has a text, a number, a re-creating property and a font), a probe
// button (a button type that acts on Enter) and a probe timer (a type never shown).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/state/library_descriptor.h"
#include "template/component_type_id.h"
#include "template/unit_id.h"

namespace quorvane::test {

constexpr ComponentTypeId kProbeBoxType = 0x00010002;
constexpr ComponentTypeId kProbeButtonType = 0x00010003;
constexpr ComponentTypeId kProbeTimerType = 0x00010004;

// Own properties of the probe types.
enum ProbeProperty : int32_t {
  kProbeText = 0,      // text
  kProbeNumber = 1,    // integer
  kProbeRecreate = 2,  // integer; a write asks for re-creation
  kProbeFont = 3,      // font
};

struct ProbeBlock {
  int32_t number = 0;
  std::string text;
  std::vector<uint8_t> font;
};

std::vector<uint8_t> EncodeProbeBlock(const ProbeBlock& block);

// An identifier as eight upper-case hex digits, as the logs show it.
std::string HexId(uint32_t value);

// What the probes saw, in order: "<message> <unit id in hex>" for the frame's messages
// 0x806F, 0x8004 and 0x8076, and "create <unit id>" for every creation.
std::vector<std::string>& ProbeLog();

// The test library: type 1 the real form window, 2 to 4 the probes.
const LibraryDescriptor* const* ProbeLibraries();
constexpr uint32_t kProbeLibraryCount = 1;

}  // namespace quorvane::test

/*
 * Supplies a small component library, so that the frame can build real windows whose behaviour the
 * tests can observe. The frame finds the library through ProbeLibraries and calls a type's create
 * function, which decodes the unit's property block and wraps a STATIC window in a ProbeBox. Box,
 * button and timer share that one class and differ in their type id and flags. Creation and the
 * frame's building messages are appended to ProbeLog, where the tests read their order.
 */
#include "tests/win32/frame/probe_components.h"

#include <windows.h>

#include <array>
#include <cstdio>

#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"
#include "app/live_windows/component.h"
#include "app/live_windows/form_window.h"
#include "app/live_windows/frame_link.h"

namespace quorvane::test {
namespace {

// Reads number, text and font in the order EncodeProbeBlock writes them, so both must change
// together. Bytes left over after the font make the block invalid, as does a block that ends
// early.
bool DecodeProbeBlock(ByteView bytes, ProbeBlock& out) {
  ByteReader in(bytes);
  return in.ReadInt32(out.number).ok() && in.ReadCountedText(out.text).ok() && in.ReadByteBlock(out.font).ok() &&
         in.AtEnd();
}

class ProbeBox : public Component {
 public:
  // Both failures, a bad block and a window that can't be created, return nullptr before an object
  // is allocated or a line is logged. The block is moved into the object last, since the window
  // still needs its text.
  static Component* Create(ComponentTypeId type, const ComponentCreateParams& params) {
    ProbeBlock block;
    if (!DecodeProbeBlock(params.property_block, block)) return nullptr;
    HWND hwnd = ::CreateWindowExA(0, "STATIC", block.text.c_str(), WS_CHILD | params.style, params.left, params.top,
                                  params.width, params.height, params.parent,
                                  reinterpret_cast<HMENU>(static_cast<intptr_t>(params.control_id)),
                                  ::GetModuleHandleA(nullptr), nullptr);
    if (hwnd == nullptr) return nullptr;
    auto* box = new ProbeBox(type, params, std::move(block));
    box->Attach(hwnd);
    ProbeLog().push_back("create " + HexId(params.unit_id));
    return box;
  }

  // The return value asks the frame to re-create the component's window: true for kProbeRecreate
  // alone. The other properties take effect in place.
  bool SetOwnProperty(int index, const PropertyValue& value) override {
    switch (index) {
      case kProbeText:
        block_.text = value.Text();
        ::SetWindowTextA(hwnd(), block_.text.c_str());
        return false;
      case kProbeNumber: block_.number = static_cast<int32_t>(value.word); return false;
      case kProbeRecreate: block_.number = static_cast<int32_t>(value.word); return true;
      case kProbeFont: block_.font = value.Bytes(); return false;
      default: return false;
    }
  }

  void GetOwnProperty(int index, PropertyValue& value) override {
    switch (index) {
      case kProbeText: value.SetText(block_.text); break;
      case kProbeNumber:
      case kProbeRecreate: value.word = static_cast<uint32_t>(block_.number); break;
      case kProbeFont: value.SetBytes(block_.font); break;
      default: break;
    }
  }

  // Encodes the current values, not those the box was created with, so changes made through
  // SetOwnProperty are included.
  std::vector<uint8_t> PropertyBlock() const override { return EncodeProbeBlock(block_); }
  bool IsDefaultButton() const override { return type() == kProbeButtonType; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == kComponentCreated || message == kFormComponentsCreated || message == kComponentLoadFinished) {
      char name[8];
      std::snprintf(name, sizeof(name), "%04X", message);
      ProbeLog().push_back(std::string(name) + " " + HexId(unit_id()));
      // Raised while the form is still being built: must reach no handler.
      if (message == kComponentCreated) RaiseEvent(form_id(), unit_id(), 0);
      return 0;
    }
    return Component::HandleMessage(message, wparam, lparam);
  }

 private:
  ProbeBox(ComponentTypeId type, const ComponentCreateParams& params, ProbeBlock block)
      : Component(type, params), block_(std::move(block)) {}

  ProbeBlock block_;
};

Component* CreateBox(const ComponentCreateParams& p) { return ProbeBox::Create(kProbeBoxType, p); }
Component* CreateButton(const ComponentCreateParams& p) { return ProbeBox::Create(kProbeButtonType, p); }
Component* CreateTimer(const ComponentCreateParams& p) { return ProbeBox::Create(kProbeTimerType, p); }

// The first eight rows are the common properties, and the probe's own follow from Text on. A row's
// position is its property index, so a row inserted among the first eight would shift the others.
// The window type uses the same table but counts just those eight.
constexpr PropertyDescriptor kProbeRows[] = {
    {"left", "", kKindInteger, kDataInteger},       {"top", "", kKindInteger, kDataInteger},
    {"width", "", kKindInteger, kDataInteger},      {"height", "", kKindInteger, kDataInteger},
    {"tag", "", kKindText, kDataText},              {"visible", "", kKindBoolean, kDataBoolean},
    {"disable", "", kKindBoolean, kDataBoolean},    {"MousePointer", "", kKindCursor, kDataCursor},
    {"Text", "", kKindText, kDataText},             {"Number", "", kKindInteger, kDataInteger},
    {"Recreate", "", kKindInteger, kDataInteger},   {"Font", "", kKindFont, kDataFont},
};

// The descriptor points into the types array, and pointer points at the descriptor. A copied or
// moved object would keep the old addresses, so it has to stay where it was built.
struct Library {
  std::array<ComponentTypeDescriptor, 4> types{};
  LibraryDescriptor library{};
  const LibraryDescriptor* pointer = nullptr;

  Library() {
    types[0] = {"", "window", kTypeRaisesEvents, 8, kProbeRows, &FormWindow::Create};
    types[1] = {"", "ProbeBox", kTypeRaisesEvents, 12, kProbeRows, &CreateBox};
    types[2] = {"", "ProbeButton", kTypeRaisesEvents | kTypeButton, 12, kProbeRows, &CreateButton};
    types[3] = {"", "ProbeTimer", kTypeFlagsTimer, 12, kProbeRows, &CreateTimer};
    library = {"probe", 4, types.data(), 0, nullptr, &RuntimeLibraryNotify};
    pointer = &library;
  }
};

}  // namespace

std::string HexId(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%08X", value);
  return text;
}

std::vector<uint8_t> EncodeProbeBlock(const ProbeBlock& block) {
  ByteWriter out;
  out.WriteInt32(block.number);
  out.WriteCountedText(block.text);
  out.WriteByteBlock(block.font);
  return out.Take();
}

std::vector<std::string>& ProbeLog() {
  // Never deleted, so components that are destroyed late in the process can still reach the log.
  static auto* log = new std::vector<std::string>;
  return *log;
}

const LibraryDescriptor* const* ProbeLibraries() {
  static const Library* const library = new Library;
  return &library->pointer;
}

}  // namespace quorvane::test

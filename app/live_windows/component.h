// A live component: the system window of one unit of a loaded form, with the four
// operations every component type offers the frame (create through its type's factory,
// set and get an own property, and give its current property block).
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/state/library_descriptor.h"
#include "bytes/byte_view.h"
#include "template/component_type_id.h"
#include "template/unit_id.h"

namespace quorvane {

// Private messages between the frame and its components.
enum : UINT {
  kQueryComponentObject = 0x8002,  // answered with the component's own object
  kFormComponentsCreated = 0x8004,
  kComponentCreated = 0x806F,
  kComponentLoadFinished = 0x8076,
};

// The arguments of a type's create operation.
struct ComponentCreateParams {
  ByteView property_block;
  DWORD style = 0;
  HWND parent = nullptr;  // the form's window, or the owner for a window unit
  int control_id = 0;
  HMENU menu = nullptr;  // window unit only
  int left = 0, top = 0, width = 0, height = 0;
  UnitId form_id = 0;
  UnitId unit_id = 0;
  bool design_mode = false;  // always off
  bool modal = false;        // window unit: loaded modally
};

// The value record that own-property getters and setters exchange with the frame.
// Words travel in `word` / `second`; texts and byte sets as `data` + `length` (a text
// without its terminator). A getter that makes the data keeps it in `storage`.
struct PropertyValue {
  uint32_t word = 0;
  uint32_t second = 0;
  const uint8_t* data = nullptr;
  size_t length = 0;
  std::vector<uint8_t> storage;

  void SetBytes(std::vector<uint8_t> bytes) {
    storage = std::move(bytes);
    data = storage.data();
    length = storage.size();
  }
  void SetText(const std::string& text) { SetBytes(std::vector<uint8_t>(text.begin(), text.end())); }
  std::string Text() const { return data != nullptr ? std::string(reinterpret_cast<const char*>(data), length) : std::string(); }
  std::vector<uint8_t> Bytes() const { return data != nullptr ? std::vector<uint8_t>(data, data + length) : std::vector<uint8_t>(); }
};

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  HWND hwnd() const { return hwnd_; }
  UnitId form_id() const { return form_id_; }
  UnitId unit_id() const { return unit_id_; }
  ComponentTypeId type() const { return type_; }

  // Applies own property `index` (0-based after the common eight). Returns true when
  // the component must be re-created for the value to take effect.
  virtual bool SetOwnProperty(int index, const PropertyValue& value) = 0;
  virtual void GetOwnProperty(int index, PropertyValue& value) = 0;
  // The component's current properties as a stored block (used when it is re-created).
  virtual std::vector<uint8_t> PropertyBlock() const = 0;

  // Pre-translation of a message for this component's window or one below it; true
  // consumes it.
  virtual bool PreTranslate(MSG&) { return false; }
  // A key the component handles itself, not the form (Enter in a multi-line edit box).
  virtual bool WantsKey(WPARAM) const { return false; }
  // A button type that acts on Enter.
  virtual bool IsDefaultButton() const { return false; }
  // A notification or colour request that the system sent to the parent form about this
  // component's window (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR..., WM_NOTIFY); true when
  // handled, with the answer in `result`.
  virtual bool HandleReflected(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

  // The component whose window is `hwnd`, or nullptr.
  static Component* FromHandle(HWND hwnd);
  // True while `hwnd` is still the window of `component`. An event handler may destroy the
  // component that raised the event (it is deleted at WM_NCDESTROY): after raising one, a
  // component asks this, with its handle and `this` taken before, and touches nothing of
  // itself when the answer is no.
  static bool StillMapsTo(HWND hwnd, const Component* component);

 protected:
  Component(ComponentTypeId type, const ComponentCreateParams& params);
  // Takes `hwnd` as this component's window: registers it, subclasses its procedure,
  // and from then on the component lives as long as the window.
  void Attach(HWND hwnd);
  // Messages of the window; the default passes them to the original procedure and raises
  // the common events.
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT CallOriginal(UINT message, WPARAM wparam, LPARAM lparam);
  // Raises a common event for mouse, keyboard and focus messages. Returns false when the
  // event's handler destroyed this component: `this` must not be touched then.
  [[nodiscard]] bool RaiseCommonEvent(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;
  ComponentTypeId type_ = 0;
  UnitId form_id_ = 0;
  UnitId unit_id_ = 0;
};

}  // namespace quorvane

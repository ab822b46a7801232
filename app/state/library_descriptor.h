// What the frame knows of each runtime library and of each component type in it: the
// static descriptors the program header points to. Component types are found by
// ComponentTypeId (library number and type number, both 1-based).
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane {

// The single entry from libraries and components into the frame: (code, first, second).
using SystemNotifyFunction = intptr_t (*)(int32_t code, intptr_t first, intptr_t second);

// A library's own notify function: code 1 hands it SystemNotify at start-up, code 6
// tells it the program ends.
using LibraryNotifyFunction = intptr_t (*)(int32_t code, intptr_t first, intptr_t second);

// Library notification codes (frame to library).
enum : int32_t {
  kLibraryNotifyStart = 1,
  kLibraryNotifyEnd = 6,
};

// ComponentTypeDescriptor flags.
enum : uint32_t {
  kTypeRaisesEventsLegacy = 0x04,    // events are delivered for the type
  kTypeRaisesEvents = 0x40,          // events are delivered for the type (every type here)
  kTypeContainer = 0x100,            // children listed after a 0 entry are other pages
  kTypeOptionButton = 0x400,         // arrow keys move among neighbours
  kTypeButton = 0x800,               // Enter may raise its event 0
  kTypeNeverShown = 0x8000,          // no visible window at run time (the timer)
  kTypeNotFocusable = 0x10000,       // skipped by the Tab walk
  kTypeDragsForm = 0x4000000,        // a press on it drags a DragAnywhere form
  kTypeFlagsTimer = 0x80008040,
};

// Data-type codes of properties (how a value crosses between program and component).
enum PropertyDataType : uint16_t {
  kDataWord = 1000,
  kDataInteger = 1001,
  kDataDoubleWord = 1002,
  kDataBoolean = 1003,
  kDataLongWord = 1004,
  kDataText = 1005,
  kDataChoice = 1006,
  kDataPicture = 1009,
  kDataIcon = 1010,
  kDataCursor = 1011,
  kDataSound = 1012,
  kDataFont = 1013,
  kDataColour = 1014,
  kDataBackColour = 1015,
  kDataList = 1017,
  kDataItemBytes = 1023,
  kDataItemData = 1024,
};

// Property kind codes as the template tables name them.
enum PropertyKind : uint16_t {
  kKindInteger = 0x3E9,
  kKindBoolean = 0x3EB,
  kKindText = 0x3ED,
  kKindChoice = 0x3EE,
  kKindPicture = 0x3F1,
  kKindIcon = 0x3F2,
  kKindCursor = 0x3F3,
  kKindSound = 0x3F4,
  kKindFont = 0x3F5,
  kKindColour = 0x3F6,
  kKindFileName = 0x3F8,
  kKindBackColour = 0x3F9,
  kKindDataSource = 0x3FA,
  kKindDataField = 0x3FC,
  kKindList = 0x400,
};

// One row of a type's property table; the common eight come first.
struct PropertyDescriptor {
  const char* name;     // English name
  const char* chinese;  // GBK name, may be empty
  PropertyKind kind;
  PropertyDataType data_type;
};

struct ComponentCreateParams;  // the Win32 create arguments (app/live_windows/component.h)
class Component;               // a live component (app/live_windows/component.h)

// Creates a live component, or returns nullptr when the block is rejected or the system
// window cannot be made. The component owns itself: it is deleted with its window.
using ComponentFactory = Component* (*)(const ComponentCreateParams& params);

struct ComponentTypeDescriptor {
  const char* chinese_name;  // GBK
  const char* english_name;
  uint32_t flags;
  uint32_t property_count;  // common eight included
  const PropertyDescriptor* properties;
  ComponentFactory factory;  // nullptr: the type cannot be created
  uint32_t own_property_count() const { return property_count > 8 ? property_count - 8 : 0; }
  bool present() const { return english_name != nullptr; }
};

struct LibraryDescriptor {
  const char* name;
  uint32_t type_count;
  const ComponentTypeDescriptor* types;  // type-number order; unused slots are all zero
  uint32_t command_count;
  const void* const* commands;
  LibraryNotifyFunction notify;
};

}  // namespace quorvane

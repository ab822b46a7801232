/*
 * Checks that late binding yields the real export of a system library, keeps that library loaded,
 * and answers nullptr when either name is unknown.
 */
#include "app/binding/late_bound_system_function.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>

namespace quorvane {
namespace {

TEST(LateBoundSystemFunction, BindsTheSystemLibrarysExportAndKeepsTheLibrary) {
  const auto play_sound = LateBoundSystemFunction<decltype(&::PlaySoundA)>("winmm.dll", "PlaySoundA");
  ASSERT_NE(play_sound, nullptr);
  // GetModuleHandleA adds no reference, so the frees below are not balanced by anything this test
  // took.
  HMODULE module = ::GetModuleHandleA("winmm.dll");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(play_sound), reinterpret_cast<void*>(::GetProcAddress(module, "PlaySoundA")));
  // Pinned: however often someone frees it, the function stays callable.
  for (int i = 0; i < 3; ++i) ::FreeLibrary(module);
  EXPECT_EQ(::GetModuleHandleA("winmm.dll"), module);
}

// The first lookup fails on the export, the second on the library itself.
TEST(LateBoundSystemFunction, AnAbsentExportOrLibraryIsNoFunction) {
  EXPECT_EQ(FindLateBoundSystemFunction("winmm.dll", "NoSuchExport"), nullptr);
  EXPECT_EQ(FindLateBoundSystemFunction("no_such_library.dll", "PlaySoundA"), nullptr);
}

}  // namespace
}  // namespace quorvane

/*
 * Finds the ANSI code page of a process by following addresses through its memory: the system
 * query gives the process block, the block gives the code-page table, and the table's header gives
 * the number. SecondLocaleMismatchIn turns the result into a message for a test. Addresses and
 * offsets follow the 32-bit layout throughout.
 */
#include "tests/win32/support/second_locale.h"

#include <cstdint>
#include <string>

#include "tests/win32/support/wine_pace.h"

namespace quorvane::test {
namespace {

// PROCESS_BASIC_INFORMATION as the system fills it for a 32-bit process.
struct BasicInformation {
  LONG exit_status;
  std::uint32_t peb;
  std::uint32_t affinity_mask;
  LONG base_priority;
  std::uint32_t process_id;
  std::uint32_t parent_process_id;
};
static_assert(sizeof(BasicInformation) == 24, "the 32-bit layout");

using QueryInformationProcess = LONG(WINAPI*)(HANDLE process, int information_class, void* information,
                                              ULONG length, ULONG* returned);

constexpr std::uint32_t kAnsiCodePageDataOffset = 0x58;  // in a 32-bit process block

// Copies raw bytes into a T, so T must be a plain data type laid out as in the other process. A
// partial read counts as a failure.
template <typename T>
std::optional<T> ReadFrom(HANDLE process, std::uint32_t address) {
  T value{};
  SIZE_T done = 0;
  if (!::ReadProcessMemory(process, reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(address)), &value,
                           sizeof(value), &done) ||
      done != sizeof(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

bool InSecondLocalePass() {
  // Only the first character is compared, so a value such as "10" also counts as set.
  char value[4] = {};
  return ::GetEnvironmentVariableA("QUORVANE_SECOND_LOCALE", value, sizeof(value)) > 0 && value[0] == '1';
}

std::optional<UINT> AnsiCodePageOf(HANDLE process) {
  // ntdll.dll is loaded in every Win32 process, so its handle is there without loading it; the
  // lookup runs once.
  static const auto query = reinterpret_cast<QueryInformationProcess>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  if (query == nullptr) return std::nullopt;
  BasicInformation basic{};
  ULONG returned = 0;
  if (query(process, 0 /* ProcessBasicInformation */, &basic, sizeof(basic), &returned) != 0 || basic.peb == 0) {
    return std::nullopt;
  }
  // With the block at 0x7FFDE000, for example, the table's address is read from 0x7FFDE058.
  const std::optional<std::uint32_t> table = ReadFrom<std::uint32_t>(process, basic.peb + kAnsiCodePageDataOffset);
  if (!table || *table == 0) return std::nullopt;
  // The table's header: its size in words, then the code page.
  struct Header {
    std::uint16_t size_in_words;
    std::uint16_t code_page;
  };
  const std::optional<Header> header = ReadFrom<Header>(process, *table);
  if (!header || header->code_page == 0) return std::nullopt;
  return header->code_page;
}

std::string SecondLocaleMismatchIn(HANDLE process, const char* what) {
  if (!InSecondLocalePass() || !CrossProcessMemoryReachable()) return std::string();
  const std::optional<UINT> code_page = AnsiCodePageOf(process);
  // An unreadable code page is reported as a mismatch, so the check cannot pass without having
  // looked.
  if (!code_page) return std::string("the code page of ") + what + " could not be read";
  if (*code_page == kSecondLocaleCodePage) return std::string();
  return std::string(what) + " does not run under the second locale: its texts were checked under code page " +
         std::to_string(*code_page);
}

}  // namespace quorvane::test

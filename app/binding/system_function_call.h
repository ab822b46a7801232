// Calling a system function by its table index: the index is bound on first use,
// the arguments are passed as 32-bit words, and the stack is checked after the call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "app/state/system_function_table.h"

namespace quorvane {

// Calls `function` with `count` words; a stack difference after the call is run-time
// error 6. Returns the function's 32-bit result.
uint32_t CallAddressChecked(void* function, const uint32_t* words, uint32_t count);

// Calls system function `index` with `count` words (bound on first use; see
// BindSystemFunction for its errors). Before InitialiseFrame the program's own table
// and the system loader are used. Returns the function's 32-bit result.
uint32_t CallSystemFunctionWords(uint32_t index, const uint32_t* words, uint32_t count);

namespace call_detail {

// One argument as the 32-bit word the function receives.
template <typename T>
uint32_t ToCallWord(T value) {
  if constexpr (std::is_pointer_v<T>) {
    return static_cast<uint32_t>(reinterpret_cast<std::uintptr_t>(value));
  } else if constexpr (std::is_null_pointer_v<T>) {
    return 0;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<uint32_t>(static_cast<std::underlying_type_t<T>>(value));
  } else {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "system functions take 32-bit words");
    return static_cast<uint32_t>(value);
  }
}

}  // namespace call_detail

// Calls system function `index` with `args` as its arguments; the argument count is the
// declaration the stack check holds the function to. Returns the function's result.
template <typename... Args>
uint32_t CallSystemFunction(uint32_t index, Args... args) {
  const uint32_t words[sizeof...(Args) + 1] = {call_detail::ToCallWord(args)..., 0};
  return CallSystemFunctionWords(index, words, static_cast<uint32_t>(sizeof...(Args)));
}

// Calls the function at `function` (found at run time) with `args`, checked like
// CallSystemFunction. Returns the function's result.
template <typename... Args>
uint32_t CallFunctionAtAddress(void* function, Args... args) {
  const uint32_t words[sizeof...(Args) + 1] = {call_detail::ToCallWord(args)..., 0};
  return CallAddressChecked(function, words, static_cast<uint32_t>(sizeof...(Args)));
}

}  // namespace quorvane

// Observing run-time errors in host tests: the hook throws the message and code, so
// a test sees exactly what the box would have shown and goes on.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "app/errors/runtime_error.h"

namespace quorvane::test {

struct ObservedRuntimeError {
  std::string message;
  int32_t code;
};

// Installs the throwing hook for the life of the object.
class RuntimeErrorObserver {
 public:
  RuntimeErrorObserver() : previous_(SetRuntimeErrorHook(&Throw)) {}
  ~RuntimeErrorObserver() { SetRuntimeErrorHook(previous_); }
  RuntimeErrorObserver(const RuntimeErrorObserver&) = delete;
  RuntimeErrorObserver& operator=(const RuntimeErrorObserver&) = delete;

 private:
  static void Throw(const char* message, int32_t code) {
    throw ObservedRuntimeError{message != nullptr ? message : "", code};
  }
  RuntimeErrorHook previous_;
};

// The error `action` raised; fails the test when it raised none.
template <typename Action>
ObservedRuntimeError CatchRuntimeError(Action action) {
  RuntimeErrorObserver observer;
  try {
    action();
  } catch (const ObservedRuntimeError& error) {
    return error;
  }
  ADD_FAILURE() << "no run-time error was raised";
  return {"", -12345};
}

}  // namespace quorvane::test

// A sampling profiler for the start-up benchmarks: a thread that stops the main thread about
// once a millisecond, notes the instruction it stands at, and lets it go on. Each sample is
// written as "<module> <offset> <caller>", so a count by module shows which library the time
// went to. <caller> is the nearest return address into the program's own code found on the
// stack (0 when none), so time spent in Windows is charged to the program's function that
// asked for it; addr2line turns the program's offsets into functions. A stack scan can
// mistake a stale word for a return address: counts, not single samples, tell.
#pragma once

#include <windows.h>

#include <cstdio>
#include <vector>

#include "handles/unique_handle.h"

namespace quorvane::bench {

class SamplingProfiler {
 public:
  SamplingProfiler() {
    samples_.reserve(200000);
    // The top of the committed region that holds a local of this thread is its stack's base.
    MEMORY_BASIC_INFORMATION stack{};
    int local = 0;
    if (::VirtualQuery(&local, &stack, sizeof(stack)) != 0) {
      stack_base_ = reinterpret_cast<UINT_PTR>(stack.BaseAddress) + stack.RegionSize;
    }
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(::GetModuleHandleA(nullptr));
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(reinterpret_cast<const char*>(dos) + dos->e_lfanew);
    code_begin_ = reinterpret_cast<UINT_PTR>(dos) + nt->OptionalHeader.BaseOfCode;
    code_end_ = code_begin_ + nt->OptionalHeader.SizeOfCode;
    HANDLE target = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &target,
                      THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, 0);
    target_.reset(target);
    if (target_) sampler_.reset(::CreateThread(nullptr, 0, &SamplingProfiler::Run, this, 0, nullptr));
  }
  SamplingProfiler(const SamplingProfiler&) = delete;
  SamplingProfiler& operator=(const SamplingProfiler&) = delete;
  ~SamplingProfiler() { Stop(); }

  void Stop() {
    if (!sampler_) return;
    ::InterlockedExchange(&stop_, 1);
    ::WaitForSingleObject(sampler_.get(), INFINITE);
    sampler_.reset();
  }

  void Write(const char* path) {
    Stop();
    std::FILE* f = std::fopen(path, "w");
    if (f == nullptr) return;
    for (const Sample& sample : samples_) {
      const DWORD address = sample.eip;
      HMODULE module = nullptr;
      char name[MAX_PATH] = "?";
      if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(address)), &module)) {
        ::GetModuleFileNameA(module, name, sizeof(name));
      }
      const char* base = name;
      for (const char* p = name; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') base = p + 1;
      }
      std::fprintf(f, "%s %lx %lx\n", base,
                   static_cast<unsigned long>(address - reinterpret_cast<UINT_PTR>(module)),
                   static_cast<unsigned long>(sample.caller));
    }
    std::fclose(f);
  }

 private:
  static DWORD WINAPI Run(void* self_pointer) {
    auto* self = static_cast<SamplingProfiler*>(self_pointer);
    while (::InterlockedCompareExchange(&self->stop_, 0, 0) == 0 && self->samples_.size() < self->samples_.capacity()) {
      if (::SuspendThread(self->target_.get()) != static_cast<DWORD>(-1)) {
        CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        if (::GetThreadContext(self->target_.get(), &context)) {
          self->samples_.push_back({context.Eip, self->NearestProgramReturn(context.Eip, context.Esp)});
        }
        ::ResumeThread(self->target_.get());
      }
      ::Sleep(1);
    }
    return 0;
  }

  struct Sample {
    DWORD eip;
    DWORD caller;  // an address in the program's code, 0 when none was found
  };

  bool InProgramCode(UINT_PTR address) const { return address >= code_begin_ && address < code_end_; }

  // The instruction itself when it is the program's, else the first word on the stack,
  // from the stack pointer up, that points into the program's code.
  DWORD NearestProgramReturn(DWORD eip, DWORD esp) const {
    if (InProgramCode(eip)) return eip;
    if (esp == 0 || esp >= stack_base_ || (esp & 3u) != 0) return 0;
    const auto* word = reinterpret_cast<const DWORD*>(static_cast<UINT_PTR>(esp));
    const auto* end = reinterpret_cast<const DWORD*>(stack_base_);
    for (int i = 0; i < 4096 && word < end; ++i, ++word) {
      if (InProgramCode(*word)) return *word;
    }
    return 0;
  }

  UINT_PTR stack_base_ = 0;
  UINT_PTR code_begin_ = 0;
  UINT_PTR code_end_ = 0;
  UniqueKernelHandle target_;
  UniqueKernelHandle sampler_;
  volatile LONG stop_ = 0;
  std::vector<Sample> samples_;
};

}  // namespace quorvane::bench

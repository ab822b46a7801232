// Some cases ask the heap for more than it has, as a runtime library may. AddressSanitizer
// stops the process on such a request unless told to return null, as the process heap does.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

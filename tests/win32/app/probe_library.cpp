// A library that only the probe's own folder holds: the probe binds its one function by
// name, so the library is found only where the folder's name reached the loader whole.
extern "C" __declspec(dllexport) int QuorvaneProbeAnswer() { return 42; }

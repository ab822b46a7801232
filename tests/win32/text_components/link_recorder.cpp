// Stands in for the browser in the test prefix: adds its command line as one line to
// %TEMP%\quorvane_link_recorder.txt (so that one start cannot hide another) and exits. A GUI
// program, so no console window opens over the windows a test is reading pixels from.
#include <windows.h>

#include <cstdio>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  const std::wstring path = std::wstring(temp) + L"quorvane_link_recorder.txt";
  if (std::FILE* f = ::_wfopen(path.c_str(), L"ab")) {
    const wchar_t* line = ::GetCommandLineW();
    std::fwrite(line, sizeof(wchar_t), ::wcslen(line), f);
    std::fwrite(L"\n", sizeof(wchar_t), 1, f);
    std::fclose(f);
  }
  return 0;
}

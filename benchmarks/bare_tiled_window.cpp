// The bare program of the start-up benchmark: takes the main window's background JPEG
// from the same embedded template as the frame's side, decodes it with libjpeg-turbo and
// tiles it into a plain window of the main window's size, then reports the time to its
// first complete paint and its peak working set.
#include <windows.h>

#include <csetjmp>
#include <cstdio>
#include <optional>
#include <vector>

#include <jpeglib.h>

#include "benchmarks/sampling_profiler.h"
#include "benchmarks/startup_measure.h"
#include "benchmarks/buttons_template.h"
#include "program/form_ids.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> bgr;  // bottom-up rows padded to 4 bytes, as a 24-bit DIB
};

Picture g_picture;

struct Trap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void Fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Trap*>(info->err)->jump, 1); }

bool Decode(const std::vector<uint8_t>& bytes) {
  jpeg_decompress_struct info{};
  Trap trap{};
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = Fail;
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  g_picture.width = static_cast<int>(info.output_width);
  g_picture.height = static_cast<int>(info.output_height);
  const int stride = (g_picture.width * 3 + 3) & ~3;
  g_picture.bgr.assign(static_cast<size_t>(stride) * g_picture.height, 0);
  std::vector<unsigned char> row(static_cast<size_t>(g_picture.width) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    const int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, rows, 1);
    unsigned char* out = &g_picture.bgr[static_cast<size_t>(g_picture.height - 1 - y) * stride];
    for (int x = 0; x < g_picture.width; ++x) {
      out[3 * x] = row[3 * x + 2];
      out[3 * x + 1] = row[3 * x + 1];
      out[3 * x + 2] = row[3 * x];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = g_picture.width;
    bmi.bmiHeader.biHeight = g_picture.height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    RECT client;
    ::GetClientRect(hwnd, &client);
    for (int y = 0; y < client.bottom; y += g_picture.height) {
      for (int x = 0; x < client.right; x += g_picture.width) {
        ::StretchDIBits(dc, x, y, g_picture.width, g_picture.height, 0, 0, g_picture.width, g_picture.height,
                        g_picture.bgr.data(), &bmi, DIB_RGB_COLORS, SRCCOPY);
      }
    }
    ::EndPaint(hwnd, &ps);
    return 0;
  }
  return ::DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvane;
  bench::MarkPhase("main");
  // A third argument names a file for the samples of where the main thread stood.
  std::optional<bench::SamplingProfiler> profiler;
  if (argc > 3) profiler.emplace();
  WindowTemplate tmpl;
  WindowProperties window;
  UnitRecord record;
  const WindowForm* form = ReadWindowTemplate(bench::ButtonsOnlyTemplate(), tmpl).ok() ? FindForm(tmpl, kMainWindowFormId) : nullptr;
  if (form == nullptr || !ReadUnitRecord(form->units[0].record, record).ok() ||
      !ReadWindowProperties(record.property_block, window).ok() || !Decode(window.BackPicture)) {
    return 1;
  }
  bench::MarkPhase("decoded");
  WNDCLASSA wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = "BareTiledWindow";
  ::RegisterClassA(&wc);
  // Centred like the tool's main window, so that both see the pointer where the screen
  // has it and answer for it.
  const int width = 677, height = 338;
  HWND hwnd = ::CreateWindowExA(0, "BareTiledWindow", "bare", WS_POPUP | WS_CAPTION,
                                (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                                wc.hInstance, nullptr);
  ::ShowWindow(hwnd, SW_SHOW);
  bench::MarkPhase("window-created");
  ::UpdateWindow(hwnd);
  bench::PaintEverything();
  bench::MarkPhase("painted");
  if (argc > 1) bench::ReportStartup(argv[1]);
  if (argc > 2) bench::ReportPhases(argv[2]);
  if (profiler) profiler->Write(argv[3]);
  return 0;
}

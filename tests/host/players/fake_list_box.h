// In-memory stand-ins for the main window's player list and search box.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "players/player_list_box.h"

namespace quorvane::players {

class FakeListBox : public PlayerListBox {
 public:
  void Clear() override {
    items.clear();
    selection = -1;
  }
  void Append(std::string_view text) override {
    items.emplace_back(text);
    if (redraw) ++appends_while_redrawing;
  }
  std::string ItemText(std::int32_t position) override {
    if (!Contains(position)) return std::string();
    std::string text = items[static_cast<std::size_t>(position)];
    if (reads_back_in_another_code_page) {
      for (char& byte : text) {
        if (static_cast<unsigned char>(byte) >= 0x80) byte = '?';
      }
    }
    return text;
  }
  std::int32_t CurrentSelection() override { return selection; }
  void Select(std::int32_t position) override { selection = Contains(position) ? position : -1; }
  void SetRedraw(bool on) override {
    redraw = on;
    ++redraw_changes;
  }

  std::vector<std::string> Items() const { return {items.begin(), items.end()}; }

  std::deque<std::string> items;
  std::int32_t selection = -1;
  bool redraw = true;
  int redraw_changes = 0;
  int appends_while_redrawing = 0;
  // As an ANSI list box on a system whose code page is not GBK's: the text read back has
  // every double-byte character replaced.
  bool reads_back_in_another_code_page = false;

 private:
  bool Contains(std::int32_t position) const {
    return position >= 0 && static_cast<std::size_t>(position) < items.size();
  }
};

class FakeSearchBox : public SearchTextBox {
 public:
  std::string Content() override { return content; }
  std::string content;
};

}  // namespace quorvane::players

// In-memory stand-ins for the main window's player list and search box. A deque, so that
// taking items from the front costs what it costs in a real list box, not a vector's shift.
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
  void Append(std::string_view text) override { items.emplace_back(text); }
  std::string ItemText(std::int32_t position) override {
    return Contains(position) ? items[static_cast<std::size_t>(position)] : std::string();
  }
  void Remove(std::int32_t position) override {
    if (Contains(position)) items.erase(items.begin() + position);
  }
  std::int32_t CurrentSelection() override { return selection; }

  std::vector<std::string> Items() const { return {items.begin(), items.end()}; }

  std::deque<std::string> items;
  std::int32_t selection = -1;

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

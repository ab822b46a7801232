// How the find filter scales with the length of the player list. Not a test: run it by hand
// (build/host/tests/host/players/players_find_benchmark); the complexity line should say
// O(N). Under the host build's sanitizers only the shape of the curve means anything.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "players/player_item_text.h"
#include "players/player_operations.h"
#include "tests/host/players/fake_list_box.h"

namespace quorvane::players {
namespace {

// What a fill leaves: mixed single- and double-byte names, each ending in "zz".
std::vector<ListedPlayer> Listed(std::int64_t count) {
  std::vector<ListedPlayer> listed;
  for (std::int64_t n = 0; n < count; ++n) {
    const std::string name_b = "Bo\xD2\xA6" + std::to_string(n % 97);
    listed.push_back({0, 0, FormatPlayerItemText(static_cast<std::uint32_t>(n), "Adams\xC3\xF7zz", name_b)});
  }
  return listed;
}

// Every item matches only at its very end, so each is scanned whole and kept.
void BM_KeepMatchingItemsAllKept(benchmark::State& state) {
  FakeListBox list;
  const std::vector<ListedPlayer> listed = Listed(state.range(0));
  for (auto _ : state) {
    KeepMatchingItems(list, listed, "ZZ");
  }
  if (list.items.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("items lost");
  state.SetComplexityN(state.range(0));
}

// A typical search by number: most items go.
void BM_KeepMatchingItemsByDigit(benchmark::State& state) {
  FakeListBox list;
  const std::vector<ListedPlayer> listed = Listed(state.range(0));
  for (auto _ : state) {
    KeepMatchingItems(list, listed, "1");
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_KeepMatchingItemsAllKept)->RangeMultiplier(2)->Range(1250, 20000)->Complexity();
BENCHMARK(BM_KeepMatchingItemsByDigit)->RangeMultiplier(2)->Range(1250, 20000)->Complexity();

}  // namespace
}  // namespace quorvane::players

BENCHMARK_MAIN();

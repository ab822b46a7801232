// The `HyperLinker` component: a one-line link that changes colour under the pointer and
// after it has been followed, and opens its web or e-mail target on a left click.
#pragma once

#include <windows.h>

#include <string>

#include "app/live_windows/component.h"
#include "template/hyper_linker_properties.h"

namespace quorvane {

class HyperLinker : public Component {
 public:
  // The create operation of the type; nullptr when the block is rejected or the window
  // cannot be made.
  static Component* Create(const ComponentCreateParams& params);

  bool SetOwnProperty(int index, const PropertyValue& value) override;
  void GetOwnProperty(int index, PropertyValue& value) override;
  std::vector<uint8_t> PropertyBlock() const override;

  // Fills the clip box and draws the link text in its current colour.
  void Paint(HDC dc, const RECT& clip) const;
  bool hover() const { return hover_; }
  bool visited() const { return visited_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  HyperLinker(const ComponentCreateParams& params, HyperLinkerProperties props);
  std::string ShownText() const;
  void OnMouseMove(POINT point);
  // Opens the target through the shell, else through the registered browser; true on success.
  bool Follow() const;

  HyperLinkerProperties props_;
  bool hover_ = false;
  bool visited_ = false;
};

}  // namespace quorvane

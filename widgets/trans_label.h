// The `TransLabel` component: text drawn straight over whatever lies beneath it, with an
// optional engraved, embossed or shadow copy. It has no background and no own events.
#pragma once

#include <windows.h>

#include "app/live_windows/component.h"
#include "template/trans_label_properties.h"

namespace quorvane {

class TransLabel : public Component {
 public:
  // The own property that holds the text (GBK).
  static constexpr int kCaptionProperty = 0;

  // The create operation of the type; nullptr when the block is rejected or the window
  // cannot be made.
  static Component* Create(const ComponentCreateParams& params);

  bool SetOwnProperty(int index, const PropertyValue& value) override;
  void GetOwnProperty(int index, PropertyValue& value) override;
  std::vector<uint8_t> PropertyBlock() const override;

  // Draws the label's text into `dc` over the client rectangle; nothing for empty text.
  void Paint(HDC dc) const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  TransLabel(const ComponentCreateParams& params, TransLabelProperties props);
  // Makes everything under the label repaint, bottom of the z-order first, then the label.
  void Refresh();

  TransLabelProperties props_;
};

}  // namespace quorvane

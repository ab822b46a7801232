#include "program/window_settings.h"

namespace quorvane {

WindowProperties ToolWindowSettings(const std::string& caption, const MediaFiles& media) {
  WindowProperties w;
  w.Caption = caption;
  w.StartPosition = 1;    // centred on the screen
  w.Border = 2;           // fixed frame with title bar
  w.ControlBox = 1;
  w.MaxButton = 0;
  w.MinButton = 0;
  w.Movable = 1;
  w.ShowInTaskbar = 1;
  w.AlwaysOnTop = 0;
  w.KeepTitleActive = 0;
  w.DragAnywhere = 0;
  w.EnterMovesFocus = 0;
  w.EscCloses = 1;
  w.F1OpensHelp = 0;
  w.HelpFile = "";
  w.HelpContext = 0;
  w.Shape = 0;
  w.ClassName = "";
  w.BackColor = kSystemDefaultColor;  // button face
  w.BackPicture = media.w1_background;
  w.BackPictureMode = 1;  // tiled from the top-left corner
  w.BackMusic = {};
  w.MusicPlayCount = 0;
  w.Icon = media.i1_icon;
  return w;
}

PicBoxProperties ToolPhotograph(const MediaFiles& m) {
  PicBoxProperties p;
  p.Border = 0;
  p.BackColor = kSystemDefaultColor;  // button face
  p.Picture = m.p_photo;
  p.DisplayMode = 1;  // stretched to fill the box
  p.PlayAnimation = 1;
  p.DataSource = "";
  p.DataField = "";
  return p;
}

}  // namespace quorvane

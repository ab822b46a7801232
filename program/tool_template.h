// The tool's own window template: MainWindow and HelpWindow with every setting,
// built from readable tables and the media files.
#pragma once

#include <cstdint>
#include <vector>

#include "program/media_files.h"
#include "template/window_template.h"

namespace quorvane {

// MainWindow: the start window with the player list, search box, six image
// buttons, photograph, link and timer.
WindowForm BuildMainWindowForm(const MediaFiles& media);

// HelpWindow: the usage text, the author's name and the photograph.
WindowForm BuildHelpWindowForm(const MediaFiles& media);

// Both forms, MainWindow first.
WindowTemplate BuildToolTemplate(const MediaFiles& media);

// The template's bytes, as embedded in the program.
std::vector<uint8_t> WriteToolTemplate(const MediaFiles& media);

}  // namespace quorvane

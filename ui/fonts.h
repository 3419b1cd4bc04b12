#pragma once

namespace zuk::ui {

// The window layout names Windows fonts; map each once at start to an installed face of the same
// kind: the text font to a sans, the cry's comic face to Comic Neue, the grid and value fonts to a
// monospace.
void InstallFontSubstitutes();

} // namespace zuk::ui

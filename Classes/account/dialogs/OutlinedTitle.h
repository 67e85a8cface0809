#pragma once

class ZVControlButton;

namespace account {

/// The title that the code gives a green, blue or red button: white with an ink outline, as the labels on coloured
/// buttons are, in place of the black that only a light button carries. Keeps the title's text and about its size.
void outlineTitle(ZVControlButton* button);

} // namespace account

#pragma once

class ZVControlButton;

/// Actions that leave or give something up (Forfeit, EXIT FLOOR) are red buttons, so that they never look like the
/// way on. The title becomes white with an ink outline, which reads on red where a black or red title does not.
namespace LeavingButton {

/// The red face and the outlined title, for a button that the code gives its title. Keeps the title's text and its
/// size as near as the outlined fonts have it.
void apply(ZVControlButton* button);

/// The outlined font nearest to a title of that size.
const char* fontFor(float titleSize);

} // namespace LeavingButton

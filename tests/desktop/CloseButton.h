#pragma once

/// Does what a window manager does when the player clicks the close button of the game's window.
void pressCloseButton();

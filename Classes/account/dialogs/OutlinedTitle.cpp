/*
 * Reads the size of a button's present title, then gives the button a bitmap font chosen for that
 * size, in white.
 */
#include "account/dialogs/OutlinedTitle.h"

#include "engine/text/Label.h"
#include "shell/widgets/LeavingButton.h"
#include "shell/widgets/ZVControlButton.h"

using namespace engine;

namespace {

constexpr float DEFAULT_TITLE_SIZE = 28;

} // namespace

namespace account {

void outlineTitle(ZVControlButton* button) {
    float titleSize = DEFAULT_TITLE_SIZE;
    // The cast gives null for a missing or different title node; then, or without a font file, 28
    // stands.
    if (const auto* title = dynamic_cast<Label*>(button->getTitleLabelForState(ControlButton::State::Normal));
        title && !title->getTTFConfig().fontFilePath.empty()) {
        titleSize = title->getTTFConfig().fontSize;
    }
    button->setTitleBMFontForState(LeavingButton::fontFor(titleSize));
    button->setTitleColorForState(Color3B::WHITE);
    button->finalize();
}

} // namespace account

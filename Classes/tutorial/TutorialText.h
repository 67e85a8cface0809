#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// The tutorial's speech bubble.
class TutorialText : public engine::Node {
public:
    enum class Variant { Character = 0 };
    using Callback = std::function<void(TutorialText*)>;

    static TutorialText* create(Variant variant, const std::string& text);
    static TutorialText* create(Variant variant, const std::string& text, const std::string& buttonText,
                                const Callback& callback);

    void doAutoFadeIn();
    void doAutoFadeOut(bool cleanup);
};

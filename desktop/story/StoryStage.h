#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <functional>

namespace desktop {

/// What a story shows: an animated scene, with a caption, a prompt and a prize over it. It takes no input.
class StoryStage : public engine::Node {
public:
    bool init() override;

    /// Plays the scene named after the video and stays on its last picture. `ended` runs once, also without a scene.
    void play(const std::string& video, std::function<void()> ended);
    /// An empty text or a null picture hides it.
    void setCaption(const std::string& text);
    void setPrompt(const std::string& text);
    void setPrize(engine::Sprite* picture);

private:
    /// A short caption, such as a prize's name, gets a plate of its own size, no larger than the scene's.
    void fitCaptionPanel();

    engine::Node* m_movieHolder = nullptr;
    engine::Node* m_prizeHolder = nullptr;
    engine::Node* m_captionPanel = nullptr;
    engine::Label* m_caption = nullptr;
    engine::Label* m_prompt = nullptr;
    engine::Size m_largestPanel;
};

} // namespace desktop

/*
 * Shows a story inside a frame scene whose named nodes hold the movie, caption, prompt and prize.
 * init has to succeed before anything else is called, since the other methods use those nodes
 * without checking them. A movie's end is not reported by the movie itself: play puts a timed
 * action on the holder, which calls back after the timeline's length.
 */
#include "desktop/story/StoryStage.h"

#include "engine/Engine.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/scenes/ZVLoaderLibrary.h"

#include <algorithm>

using namespace engine;

namespace desktop {
namespace {

constexpr const char* TIMELINE = "play";
/// A node whose name starts so emits the particle effect of that name.
constexpr std::string_view EMITTER = "story_";
constexpr float FADE_SECONDS = 0.3f;
// Also the length of a story whose scene cannot be loaded, so `ended` is still called from an
// action.
constexpr float SHORTEST_SECONDS = 1;
/// Between a caption and its plate's edges.
constexpr float CAPTION_SIDE_MARGIN = 40;
constexpr float CAPTION_TOP_MARGIN = 20;
constexpr float NARROWEST_PANEL = 240;

Node* loadScene(const std::string& name) {
    return SceneReader(ZVLoaderLibrary::newDefaultNodeLoaderLibrary())
        .readNodeGraphFromFile("ui/" + name + ".ccbi", nullptr, Director::getInstance()->getWinSize());
}

// Visits children before their parent. A visitor may therefore add children to the node it is
// given, as startEmitter does, without disturbing the loop over them.
void forEachNode(Node* node, const std::function<void(Node*)>& visit) {
    for (Node* child : node->getChildren())
        forEachNode(child, visit);
    visit(node);
}

void startEmitter(Node* node) {
    if (!node->getName().starts_with(EMITTER))
        return;
    if (ZVParticleNode* particles = ZVParticleNode::createWithEffect(node->getName()))
        node->addChild(particles);
}

// Returns early for a text already on show, so that setting it again does not restart the fade.
// Otherwise a running fade is stopped first, or two would drive the same opacity. The node and the
// label may be the same object, as for the prompt.
void show(Node* node, Label* label, const std::string& text) {
    if (node->isVisible() && label->getString() == text)
        return;
    label->setString(text);
    node->setVisible(!text.empty());
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(FadeIn::create(FADE_SECONDS));
}

} // namespace

bool StoryStage::init() {
    Node* frame = loadScene("StoryStage");
    if (!frame)
        return false;
    addChild(frame);
    std::map<std::string, Node*> named;
    forEachNode(frame, [&named](Node* node) { named[node->getName()] = node; });
    // Looking up an absent name yields null, which the return statement below turns into a failed
    // init.
    m_movieHolder = named["movie"];
    m_prizeHolder = named["prize"];
    m_captionPanel = named["captionPanel"];
    m_caption = dynamic_cast<Label*>(named["caption"]);
    m_prompt = dynamic_cast<Label*>(named["prompt"]);
    // The scene's own plate size is the upper limit, so it is kept before fitCaptionPanel first
    // changes it.
    if (m_captionPanel)
        m_largestPanel = m_captionPanel->getContentSize();
    return m_movieHolder && m_prizeHolder && m_captionPanel && m_caption && m_prompt;
}

void StoryStage::play(const std::string& video, std::function<void()> ended) {
    m_movieHolder->removeAllChildren();
    // Drops the former movie's pending callback, so it cannot fire during the new one.
    m_movieHolder->stopAllActions();
    float seconds = SHORTEST_SECONDS;
    // "intro.mp4" loads "ui/Story_intro.ccbi"; a name without a dot is used whole.
    if (Node* movie = loadScene("Story_" + video.substr(0, video.rfind('.')))) {
        m_movieHolder->addChild(movie);
        forEachNode(movie, startEmitter);
        if (auto* timelines = dynamic_cast<AnimationManager*>(movie->getUserObject())) {
            timelines->runAnimationsForSequenceNamed(TIMELINE);
            seconds = std::max(seconds, timelines->getSequenceDuration(TIMELINE));
        }
    }
    m_movieHolder->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(ended))));
}

void StoryStage::setCaption(const std::string& text) {
    show(m_captionPanel, m_caption, text);
    // Comes after show, because the plate is measured from the new text.
    fitCaptionPanel();
}

void StoryStage::fitCaptionPanel() {
    const Size text = m_caption->getTextSize();
    // A text 300 wide gets a plate of 380, and one 100 wide gets 240 rather than 180. The scene's
    // plate must be at least 240 wide, as std::clamp needs its bounds in order.
    const Size size(std::clamp(text.width + 2 * CAPTION_SIDE_MARGIN, NARROWEST_PANEL, m_largestPanel.width),
                    std::min(text.height + 2 * CAPTION_TOP_MARGIN, m_largestPanel.height));
    m_captionPanel->setContentSize(size);
    m_caption->setPosition(size.width / 2, size.height / 2);
}

void StoryStage::setPrompt(const std::string& text) {
    show(m_prompt, m_prompt, text);
}

void StoryStage::setPrize(Sprite* picture) {
    m_prizeHolder->removeAllChildren();
    if (!picture)
        return;
    // The picture's own scale is read before it is set to zero, so that it grows to the size the
    // caller chose.
    const float scale = picture->getScale();
    picture->setScale(0);
    picture->runAction(EaseBackOut::create(ScaleTo::create(2 * FADE_SECONDS, scale)));
    m_prizeHolder->addChild(picture);
}

} // namespace desktop

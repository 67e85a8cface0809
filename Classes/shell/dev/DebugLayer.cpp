/*
 * Builds debug buttons of one look, places them in columns or centred rows, and fades an overlay
 * in and out. Both CREATE_SIMILAR functions go through CREATE_BUTTON and then copy the reference's
 * anchor point, because their offsets are measured from anchor to anchor. The instance methods
 * share the shown flag: toggleVisibility flips it, and getAnotherSong does nothing while it is
 * off.
 */
#include "shell/dev/DebugLayer.h"

#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVControlButton.h"

using namespace engine;

namespace {

constexpr int LAST_PAGE = 2;
constexpr Vec2 TITLE_ANCHOR(0.5f, 0.4f);
constexpr float TITLE_MARGIN = 20;
constexpr float FADE_TIME = 0.16f;
constexpr int FADE_IN_TAG = 1;
constexpr int FADE_OUT_TAG = 2;

void fade(Node* node, bool in) {
    const auto type = in ? ZVActions::FadeActionType::FadeIn : ZVActions::FadeActionType::FadeOutAndHide;
    ZVActions::runProportionalFadeVisibilityAction(node, type, FADE_TIME, 0, OPAQUE, FADE_IN_TAG, FADE_OUT_TAG);
}

// The result is a position, not an edge: a node at y 500 with height 60 gives 420. The visible gap
// is exactly 20 when the next node has the same height and anchor.
float yBelow(const Node* node) {
    return node->getPositionY() - node->getBoundingBox().size.height - DebugLayer::VERTICAL_BUTTON_GAP;
}

float widthOf(const Node* node) {
    return node->getBoundingBox().size.width;
}

} // namespace

const std::vector<std::vector<std::string>> DebugLayer::SONGS = {
    {"Deal me five and deal them true", "One for the goblin and four for you"},
    {"The tower is tall and the stairs are long", "A pair of twos will not keep you strong"},
    {"Spades for the forest and hearts for the flame", "Lose or win it is all one game"},
};

ZVControlButton* DebugLayer::CREATE_BUTTON(const ButtonLook& look, Vec2 position) {
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("btn_size2.png");
    ZVControlButton* button =
        ZVControlButton::create(Label::createWithBMFont(look.font, look.title, TextHAlignment::Center), background);
    button->setScale(ZVApp::designScalar());
    button->setPreferredSize(background->getOriginalSize() + look.margin);
    button->setTitleColorForState(look.color);
    button->setLabelAnchorPoint(TITLE_ANCHOR);
    button->setPosition(position);
    button->finalize();
    setButtonToMaxLabelSize(button, TITLE_MARGIN * ZVApp::designScalar());
    return button;
}

ZVControlButton* DebugLayer::CREATE_SIMILAR_BUTTON_UNDER(const Node* reference, const ButtonLook& look) {
    ZVControlButton* button = CREATE_BUTTON(look, {ZVApp::screenCenter().x, yBelow(reference)});
    button->setAnchorPoint(reference->getAnchorPoint());
    return button;
}

ZVControlButton* DebugLayer::CREATE_SIMILAR_BUTTON_ABOVE(const Node* reference, const ButtonLook& look) {
    // The box height already includes the scale, so the rise is in the parent's units.
    const float rise = reference->getBoundingBox().size.height + SLIM_VERTICAL_BUTTON_GAP;
    ZVControlButton* button = CREATE_BUTTON(look, reference->getPosition() + Vec2(0, rise));
    button->setAnchorPoint(reference->getAnchorPoint());
    return button;
}

void DebugLayer::ARRANGE_STUFF(const Node* anchor, const std::vector<Node*>& nodes, float gap) {
    // The centre line runs through the middle node, or through the middle gap.
    const std::size_t middle = nodes.size() / 2;
    // With an odd count the start is the middle node's left edge, with an even count the right end
    // of the middle gap. Two nodes 100 wide with a gap of 20 about x 500 start at 510, and the
    // loop steps back 120 to 390. An empty list reads no node and moves nothing.
    float left = ZVApp::screenCenter().x + (nodes.size() % 2 == 1 ? -widthOf(nodes[middle]) : gap) / 2;
    for (std::size_t index = 0; index < middle; ++index) {
        left -= widthOf(nodes[index]) + gap;
    }
    for (Node* node : nodes) {
        // The cursor holds the node's left edge, so the anchor's share of the width is added to
        // get its position.
        node->setPositionX(left + widthOf(node) * node->getAnchorPoint().x);
        left += widthOf(node) + gap;
        if (anchor) {
            node->setPositionY(yBelow(anchor));
        }
    }
}

void DebugLayer::setButtonToMaxLabelSize(ZVControlButton* button, float margin) {
    const Node* label = button->getTitleLabelForState();
    if (!label || button->getTitleForState().empty()) {
        return;
    }
    const Size size = button->getContentSize();
    const Size title = label->getContentSize();
    // The button only ever grows here. A title 180 wide with a margin of 20 asks for 220, while
    // the height gets no margin.
    button->setPreferredSize({std::max(size.width, title.width + 2 * margin), std::max(size.height, title.height)});
}

void DebugLayer::toggleVisibility() {
    m_overlayShown = !m_overlayShown;
    for (Node* node : m_overlayNodes) {
        fade(node, m_overlayShown);
    }
    // Only hiding goes on to the buttons: Toggle fades in and reads SHOW, and the others fade out.
    if (m_overlayShown) {
        return;
    }
    for (const auto& [id, button] : m_buttons) {
        fade(button, id == Buttons::Toggle);
        if (id == Buttons::Toggle) {
            button->setTitleColorForState(Color3B::GREEN);
            button->setTitleForState("SHOW");
        }
    }
}

void DebugLayer::nextPage() {
    m_page = std::min(m_page + 1, LAST_PAGE);
}

void DebugLayer::prevPage() {
    m_page = std::max(m_page - 1, 0);
}

void DebugLayer::getAnotherSong() {
    if (!m_overlayShown) {
        return;
    }
    const int song = Utils::randomInt(0, static_cast<int>(SONGS.size()) - 1);
    // A repeat of the last song leaves the lines and words as they were. The initial -1 matches no
    // index, so the first draw is kept.
    if (song != m_lastSong) {
        m_lastSong = song;
        m_songLines = SONGS[static_cast<std::size_t>(song)];
        m_songWords = Utils::explodeString(m_songLines.front(), ' ');
    }
}

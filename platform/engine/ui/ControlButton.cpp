/*
 * Runs a button whose title, colour, label and background can differ by state, with Normal
 * standing in for a state that has none of its own. A change to a flag, title or background ends
 * in needsLayout, which first shows the nodes and text of the current state and then sizes the
 * button and its backgrounds. Labels and backgrounds are children of the button, and one node may
 * serve several states. m_center keeps the middle from the last layout, so that titles can be
 * moved by its change.
 */
#include "engine/ui/ControlButton.h"

#include "engine/text/Label.h"

#include <algorithm>

namespace engine {
namespace {

/// Around the title, when the background follows it.
constexpr Size TITLE_MARGINS{16, 4};
// Children that the game adds at 0 lie between the background and the title.
constexpr int BACKGROUND_Z = -1;
constexpr int TITLE_Z = 1;

template <class T>
T lookUp(const ControlButton::StateTable<T>& table, ControlState state, T fallback = {}) {
    auto entry = table.find(state);
    if (entry == table.end()) {
        entry = table.find(ControlState::Normal);
    }
    return entry == table.end() ? fallback : entry->second;
}

/// Gives the state its node, and takes the former one off the button unless another state uses it.
template <class T>
void install(Node& button, ControlButton::StateTable<Handle<T>>& table, ControlState state, T* node, int z) {
    // The table is updated before the search below, so putting the same node in again finds it
    // there and leaves it on the button.
    const Handle<T> former = std::exchange(table[state], node);
    if (former && std::ranges::none_of(table, [&](const auto& entry) { return entry.second.get() == former.get(); })) {
        button.removeChild(former);
    }
    if (node->getParent() != &button) {
        button.addChild(node, z);
    }
}

/// Switches visibility only when the shown node changes, so that one which the game has hidden stays hidden.
template <class T>
void showOnly(const ControlButton::StateTable<Handle<T>>& table, const Node* wanted, const Node*& shown) {
    for (const auto& [state, node] : table) {
        // Unwanted nodes are hidden at every call, which also covers one just installed for a
        // state not in force.
        if (node.get() != wanted || wanted != shown) {
            node->setVisible(node.get() == wanted);
        }
    }
    shown = wanted;
}

// A null node gives null as well, so callers can pass on a failed look-up.
const Label* asTTFLabel(const Node* node) {
    const auto* label = dynamic_cast<const Label*>(node);
    return label && label->getKind() == Label::Kind::TTF ? label : nullptr;
}

} // namespace

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background) {
    return createWith<ControlButton>(&ControlButton::initWithLabelAndBackgroundSprite, label, background);
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    return createWith<ControlButton>(&ControlButton::initWithBackgroundSprite, background);
}

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(Label::create(), Scale9Sprite::create());
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    if (!label || !background || !Layer::init()) {
        return false;
    }
    Layer::setTouchEnabled(true);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setOpacityModifyRGB(true);

    const auto* text = dynamic_cast<HasText*>(label);
    // The label's own text and colour must be in the tables before it is installed, since
    // installing lays the button out and showState writes the tables' values to the label.
    m_titles[State::Normal] = text ? text->getString() : "";
    m_titleColors[State::Normal] = label->getColor();
    setTitleLabelForState(label);
    setBackgroundSpriteForState(background);
    return true;
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* background) {
    // Set before the common set-up, so that its layout takes the size of a background that has
    // one, and not of the title.
    m_adjustBackground = false;
    return initWithLabelAndBackgroundSprite(Label::create(), background);
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& font, float size) {
    return initWithLabelAndBackgroundSprite(Label::createWithTTF(title, font, size), Scale9Sprite::create());
}

// The flags are independent and ranked here: a button both disabled and selected is Disabled, and
// a selected one stays Selected while highlighted.
ControlState ControlButton::getState() const {
    if (!m_enabled) {
        return State::Disabled;
    }
    if (m_selected) {
        return State::Selected;
    }
    return m_highlighted ? State::Highlighted : State::Normal;
}

void ControlButton::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    // States other than Highlighted zoom out, so a disabled or selected button does not grow when
    // touched.
    zoom(m_zoomOnTouchDown && getState() == State::Highlighted);
    needsLayout();
}

void ControlButton::zoom(bool in) {
    constexpr float factor = 1.1f;
    // The flag keeps repeated calls from compounding. The scale is multiplied, not set, so the
    // game's own survives: 2 goes to 2.2 and back to 2.
    if (in != m_zoomed) {
        m_zoomed = in;
        const float change = in ? factor : 1 / factor;
        setScale(getScaleX() * change, getScaleY() * change);
    }
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    m_titles[state] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    return lookUp(m_titles, state);
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    m_titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    return lookUp(m_titleColors, state, Color3B::WHITE);
}

void ControlButton::setTitleLabelForState(Node* label, State state) {
    // A null label changes nothing: the state keeps the one it had.
    if (label) {
        install(*this, m_titleLabels, state, label, TITLE_Z);
        label->setAnchorPoint(m_labelAnchorPoint);
        // arrange moves titles by the change of centre, so a new one has to start at the present
        // centre.
        label->setPosition(m_center);
        needsLayout();
    }
}

Node* ControlButton::getTitleLabelForState(State state) const {
    return lookUp(m_titleLabels, state);
}

void ControlButton::setTitleBMFontForState(const std::string& fontFile, State state) {
    setTitleLabelForState(Label::createWithBMFont(fontFile, getTitleForState(state)), state);
}

void ControlButton::setTitleTTFForState(const std::string& fontFile, State state) {
    const Label* label = asTTFLabel(getTitleLabelForState(state));
    // Starts from the label that the state uses now, possibly Normal's, so size and outline carry
    // over. Without a TTF label the defaults apply.
    TTFConfig config = label ? label->getTTFConfig() : TTFConfig();
    config.fontFilePath = fontFile;
    setTitleLabelForState(Label::createWithTTF(config, getTitleForState(state)), state);
}

std::string ControlButton::getTitleTTFForState(State state) const {
    const Label* label = asTTFLabel(getTitleLabelForState(state));
    return label ? label->getTTFConfig().fontFilePath : "";
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    if (const Label* label = asTTFLabel(getTitleLabelForState(state))) {
        TTFConfig config = label->getTTFConfig();
        // The fraction is dropped: 18.9 becomes 18.
        config.fontSize = static_cast<int>(size);
        setTitleLabelForState(Label::createWithTTF(config, getTitleForState(state)), state);
    }
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    const Label* label = asTTFLabel(getTitleLabelForState(state));
    return label ? label->getTTFConfig().fontSize : 0;
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
    m_labelAnchorPoint = anchor;
    for (const auto& [state, label] : m_titleLabels) {
        label->setAnchorPoint(anchor);
    }
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* background, State state) {
    if (background) {
        install(*this, m_backgrounds, state, background, BACKGROUND_Z);
        background->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        needsLayout();
    }
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    if (frame) {
        setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
    }
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    return lookUp(m_backgrounds, state);
}

void ControlButton::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    // Zero hands the size back to the title; another size stops the background from following it.
    setAdjustBackgroundImage(size == Size::ZERO);
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    m_adjustBackground = adjust;
    needsLayout();
}

void ControlButton::needsLayout() {
    // Has to come first, because arrange measures the title and needs its new text in place.
    showState();
    arrange();
}

void ControlButton::showState() {
    Node* title = getTitleLabel();
    showOnly(m_titleLabels, title, m_shownTitle);
    showOnly(m_backgrounds, getBackgroundSprite(), m_shownBackground);
    if (auto* text = dynamic_cast<HasText*>(title)) {
        // A label shared by several states holds one text at a time, so it is written again at
        // each layout.
        text->setString(getTitleForState(getState()));
    }
    if (title) {
        title->setColor(getTitleColorForState(getState()));
    }
}

void ControlButton::arrange() {
    const Node* title = getTitleLabel();
    const Scale9Sprite* shown = getBackgroundSprite();
    const Size titleSize = title ? title->getBoundingBox().size : Size::ZERO;
    Size size = titleSize + TITLE_MARGINS;
    // A button without a title has nothing for its picture to follow.
    if (shown && shown->getContentSize() != Size::ZERO && (!m_adjustBackground || titleSize == Size::ZERO)) {
        size = shown->getContentSize();
    } else if (titleSize == Size::ZERO) {
        size = Size::ZERO;
    }
    if (!m_adjustBackground) {
        // Each side is replaced on its own: a preferred size of 100 by 0 over an 80 by 30 picture
        // gives 100 by 30.
        size = {m_preferredSize.width > 0 ? m_preferredSize.width : size.width,
                m_preferredSize.height > 0 ? m_preferredSize.height : size.height};
    }
    setContentSize(size);

    const Vec2 center = size / 2;
    // Hidden backgrounds get the size as well, so that another state's background is measured at
    // the same size when it is shown.
    for (const auto& [state, background] : m_backgrounds) {
        background->setContentSize(size);
        background->setPosition(center);
    }
    // Walked by child, since one node may be the title of several states.
    for (Node* child : center == m_center ? std::vector<Node*>() : getChildren()) {
        if (std::ranges::any_of(m_titleLabels, [&](const auto& entry) { return entry.second.get() == child; })) {
            // Moving by the difference keeps an offset that the game gave: when the centre goes
            // from (50, 20) to (60, 20), a title at (50, 23) goes to (60, 23).
            child->setPosition(child->getPosition() - m_center + center);
        }
    }
    // Replaced last, since the loop above needs the former centre.
    m_center = center;
}

} // namespace engine

/*
 * Keeps the look of each control state in tables and puts the current state's entries on screen.
 * Setters write a table and lay out again only if the current state is affected, while the
 * removers share one mask-driven helper. needsLayout is where tint, title colour and title
 * visibility are applied. TrueType titles are built from the stored string and cached size, so
 * those are written before the label is made. The grey look is separate: it swaps shader programs
 * throughout the button's node tree.
 */
#include "shell/widgets/ZVControlButton.h"

#include "engine/scene/SpriteBatchNode.h"
#include "engine/text/Label.h"
#include "shell/effects/ZVShaders.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

// Out of 255 these leave about 65 percent of each channel for a pressed button and 55 percent for
// a disabled one.
constexpr Color3B HIGHLIGHTED_TINT{166, 166, 166};
constexpr Color3B DISABLED_TINT{140, 140, 140};
constexpr const char* DEFAULT_FONT = "Zerudar-Bold.ttf";

// The enum's values serve as bits. With the default mask 14, binary 1110, a state of value 2
// matches and a state of value 1 does not.
bool isInMask(ControlState state, int stateMask) {
    return (static_cast<int>(state) & stateMask) != 0;
}

// Gives null for a missing state, with no fallback to the normal one, so each caller chooses its
// own. The pointer leads into the table and must not be kept across a change to it.
template <class T>
const T* find(const ControlButton::StateTable<T>& table, ControlState state) {
    const auto entry = table.find(state);
    return entry == table.end() ? nullptr : &entry->second;
}

/// The state's own title node, if that is a TrueType label.
Label* ttfTitle(const ControlButton::StateTable<Handle<Node>>& titles, ControlState state) {
    // Only the state's own entry counts. Without one the callers build a new label instead of
    // restyling the normal state's.
    const Handle<Node>* node = find(titles, state);
    auto* label = node ? dynamic_cast<Label*>(node->get()) : nullptr;
    return label && label->getKind() == Label::Kind::TTF ? label : nullptr;
}

} // namespace

ZVControlButton* ZVControlButton::create(Node* label, Scale9Sprite* background) {
    return createWith<ZVControlButton>(&ZVControlButton::initWithLabelAndBackgroundSprite, label, background);
}

ZVControlButton* ZVControlButton::create(Scale9Sprite* background) {
    return createWith<ZVControlButton>(&ZVControlButton::initWithBackgroundSprite, background);
}

ZVControlButton* ZVControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return createWith<ZVControlButton>(&ZVControlButton::initWithTitleAndFontNameAndFontSize, title,
                                       fontFileOf(fontName), fontSize);
}

// A name that already holds ".ttf" comes back unchanged, so applying this twice does no harm. The
// setTTFPropertiesForState overloads pass their font on as given, so their callers need the full
// file name.
std::string ZVControlButton::fontFileOf(const std::string& fontName) {
    return fontName.find(".ttf") == std::string::npos ? fontName + ".ttf" : fontName;
}

bool ZVControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    setZoomOnTouchDown(false);
    return ControlButton::initWithLabelAndBackgroundSprite(label, background);
}

// The removers run with relayout off, so the button is laid out once, after all tables are in
// their final form. Title visibilities are not touched.
void ZVControlButton::finalize(int stateMask) {
    removeTitleStringForState(stateMask, false);
    removeTitleNodeForState(stateMask, false);
    removeTitleColorForState(stateMask, false);
    removeBackgroundSpriteForState(stateMask, false);
    setZoomOnTouchDown(false);
    // Both tints are set whatever the mask. They go straight into the table because
    // setBackgroundColorForState could start a layout too early.
    m_backgroundColors[State::Highlighted] = HIGHLIGHTED_TINT;
    m_backgroundColors[State::Disabled] = DISABLED_TINT;
    // The tint is set on the button itself, so it needs cascading to reach the title and
    // background.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    needsLayout();
    Utils::recursiveSetOpacityModifyRGB(this, true);
}

void ZVControlButton::needsLayout() {
    ControlButton::needsLayout();
    const State state = getState();
    const Color3B* tint = find(m_backgroundColors, state);
    // A state without a tint gets white, not the normal state's tint. This also clears the tint of
    // the state just left.
    setColor(tint ? *tint : Color3B::WHITE);

    Node* title = getTitleLabel();
    if (auto* label = dynamic_cast<Label*>(title)) {
        label->setLetterColor(getTitleColorForState(state));
    }
    // Visibility does fall back to the normal state: if only that one is set to false, the title
    // stays hidden when pressed too. With neither entry present the title's visibility is left
    // alone.
    const bool* visible = find(m_titleVisibilities, m_titleVisibilities.contains(state) ? state : State::Normal);
    if (title && visible) {
        title->setVisible(*visible);
    }
}

void ZVControlButton::setBackgroundColorForState(const Color3B& color, State state) {
    m_backgroundColors[state] = color;
    if (state == getState()) {
        needsLayout();
    }
}

void ZVControlButton::setTitleLabelVisibilityForState(bool visible, State state) {
    m_titleVisibilities[state] = visible;
    if (state == getState()) {
        needsLayout();
    }
}

// Erases the masked entries, then detaches the nodes that no remaining entry uses. The copy keeps
// the old entries at hand for that comparison after they have left the table.
template <class T>
void ZVControlButton::removeStates(StateTable<T>& table, int stateMask, bool relayout) {
    const StateTable<T> before = table;
    std::erase_if(table, [stateMask](const auto& entry) { return isInMask(entry.first, stateMask); });
    // Only handles convert to a node pointer, so tables of strings, colours and flags skip this
    // step at compile time.
    if constexpr (std::is_convertible_v<T, Node*>) {
        for (const auto& former : before) {
            // States may share a node. If the normal and pressed states both use one and only the
            // pressed entry goes, the node must stay a child.
            if (std::ranges::none_of(table,
                                     [&](const auto& kept) { return kept.second.get() == former.second.get(); })) {
                removeChild(former.second);
            }
        }
    }
    // Other states pick up the change when they next become current, since needsLayout reads the
    // tables afresh.
    if (relayout && isInMask(getState(), stateMask)) {
        needsLayout();
    }
}

void ZVControlButton::removeTitleStringForState(int stateMask, bool relayout) {
    removeStates(m_titles, stateMask, relayout);
}

void ZVControlButton::removeTitleNodeForState(int stateMask, bool relayout) {
    removeStates(m_titleLabels, stateMask, relayout);
}

void ZVControlButton::removeTitleColorForState(int stateMask, bool relayout) {
    removeStates(m_titleColors, stateMask, relayout);
}

void ZVControlButton::removeBackgroundSpriteForState(int stateMask, bool relayout) {
    removeStates(m_backgrounds, stateMask, relayout);
}

void ZVControlButton::removeTitleLabelVisibilityForState(int stateMask, bool relayout) {
    removeStates(m_titleVisibilities, stateMask, relayout);
}

void ZVControlButton::removeBackgroundColorForState(int stateMask, bool relayout) {
    removeStates(m_backgroundColors, stateMask, relayout);
}

Scale9Sprite* ZVControlButton::getScale9SpriteForState(State state) const {
    const auto* background = find(m_backgrounds, state);
    return background ? background->get() : nullptr;
}

void ZVControlButton::setGrayscale(bool grayscale) {
    if (grayscale == m_grayscale) {
        return;
    }
    m_grayscale = grayscale;
    // Nodes that draw through a batch and nodes that draw as single sprites need different vertex
    // programs, hence the pair. Turning grey off hands out the stock programs; no child's earlier
    // program is remembered.
    GLProgram* batch = grayscale ? ZVShaders::getGLProgram(ZVShaders::Type::GRAYSCALE_BATCH)
                                 : GLProgram::stock(GLProgram::Stock::PositionTextureColor);
    GLProgram* sprite = grayscale ? ZVShaders::getGLProgram(ZVShaders::Type::GRAYSCALE)
                                  : GLProgram::stock(GLProgram::Stock::PositionTextureColorNoMVP);
    // The titles and backgrounds of all states are children too.
    setShaderForTarget(this, batch, sprite);
}

void ZVControlButton::setTTFPropertiesForState(const std::string& font, float size, const std::string& title,
                                               State state) {
    setTTFPropertiesForState(font, size, title, Color3B::BLACK, state);
}

void ZVControlButton::setTTFPropertiesForState(const std::string& font, float size, const std::string& title,
                                               const Color3B& color, State state) {
    setTTFPropertiesForState(font, size, title, color, TextHAlignment::Left, state);
}

void ZVControlButton::setTTFPropertiesForState(const std::string& font, float size, const std::string& title,
                                               const Color3B& color, TextHAlignment horizontal, State state) {
    setTTFPropertiesForState(font, size, title, color, horizontal, TextVAlignment::Top, state);
}

void ZVControlButton::setTTFPropertiesForState(const std::string& font, float size, const std::string& title,
                                               const Color3B& color, TextHAlignment horizontal, TextVAlignment vertical,
                                               State state) {
    // Title and size must be stored before the last call, because createTTFTitle reads both back
    // by state. The size loses its fraction: 18.7 is cached as 18.
    setTitleColorForState(color, state);
    setTitleForState(title, state);
    setCachedTTFSizeForState(static_cast<int>(size), state);
    createTTFTitle(font, state, horizontal, vertical);
}

void ZVControlButton::createTTFTitle(const std::string& font, State state, TextHAlignment horizontal,
                                     TextVAlignment vertical) {
    const float size = getCachedTTFSizeForState(state);
    setTitleLabelForState(Label::createWithTTF(getTitleForState(state), font, size, Size::ZERO, horizontal, vertical),
                          state);
}

// An existing TrueType label is changed in place and so keeps its alignment. Otherwise a new one
// is built from the state's title and cached size, aligned left and top.
void ZVControlButton::setTitleTTFForState(const std::string& font, State state) {
    if (Label* label = ttfTitle(m_titleLabels, state)) {
        TTFConfig config = label->getTTFConfig();
        config.fontFilePath = fontFileOf(font);
        label->setTTFConfig(config);
        needsLayout();
    } else {
        createTTFTitle(fontFileOf(font), state, TextHAlignment::Left, TextVAlignment::Top);
    }
}

void ZVControlButton::setTitleTTFSizeForState(float size, State state) {
    // Cached first, since createTTFTitle takes its size from there, as does any label built later
    // for this state.
    setCachedTTFSizeForState(static_cast<int>(size), state);
    if (Label* label = ttfTitle(m_titleLabels, state)) {
        TTFConfig config = label->getTTFConfig();
        config.fontSize = static_cast<int>(size);
        label->setTTFConfig(config);
        needsLayout();
    } else {
        createTTFTitle(DEFAULT_FONT, state, TextHAlignment::Left, TextVAlignment::Top);
    }
}

int ZVControlButton::getCachedTTFSizeForState(State state) const {
    const int* size = find(m_cachedTTFSizes, state);
    // The normal entry exists from construction with the value 20 and no method here erases it, so
    // at() finds it. A state without a size of its own therefore gets 20 until the normal size is
    // changed.
    return size ? *size : m_cachedTTFSizes.at(State::Normal);
}

// The first matching kind wins and ends the descent, so children of a label or sprite are not
// visited. Only nodes of no listed kind, such as the button, are searched further. A null node is
// ignored.
void setShaderForTarget(Node* node, GLProgram* batchProgram, GLProgram* spriteProgram) {
    if (auto* nineSlice = dynamic_cast<Scale9Sprite*>(node)) {
        // The program goes to the inner image, not to the nine-slice node around it.
        nineSlice->getImage()->setGLProgram(batchProgram);
    } else if (dynamic_cast<SpriteBatchNode*>(node)) {
        node->setGLProgram(batchProgram);
    } else if (dynamic_cast<Label*>(node) || dynamic_cast<HasTexture*>(node)) {
        node->setGLProgram(spriteProgram);
    } else if (node) {
        for (Node* child : node->getChildren()) {
            setShaderForTarget(child, batchProgram, spriteProgram);
        }
    }
}

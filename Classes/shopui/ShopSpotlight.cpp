#include "shopui/ShopSpotlight.h"

#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHoleResizeTo.h"
#include "tutorial/TutorialText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

/// Where a bubble's cream lies inside its picture, in the picture's own units: its ink edge and, along its foot, the
/// shadow under it. A tail reaches out beyond them, above or below.
constexpr float CREAM_TOP = 8;
constexpr float CREAM_FOOT = 12;
/// Inside the cream, the room kept around the words and the button.
constexpr float BUBBLE_PADDING = 10;
constexpr float WORDS_GAP = 4;
/// How much narrower the words are tried at each turn when their lines are balanced.
constexpr float BALANCE_STEP = 8;

struct Tail {
    float above = 0;
    float below = 0;
};

/// Whether each line that the label wraps ends a clause: a reader takes a line that ends at a comma or a stop as whole.
bool wrapsAtClauses(const Label& label) {
    const std::vector<TextLayout::Line>& lines = label.getLayout().lines;
    for (std::size_t next = 1; next < lines.size(); ++next) {
        if (!lines[next].afterWrap) {
            continue;
        }
        const std::vector<TextLayout::Character>& characters = lines[next - 1].characters;
        const auto last = std::find_if(characters.rbegin(), characters.rend(),
                                       [](const TextLayout::Character& character) { return character.code != U' '; });
        if (last == characters.rend() || std::u32string_view(U",;:.!?").find(last->code) == std::u32string_view::npos) {
            return false;
        }
    }
    return true;
}

Tail tailOf(TutorialText::Variant variant) {
    using enum TutorialText::Variant;
    constexpr float LONG = 47;
    switch (variant) {
    case WideUpLeft:
    case NarrowUpLeft:
        return {.above = LONG};
    case MediumUpRight:
        return {.above = 28};
    case Tiny:
        return {.above = 34};
    case WideDownRight:
    case MediumDownLeft:
    case NarrowDownLeft:
    case NarrowDownRight:
        return {.below = LONG};
    default:
        return {};
    }
}

} // namespace

namespace ShopSpotlight {

void freeFromPicture(TutorialText* bubble) {
    Sprite* picture = bubble->getImage();
    Node* holder = picture->getParent();
    for (Node* part : {static_cast<Node*>(bubble->getTextContainer()), static_cast<Node*>(bubble->getButton())}) {
        if (part && part->getParent() == picture) {
            const Vec2 at = holder->convertToNodeSpace(picture->convertToWorldSpace(part->getPosition()));
            part->removeFromParent(false);
            part->setPosition(at);
            holder->addChild(part);
        }
    }
}

Rect creamOf(const TutorialText* bubble) {
    const Sprite* picture = bubble->getImage();
    const Rect box = picture->getBoundingBox();
    const float scale = box.size.height / picture->getContentSize().height;
    const Tail tail = tailOf(bubble->getVariant());
    const float foot = (CREAM_FOOT + tail.below) * scale;
    return {box.origin + Vec2(0, foot), box.size - Size(0, foot + (CREAM_TOP + tail.above) * scale)};
}

void refitWords(TutorialText* bubble, const Size& area) {
    Label* label = bubble->getLabel();
    if (!label || label->getString().empty()) {
        return;
    }
    const std::string words = label->getString();
    bubble->getTextContainer()->setContentSize(area);
    bubble->setText({});
    bubble->setText(words);
}

void balanceLines(TutorialText* bubble) {
    Label* label = bubble->getLabel();
    if (!label || label->getString().empty()) {
        return;
    }
    const Size area = bubble->getTextContainer()->getContentSize();
    const int lines = label->getStringNumLines();
    float width = area.width;
    // The widest width at which the lines break between clauses, if there is one; else the narrowest.
    float atClauses = 0;
    while (width > BALANCE_STEP) {
        label->setWidth(width - BALANCE_STEP);
        if (label->getStringNumLines() > lines) {
            break;
        }
        width -= BALANCE_STEP;
        if (atClauses == 0 && lines > 1 && wrapsAtClauses(*label)) {
            // No wider than its longest line, so that the words stand in the middle of the bubble.
            atClauses = std::ceil(label->getLayout().width) + 1;
        }
    }
    label->setWidth(area.width);
    refitWords(bubble, {atClauses > 0 ? atClauses : width, area.height});
}

void settleInside(TutorialText* bubble) {
    ZVControlButton* button = bubble->getButton();
    if (!button || bubble->getVariant() == TutorialText::Variant::Page) {
        return;
    }
    freeFromPicture(bubble);
    const Rect cream = creamOf(bubble);
    const Rect box = button->getBoundingBox();
    // Already laid out inside.
    if (box.getMinY() >= cream.getMinY() && box.getMaxY() <= cream.getMaxY()) {
        return;
    }
    button->setPositionY(button->getPositionY() + cream.getMinY() + BUBBLE_PADDING - box.getMinY());
    float roomFoot = button->getBoundingBox().getMaxY() + WORDS_GAP;
    float roomTop = cream.getMaxY() - BUBBLE_PADDING;
    Node* words = bubble->getTextContainer();
    const Label* label = bubble->getLabel();
    const float wordsHeight = label ? label->getBoundingBox().size.height : 0;
    if (wordsHeight > roomTop - roomFoot && bubble->getVariant() == TutorialText::Variant::Character) {
        // The portrait keeps its shape: the words are set smaller.
        refitWords(bubble, {words->getContentSize().width, roomTop - roomFoot});
    } else if (wordsHeight > roomTop - roomFoot) {
        // The bubble grows until the words fit at their size: about its middle, or away from its tail, whose tip
        // stays on what it points at.
        const float growth = wordsHeight - (roomTop - roomFoot);
        Sprite* picture = bubble->getImage();
        const Rect before = picture->getBoundingBox();
        picture->setScaleY(picture->getScaleY() * (cream.size.height + growth) / cream.size.height);
        const Tail tail = tailOf(bubble->getVariant());
        const float share = tail.above > 0 ? 1.0f : (tail.below > 0 ? -1.0f : 0.0f);
        picture->setPositionY(picture->getPositionY() -
                              share * (picture->getBoundingBox().size.height - before.size.height) / 2);
        const float down = creamOf(bubble).getMinY() - cream.getMinY();
        button->setPositionY(button->getPositionY() + down);
        roomFoot += down;
        roomTop = creamOf(bubble).getMaxY() - BUBBLE_PADDING;
    }
    words->setPositionY((roomFoot + roomTop) / 2);
}

TutorialLayer* overlay() {
    return ZVApp::layerManager()->getTutorialLayer();
}

TutorialLayerBlocker* blocker() {
    return overlay()->getBlocker();
}

ZVSpriteHole* hole() {
    return blocker()->getSpriteHole();
}

void block(TutorialLayerBlocker::ValidationFlags flags) {
    blocker()->setEnabled(true);
    blocker()->setValidationFlags(flags);
    blocker()->setAlwaysCheckTexture(true);
}

void fadeIn() {
    blocker()->runAction(FadeIn::create(SECONDS));
}

void fadeOut() {
    blocker()->runAction(FadeOut::create(SECONDS));
}

void setHole(const Rect& rect) {
    hole()->setVisible(true);
    hole()->setHole(rect);
}

void glideHole(const Rect& rect) {
    hole()->setVisible(true);
    hole()->runAction(ZVSpriteHoleResizeTo::create(SECONDS, rect));
}

void showBubble(TutorialText* bubble, const Vec2& position) {
    settleInside(bubble);
    bubble->setPosition(position);
    overlay()->addChild(bubble);
    bubble->doAutoFadeIn();
}

float heightOf(const TutorialText* bubble) {
    return bubble->getImage()->getContentSize().height;
}

} // namespace ShopSpotlight

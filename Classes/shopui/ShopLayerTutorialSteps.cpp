#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shopui/ShopLayer.h"
#include "shopui/ShopLook.h"
#include "shopui/ShopMainNode.h"
#include "shopui/ShopSpotlight.h"
#include "shopui/ShopTopNav.h"
#include "shopui/sidebar/ShopSidebarNode.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialTracking.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace ShopSpotlight;
using Blocker = TutorialLayerBlocker;

namespace {

/// How far a spotlight reaches beyond what it shows.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

constexpr Margins MAIN_BUTTON_MARGINS{.bottom = 3, .top = 3};
constexpr Margins MAIN_PANEL_MARGINS{.bottom = 10, .top = 18};
constexpr Margins BACK_BUTTON_MARGINS{.bottom = 18, .right = 160};
constexpr Margins BAG_ROW_MARGINS{.bottom = 27, .top = 27};
constexpr Margins BAG_BUTTON_MARGINS{.left = 66, .bottom = 27, .right = 100, .top = 27};
/// Around the right and the left half of the shield's effect panel.
constexpr Margins STRENGTH_MARGINS{.left = -10, .bottom = 10, .right = -20, .top = 20};
constexpr Margins PROTECTION_MARGINS{.left = -50, .bottom = 10, .right = 15, .top = 20};
/// From the middle of the comparison table's top edge.
constexpr Rect ABILITY_CELL(120, -132, 100, 29);

constexpr float LEGEND_SCALE = 0.78f;
constexpr float LEGEND_OVERLAP = 20;
constexpr float LEGEND_FONT_SIZE = 24;
constexpr Vec2 LEGEND_TITLE(-70, 50);
constexpr Vec2 LEGEND_EQUIPPED_MARK(-250, -15);
constexpr Vec2 LEGEND_OWNED_MARK(-253, -80);
constexpr float LEGEND_TEXT_X = -210;
constexpr const char* OWNED_FONT = "textures/font_zerudar_cond_20.fnt";

constexpr float FREE_WEAPON_BUBBLE_DROP = 120;
constexpr float WEAPON_PANEL_GAP = 25;
constexpr float ABILITY_BUBBLE_SHIFT = 30;
constexpr float ABILITY_BUBBLE_WIDTH = 560;
constexpr float BACK_ARROW_GAP = 25;
constexpr float BACK_BUBBLE_DROP = 200;
/// Negative: the tip reaches a little into the button, and the arrow keeps below the locked caption of the one above.
constexpr float BAG_ARROW_LIFT = -14;
constexpr float HEALTH_BUBBLE_SHIFT = 45;
constexpr float BAG_BUTTON_GAP = 20;
constexpr float SHIELD_PANEL_GAP = 40;
constexpr float COIN_GIFT_DELAY = 1;

Rect grown(const Rect& rect, const Margins& by) {
    return {rect.origin - Vec2(by.left, by.bottom), rect.size + Size(by.left + by.right, by.bottom + by.top)};
}

Rect around(const Vec2& centre, const Size& size) {
    return {centre - Vec2(size / 2), size};
}

Rect hangingFrom(const Vec2& top, const Size& size) {
    return {top - Vec2(size.width / 2, size.height), size};
}

Rect acrossScreen(float bottom, float height) {
    return {0, bottom, ZVApp::screenSize().width, height};
}

/// A bubble over the page reaches across the screen, so that no word of the page or the list is cut at its sides.
constexpr float SPAN_MARGIN = 6;
/// From the stretched bubble's sides to its words.
constexpr float SPAN_PADDING = 40;

void spanScreen(TutorialText* bubble) {
    freeFromPicture(bubble);
    Sprite* picture = bubble->getImage();
    picture->setScaleX((ZVApp::screenSize().width - 2 * SPAN_MARGIN) / picture->getContentSize().width);
    // Its words take the width of the stretched bubble, in its middle.
    Label* label = bubble->getLabel();
    if (!label || label->getString().empty()) {
        return;
    }
    const Rect cream = creamOf(bubble);
    Node* words = bubble->getTextContainer();
    refitWords(bubble, {cream.size.width - 2 * SPAN_PADDING, words->getContentSize().height});
    label->setAlignment(TextHAlignment::Center);
    words->setPositionX(cream.getMidX());
}

/// Above and below the words of a bubble without a button that is fitted to them.
constexpr float WORDS_ROOM = 26;

/// A bubble without a button is as high as its words and their room, about its middle, not a tall band of bare cream.
void fitToWords(TutorialText* bubble) {
    const Label* label = bubble->getLabel();
    if (!label || label->getString().empty() || bubble->getButton()) {
        return;
    }
    freeFromPicture(bubble);
    Sprite* picture = bubble->getImage();
    const float wanted = label->getBoundingBox().size.height + 2 * WORDS_ROOM;
    const float cream = creamOf(bubble).size.height;
    if (cream <= wanted) {
        return;
    }
    picture->setScaleY(picture->getScaleY() * wanted / cream);
    bubble->getTextContainer()->setPositionY(creamOf(bubble).getMidY());
}

/// Between the cream's sides, the words and the button of a bubble that has them side by side.
constexpr float BESIDE_PADDING = 16;
constexpr float BESIDE_ROOM = 10;

/// A bubble only a button high, with its words beside its button.
void layOutBeside(TutorialText* bubble, float width) {
    ZVControlButton* button = bubble->getButton();
    Label* label = bubble->getLabel();
    if (!button || !label) {
        return;
    }
    freeFromPicture(bubble);
    Sprite* picture = bubble->getImage();
    const Size buttonSize = button->getBoundingBox().size;
    const float wordsWidth = width - buttonSize.width - 3 * BESIDE_PADDING;
    refitWords(bubble, {wordsWidth, buttonSize.height});
    label->setAlignment(TextHAlignment::Center);
    const float creamHeight = std::max(label->getBoundingBox().size.height, buttonSize.height) + 2 * BESIDE_ROOM;
    picture->setScaleX(width / picture->getContentSize().width);
    picture->setScaleY(picture->getScaleY() * creamHeight / creamOf(bubble).size.height);
    const Rect cream = creamOf(bubble);
    bubble->getTextContainer()->setPosition(cream.getMinX() + BESIDE_PADDING + wordsWidth / 2, cream.getMidY());
    const Rect box = button->getBoundingBox();
    button->setPosition(button->getPosition() +
                        Vec2(cream.getMaxX() - BESIDE_PADDING - box.getMaxX(), cream.getMidY() - box.getMidY()));
}

Rect onScreen(const Node* node) {
    const Rect box = node->getBoundingBox();
    const Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
    const Vec2 high = node->getParent()->convertToWorldSpace(box.origin + Vec2(box.size));
    return {low, Size(high - low)};
}

void placeOnScreen(Sprite* picture, const Rect& rect) {
    Node* parent = picture->getParent();
    const Vec2 low = parent->convertToNodeSpace(rect.origin);
    const Size size(parent->convertToNodeSpace(rect.origin + Vec2(rect.size)) - low);
    picture->setScaleX(size.width / picture->getContentSize().width);
    picture->setScaleY(size.height / picture->getContentSize().height);
    const Vec2 anchor = picture->getAnchorPoint();
    picture->setPosition(low + Vec2(size.width * anchor.x, size.height * anchor.y));
}

void collectLabels(Node* node, std::vector<Label*>& labels) {
    if (!node->isVisible()) {
        return;
    }
    if (auto* label = dynamic_cast<Label*>(node); label && !label->getString().empty()) {
        labels.push_back(label);
    }
    for (Node* child : node->getChildren()) {
        collectLabels(child, labels);
    }
}

void collectLines(const Node* node, std::vector<Rect>& lines) {
    if (!node->isVisible()) {
        return;
    }
    if (const auto* label = dynamic_cast<const Label*>(node); label && !label->getString().empty()) {
        lines.push_back(onScreen(label));
    }
    for (const Node* child : node->getChildren()) {
        collectLines(child, lines);
    }
}

/// Less than this of a line beside or under the cover does not count as cut.
constexpr float CUT_TOLERANCE = 2;

/// What of a bubble's picture hides what lies under it: the picture ends in a see-through shadow along its foot, and
/// its corners are round. The sizes are in the picture's own units.
struct BubbleShape {
    static constexpr float SHADOW_DEPTH = 8;
    static constexpr float CORNER_RADIUS = 28;

    float shadow;
    Size corner;
    /// Of the picture's height, so that a picture stretched to another height keeps it.
    float shadowShare;

    explicit BubbleShape(const TutorialText* bubble) {
        const Sprite* picture = bubble->getImage();
        const Size drawn = onScreen(picture).size;
        const Size own = picture->getContentSize();
        const Vec2 scale(drawn.width / own.width, drawn.height / own.height);
        shadow = SHADOW_DEPTH * scale.y;
        corner = Size(CORNER_RADIUS * scale.x, CORNER_RADIUS * scale.y);
        shadowShare = SHADOW_DEPTH / own.height;
    }

    Rect drawnPart(const Rect& picture) const {
        return {picture.origin + Vec2(0, shadow), picture.size - Size(0, shadow)};
    }
    /// The picture that shows this drawn part once it is stretched to it, with its shadow grown or shrunk alike.
    Rect pictureOf(const Rect& drawn) const {
        const float height = drawn.size.height / (1 - shadowShare);
        return {drawn.origin - Vec2(0, height - drawn.size.height), Size(drawn.size.width, height)};
    }
};

bool overlaps(const Rect& one, const Rect& other) {
    const Rect shared = one.intersection(other);
    return shared.size.width > CUT_TOLERANCE && shared.size.height > CUT_TOLERANCE;
}

/// Whether the line reaches out of the round corner of the drawn part that it lies in.
bool leavesCorner(const Rect& drawn, const Size& corner, const Rect& line) {
    const float x = std::clamp(line.getMidX(), drawn.getMinX(), drawn.getMaxX()) < drawn.getMidX()
                        ? std::max(line.getMinX() + CUT_TOLERANCE, drawn.getMinX())
                        : std::min(line.getMaxX() - CUT_TOLERANCE, drawn.getMaxX());
    const float y = std::clamp(line.getMidY(), drawn.getMinY(), drawn.getMaxY()) < drawn.getMidY()
                        ? std::max(line.getMinY() + CUT_TOLERANCE, drawn.getMinY())
                        : std::min(line.getMaxY() - CUT_TOLERANCE, drawn.getMaxY());
    const float centreX = std::clamp(x, drawn.getMinX() + corner.width, drawn.getMaxX() - corner.width);
    const float centreY = std::clamp(y, drawn.getMinY() + corner.height, drawn.getMaxY() - corner.height);
    const float dx = (x - centreX) / corner.width;
    const float dy = (y - centreY) / corner.height;
    return dx * dx + dy * dy > 1;
}

/// Whether the drawn part of a bubble hides a part of the line but not all of it.
bool cuts(const Rect& drawn, const Size& corner, const Rect& line) {
    if (!overlaps(drawn, line)) {
        return false;
    }
    const Rect shared = drawn.intersection(line);
    return shared.size.width < line.size.width - CUT_TOLERANCE ||
           shared.size.height < line.size.height - CUT_TOLERANCE || leavesCorner(drawn, corner, line);
}

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

/// Its words and its button, with room around them.
Rect contentOf(const TutorialText* bubble) {
    constexpr float ROOM = 12;
    std::vector<Rect> parts;
    collectLines(bubble->getTextContainer(), parts);
    if (bubble->getButton()) {
        parts.push_back(onScreen(bubble->getButton()));
    }
    Rect content = parts.empty() ? onScreen(bubble->getImage()) : parts.front();
    for (const Rect& part : parts) {
        content = content.unionWithRect(part);
    }
    return {content.origin - Vec2(ROOM, ROOM), content.size + Size(2 * ROOM, 2 * ROOM)};
}

bool contains(const Rect& outer, const Rect& inner) {
    return areaOf(outer.intersection(inner)) >= areaOf(inner) - 1;
}

Rect fromEdges(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

/// One edge of a cover, which may move to the ends of the lines that it crosses.
struct Edge {
    bool vertical;
    bool low;
};

float positionOf(const Rect& rect, Edge edge) {
    if (edge.vertical) {
        return edge.low ? rect.getMinX() : rect.getMaxX();
    }
    return edge.low ? rect.getMinY() : rect.getMaxY();
}

Rect movedTo(const Rect& rect, Edge edge, float at) {
    float left = rect.getMinX();
    float bottom = rect.getMinY();
    float right = rect.getMaxX();
    float top = rect.getMaxY();
    (edge.vertical ? (edge.low ? left : right) : (edge.low ? bottom : top)) = at;
    return fromEdges(left, bottom, right, top);
}

/// A bubble over the page hides each line of the page under its edges whole, or leaves it clear: each edge of its
/// picture moves to where it cuts the fewest lines, and the nearest such place, as long as the bubble's own words keep
/// their room, it lights no more of the spotlight than before and stays on the screen.
std::vector<Label*> coverWholeLines(TutorialText* bubble, Node* page, const Rect& spotlight) {
    std::vector<Label*> labels;
    collectLabels(page, labels);
    std::vector<Rect> lines;
    std::ranges::transform(labels, std::back_inserter(lines), [](const Label* label) { return onScreen(label); });
    const Rect screen(Vec2::ZERO, ZVApp::screenSize());
    const Rect picture = onScreen(bubble->getImage());
    const BubbleShape shape(bubble);
    // The button may stand out over the picture's edge.
    const Rect content = contentOf(bubble).intersection(picture);
    const float lit = areaOf(picture.intersection(spotlight));
    const auto cutCount = [&lines, &shape](const Rect& drawn) {
        return std::ranges::count_if(lines, [&](const Rect& line) { return cuts(drawn, shape.corner, line); });
    };
    Rect cover = shape.drawnPart(picture);
    for (const Edge edge : {Edge{false, true}, Edge{false, false}, Edge{true, true}, Edge{true, false}}) {
        const float now = positionOf(cover, edge);
        Rect best = cover;
        auto fewest = cutCount(cover);
        float nearest = 0;
        for (const Rect& line : lines) {
            for (const float at : {positionOf(line, {edge.vertical, true}), positionOf(line, {edge.vertical, false})}) {
                const Rect moved = movedTo(cover, edge, at);
                const Rect whole = shape.pictureOf(moved);
                const bool allowed = moved.size.width > 0 && moved.size.height > 0 && contains(whole, content) &&
                                     contains(screen, whole) && areaOf(whole.intersection(spotlight)) <= lit + 1;
                if (!allowed) {
                    continue;
                }
                const auto count = cutCount(moved);
                const float distance = std::abs(at - now);
                if (count < fewest || (count == fewest && count < cutCount(cover) && distance < nearest)) {
                    best = moved;
                    fewest = count;
                    nearest = distance;
                }
            }
        }
        cover = best;
    }
    freeFromPicture(bubble);
    placeOnScreen(bubble->getImage(), shape.pictureOf(cover));
    std::erase_if(labels, [&](const Label* label) { return !cuts(cover, shape.corner, onScreen(label)); });
    return labels;
}

/// The page's lines that the bubble's picture, as it stands now, hides in part.
std::vector<Label*> linesCutBy(const TutorialText* bubble, Node* page) {
    std::vector<Label*> labels;
    collectLabels(page, labels);
    const Rect picture = onScreen(bubble->getImage());
    const BubbleShape shape(bubble);
    const Rect drawn = shape.drawnPart(picture);
    std::erase_if(labels, [&](const Label* label) { return !cuts(drawn, shape.corner, onScreen(label)); });
    return labels;
}

/// A bubble that hangs below the spotlight reaches up to its edge, so that no band of shade is left between them to
/// cut across the side bar's tiles, half lit and half dark. Its words and button keep the middle of its cream.
void meetSpotlightAbove(TutorialText* bubble, const Rect& spotlight) {
    Sprite* picture = bubble->getImage();
    const Rect whole = onScreen(picture);
    const BubbleShape shape(bubble);
    Rect drawn = shape.drawnPart(whole);
    const float growth = spotlight.getMinY() - drawn.getMaxY();
    if (growth <= 0) {
        return;
    }
    drawn.size.height += growth;
    freeFromPicture(bubble);
    placeOnScreen(picture, shape.pictureOf(drawn));
    // The picture is drawn in the holder's space, as its words and button are.
    const float lift = picture->getParent()->convertToNodeSpace(Vec2(0, growth / 2)).y -
                       picture->getParent()->convertToNodeSpace(Vec2::ZERO).y;
    for (Node* part : {static_cast<Node*>(bubble->getTextContainer()), static_cast<Node*>(bubble->getButton())}) {
        if (part) {
            part->setPositionY(part->getPositionY() + lift);
        }
    }
}

/// The shown parts of this kind, and not what they hold.
template <typename Part>
void collectParts(Node* node, std::vector<Node*>& parts) {
    if (!node->isVisible()) {
        return;
    }
    if (dynamic_cast<Part*>(node)) {
        parts.push_back(node);
        return;
    }
    for (Node* child : node->getChildren()) {
        collectParts<Part>(child, parts);
    }
}

bool isShown(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

/// Of these parts, those that the bubble covers in part: the edge of one peeking out from under it reads as something
/// cut or something to press. They make way whole while it shows.
std::vector<Node*> cutBy(const TutorialText* bubble, std::vector<Node*> parts) {
    const Rect picture = onScreen(bubble->getImage());
    const BubbleShape shape(bubble);
    const Rect drawn = shape.drawnPart(picture);
    std::erase_if(parts, [&](const Node* part) {
        const Rect box = onScreen(part);
        return !isShown(part) || !overlaps(drawn, box) || contains(drawn, box);
    });
    return parts;
}

template <typename Part>
std::vector<Node*> partsCutBy(const TutorialText* bubble, Node* root) {
    std::vector<Node*> parts;
    collectParts<Part>(root, parts);
    return cutBy(bubble, std::move(parts));
}

std::vector<Node*> buttonsCutBy(const TutorialText* bubble, Node* page) {
    return partsCutBy<ControlButton>(bubble, page);
}

/// Whether the shade's edge above or below the spotlight runs through the part.
bool crossesEdge(const Node* part, const Rect& spotlight) {
    const Rect box = onScreen(part);
    const auto crosses = [&box](float edge) {
        return box.getMinY() < edge - CUT_TOLERANCE && box.getMaxY() > edge + CUT_TOLERANCE;
    };
    const bool beside = box.getMaxX() > spotlight.getMinX() && box.getMinX() < spotlight.getMaxX();
    return beside && (crosses(spotlight.getMinY()) || crosses(spotlight.getMaxY()));
}

/// The page's lines that the shade's edge above or below the spotlight runs through.
std::vector<Label*> crossingEdges(Node* page, const Rect& spotlight) {
    std::vector<Label*> labels;
    collectLabels(page, labels);
    std::erase_if(labels, [&spotlight](const Label* label) { return !crossesEdge(label, spotlight); });
    return labels;
}

} // namespace

/// What the bubble or the shade would still cut at its edge makes way while it shows, as in the battle lessons.
void ShopLayer::hideUnderBubble(const std::vector<Label*>& cut) {
    hideUnderBubble(std::vector<Node*>(cut.begin(), cut.end()));
}

void ShopLayer::hideUnderBubble(const std::vector<Node*>& cut) {
    for (Node* part : cut) {
        part->setVisible(false);
        m_hiddenUnderBubble.emplace_back(part);
    }
}

void ShopLayer::clearAroundPageBubble(const TutorialText* bubble) {
    // The side bar's tiles stay: they are what the lessons point at, and a gap in the list reads worse than an edge.
    hideUnderBubble(cutBy(bubble, m_mainNode->getLowerPanels()));
}

void ShopLayer::showWhatTheBubbleHid() {
    for (const engine::Handle<Node>& part : m_hiddenUnderBubble) {
        part->setVisible(true);
    }
    m_hiddenUnderBubble.clear();
}

namespace {

float middleX() {
    return ZVApp::screenCenter().x;
}

void addLegendText(Node* legend, const std::string& text, const Vec2& position, const Vec2& anchor) {
    Label* label = ShopLook::createLabel(text, LEGEND_FONT_SIZE, Color3B::BLACK);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    legend->addChild(label);
}

Sprite* addLegendLine(Node* legend, const std::string& frame, const Vec2& position, const std::string& text) {
    Sprite* mark = Sprite::createWithSpriteFrameName(frame);
    if (mark) {
        mark->setPosition(position);
        legend->addChild(mark);
    }
    addLegendText(legend, text, {LEGEND_TEXT_X, position.y}, {0, 0.5f});
    return mark;
}

/// The side bar's owned tag, with its word as the side bar writes it.
void writeOwned(Sprite* tag) {
    if (!tag) {
        return;
    }
    Label* word = Label::createWithBMFont(OWNED_FONT, ZVApp::stringForKey("attrib_owned"), TextHAlignment::Center);
    if (!word) {
        return;
    }
    word->setPosition(tag->getContentSize().width / 2, tag->getContentSize().height / 2);
    tag->addChild(word);
}

Node* createLegend() {
    Node* legend = Node::create();
    legend->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    legend->setCascadeOpacityEnabled(true);
    addLegendText(legend, "This is the Weapon Shop.", LEGEND_TITLE, Vec2::ANCHOR_MIDDLE);
    addLegendLine(legend, "checkmark_lg.png", LEGEND_EQUIPPED_MARK, "Indicates your equipped weapon.");
    writeOwned(addLegendLine(legend, "shop_own_icon.png", LEGEND_OWNED_MARK, "Indicates weapons you own."));
    return legend;
}

} // namespace

void ShopLayer::showStep() {
    switch (m_stepId) {
    case Step::OpenWeapons:
        return pointAtMainButton(m_sidebarNode->getMainBtnPos(ShopSidebarBtnPos::Weapons));
    case Step::ExplainMarks:
        return showMarks();
    case Step::SelectFreeWeapon:
        return showFreeWeapon();
    case Step::ExplainComparison:
        return showComparison();
    case Step::ExplainAbilities:
        return showAbilities();
    case Step::ExplainAbilityHands:
        return showAbilityHands();
    case Step::EquipWeapon:
        return showEquipWeapon();
    case Step::GoBack:
        return showGoBack();
    case Step::OpenBag:
        return showOpenBag();
    case Step::ExplainHealth:
        return showHealth();
    case Step::GiveCoins:
        return showCoinGift();
    case Step::BuyBag:
        return showBuyBag();
    case Step::Farewell:
        return showFarewell();
    case Step::OpenShields:
        m_awaitingTutorialAction = true;
        trackTutorialStep("63");
        return pointAtMainButton(m_sidebarNode->getMainBtnPos(ShopSidebarBtnPos::Shields));
    case Step::ExplainStrength:
        return showStrength();
    case Step::ExplainProtection:
        return showProtection();
    case Step::GiveGems:
        return showGemGift();
    case Step::BuyShield:
        return showBuyShield();
    case Step::EquipShield:
        return showEquipShield();
    default:
        return;
    }
}

void ShopLayer::pointAtMainButton(const Vec2& leftEdge) {
    const Size size = m_sidebarNode->getMainBtnSize();
    block(Blocker::VALIDATE_HOLE);
    hole()->setSpotlightMaskEnabled(false);
    setHole(grown({leftEdge - Vec2(0, size.height / 2), size}, MAIN_BUTTON_MARGINS));
    pointRightAt(leftEdge);
}

void ShopLayer::showMarks() {
    const float height = m_mainNode->getWeaponNodeMainPanelSize().height;
    const float bottom = m_mainNode->getWeaponNodeMainPanelPos().y - height;
    m_sidebarNode->itemSelectedFromScrollContent("Weapon0", 0);
    m_sidebarNode->pushItemNodesInactive();
    m_sidebarNode->enableScroll(false);
    m_mainNode->enableScroll(false);

    TutorialText* bubble = createNextBubble(Variant::Page, "");
    bubble->setOpacity(0);
    bubble->setScaleBubble(LEGEND_SCALE);
    bubble->getTextContainer()->addChild(createLegend());
    spanScreen(bubble);
    trackTutorialStep("40");

    block(Blocker::VALIDATE_TEXTURE);
    blocker()->getBlockingTexture()->setVisible(false);
    const Rect spot = grown(acrossScreen(bottom, height), MAIN_PANEL_MARGINS);
    glideHole(spot);
    hole()->setSpotlightMaskEnabled(false);
    showBubble(bubble, {middleX(), bottom - heightOf(bubble) / 2 + LEGEND_OVERLAP});
    hideUnderBubble(coverWholeLines(bubble, this, spot));
    meetSpotlightAbove(bubble, spot);
    hideUnderBubble(linesCutBy(bubble, this));
    hideUnderBubble(buttonsCutBy(bubble, m_mainNode));
    hideUnderBubble(crossingEdges(this, spot));
    clearAroundPageBubble(bubble);
}

void ShopLayer::showFreeWeapon() {
    m_sidebarNode->popItemNodesInactive();
    m_awaitingTutorialAction = true;
    pointRightAt(m_sidebarNode->getItemNodePos(FREE_WEAPON_ROW) - Vec2(0, m_sidebarNode->getItemNodeSize().height / 2));
    m_tutorialText =
        TutorialText::create(Variant::Character, "You got a free weapon for unlocking the Shop!\nLet's check it out.");
    showBubble(m_tutorialText, ZVApp::screenCenter() - Vec2(0, FREE_WEAPON_BUBBLE_DROP));
    trackTutorialStep("41");
}

void ShopLayer::showWeaponPanel(const Rect& spot, const std::string& text) {
    TutorialText* bubble = createNextBubble(Variant::Medium, text);
    spanScreen(bubble);
    showBubble(bubble, {middleX(), spot.getMaxY() + WEAPON_PANEL_GAP + heightOf(bubble) / 2});
    hideUnderBubble(coverWholeLines(bubble, this, spot));
    hideUnderBubble(buttonsCutBy(bubble, m_mainNode));
}

void ShopLayer::showComparison() {
    const Rect spot =
        hangingFrom(m_mainNode->getWeaponNodeStatusPanelPos(), m_mainNode->getWeaponNodeStatusPanelSize());
    fadeIn();
    setHole(spot);
    showWeaponPanel(spot, "Here's how your weapon compares to your old one.");
    trackTutorialStep("42");
}

void ShopLayer::showAbilities() {
    const Rect spot =
        hangingFrom(m_mainNode->getWeaponNodeEffectPanelPos(), m_mainNode->getWeaponNodeEffectPanelSize());
    glideHole(spot);
    showWeaponPanel(spot, "This weapon also has special abilities.");
    trackTutorialStep("43");
}

void ShopLayer::showAbilityHands() {
    const Vec2 top = m_mainNode->getWeaponNodeStatusPanelPos();
    const Rect cell(top + ABILITY_CELL.origin, ABILITY_CELL.size);
    glideHole(cell);
    TutorialText* bubble = createNextBubble(Variant::Medium, "Abilities trigger when you play the right hands.");
    const Vec2 at(cell.getMinX() - heightOf(bubble) / 4 - ABILITY_BUBBLE_SHIFT, top.y);
    // It stands on the table's top edge: only a button high, it leaves the table's rows clear under it, the head alone
    // under its middle.
    const float room = std::min(at.x, ZVApp::screenSize().width - at.x) - SPAN_MARGIN;
    layOutBeside(bubble, std::min(ABILITY_BUBBLE_WIDTH, 2 * room));
    showBubble(bubble, at);
    hideUnderBubble(coverWholeLines(bubble, this, cell));
    hideUnderBubble(buttonsCutBy(bubble, m_mainNode));
    // The abilities bar above the table lies under the bubble but for its top edge and a sliver of its "i".
    hideUnderBubble(cutBy(bubble, {m_mainNode->getWeaponNodeEffectPanel()}));
    trackTutorialStep("44");
}

void ShopLayer::showEquipWeapon() {
    m_awaitingTutorialAction = true;
    const Rect button = m_mainNode->getWeaponNodeBuyBtnRect();
    m_tutorialRegionId = blocker()->addSelectableRegion(button);
    pointDownAt({button.getMidX(), button.getMaxY()});
    trackTutorialStep("45");
}

void ShopLayer::showGoBack() {
    const Rect button = around(m_topNav->getBackBtnPos(), m_topNav->getBackBtnSize());
    fadeIn();
    block(Blocker::VALIDATE_HOLE);
    setHole(grown(button, BACK_BUTTON_MARGINS));
    pointLeftAt({button.getMaxX() + BACK_ARROW_GAP, button.getMidY()});
    m_tutorialText =
        TutorialText::create(Variant::Character, "You have a Health Chip Case upgrade available. Let's go get it.");
    showBubble(m_tutorialText, {middleX(), button.getMidY() - BACK_BUBBLE_DROP});
    trackTutorialStep("46");
    hole()->setKeyListenerEnabled(false);
}

void ShopLayer::showOpenBag() {
    const Vec2 leftEdge = m_sidebarNode->getMainBtnPos(ShopSidebarBtnPos::Bags);
    const Size size = m_sidebarNode->getMainBtnSize();
    glideHole(grown(acrossScreen(leftEdge.y - size.height / 2, size.height), BAG_ROW_MARGINS));
    Sprite* arrow = overlay()->getDownArrow(true);
    showArrow(arrow,
              leftEdge + Vec2(size.width / 2, (size.height + arrow->getContentSize().height) / 2 + BAG_ARROW_LIFT),
              overlay()->getVertBounce());
    trackTutorialStep("46b");
}

void ShopLayer::showHealth() {
    // The bubble reaches across the side bar's bag button, whose badge would peek out over its edge.
    m_sidebarNode->hideBagBadge();
    fadeIn();
    glideHole(around(m_mainNode->getBagNodeTutorialSectionPos(), m_mainNode->getBagNodeTutorialSectionSize()));
    const Rect chip = around(m_mainNode->getBagNodeHealthChipIconPos(), m_mainNode->getBagNodeHealthChipIconSize());
    TutorialText* bubble = createNextBubble(
        Variant::WideUpLeft,
        "This is your current Health.\nUpgrading your Health Chip Case will increase your total Health in battle.");
    showBubble(bubble, {middleX() + HEALTH_BUBBLE_SHIFT, chip.getMinY() - heightOf(bubble) / 2});
    trackTutorialStep("46c");
}

void ShopLayer::showAboveBagButton(TutorialText* bubble) const {
    // The bubble lies across the side bar's bag button, whose badge would peek out over its edge.
    m_sidebarNode->hideBagBadge();
    const Rect button = around(m_mainNode->getBagNodeMainPanelBtnPos(), m_mainNode->getBagNodeMainPanelBtnSize());
    showBubble(bubble, {middleX(), button.getMaxY() + heightOf(bubble) / 2 + BAG_BUTTON_GAP});
}

void ShopLayer::showCoinGift() {
    m_tutorialText = TutorialText::create(
        Variant::Character, "Here's some coins for your first upgrade! Tap to purchase your new Health Chip Case.");
    showAboveBagButton(m_tutorialText);
    runAction(Sequence::create(DelayTime::create(COIN_GIFT_DELAY), CallFunc::create(this, &ShopLayer::doFreeCoinAnim)));
    trackTutorialStep("46d");
}

void ShopLayer::showBuyBag() {
    const Rect button = around(m_mainNode->getBagNodeMainPanelBtnPos(), m_mainNode->getBagNodeMainPanelBtnSize());
    fadeIn();
    glideHole(grown(button, BAG_BUTTON_MARGINS));
    pointLeftAt({button.getMaxX(), button.getMidY()});
}

void ShopLayer::showFarewell() {
    setHole(Rect::ZERO);
    fadeIn();
    blocker()->setValidationFlags(Blocker::VALIDATE_NONE);
    showAboveBagButton(TutorialText::create(
        Variant::Character, "Great! You're stronger than ever. Make sure to come back often for additional upgrades!",
        "OKAY", guarded(this, &ShopLayer::tutorialButtonPressed)));
    trackTutorialStep("46e");
    TutorialBattleManager::m_tutStep46fTrackingEnabled = true;
    m_closeEventPending = true;
}

void ShopLayer::showShieldPanel(const Rect& spot, const std::string& text) {
    blocker()->setValidationFlags(Blocker::VALIDATE_BOTH);
    glideHole(spot);
    TutorialText* bubble = createNextBubble(Variant::Medium, text);
    showBubble(bubble, m_mainNode->getShieldNodeEffectPanelPos() + Vec2(0, heightOf(bubble) / 2 + SHIELD_PANEL_GAP));
    // The shield page opens after the first of these steps is shown: what the bubble covers is known a frame later.
    const engine::WeakHandle<TutorialText> shown(bubble);
    runAction(CallFunc::create(guarded(this, [this, shown, spot] {
        if (TutorialText* bubble = shown.get(); bubble && bubble->getParent()) {
            hideUnderBubble(coverWholeLines(bubble, this, spot));
            hideUnderBubble(buttonsCutBy(bubble, m_mainNode));
        }
    })));
}

void ShopLayer::showStrength() {
    Rect half = hangingFrom(m_mainNode->getShieldNodeEffectPanelPos(), m_mainNode->getShieldNodeEffectPanelSize());
    half.size.width /= 2;
    half.origin.x += half.size.width;
    showShieldPanel(grown(half, STRENGTH_MARGINS),
                    "This is the shield's strength. Higher strength means more protection from damage each round.");
    trackTutorialStep("65");
}

void ShopLayer::showProtection() {
    Rect half = hangingFrom(m_mainNode->getShieldNodeEffectPanelPos(), m_mainNode->getShieldNodeEffectPanelSize());
    half.size.width /= 2;
    showShieldPanel(grown(half, PROTECTION_MARGINS),
                    "Some shields will even protect you from your opponent's weapon effect!");
    trackTutorialStep("66");
    if (const std::vector<ItemInfo> shields = ZVApp::getShopManager()->getShieldList(); !shields.empty()) {
        ZVApp::playerData()->getItemInventory()->removeNewShieldItem(shields.front().itemID, true);
    }
}

void ShopLayer::showGemGift() {
    TutorialText* bubble = createNextBubble(Variant::Wide, "I'll help you buy this first shield, here are 40 GEMS!");
    balanceLines(bubble);
    showBubble(bubble, ZVApp::screenCenter());
    trackTutorialStep("67");
    const float barHeight = m_topNav->getBoundingBox().size.height;
    const Rect bar = acrossScreen(ZVApp::screenSize().height - barHeight, barHeight);
    glideHole(bar);
    block(Blocker::VALIDATE_TEXTURE);
    hideUnderBubble(coverWholeLines(bubble, this, bar));
    hideUnderBubble(buttonsCutBy(bubble, m_mainNode));
}

void ShopLayer::showBuyShield() {
    m_awaitingShieldPurchase = true;
    const Rect button = m_mainNode->getShieldNodeBuyBtnRect();
    blocker()->addSelectableRegion(button);
    pointDownAt({button.getMidX(), button.getMaxY()});
    m_priceText = TutorialText::create(Variant::Wide, "This is the price of the shield. Tap to purchase.");
    spanScreen(m_priceText);
    fitToWords(m_priceText);
    showBubble(m_priceText,
               {middleX(), m_tutorialArrow->getPositionY() + 2 * m_tutorialArrow->getContentSize().height});
    // It lies over the shield's words and the side bar: none of them peeks out at its edges half cut.
    hideUnderBubble(coverWholeLines(m_priceText, this, Rect::ZERO));
    clearAroundPageBubble(m_priceText);
    trackTutorialStep("68");
    hole()->setVisible(false);
    blocker()->setValidationFlags(Blocker::VALIDATE_TEXTURE);
}

void ShopLayer::showEquipShield() {
    m_awaitingShieldEquip = true;
    const Rect button = m_mainNode->getShieldNodeBuyBtnRect();
    pointDownAt({button.getMidX(), button.getMaxY()});
    trackTutorialStep("69");
    m_mainNode->toggleShieldNodeMainPanelBtnEnabled(true);
}

TutorialText* ShopLayer::createNextBubble(Variant variant, const std::string& text) {
    return TutorialText::create(variant, text, ZVApp::stringForKey("btn_next"),
                                guarded(this, &ShopLayer::tutorialButtonPressed));
}

void ShopLayer::pointDownAt(const Vec2& target) {
    Sprite* arrow = overlay()->getDownArrow(true);
    showArrow(arrow, target + Vec2(0, arrow->getContentSize().height / 2), overlay()->getVertBounce());
}

void ShopLayer::pointLeftAt(const Vec2& target) {
    Sprite* arrow = overlay()->getLeftArrow(true);
    showArrow(arrow, target + Vec2(arrow->getContentSize().width / 2, 0), overlay()->getHorizBounce());
}

void ShopLayer::pointRightAt(const Vec2& target) {
    Sprite* arrow = overlay()->getRightArrow(true);
    showArrow(arrow, target - Vec2(arrow->getContentSize().width / 2, 0), overlay()->getHorizBounce());
}

void ShopLayer::showArrow(Sprite* arrow, const Vec2& position, Action* bounce) {
    arrow->setPosition(position);
    arrow->setVisible(true);
    arrow->runAction(bounce);
    overlay()->fadeInArrow(arrow, true);
    m_tutorialArrow = arrow;
}

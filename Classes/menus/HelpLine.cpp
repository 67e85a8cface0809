/*
 * Runs one topic of the help list: it builds the topic's sections, shows or hides its page, and
 * turns a tap on the box into a request to the popup. A tap changes nothing here directly.
 * touchEnded passes the title to HelpPopup, which then calls showPage and the two visibility
 * methods on its lines, so that opening one closes the others. setData has to come first, since
 * taps are ignored until the popup is known.
 */
#include "menus/HelpLine.h"

#include "battle/table/PokerHandsLogic.h"
#include "engine/input/EventDispatcher.h"
#include "menus/HelpPopup.h"
#include "menus/HelpSection.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"

#include <iostream>

using namespace engine;

namespace {

constexpr float PAGE_TOP = 32;
// Height of the page picture at scale 1; showPage divides by it to get the stretch.
constexpr float PAGE_PICTURE_HEIGHT = 201;
// The header's arrow points down at a closed topic's page and up while it is open: a tap folds it away.
constexpr float ARROW_CLOSED = 90;
constexpr float ARROW_OPEN = -90;

// Pairs each hand with the name of its label in the scene; the text itself is looked up in
// onNodeLoaded.
constexpr std::pair<PokerHand, const char*> HAND_LABELS[] = {
    {PokerHand::OnePair, "str_onepair"},     {PokerHand::TwoPair, "str_twopair"},
    {PokerHand::ThreeOfAKind, "str_threek"}, {PokerHand::Straight, "str_straight"},
    {PokerHand::Flush, "str_flush"},         {PokerHand::FullHouse, "str_fullhouse"},
    {PokerHand::FourOfAKind, "str_fourk"},   {PokerHand::StraightFlush, "str_stflush"},
    {PokerHand::RoyalFlush, "str_ryflush"},  {PokerHand::FiveOfAKind, "str_fivek"}};

} // namespace

bool HelpLine::init() {
    for (const auto& [hand, name] : HAND_LABELS) {
        // Each binding is built in place with this line as its owner. The map has to be filled
        // before onNodeLoaded walks it, or no hand would get its text.
        m_handLabels.try_emplace(hand, this, name);
    }
    setEnabled(true);
    return true;
}

void HelpLine::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    for (const auto& [hand, label] : m_handLabels) {
        label->setString(ZVApp::stringForKey(PokerHandsLogic::getLocalizedStringKeyForHand(hand)));
    }
}

void HelpLine::setData(HelpPopup* popup, const HelpItem* item) {
    if (!item) {
        std::cerr << "HelpLine#setData:131: null help item.\n";
        return;
    }
    // Giving the same item again must not build its sections a second time.
    if (std::exchange(m_item, item) == item) {
        return;
    }
    // Sections hang one below the other, each starting where the height of the one before ends:
    // heights of 380, 370, 370 and 370 put them at 0, -380, -750 and -1120.
    float y = 0;
    for (int i = 0; i < item->getNumSubtitle(); ++i) {
        auto* section = loadScene<HelpSection>("HelpSection.ccbi");
        section->setData(item->getSubtitle(i), item->getBody(i));
        section->setPositionY(y);
        addChild(section);
        m_sections.push_back(section);
        y -= item->getHeight(i);
    }
    m_title->setString(item->getTitle());
    m_popup = popup;
}

void HelpLine::setEnabled(const bool& enabled) {
    // m_listener doubles as the state, so asking for the state the line is already in does nothing
    // and no second listener is added.
    if (enabled && !m_listener) {
        m_listener = TouchListener::create();
        m_listener->setSwallowTouches(true);
        m_listener->onTouchBegan = std::bind_front(&HelpLine::touchBegan, this);
        m_listener->onTouchMoved = std::bind_front(&HelpLine::touchMove, this);
        m_listener->onTouchEnded = std::bind_front(&HelpLine::touchEnded, this);
        m_listener->onTouchCancelled = std::bind_front(&HelpLine::touchCancelled, this);
        getEventDispatcher()->addListener(m_listener, this);
    } else if (!enabled && m_listener) {
        getEventDispatcher()->removeListener(m_listener);
        m_listener.reset();
    }
}

void HelpLine::showPage(int height) {
    m_page->setVisible(height > 0);
    m_pageBottom->setVisible(height > 0);
    // A height of 380 stretches the picture to about 1.89 and puts the bottom piece at 32 - 380 =
    // -348.
    m_page->setScaleY(height / PAGE_PICTURE_HEIGHT);
    m_pageBottom->setPositionY(PAGE_TOP - height);
    m_arrow->setRotation(height > 0 ? ARROW_OPEN : ARROW_CLOSED);
}

void HelpLine::setDataVisibility(bool show, bool showHands) {
    for (HelpSection* section : m_sections) {
        section->setTextVisible(show);
    }
    m_handTable->setVisible(showHands);
}

void HelpLine::setDataVisibilityGameMode(bool show) {
    for (Node* node : std::initializer_list<Node*>{m_gameModes, m_examplePicture, m_transformPicture, m_shiftPicture}) {
        node->setVisible(show);
    }
}

// A line that has scrolled out of view must not take touches from the close button.
bool HelpLine::isOnBox(const Touch* touch) const {
    // m_popup is null until setData, which also sets m_item; touchEnded relies on this test before
    // it uses either of them.
    return m_popup && m_popup->isInView(touch->getLocation()) && m_box->isVisible() &&
           m_box->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool HelpLine::touchBegan(Touch* touch, Event* /*event*/) {
    // The wheel scrolls the list over a title as beside it, and opens nothing.
    return !touch->isFromWheel() && isOnBox(touch);
}

void HelpLine::touchEnded(Touch* touch, Event* /*event*/) {
    // The finger must also be lifted on the box, so sliding off it before letting go cancels the
    // tap.
    if (isOnBox(touch)) {
        m_popup->activateTitle(m_item->getTitle());
    }
}

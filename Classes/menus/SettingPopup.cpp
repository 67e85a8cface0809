/*
 * Runs the settings popup, whose main page gives way to account, notification, about and credits
 * pages. onNodeLoaded sets the starting state and builds the about view; after that buttonPressed
 * sends each button to a page switch or an action. An opening button and its back button share one
 * function, told apart by a flag or by the sender. About and credits use the same labels and
 * scroll view, so their text is laid out anew at each opening.
 */
#include "menus/SettingPopup.h"

#include "account/AccountManager.h"
#include "data/PlayerData.h"
#include "engine/ui/ScrollView.h"
#include "menus/AboutTexts.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/widgets/ScrollBar.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::Settings, &SettingPopup::createCCB);

constexpr const char* MAIN_TITLE = "SETTINGS";
constexpr float SHORT_SCREEN_SCALE = 0.96f;

constexpr float ABOUT_FONT_SIZE = 20;
constexpr float ABOUT_TEXT_WIDTH = 440;
constexpr int CREDITS_EXTRA_HEIGHT = 130;
const Size ABOUT_VIEW_SIZE(450, 540);
const Vec2 ABOUT_VIEW_POSITION(-230, -250);

/// Gives the label's new height.
int fillLabel(Label* label, const char* text, int extraHeight) {
    // The label must have no fixed height yet, which clearAboutLabels sees to, so that its content
    // size is the height of the wrapped text. A text 610.7 high with 130 extra gives 610 + 130 =
    // 740.
    label->setString(text);
    const int height = static_cast<int>(label->getContentSize().height) + extraHeight;
    label->setDimensions(ABOUT_TEXT_WIDTH, height);
    return height;
}

} // namespace

SettingPopup* SettingPopup::createCCB() {
    return loadScene<SettingPopup, SettingSlider, SettingSwitch>("SettingPopup.ccbi");
}

void SettingPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_playGamesIcon->setVisible(true);
    m_gameCenterIcon->setVisible(false);
    m_aboutNode->setVisible(false);
    m_mainNode->setVisible(true);
    scalePages();
    // Taken while the ribbon still stands where the scene put it; placeRibbonOn keeps this
    // distance on either panel.
    m_ribbonBelowTop = m_popupBg->getBoundingBox().getMaxY() - m_headerLabel->getParent()->getPositionY();
    createAboutView();
    setUpControls();
    m_versionLabel->setString("Version: " + ZVApp::appVersion());
    m_accountLabel->setString("Player# " + AccountManager::getInstance()->getAccountId());
    setUpFacebookRow();
    setUpButtons();
}

void SettingPopup::scalePages() {
    // Taller screens keep the scene's scale. A scalar of 0.9 gives 0.9 * 0.96 = 0.864.
    if (const float scalar = ZVApp::heightScalar(); scalar < 1) {
        for (Node* page :
             std::initializer_list<Node*>{m_baseNode, m_mainNode, m_aboutNode, m_notificationNode, m_accountNode}) {
            page->setScale(scalar * SHORT_SCREEN_SCALE);
        }
    }
}

void SettingPopup::createAboutView() {
    m_aboutContainer = Node::create();
    // The labels are made once and reused. The credits need the first, so there must be at least
    // one about text.
    m_aboutLabels.resize(getAboutTexts().size());
    for (Label*& label : m_aboutLabels) {
        label = Label::createWithTTF("", "Zerudar-Bold.ttf", ABOUT_FONT_SIZE);
        label->setTextColor(Color4B::BLACK);
        // With the anchor at the lower left, a label's y is its bottom edge, which is what
        // layOutAbout stacks by.
        label->setAnchorPoint(Vec2::ZERO);
        m_aboutContainer->addChild(label);
    }
    m_aboutView = ScrollView::create(ABOUT_VIEW_SIZE, m_aboutContainer);
    m_aboutView->setBounceable(false);
    m_aboutView->setDirection(ScrollArea::Direction::Vertical);
    m_aboutView->setPosition(ABOUT_VIEW_POSITION);
    m_aboutView->setDelegate(this);
    m_aboutNode->addChild(m_aboutView);
    m_aboutBar = ScrollBar::create(m_aboutView, ScrollType::VerticalInside);
}

void SettingPopup::setUpControls() {
    m_musicSlider->setupSlider(SettingSlider::Type::Music);
    m_soundSlider->setupSlider(SettingSlider::Type::Effects);
    m_allSwitch->setupSwitch(SettingSwitch::Type::AllNotifications);
    // A change of this switch refreshes all four, itself included.
    m_allSwitch->changeCallback = guarded(this, &SettingPopup::refreshNotificationSwitches);
    m_giftsSwitch->setupSwitch(SettingSwitch::Type::Gifts);
    m_fullEnergySwitch->setupSwitch(SettingSwitch::Type::FullEnergy);
    m_dailyBonusSwitch->setupSwitch(SettingSwitch::Type::DailyBonus);
}

void SettingPopup::setUpButtons() {
    for (ZVControlButton* button :
         ButtonGroup{m_closeButton, m_aboutBackButton, m_notificationBackButton, m_accountBackButton}) {
        button->enableExitOnBackButton();
    }
    getButtons().finalize();
    const Size padding = m_closeButton->getBoundingBox().size;
    m_closeButton->setHitboxPadding(padding, padding);
    if (ZVApp::playerData()->getInfiniteEnergyAvailable()) {
        m_restoreButton->setEnabled(false);
    }
}

void SettingPopup::refreshNotificationSwitches() {
    m_allSwitch->refresh();
    m_giftsSwitch->refresh();
    m_fullEnergySwitch->refresh();
    m_dailyBonusSwitch->refresh();
}

// The back buttons, sliders and switches are not in this group and keep their state.
void SettingPopup::enableButtons(const bool& enabled) {
    ButtonGroup{m_playGamesIcon, m_closeButton, m_notificationButton, m_accountButton, m_aboutButton, m_creditsButton}
        .setEnabled(enabled);
}

void SettingPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_closeButton) {
        RUReredManager::getInstance()->play("se_menu_collapse");
        doCallback(CLOSED);
    } else if (sender == m_fbButton) {
        facebookPressed();
    } else if (sender == m_accountButton || sender == m_accountBackButton) {
        showAccountPage(sender == m_accountButton);
    } else if (sender == m_notificationButton || sender == m_notificationBackButton) {
        showSidePage(m_notificationNode, "NOTIFICATIONS", sender == m_notificationButton);
    } else if (sender == m_aboutButton || sender == m_aboutBackButton || sender == m_creditsButton) {
        toggleAboutPage(sender);
    } else if (sender == m_detailsButton) {
        openAccountInfo();
    } else if (sender == m_gameCenterIcon || sender == m_playGamesIcon) {
        gameServicePressed();
    } else if (sender == m_restoreButton) {
        restorePressed();
    } else if (sender == m_gpgsButton) {
        signOutOfGameService();
    }
}

void SettingPopup::showAccountPage(bool shown) {
    if (shown) {
        // The link state is read at each opening, so a sign-in or sign-out since the last one
        // shows in the layout.
        resetButtons(isGameServiceLinked());
    }
    showSidePage(m_accountNode, "ACCOUNT", shown);
    // The account page has a panel of its own: the two backgrounds trade places and the ribbon
    // moves with them.
    m_popupBg->setVisible(!shown);
    m_bgDeco->setVisible(shown);
    placeRibbonOn(shown ? m_bgDeco.get() : m_popupBg.get());
}

void SettingPopup::placeRibbonOn(const Node* panel) {
    // If the ribbon stood 30 below a top edge at 400, a panel whose top is at 300 puts it at 270.
    m_headerLabel->getParent()->setPositionY(panel->getBoundingBox().getMaxY() - m_ribbonBelowTop);
}

void SettingPopup::showSidePage(Node* page, const char* title, bool shown) {
    RUReredManager::getInstance()->play("se_decide");
    m_headerLabel->setString(shown ? title : MAIN_TITLE);
    page->setVisible(shown);
    m_versionLabel->setVisible(!shown);
    m_accountLabel->setVisible(!shown);
    showMainPage(!shown);
}

void SettingPopup::showMainPage(bool shown) {
    m_mainNode->setVisible(shown);
    // Hiding the page is not relied on alone: the sliders are also disabled while another page is
    // up.
    m_musicSlider->setEnabled(shown);
    m_soundSlider->setEnabled(shown);
}

// Flips between the main page and the about node. Unlike showSidePage, it does not touch the
// version and account labels.
void SettingPopup::toggleAboutPage(const Ref* sender) {
    RUReredManager::getInstance()->play("se_decide");
    if (sender == m_aboutBackButton) {
        m_headerLabel->setString(MAIN_TITLE);
    } else if (!m_aboutShown && sender == m_creditsButton) {
        layOutCredits();
        m_headerLabel->setString("CREDITS");
    } else if (!m_aboutShown) {
        layOutAbout();
        m_headerLabel->setString("ABOUT");
    }
    m_aboutShown = !m_aboutShown;
    m_aboutNode->setVisible(m_aboutShown);
    showMainPage(!m_aboutShown);
}

void SettingPopup::clearAboutLabels(TextHAlignment alignment) {
    for (Label* label : m_aboutLabels) {
        label->setString("");
        // Height 0 lifts the fixed height left by the last fillLabel, so the next text is measured
        // afresh.
        label->setDimensions(ABOUT_TEXT_WIDTH, 0);
        label->setHorizontalAlignment(alignment);
        label->setPositionY(0);
    }
}

void SettingPopup::layOutAbout() {
    clearAboutLabels(TextHAlignment::Left);
    const std::span<const AboutText> texts = getAboutTexts();
    int height = 0;
    // Runs from the last text to the first because y grows upward. Texts 100, 200 and 300 high get
    // y 500, 300 and 0, and the total is 600. The index is tested before it is lowered, so the
    // unsigned value never wraps inside the loop.
    for (std::size_t i = texts.size(); i-- > 0;) {
        m_aboutLabels[i]->setPositionY(height);
        height += fillLabel(m_aboutLabels[i], texts[i].text, texts[i].extraHeight);
    }
    scrollAboutToTop(height);
}

void SettingPopup::layOutCredits() {
    clearAboutLabels(TextHAlignment::Center);
    // The credits fill the first label; the others stay blank from the clearing above.
    scrollAboutToTop(fillLabel(m_aboutLabels.front(), credits_txt, CREDITS_EXTRA_HEIGHT));
}

void SettingPopup::scrollAboutToTop(int height) {
    // The new size comes first, as the inset and the scroll bar have to match it.
    m_aboutContainer->setContentSize(Size(ABOUT_TEXT_WIDTH, height));
    m_aboutView->updateInset();
    m_aboutView->setContentOffset(Vec2(0, -height));
    // Called directly so that the bar is updated even if setting the offset reports no scroll.
    scrollViewDidScroll(m_aboutView);
    holdScrollBarWhileListRunsOn(m_aboutBar, *m_aboutView);
}

void SettingPopup::scrollViewDidScroll(ScrollView* /*view*/) {
    // The view gets its delegate before the bar is created, so a scroll reported in between finds
    // no bar.
    if (m_aboutBar) {
        // Refreshed first, since the shift below starts from the x the bar has then: at x 440 and
        // an offset of 5 it ends at 435.
        m_aboutBar->refresh();
        // The texts are narrower than the view, which shifts them across; the bar keeps to the view's edge.
        m_aboutBar->setPositionX(m_aboutBar->getPositionX() - m_aboutView->getContentOffset().x);
    }
}

#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/widgets/ZVControlButton.h"

#include <functional>
#include <vector>

/// The tutorial's speech bubble: a picture with a tail, a text fitted into it, and perhaps a button.
class TutorialText : public engine::Node {
public:
    /// Wide, medium and narrow bubbles, named for where their tail points.
    enum class Variant {
        Character = 0,
        Wide = 1,
        WideUpLeft = 2,
        WideDownRight = 3,
        Medium = 4,
        MediumUpRight = 5,
        MediumDownLeft = 6,
        NarrowUpLeft = 7,
        NarrowDownLeft = 8,
        NarrowDownRight = 9,
        /// Never has a button.
        Tiny = 10,
        Page = 11,
    };
    /// Where the tail stands in the bubble node's own box.
    enum class AnchorStyle { Tail = 0, Left = 1, Center = 2, Right = 3 };
    using Callback = std::function<void(TutorialText*)>;

    /// With a button text the bubble gets a button, whose first press runs the callback.
    static TutorialText* create(Variant variant, const std::string& text, const std::string& buttonText = {},
                                const Callback& callback = {});
    using Node::init;
    bool init(Variant variant, const std::string& text, const std::string& buttonText, const Callback& callback);

    void setText(const std::string& text);
    void setAnchorStyle(AnchorStyle style);
    /// Scales the picture alone; text and button keep their size.
    void setScaleBubble(float scale);

    /// With holdButton, a bubble on the tutorial overlay takes a tap anywhere as a press once it has faded in.
    void doAutoFadeIn(bool holdButton = true);
    void onAutoFadeInCompleted();
    /// Ends with the bubble leaving its parent.
    void doAutoFadeOut(bool cleanup);
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event);
    void unlockButton();

    /// Where the overlay under the bubble dims the screen, the screen behind stays whole and dimmed, and the bubble
    /// simply lies over part of it: nothing makes way. Where nothing dims it, what the bubble would cut makes way, as
    /// the three calls below ask; the bubble looks again whenever the shade comes or goes, and what made way comes back
    /// when the bubble leaves the screen.
    /// Hides the texts under `root` that the picture's edge would cut, so that no half word shows beside the bubble.
    /// Call it again when the bubble moves. `withTheirButtons` hides the button of such a title with it, so that no
    /// blank face peeks out, where no button near the bubble is one that the lesson points at.
    void hideTextsItCuts(engine::Node* root, bool withTheirButtons = false);
    /// When the bubble lies over the middle of the parts, hides each of those whose pictures it lies partly on,
    /// whole, so that no sliver of it peeks out beside the bubble; a backdrop, as large as the bubble, stays. Parts
    /// that come into its way later, as they slide in, are hidden then.
    void hidePartsItCuts(const std::vector<engine::Node*>& parts);
    /// For loose pieces, such as the cards on the board, of which the bubble's foot may lie across a row: hides, whole,
    /// each piece that the bubble lies over by at least that share of its height but not wholly, wherever the bubble
    /// stands; one whose edge it only touches stays.
    void hidePiecesItCovers(const std::vector<engine::Node*>& pieces, float share);
    /// Whether the overlay that holds the bubble dims the screen behind it, all over or round a spotlight.
    bool liesOnAShade() const;
    /// The picture's box and the foot it may reach down with, in the world.
    engine::Rect pictureOnScreen() const;
    void onEnter() override;
    void onExit() override;

    engine::Label* getLabel() const { return m_label; }
    engine::Sprite* getImage() const { return m_image; }
    engine::Node* getTextContainer() const { return m_textContainer; }
    ZVControlButton* getButton() const { return m_button; }
    Variant getVariant() const { return m_variant; }
    /// Its origin is the centre of the text area, in the picture.
    engine::Rect getTextConstraints() const { return m_textConstraints; }
    AnchorStyle getAnchorStyle() const { return m_anchorStyle; }

private:
    void addLabel();
    void addButton(const std::string& title, const engine::Vec2& position);
    void showHiddenTexts();
    /// Shows again what made way, and lets what is in the way now make way unless a shade dims the screen.
    void clearTheWay();
    void followTheShade(float seconds);
    void hideTextsCutNow();
    void hidePartsCutNow();
    void hideIfCut(engine::Node* part, const engine::Rect& picture);
    void hideIfCoveredEnough(engine::Node* piece, const engine::Rect& picture);
    /// Where the button still stands at the picture's lower edge, as its lesson set it, the picture takes the body
    /// that reaches down past its foot.
    void reachUnderTheButton();
    Variant m_variant = Variant::Character;
    engine::Rect m_textConstraints;
    engine::Handle<engine::Sprite> m_image;
    engine::Handle<engine::Node> m_pointerNode;
    engine::Handle<engine::Node> m_textContainer;
    engine::Handle<engine::Label> m_label;
    engine::Handle<ZVControlButton> m_button;
    bool m_pressed = false;
    float m_tailRatio = 0.5f;
    AnchorStyle m_anchorStyle = AnchorStyle::Tail;
    Callback m_callback;
    std::vector<engine::Handle<engine::Node>> m_hiddenTexts;
    engine::WeakHandle<engine::Node> m_textRoot;
    bool m_withTheirButtons = false;
    bool m_onAShade = false;
    std::vector<engine::WeakHandle<engine::Node>> m_partsToClear;
    /// Above 0, the parts are loose pieces, hidden by this share of them under the picture.
    float m_pieceShareToHide = 0;
    /// How far the picture reaches below its box, once it has taken its foot.
    float m_footReach = 0;
};

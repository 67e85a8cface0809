#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

class ZVSprite;

/// One player in the friends bar: rank, stars, points and a button that asks for energy. The node's name is the
/// player's.
class FriendBox : public engine::Node, public GenericCCB {
public:
    using TouchCallback = std::function<void(FriendBox*, engine::ControlEvent)>;

    static FriendBox* createCCB();

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setData(const std::string& facebookId, const std::string& name, int rank, int stars, int points,
                 ZVSprite* picture);
    int getRank() const { return m_rank; }
    int getStarCount() const { return m_starCount; }
    int getPoints() const { return m_points; }
    std::string getFacebookId() const { return m_facebookId; }
    bool getRequestSent() const { return false; }

    /// Gets every event of the energy button.
    void setTouchCallback(const TouchCallback& callback) { m_touchCallback = callback; }
    void setEnabled(bool enabled) { m_energyButton->setEnabled(enabled); }
    void setTouchEnabled(bool enabled) { m_energyButton->setTouchEnabled(enabled); }
    /// Enables the energy button, or disables it and greys it out.
    void setAskable(bool askable);

private:
    static constexpr int STARS = 3;

    void showName();
    void askForEnergy();

    int m_rank = 0;
    int m_starCount = 0;
    int m_points = 0;
    std::string m_facebookId;
    TouchCallback m_touchCallback;

    GenericCCBData<engine::Node> m_imageNode{this, "m_imageNode"};
    std::vector<GenericCCBData<engine::Sprite>> m_stars = numberedMembers<engine::Sprite>("m_star", 0, STARS - 1);
    GenericCCBData<ZVControlButton> m_energyButton{this, "m_energyButton"};
    GenericCCBData<engine::Label> m_rankLabel{this, "m_rank"};
    GenericCCBData<engine::Label> m_nameLabel{this, "m_name"};
    GenericCCBData<engine::Label> m_pointsLabel{this, "m_points"};
    GenericCCBData<engine::Label> m_sendLabel{this, "m_sendLabel"};
};

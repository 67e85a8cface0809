#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shell/widgets/ZVControlButton.h"
#include "shell/widgets/ZVSprite.h"

/// One received bonus card: who sent it, when it expires, and a button to send one back.
class BonusCardEntry : public engine::Node, public GenericCCB {
public:
    using Callback = std::function<void(BonusCardEntry*, engine::ControlEvent)>;

    static BonusCardEntry* createCCB();
    /// The default portrait, which the friend's own replaces when it has been fetched. The URL may be empty.
    static ZVSprite* createPicture(const std::string& url);

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Receives every event of the send button.
    void setCallback(Callback callback) { m_callback = std::move(callback); }
    /// A null picture keeps the present one.
    void setData(const std::string& name, const std::string& facebookId, const std::string& zvkId, long expiration,
                 ZVSprite* picture);
    void setData(const std::string& name, const std::string& facebookId, const std::string& zvkId, long expiration,
                 const std::string& pictureUrl);
    void updateExpiration();

    const std::string& getName() const override { return m_friendName; }
    std::string getFbId() const { return m_facebookId; }
    std::string getZvKId() const { return m_zvkId; }
    long getExpiration() const { return m_expiration; }
    bool getExpired() const { return m_expired; }
    ZVSprite* getFBImage() const { return m_picture; }
    ZVControlButton* getSendButton() const { return m_sendButton; }
    void setSendable(bool sendable) { m_sendButton->setEnabled(sendable); }
    bool isSendable() const { return m_sendButton->isEnabled(); }

private:
    std::string m_friendName;
    std::string m_facebookId;
    std::string m_zvkId;
    long m_expiration = 0;
    bool m_expired = false;
    ZVSprite* m_picture = nullptr;
    Callback m_callback;

    GenericCCBData<engine::Node> m_imageNode{this, "image"};
    GenericCCBData<engine::Node> m_textContainer{this, "text"};
    GenericCCBData<engine::Label> m_info{this, "info"};
    GenericCCBData<engine::Label> m_sendLabel{this, "sendLabel"};
    GenericCCBData<engine::Label> m_expirationText{this, "expires"};
    GenericCCBData<engine::Label> m_expiredText{this, "expired"};
    GenericCCBData<engine::Label> m_expirationTime{this, "expirationTime"};
    GenericCCBData<ZVControlButton> m_sendButton{this, "m_sendButton"};
};

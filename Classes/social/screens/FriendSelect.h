#pragma once

#include "engine/text/Label.h"
#include "social/screens/CheckRow.h"

class ZVSprite;

/// A friend who can be asked for something, in the request popup.
class FriendSelect : public CheckRow {
public:
    static FriendSelect* createCCB();

    /// A null picture keeps the present one.
    void setData(const std::string& name, const std::string& facebookId, ZVSprite* picture);
    bool hasPicture() const { return m_imageNode->getChildrenCount() > 0; }
    bool getRequestSent() const { return false; }

private:
    GenericCCBData<engine::Label> m_nameLabel{this, "m_name"};
};

#pragma once

#include "engine/text/Label.h"
#include "social/screens/CheckRow.h"

class ZVSprite;

/// A friend who can be sent today's bonus card.
class DailyRequestEntry : public CheckRow {
public:
    static DailyRequestEntry* createCCB();

    void setData(const std::string& name, const std::string& facebookId, ZVSprite* picture);

private:
    GenericCCBData<engine::Label> m_info{this, "m_info"};
};

/*
 * Declares the inbox row that shows one request and keeps a copy of it, which MessagesPopup reads
 * back for the checked rows.
 */
#pragma once

#include "engine/text/Label.h"
#include "social/RequestData.h"
#include "social/screens/CheckRow.h"

class ZVSprite;

/// One ask, item or gift in the inbox.
class MessageEntry : public CheckRow {
public:
    static MessageEntry* createCCB();

    void setData(const std::string& name, const RequestData& request, ZVSprite* picture);
    RequestData getRequest() const { return m_request; }

private:
    // Default-constructed until setData runs, so getRequest means something only after that.
    RequestData m_request;

    GenericCCBData<engine::Label> m_nameLabel{this, "m_name"};
    GenericCCBData<engine::Label> m_info{this, "m_info"};
    GenericCCBData<engine::Label> m_timestamp{this, "m_timestamp"};
    GenericCCBData<engine::Sprite> m_item{this, "m_item"};
    GenericCCBData<engine::Sprite> m_arrow{this, "m_arrow"};
};

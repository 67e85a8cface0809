/*
 * Declares the inbox popup, which builds its rows in loadData and acts on the checked ones in
 * buttonPressed by way of accept.
 */
#pragma once

#include "social/RequestData.h"
#include "social/screens/CheckListPopup.h"

/// The inbox: friends' asks to answer, and the energy and gifts to accept. It never reports a choice.
class MessagesPopup : public CheckListPopup {
public:
    struct EntryData {
        std::string name;
        // Empty when the sender isn't among the app friends.
        std::string pictureUrl;
        RequestData request;
    };

    static MessagesPopup* createCCB() { return loadPopup<MessagesPopup>("MessagesPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void loadData(bool) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }

private:
    void layOut(const std::vector<EntryData>& entries);
    void accept();

    GenericCCBData<ZVControlButton> m_acceptButton{this, "m_acceptButton"};
    GenericCCBData<engine::Label> m_emptyMessage{this, "m_emptyMessage"};
    GenericCCBData<engine::Node> m_textContainer{this, "m_textContainer"};
    GenericCCBData<engine::Node> m_panel{this, "m_panel"};
    GenericCCBData<engine::Node> m_well{this, "m_well"};
    // Bound under the name m_edgeFade but kept apart from the inherited member of that name, to
    // which onNodeLoaded assigns it.
    GenericCCBData<engine::Node> m_listFoot{this, "m_edgeFade"};
};

#pragma once

#include "engine/scene/Layer.h"
#include "social/screens/CheckListPopup.h"

/// Sends a free bonus card to the friends who have not had one today. It never reports a choice.
class DailyRequestPopup : public CheckListPopup {
public:
    static DailyRequestPopup* createCCB() { return loadPopup<DailyRequestPopup>("DailyRequestPopup.ccbi"); }

    DailyRequestPopup() { m_type = Popup::Type::DailyRequest; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    /// The first call builds the list; later ones check every entry again.
    void loadData(bool) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void setEnabled(bool enabled) { getButtons().setIgnoringTouches(!enabled); }

private:
    bool buildList();
    void rowReleased(bool inside) override;
    void send();

    GenericCCBData<ZVControlButton> m_sendButton{this, "m_sendButton"};
    GenericCCBData<engine::Label> m_requestText{this, "m_requestText"};
    GenericCCBData<engine::Layer> m_emptyMessage{this, "m_emptyMessage"};
};

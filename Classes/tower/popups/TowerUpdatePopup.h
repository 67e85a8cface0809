#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Announces a new tower or floor and offers to go there. The attribute is the profile's tower unlock code.
class TowerUpdatePopup : public PopupBase {
public:
    enum Result { CLOSED = 0, ENTERED = 1 };

    static TowerUpdatePopup* createCCB() { return loadScene<TowerUpdatePopup>("TowerUpdatePopup.ccbi"); }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    enum class Kind { None = 0, NewFloor = 1, NewTower = 2 };

    /// Each tower has two codes, from 1 on: the odd one for the tower and the even one for a floor.
    void setTowerUnlockedState(int code);
    void showMessage(const std::string& towerName);
    void enterTower();
    void contentDownloaderClosed(const int& /*result*/) { getButtons().setEnabled(true); }

    std::string m_towerId;
    Kind m_kind = Kind::None;
    engine::Label* m_messageLabel = nullptr;

    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_descriptionLabel{this, "descriptionLabel"};
    GenericCCBData<engine::Label> m_buttonLabel{this, "btnLabel"};
    GenericCCBData<engine::Sprite> m_gradient{this, "gradient"};
    GenericCCBData<engine::Sprite> m_mapImage{this, "mapImage"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
};

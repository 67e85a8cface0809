/*
 * Declares a one-button popup that is driven by data instead of by setters. A caller turns a
 * conflict state and the names to show into an engine::Value with one of the two makeAttributes
 * functions, and passes that value to showOrQueue. The dialog has the same type as its input in
 * initializeAttributes, and keeps state, names and flags in members until it closes.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

#include <iosfwd>

/// Tells the player that a social identity and a game account do not belong together. It changes neither.
class LinkDialog : public PopupBase {
public:
    // The numbers are written out, 0 to 6 without a gap, so moving a line does not renumber a
    // state.
    enum class DialogState {
        MissingFBAuthForZvKContinue = 0,
        MissingFBForZvKOnContinue = 1,
        WrongFBForZvKOnContinue = 2,
        FBLinkedToDifferentZvK = 3,
        WrongFBForZvK = 4,
        GCLinkedToDifferentZvK = 5,
        WrongGCForZvK = 6,
    };
    static constexpr int ACKNOWLEDGED = 0;

    /// With `autoLogout`, OK signs out of the social network.
    static engine::Value makeAttributesForFB(DialogState state, const std::string& displayName, const std::string& fbId,
                                             bool hasPaired, bool autoLogout);
    static engine::Value makeAttributesForGC(DialogState state, const std::string& displayName,
                                             const std::string& gcName, bool hasPaired, bool autoLogout);
    /// Lets a popup that is on screen, such as the network's own error, be read first.
    static void showOrQueue(const PopupCallable* caller, const Popup::Callback& callback,
                            const engine::Value& attributes);
    static LinkDialog* createCCB() { return loadPopup<LinkDialog>("LinkDialog.ccbi"); }

    // The type is set during construction, so it is in place before any of the overridden steps
    // runs.
    LinkDialog() { m_type = Popup::Type::Link; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attributes) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    void showFacebookConflict();
    void showPlayGamesConflict();
    void setCaptions(const char* firstKey, const char* secondKey);
    // The dialog has two name labels, m_name1 and m_name2, so the one to fill is passed in.
    void lookUpFacebookName(engine::Label* label);
    void nameArrived(engine::Label* label, const std::string& name);

    // A new dialog holds value 3, not the enum's zero, until another state is assigned.
    DialogState m_state = DialogState::FBLinkedToDifferentZvK;
    std::string m_fbId;
    std::string m_displayName;
    std::string m_gcName;
    bool m_hasPaired = false;
    bool m_autoLogout = false;

    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_info1{this, "m_info1"};
    GenericCCBData<engine::Label> m_name1{this, "m_name1"};
    GenericCCBData<engine::Label> m_info2{this, "m_info2"};
    GenericCCBData<engine::Label> m_name2{this, "m_name2"};
    GenericCCBData<engine::Label> m_disclaimer{this, "m_disclaimer"};
    GenericCCBData<ZVControlButton> m_okayButton{this, "m_okayButton"};
    GenericCCBData<engine::Node> m_background{this, "m_background"};
};

bool isFacebookDialog(LinkDialog::DialogState state);
bool isGameCenterDialog(LinkDialog::DialogState state);
// The declaration needs no more than <iosfwd>; code that writes to the stream must include
// <ostream> itself.
std::ostream& operator<<(std::ostream& stream, LinkDialog::DialogState state);

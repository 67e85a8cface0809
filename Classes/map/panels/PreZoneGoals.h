#pragma once

#include "map/panels/StarsContent.h"
#include "map/session/UniqueIdCache.h"
#include "shell/scenes/GenericCCB.h"

class LayerBlocker;

/// The world map's panel that shows a zone's goals, and what the zone still has to give, before it starts.
/// It belongs at the centre of the screen.
class PreZoneGoals : public engine::Node, public GenericCCB {
public:
    using Callback = std::function<void(const int&)>;

    static constexpr const char* TRANSITION_IN = "PreZoneGoals_transitionIn";
    static constexpr const char* TRANSITION_OUT = "PreZoneGoals_transitionOut";
    static constexpr int NO_ZONE = -1;

    /// The callback gets the zone to start, or NO_ZONE when the panel was closed.
    static PreZoneGoals* createCCB(const Callback& callback, engine::Node* delegateOwner = nullptr);
    static PreZoneGoals* create();
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    void adjustForDesignScalar();
    void setEnabled(bool enabled);
    void startWithId(int zoneId);

    // The parts of a note. An empty name or text, or a null sprite, removes that part.

    PreZoneGoals* attachFrame(engine::Node* node, bool show);
    PreZoneGoals* attachIcon(engine::Node* node, const std::string& frameName);
    PreZoneGoals* attachIcon(engine::Node* node, engine::Sprite* sprite);
    PreZoneGoals* attachLabel(engine::Node* node, const std::string& text, bool wide);
    /// The icon is a frame's name or a sprite.
    template <class Icon>
    PreZoneGoals* attachFrameWithIcon(engine::Node* node, bool show, const Icon& icon, const std::string& text,
                                      bool wide) {
        return attachFrame(node, show)->attachIcon(node, icon)->attachLabel(node, text, wide);
    }

private:
    void showGoals();
    void showNotes();
    /// Decorates one slot for each thing that the zone has yet to give, and counts them.
    std::size_t decorateNotes(const UniqueIdCache::Data& entry);
    void transitionIn();
    void transitionOut();

    int m_zoneId = NO_ZONE;
    int m_result = NO_ZONE;
    Callback m_callback;
    bool m_closing = false;
    float m_contentScale = 1;
    engine::Handle<LayerBlocker> m_blocker;

    StarsContent::Layout m_goals{this, "m_zoneNameLabelBM"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<ZVControlButton> m_startButton{this, "m_startButton"};
    GenericCCBData<engine::Node> m_content{this, "m_content"};
    std::vector<GenericCCBData<engine::Node>> m_notes = numberedMembers<engine::Node>("m_unlockable", 0, 3);
    GenericCCBData<engine::Node> m_unlockedAll{this, "m_unlockedAll"};
};

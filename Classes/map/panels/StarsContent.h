#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "map/session/StarData.h"
#include "shell/scenes/GenericCCB.h"

#include <map>

/// The status book's page of star goals. It also fills the same three rows of the panels before and after a zone.
class StarsContent : public engine::Node, public GenericCCB {
public:
    static constexpr engine::Color3B COMPLETED_COLOR{0, 102, 0};

    /// What PlayerData::getStarsFromLastGame() holds for each goal.
    enum StarState { NotCompleted = 0, MetNow = 1, CompletedBefore = 2 };

    /// The members of a scene that lists goals.
    struct Layout {
        struct Row {
            GenericCCBData<engine::Label> name;
            GenericCCBData<engine::Label> description;
            /// Gives the width of the texts.
            GenericCCBData<engine::Node> frame;
            GenericCCBData<engine::Node> starHolder;
        };

        Layout(GenericCCB* owner, const std::string& headerMember);

        GenericCCBData<engine::Label> header;
        std::vector<Row> rows;
    };

    /// A goal that was met just now. Its full star is still transparent, and its texts black.
    struct DataClump {
        engine::Sprite* star = nullptr;
        engine::Label* name = nullptr;
        engine::Label* description = nullptr;
    };

    static StarsContent* create() { return engine::createObject<StarsContent>(); }

    void setData(const std::vector<StarData>& goals);
    /// With `validate`, the goals are also tested against the zone's battles, and those met are recorded and returned.
    static std::vector<DataClump> setData(std::vector<StarData> goals, const std::string& header, const Layout& layout,
                                          bool validate);
    /// By the keys "contentArea", "goalNode0" and on, and "starNode0" and on.
    std::map<std::string, engine::Node*> getNodeMap() const;

private:
    Layout m_layout{this, "m_zoneNameLabel"};
    GenericCCBData<engine::Node> m_contentArea{this, "m_contentArea"};
};

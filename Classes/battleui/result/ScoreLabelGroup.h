#pragma once

#include <string>

class GenericCCB;

/// The caption and the number of one row of a tally, as two members of a scene.
template <class Caption, class Score>
struct ScoreLabelGroup {
    ScoreLabelGroup(GenericCCB* owner, const std::string& captionName, const std::string& scoreName)
        : caption(owner, captionName), score(owner, scoreName) {}

    Caption caption;
    Score score;
};

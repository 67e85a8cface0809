#pragma once

#include "engine/scene/Node.h"

class TutorialText;

/// The illustrated pages of the scripted battles. Each panel's position counts from the far corner of a page's text
/// area, until `putOnPage` has placed it.
namespace LessonPanels {

engine::Node* handForms();
engine::Node* tapToPlace();
engine::Node* jokers();

void putOnPage(engine::Node* panel, TutorialText* page);

} // namespace LessonPanels

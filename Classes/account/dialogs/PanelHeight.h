#pragma once

#include "engine/scene/Node.h"

namespace account {

/// Gives a kit popup's panel another height about the same middle, and keeps its ribbon on the panel's top edge.
void setPanelHeight(engine::Node* panel, engine::Node* ribbon, float height);

/// Gives a kit popup's panel the span from top to bottom, measured from its middle as it stands, and keeps its ribbon
/// on the panel's top edge.
void setPanelSpan(engine::Node* panel, engine::Node* ribbon, float top, float bottom);

} // namespace account

#pragma once

#include "engine/actions/CompositeActions.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The movements that the HUD's sliding panels share.
namespace PanelMotion {

enum Tag { OPENING = 1, CLOSING = 2, BLOCKING = 3, UNBLOCKING = 4 };

engine::FiniteTimeAction* slideIn(const engine::Vec2& to);
engine::FiniteTimeAction* slideOut(const engine::Vec2& to);
engine::FiniteTimeAction* tint(const engine::Color3B& color);
/// A brief swell, for a number that has changed.
engine::FiniteTimeAction* pop();

/// Stops the node's opposite motion and starts this one.
void replace(engine::Node* node, Tag opposite, Tag tag, engine::FiniteTimeAction* motion);
/// The same, but a motion with that tag that already runs goes on instead.
void ensure(engine::Node* node, Tag opposite, Tag tag, engine::FiniteTimeAction* motion);

} // namespace PanelMotion

#pragma once

namespace engine {
class Node;
}

namespace drive {

/// A screen with one of everything that the engine draws. Its members are m_button, m_editBox and m_list.
engine::Node* makeSampler();

} // namespace drive

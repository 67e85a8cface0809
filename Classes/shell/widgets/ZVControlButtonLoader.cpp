/*
 * Gathers title, font and size while the scene's properties arrive one by one, then builds the
 * title in endProperties, when all are known. beginProperties must clear the gathered values for
 * each button, as one loader may serve several. Background frames are filtered separately as they
 * are read.
 */
#include "shell/widgets/ZVControlButtonLoader.h"

#include "shell/scenes/SkinnedSpriteLoader.h"
#include "shell/widgets/ZVControlButton.h"

using namespace engine;

Node* ZVControlButtonLoader::createNode() {
    return ZVControlButton::create();
}

bool ZVControlButtonLoader::applyProperty(Node& node, const SceneProperty& property) {
    const std::string_view name = property.baseName();
    if (name != "title" && name != "titleTTF" && name != "titleTTFSize") {
        return ControlButtonLoader::applyProperty(node, property);
    }
    if (property.state() == ControlState::Normal && !property.value.asString().empty() && !m_pending.skipTitle) {
        gatherTitle(property);
    }
    // Title properties count as handled even when ignored, so the base loader does not apply them
    // itself.
    return true;
}

void ZVControlButtonLoader::gatherTitle(const SceneProperty& property) {
    const std::string text = property.value.asString();
    if (property.baseName() == "title") {
        m_pending.title = text;
    } else if (property.baseName() == "titleTTFSize") {
        m_pending.fontSize = property.value.asFloat();
    } else if (m_skipEditorTitles && text.find("Helvetica") != std::string::npos) {
        // Drops the whole title at the end, including any text or size gathered before the font
        // was seen.
        m_pending.skipTitle = true;
    } else {
        m_pending.font = ZVControlButton::fontFileOf(text);
    }
}

void ZVControlButtonLoader::endProperties(Node& node) {
    auto& button = static_cast<ZVControlButton&>(node);
    if (m_pending.skipTitle) {
        return;
    }
    if (m_pending.font.empty()) {
        // The title of a bitmap font, or of a font that the owner will choose.
        button.setTitleForState(m_pending.title);
    } else if (m_pending.fontSize > 0 || !m_pending.title.empty()) {
        const float size =
            m_pending.fontSize > 0 ? m_pending.fontSize : button.getCachedTTFSizeForState(ControlState::Normal);
        button.setTTFPropertiesForState(m_pending.font, size, m_pending.title, ControlState::Normal);
    }
}

SpriteFrame* ZVControlButtonLoader::readSpriteFrame(const SceneProperty& property) {
    if (SkinnedSpriteLoader::isEditorFrame(property)) {
        return nullptr;
    }
    // The comparison works only if the normal frame is read before the others. If normal and
    // disabled both name the same frame, the disabled one yields null; the selected state is
    // exempt.
    if (property.state() == ControlState::Normal) {
        m_pending.normalFrame = property.frameName();
    } else if (property.state() != ControlState::Selected && property.frameName() == m_pending.normalFrame) {
        return nullptr;
    }
    return ControlButtonLoader::readSpriteFrame(property);
}

// Replaces the parent's frame filter entirely, while title handling is inherited.
SpriteFrame* SkinnedZVControlButtonLoader::readSpriteFrame(const SceneProperty& property) {
    return SkinnedSpriteLoader::readSkinnedFrame(property, true);
}

/*
 * Shows one or two spells in the lines of the scene. Their ids come from the attribute, and each
 * spell's texts and icon name are read from its own content file.
 */
#include "menus/MagicInfoPopup.h"

#include "data/content/ContentFile.h"
#include "data/content/ZVLookup.h"
#include "data/content/ZVStrings.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::MagicInfo, &MagicInfoPopup::createCCB);

// The file's name is the id plus ".plist". Both texts are taken in the default language.
void showSpell(MagicLine* line, const std::string& id) {
    const ValueMap spell = readContentFile(ZVLookup::MAGIC_PATH + id + ".plist");
    line->setData(spell.getMap("name").getString(ZVStrings::DEFAULT_LANGUAGE),
                  spell.getMap("description").getString(ZVStrings::DEFAULT_LANGUAGE),
                  spell.getString("spriteFrameName"), true);
}

} // namespace

void MagicInfoPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_closeButton->enableExitOnBackButton();
    m_closeButton->finalize();
}

void MagicInfoPopup::initializeAttributes(const Value& attribute) {
    if (attribute.isString()) {
        setup(attribute.asString());
    }
}

void MagicInfoPopup::setup(const std::string& spellIds) {
    std::string first;
    std::string second;
    Utils::stripComponents(spellIds, ',', {&first, &second});
    if (!first.empty()) {
        showSpell(m_topSpell, first);
    }
    // A lone spell moves to height 0, as the lower line is hidden.
    if (second.empty()) {
        m_bottomSpell->setVisible(false);
        m_topSpell->setPositionY(0);
    } else {
        showSpell(m_bottomSpell, second);
    }
}

void MagicInfoPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_closeButton) {
        // Disabled first, so that a second press does not run the callback again.
        m_closeButton->setEnabled(false);
        doCallback();
    }
}

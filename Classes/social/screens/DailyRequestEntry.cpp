/*
 * Fills a row with one friend's name, id, text and picture, clearing the check mark that an
 * earlier use may have left.
 */
#include "social/screens/DailyRequestEntry.h"

#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/ZVPrint.h"
#include "social/screens/SocialArt.h"

DailyRequestEntry* DailyRequestEntry::createCCB() {
    return loadScene<DailyRequestEntry>("DailyRequestEntry.ccbi");
}

void DailyRequestEntry::setData(const std::string& name, const std::string& facebookId, ZVSprite* picture) {
    setName(name);
    m_facebookId = facebookId;
    setChecked(false);
    // The translated text is a format whose one argument is the name as a C string.
    m_info->setString(
        ZVPrint::stringWithFormat(ZVApp::stringForKey("daily_bonus_card_send_format").c_str(), name.c_str()));
    m_info->setWidth(textWidth());
    SocialArt::centreIn(m_imageNode, picture);
}

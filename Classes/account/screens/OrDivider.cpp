/*
 * Spreads two lines around a translated word: if the label grows from 40 to 60, each line moves
 * outwards by 20.
 */
#include "account/screens/OrDivider.h"

#include "engine/text/Label.h"
#include "shell/ZVApp.h"

void fillOrDivider(engine::Label* word, engine::Node* leftLine, engine::Node* rightLine) {
    const float widthInScene = word->getContentSize().width;
    word->setString(ZVApp::stringForKey("login_or"));
    const float growth = word->getContentSize().width - widthInScene;
    leftLine->setPositionX(leftLine->getPositionX() - growth);
    rightLine->setPositionX(rightLine->getPositionX() + growth);
}

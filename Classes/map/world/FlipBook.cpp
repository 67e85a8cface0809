/*
 * Builds a node that plays a numbered run of frames from a sprite sheet, loading the sheet before
 * it looks up the frames.
 */
#include "map/world/FlipBook.h"

#include "engine/Engine.h"

using namespace engine;

Node* FlipBook::play(float delay, CallFunc* done) const {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("textures/" + name + ".plist");
    Animation* animation = Animation::create();
    // Spreads the duration evenly, so 1 second over 4 frames gives 0.25 each; `count` must be at
    // least 1.
    animation->setDelayPerUnit(duration / static_cast<float>(count));
    for (int number = 1; number <= count; ++number) {
        animation->addSpriteFrame(frames->getSpriteFrameByName(name + "_" + std::to_string(number) + ".png"));
    }

    Sprite* sprite = Sprite::create();
    sprite->setSpriteFrame(name + "_1.png");
    sprite->runAction(tagged(Sequence::create(DelayTime::create(delay), Animate::create(animation), done), tag));
    // The batch takes the sprite's texture, so the first frame has to be set before.
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sprite->getTexture(), count);
    Node* holder = batch ? batch : Node::create();
    holder->addChild(sprite);
    return holder;
}

#include "desktop/Host.h"
#include "desktop/story/StoryStage.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "java/Bridge.h"
#include "shell/Exports.h"

using namespace engine;

namespace desktop {
namespace {

constexpr int BELOW_DIALOGS = -1;
constexpr float QUARTER_TURN = 90;

Sprite* prizePicture(const std::string& path, const Rect& part, bool rotated, float scale) {
    Sprite* picture = part.size == Size::ZERO ? Sprite::create(path) : Sprite::create(path, part);
    if (picture) {
        picture->setRotation(rotated ? -QUARTER_TURN : 0);
        picture->setScale(scale);
    }
    return picture;
}

/// Plays animated scenes above the game in place of the story's videos.
class StoryOverlay : public Service {
public:
    explicit StoryOverlay(Host&) {
        using Text = const std::string&;
        java::defineMethod(ACTIVITY, "playVideo", [this](Text video) { play(video); });
        java::defineMethod(ACTIVITY, "showText", [this](Text caption) { set(&StoryStage::setCaption, caption); });
        java::defineMethod(ACTIVITY, "hideText", [this] { clear(&StoryStage::setCaption); });
        java::defineMethod(ACTIVITY, "showTapText", [this](Text prompt, bool) { set(&StoryStage::setPrompt, prompt); });
        java::defineMethod(ACTIVITY, "hideTapText", [this](bool) { clear(&StoryStage::setPrompt); });
        java::defineMethod(ACTIVITY, "showPrize",
                           [this](Text path, float width, float height, float x, float y, bool rotated, float scale) {
                               set(&StoryStage::setPrize, prizePicture(path, {x, y, width, height}, rotated, scale));
                           });
        java::defineMethod(ACTIVITY, "hidePrize", [this] { clear(&StoryStage::setPrize); });
        java::defineMethod(ACTIVITY, "finishStory", [this] { finish(); });
    }

private:
    StoryStage* stage() {
        if (!m_stage && (m_stage = createObject<StoryStage>()))
            host::overlay().addChild(m_stage, BELOW_DIALOGS);
        return m_stage;
    }

    template <class Part>
    void set(void (StoryStage::*setter)(Part), std::type_identity_t<Part> part) {
        if (stage())
            (m_stage.get()->*setter)(part);
    }

    template <class Part>
    void clear(void (StoryStage::*setter)(Part)) {
        if (m_stage)
            (m_stage.get()->*setter)({});
    }

    void play(const std::string& video) {
        const auto report = [] { Java_jp_dravik_zvkrealm_ZVKActivity_movieDone(nullptr, nullptr); };
        if (stage())
            m_stage->play(video, report);
        else
            report();
    }

    void finish() {
        if (m_stage)
            m_stage->removeFromParent();
        m_stage.reset();
    }

    WeakHandle<StoryStage> m_stage;
};

const ServiceRegistration<StoryOverlay> registration;

} // namespace
} // namespace desktop

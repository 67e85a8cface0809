#include "drive/Gallery.h"
#include "drive/Sampler.h"
#include "engine/Host.h"
#include "engine/io/Device.h"
#include "engine/scene/Node.h"
#include "java/Bridge.h"

namespace drive {
namespace {

using desktop::ACTIVITY;
using std::string;

constexpr const char* CONTENT_BRIDGE = "jp/dravik/zvkrealm/PlayHavenBridge";

void showUpdateDialog(Session&) {
    java::call(ACTIVITY, "showOptionalUpdateDialog", string("UPDATE AVAILABLE!"),
               string("Tap UPDATE to get the latest version of the game."), string("UPDATE"), string("KEEP"));
}

void showMessageBox(Session&) {
    engine::Device::showMessageBox("This account's session is no longer active. Please sign in again.",
                                   "Account Issue");
}

void showStore(Session&) {
    java::call(ACTIVITY, "requestBilling", string("jp.dravik.zvkrealm.infenergy.android"), string());
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"host/sampler", [](Session&) { engine::host::overlay().addChild(makeSampler()); }, Profile::None},
    Exhibit{"host/exit", [](Session&) { java::call(ACTIVITY, "showExitDialog"); }},
    Exhibit{"host/update", showUpdateDialog},
    Exhibit{"host/message", showMessageBox},
    Exhibit{"host/store", showStore},
    Exhibit{"host/video", [](Session&) { java::call(ACTIVITY, "showVungle"); }},
    Exhibit{"host/news", [](Session&) { java::call(CONTENT_BRIDGE, "showContent", string("w_appload_news")); }},
    Exhibit{"host/offer", [](Session&) { java::call(CONTENT_BRIDGE, "showContent", string("w_generalsale")); }},
};

} // namespace
} // namespace drive

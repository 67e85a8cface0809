/*
 * Prepares the game's readers of outside data for fuzzing. A setup function does the costly work
 * once and returns the function that is then called for each input. The session, the replaced Java
 * methods and the server therefore live on from one input to the next, and readers that want a
 * path get the bytes through a file in the session's data folder. Which setup runs is chosen by
 * name from the map at the end.
 */
#include "fuzz/Readers.h"

#include "BuildSettings.h"
#include "account/AccountSystem.h"
#include "data/PlayerData.h"
#include "desktop/Paths.h"
#include "desktop/Service.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ZipArchive.h"
#include "engine/scenefile/SceneData.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/tilemap/TileMap.h"
#include "gameserver/Api.h"
#include "java/Bridge.h"
#include "liveops/TriggeredPopupConfig.h"
#include "rurered/table/SoundTable.h"
#include "server/ServerAPI.h"
#include "shell/ZVApp.h"
#include "shell/scenes/ZVLoaderLibrary.h"
#include "shell/util/ZVCrypto.h"
#include "system/Files.h"

#include <cstring>
#include <filesystem>

using namespace engine;

namespace fuzz {
namespace {

// The session is created by the first call, and only that call's profile counts; later calls get
// the same session whatever they pass. A setup that needs a profile must therefore ask for it
// before anything else calls game(). The session is never destroyed.
drive::Session& game(drive::Profile profile = drive::Profile::None) {
    static drive::Session& session = *new drive::Session({.profile = profile, .failOnMissing = false});
    return session;
}

std::string asFile(const std::string& name, const std::string& bytes) {
    const std::string path = game().dataFolder() + name;
    // Going on after a failed write would hand the reader the bytes of an earlier input.
    if (!sys::Files::write(path, bytes))
        std::abort();
    return path;
}

/// Leaves a valid input beside the others, for readers whose files are not part of the content.
void addSeed(const std::string& name, const std::string& bytes) {
    // Does nothing unless the variable is set. A failed write is ignored, since the seed is only
    // an extra.
    if (const char* folder = std::getenv("ZAVRELIK_SEEDS"))
        static_cast<void>(sys::Files::write(std::string(folder) + '/' + name, bytes));
}

// A save may be a plain property list, so this reaches the list reader and every component of the profile.
Reader save() {
    game(drive::Profile::Middle).boot();
    ZVApp::playerData()->saveDataLocal();
    // The seed is the decrypted save written as a plain list, so that changes to its bytes reach
    // the list reader instead of being lost in decryption. The save has to be written first, as it
    // is read back from its file.
    addSeed("save", PropertyList::write(ZVCrypto().loadEncryptedValueMapFromFile(PlayerData::getSaveFilePath())));
    return [](const std::string& bytes) {
        static_cast<void>(sys::Files::write(PlayerData::getSaveFilePath(), bytes));
        // A new object for each input, so that no values loaded from the previous one remain in
        // it.
        PlayerData player;
        player.loadData();
        player.prepareSaveData();
    };
}

Reader scene() {
    game().boot();
    return [](const std::string& bytes) {
        // Input that does not decode is dropped before a file is written or a node is built.
        if (SceneData::decode(bytes).isNull())
            return;
        // Scenes are cached by name.
        static int count = 0;
        // Each input gets a new name, "1.ccbi", then "2.ccbi"; with a repeated name the cache
        // would return the earlier scene. The file is removed after reading so that they do not
        // pile up.
        const std::string path = asFile(std::to_string(++count) + ".ccbi", bytes);
        SceneReader(ZVLoaderLibrary::newDefaultNodeLoaderLibrary()).readNodeGraphFromFile(path, nullptr, {640, 960});
        std::filesystem::remove(path);
        game().step();
    };
}

Reader tileMap() {
    game();
    return [](const std::string& bytes) {
        TileMap::create(asFile("map.tmx", bytes));
        game().step();
    };
}

Reader soundTable() {
    // Reads straight from memory, so it needs neither a session nor a file.
    return [](const std::string& bytes) { rurered::SoundTable().loadData(bytes.data(), bytes.size(), 0); };
}

Reader archive() {
    game();
    return [](const std::string& bytes) {
        const auto zip = ZipArchive::open(asFile("bundle.zip", bytes));
        // An archive that does not open gives a null zip, which ends the loop at once. Entries are
        // read only if their names pass the same check that the class offers for extraction.
        for (std::size_t entry = 0; zip && entry < zip->getEntryNames().size(); ++entry) {
            if (ZipArchive::isSafeEntryName(zip->getEntryNames()[entry]))
                zip->read(entry);
        }
    };
}

void makeEveryKindOfCall() {
    using namespace ServerAPI;
    // Accepts any arguments, so it fits every callback type below.
    const auto ignore = [](auto&&...) {};
    User().getAccount("name", "password", ".", false);
    User().getDataBackup();
    Account().getGameCenterInfo("1");
    Account().createGuestAsync(ignore);
    Account().tryToLinkFacebookIdAsync("1", "token", ignore);
    Achievement().getAll();
    ADInfo().getVideoADinfo(0);
    DailyBonus().getDailyBonusStatus();
    DailyBonus().claimBonus(0);
    Leaderboards().getTopRanksAsync("forest", "0", 3, ignore);
    Request().getActiveAskItemsAsync(ignore);
    Request().getAndRemoveSentItemsAsync(ignore);
    Request().sendBonusCardToFacebookIdsAsync({"1"}, true, ignore);
    ServerInfo().needUpdate("1.0.0");
    ServerInfo().getAssetTimestamps();
    ServerInfo().getAssetList();
    TriggeredPopup().getConfig();
    Zone().getFurthestForFacebookIds({"1"});
    Zone().getRankedScoreData(3, {"1"});
}

Reader serverAnswer() {
    using Text = const std::string&;
    game(drive::Profile::Middle).boot();
    // Static, so that the handlers, which capture nothing, and the reader share it. The reader
    // fills it before it makes the calls.
    static java::Bytes answer;
    java::defineMethod(desktop::ACTIVITY, "requestGetBlocking", [](int, Text, Text, int) { return answer; });
    // Completes the request before returning from it, so an asynchronous answer is also parsed
    // while its input is current.
    java::defineMethod(desktop::ACTIVITY, "requestGetAsync", [](int, Text, Text, int, int request) {
        java::callNative(desktop::ACTIVITY, "requestGetAsyncCompletedJava", answer, 0, request);
    });
    addSeed("answer", R"({"result": true, "items": [{"type": "sent_energy", "amount": 1}], "zvkId": "1"})");
    // The account is remembered at setup and made active again after an input that signed it out,
    // so that later inputs start signed in.
    return [account = AccountSystem::getActiveAccountId()](const std::string& bytes) {
        answer.assign(bytes.begin(), bytes.end());
        makeEveryKindOfCall();
        game().step(2);
        // The answer may have signed the player out.
        ServerAPI::API::unlockApis();
        if (!AccountSystem::isActiveAccountSet())
            AccountSystem::setActive(account, true);
    };
}

Reader serverRequest() {
    // Ends with the package field because the server takes everything after it as the package; a
    // call's JSON is simply appended.
    const std::string form = std::string("zvkas=") + settings::APP_SECRET + "&zvksv=1.0.0&package=";
    const auto api = std::make_shared<gameserver::Api>(
        gameserver::Options{.dataFolder = game().dataFolder(), .contentFolder = desktop::paths::shareFolder()});
    JsonDictionary guest;
    // A real guest account is created through the server itself, so that calls for signed-in
    // players can be reached.
    guest.parse(api->answer(form + R"({"api": "Account.createGuest"})", "", "127.0.0.1"));
    const std::string token =
        guest.getString("zvkId") + '.' + guest.getString("accessToken") + '.' + guest.getString("deviceToken");

    return [=](std::string bytes) {
        // The bytes are tried twice: first as a whole body, which exercises the reading of the
        // form, then as the package of a valid form, which reaches the handlers.
        api->answer(bytes, "https://localhost", "127.0.0.1");
        // Random tokens cannot be part of a stored input, so the first "TOKEN" in it is replaced
        // with the guest's.
        if (const std::size_t place = bytes.find("TOKEN"); place != std::string::npos)
            bytes.replace(place, std::strlen("TOKEN"), token);
        api->answer(form + bytes, "https://localhost", "127.0.0.1");
    };
}

} // namespace

const std::map<std::string, Reader (*)()>& readers() {
    // Holds function pointers, so looking up or listing the names sets nothing up.
    static const std::map<std::string, Reader (*)()> ALL = {
        {"save", save},       {"scene", scene},         {"tilemap", tileMap},      {"soundtable", soundTable},
        {"archive", archive}, {"answer", serverAnswer}, {"request", serverRequest}};
    return ALL;
}

} // namespace fuzz

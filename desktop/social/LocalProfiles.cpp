/*
 * Keeps a scope's profiles and the id of the signed-in one in a JSON record. The constructor reads
 * the record and makes sure that the scope has the right shape, which the other methods then rely
 * on. Signing in or out changes the record in memory and writes all of it back, other scopes
 * included.
 */
#include "desktop/social/LocalProfiles.h"

#include "desktop/Records.h"
#include "system/Chance.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

constexpr std::array GIVEN_NAMES = {"Ansa", "Borin", "Cael",  "Dara",  "Edric",  "Fiala", "Goran", "Hesper",
                                    "Ilka", "Joren", "Kesta", "Lubor", "Mirela", "Nolan", "Orsa",  "Pavo"};
constexpr std::array FAMILY_NAMES = {"Ashdown",     "Brightwell", "Copperhill", "Dunmoor",  "Elmsworth", "Fairwind",
                                     "Greenmantle", "Highcard",   "Ironwood",   "Longsuit", "Mossbank",  "Thornfield"};

// The test for an object comes first, because JsonCpp does not allow a lookup by name in a string,
// number or array.
bool isProfile(const Json::Value& value) {
    return value.isObject() && value["id"].isString() && value["name"].isString();
}

// One malformed profile is enough to fail the whole scope. Whether "current" names a listed
// profile is not tested here; find gives null if it does not.
bool isScope(const Json::Value& value) {
    return value.isObject() && value["current"].isString() && value["profiles"].isArray() &&
           std::all_of(value["profiles"].begin(), value["profiles"].end(), isProfile);
}

} // namespace

LocalProfiles::LocalProfiles(std::string path, std::string scope)
    : m_path(std::move(path)), m_scope(std::move(scope)), m_record(records::read(m_path)) {
    // A new or malformed scope starts empty. This happens in memory only; the file changes at the
    // next signIn or signOut.
    if (Json::Value& own = m_record[m_scope]; !isScope(own)) {
        own = Json::objectValue;
        own["current"] = "";
        own["profiles"] = Json::arrayValue;
    }
}

// 16 given and 12 family names make 192 combinations, so two profiles may share a name; only the
// id tells them apart.
std::string LocalProfiles::inventName() {
    const std::string given = GIVEN_NAMES[sys::Chance::nextSeed() % GIVEN_NAMES.size()];
    return given + " " + FAMILY_NAMES[sys::Chance::nextSeed() % FAMILY_NAMES.size()];
}

const Json::Value& LocalProfiles::find(const std::string& id) const {
    for (const Json::Value& profile : list()) {
        if (profile["id"] == id)
            return profile;
    }
    return Json::Value::nullSingleton();
}

const Json::Value& LocalProfiles::current() const {
    return find(m_record[m_scope]["current"].asString());
}

void LocalProfiles::signIn(const Json::Value& profile) {
    // The search stops at size() for an unknown id, and assigning to that index appends: with two
    // profiles stored, a new one becomes index 2.
    int index = 0;
    while (index < size() && at(index)["id"] != profile["id"])
        ++index;
    m_record[m_scope]["current"] = profile["id"];
    m_record[m_scope]["profiles"][index] = profile;
    records::write(m_path, m_record);
}

void LocalProfiles::signOut() {
    if (current().isNull())
        return;
    m_record[m_scope]["current"] = "";
    records::write(m_path, m_record);
}

Dialog LocalProfiles::makeChooser(std::string title, std::string body, std::function<void(Choice)> onChoice) const {
    Dialog dialog{.title = std::move(title),
                  .body = std::move(body),
                  .buttons = {{"CANCEL", Dialog::Colour::Red}},
                  .backButton = 0,
                  .onButton = [onChoice](int) { onChoice(std::nullopt); },
                  .onRow = onChoice};
    // Rows are added in list order, so a row's index is also the profile's index. With three
    // profiles, rows 0 to 2 are theirs and row 3, equal to size(), asks for a new one.
    for (int index = 0; index < size(); ++index) {
        dialog.rows.push_back(
            {at(index)["name"].asString(), "Local profile " + std::to_string(index + 1), "textures/host_profile.png"});
    }
    dialog.rows.push_back({"New profile", "Made for you, with a name of its own", "textures/host_profile_new.png"});
    return dialog;
}

} // namespace desktop

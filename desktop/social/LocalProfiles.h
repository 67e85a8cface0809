#pragma once

#include "desktop/dialog/Dialog.h"

#include <json/value.h>
#include <optional>
#include <string>

namespace desktop {

/// The identities that a stand-in service keeps in the data folder, and which of them is signed in. Each is an object
/// with "id", "name" and whatever else its service stores.
class LocalProfiles {
public:
    /// An index, where the size of the list asks for a new profile; nothing when the player has cancelled.
    using Choice = std::optional<int>;

    /// `scope` keeps apart the profiles of different servers in one file.
    LocalProfiles(std::string path, std::string scope);

    /// The dialog cannot take typing, so a new profile is given a name.
    static std::string inventName();

    int size() const { return static_cast<int>(list().size()); }
    const Json::Value& at(int index) const { return list()[index]; }
    /// A null value for an unknown id.
    const Json::Value& find(const std::string& id) const;
    /// A null value while nobody is signed in.
    const Json::Value& current() const;

    /// Adds the profile, or replaces the one with its id, and makes it the current one.
    void signIn(const Json::Value& profile);
    void signOut();

    Dialog makeChooser(std::string title, std::string body, std::function<void(Choice)> onChoice) const;

private:
    const Json::Value& list() const { return m_record[m_scope]["profiles"]; }

    std::string m_path;
    std::string m_scope;
    Json::Value m_record;
};

} // namespace desktop

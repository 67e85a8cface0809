/*
 * Has the Android activity hash a password with the build's salt.
 */
#include "shell/util/Encryption.h"

#include "BuildSettings.h"
#include "shell/AndroidUtil.h"
#include "shell/util/Utils.h"

std::string Encryption::hashPassword(const std::string& password) {
    const std::string salt = settings::PASSWORD_SALT;
    // A call without a result ends as an empty hash.
    std::string hash = AndroidUtil::callActivity<std::string>("hashPassword", password, salt).value_or("");
    Utils::convertToWebSafe(hash);
    return hash;
}

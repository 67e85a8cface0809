#include "desktop/Cipher.h"
#include "desktop/Service.h"
#include "java/Bridge.h"

namespace desktop {
namespace {

/// Enciphers the game's files and values, and hashes passwords. The game calls it from any thread.
class CipherService : public Service {
public:
    explicit CipherService(Host&) {
        define("encryptString", cipher::encrypt);
        define("decryptString", cipher::decrypt);
        define("hashPassword", cipher::hashPassword);
    }

private:
    static void define(const char* name, std::string (*operation)(std::string_view, std::string_view)) {
        java::defineMethod(ACTIVITY, name, [operation](const std::string& text, const std::string& secret) {
            return operation(text, secret);
        });
    }
};

const ServiceRegistration<CipherService> registration;

} // namespace
} // namespace desktop

# Build settings. Change one with -DZAVRELIK_<NAME>=...; code reads it as settings::<NAME> from "BuildSettings.h", and
# the content build from settings.json. The key, salt and secret must be the same for everyone who shares a server.
function(zavrelik_setting name default help)
  set(ZAVRELIK_${name} "${default}" CACHE STRING "${help}")
  set(value "${ZAVRELIK_${name}}")
  set(SETTINGS_CODE "${SETTINGS_CODE}inline constexpr const char* ${name} = \"${value}\";\n" PARENT_SCOPE)
  string(JSON json SET "${SETTINGS_JSON}" ${name} "\"${value}\"")
  set(SETTINGS_JSON "${json}" PARENT_SCOPE)
endfunction()
set(SETTINGS_JSON "{}")

zavrelik_setting(APP_VERSION ${PROJECT_VERSION} "Version name, written in saves and sent to the server")
zavrelik_setting(CIPHER_KEY 0f8a174c022436913d6120a2e11c6cff171f07f8d1d688aa54d9d4ac7d8b59a6
                 "Key of the content and save files: 64 hexadecimal digits")
zavrelik_setting(PASSWORD_SALT uebpkgjuiyqkwmfwdjipks "Salt of the password hash: 22 lower-case letters")
zavrelik_setting(APP_SECRET 592020a5596cf366 "Application secret that the server expects: 16 letters and digits")
zavrelik_setting(SERVER_URL https://server.example.com/index_registry.php
                 "The game's endpoint. The desktop program sends its path to whichever server it was started with")
zavrelik_setting(STORAGE_KEY_ID ZVK7Q2M4XH9T5BD3WN8C "Key id for downloading bundles: 20 capitals and digits")
zavrelik_setting(STORAGE_SECRET_KEY c41e9b07d6a35f82be70194cd3a86f25e0b7d913 "Secret of that key: 40 characters")
zavrelik_setting(ANALYTICS_KEY c5887ab016bd6df5601ac86b0faa2ad9 "Analytics key: 32 hexadecimal digits")
zavrelik_setting(MONETISATION_TOKEN 271550c520d9b9daa970b0c3e8655aef "Monetisation token: 32 hexadecimal digits")
zavrelik_setting(MONETISATION_SECRET 23f0d569445389f02adc4544ac577cee "Monetisation secret: 32 hexadecimal digits")
zavrelik_setting(STORE_HOST store.example.com "Host of the game's store page")
zavrelik_setting(SUPPORT_URL https://example.com/zavrelik/support "Customer support page")
zavrelik_setting(TERMS_URL https://example.com/zavrelik/terms "Terms of service")
zavrelik_setting(PRIVACY_URL https://example.com/zavrelik/privacy "Privacy policy")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/BuildSettings.h
     CONTENT "#pragma once\n\nnamespace settings {\n@SETTINGS_CODE@}\n" @ONLY)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/settings.json CONTENT "@SETTINGS_JSON@\n" @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)

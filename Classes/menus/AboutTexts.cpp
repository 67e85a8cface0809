/*
 * Holds the wording of the about page and the credits as string literals built into the program.
 * getAboutTexts hands out the passages with their spacing in the order of ABOUT_TEXTS, while
 * credits_txt is a single text with its lines broken by hand. The header must be included here:
 * its extern declaration gives the const credits_txt external linkage, without which other files
 * could not link to it.
 */
#include "menus/AboutTexts.h"

namespace {

// The compiler joins the pieces of a passage, so a line ends only where a line break is written.
// The heading has its own line, and the long sentence after it is left to be wrapped by whatever
// shows it. The licence asks for credit and for a note of changes, hence the words on recolouring
// and outlining.
constexpr const char* license_txt1 =
    "GAME ICONS\n"
    "The monsters, weapons, spells, scenery and icons are drawn from game-icons.net, by Lorc, Delapouite and the other contributors, and are recoloured and outlined. Creative Commons Attribution 3.0: creativecommons.org/licenses/by/3.0";
// Grouped by licence, one line for each, so a typeface that is added goes to the line of its own
// licence.
constexpr const char* license_txt2 =
    "TYPEFACES\n"
    "Cabin, by Pablo Impallari and Igino Marini, and League Spartan, by The League of Moveable Type: SIL Open Font License 1.1.\n"
    "Roboto Condensed, by Christian Robertson and Google: Apache License 2.0.\n"
    "DejaVu Sans Mono, by the DejaVu project: Bitstream Vera licence.";
constexpr const char* license_txt3 =
    "TIMGM6MB SOUND FONT\n"
    "The instruments of the music are by Tim Brechbill and David Bolton. GNU General Public License, version 2.";
constexpr const char* license_txt4 =
    "SDL AND SDL_IMAGE\n"
    "The window, input, sound output and picture loading. By Sam Lantinga and the SDL contributors. zlib licence.";
// The first sentence follows the acknowledgement that the FreeType Licence asks for, so keep its
// wording.
constexpr const char* license_txt5 =
    "FREETYPE\n"
    "Portions of this software are copyright The FreeType Project (freetype.org). All rights reserved. Used under the FreeType Licence.";
constexpr const char* license_txt6 = "TREMOR AND LIBOGG\n"
                                     "Sound decoding. By the Xiph.Org Foundation. BSD 3-clause licence.";
// The two libraries have different licences, so each is named again in front of its own.
constexpr const char* license_txt7 = "OPENSSL AND LIBCURL\n"
                                     "OpenSSL, by the OpenSSL Project Authors: Apache License 2.0.\n"
                                     "libcurl, by Daniel Stenberg and contributors: curl licence.";
constexpr const char* license_txt8 = "ZLIB AND MINIZIP\n"
                                     "Compression. By Jean-loup Gailly, Mark Adler and Gilles Vollant. zlib licence.";
// The second piece ends in a space, not a line break, so the sentence on Boost follows on the same
// line.
constexpr const char* license_txt9 =
    "SQLITE, SQLITECPP AND BOOST\n"
    "The game server. SQLite is in the public domain. SQLiteCpp, by Sebastien Rombauts: MIT licence. "
    "Boost.Asio and Boost.Beast: Boost Software License 1.0.";
// The first three libraries share a line because they share the MIT licence.
constexpr const char* license_txt10 =
    "JSONCPP, PUGIXML, GLM AND CLI11\n"
    "JsonCpp, by Baptiste Lepilleur and its authors, pugixml, by Arseny Kapoulkine, and GLM, by G-Truc Creation: MIT licence.\n"
    "CLI11, by Henry Schreiner and the University of Cincinnati: BSD 3-clause licence.";

// The title takes the first constant, so the section numbers lag by one: terms_of_use2 is section
// 1 and terms_of_use7 section 6. They are typed into the text, and a section put in between means
// renumbering by hand.
constexpr const char* terms_of_use1 = "TERMS FOR GEMS AND COINS\n"
                                      "These terms cover the two currencies of Zavrelik.";
constexpr const char* terms_of_use2 =
    "1. What they are\n"
    "Gems and coins are tokens for use inside the game. They are not money, and have no value outside it.";
// What is said of the store here has to agree with zvk_terms_of_use7.
constexpr const char* terms_of_use3 =
    "2. Getting them\n"
    "You earn them by playing, and receive them as gifts and daily bonuses. The store of the desktop edition is a sandbox: it shows prices, but charges nothing.";
constexpr const char* terms_of_use4 =
    "3. Spending them\n"
    "They buy equipment, spells, energy, refills and passage through gates. The price is shown before you spend, and what is spent is not returned.";
constexpr const char* terms_of_use5 =
    "4. No exchange\n"
    "They cannot be exchanged for money or goods, nor moved from one account to another.";
constexpr const char* terms_of_use6 =
    "5. Keeping them\n"
    "They belong to your account and do not expire. A guest's are lost when the guest game is replaced or its files are removed.";
constexpr const char* terms_of_use7 = "6. Changes\n"
                                      "Prices and rewards may change from one version of the game to the next.";

// Numbered like the terms above: the title comes first, so zvk_terms_of_use9 is section 8.
constexpr const char* zvk_terms_of_use1 = "TERMS OF USE\n"
                                          "By playing Zavrelik you accept these terms.";
constexpr const char* zvk_terms_of_use2 =
    "1. Your account\n"
    "You may play as a guest or with a named account. Keep your password to yourself: whoever knows it can play as you.";
constexpr const char* zvk_terms_of_use3 =
    "2. Your name\n"
    "Other players can see your user name. Choose one that is neither offensive nor misleading.";
constexpr const char* zvk_terms_of_use4 =
    "3. Fair play\n"
    "On a server that you share with others, do not cheat, harass other players or disturb the service.";
constexpr const char* zvk_terms_of_use5 =
    "4. Your data\n"
    "Your progress is saved on this device and backed up to your game server, which also keeps your name, scores and gifts.";
constexpr const char* zvk_terms_of_use6 =
    "5. Servers\n"
    "Unless you choose another, the game server runs on your own computer. Whoever runs a shared server answers for it, and may close it or remove accounts.";
constexpr const char* zvk_terms_of_use7 =
    "6. Other services\n"
    "The desktop edition stands in for social networks, stores and advertising with local imitations. Nothing is sent to those companies.";
constexpr const char* zvk_terms_of_use8 =
    "7. No warranty\n"
    "The game is provided as it is, without warranty of any kind, as far as the law allows.";
// The texts are compiled in, so new terms reach the player only with a new build.
constexpr const char* zvk_terms_of_use9 =
    "8. Changes\n"
    "These terms may change with a new version of the game. This page always shows those that apply.";

// The order here is the order of the page, and a constant that is not listed does not appear. The
// heights are set by hand and do not follow the text: the title terms_of_use1 takes 50, the longer
// terms_of_use5 200. Check the height when a passage changes length.
constexpr AboutText ABOUT_TEXTS[] = {
    {license_txt1, 120},      {license_txt2, 110},      {license_txt3, 110},      {license_txt4, 110},
    {license_txt5, 120},      {license_txt6, 110},      {license_txt7, 110},      {license_txt8, 110},
    {license_txt9, 120},      {license_txt10, 130},     {terms_of_use1, 50},      {terms_of_use2, 125},
    {terms_of_use3, 190},     {terms_of_use4, 190},     {terms_of_use5, 200},     {terms_of_use6, 190},
    {terms_of_use7, 80},      {zvk_terms_of_use1, 80},  {zvk_terms_of_use2, 120}, {zvk_terms_of_use3, 50},
    {zvk_terms_of_use4, 110}, {zvk_terms_of_use5, 130}, {zvk_terms_of_use6, 170}, {zvk_terms_of_use7, 150},
    {zvk_terms_of_use8, 160}, {zvk_terms_of_use9, 160},
};

} // namespace

// The window shows 22 and a half lines of the credits at first: the sections are ordered and broken so that the half
// line is an empty one.
const char* const credits_txt = "ZAVRELIK\n"
                                "A tale of cards and blades\n"
                                "\n"
                                "\n"
                                "DESIGN, CODE, STORY AND MUSIC\n"
                                "The Zavrelik team\n"
                                "\n"
                                "FIGURES AND ICONS\n"
                                "Lorc, Delapouite and the contributors\n"
                                "to game-icons.net\n"
                                "\n"
                                "TYPEFACES\n"
                                "Pablo Impallari and Igino Marini\n"
                                "The League of Moveable Type\n"
                                "Christian Robertson\n"
                                "The DejaVu project\n"
                                "\n"
                                "LIBRARIES\n"
                                "The authors of SDL, FreeType,\n"
                                "Tremor, OpenSSL, curl, zlib,\n"
                                "SQLite, SQLiteCpp, Boost, JsonCpp,\n"
                                "pugixml, GLM and CLI11\n"
                                "\n"
                                "INSTRUMENTS\n"
                                "Tim Brechbill and David Bolton\n"
                                "\n"
                                "\n"
                                "Thank you for playing!";

// The span takes its length from the array, now 10 + 7 + 9 = 26 entries. The array lasts as long
// as the program, so a caller may keep the span and has nothing to free.
std::span<const AboutText> getAboutTexts() {
    return ABOUT_TEXTS;
}
